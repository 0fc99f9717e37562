#include "report/report_sections.h"

#include "collimation/collimation_texts.h"
#include "controls/book_text.h"
#include "controls/program_texts.h"
#include "controls/utf8_text.h"
#include "correction_log.h"
#include "curvature_note.h"
#include "panel_state.h"
#include "report/distances_section.h"
#include "report/printed_number.h"
#include "report/printed_text.h"
#include "report/report_canvas.h"
#include "run_document.h"
#include "run_summary.h"

#include <QDate>
#include <QPainter>
#include <QStringList>
#include <QTextOption>

#include <array>
#include <numeric>
#include <vector>

namespace tarquela::report {
namespace {

QString title() {
    return PrintedBook::tr("Tarquela — Libreta de nivelación");
}

// A text of the run, or a dash where it is empty, so a blank is seen to be blank.
QString shownOrDash(const std::string& text) {
    return text.empty() ? QStringLiteral("—") : toQString(text);
}

// Column edges across `content`, in proportion to the weights.
std::vector<double> columnEdges(const QRectF& content, std::span<const double> weights) {
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<double> edges{content.left()};
    for (const double weight : weights) {
        edges.push_back(edges.back() + content.width() * weight / total);
    }
    return edges;
}

struct CheckLines {
    QString title;
    QString leftName;
    QString leftValue;
    QString rightName;
    QString rightValue;
};

QString verdict(const Check& check, const NumberDisplay& display) {
    if (check.holds) {
        return PrintedBook::tr("correcta");
    }
    return PrintedBook::tr("no cumple (diferencia %1 m)").arg(number(check.difference, display));
}

constexpr double kTotalsMm = 8;
constexpr double kFieldLineMm = 6;  // a form field's first line
constexpr double kFieldGapMm = 0.5; // between fields stacked one under another
constexpr double kNotesLineMm = 5;    // the line of the notes' label
constexpr double kCheckMm = 18;
constexpr double kNoteMm = 10;

void drawCheck(const ReportCanvas& canvas, const QRectF& area, const CheckLines& lines,
               const Check& check) {
    QPainter& p = canvas.painter();
    p.setPen(Qt::black);
    const QRectF titleRow(area.left(), area.top(), area.width(), canvas.mm(6));
    canvas.fitText(titleRow, Qt::AlignLeft | Qt::AlignVCenter, lines.title,
                   canvas.font(10.5, true));
    canvas.fitText(titleRow, Qt::AlignRight | Qt::AlignVCenter, verdict(check, canvas.numbers()),
                   canvas.font(10.5, true));
    const double indent = canvas.mm(6);
    const double valuesAt = canvas.mm(72);
    const std::array<std::pair<QString, QString>, 2> sides{
        {{lines.leftName, lines.leftValue}, {lines.rightName, lines.rightValue}}};
    double y = titleRow.bottom();
    for (const auto& [name, value] : sides) {
        const QRectF row(area.left() + indent, y, area.width() - indent, canvas.mm(5));
        canvas.fitText(QRectF(row.left(), y, valuesAt - indent, row.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, name, canvas.font(9.5));
        canvas.fitText(QRectF(area.left() + valuesAt, y, area.width() - valuesAt, row.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, value, canvas.font(9.5));
        y += row.height();
    }
}

// The face of a table's headings, which wrap between words: a word wider than its
// column (`room`, the width inside each) shrinks the whole row of headings, so that no
// heading is cut and all stay alike.
QFont headingFont(const ReportCanvas& canvas, std::span<const QString> headings,
                  std::span<const double> room) {
    QFont face = canvas.font(8.5, true);
    const QFontMetricsF metrics = canvas.metrics(face);
    double scale = 1;
    for (std::size_t c = 0; c < headings.size(); ++c) {
        for (const QString& word : headings[c].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const double width = metrics.horizontalAdvance(word);
            if (width > 0) {
                scale = std::min(scale, room[c] / width);
            }
        }
    }
    if (scale < 1) {
        face.setPointSizeF(face.pointSizeF() * scale * 0.98);
    }
    return face;
}

// Where an imported run came from, under the header boxes: the file, its format and
// line, and the SHA-256 that tells whether a file at hand is the one imported.
QString sourceText(const ImportedSource& source) {
    return PrintedBook::tr("Importado de %1 · %2 · %3")
        .arg(toQString(source.fileName), toQString(source.format), toQString(source.line));
}

constexpr double kShaLineMm = 4.5;

// The file's line, wrapped when its name is long, at least one line high.
double sourceLineHeight(const ReportCanvas& canvas, const QRectF& content,
                        const ImportedSource& source) {
    return std::max(canvas.mm(5),
                    canvas.wrappedHeight(content.width(), sourceText(source), canvas.font(9)));
}

double sourceHeightMm(const ReportCanvas& canvas, const QRectF& content,
                      const ImportedSource& source) {
    return sourceLineHeight(canvas, content, source) / canvas.mm(1) + kShaLineMm + 0.5;
}

void drawSource(const ReportCanvas& canvas, const QRectF& content, double top,
                const ImportedSource& source) {
    QPainter& p = canvas.painter();
    p.setPen(Qt::black);
    const double first = sourceLineHeight(canvas, content, source);
    canvas.drawWrapped(QRectF(content.left(), top, content.width(), first), Qt::AlignLeft,
                       sourceText(source), canvas.font(9));
    p.setPen(kQuietInk);
    canvas.fitText(QRectF(content.left(), top + first, content.width(), canvas.mm(kShaLineMm)),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   PrintedBook::tr("SHA-256 del archivo : %1").arg(toQString(source.sha256)),
                   canvas.font(8));
}

// The level as its record names it: make and model, then its serial number.
QString instrumentText(const SurveyRecord& survey) {
    QStringList parts;
    for (const SurveyField field : {SurveyField::InstrumentMake, SurveyField::InstrumentModel}) {
        if (!survey[field].empty()) {
            parts << toQString(survey[field]);
        }
    }
    QString text = parts.join(QLatin1Char(' '));
    if (!survey[SurveyField::InstrumentSerial].empty()) {
        text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + PrintedBook::tr("n.º ") +
                toQString(survey[SurveyField::InstrumentSerial]);
    }
    return text;
}

QString staffText(const SurveyRecord& survey) {
    const std::string& serial = survey[SurveyField::StaffSerial];
    return serial.empty() ? QString() : PrintedBook::tr("n.º ") + toQString(serial);
}

QString surveyDay(const SurveyRecord& survey) {
    return shownOrDash(printedDay(survey[SurveyField::Date]));
}

QFont notesFont(const ReportCanvas& canvas) {
    return canvas.font(10);
}

// The notes' box from `top`: as wide as the page after their label, as tall as their
// lines once wrapped across it; empty without notes.
QRectF notesBox(const ReportCanvas& canvas, const QRectF& content, double top,
                const SurveyRecord& survey) {
    const QString notes = toQString(survey[SurveyField::Notes]);
    const double label = canvas.mm(29);
    QRectF box(content.left() + label, top, content.width() - label, 0);
    if (!notes.isEmpty()) {
        box.setHeight(canvas.metrics(notesFont(canvas))
                          .boundingRect(QRectF(0, 0, box.width(), 1e9),
                                        Qt::TextWordWrap | Qt::AlignLeft, notes)
                          .height());
    }
    return box;
}

// The run's own record under its header, in pairs of fields: who observed and booked,
// with which level and staff, the weather and the temperature.
using FieldPair = std::array<std::pair<QString, QString>, 2>;

std::array<FieldPair, 3> surveyLines(const SurveyRecord& survey) {
    const auto value = [&](SurveyField field) { return toQString(survey[field]); };
    return {{
        {{{PrintedBook::tr("Observador :"), value(SurveyField::Observer)},
          {PrintedBook::tr("Anotador :"), value(SurveyField::Booker)}}},
        {{{PrintedBook::tr("Nivel :"), instrumentText(survey)},
          {PrintedBook::tr("Mira :"), staffText(survey)}}},
        {{{PrintedBook::tr("Tiempo :"), value(SurveyField::Weather)},
          {PrintedBook::tr("Temperatura :"), value(SurveyField::Temperature)}}},
    }};
}

constexpr double kSurveyLabelMm = 28;
constexpr double kSurveyRightLabelMm = 27;

// The survey's two columns across `content`: each one's width, and where the right starts.
struct SurveyColumns {
    double half = 0;
    double right = 0;
};

SurveyColumns surveyColumns(const ReportCanvas& canvas, const QRectF& content) {
    const double gutter = canvas.mm(8);
    const double half = (content.width() - gutter) / 2;
    return {half, content.left() + half + gutter};
}

QString temperatureUnit(const FieldPair& line, bool last) {
    return last && !line[1].second.isEmpty() ? PrintedBook::tr("°C") : QString();
}

// How tall a line of two fields is: its taller field's height.
double surveyLineHeight(const ReportCanvas& canvas, const QRectF& content, const FieldPair& line,
                        bool last) {
    const SurveyColumns columns = surveyColumns(canvas, content);
    return std::max(formFieldHeight(canvas, columns.half, canvas.mm(kSurveyLabelMm),
                                    line[0].second, canvas.mm(kFieldLineMm)),
                    formFieldHeight(canvas, content.right() - columns.right,
                                    canvas.mm(kSurveyRightLabelMm), line[1].second,
                                    canvas.mm(kFieldLineMm), temperatureUnit(line, last)));
}

// The level's two-peg test as the record keeps it, in one line across the page (empty
// without one): its day, method, the pegs' distance, the error and the verdict.
QString collimationRecordText(const Run& run) {
    return run.survey.collimation
               ? collimationSummary(*run.survey.collimation, chosenStandard(run.standard))
               : QString();
}

double collimationHeight(const ReportCanvas& canvas, const QRectF& content, const QString& line) {
    return line.isEmpty() ? 0
                          : formFieldHeight(canvas, content.width(), canvas.mm(kSurveyLabelMm),
                                            line, canvas.mm(kFieldLineMm));
}

// The run's own record under its header: who observed and booked, with which level and
// staff, the weather, the level's two-peg test and the notes wrapped to their whole
// length; a field longer than its line wraps under its label.
void drawSurvey(const ReportCanvas& canvas, const QRectF& content, double top, const Run& run) {
    const SurveyRecord& survey = run.survey;
    const SurveyColumns columns = surveyColumns(canvas, content);
    const std::array<FieldPair, 3> lines = surveyLines(survey);
    double y = top;
    for (const FieldPair& line : lines) {
        const bool last = &line == &lines.back();
        const double height = surveyLineHeight(canvas, content, line, last);
        formField(canvas, QRectF(content.left(), y, columns.half, height),
                  canvas.mm(kSurveyLabelMm), line[0].first, line[0].second, {},
                  canvas.mm(kFieldLineMm));
        formField(canvas, QRectF(columns.right, y, content.right() - columns.right, height),
                  canvas.mm(kSurveyRightLabelMm), line[1].first, line[1].second,
                  temperatureUnit(line, last), canvas.mm(kFieldLineMm));
        y += height + canvas.mm(kFieldGapMm);
    }
    if (const QString collimation = collimationRecordText(run); !collimation.isEmpty()) {
        const double height = collimationHeight(canvas, content, collimation);
        formField(canvas, QRectF(content.left(), y, content.width(), height),
                  canvas.mm(kSurveyLabelMm), PrintedBook::tr("Colimación :"), collimation, {},
                  canvas.mm(kFieldLineMm));
        y += height + canvas.mm(kFieldGapMm);
    }
    const QRectF notes = notesBox(canvas, content, y, survey);
    if (notes.height() <= 0) {
        return;
    }
    QPainter& p = canvas.painter();
    p.setPen(Qt::black);
    // Label and first line of the notes share a baseline: both hang from the top.
    canvas.fitText(QRectF(content.left(), y, canvas.mm(28), canvas.mm(kNotesLineMm)),
                   Qt::AlignLeft | Qt::AlignTop, PrintedBook::tr("Notas :"), canvas.font(10, true));
    p.setFont(notesFont(canvas));
    p.drawText(notes, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
               toQString(survey[SurveyField::Notes]));
}

double surveyHeightMm(const ReportCanvas& canvas, const QRectF& content, const Run& run) {
    if (!run.survey.hasDetails()) {
        return 0;
    }
    const std::array<FieldPair, 3> lines = surveyLines(run.survey);
    double fields = 0;
    for (const FieldPair& line : lines) {
        fields += surveyLineHeight(canvas, content, line, &line == &lines.back()) / canvas.mm(1) +
                  kFieldGapMm;
    }
    if (const QString collimation = collimationRecordText(run); !collimation.isEmpty()) {
        fields += collimationHeight(canvas, content, collimation) / canvas.mm(1) + kFieldGapMm;
    }
    const double notes = notesBox(canvas, content, 0, run.survey).height() / canvas.mm(1);
    return fields + (notes > 0 ? std::max(notes, kNotesLineMm) : 0) + 2.5;
}

} // namespace

namespace {

QFont formValueFont(const ReportCanvas& canvas) {
    return canvas.font(10);
}

// The value and its unit as one text, for a value that wraps and takes its unit along.
QString valueWithUnit(const QString& value, const QString& unit) {
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

// The value's room in a field `width` wide after its label.
double valueRoom(const ReportCanvas& canvas, double width, double labelWidth) {
    return width - labelWidth - canvas.mm(1);
}

} // namespace

double formFieldHeight(const ReportCanvas& canvas, double width, double labelWidth,
                       const QString& value, double lineHeight, const QString& unit) {
    const QFont font = formValueFont(canvas);
    const QString text = valueWithUnit(value, unit);
    const double room = valueRoom(canvas, width, labelWidth);
    if (canvas.fitsOneLine(room, text, font)) {
        return lineHeight;
    }
    // The first line stays where a one-line value sits; each further line adds its own.
    const double lineSpacing = canvas.metrics(font).height();
    return canvas.wrappedHeight(room, text, font) + std::max(0.0, lineHeight - lineSpacing);
}

void formField(const ReportCanvas& canvas, const QRectF& line, double labelWidth,
               const QString& label, const QString& value, const QString& unit,
               double lineHeight) {
    QPainter& p = canvas.painter();
    p.setPen(Qt::black);
    const double firstLine = lineHeight > 0 ? lineHeight : line.height();
    canvas.fitText(QRectF(line.left(), line.top(), labelWidth, firstLine),
                   Qt::AlignLeft | Qt::AlignVCenter, label, canvas.font(10, true));
    const QRectF valueBox(line.left() + labelWidth, line.top(), line.width() - labelWidth,
                          line.height());
    const QFont valueFont = formValueFont(canvas);
    const QRectF valueText = valueBox.adjusted(canvas.mm(1), 0, 0, 0);
    if (canvas.fitsOneLine(valueText.width(), valueWithUnit(value, unit), valueFont)) {
        const QRectF oneLine(valueText.left(), valueText.top(), valueText.width(), firstLine);
        canvas.fitText(oneLine, Qt::AlignLeft | Qt::AlignVCenter, value, valueFont);
        if (!unit.isEmpty()) {
            const double after =
                canvas.metrics(valueFont).horizontalAdvance(value) + canvas.mm(1.5);
            if (after < oneLine.width()) {
                canvas.fitText(oneLine.adjusted(after, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                               unit, valueFont);
            }
        }
    } else {
        const double lineSpacing = canvas.metrics(valueFont).height();
        canvas.drawWrapped(valueText.adjusted(0, std::max(0.0, firstLine - lineSpacing) / 2, 0, 0),
                           Qt::AlignLeft, valueWithUnit(value, unit), valueFont);
    }
    canvas.setPen(0.3, kRuleGrey, Qt::DotLine);
    p.drawLine(valueBox.bottomLeft(), valueBox.bottomRight());
}

namespace {

// The title block's two columns: the run's header on the left, the bench mark and the
// size of the book on the right.
struct TitleColumns {
    double leftWidth = 0;
    double right = 0;
    double rightWidth = 0;
};

constexpr double kHeaderTopMm = 13;    // under the title and its rule
constexpr double kHeaderLabelMm = 28;
constexpr double kBenchMarkLabelMm = 27;
constexpr double kAfterHeaderMm = 3.5;

TitleColumns titleColumns(const ReportCanvas& canvas, const QRectF& content) {
    const double rightWidth = canvas.mm(58);
    return {content.width() - rightWidth - canvas.mm(8), content.right() - rightWidth, rightWidth};
}

// A field of the title block's right column: its label, value and unit.
struct TitleField {
    QString label;
    QString value;
    QString unit;
};

std::array<TitleField, 2> rightFields(const Run& run, const NumberDisplay& numbers) {
    return {{{PrintedBook::tr("Cota del BM :"), shownOrDash(shownBenchMark(run, numbers)),
              run.benchMark.empty() ? QString() : QStringLiteral("m")},
             {PrintedBook::tr("Registros :"), QString::number(run.entries.size()), {}}}};
}

// How tall each field of the header is, left column then right, in device pixels.
std::array<double, kHeaderBoxes> headerHeights(const ReportCanvas& canvas,
                                               const TitleColumns& columns, const Run& run) {
    std::array<double, kHeaderBoxes> heights{};
    for (std::size_t i = 0; i < kHeaderBoxes; ++i) {
        heights[i] = formFieldHeight(canvas, columns.leftWidth, canvas.mm(kHeaderLabelMm),
                                     toQString(run.header[i]), canvas.mm(kFieldLineMm));
    }
    return heights;
}

std::array<double, 2> rightHeights(const ReportCanvas& canvas, const TitleColumns& columns,
                                   const Run& run) {
    const std::array<TitleField, 2> fields = rightFields(run, canvas.numbers());
    std::array<double, 2> heights{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        heights[i] = formFieldHeight(canvas, columns.rightWidth, canvas.mm(kBenchMarkLabelMm),
                                     fields[i].value, canvas.mm(kFieldLineMm), fields[i].unit);
    }
    return heights;
}

// Fields stacked one under another, each followed by the gap between fields.
template <std::size_t N>
double stackHeight(const ReportCanvas& canvas, const std::array<double, N>& heights) {
    double total = 0;
    for (const double height : heights) {
        total += height + canvas.mm(kFieldGapMm);
    }
    return total;
}

double headerStackHeight(const ReportCanvas& canvas, const QRectF& content, const Run& run) {
    const TitleColumns columns = titleColumns(canvas, content);
    return std::max(stackHeight(canvas, headerHeights(canvas, columns, run)),
                    stackHeight(canvas, rightHeights(canvas, columns, run)));
}

QFont curvatureFont(const ReportCanvas& canvas) {
    return canvas.font(8);
}

// What the paper says of the readings themselves: which the level corrected for the
// earth's curvature, then which were taken from a level on a serial line.
std::string readingsNote(const Run& run) {
    std::string note = curvatureNote(run);
    const std::string link = linkSourceNote(run);
    if (!link.empty()) {
        note += (note.empty() ? "" : " ") + link;
    }
    return note;
}

double curvatureHeightMm(const ReportCanvas& canvas, const QRectF& content, const Run& run) {
    const std::string note = readingsNote(run);
    if (note.empty()) {
        return 0;
    }
    return std::max(canvas.mm(4.5), canvas.wrappedHeight(content.width(), toQString(note),
                                                         curvatureFont(canvas))) /
               canvas.mm(1) +
           0.5;
}

// The running head of later pages: the title, the project on the right of it (wrapped
// within its half when long), and a line of the run's own record (wrapped across the
// page when long).
constexpr double kRunningRowMm = 6;
constexpr double kRunningDetailsMm = 5;

QString runningProject(const Run& run) {
    const std::string& project = run.header[0];
    return project.empty() ? QString()
                           : headerCaption(0) + QLatin1Char(' ') + toQString(project);
}

QString runningDetails(const SurveyRecord& survey) {
    if (!survey.hasDetails()) {
        return {};
    }
    QStringList parts{PrintedBook::tr("Fecha ") + surveyDay(survey)};
    const auto add = [&](const QString& label, const QString& value) {
        if (!value.isEmpty()) {
            parts << label + QLatin1Char(' ') + value;
        }
    };
    add(PrintedBook::tr("Observador"), toQString(survey[SurveyField::Observer]));
    add(PrintedBook::tr("Anotador"), toQString(survey[SurveyField::Booker]));
    add(PrintedBook::tr("Nivel"), instrumentText(survey));
    add(PrintedBook::tr("Mira"), staffText(survey));
    return parts.join(QStringLiteral(" · "));
}

QFont runningProjectFont(const ReportCanvas& canvas) {
    return canvas.font(9);
}

QFont runningDetailsFont(const ReportCanvas& canvas) {
    return canvas.font(8.5);
}

// How tall the running head's first row and its line of details are, device pixels.
std::pair<double, double> runningHeadRows(const ReportCanvas& canvas, const QRectF& content,
                                          const Run& run) {
    const QString project = runningProject(run);
    const double half = content.width() / 2;
    const double row =
        canvas.fitsOneLine(half, project, runningProjectFont(canvas))
            ? canvas.mm(kRunningRowMm)
            : std::max(canvas.mm(kRunningRowMm),
                       canvas.wrappedHeight(half, project, runningProjectFont(canvas)) +
                           canvas.mm(1));
    const QString details = runningDetails(run.survey);
    const double detailsHeight =
        details.isEmpty()
            ? 0
            : std::max(canvas.mm(kRunningDetailsMm),
                       canvas.wrappedHeight(content.width(), details, runningDetailsFont(canvas)));
    return {row, detailsHeight};
}

} // namespace

double titleBlockHeightMm(const ReportCanvas& canvas, const QRectF& content, const Run& run) {
    return kHeaderTopMm + headerStackHeight(canvas, content, run) / canvas.mm(1) +
           kAfterHeaderMm + surveyHeightMm(canvas, content, run) +
           (run.source ? sourceHeightMm(canvas, content, *run.source) : 0) +
           curvatureHeightMm(canvas, content, run);
}

double runningHeadHeightMm(const ReportCanvas& canvas, const QRectF& content, const Run& run) {
    const auto [row, details] = runningHeadRows(canvas, content, run);
    return (row + (details > 0 ? details + canvas.mm(0.5) : 0)) / canvas.mm(1) +
           (kRunningHeadMm - kRunningRowMm);
}

double summaryHeightMm(const RunSummary& run) {
    if (run.records == 0) {
        return kTotalsMm + kNoteMm;
    }
    return kTotalsMm + 2 * kCheckMm + (run.open ? kNoteMm : 0);
}

void drawTitleBlock(const ReportCanvas& canvas, const QRectF& content, const RunDocument& book) {
    QPainter& p = canvas.painter();
    const Run& run = book.run();
    const QRectF titleRow(content.left(), content.top(), content.width(), canvas.mm(9));
    p.setPen(Qt::black);
    canvas.fitText(titleRow, Qt::AlignLeft | Qt::AlignVCenter, title(), canvas.font(16, true));
    canvas.fitText(titleRow, Qt::AlignRight | Qt::AlignVCenter,
                   PrintedBook::tr("Fecha : ") + surveyDay(run.survey), canvas.font(10));
    canvas.setPen(0.8);
    p.drawLine(QPointF(content.left(), content.top() + canvas.mm(10.5)),
               QPointF(content.right(), content.top() + canvas.mm(10.5)));

    // The run header on the left, as the window's header frame names its boxes; the
    // bench mark and the size of the book on the right; a long text wraps in its field.
    const TitleColumns columns = titleColumns(canvas, content);
    const double headerTop = content.top() + canvas.mm(kHeaderTopMm);
    double y = headerTop;
    const std::array<double, kHeaderBoxes> left = headerHeights(canvas, columns, run);
    for (std::size_t i = 0; i < kHeaderBoxes; ++i) {
        formField(canvas, QRectF(content.left(), y, columns.leftWidth, left[i]),
                  canvas.mm(kHeaderLabelMm), headerCaption(i), toQString(run.header[i]), {},
                  canvas.mm(kFieldLineMm));
        y += left[i] + canvas.mm(kFieldGapMm);
    }
    y = headerTop;
    const std::array<double, 2> right = rightHeights(canvas, columns, run);
    const std::array<TitleField, 2> fields = rightFields(run, canvas.numbers());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        formField(canvas, QRectF(columns.right, y, columns.rightWidth, right[i]),
                  canvas.mm(kBenchMarkLabelMm), fields[i].label, fields[i].value, fields[i].unit,
                  canvas.mm(kFieldLineMm));
        y += right[i] + canvas.mm(kFieldGapMm);
    }
    // The run's own record, then where an imported run came from, then the level's
    // curvature correction, each under the one before.
    double below = headerTop + headerStackHeight(canvas, content, run) +
                   canvas.mm(kAfterHeaderMm - 2.5);
    if (run.survey.hasDetails()) {
        drawSurvey(canvas, content, below, run);
        below += canvas.mm(surveyHeightMm(canvas, content, run));
    }
    if (run.source) {
        drawSource(canvas, content, below, *run.source);
        below += canvas.mm(sourceHeightMm(canvas, content, *run.source));
    }
    const std::string note = readingsNote(run);
    if (!note.empty()) {
        p.setPen(Qt::black);
        canvas.drawWrapped(QRectF(content.left(), below, content.width(), canvas.mm(4.5)),
                           Qt::AlignLeft, toQString(note), curvatureFont(canvas));
    }
}

void drawRunningHead(const ReportCanvas& canvas, const QRectF& content, const RunDocument& book) {
    QPainter& p = canvas.painter();
    const Run& run = book.run();
    const auto [rowHeight, detailsHeight] = runningHeadRows(canvas, content, run);
    const QRectF row(content.left(), content.top(), content.width(), canvas.mm(kRunningRowMm));
    p.setPen(Qt::black);
    canvas.fitText(row, Qt::AlignLeft | Qt::AlignVCenter, title(), canvas.font(10, true));
    const QString project = runningProject(run);
    if (!project.isEmpty()) {
        p.setPen(kQuietInk);
        const QRectF half(row.center().x(), row.top(), row.width() / 2, rowHeight);
        if (canvas.fitsOneLine(half.width(), project, runningProjectFont(canvas))) {
            canvas.fitText(half.adjusted(0, 0, 0, row.height() - half.height()),
                           Qt::AlignRight | Qt::AlignVCenter, project, runningProjectFont(canvas));
        } else {
            canvas.drawWrapped(half.adjusted(0, canvas.mm(0.5), 0, 0), Qt::AlignRight, project,
                               runningProjectFont(canvas));
        }
    }
    // Every later page says when, by whom and with what the run was levelled.
    double rule = content.top() + rowHeight + canvas.mm(1);
    const QString details = runningDetails(run.survey);
    if (!details.isEmpty()) {
        p.setPen(kQuietInk);
        const double top = content.top() + rowHeight;
        const QFont face = runningDetailsFont(canvas);
        if (canvas.fitsOneLine(content.width(), details, face)) {
            canvas.fitText(QRectF(content.left(), top, content.width(), detailsHeight),
                           Qt::AlignLeft | Qt::AlignVCenter, details, face);
        } else {
            canvas.drawWrapped(QRectF(content.left(), top, content.width(), detailsHeight),
                               Qt::AlignLeft, details, face);
        }
        rule += detailsHeight + canvas.mm(0.5);
    }
    canvas.setPen(0.5);
    p.drawLine(QPointF(content.left(), rule), QPointF(content.right(), rule));
}

void drawFooter(const ReportCanvas& canvas, const QRectF& content, int page, int pages,
                const QDate& printed) {
    QPainter& p = canvas.painter();
    const double rule = content.bottom() - canvas.mm(6.5);
    canvas.setPen(0.3, kRuleGrey);
    p.drawLine(QPointF(content.left(), rule), QPointF(content.right(), rule));
    const QRectF row(content.left(), rule + canvas.mm(1), content.width(), canvas.mm(5));
    p.setPen(kQuietInk);
    canvas.fitText(row, Qt::AlignLeft | Qt::AlignVCenter, title(), canvas.font(8));
    canvas.fitText(row, Qt::AlignHCenter | Qt::AlignVCenter,
                   PrintedBook::tr("Impreso el ") + printed.toString(QStringLiteral("dd/MM/yyyy")),
                   canvas.font(8));
    p.setPen(Qt::black);
    canvas.fitText(row, Qt::AlignRight | Qt::AlignVCenter,
                   PrintedBook::tr("Página %1 de %2").arg(page).arg(pages), canvas.font(9));
}

std::vector<double> cellWidths(const ReportCanvas& canvas, const QRectF& content,
                               std::span<const double> weights) {
    const std::vector<double> edges = columnEdges(content, weights);
    std::vector<double> widths;
    for (std::size_t c = 0; c + 1 < edges.size(); ++c) {
        widths.push_back(edges[c + 1] - edges[c] - 2 * canvas.mm(kCellPaddingMm));
    }
    return widths;
}

double drawRuledTable(const ReportCanvas& canvas, const QRectF& content, double top,
                      const RuledTable& table, int first, int last) {
    QPainter& p = canvas.painter();
    const std::vector<double> edges = columnEdges(content, table.weights);
    const int columns = static_cast<int>(table.weights.size());
    const double padding = canvas.mm(kCellPaddingMm);
    const double rowsTop = top + table.headingHeight;
    const bool emptyLine = last < first && table.empty;
    double bottom = rowsTop + (emptyLine ? canvas.mm(kRowMm) : 0);
    for (int row = first; row <= last; ++row) {
        bottom += table.rowHeight(row);
    }
    const QRectF frame(content.left(), top, content.width(), bottom - top);
    const auto cellBox = [&](int c, double y, double height) {
        const auto at = static_cast<std::size_t>(c);
        return QRectF(edges[at] + padding, y, edges[at + 1] - edges[at] - 2 * padding, height);
    };

    p.fillRect(QRectF(frame.left(), top, frame.width(), table.headingHeight), kHeadingFill);
    p.setPen(Qt::black);
    for (int c = 0; c < columns; ++c) {
        table.heading(cellBox(c, top, table.headingHeight), c);
    }
    std::vector<double> rowRules; // the top of every row after the first
    double y = rowsTop;
    for (int row = first; row <= last; ++row) {
        const double height = table.rowHeight(row);
        if ((row - first) % 2 == 1) {
            p.fillRect(QRectF(frame.left(), y, frame.width(), height), kAlternateFill);
        }
        p.setPen(Qt::black);
        for (int c = 0; c < columns; ++c) {
            table.cell(cellBox(c, y, height), row, c);
        }
        if (row > first) {
            rowRules.push_back(y);
        }
        y += height;
    }
    if (emptyLine) {
        p.setPen(kQuietInk);
        QFont note = canvas.font(9);
        note.setItalic(true);
        canvas.fitText(QRectF(frame.left(), y, frame.width(), canvas.mm(kRowMm)), Qt::AlignCenter,
                       *table.empty, note);
    }

    // Ruling: thin between rows and columns, heavier round the table and under the
    // headings.
    canvas.setPen(0.3, kRuleGrey);
    for (const double rule : rowRules) {
        p.drawLine(QPointF(frame.left(), rule), QPointF(frame.right(), rule));
    }
    // An empty table's one line is left open for its note.
    const double columnsEnd = emptyLine ? rowsTop : frame.bottom();
    for (std::size_t c = 1; c < edges.size() - 1; ++c) {
        p.drawLine(QPointF(edges[c], frame.top()), QPointF(edges[c], columnsEnd));
    }
    canvas.setPen(0.8);
    p.drawLine(QPointF(frame.left(), rowsTop), QPointF(frame.right(), rowsTop));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    return frame.bottom();
}

double drawTextTable(const ReportCanvas& canvas, const QRectF& content, double top,
                     std::span<const QString> headings, std::span<const double> weights, int first,
                     int last, const std::function<QString(int row, int column)>& cell,
                     const QString& empty, int firstNumeric) {
    QPainter& p = canvas.painter();
    const QFont headingFace = headingFont(canvas, headings, cellWidths(canvas, content, weights));
    const QFont cellFont = canvas.font(9);
    const RuledTable table{weights,
                           canvas.mm(kHeadingRowMm),
                           [&](int) { return canvas.mm(kRowMm); },
                           [&](const QRectF& box, int column) {
                               p.setFont(headingFace);
                               p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap,
                                          headings[static_cast<std::size_t>(column)]);
                           },
                           [&](const QRectF& box, int row, int column) {
                               canvas.fitText(box,
                                              column >= firstNumeric
                                                  ? Qt::AlignRight | Qt::AlignVCenter
                                                  : Qt::AlignCenter,
                                              cell(row, column), cellFont);
                           },
                           empty};
    return drawRuledTable(canvas, content, top, table, first, last);
}

void drawTable(const ReportCanvas& canvas, const QRectF& content, double top,
               const LevelTable& table, int first, int last, bool withDistances) {
    // The columns in the proportions of the window's grid, which leaves the elevation
    // column at its own default width.
    constexpr int kDefaultTwips = 1500;
    const int columns = withDistances ? LevelTable::kColumnsWithDistances : LevelTable::kColumns;
    std::vector<QString> headings;
    std::vector<double> weights;
    for (int c = 0; c < columns; ++c) {
        // Headed as the window's grid heads its columns.
        headings.push_back(
            QCoreApplication::translate("LevelTable", LevelTable::heading(c).data()));
        weights.push_back(columnWidthTwips(c).value_or(kDefaultTwips));
    }
    drawTextTable(
        canvas, content, top, headings, weights, first, last,
        [&](int row, int column) { return toQString(table.cell(row, column)); },
        PrintedBook::tr("Sin registros"), LevelTable::Backsight);
}

void drawSummary(const ReportCanvas& canvas, const QRectF& area, const ResultTexts& results,
                 const RunSummary& run) {
    QPainter& p = canvas.painter();
    // The results exactly as the window's boxes show them.
    const std::array<const std::string*, 3> boxes{&results.sumBacksights, &results.sumForesights,
                                                  &results.difference};
    const std::array<QString, 3> labels{PrintedBook::tr("ΣVista Atrás :"),
                                        PrintedBook::tr("ΣVista Adelante :"),
                                        PrintedBook::tr("Desnivel :")};
    const double third = area.width() / 3;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QRectF field(area.left() + third * double(i), area.top(), third - canvas.mm(4),
                           canvas.mm(6));
        const bool inMetres = boxes[i] == &results.difference && !boxes[i]->empty();
        formField(canvas, field, canvas.mm(i == 1 ? 34 : 28), labels[i], shownOrDash(*boxes[i]),
                  inMetres ? QStringLiteral("m") : QString());
    }
    const double checksTop = area.top() + canvas.mm(kTotalsMm);
    const QRectF below(area.left(), checksTop, area.width(), area.bottom() - checksTop);

    if (run.records == 0) {
        p.setPen(kQuietInk);
        canvas.fitText(
            QRectF(below.left(), below.top() + canvas.mm(2), below.width(), canvas.mm(6)),
            Qt::AlignLeft | Qt::AlignVCenter,
            PrintedBook::tr("Sin registros: no hay nada que comprobar."), canvas.font(9.5));
        return;
    }

    const NumberDisplay& shown = canvas.numbers();
    const CheckLines arithmetic{
        PrintedBook::tr("Comprobación aritmética"), PrintedBook::tr("ΣVA − ΣVAD"),
        QStringLiteral("= %1 − %2 = %3")
            .arg(number(run.sumBacksights, shown), number(run.sumForesights, shown),
                 number(run.arithmetic.left, shown)),
        PrintedBook::tr("Cota final − Cota inicial"),
        QStringLiteral("= %1 − %2 = %3")
            .arg(number(run.finalElevation, shown), number(run.initialElevation, shown),
                 number(run.arithmetic.right, shown))};
    const CheckLines intermediate{
        PrintedBook::tr("Comprobación de vistas intermedias"),
        PrintedBook::tr("Σ cotas después del BM"),
        QStringLiteral("= %1").arg(number(run.intermediate.left, shown)),
        PrintedBook::tr("Σ(AI × vistas) − ΣVI − ΣVAD"),
        QStringLiteral("= %1 − %2 − %3 = %4")
            .arg(number(run.sumHeightTimesSights, shown), number(run.sumIntermediates, shown),
                 number(run.sumForesights, shown), number(run.intermediate.right, shown))};
    drawCheck(canvas, QRectF(below.left(), below.top(), below.width(), canvas.mm(kCheckMm)),
              arithmetic, run.arithmetic);
    const double secondTop = below.top() + canvas.mm(kCheckMm);
    drawCheck(canvas, QRectF(below.left(), secondTop, below.width(), canvas.mm(kCheckMm)),
              intermediate, run.intermediate);

    if (run.open) {
        p.setPen(Qt::black);
        QFont note = canvas.font(9);
        note.setItalic(true);
        p.setFont(note);
        p.drawText(QRectF(below.left(), secondTop + canvas.mm(kCheckMm), below.width(),
                          canvas.mm(kNoteMm)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   PrintedBook::tr("Nota: la nivelación está abierta. El último punto de cambio "
                                   "lleva vista atrás, así que la Cota final es su altura "
                                   "instrumental (cota + vista atrás); ciérrela con una vista "
                                   "adelante sin vista atrás."));
    }
}

namespace {

// Where a standard or a tolerance comes from, in small type after the label's width:
// "Fuente: …", wrapped anywhere a line is full, for the source is long and holds an
// address.
QString sourceText(std::string_view source) {
    return PrintedBook::tr("Fuente: ") + bookText(source);
}

QFont sourceFont(const ReportCanvas& canvas) {
    return canvas.font(7.5);
}

constexpr double kSourcePadMm = 0.8;

} // namespace

HeadLine fieldLine(const ReportCanvas& canvas, double width, double labelMm, double lineMm,
                   const QString& label, const QString& value) {
    const double height =
        formFieldHeight(canvas, width, canvas.mm(labelMm), value, canvas.mm(lineMm));
    return {height, [&canvas, labelMm, lineMm, label, value](const QRectF& box) {
                formField(canvas, box, canvas.mm(labelMm), label, value, {}, canvas.mm(lineMm));
            }};
}

HeadLine fieldPairLine(const ReportCanvas& canvas, double width, double labelMm, double lineMm,
                       const std::array<std::pair<QString, QString>, 2>& fields) {
    const double half = width / 2;
    const double fieldWidth = half - canvas.mm(4);
    double height = 0;
    for (const auto& field : fields) {
        height = std::max(height, formFieldHeight(canvas, fieldWidth, canvas.mm(labelMm),
                                                  field.second, canvas.mm(lineMm)));
    }
    return {height, [&canvas, labelMm, lineMm, fields, half, fieldWidth](const QRectF& box) {
                for (std::size_t i = 0; i < fields.size(); ++i) {
                    formField(canvas,
                              QRectF(box.left() + half * double(i), box.top(), fieldWidth,
                                     box.height()),
                              canvas.mm(labelMm), fields[i].first, fields[i].second, {},
                              canvas.mm(lineMm));
                }
            }};
}

HeadLine sourceLine(const ReportCanvas& canvas, double width, double labelMm,
                    std::string_view source) {
    const QString text = sourceText(source);
    const double indent = canvas.mm(labelMm + 1);
    const double height = canvas.wrappedHeight(width - indent, text, sourceFont(canvas)) +
                          canvas.mm(2 * kSourcePadMm);
    return {height, [&canvas, indent, text](const QRectF& box) {
                canvas.painter().setPen(Qt::black);
                canvas.drawWrapped(box.adjusted(indent, canvas.mm(kSourcePadMm), 0, 0),
                                   Qt::AlignLeft, text, sourceFont(canvas));
            }};
}

HeadLine textLine(const ReportCanvas& canvas, double width, double lineMm, const QString& text,
                  const QFont& font) {
    const bool oneLine = canvas.fitsOneLine(width, text, font);
    const double spacing = canvas.metrics(font).height();
    const double height = oneLine ? canvas.mm(lineMm)
                                  : canvas.wrappedHeight(width, text, font) +
                                        std::max(0.0, canvas.mm(lineMm) - spacing);
    return {height, [&canvas, lineMm, text, font, oneLine, spacing](const QRectF& box) {
                canvas.painter().setPen(Qt::black);
                if (oneLine) {
                    canvas.fitText(box, Qt::AlignLeft | Qt::AlignVCenter, text, font);
                } else {
                    canvas.drawWrapped(
                        box.adjusted(0, std::max(0.0, canvas.mm(lineMm) - spacing) / 2, 0, 0),
                        Qt::AlignLeft, text, font);
                }
            }};
}

double headHeightMm(const ReportCanvas& canvas, double titleMm, std::span<const HeadLine> lines) {
    double height = canvas.mm(titleMm);
    for (const HeadLine& line : lines) {
        height += line.height;
    }
    return height / canvas.mm(1);
}

void drawHead(const ReportCanvas& canvas, const QRectF& area, const QString& title,
              double titleMm, std::span<const HeadLine> lines) {
    canvas.painter().setPen(Qt::black);
    canvas.fitText(QRectF(area.left(), area.top(), area.width(), canvas.mm(7)),
                   Qt::AlignLeft | Qt::AlignVCenter, title, canvas.font(11, true));
    double y = area.top() + canvas.mm(titleMm);
    for (const HeadLine& line : lines) {
        line.draw(QRectF(area.left(), y, area.width(), line.height));
        y += line.height;
    }
}

QRectF drawSectionTitle(const ReportCanvas& canvas, const QRectF& content, double top,
                        const QString& title, bool continued) {
    canvas.painter().setPen(Qt::black);
    const QRectF titleRow(content.left(), top, content.width(), canvas.mm(7));
    canvas.fitText(titleRow, Qt::AlignLeft | Qt::AlignVCenter,
                   continued ? title + PrintedBook::tr(" (continuación)") : title,
                   canvas.font(10.5, true));
    return titleRow;
}

} // namespace tarquela::report
