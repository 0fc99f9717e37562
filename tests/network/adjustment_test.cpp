// The adjustment against published level networks, a planted blunder and hand-worked
// statistics.

#include "adjustment.h"
#include "network_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarquela::network {
namespace {

using namespace test;

const Adjustment& adjusted(const std::variant<Adjustment, AdjustmentRefusal>& result) {
    if (const auto* refusal = std::get_if<AdjustmentRefusal>(&result)) {
        ADD_FAILURE() << "refused: " << refusal->reason;
        static const Adjustment none;
        return none;
    }
    return std::get<Adjustment>(result);
}

const AdjustedPoint& pointNamed(const Network& network, const Adjustment& adjustment,
                                const std::string& name) {
    for (const AdjustedPoint& point : adjustment.points) {
        if (network.points[point.mark].name == name) {
            return point;
        }
    }
    ADD_FAILURE() << "no adjusted point " << name;
    static const AdjustedPoint none;
    return none;
}

// A value printed to 0.00001 m is right within half of its last digit (and a hair for
// the binary representation of a half).
constexpr double kHalfOfLastPlace = 0.000005 + 1e-12;

// Published: adjusted heights to 0.01 mm, their σ to 0.1 mm, [pvv] 1.46625e+002,
// m0' 5.42, 5 degrees of freedom, "Maximal normalized residual 1.68 does not exceed
// critical value 1.96 on significance level 5 % for observation #6".
TEST(PublishedNetwork, GamaSample1DGivesThePublishedHeightsAndStatistics) {
    const Network network = gamaSample1D();
    const auto result = adjust(network);
    const Adjustment& adjustment = adjusted(result);
    struct Expected {
        const char* name;
        double height;
        double sigma;
    };
    for (const Expected& expected : {Expected{"4", 998.77513, 3.1}, Expected{"3", 997.93325, 3.5},
                                     Expected{"2", 999.27487, 3.1}}) {
        const AdjustedPoint& point = pointNamed(network, adjustment, expected.name);
        EXPECT_NEAR(point.heightM, expected.height, kHalfOfLastPlace) << expected.name;
        EXPECT_NEAR(point.sigmaMm, expected.sigma, 0.05) << expected.name;
    }
    EXPECT_EQ(pointNamed(network, adjustment, "1a").role, PointRole::Fixed);
    EXPECT_NEAR(adjustment.weightedSquareSum, 146.625, 0.0005);
    ASSERT_TRUE(adjustment.s0Mm);
    EXPECT_NEAR(*adjustment.s0Mm, 5.42, 0.005);
    EXPECT_EQ(adjustment.degreesOfFreedom, 5);
    EXPECT_NEAR(adjustment.criticalValue, 1.96, 0.005);
    EXPECT_FALSE(adjustment.likelyBlunder);
    // Observation #6 has the largest normalized residual, 1.68.
    std::size_t largest = 0;
    for (std::size_t o = 0; o < adjustment.observations.size(); ++o) {
        if (std::abs(*adjustment.observations[o].standardized) >
            std::abs(*adjustment.observations[largest].standardized)) {
            largest = o;
        }
    }
    EXPECT_EQ(largest, 5u);
    EXPECT_NEAR(std::abs(*adjustment.observations[5].standardized), 1.68, 0.005);
    // Published adjusted observations: #2 4→3 −0.84187, #6 2→3 −1.34163, σ 3.1 mm.
    EXPECT_NEAR(adjustment.observations[1].adjustedM, -0.84187, kHalfOfLastPlace);
    EXPECT_NEAR(adjustment.observations[5].adjustedM, -1.34163, kHalfOfLastPlace);
    EXPECT_NEAR(adjustment.observations[5].adjustedSigmaMm, 3.1, 0.05);
}

// By hand for the same loop: four legs, each the mean of two levellings of σ 5 mm, so
// a leg's σ² is 12.5 mm². The adjusted leg keeps 3/4 of that (the other three legs of
// the loop carry the rest): 9.375 mm², so in units of σ₀² = 25 mm² a Q aᵀ = 0.375 and
// r = 1 − 0.375 = 0.625. The minimal detectable bias at 95 % and power 80 % is
// (1.95996 + 0.84162)·5/√0.625 = 14.0079/0.790569 = 17.719 mm.
TEST(Statistics, RedundancyNumbersAndMinimalBiasOfASymmetricLoop) {
    const auto result = adjust(gamaSample1D());
    const Adjustment& adjustment = adjusted(result);
    double sum = 0;
    for (const AdjustedObservation& observation : adjustment.observations) {
        EXPECT_NEAR(observation.redundancy, 0.625, 1e-9);
        ASSERT_TRUE(observation.minimalBiasMm);
        EXPECT_NEAR(*observation.minimalBiasMm, 17.719, 0.001);
        sum += observation.redundancy;
    }
    // The redundancy numbers add up to the degrees of freedom.
    EXPECT_NEAR(sum, adjustment.degreesOfFreedom, 1e-9);
}

// Strang and Borre, "Linear Algebra, Geodesy, and GPS": three fixed marks, two new
// ones, five height differences with their lengths, weighted 6 mm √K (the σ the
// published listing prints, 0.0059 m for 970 m…, are 6 mm √K rounded); adjusted and
// published in the thread
// "How would you adjust this leveling data?" (rplstoday.com, surveying-geomatics, 2019):
// "Sum Squares of StdRes 4.636, Error Factor 1.243", 3 redundant observations, "The
// Chi-Square Test at 5.00% Level Passed, Lower/Upper Bounds (0.268/1.765)" (bounds on
// the error factor, √(χ²/f)).
TEST(PublishedNetwork, StrangBorreNetworkGivesThePublishedErrorFactorAndBounds) {
    Network network;
    network.points = {fixedMark("A", "10.0210"), fixedMark("B", "10.3210"),
                      fixedMark("C", "11.0020"), freeMark("E"), freeMark("F")};
    network.observations = {
        levelled("A", "E", "0.7320", "0.970"), levelled("A", "F", "1.9780", "1.002"),
        levelled("B", "E", "0.4200", "1.070"), levelled("C", "F", "0.9880", "1.110"),
        levelled("E", "F", "1.2580", "0.890"),
    };
    network.settings.weights = WeightBasis::Length;
    network.settings.aprioriSigmaMm = reading("6");
    const auto result = adjust(network);
    const Adjustment& adjustment = adjusted(result);
    EXPECT_EQ(adjustment.degreesOfFreedom, 3);
    // vᵀPv/σ₀² is the sum of squared standardized residuals; s₀/σ₀ the error factor.
    EXPECT_NEAR(adjustment.weightedSquareSum / 36, 4.636, 0.0005);
    ASSERT_TRUE(adjustment.s0Mm);
    EXPECT_NEAR(*adjustment.s0Mm / 6, 1.243, 0.0005);
    ASSERT_TRUE(adjustment.globalTest);
    EXPECT_TRUE(adjustment.globalTest->passed);
    EXPECT_NEAR(std::sqrt(adjustment.globalTest->lower / 3), 0.268, 0.0005);
    EXPECT_NEAR(std::sqrt(adjustment.globalTest->upper / 3), 1.765, 0.0005);
}

// A 3×3 grid of marks, 12 sections, heights chosen by hand so that every difference is
// exact; one section (P10-P11, in two loops, so that no other section is in series with
// it and indistinguishable from it) carries a planted 25 mm blunder. With nothing else wrong, data
// snooping must name it, and the global test must fail.
TEST(DataSnooping, APlantedBlunderIsNamedAsTheLikelyOne) {
    // Heights: row r, column c → 100 + r + c/10 (m).
    Network network;
    network.points = {fixedMark("P00", "100.0")};
    for (const char* name : {"P01", "P02", "P10", "P11", "P12", "P20", "P21", "P22"}) {
        network.points.push_back(freeMark(name));
    }
    // Along rows +0.1 per column, down columns +1 per row; each 1 km.
    network.observations = {
        levelled("P00", "P01", "0.1", "1"),   levelled("P01", "P02", "0.1", "1"),
        levelled("P10", "P11", "0.125", "1"), levelled("P11", "P12", "0.1", "1"), // blunder
        levelled("P20", "P21", "0.1", "1"),   levelled("P21", "P22", "0.1", "1"),
        levelled("P00", "P10", "1", "1"),     levelled("P10", "P20", "1", "1"),
        levelled("P01", "P11", "1", "1"),     levelled("P11", "P21", "1", "1"),
        levelled("P02", "P12", "1", "1"),     levelled("P12", "P22", "1", "1"),
    };
    network.settings.aprioriSigmaMm = reading("1");
    network.settings.aposterioriSigma = false;
    const auto result = adjust(network);
    const Adjustment& adjustment = adjusted(result);
    ASSERT_TRUE(adjustment.likelyBlunder);
    EXPECT_EQ(*adjustment.likelyBlunder, 2u);
    ASSERT_TRUE(adjustment.globalTest);
    EXPECT_FALSE(adjustment.globalTest->passed);

    // Without the blunder the heights are the hand-chosen ones and nothing is flagged.
    network.observations[2] = levelled("P10", "P11", "0.1", "1");
    const auto clean = adjust(network);
    const Adjustment& cleanAdjustment = adjusted(clean);
    EXPECT_FALSE(cleanAdjustment.likelyBlunder);
    EXPECT_NEAR(pointNamed(network, cleanAdjustment, "P22").heightM, 102.2, 1e-9);
    EXPECT_NEAR(cleanAdjustment.weightedSquareSum, 0, 1e-12);
}

TEST(Datum, APartWithoutAFixedMarkIsRefusedWithItsPointsNamed) {
    Network network;
    network.points = {fixedMark("BM1", "50"), freeMark("A"), freeMark("X"), freeMark("Y"),
                      freeMark("Z")};
    network.observations = {levelled("BM1", "A", "1", "1"), levelled("A", "BM1", "-1.002", "1"),
                            levelled("X", "Y", "0.5", "1"), levelled("Y", "Z", "0.25", "1"),
                            levelled("Z", "X", "-0.751", "1")};
    const auto result = adjust(network);
    const auto* refusal = std::get_if<AdjustmentRefusal>(&result);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->points, (std::vector<std::string>{"X", "Y", "Z"}));
    EXPECT_NE(refusal->reason.find("X, Y, Z"), std::string::npos) << refusal->reason;

