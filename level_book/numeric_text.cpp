#include "numeric_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <system_error>

namespace tarquela {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The longest prefix of `text` (blanks skipped) shaped like [sign] digits [. digits],
// with at least one digit. Empty when the text does not start with a number.
struct NumberShape {
    bool negative = false;
    std::string_view body; // digits and at most one point, no sign
    std::size_t end = 0;   // index just past the number in the original text
};

std::optional<NumberShape> leadingShape(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    NumberShape shape;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        shape.negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            digits = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    shape.body = text.substr(start, i - start);
    shape.end = i;
    return shape;
}

// Value of a well-formed body. A magnitude beyond the double range gives infinity;
// one below the smallest subnormal gives zero, as it would on paper.
double bodyValue(const NumberShape& shape) {
    double value = 0.0;
    const char* first = shape.body.data();
    const char* last = first + shape.body.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        bool wholePartNonZero = false;
        for (char c : shape.body) {
            if (c == '.') {
                break;
            }
            wholePartNonZero = wholePartNonZero || c != '0';
        }
        value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc() || ptr != last) {
        value = 0.0; // cannot happen for a checked shape; keep the reading total
    }
    return shape.negative ? -value : value;
}

} // namespace

double leadingNumber(std::string_view text) {
    const auto shape = leadingShape(text);
    return shape ? bodyValue(*shape) : 0.0;
}

std::optional<double> numericValue(std::string_view text) {
    const auto shape = leadingShape(text);
    if (!shape) {
        return std::nullopt;
    }
    for (std::size_t i = shape->end; i < text.size(); ++i) {
        if (!isBlank(text[i])) {
            return std::nullopt;
        }
    }
    const double value = bodyValue(*shape);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool isNumeric(std::string_view text) {
    return numericValue(text).has_value();
}

std::string numberText(double value) {
    if (!std::isfinite(value)) {
        // Never written by the level book, which refuses entries with such results.
        return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    }
    if (value == 0.0) {
        return "0";
    }
    // Round to 15 significant digits once, in scientific form: d.dddddddddddddde±x.
    std::array<char, 32> sci{};
    const char* sciEnd = std::to_chars(sci.data(), sci.data() + sci.size(), std::fabs(value),
                                       std::chars_format::scientific, 14)
                             .ptr;
    std::array<char, 15> digits{};
    int count = 0;
    const char* p = sci.data();
    for (; p != sciEnd && *p != 'e'; ++p) {
        if (*p != '.') {
            digits[static_cast<std::size_t>(count++)] = *p;
        }
    }
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), sciEnd, exponent);
    while (count > 1 && digits[static_cast<std::size_t>(count - 1)] == '0') {
        --count;
    }

    // Lay the significant digits out around the decimal point. The zeros a far
    // exponent adds make the only long texts; the usual ones are built on the stack.
    const int wholeDigits = exponent + 1; // digits before the point; <= 0 for |value| < 1
    const std::string_view significant(digits.data(), static_cast<std::size_t>(count));
    std::string text;
    text.resize(static_cast<std::size_t>(std::abs(exponent) + count + 3));
    char* out = text.data();
    if (value < 0) {
        *out++ = '-';
    }
    const auto put = [&out](std::string_view part) {
        out = std::copy(part.begin(), part.end(), out);
    };
    if (wholeDigits <= 0) {
        put("0.");
        out = std::fill_n(out, -wholeDigits, '0');
        put(significant);
    } else if (wholeDigits >= count) {
        put(significant);
        out = std::fill_n(out, wholeDigits - count, '0');
    } else {
        put(significant.substr(0, static_cast<std::size_t>(wholeDigits)));
        *out++ = '.';
        put(significant.substr(static_cast<std::size_t>(wholeDigits)));
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

double readBack(double value) {
    // An infinity has no number text to read back; it stays what it is, so that an entry
    // whose result overflowed is refused instead of showing the 0 its text would read as.
    if (!std::isfinite(value)) {
        return value;
    }
    return leadingNumber(numberText(value));
}

} // namespace tarquela
