#include "collimation_correction.h"

#include "run.h"

#include <cassert>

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

CorrectedElevations::CorrectedElevations(const Run& run) {
    update(run, 0);
}

void CorrectedElevations::update(const Run& run, std::size_t first) {
    if (first == 0) {
        error_ = correctionError(run);
        benchMark_ = benchMarkElevation(run);
    }
    if (!error_ || !benchMark_) {
        records_.clear();
        return;
    }
    assert(first <= records_.size());
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(first), records_.end());
    const auto corrected = [&](const Sight& sight) -> std::optional<Decimal> {
        if (!sight.distance) {
            return std::nullopt;
        }
        return sight.reading +
               collimationCorrection(*error_, *sight.distance, kCollimationCorrectionPlaces);
    };
    // The height of instrument of the current set-up, when every sight up to it was
    // corrected.
    std::optional<Decimal> height = first > 0 ? records_[first - 1].height : std::nullopt;
    for (std::size_t k = first; k < run.entries.size(); ++k) {
        const Entry& entry = run.entries[k];
        Record record;
        try {
            if (entry.kind == EntryKind::BenchMark) {
                record.elevation = benchMark_;
            } else if (height) {
                if (const std::optional<Decimal> minus = corrected(entry.fore)) {
                    record.elevation = *height - *minus;
                }
            }
            // A turning point opens the next set-up from its corrected elevation; an
            // intermediate sight leaves the set-up as it is.
            if (entry.hasBacksight()) {
                const std::optional<Decimal> plus = corrected(entry.back);
                height = record.elevation && plus
                             ? std::optional<Decimal>(*record.elevation + *plus)
                             : std::nullopt;
            }
        } catch (const DecimalRangeError&) {
            // Figures beyond the exact range end the corrected line: the record keeps its
            // elevation only when it was found before them, and nothing after it is
            // corrected (the run's only bench mark is its first record).
            height.reset();
        }
        record.height = height;
        records_.push_back(record);
    }
}

std::optional<Decimal> CorrectedElevations::at(std::size_t entry) const {
    return entry < records_.size() ? records_[entry].elevation : std::nullopt;
}

std::optional<Decimal> collimationCorrectedMisclosureMm(const CorrectedElevations& corrected,
                                                       std::size_t closingEntry, Decimal known) {
    const std::optional<Decimal> elevation = corrected.at(closingEntry);
    if (!elevation) {
        return std::nullopt;
    }
    try {
        return Decimal::mulDiv(*elevation - known, Decimal::of(1000), Decimal::of(1), 1);
    } catch (const DecimalRangeError&) {
        return std::nullopt;
    }
}

} // namespace tarquela
