// Forward/back pairs, loops and datum defects on small networks worked by hand.

#include "datum.h"
#include "network_checks.h"
#include "network_fixtures.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <map>
#include <set>
#include <utility>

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
    ASSERT_EQ(loop.marks.size(), 4u);
    EXPECT_EQ(loop.marks.front(), loop.marks.back());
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

// A 20 × 20 grid of marks 1 km apart, whose loops run far up the spanning tree: 760 sections on 400
// marks give 760 − 400 + 1 = 361 independent loops. Every section is levelled exactly (heights 0)
// except R10C10 → R10C11, booked +3 mm: a loop closes by ±3 mm where it runs through that section
// and by 0 elsewhere.
TEST(Loops, AWideGridsLoopsAreClosedIndependentAndEachSeesItsErrors) {
    constexpr int side = 20;
    const auto name = [](int r, int c) {
        return "R" + std::to_string(r) + "C" + std::to_string(c);
    };
    Network network;
    network.points.push_back(fixedMark(name(0, 0), "0"));
    for (int k = 1; k < side * side; ++k) {
        network.points.push_back(freeMark(name(k / side, k % side)));
    }
    // Each section as the set of its two ends, numbered for the independence check.
    std::map<std::set<std::string>, std::size_t> sectionNumber;
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            if (c + 1 < side) {
                const bool planted = r == 10 && c == 10;
                network.observations.push_back(
                    levelled(name(r, c), name(r, c + 1), planted ? "0.003" : "0", "1"));
                sectionNumber.emplace(std::set{name(r, c), name(r, c + 1)}, sectionNumber.size());
            }
            if (r + 1 < side) {
                network.observations.push_back(levelled(name(r, c), name(r + 1, c), "0", "1"));
                sectionNumber.emplace(std::set{name(r, c), name(r + 1, c)}, sectionNumber.size());
            }
        }
    }
    const auto loops = independentLoops(network);
    ASSERT_EQ(loops.size(), 361u);

    std::vector<std::bitset<760>> basis; // reduced rows, for the independence check
    std::size_t points = 0;
    for (const Loop& loop : loops) {
        ASSERT_GE(loop.marks.size(), 5u); // a grid's shortest loop is a square
        EXPECT_EQ(loop.marks.front(), loop.marks.back());
        points += loop.marks.size();
        const auto at = [&](std::size_t k) { return network.points.at(loop.marks[k]).name; };
        std::bitset<760> sections;
        bool throughPlanted = false;
        for (std::size_t k = 0; k + 1 < loop.marks.size(); ++k) {
            const auto found = sectionNumber.find({at(k), at(k + 1)});
            ASSERT_NE(found, sectionNumber.end())
                << at(k) << " and " << at(k + 1) << " are not neighbours";
            EXPECT_FALSE(sections[found->second]) << "a section twice in one loop";
            sections.set(found->second);
            throughPlanted |= std::set{at(k), at(k + 1)} ==
                              std::set<std::string>{name(10, 10), name(10, 11)};
        }
        EXPECT_NEAR(std::abs(loop.misclosureMm), throughPlanted ? 3.0 : 0.0, 1e-9);
        EXPECT_NEAR(*loop.lengthKm, static_cast<double>(loop.marks.size() - 1), 1e-9);
        // Independent: no loop is a sum (over GF(2)) of those before it.
        for (const auto& row : basis) {
            const std::size_t pivot = row._Find_first();
            if (sections[pivot]) {
                sections ^= row;
            }
        }
        ASSERT_TRUE(sections.any()) << "a loop that the others already give";
        basis.push_back(sections);
        // Keep each row's pivot out of the later rows.
        std::sort(basis.begin(), basis.end(),
                  [](const auto& a, const auto& b) { return a._Find_first() < b._Find_first(); });
    }
}

