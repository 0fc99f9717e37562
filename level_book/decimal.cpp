#include "decimal.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tarquela {
namespace {

__extension__ typedef __int128 Wide;

constexpr std::int64_t kLimit = 1'000'000'000'000'000'000; // 10^18: one digit too many

constexpr std::array<std::int64_t, 19> kPowers = [] {
    std::array<std::int64_t, 19> powers{};
    std::int64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p = p < kLimit ? p * 10 : p;
    }
    return powers;
}();

Wide wideMagnitude(Wide value) {
    return value < 0 ? -value : value;
}

// `value` × 10^`power`, or nothing when it leaves the 36 digits a Wide holds safely.
std::optional<Wide> scaleUp(Wide value, int power) {
    for (; power > 0; --power) {
        if (wideMagnitude(value) >= static_cast<Wide>(kLimit) * kLimit) {
            return std::nullopt;
        }
        value *= 10;
    }
    return value;
}

// Quotient of a ÷ b rounded half away from zero; b > 0.
Wide divideRounded(Wide a, Wide b) {
    const Wide magnitude = wideMagnitude(a);
    Wide quotient = magnitude / b;
    if ((magnitude % b) * 2 >= b) {
        ++quotient;
    }
    return a < 0 ? -quotient : quotient;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// `magnitude` × 10^−scale as plain decimal text, trailing zeros after the point kept,
// written once into a buffer on the stack: results are written for every entry booked.
std::string placePoint(bool negative, std::uint64_t magnitude, int scale) {
    std::array<char, 24> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    static_cast<void>(ec);
    const auto count = static_cast<std::size_t>(end - digits.data());
    std::array<char, 64> text{};
    char* out = text.data();
    if (negative) {
        *out++ = '-';
    }
    if (scale <= 0) {
        out = std::copy_n(digits.data(), count, out);
        out = std::fill_n(out, -scale, '0');
    } else if (count <= static_cast<std::size_t>(scale)) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, static_cast<std::size_t>(scale) - count, '0');
        out = std::copy_n(digits.data(), count, out);
    } else {
        const std::size_t whole = count - static_cast<std::size_t>(scale);
        out = std::copy_n(digits.data(), whole, out);
        *out++ = '.';
        out = std::copy_n(digits.data() + whole, static_cast<std::size_t>(scale), out);
    }
    return {text.data(), static_cast<std::size_t>(out - text.data())};
}

int digitCount(std::uint64_t value) {
    int count = 1;
    while (count < 19 && value >= static_cast<std::uint64_t>(kPowers[static_cast<std::size_t>(count)])) {
        ++count;
    }
    return count;
}

std::uint64_t magnitudeOf(std::int64_t coefficient) {
    return coefficient < 0 ? static_cast<std::uint64_t>(-coefficient) : static_cast<std::uint64_t>(coefficient);
}

} // namespace

Decimal Decimal::of(std::int64_t coefficient, int scale) {
    if (scale < 0 || scale > kMaxScale || coefficient <= -kLimit || coefficient >= kLimit) {
        throw DecimalRangeError();
    }
    return {coefficient, static_cast<std::int8_t>(scale)};
}

namespace {

Decimal fromWideValue(Wide coefficient, int scale) {
    // A result with more places than the book holds, or more digits, first gives up the
    // zeros it does not need: 0.5 + 0.500 is 1.000, which is 1.
    while (scale > 0 && (scale > Decimal::kMaxScale || wideMagnitude(coefficient) >= kLimit) &&
           coefficient % 10 == 0) {
        coefficient /= 10;
        --scale;
    }
    if (scale > Decimal::kMaxScale || wideMagnitude(coefficient) >= kLimit) {
        throw DecimalRangeError();
    }
    return Decimal::of(static_cast<std::int64_t>(coefficient), scale);
}

// Both coefficients written over the larger scale.
struct Aligned {
    Wide a;
    Wide b;
    int scale;
};

Aligned align(Decimal a, Decimal b) {
    const int scale = a.scale() > b.scale() ? a.scale() : b.scale();
    // At most 18 digits times 10^18: well inside a Wide.
    return {static_cast<Wide>(a.coefficient()) * kPowers[static_cast<std::size_t>(scale - a.scale())],
            static_cast<Wide>(b.coefficient()) * kPowers[static_cast<std::size_t>(scale - b.scale())],
            scale};
}

} // namespace

Decimal Decimal::negated() const {
    return {-coefficient_, scale_};
}

Decimal Decimal::rounded(int places) const {
    if (places < 0) {
        places = 0;
    }
    if (places >= scale_) {
        const auto up = scaleUp(coefficient_, places - scale_);
        if (!up) {
            throw DecimalRangeError();
        }
        return fromWideValue(*up, places);
    }
    const Wide divisor = kPowers[static_cast<std::size_t>(scale_ - places)];
    return fromWideValue(divideRounded(coefficient_, divisor), places);
}

Decimal Decimal::normalised() const {
    Decimal value = *this;
    while (value.scale_ > 0 && value.coefficient_ % 10 == 0) {
        value.coefficient_ /= 10;
        --value.scale_;
    }
    return value;
}

