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
#include <functional>

namespace tarquela::report {
namespace {

constexpr double kBodyPoints = 8.5;
constexpr double kTitleMm = 7;

// Time and change, record and point, then the values before and after, which may be a
// whole record's readings. The time column holds "2026-12-14 06:19:05" whole.
constexpr std::array<double, kCorrectionColumns> kWeights = {34, 34, 16, 18, 39, 39};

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

} // namespace

CorrectionRows layOutCorrections(const ReportCanvas& canvas, const QRectF& content,
                                 const std::vector<Correction>& log) {
    CorrectionRows rows;
    rows.log = standingCorrections(log);
    const std::vector<double> widths = cellWidths(canvas, content, kWeights);
    const double padding = canvas.mm(kCellPaddingMm);
    const QFont body = canvas.font(kBodyPoints);
    const QFont heading = canvas.font(kBodyPoints, true);
    // A row as tall as its tallest cell once wrapped, and never less than a line of the
    // book's other tables.
    const auto rowHeight = [&](const QFont& font, const std::function<QString(int column)>& text) {
        double height = canvas.mm(kRowMm);
        for (int c = 0; c < kCorrectionColumns; ++c) {
            height = std::max(height, wrap(canvas, text(c), font, widths[std::size_t(c)]).height() +
                                          2 * padding);
        }
        return height;
    };
    rows.headHeight = canvas.mm(kTitleMm) +
                      rowHeight(heading, [](int c) { return bookText(correctionHeading(c)); });
    for (const Correction& correction : rows.log.standing) {
        rows.heights.push_back(
            rowHeight(body, [&](int c) { return toQString(correctionCell(correction, c)); }));
    }
    rows.noteHeight = rows.log.undone > 0 ? canvas.mm(kRowMm) : 0;
    return rows;
}

void drawCorrections(const ReportCanvas& canvas, const QRectF& content, double top,
                     const CorrectionRows& rows, std::size_t first, std::size_t end) {
    const QRectF titleRow =
        drawSectionTitle(canvas, content, top, PrintedBook::tr("Correcciones"), first > 0);
    const QFont body = canvas.font(kBodyPoints);
    const QFont heading = canvas.font(kBodyPoints, true);
    const RuledTable table{
        kWeights,
        rows.headHeight - titleRow.height(),
        [&](int row) { return rows.heights[static_cast<std::size_t>(row)]; },
        [&](const QRectF& box, int column) {
            drawLines(canvas, box, alignment(column),
                      wrap(canvas, bookText(correctionHeading(column)), heading, box.width()),
                      heading);
        },
        [&](const QRectF& box, int row, int column) {
            const QString text =
                toQString(correctionCell(rows.log.standing[static_cast<std::size_t>(row)], column));
            drawLines(canvas, box, alignment(column), wrap(canvas, text, body, box.width()), body);
        },
        std::nullopt};
    const double bottom = drawRuledTable(canvas, content, titleRow.bottom(), table,
                                         static_cast<int>(first), static_cast<int>(end) - 1);

    if (end == rows.heights.size() && rows.noteHeight > 0) {
        canvas.painter().setPen(kQuietInk);
        QFont note = body;
        note.setItalic(true);
        canvas.fitText(QRectF(content.left(), bottom, content.width(), rows.noteHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, undoneLine(rows.log.undone), note);
    }
}

} // namespace tarquela::report
