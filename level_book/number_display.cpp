#include "number_display.h"

#include "reduction.h"
#include "run.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tarquela {

std::string shownNumber(Decimal value, const NumberDisplay& display) {
    return display.bookDigits ? value.fixedText(display.places) : value.text();
}

std::string computedNumber(double value, int places) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
    }
    // d.dddddddddddddde±x: the 15 significant digits a double holds.
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, value,
                                       std::chars_format::scientific, Decimal::kShownDigits - 1);
    const std::string_view scientific(text, static_cast<std::size_t>(written.ptr - text));
    const std::size_t e = scientific.find('e');
    std::int64_t coefficient = 0;
    for (char c : scientific.substr(0, e)) {
        if (c >= '0' && c <= '9') {
            coefficient = coefficient * 10 + (c - '0');
        }
    }
    std::string_view exponentText = scientific.substr(e + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    int scale = Decimal::kShownDigits - 1 - exponent;
    if (scale < 0) {
        if (scale < Decimal::kShownDigits - Decimal::kMaxDigits) {
            // Beyond the exact range: digits as the double has them.
            const auto fixed = std::to_chars(text, text + sizeof text, value,
                                             std::chars_format::fixed, 0);
            return std::string(text, fixed.ptr);
        }
        for (; scale < 0; ++scale) {
            coefficient *= 10;
        }
    } else if (scale > Decimal::kMaxScale) {
        // Digits below 10⁻¹⁸ of a tiny value, rounded half away from zero.
        std::int64_t unit = 1;
        for (int drop = scale - Decimal::kMaxScale; drop > 0 && coefficient > 0; --drop) {
            unit *= 10;
            if (unit > coefficient * 10) {
                coefficient = 0;
                break;
            }
        }
        if (coefficient > 0) {
            coefficient = (coefficient + unit / 2) / unit;
        }
        scale = Decimal::kMaxScale;
    }
    const Decimal decimal = Decimal::of(value < 0 ? -coefficient : coefficient, scale);
    return shownNumber(decimal, {true, places});
}

std::string shownReading(Decimal reading, const NumberDisplay& display) {
    return shownNumber(reading, {display.bookDigits, std::max(display.places, reading.scale())});
}

std::string shownDistance(Decimal distance, const NumberDisplay& display) {
    return shownNumber(distance, {display.bookDigits, distance.scale()});
}

std::string shownBacksight(const Sight& backsight, const NumberDisplay& display) {
    return isUnread(backsight) ? std::string() : shownReading(backsight.reading, display);
}

std::string shownBenchMark(const Run& run, const NumberDisplay& display) {
    // The general number text leaves the box as the surveyor typed it.
    const std::optional<Decimal> elevation = benchMarkElevation(run);
    return elevation && display.bookDigits ? shownNumber(*elevation, display) : run.benchMark;
}

NumberDisplay millimetreDisplay(const NumberDisplay& display) {
    return {display.bookDigits, std::max(display.places - 3, 0)};
}

NumberDisplay allowableDisplay(const NumberDisplay& display) {
    return {display.bookDigits, 1};
}

int runPlaces(const Run& run, const Reduction& reduction) {
    const std::optional<Decimal> benchMark = benchMarkElevation(run);
    const int readings = reduction.empty() ? 0 : reduction.back().readingPlaces;
    return std::max(benchMark ? benchMark->scale() : 0, readings);
}

NumberDisplay numberDisplay(const Run& run, const Reduction& reduction, bool bookDigits) {
    return {bookDigits, bookDigits ? runPlaces(run, reduction) : 0};
}

} // namespace tarquela
