#pragma once

// The allowable misclosure of a levelling run, C·√X mm, with X the length levelled in km
// or the number of set-ups, and whether a misclosure is within it. √X is irrational for
// most X, so nothing here takes a square root in floating point:
//   - the verdict |e| ≤ C·√X is decided as e² ≤ C²·X, in exact integers;
//   - the figure shown is C·√X rounded half up to 0.1 mm, from an exact integer square
//     root, as a surveyor rounds it by hand (12 mm √0.3 = 6.57… is 6.6 mm).
// The verdict never uses the rounded figure: a misclosure of 6.6 mm is outside 12 mm √0.3
// although the figure shown is 6.6.

#include "decimal.h"

#include <optional>

namespace tarquela {

// C·√X in mm rounded half up to one decimal; C and X must not be negative. Nothing when an
// intermediate product leaves the 128-bit range (constants of absurd length).
std::optional<Decimal> allowableMisclosure(Decimal constantMm, Decimal x);

// Whether |misclosureMm| ≤ C·√X, decided exactly. Nothing when out of range, as above.
std::optional<bool> withinTolerance(Decimal misclosureMm, Decimal constantMm, Decimal x);

} // namespace tarquela
