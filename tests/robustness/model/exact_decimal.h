#pragma once

// An exact decimal number, for checking the level book's arithmetic without sharing
// its rounding: a reading typed with 400 digits, a height of instrument near the
// largest double, a sum of ten thousand backsights are all held to the last digit.
// The value is sign * magnitude * 10^exponent, the magnitude a natural number kept in
// base 10^9 limbs. Only what the checks need: parse, add, subtract, compare, scale.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarquela::check {

class ExactDecimal {
public:
    ExactDecimal() = default; // zero

    // Strict plain decimal: [sign] digits [. digits], at least one digit, nothing else
    // (".5" and "5." included). Nothing for any other text.
    static std::optional<ExactDecimal> parse(std::string_view text);
    // The exact value of a finite double (every double is a finite decimal fraction).
    static ExactDecimal ofDouble(double value);

    bool isZero() const { return limbs_.empty(); }
    bool isNegative() const { return negative_; }
    ExactDecimal abs() const;
    ExactDecimal negated() const;
    // The value times 10^power.
    ExactDecimal timesPowerOfTen(int power) const;
    // Plain decimal text, without exponent; for messages.
    std::string text() const;

    friend ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b);
    friend ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b);
    friend std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b);
    friend bool operator==(const ExactDecimal& a, const ExactDecimal& b) {
        return (a <=> b) == std::strong_ordering::equal;
    }

private:
    using Limbs = std::vector<std::uint32_t>; // base 10^9, least significant first

    ExactDecimal(bool negative, Limbs limbs, int exponent);
    // Both magnitudes written over the smaller of the two exponents.
    static void align(const ExactDecimal& a, const ExactDecimal& b, Limbs& ma, Limbs& mb,
                      int& exponent);

    bool negative_ = false;
    Limbs limbs_;
    int exponent_ = 0;
};

} // namespace tarquela::check
