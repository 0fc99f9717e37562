#include "report/corrections_section.h"

#include "controls/book_text.h"
#include "controls/utf8_text.h"
#include "report/printed_text.h"
#include "report/report_canvas.h"
#include "report/report_sections.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <numeric>

namespace tarquela::report {
namespace {

constexpr double kBodyPoints = 8.5;
constexpr double kPaddingMm = 1;
constexpr double kTitleMm = 7;

// Time and change, record and point, then the values before and after, which may be a
// whole record's readings. The time column holds "2026-12-14 06:19:05" whole.
constexpr std::array<double, kCorrectionColumns> kWeights = {34, 34, 16, 18, 39, 39};

std::array<double, kCorrectionColumns + 1> columnEdges(const QRectF& content) {
    const double total = std::accumulate(kWeights.begin(), kWeights.end(), 0.0);
    std::array<double, kCorrectionColumns + 1> edges{content.left()};
    for (std::size_t c = 0; c < kWeights.size(); ++c) {
        edges[c + 1] = edges[c] + content.width() * kWeights[c] / total;
    }
    return edges;
}

// A text broken into lines of `width`, at word boundaries, or anywhere in a word too
// long for a line of its own.
struct Wrapped {
    std::vector<QString> lines;
    double lineHeight = 0;
    double height() const { return static_cast<double>(lines.size()) * lineHeight; }
};

Wrapped wrap(const ReportCanvas& canvas, const QString& text, const QFont& font, double width) {
    Wrapped wrapped;
    wrapped.lineHeight = canvas.metrics(font).lineSpacing();
    QTextLayout layout(text, font, canvas.painter().device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        wrapped.lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    if (wrapped.lines.empty()) {
        wrapped.lines.emplace_back();
    }
    return wrapped;
}

Qt::Alignment alignment(int column) {
    return (column == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

void drawLines(const ReportCanvas& canvas, const QRectF& box, Qt::Alignment align,
               const Wrapped& text, const QFont& font) {
    QPainter& p = canvas.painter();
    p.setFont(font);
    double y = box.top() + (box.height() - text.height()) / 2;
    for (const QString& line : text.lines) {
        p.drawText(QRectF(box.left(), y, box.width(), text.lineHeight),
                   (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine,
                   line);
        y += text.lineHeight;
    }
}

QString undoneLine(std::size_t undone) {
    return undone == 1 ? PrintedBook::tr("Además, 1 corrección se deshizo y no consta arriba.")
                       : PrintedBook::tr("Además, %1 correcciones se deshicieron y no constan "
                                         "arriba.")
                             .arg(undone);
}

double cellWidth(const std::array<double, kCorrectionColumns + 1>& edges, int column,
                 double padding) {
    const auto c = static_cast<std::size_t>(column);
    return edges[c + 1] - edges[c] - 2 * padding;
}

} // namespace

CorrectionRows layOutCorrections(const ReportCanvas& canvas, const QRectF& content,
                                 const std::vector<Correction>& log) {
    CorrectionRows rows;
    rows.log = standingCorrections(log);
    const auto edges = columnEdges(content);
    const double padding = canvas.mm(kPaddingMm);
    const QFont body = canvas.font(kBodyPoints);
    const QFont heading = canvas.font(kBodyPoints, true);
    double headings = canvas.mm(kRowMm);
    for (int c = 0; c < kCorrectionColumns; ++c) {
        headings = std::max(headings, wrap(canvas, bookText(correctionHeading(c)), heading,
                                           cellWidth(edges, c, padding))
                                              .height() +
                                          2 * padding);
    }
    rows.headHeight = canvas.mm(kTitleMm) + headings;
    for (const Correction& correction : rows.log.standing) {
        double height = canvas.mm(kRowMm);
        for (int c = 0; c < kCorrectionColumns; ++c) {
            height = std::max(height, wrap(canvas, toQString(correctionCell(correction, c)), body,
                                           cellWidth(edges, c, padding))
                                              .height() +
                                          2 * padding);
        }
        rows.heights.push_back(height);
    }
    rows.noteHeight = rows.log.undone > 0 ? canvas.mm(kRowMm) : 0;
    return rows;
}

void drawCorrections(const ReportCanvas& canvas, const QRectF& content, double top,
                     const CorrectionRows& rows, std::size_t first, std::size_t end) {
    QPainter& p = canvas.painter();
    const QRectF titleRow =
        drawSectionTitle(canvas, content, top, PrintedBook::tr("Correcciones"), first > 0);
    const auto edges = columnEdges(content);
    const double padding = canvas.mm(kPaddingMm);
    const QFont body = canvas.font(kBodyPoints);
    const QFont heading = canvas.font(kBodyPoints, true);
    const auto cell = [&](int c, double y, double height) {
        return QRectF(edges[static_cast<std::size_t>(c)] + padding, y, cellWidth(edges, c, padding),
                      height);
    };

    const double headingTop = titleRow.bottom();
    const double headingHeight = rows.headHeight - titleRow.height();
    double bottom = headingTop + headingHeight;
    for (std::size_t line = first; line < end; ++line) {
        bottom += rows.heights[line];
    }
    const QRectF frame(content.left(), headingTop, content.width(), bottom - headingTop);
    p.fillRect(QRectF(frame.left(), headingTop, frame.width(), headingHeight), kHeadingFill);
    p.setPen(Qt::black);
    for (int c = 0; c < kCorrectionColumns; ++c) {
        const QRectF box = cell(c, headingTop, headingHeight);
        drawLines(canvas, box, alignment(c),
                  wrap(canvas, bookText(correctionHeading(c)), heading, box.width()), heading);
    }
    double y = headingTop + headingHeight;
    for (std::size_t line = first; line < end; ++line) {
        const double height = rows.heights[line];
        if ((line - first) % 2 == 1) {
            p.fillRect(QRectF(frame.left(), y, frame.width(), height), kAlternateFill);
        }
        p.setPen(Qt::black);
        for (int c = 0; c < kCorrectionColumns; ++c) {
            const QRectF box = cell(c, y, height);
            const QString text = toQString(correctionCell(rows.log.standing[line], c));
            drawLines(canvas, box, alignment(c), wrap(canvas, text, body, box.width()), body);
        }
        canvas.setPen(0.3, kRuleGrey);
        if (line > first) {
            p.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        }
        y += height;
    }
    canvas.setPen(0.3, kRuleGrey);
    for (std::size_t c = 1; c < kCorrectionColumns; ++c) {
        p.drawLine(QPointF(edges[c], frame.top()), QPointF(edges[c], frame.bottom()));
    }
    canvas.setPen(0.8);
    p.drawLine(QPointF(frame.left(), headingTop + headingHeight),
               QPointF(frame.right(), headingTop + headingHeight));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);

    if (end == rows.heights.size() && rows.noteHeight > 0) {
        p.setPen(kQuietInk);
        QFont note = body;
        note.setItalic(true);
        canvas.fitText(QRectF(content.left(), frame.bottom(), content.width(), rows.noteHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, undoneLine(rows.log.undone), note);
    }
}

} // namespace tarquela::report
