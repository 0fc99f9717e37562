#pragma once

// Exact decimal numbers. A staff reading is a decimal number (1.425 m), and every result
// of the height-of-instrument method is a sum or a difference of readings, so the level
// book holds them as decimals and adds them exactly: 101.9 − 101.2 is 0.7, not the
// 0.700000000000003 that binary floating point gives. Only the adjustment of a closed
// run divides, and it says to how many places it rounds.
//
// A value is coefficient × 10^−scale with at most 18 significant digits and at most 18
// decimal places; the digits as booked are kept (1.250 stays 1.250, so a book knows the
// precision its readings were taken to). A result that would need more digits than that
// throws DecimalRangeError: it is refused, never rounded in silence.

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarquela {

class DecimalRangeError : public std::range_error {
public:
    DecimalRangeError() : std::range_error("beyond the exact decimal range") {}
};

class Decimal {
public:
    static constexpr int kMaxDigits = 18;
    static constexpr int kMaxScale = 18;
    // Digits of the general number text, the form every number is shown in.
    static constexpr int kShownDigits = 15;

    constexpr Decimal() = default; // zero

    // coefficient × 10^−scale. Throws DecimalRangeError outside the range above.
    static Decimal of(std::int64_t coefficient, int scale = 0);

    std::int64_t coefficient() const { return coefficient_; }
    int scale() const { return scale_; }

    bool isZero() const { return coefficient_ == 0; }
    bool isNegative() const { return coefficient_ < 0; }
    Decimal negated() const;
    Decimal abs() const { return isNegative() ? negated() : *this; }

    // The value with `places` decimals: exact when places ≥ scale(), otherwise rounded
    // half away from zero (the rounding of a field book: 2.0625 to 3 places is 2.063).
    Decimal rounded(int places) const;
    // The same value without trailing zeros after the point.
    Decimal normalised() const;

    // For drawing (the profile's scale), never for arithmetic.
    double toDouble() const;

    // General number text: plain decimal to at most 15 significant digits (rounded half
    // away from zero), no exponent, no trailing zeros, no point for whole values, "-"
    // for negatives: 100, 100.25, -1.5, 0.333333333333333.
    std::string text() const;
    // Every digit as held, with the full stop: "1.250". For files and exports.
    std::string exactText() const;
    // Exactly `places` decimals (at least 0): zeros added after the digits held, or the
    // value rounded half away from zero when it holds more. A value that rounds to zero
    // has no sign: 29.23 to 3 places is "29.230", -0.0004 to 3 is "0.000".
    std::string fixedText(int places) const;

    // The value of a text exactly as exactText() writes it; nothing for any other text
    // ("+1", ".5", "007.5", "1,5"). Files store exactText(), so a reading comes back
    // with its digits.
    static std::optional<Decimal> fromExactText(std::string_view text);

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    // Times a count: a height of instrument times the sights taken from it.
    friend Decimal operator*(Decimal a, std::int64_t count);
    // a × b ÷ c, rounded half away from zero to `places` decimals: a misclosure shared in
    // proportion to distance. c must not be zero.
    static Decimal mulDiv(Decimal a, Decimal b, Decimal c, int places);

    // By value: 1.5 == 1.50.
    friend std::strong_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == std::strong_ordering::equal; }
    // The same digits and scale: 1.5 and 1.50 differ. For round trips through files.
    bool sameDigits(Decimal other) const {
        return coefficient_ == other.coefficient_ && scale_ == other.scale_;
    }

private:
    constexpr Decimal(std::int64_t coefficient, std::int8_t scale)
        : coefficient_(coefficient), scale_(scale) {}
    std::int64_t coefficient_ = 0;
    std::int8_t scale_ = 0;
};

// Why a text is not a reading.
enum class ReadingFault {
    NotANumber, // not [sign] digits [mark digits], or empty
    OutOfRange, // a number, but with more digits than the book holds exactly
};

// A reading as the surveyor types it: blanks around it, an optional sign, digits with at
// most one decimal mark, and nothing else. The mark is the full stop or a single comma
// (the decimal key of a Spanish keypad types ","), never both; "1,250.5", "1.250,5" and
// "1,2,5" are not readings. No exponent, no thousands separator, no "inf" or "nan",
// whatever the process locale. ".5" and "5." are readings.
struct ParsedReading {
    std::optional<Decimal> value;
    ReadingFault fault = ReadingFault::NotANumber; // when there is no value
};
ParsedReading parseReading(std::string_view text);

} // namespace tarquela
