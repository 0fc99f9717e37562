#include "report/closing_section.h"

#include "closing_texts.h"
#include "controls/book_text.h"
#include "controls/utf8_text.h"
#include "report/printed_number.h"
#include "report/printed_text.h"
#include "report/report_canvas.h"
#include "report/report_sections.h"
#include "tolerance_presets.h"

#include <QPainter>

#include <array>

namespace tarquela::report {
namespace {

constexpr double kTitleMm = 8;
constexpr double kLineMm = 6.5;
constexpr double kSourceMm = 11;
constexpr double kNoteMm = 5.5;
constexpr double kOpenNoteMm = 8;
constexpr double kLabelMm = 42;
constexpr double kBeforeTableMm = 3;

const QString kNone = QStringLiteral("—");

QString withUnit(const Decimal& value, const NumberDisplay& display, const char* unit) {
    return number(value, display) + QLatin1Char(' ') + QLatin1String(unit);
}

QString closingPoint(const Run& run, const Closure& closure) {
    return PrintedBook::tr("registro %1 · %2")
        .arg(closure.closingIndex + 1)
        .arg(toQString(run.entries[closure.closingIndex].point));
}

QString known(const Run& run, const Closure& closure, const NumberDisplay& display) {
    QString shown = withUnit(closure.known, display, "m");
    if (!run.closing.knownElevation) {
        shown += PrintedBook::tr(", la del BM");
    }
    return shown;
}

QString tolerance(const Run& run, const Closure& closure) {
    const ClosingSettings& settings = run.closing;
    if (settings.tolerance.empty()) {
        return bookText(kNoTolerance);
    }
    QString shown = bookText(settings.tolerance);
    if (const auto formula = toleranceFormula(settings)) {
        shown += QStringLiteral(": ") + toQString(*formula);
        if (const auto argument = toleranceArgument(settings, closure)) {
            shown += QStringLiteral(", ") + toQString(*argument);
        }
    }
    return shown;
}

QString method(const ClosingSettings& settings) {
    return bookText(methodText(settings.method)) + QStringLiteral("; ") +
           bookText(pointsText(settings.points)).toLower();
}

// Two fields side by side on one line.
void fieldPair(const ReportCanvas& canvas, const QRectF& line,
               const std::array<std::pair<QString, QString>, 2>& fields) {
    const double half = line.width() / 2;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QRectF box(line.left() + half * double(i), line.top(), half - canvas.mm(4),
                         line.height());
        formField(canvas, box, canvas.mm(kLabelMm), fields[i].first, fields[i].second);
    }
}

void noteLine(const ReportCanvas& canvas, const QRectF& box, const QString& text) {
    QFont note = canvas.font(9);
    note.setItalic(true);
    canvas.painter().setPen(Qt::black);
    canvas.fitText(box, Qt::AlignLeft | Qt::AlignVCenter, text, note);
}

} // namespace

double closingHeadHeightMm(const Run& run, const Closure& closure) {
    if (closure.open) {
        return kTitleMm + kOpenNoteMm;
    }
    const bool preset = findTolerancePreset(run.closing.tolerance) != nullptr;
    return kTitleMm + 5 * kLineMm + (preset ? kSourceMm : 0) +
           kNoteMm * double(closureNotes(closure).size()) + kBeforeTableMm;
}

void drawClosingHead(const ReportCanvas& canvas, const QRectF& area, const Run& run,
                     const Closure& closure) {
    HeadLines head(canvas, area, PrintedBook::tr("Cierre y compensación"), kTitleMm);
    const auto line = [&](double heightMm) { return head.next(heightMm); };
    if (closure.open) {
        noteLine(canvas, line(kOpenNoteMm), bookText(openReasonText(*closure.open)));
        return;
    }
    fieldPair(canvas, line(kLineMm),
              {{{PrintedBook::tr("Punto de cierre :"), closingPoint(run, closure)},
                {PrintedBook::tr("Cota conocida :"), known(run, closure, canvas.numbers())}}});
    formField(canvas, line(kLineMm), canvas.mm(kLabelMm), PrintedBook::tr("Tolerancia :"),
              tolerance(run, closure));
    if (const TolerancePreset* preset = findTolerancePreset(run.closing.tolerance)) {
        drawSourceLines(canvas, line(kSourceMm), kLabelMm, preset->source);
    }
    fieldPair(
        canvas, line(kLineMm),
        {{{PrintedBook::tr("Cota calculada :"), withUnit(closure.computed, canvas.numbers(), "m")},
          {PrintedBook::tr("Error de cierre e :"),
           withUnit(closure.misclosureMm, millimetreDisplay(canvas.numbers()), "mm")}}});
    fieldPair(canvas, line(kLineMm),
              {{{PrintedBook::tr("Error admisible :"),
                 closure.allowableMm
                     ? withUnit(*closure.allowableMm, allowableDisplay(canvas.numbers()), "mm")
                     : kNone},
                {PrintedBook::tr("Veredicto :"),
                 closure.verdict ? bookText(verdictText(*closure.verdict)) : kNone}}});
    formField(canvas, line(kLineMm), canvas.mm(kLabelMm), PrintedBook::tr("Compensación :"),
              method(run.closing));
    for (std::string_view text : closureNotes(closure)) {
        noteLine(canvas, line(kNoteMm), bookText(text));
    }
}

void drawClosingTable(const ReportCanvas& canvas, const QRectF& content, double top, const Run& run,
                      const Reduction& reduction, const Closure& closure, int first, int last) {
    const std::array<QString, 5> headings{
        PrintedBook::tr("Registro"), PrintedBook::tr("Punto"), PrintedBook::tr("Cota calculada"),
        PrintedBook::tr("Corrección (mm)"), PrintedBook::tr("Cota compensada")};
    static constexpr std::array<double, 5> kWeights{800, 1300, 1500, 1500, 1500};
    const NumberDisplay& display = canvas.numbers();
    const auto shown = [](const std::optional<Decimal>& value, const NumberDisplay& places) {
        return value ? number(*value, places) : QString();
    };
    drawTextTable(
        canvas, content, top, headings, kWeights, first, last,
        [&](int record, int column) {
            const ClosureRow row =
                closureRow(closure, run, reduction, static_cast<std::size_t>(record - 1));
            switch (column) {
            case 0:
                return QString::number(row.record);
            case 1:
                return toQString(row.point);
            case 2:
                return number(row.elevation, display);
            case 3:
                return shown(row.correctionMm, millimetreDisplay(display));
            default:
                return shown(row.adjusted, display);
            }
        },
        {}, 2);
}

} // namespace tarquela::report
