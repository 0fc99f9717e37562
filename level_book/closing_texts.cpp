#include "closing_texts.h"

#include "book_language.h"
#include "source_text.h"
#include "tolerance_presets.h"

namespace tarquela {

std::string_view basisText(ToleranceBasis basis) {
    return basis == ToleranceBasis::Kilometres
               ? TARQUELA_TRANSLATE_NOOP("tarquela", "√K (km)")
               : TARQUELA_TRANSLATE_NOOP("tarquela", "√n (estaciones)");
}

std::string_view methodText(AdjustmentMethod method) {
    return method == AdjustmentMethod::BySetUps
               ? TARQUELA_TRANSLATE_NOOP("tarquela", "Por estaciones")
               : TARQUELA_TRANSLATE_NOOP("tarquela", "Por distancias");
}

std::string_view pointsText(AdjustedPoints points) {
    return points == AdjustedPoints::TurningPoints
               ? TARQUELA_TRANSLATE_NOOP("tarquela", "Solo puntos de cambio")
               : TARQUELA_TRANSLATE_NOOP("tarquela", "Puntos de cambio y vistas intermedias");
}

std::optional<ToleranceBasis> chosenBasis(const ClosingSettings& settings) {
    if (settings.tolerance == kCustomTolerance) {
        return settings.customBasis;
    }
    if (const TolerancePreset* preset = findTolerancePreset(settings.tolerance)) {
        return preset->basis;
    }
    return std::nullopt;
}

std::optional<std::string> toleranceFormula(const ClosingSettings& settings) {
    const std::optional<ToleranceBasis> basis = chosenBasis(settings);
    if (!basis) {
        return std::nullopt;
    }
    const TolerancePreset* preset = findTolerancePreset(settings.tolerance);
    const std::optional<Decimal> constant =
        parseReading(preset ? preset->constantMm : settings.customConstant).value;
    if (!constant) {
        return std::nullopt;
    }
    return constant->text() + (*basis == ToleranceBasis::Kilometres ? " mm √K" : " mm √n");
}

std::optional<std::string> toleranceArgument(const ClosingSettings& settings,
                                             const Closure& closure) {
    const std::optional<ToleranceBasis> basis = chosenBasis(settings);
    if (!closure.allowableMm || !basis) {
        return std::nullopt;
    }
    if (*basis == ToleranceBasis::SetUps) {
        return closure.setUps == 1 ? said(TARQUELA_TRANSLATE_NOOP("tarquela", "n = 1 estación"))
                                   : said(TARQUELA_TRANSLATE_NOOP("tarquela", "n = %1 estaciones"),
                                          {std::to_string(closure.setUps)});
    }
    const std::string length = closure.lengthKm->text();
    return closure.lengthFromDistances
               ? said(TARQUELA_TRANSLATE_NOOP("tarquela", "K = %1 km (de las distancias)"),
                      {length})
               : "K = " + length + " km";
}

std::vector<std::string_view> closureNotes(const Closure& closure) {
    if (closure.open) {
        return {openReasonText(*closure.open)};
    }
    std::vector<std::string_view> notes;
    if (closure.toleranceFault) {
        notes.push_back(toleranceFaultText(*closure.toleranceFault));
    }
    if (closure.adjustmentFault) {
        notes.push_back(adjustmentFaultText(*closure.adjustmentFault));
    }
    return notes;
}

} // namespace tarquela
