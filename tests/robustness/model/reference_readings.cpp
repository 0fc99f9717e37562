#include "reference_readings.h"

#include <cmath>
#include <limits>

namespace tarquela::check {

std::optional<ExactDecimal> typedReading(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return ExactDecimal::parse(text);
}

bool fitsInDouble(const ExactDecimal& value) {
    // Halfway between the largest double, (2^53 - 1) * 2^971, and 2^1024. Values from
    // there up round to infinity (the largest double's last bit is odd, so a tie goes
    // up too).
    static const ExactDecimal halfway = ExactDecimal::ofDouble(std::numeric_limits<double>::max()) +
                                        ExactDecimal::ofDouble(std::ldexp(1.0, 970));
    return value.abs() < halfway;
}

std::optional<ExactDecimal> acceptedReading(std::string_view text) {
    auto value = typedReading(text);
    if (value && !fitsInDouble(*value)) {
        value.reset();
    }
    return value;
}

bool closeEnough(const ExactDecimal& actual, const ExactDecimal& expected,
                 const ExactDecimal& scale) {
    static const ExactDecimal floor = *ExactDecimal::parse("0.000000001");
    const ExactDecimal relative = scale.abs().timesPowerOfTen(-12);
    const ExactDecimal tolerance = relative < floor ? floor : relative;
    return (actual - expected).abs() <= tolerance;
}

} // namespace tarquela::check
