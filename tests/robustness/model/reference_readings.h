#pragma once

// The checks' own reading of what the surveyor typed and of what the book shows,
// written apart from the level book's conversions so that a fault in one is not
// repeated in the other.

#include "exact_decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarquela::check {

// A box's text as a reading: blanks (space, tab), an optional sign, digits with at
// most one decimal mark (a full stop, or a single comma, never both) and at least one
// digit, blanks. `outOfRange` when it is such a number but the book cannot hold it.
struct TypedReading {
    std::optional<ExactDecimal> value;
    bool outOfRange = false;
};
TypedReading typedReading(std::string_view text);

// Whether the book holds the value exactly: trailing zeros after the point aside, at
// most 18 significant digits and 18 decimal places.
bool fitsTheBook(const ExactDecimal& value);

// How many decimal places a reading was typed with: the digits after its mark ("1.250"
// has 3, "5." and "7" none). `text` is a reading.
int typedPlaces(std::string_view text);

// An exact value with `places` decimal places, zeros added after its own digits; a value
// with more of its own keeps them (the book never shows more places than a run has).
std::string placesText(const ExactDecimal& value, int places);

// The general number text of an exact value: 15 significant digits, rounded half away
// from zero, no exponent, no trailing zeros, "0" for zero.
std::string shownText(const ExactDecimal& value);

} // namespace tarquela::check