    // Minimal constraints, but no mark of the part has a height to hold: still refused.
    network.settings.holdOnePointWhenFree = true;
    ASSERT_TRUE(std::holds_alternative<AdjustmentRefusal>(adjust(network)));

    // With Y's height known, Y is held and the loop X-Y-Z is adjusted on it: its
    // misclosure −1 mm shared equally, +1/3 mm to each leg.
    network.points[3].height = reading("20");
    const auto held = adjust(network);
    const Adjustment& adjustment = adjusted(held);
    EXPECT_EQ(adjustment.heldPoints, (std::vector<std::string>{"Y"}));
    EXPECT_EQ(pointNamed(network, adjustment, "Y").role, PointRole::Held);
    EXPECT_NEAR(pointNamed(network, adjustment, "Z").heightM, 20.25 + 0.001 / 3, 1e-9);
    EXPECT_NEAR(pointNamed(network, adjustment, "X").heightM, 19.5 - 0.001 / 3, 1e-9);
}

TEST(Refusals, WhatCannotBeAdjustedSaysWhy) {
    struct Case {
        const char* name;
        Network network;
        const char* reasonHas;
    };
    Network unregistered;
    unregistered.points = {fixedMark("A", "1")};
    unregistered.observations = {levelled("A", "B", "1", "1")};
    Network noLength;
    noLength.points = {fixedMark("A", "1"), freeMark("B")};
    noLength.observations = {levelled("A", "B", "1")};
    Network fixedWithoutHeight;
    fixedWithoutHeight.points = {fixedMark("A", "1"), freeMark("B")};
    fixedWithoutHeight.points[1].fixed = true;
    fixedWithoutHeight.observations = {levelled("A", "B", "1", "1")};
    Network zeroLength = noLength;
    zeroLength.observations = {levelled("A", "B", "1", "0")};
    for (const Case& c :
         {Case{"unregistered point", unregistered, "El punto B no está"},
          Case{"no length", noLength, "no tiene longitud"},
          Case{"fixed mark without height", fixedWithoutHeight, "El punto fijo B no tiene cota"},
          Case{"zero length", zeroLength, "nula"}}) {
        const auto result = adjust(c.network);
        const auto* refusal = std::get_if<AdjustmentRefusal>(&result);
        ASSERT_NE(refusal, nullptr) << c.name;
        EXPECT_NE(refusal->reason.find(c.reasonHas), std::string::npos)
            << c.name << ": " << refusal->reason;
    }
}

