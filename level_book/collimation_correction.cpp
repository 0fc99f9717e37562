#include "collimation_correction.h"

#include "collimation.h"
#include "run.h"

namespace tarquela {
namespace {

std::optional<CollimationError> correctionError(const Run& run) {
    const std::optional<CollimationTest>& test = run.survey.collimation;
    if (!test || !test->correctReadings) {
        return std::nullopt;
    }
    const CollimationOutcome outcome = collimationError(*test);
    if (const auto* error = std::get_if<CollimationError>(&outcome)) {
        return *error;
    }
    return std::nullopt;
}

} // namespace

bool correctsForCollimation(const Run& run) {
    return correctionError(run).has_value();
}

std::optional<Decimal> collimationCorrectedElevation(const Run& run, std::size_t entry) {
    const std::optional<CollimationError> error = correctionError(run);
    const std::optional<Decimal> benchMark = benchMarkElevation(run);
    if (!error || !benchMark || entry >= run.entries.size()) {
        return std::nullopt;
    }
    const auto corrected = [&](const Sight& sight) -> std::optional<Decimal> {
        if (!sight.distance) {
            return std::nullopt;
        }
        return sight.reading +
               collimationCorrection(*error, *sight.distance, kCollimationCorrectionPlaces);
    };
    try {
        // The height of instrument of the current set-up, when every sight up to it was
        // corrected.
        std::optional<Decimal> height;
        for (std::size_t k = 0;; ++k) {
            const Entry& record = run.entries[k];
            std::optional<Decimal> elevation;
            if (record.kind == EntryKind::BenchMark) {
                elevation = benchMark;
            } else if (height) {
                if (const std::optional<Decimal> minus = corrected(record.fore)) {
                    elevation = *height - *minus;
                }
            }
            if (k == entry) {
                return elevation;
            }
            // A turning point opens the next set-up from its corrected elevation; an
            // intermediate sight leaves the set-up as it is.
            if (record.hasBacksight()) {
                const std::optional<Decimal> plus = corrected(record.back);
                height = elevation && plus ? std::optional<Decimal>(*elevation + *plus)
                                           : std::nullopt;
            }
        }
    } catch (const DecimalRangeError&) {
        return std::nullopt;
    }
}

std::optional<Decimal> collimationCorrectedMisclosureMm(const Run& run, std::size_t closingEntry,
                                                       Decimal known) {
    const std::optional<Decimal> corrected = collimationCorrectedElevation(run, closingEntry);
    if (!corrected) {
        return std::nullopt;
    }
    try {
        return Decimal::mulDiv(*corrected - known, Decimal::of(1000), Decimal::of(1), 1);
    } catch (const DecimalRangeError&) {
        return std::nullopt;
    }
}

} // namespace tarquela
