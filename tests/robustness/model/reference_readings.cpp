#include "reference_readings.h"

#include <algorithm>

namespace tarquela::check {
namespace {

// The digits of |value| without leading or trailing zeros, and the power of ten of the
// last one: value = ±digits × 10^exponent. Empty digits for zero.
struct Digits {
    std::string digits;
    long exponent = 0;
};

Digits digitsOf(const ExactDecimal& value) {
    std::string text = value.abs().text();
    const auto point = text.find('.');
    long exponent = 0;
    if (point != std::string::npos) {
        exponent = -static_cast<long>(text.size() - point - 1);
        text.erase(point, 1);
    }
    text.erase(0, std::min(text.find_first_not_of('0'), text.size()));
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
        ++exponent;
    }
    return {text, exponent};
}

} // namespace

TypedReading typedReading(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    std::string written(text);
    const auto commas = std::count(written.begin(), written.end(), ',');
    if (commas > 1 || (commas == 1 && written.find('.') != std::string::npos)) {
        return {};
    }
    std::replace(written.begin(), written.end(), ',', '.');
    TypedReading reading;
    reading.value = ExactDecimal::parse(written);
    if (reading.value && !fitsTheBook(*reading.value)) {
        reading.value.reset();
        reading.outOfRange = true;
    }
    return reading;
}

bool fitsTheBook(const ExactDecimal& value) {
    const Digits d = digitsOf(value);
    if (d.digits.empty()) {
        return true;
    }
    // Places after the point, and the whole coefficient written over them.
    const long places = d.exponent < 0 ? -d.exponent : 0;
    const long coefficientDigits =
        static_cast<long>(d.digits.size()) + (d.exponent > 0 ? d.exponent : 0);
    return places <= 18 && coefficientDigits <= 18;
}

int typedPlaces(std::string_view text) {
    const auto mark = text.find_first_of(".,");
    if (mark == std::string_view::npos) {
        return 0;
    }
    int places = 0;
    for (std::size_t i = mark + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        ++places;
    }
    return places;
}

std::string placesText(const ExactDecimal& value, int places) {
    std::string text = value.isZero() ? std::string("0") : value.text();
    const auto point = text.find('.');
    const int own = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    if (own < places) {
        if (point == std::string::npos) {
            text += '.';
        }
        text.append(static_cast<std::size_t>(places - own), '0');
    }
    return text;
}

std::string shownText(const ExactDecimal& value) {
    Digits d = digitsOf(value);
    if (d.digits.empty()) {
        return "0";
    }
    if (d.digits.size() > 15) {
        const bool up = d.digits[15] >= '5';
        d.exponent += static_cast<long>(d.digits.size()) - 15;
        d.digits.resize(15);
        if (up) {
            std::size_t i = d.digits.size();
            while (i > 0 && d.digits[i - 1] == '9') {
                d.digits[--i] = '0';
            }
            if (i == 0) {
                d.digits.insert(d.digits.begin(), '1');
            } else {
                ++d.digits[i - 1];
            }
        }
        while (d.digits.size() > 1 && d.digits.back() == '0') {
            d.digits.pop_back();
            ++d.exponent;
        }
    }
    std::string text;
    if (d.exponent >= 0) {
        text = d.digits + std::string(static_cast<std::size_t>(d.exponent), '0');
    } else {
        const auto places = static_cast<std::size_t>(-d.exponent);
        std::string digits = d.digits;
        if (digits.size() <= places) {
            digits.insert(0, places + 1 - digits.size(), '0');
        }
        text =
            digits.substr(0, digits.size() - places) + "." + digits.substr(digits.size() - places);
    }
    return value.isNegative() ? "-" + text : text;
}

} // namespace tarquela::check