double Decimal::toDouble() const {
    // Through the text, so the double is the one nearest the decimal value.
    const std::string text = exactText();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Decimal::exactText() const {
    return placePoint(coefficient_ < 0, magnitudeOf(coefficient_), scale_);
}

std::string Decimal::fixedText(int places) const {
    places = std::max(places, 0);
    if (places >= scale_) {
        std::string text = exactText();
        if (places > scale_) {
            if (scale_ == 0) {
                text += '.';
            }
            text.append(static_cast<std::size_t>(places - scale_), '0');
        }
        return text;
    }
    const Wide rounded =
        divideRounded(coefficient_, kPowers[static_cast<std::size_t>(scale_ - places)]);
    return placePoint(rounded < 0, static_cast<std::uint64_t>(rounded < 0 ? -rounded : rounded),
                      places);
}

std::string Decimal::text() const {
    if (coefficient_ == 0) {
        return "0";
    }
    std::uint64_t magnitude = magnitudeOf(coefficient_);
    int scale = scale_;
    // Round to 15 significant digits; a carry (999…9.5) adds a digit, which is dropped.
    int digits = digitCount(magnitude);
    while (digits > kShownDigits) {
        const int dropped = digits - kShownDigits;
        const auto divisor = static_cast<std::uint64_t>(kPowers[static_cast<std::size_t>(dropped)]);
        const std::uint64_t remainder = magnitude % divisor;
        magnitude = magnitude / divisor + (remainder * 2 >= divisor ? 1 : 0);
        scale -= dropped;
        digits = digitCount(magnitude);
    }
    while (scale > 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --scale;
    }
    return placePoint(coefficient_ < 0, magnitude, scale);
}

std::optional<Decimal> Decimal::fromExactText(std::string_view text) {
    // Only the text exactText() writes: no blanks, no comma, no plus sign, no leading or
    // missing digits around the point.
    const ParsedReading parsed = parseReading(text);
    if (!parsed.value || parsed.value->exactText() != text) {
        return std::nullopt;
    }
    return parsed.value;
}

Decimal operator+(Decimal a, Decimal b) {
    const Aligned aligned = align(a, b);
    return fromWideValue(aligned.a + aligned.b, aligned.scale);
}

Decimal operator-(Decimal a, Decimal b) {
    const Aligned aligned = align(a, b);
    return fromWideValue(aligned.a - aligned.b, aligned.scale);
}

Decimal operator*(Decimal a, std::int64_t count) {
    return fromWideValue(static_cast<Wide>(a.coefficient()) * count, a.scale());
}

Decimal Decimal::mulDiv(Decimal a, Decimal b, Decimal c, int places) {
    if (c.isZero()) {
        throw DecimalRangeError();
    }
    if (places < 0) {
        places = 0;
    }
    // a·b÷c = (ca·cb ÷ cc) × 10^(sc − sa − sb); bring the quotient to `places` decimals.
    Wide numerator = static_cast<Wide>(a.coefficient()) * b.coefficient();
    Wide denominator = c.coefficient();
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const int shift = places + c.scale() - a.scale() - b.scale();
    if (shift >= 0) {
        const auto up = scaleUp(numerator, shift);
        if (!up) {
            throw DecimalRangeError();
        }
        numerator = *up;
    } else {
        const auto up = scaleUp(denominator, -shift);
        if (!up) {
            throw DecimalRangeError();
        }
        denominator = *up;
    }
    return fromWideValue(divideRounded(numerator, denominator), places);
}

std::strong_ordering operator<=>(Decimal a, Decimal b) {
    const Aligned aligned = align(a, b);
    return aligned.a <=> aligned.b;
}

ParsedReading parseReading(std::string_view text) {
    ParsedReading result;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    std::size_t end = text.size();
    while (end > i && isBlank(text[end - 1])) {
        --end;
    }
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Significant digits only: leading zeros of the whole number count for nothing.
    std::string digits;
    int scale = 0;
    bool anyDigit = false;
    bool mark = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (!(digits.empty() && c == '0')) {
                digits += c;
            }
            if (mark) {
                ++scale;
            }
        } else if ((c == '.' || c == ',') && !mark) {
            mark = true;
        } else {
            return result; // not a reading
        }
    }
    if (!anyDigit) {
        return result;
    }
    // Zeros after the last significant decimal carry no value; give them up when the
    // reading would otherwise not fit.
    while (scale > 0 && !digits.empty() && digits.back() == '0' &&
           (scale > Decimal::kMaxScale || digits.size() > static_cast<std::size_t>(Decimal::kMaxDigits))) {
        digits.pop_back();
        --scale;
    }
    if (digits.empty()) {
        scale = scale > Decimal::kMaxScale ? Decimal::kMaxScale : scale;
        result.value = Decimal::of(0, scale);
        return result;
    }
    if (scale > Decimal::kMaxScale || digits.size() > static_cast<std::size_t>(Decimal::kMaxDigits)) {
        result.fault = ReadingFault::OutOfRange;
        return result;
    }
    std::int64_t coefficient = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), coefficient);
    result.value = Decimal::of(negative ? -coefficient : coefficient, scale);
    return result;
}

} // namespace tarquela
