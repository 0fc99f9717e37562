#pragma once

// The run's elevations with every sight corrected for the level's collimation error, when
// the surveyor has asked for it (CollimationTest::correctReadings, in the run's record).
// The readings stay as booked: this is a derived column of the book, as a checker reads
// it beside the elevations. Each reading taken at distance d is corrected by −e·d
// (collimation.h), rounded to 0.1 mm, and the run is reduced again by the height of
// instrument with the corrected readings. A reading without its sight distance cannot be
// corrected: its record and every record reduced from it have no corrected elevation.

#include "decimal.h"

#include <cstddef>
#include <optional>

namespace tarquela {

struct Run;

inline constexpr int kCollimationCorrectionPlaces = 4;

// Whether the run's readings are shown corrected: a test booked with its correction on
// that gives an error.
bool correctsForCollimation(const Run& run);

// The corrected elevation of entry `entry`'s record; nothing when the run is not corrected,
// or a sight it is reduced through has no distance, or the figures leave the exact range.
std::optional<Decimal> collimationCorrectedElevation(const Run& run, std::size_t entry);

// The misclosure the corrected readings give on the closing point (entry `closingEntry`,
// known elevation `known`): corrected − known in mm, to 0.1 mm; nothing when that point
// has no corrected elevation.
std::optional<Decimal> collimationCorrectedMisclosureMm(const Run& run, std::size_t closingEntry,
                                                       Decimal known);

} // namespace tarquela
