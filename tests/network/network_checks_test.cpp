// Forward/back pairs, loops and datum defects on small networks worked by hand.

#include "datum.h"
#include "network_checks.h"
#include "network_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarquela::network {
namespace {

using namespace test;

// A (fixed) → B levelled forward and back, then B → C and C → A once each:
//   pair A-B: +1.234 − 1.238 = −4 mm over K = 0.5 km; allowance 4 √0.5 = 2.83 mm: out;
//   pair C-D: +0.800 − 0.799 = +1 mm over (1.0 + 1.2)/2 = 1.1 km; 4 √1.1 = 4.20 mm: in;
//   loop A-B-C-A: (1.234 + 1.238)/2 + 0.500 − 1.730 = +6 mm over 0.5 + 1.0 + 1.2 =
//   2.7 km, allowance 4 √2.7 = 6.57 mm: in.
Network handNetwork() {
    Network network;
    network.points = {fixedMark("A", "100.000"), freeMark("B"), freeMark("C"), freeMark("D")};
    network.observations = {
        levelled("A", "B", "1.234", "0.5"),  levelled("B", "C", "0.500", "1.0"),
        levelled("C", "A", "-1.730", "1.2"), levelled("B", "A", "-1.238", "0.5"),
        levelled("C", "D", "0.800", "1.0"),  levelled("D", "C", "-0.799", "1.2"),
    };
    return network;
}

TEST(ForwardBack, PairsAreMatchedAndThoseOutOfToleranceComeFirst) {
    const auto pairs = forwardBackPairs(handNetwork());
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].forward, 0u);
    EXPECT_EQ(pairs[0].back, 3u);
    EXPECT_NEAR(pairs[0].discrepancyMm, -4.0, 1e-9);
    EXPECT_NEAR(*pairs[0].lengthKm, 0.5, 1e-12);
    EXPECT_NEAR(*pairs[0].allowanceMm, 4 * std::sqrt(0.5), 1e-9);
    EXPECT_EQ(pairs[0].within, false);

    EXPECT_EQ(pairs[1].forward, 4u);
    EXPECT_EQ(pairs[1].back, 5u);
    EXPECT_NEAR(pairs[1].discrepancyMm, 1.0, 1e-9);
    EXPECT_NEAR(*pairs[1].lengthKm, 1.1, 1e-12);
    EXPECT_EQ(pairs[1].within, true);
}

// Judged by a standard, its limits hold: second order of 1933 sets 8.4 mm √K between
// forward and back ("Las secciones de ida y vuelta concuerdan dentro de 8.4 mm √K") and
// no loop limit. Pair A-B, −4 mm over 0.5 km, is then within 8.4 √0.5 = 5.94 mm; the
// loop has no verdict.
TEST(ForwardBack, AStandardsLimitsReplaceTheConstants) {
    Network network = handNetwork();
    network.settings.standard = "Segundo orden (1933)";
    const auto pairs = forwardBackPairs(network);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].forward, 0u);
    EXPECT_NEAR(*pairs[0].allowanceMm, 8.4 * std::sqrt(0.5), 1e-9);
    EXPECT_EQ(pairs[0].within, true);
    const auto loops = independentLoops(network);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_FALSE(loops[0].allowanceMm);
    EXPECT_FALSE(loops[0].within);
    EXPECT_EQ(checkAllowances(network.settings).standard, "Segundo orden (1933)");
}

TEST(Loops, OneLoopPerSectionLeftOutOfASpanningTree) {
    const auto loops = independentLoops(handNetwork());
    // Sections A-B, B-C, C-A, C-D on marks A…D: 4 − 4 + 1 = 1 independent loop (the
    // forward/back twins are one section, not a loop of their own).
    ASSERT_EQ(loops.size(), 1u);
    const Loop& loop = loops[0];
    ASSERT_EQ(loop.points.size(), 4u);
    EXPECT_EQ(loop.points.front(), loop.points.back());
    EXPECT_NEAR(std::abs(loop.misclosureMm), 6.0, 1e-9);
    EXPECT_NEAR(*loop.lengthKm, 2.7, 1e-12);
    EXPECT_NEAR(*loop.allowanceMm, 4 * std::sqrt(2.7), 1e-9);
    EXPECT_EQ(loop.within, true);
}

// A 2×3 grid has 7 sections on 6 marks: 2 independent loops, whose misclosures are
// those of its two squares (or of one square and the outer ring). Hand heights: every
// section exact except +2 mm on the middle rung, which both squares share.
TEST(Loops, AGridHasAsManyLoopsAsSquaresAndEachSeesItsErrors) {
    Network network;
    network.points = {fixedMark("A1", "10"), freeMark("A2"), freeMark("A3"),
                      freeMark("B1"),        freeMark("B2"), freeMark("B3")};
    network.observations = {
        levelled("A1", "A2", "1", "1"), levelled("A2", "A3", "1", "1"),
        levelled("B1", "B2", "1", "1"), levelled("B2", "B3", "1", "1"),
        levelled("A1", "B1", "2", "1"), levelled("A2", "B2", "2.002", "1"),
        levelled("A3", "B3", "2", "1"),
    };
    const auto loops = independentLoops(network);
    ASSERT_EQ(loops.size(), 2u);
    for (const Loop& loop : loops) {
        const double m = std::abs(loop.misclosureMm);
        // A square that holds the rung closes by 2 mm; the outer ring by 0.
        EXPECT_TRUE(std::abs(m - 2.0) < 1e-9 || m < 1e-9) << m;
    }
    // The two loops are independent: not both the ring.
    EXPECT_GT(std::abs(loops[0].misclosureMm) + std::abs(loops[1].misclosureMm), 1.0);
}

TEST(Loops, ARunClosingOnItsOwnBenchMarkIsALoopByItself) {
    Network network;
    network.points = {fixedMark("BM", "5")};
    network.observations = {levelled("BM", "BM", "-0.003", "0.25")};
    const auto loops = independentLoops(network);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_NEAR(loops[0].misclosureMm, -3.0, 1e-9);
    // 4 √0.25 = 2 mm: out.
    EXPECT_EQ(loops[0].within, false);
}

TEST(Datum, DefectsNameTheMarksOfEachPartWithoutAFixedMark) {
    Network network = handNetwork();
    EXPECT_TRUE(datumDefects(network).empty());
    network.points[0].fixed = false;
    EXPECT_EQ(datumDefects(network), (std::vector<std::vector<std::string>>{{"A", "B", "C", "D"}}));
}

} // namespace
} // namespace tarquela::network
