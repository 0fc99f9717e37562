#pragma once

// The level book keeps every reading, height and elevation as text, exactly as the
// surveyor sees it in a box or a cell; numbers live only inside one command. These are
// the conversions between the two. All of them use the full stop as the decimal point
// and never consult the process locale, so a book reduces the same way on every machine.

#include <optional>
#include <string>
#include <string_view>

namespace tarquela {

// Leading-number reading: the number written at the start of the text, after any
// blanks; reading stops at the first character that cannot continue it. A text that
// does not start with a number (the empty text included) reads as 0. Never fails.
// Used for the texts the level book wrote itself (height of instrument, totals).
double leadingNumber(std::string_view text);

// Numeric test: true when the whole text, apart from surrounding blanks, is an
// optional sign and digits with at most one full stop (at least one digit), and its
// value is a finite double. Exponents, commas, "inf" and "nan" fail.
bool isNumeric(std::string_view text);

// The value of a text that passes the numeric test; nothing for one that fails.
std::optional<double> numericValue(std::string_view text);

// General number text: plain decimal to at most 15 significant digits, no exponent,
// no thousands separators, no trailing zeros, no point for whole values, "-" for
// negatives. Negative zero is written "0".
std::string numberText(double value);

// A value written as general number text and read again: cut to 15 significant digits.
// An infinite or nan value is returned as it is.
double readBack(double value);

} // namespace tarquela