// Fixed A 100.000, B 101.250 and C 99.500; one run A → P1 → B → P2 → C, and C → A typed
// (no run). Worked by hand, Σ Δh − (H_to − H_from), allowance 4 √K as the loops':
//   A-B: 0.500 + 0.745 = 1.245 − 1.250 = −5 mm over 0.4 + 0.6 = 1.0 km; 4 mm: out;
//   B-C: −1.000 − 0.748 = −1.748 − (−1.750) = +2 mm over 1.0 km: in;
//   C-A: 0.503 − 0.500 = +3 mm over 2.25 km; 4 √2.25 = 6 mm: in.
// A second run from the free P2 to A, and a run from A back to A (a loop), give none.
TEST(Links, EachStretchOfARunBetweenFixedMarksClosesOnTheirHeights) {
    Network network;
    network.points = {fixedMark("A", "100.000"), fixedMark("B", "101.250"),
                      fixedMark("C", "99.500"), freeMark("P1"), freeMark("P2")};
    const auto inRun = [](Observation observation, std::size_t line, std::size_t entry) {
        observation.field = FieldSource{line, entry};
        return observation;
    };
    network.observations = {
        inRun(levelled("A", "P1", "0.500", "0.4"), 0, 0),
        inRun(levelled("P1", "B", "0.745", "0.6"), 0, 3),
        inRun(levelled("B", "P2", "-1.000", "0.5"), 0, 6),
        inRun(levelled("P2", "C", "-0.748", "0.5"), 0, 9),
        levelled("C", "A", "0.503", "2.25"),
        inRun(levelled("P2", "A", "1.750", "1.0"), 1, 0),
        inRun(levelled("A", "P1", "0.501", "0.4"), 2, 0),
        inRun(levelled("P1", "A", "-0.502", "0.4"), 2, 4),
    };
    const auto links = fixedLinks(network);
    struct Expected {
        std::string from, to;
        std::optional<std::size_t> line;
        std::vector<std::size_t> observations;
        double misclosureMm, lengthKm, allowanceMm;
        bool within;
    };
    const std::vector<Expected> expected = {
        {"A", "B", 0, {0, 1}, -5.0, 1.0, 4.0, false},
        {"B", "C", 0, {2, 3}, 2.0, 1.0, 4.0, true},
        {"C", "A", std::nullopt, {4}, 3.0, 2.25, 6.0, true},
    };
    ASSERT_EQ(links.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].from + "-" + expected[i].to);
        EXPECT_EQ(links[i].from, expected[i].from);
        EXPECT_EQ(links[i].to, expected[i].to);
        EXPECT_EQ(links[i].line, expected[i].line);
        EXPECT_EQ(links[i].observations, expected[i].observations);
        EXPECT_NEAR(links[i].misclosureMm, expected[i].misclosureMm, 1e-9);
        EXPECT_NEAR(*links[i].lengthKm, expected[i].lengthKm, 1e-12);
        EXPECT_NEAR(*links[i].allowanceMm, expected[i].allowanceMm, 1e-9);
        EXPECT_EQ(links[i].within, expected[i].within);
    }
}

// The register's lookup is hashed and made when first needed: it must follow marks added,
// renamed and removed after it was made, and a copy must look up in its own marks.
TEST(Register, FindFollowsTheRegisterAsItNowIs) {
    Network network = handNetwork();
    ASSERT_EQ(network.find("C"), &network.points[2]);
    network.points.push_back(freeMark("E"));
    ASSERT_EQ(network.find("E"), &network.points[4]);
    network.points[2].name = "C2";
    EXPECT_EQ(network.find("C"), nullptr);
    EXPECT_EQ(network.find("C2"), &network.points[2]);
    network.points.erase(network.points.begin());
    EXPECT_EQ(network.find("A"), nullptr);
    EXPECT_EQ(network.find("B"), &network.points[0]);
    const Network copy = network;
    EXPECT_EQ(copy.find("E"), &copy.points[3]);
    EXPECT_EQ(copy, network);
}

TEST(Datum, DefectsNameTheMarksOfEachPartWithoutAFixedMark) {
    Network network = handNetwork();
    EXPECT_TRUE(datumDefects(network).empty());
    network.points[0].fixed = false;
    EXPECT_EQ(datumDefects(network), (std::vector<std::vector<std::string>>{{"A", "B", "C", "D"}}));
}

} // namespace
} // namespace tarquela::network
