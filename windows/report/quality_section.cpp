#include "report/quality_section.h"

#include "controls/book_text.h"
#include "controls/utf8_text.h"
#include "report/printed_text.h"
#include "report/report_canvas.h"
#include "report/report_sections.h"

#include <QPainter>

#include <array>

namespace tarquela::report {
namespace {

constexpr double kTitleMm = 8;
constexpr double kLineMm = 6.5;
constexpr double kSourceMm = 15; // four lines of the source at 7.5 points
constexpr double kLabelMm = 42;
constexpr double kBeforeTableMm = 3;

QString withUnit(const Decimal& value, CheckKind check) {
    // A check's value and limit to their own digits, as the window Control shows them.
    return toQString(checkFigure(value, check));
}

} // namespace

std::optional<QualityReport> qualityReport(const RunChecker& checks) {
    if (!checks.standard()) {
        return std::nullopt;
    }
    QualityReport quality{checks, *checks.standard(), {}};
    for (std::size_t s = 0; s < checks.check().setUps.size(); ++s) {
        const SetUpCheck& setUp = checks.check().setUps[s];
        for (std::size_t c = 0; c < kCheckCount && setUp.fails(); ++c) {
            if (setUp.failedCheck(static_cast<CheckKind>(c))) {
                quality.failures.emplace_back(static_cast<std::uint32_t>(s),
                                              static_cast<CheckKind>(c));
            }
        }
    }
    return quality;
}

double qualityHeadHeightMm(const QualityReport& quality) {
    const bool preset = findStandardPreset(quality.standard.name) != nullptr;
    return kTitleMm + 2 * kLineMm + (preset ? kSourceMm : 0) +
           (quality.failures.empty() ? 0 : kBeforeTableMm);
}

void drawQualityHead(const ReportCanvas& canvas, const QRectF& area, const Run& run,
                     const QualityReport& quality) {
    QPainter& p = canvas.painter();
    HeadLines head(canvas, area, PrintedBook::tr("Control de calidad"), kTitleMm);
    const auto line = [&](double heightMm) { return head.next(heightMm); };
    formField(canvas, line(kLineMm), canvas.mm(kLabelMm), PrintedBook::tr("Norma :"),
              bookText(quality.standard.name));
    if (const StandardPreset* preset = findStandardPreset(run.standard.name)) {
        drawSourceLines(canvas, line(kSourceMm), kLabelMm, preset->source);
    }
    p.setPen(Qt::black);
    canvas.fitText(line(kLineMm), Qt::AlignLeft | Qt::AlignVCenter,
                   toQString(summaryText(quality.checks.check(), quality.standard)),
                   canvas.font(9, true));
}

void drawQualityTable(const ReportCanvas& canvas, const QRectF& content, double top, const Run& run,
                      const QualityReport& quality, int first, int last) {
    const std::array<QString, 5> headings{PrintedBook::tr("Estación"),
                                          PrintedBook::tr("Comprobación"), PrintedBook::tr("Valor"),
                                          PrintedBook::tr("Límite"), PrintedBook::tr("Resultado")};
    static constexpr std::array<double, 5> kWeights{700, 2600, 1100, 1100, 1000};
    drawTextTable(
        canvas, content, top, headings, kWeights, first, last,
        [&](int row, int column) {
            const auto& [index, check] = quality.failures[static_cast<std::size_t>(row - 1)];
            const SetUpCheck& setUp = quality.checks.check().setUps[index];
            const CheckResult result =
                resultOf(setUp, check, run, quality.standard, quality.checks.recorded());
            switch (column) {
            case 0:
                return QString::number(setUp.setUp);
            case 1:
                return bookText(checkName(check));
            case 2:
                return withUnit(result.value, check);
            case 3:
                return withUnit(result.limit, check);
            default:
                return bookText(resultText(result.met));
            }
        },
        // The set-up and the check's name read as words, the figures from Valor on line up.
        {}, 2);
}

} // namespace tarquela::report