// A fixed mark weighted by its σ moves by its share: two fixed marks 1 km apart with σ
// 1 mm each, levelled once (σ 1 mm) with a 3 mm disagreement. The three equal weights
// share it: each mark moves 1 mm, the observation's residual is 1 mm.
TEST(WeightedFixedMarks, ShareTheMisclosureByTheirSigma) {
    Network network;
    network.points = {fixedMark("A", "10.000"), fixedMark("B", "11.003")};
    network.points[0].sigmaMm = reading("1");
    network.points[1].sigmaMm = reading("1");
    network.observations = {levelled("A", "B", "1.000", "1")};
    network.settings.weightFixedPoints = true;
    const auto result = adjust(network);
    const Adjustment& adjustment = adjusted(result);
    EXPECT_EQ(adjustment.degreesOfFreedom, 1);
    EXPECT_NEAR(pointNamed(network, adjustment, "A").heightM, 10.001, 1e-9);
    EXPECT_NEAR(pointNamed(network, adjustment, "B").heightM, 11.002, 1e-9);
    EXPECT_NEAR(adjustment.observations[0].residualMm, 1.0, 1e-9);
    EXPECT_EQ(pointNamed(network, adjustment, "A").role, PointRole::Weighted);
}

} // namespace
} // namespace tarquela::network
