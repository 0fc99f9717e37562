#pragma once

// The run's elevations with every sight corrected for the level's collimation error, when
// the surveyor has asked for it (CollimationTest::correctReadings, in the run's record).
// The readings stay as booked: this is a derived column of the book, as a checker reads
// it beside the elevations. Each reading taken at distance d is corrected by −e·d
// (collimation.h), rounded to 0.1 mm, and the run is reduced again by the height of
// instrument with the corrected readings. A reading without its sight distance cannot be
// corrected: its record and every record reduced from it have no corrected elevation.
//
// Like the reduction, the corrected elevations are derived once and kept in step with
// the run (RunDocument keeps them beside its reduction): a change at entry i derives
// them again from i on, a new bench-mark elevation or collimation test derives the whole
// run. The grid and the closing read what is kept; nothing walks the run to show a cell.

#include "collimation.h"
#include "decimal.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace tarquela {

struct Run;

inline constexpr int kCollimationCorrectionPlaces = 4;

// Whether the run's readings are shown corrected: a test booked with its correction on
// that gives an error.
bool correctsForCollimation(const Run& run);

class CorrectedElevations {
public:
    CorrectedElevations() = default;
    // The whole run.
    explicit CorrectedElevations(const Run& run);

    // Derives the elevations from entry `first` to the end of `run` again, and drops any
    // beyond it. A change of the bench-mark elevation or of the run's collimation test
    // (its record) needs `first` 0, since every elevation follows from them; otherwise
    // `first` ≤ the number of records derived before. Never throws for the figures: one
    // that leaves the exact range has no corrected elevation.
    void update(const Run& run, std::size_t first);

    // The corrected elevation of entry `entry`'s record; nothing when the run is not
    // corrected, or a sight it is reduced through has no distance, or the figures leave
    // the exact range, or the run has no such entry.
    std::optional<Decimal> at(std::size_t entry) const;

private:
    struct Record {
        std::optional<Decimal> elevation;
        // The corrected height of instrument in force after the record, when every sight
        // up to it was corrected: what the next record is reduced from.
        std::optional<Decimal> height;
    };
    // The error and the bench mark the whole run was last derived from; with either
    // missing nothing is corrected and no record is kept.
    std::optional<CollimationError> error_;
    std::optional<Decimal> benchMark_;
    std::deque<Record> records_;
};

// The misclosure the corrected readings give on the closing point (entry `closingEntry`,
// known elevation `known`): corrected − known in mm, to 0.1 mm; nothing when that point
// has no corrected elevation.
std::optional<Decimal> collimationCorrectedMisclosureMm(const CorrectedElevations& corrected,
                                                       std::size_t closingEntry, Decimal known);

} // namespace tarquela
