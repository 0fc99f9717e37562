#pragma once

// The checks' own reading of what the surveyor typed, written apart from the level
// book's conversions so that a fault in one is not repeated in the other.

#include "exact_decimal.h"

#include <optional>
#include <string_view>

namespace tarquela::check {

// A box's text as a reading: blanks (space, tab), an optional sign, digits with at
// most one full stop and at least one digit, blanks. Its exact value, however many
// digits it has; nothing for any other text.
std::optional<ExactDecimal> typedReading(std::string_view text);

// True when a double holds the value as a finite number: rounded to the nearest
// double it does not become infinite.
bool fitsInDouble(const ExactDecimal& value);

// A reading the level book accepts: its form and a finite value.
std::optional<ExactDecimal> acceptedReading(std::string_view text);

// Whether two values agree up to the rounding the level book may do. Every result is
// written as text to 15 significant digits and the sums run in doubles, so a result
// may differ from the exact value by a few parts in 10^15 of the largest value that
// went into it (`scale`). The check allows 10^-12 of that scale, a hundred times the
// worst rounding of one step and still a millionth of a millimetre on a 1000 m
// elevation, and never less than 10^-9 m, far below the 0.1 mm a staff is read to.
bool closeEnough(const ExactDecimal& actual, const ExactDecimal& expected,
                 const ExactDecimal& scale);

} // namespace tarquela::check
