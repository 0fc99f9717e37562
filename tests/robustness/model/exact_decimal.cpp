#include "exact_decimal.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>

namespace tarquela::check {
namespace {

using Limbs = std::vector<std::uint32_t>;
constexpr std::uint32_t kBase = 1'000'000'000;

void trim(Limbs& m) {
    while (!m.empty() && m.back() == 0) {
        m.pop_back();
    }
}

Limbs fromDigits(std::string_view digits) {
    Limbs m;
    for (auto end = digits.size(); end > 0;) {
        const auto begin = end >= 9 ? end - 9 : 0;
        std::uint32_t limb = 0;
        for (auto i = begin; i < end; ++i) {
            limb = limb * 10 + static_cast<std::uint32_t>(digits[i] - '0');
        }
        m.push_back(limb);
        end = begin;
    }
    trim(m);
    return m;
}

std::string toDigits(const Limbs& m) {
    if (m.empty()) {
        return "0";
    }
    std::string digits = std::to_string(m.back());
    for (auto i = m.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(m[i]);
        digits.append(9 - limb.size(), '0');
        digits += limb;
    }
    return digits;
}

// m * 10^power, power >= 0.
Limbs timesPow10(Limbs m, int power) {
    if (m.empty() || power == 0) {
        return m;
    }
    m.insert(m.begin(), static_cast<std::size_t>(power / 9), 0);
    std::uint64_t factor = 1;
    for (int i = 0; i < power % 9; ++i) {
        factor *= 10;
    }
    std::uint64_t carry = 0;
    for (auto& limb : m) {
        const std::uint64_t value = limb * factor + carry;
        limb = static_cast<std::uint32_t>(value % kBase);
        carry = value / kBase;
    }
    if (carry != 0) {
        m.push_back(static_cast<std::uint32_t>(carry));
    }
    return m;
}

int compare(const Limbs& a, const Limbs& b) {
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (auto i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

Limbs add(const Limbs& a, const Limbs& b) {
    Limbs sum(std::max(a.size(), b.size()) + 1, 0);
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        std::uint32_t value = carry;
        value += i < a.size() ? a[i] : 0;
        value += i < b.size() ? b[i] : 0;
        carry = value >= kBase ? 1 : 0;
        sum[i] = value - carry * kBase;
    }
    trim(sum);
    return sum;
}

// a - b, with a >= b.
Limbs subtract(const Limbs& a, const Limbs& b) {
    Limbs difference = a;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < difference.size(); ++i) {
        std::int64_t value = static_cast<std::int64_t>(a[i]) - borrow;
        value -= i < b.size() ? b[i] : 0;
        borrow = value < 0 ? 1 : 0;
        difference[i] = static_cast<std::uint32_t>(value + borrow * kBase);
    }
    assert(borrow == 0);
    trim(difference);
    return difference;
}

} // namespace

ExactDecimal::ExactDecimal(bool negative, Limbs limbs, int exponent)
    : negative_(negative), limbs_(std::move(limbs)), exponent_(exponent) {
    trim(limbs_);
    if (limbs_.empty()) {
        negative_ = false;
        exponent_ = 0;
    }
}

std::optional<ExactDecimal> ExactDecimal::parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto allDigits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.size() + fraction.size() == 0 || !allDigits(whole) || !allDigits(fraction)) {
        return std::nullopt;
    }
    std::string digits(whole);
    digits += fraction;
    return ExactDecimal(negative, fromDigits(digits), -static_cast<int>(fraction.size()));
}

ExactDecimal ExactDecimal::ofDouble(double value) {
    assert(std::isfinite(value));
    // 1074 fraction digits hold the smallest subnormal exactly, and 309 whole digits
    // the largest double.
    std::array<char, 1500> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, 1074)
                         .ptr;
    return *parse(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

ExactDecimal ExactDecimal::abs() const {
    return ExactDecimal(false, limbs_, exponent_);
}

ExactDecimal ExactDecimal::negated() const {
    return ExactDecimal(!negative_, limbs_, exponent_);
}

ExactDecimal ExactDecimal::timesPowerOfTen(int power) const {
    return ExactDecimal(negative_, limbs_, exponent_ + power);
}

std::string ExactDecimal::text() const {
    std::string digits = toDigits(limbs_);
    if (!isZero()) {
        if (exponent_ >= 0) {
            digits.append(static_cast<std::size_t>(exponent_), '0');
        } else {
            const auto fraction = static_cast<std::size_t>(-exponent_);
            if (digits.size() <= fraction) {
                digits.insert(0, fraction - digits.size() + 1, '0');
            }
            const std::size_t whole = digits.size() - fraction;
            digits = digits.substr(0, whole) + '.' + digits.substr(whole);
        }
    }
    if (negative_) {
        digits.insert(digits.begin(), '-');
    }
    return digits;
}

void ExactDecimal::align(const ExactDecimal& a, const ExactDecimal& b, Limbs& ma, Limbs& mb,
                         int& exponent) {
    exponent = std::min(a.exponent_, b.exponent_);
    ma = timesPow10(a.limbs_, a.exponent_ - exponent);
    mb = timesPow10(b.limbs_, b.exponent_ - exponent);
}

ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b) {
    Limbs ma, mb;
    int exponent = 0;
    ExactDecimal::align(a, b, ma, mb, exponent);
    if (a.negative_ == b.negative_) {
        return ExactDecimal(a.negative_, add(ma, mb), exponent);
    }
    // Opposite signs: the larger magnitude keeps its sign.
    if (compare(ma, mb) >= 0) {
        return ExactDecimal(a.negative_, subtract(ma, mb), exponent);
    }
    return ExactDecimal(b.negative_, subtract(mb, ma), exponent);
}

ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b) {
    return a + b.negated();
}

std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.negative_ != b.negative_) {
        return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    Limbs ma, mb;
    int exponent = 0;
    ExactDecimal::align(a, b, ma, mb, exponent);
    const int magnitude = a.negative_ ? compare(mb, ma) : compare(ma, mb);
    return magnitude <=> 0;
}

} // namespace tarquela::check
