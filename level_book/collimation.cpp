#include "collimation.h"

#include "source_text.h"

namespace tarquela {
namespace {

const Decimal kPer100m = Decimal::of(100000);        // mm per 100 m in one m per m
const Decimal kSecondsPerRadian = Decimal::of(206264806, 3); // 206264.806″
const Decimal kOne = Decimal::of(1);

// a × b exactly (every digit kept), or DecimalRangeError.
Decimal product(Decimal a, Decimal b) {
    return Decimal::mulDiv(a, b, kOne, a.scale() + b.scale());
}

} // namespace

CollimationOutcome collimationError(const CollimationTest& test) {
    if (test.pegDistance <= Decimal()) {
        return CollimationFault::PegDistance;
    }
    try {
        Decimal toA = test.secondToA;
        Decimal toB = test.secondToB;
        if (test.method == CollimationMethod::Kukkamaki) {
            toA = test.pegDistance + test.pegDistance;
            toB = test.pegDistance;
        } else if (toA.isNegative() || toB.isNegative()) {
            return CollimationFault::SecondDistance;
        }
        CollimationError error;
        error.discrepancy = (test.a1 - test.b1) - (test.a2 - test.b2);
        error.inequality = toB - toA;
        if (error.inequality.isZero()) {
            return CollimationFault::EqualSights;
        }
        error.mmPer100m = Decimal::mulDiv(error.discrepancy, kPer100m, error.inequality, 2);
        error.arcSeconds =
            Decimal::mulDiv(error.discrepancy, kSecondsPerRadian, error.inequality, 1);
        return error;
    } catch (const DecimalRangeError&) {
        return CollimationFault::OutOfRange;
    }
}

std::optional<bool> withinCollimationLimit(const CollimationError& error,
                                           Decimal limitMmPer100m) {
    // |discrepancy ÷ inequality| × 10⁵ ≤ limit  ⇔  |discrepancy| × 10⁵ ≤ limit × |inequality|.
    try {
        return product(error.discrepancy.abs(), kPer100m) <=
               product(limitMmPer100m, error.inequality.abs());
    } catch (const DecimalRangeError&) {
        return std::nullopt;
    }
}

Decimal collimationCorrection(const CollimationError& error, Decimal distance, int places) {
    return Decimal::mulDiv(error.discrepancy, distance, error.inequality, places).negated();
}

std::string_view collimationMethodName(CollimationMethod method) {
    switch (method) {
    case CollimationMethod::Kukkamaki:
        return TARQUELA_TRANSLATE_NOOP(
            "tarquela", "Kukkamäki (nivel en el centro, luego fuera, a D más allá de B)");
    case CollimationMethod::TwoPeg:
        break;
    }
    return TARQUELA_TRANSLATE_NOOP("tarquela",
                                   "Dos estacas (nivel en el centro, luego junto a una estaca)");
}

} // namespace tarquela
