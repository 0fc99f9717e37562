// Fuzzes the conversions between a box's text and a reading. Every input is taken as a
// typed text; its first eight bytes are also taken as a double to write as text.

#include "exact_decimal.h"
#include "fuzz_check.h"
#include "numeric_text.h"
#include "reference_readings.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

using tarquela::check::ExactDecimal;

// True when `value` is a double nearest to `exact`: no neighbour of it is nearer.
bool isNearestDouble(double value, const ExactDecimal& exact) {
    const ExactDecimal distance = (ExactDecimal::ofDouble(value) - exact).abs();
    for (double towards :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        const double neighbour = std::nextafter(value, towards);
        if (std::isfinite(neighbour) &&
            (ExactDecimal::ofDouble(neighbour) - exact).abs() < distance) {
            return false;
        }
    }
    return true;
}

void checkTypedText(std::string_view text) {
    const double leading = tarquela::leadingNumber(text);
    FUZZ_REQUIRE(!std::isnan(leading), "the leading-number reading is never nan");

    const auto value = tarquela::numericValue(text);
    FUZZ_REQUIRE(tarquela::isNumeric(text) == value.has_value(),
                 "the numeric test and the numeric value agree");
    const auto reference = tarquela::check::acceptedReading(text);
    FUZZ_REQUIRE(value.has_value() == reference.has_value(),
                 "the numeric test accepts exactly the plain decimals a double holds");
    if (value) {
        FUZZ_REQUIRE(std::isfinite(*value), "a numeric value is finite");
        FUZZ_REQUIRE(*value == leading, "a numeric text reads as its leading number");
        FUZZ_REQUIRE(isNearestDouble(*value, *reference), "a reading is correctly rounded");
    }
}

void checkNumberText(double value) {
    if (!std::isfinite(value)) {
        return;
    }
    const std::string text = tarquela::numberText(value);
    const auto exact = ExactDecimal::parse(text);
    FUZZ_REQUIRE(exact.has_value(), "a number is written as plain decimal text");
    FUZZ_REQUIRE(text != "-0" && text.front() != '+', "no sign on zero, no plus sign");
    FUZZ_REQUIRE(text.back() != '.', "no point without a fraction");
    FUZZ_REQUIRE(text.find('.') == std::string::npos || text.back() != '0',
                 "no trailing zeros after the point");
    const std::string_view unsigned_ = std::string_view(text).substr(text[0] == '-' ? 1 : 0);
    FUZZ_REQUIRE(unsigned_.size() == 1 || unsigned_.rfind("0.", 0) == 0 || unsigned_[0] != '0',
                 "no leading zeros");
    // Significant digits: without the zeros that only place the point.
    std::string digits;
    for (char c : unsigned_) {
        if (c != '.' && (c != '0' || !digits.empty())) {
            digits.push_back(c);
        }
    }
    if (unsigned_.find('.') == std::string_view::npos) {
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
    }
    FUZZ_REQUIRE(digits.size() <= 15, "at most 15 significant digits");
    const ExactDecimal magnitude = ExactDecimal::ofDouble(value).abs();
    FUZZ_REQUIRE((*exact - ExactDecimal::ofDouble(value)).abs() <= magnitude.timesPowerOfTen(-14),
                 "the text is the value to 15 significant digits");

    const double back = tarquela::leadingNumber(text);
    if (std::isfinite(back)) {
        FUZZ_REQUIRE(tarquela::numberText(back) == text, "a written number reads back the same");
        FUZZ_REQUIRE(tarquela::isNumeric(text), "a written number passes the numeric test");
    } else {
        // Only the few doubles that round up past the largest double at 15 digits.
        FUZZ_REQUIRE(std::fabs(value) > 1.797693134862315e308,
                     "only the top of the double range writes a text that overflows");
        FUZZ_REQUIRE(!tarquela::isNumeric(text), "an overflowing text is not a reading");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkTypedText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        checkNumberText(value);
    }
    return 0;
}
