#include "tolerance.h"

namespace tarquela {
namespace {

__extension__ typedef unsigned __int128 Wide;

Wide magnitude(Decimal value) {
    // |coefficient| < 10^18, so negating it cannot overflow.
    const std::int64_t coefficient = value.coefficient();
    return static_cast<Wide>(coefficient < 0 ? -coefficient : coefficient);
}

bool multiply(Wide& value, Wide by) {
    return !__builtin_mul_overflow(value, by, &value);
}

bool timesPowerOfTen(Wide& value, int power) {
    for (; power > 0; --power) {
        if (!multiply(value, 10)) {
            return false;
        }
    }
    return true;
}

// ⌊√n⌋, digit by digit in base 4: exact for every 128-bit n.
Wide integerSquareRoot(Wide n) {
    Wide root = 0;
    Wide bit = static_cast<Wide>(1) << 126;
    while (bit > n) {
        bit >>= 2;
    }
    while (bit != 0) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    return root;
}

} // namespace

std::optional<Decimal> allowableMisclosure(Decimal constantMm, Decimal x) {
    constantMm = constantMm.normalised();
    x = x.normalised();
    // 10·C·√X = √(100·c²·x / 10^s) with C = c·10^−q, X = x·10^−r and s = 2q + r; an odd
    // s takes one more ten under the root so that the divisor comes out of it whole.
    const int s = 2 * constantMm.scale() + x.scale();
    Wide radicand = magnitude(constantMm);
    if (!multiply(radicand, magnitude(constantMm)) || !multiply(radicand, magnitude(x)) ||
        !timesPowerOfTen(radicand, 2 + s % 2)) {
        return std::nullopt;
    }
    // Rounded half up: ⌊10·C·√X + ½⌋ = ⌊(⌊20·C·√X⌋ + 1) / 2⌋, and 20·C·√X = √(4·radicand)
    // over the same power of ten.
    if (!multiply(radicand, 4)) {
        return std::nullopt;
    }
    Wide twentieths = integerSquareRoot(radicand);
    for (int divisor = (s + 1) / 2; divisor > 0; --divisor) {
        twentieths /= 10;
    }
    const Wide tenths = (twentieths + 1) / 2;
    if (tenths >= static_cast<Wide>(1'000'000'000'000'000'000)) {
        return std::nullopt;
    }
    return Decimal::of(static_cast<std::int64_t>(tenths), 1);
}

std::optional<bool> withinTolerance(Decimal misclosureMm, Decimal constantMm, Decimal x) {
    // e² ≤ C²·X with e = a·10^−p: a²·10^(2q + r) ≤ c²·x·10^(2p).
    misclosureMm = misclosureMm.normalised();
    constantMm = constantMm.normalised();
    x = x.normalised();
    Wide left = magnitude(misclosureMm);
    Wide right = magnitude(constantMm);
    if (!multiply(left, magnitude(misclosureMm)) ||
        !timesPowerOfTen(left, 2 * constantMm.scale() + x.scale()) ||
        !multiply(right, magnitude(constantMm)) || !multiply(right, magnitude(x)) ||
        !timesPowerOfTen(right, 2 * misclosureMm.scale())) {
        return std::nullopt;
    }
    return left <= right;
}

} // namespace tarquela
