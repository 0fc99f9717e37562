// A run's sections between the marks of the register, worked by hand.

#include "run_sections.h"

#include "run_builder.h"

#include <gtest/gtest.h>

#include <set>

namespace tarquela::network {
namespace {

// BM1 (backsight 1.500, 40 m) → TP1 (fore 1.200 at 38 m, back 1.100 at 42 m) → I
// (intermediate 0.900) → N1 (fore 0.700 at 41 m, back 1.300 at 35 m) → TP2 (fore 1.600
// at 36 m, back 1.450 at 44 m) → N2 (fore 1.050 at 43 m).
// Nodes BM1, I, N1, N2:
//   BM1→I: elevations 0 → 1.500 − 1.200 + 1.100 − 0.900 = +0.500; the set-ups 1 and 2
//          (I is read from set-up 2), K = (40 + 38 + 42 + 41) m = 0.161 km;
//   I→N1:  +0.900 − 0.700 = +0.200; set-up 2 only, K = 0.083 km;
//   N1→N2: 1.300 − 1.600 + 1.450 − 1.050 = +0.100; set-ups 3 and 4,
//          K = (35 + 36 + 44 + 43) m = 0.158 km.
TEST(RunSections, DifferencesSetUpsAndLengthsBetweenConsecutiveNodes) {
    const tarquela::Run run =
        runFrom("", {withDistances(benchMarkEntry("BM1", "1.500"), "40", ""),
                     withDistances(turningPointEntry("TP1", "1.100", "1.200"), "42", "38"),
                     intermediateEntry("I", "0.900"),
                     withDistances(turningPointEntry("N1", "1.300", "0.700"), "35", "41"),
                     withDistances(turningPointEntry("TP2", "1.450", "1.600"), "44", "36"),
                     withDistances(turningPointEntry("N2", "", "1.050"), "", "43")});
    const std::set<std::string> nodes{"BM1", "I", "N1", "N2"};
    const auto sections =
        runSections(run, 3, [&](const std::string& name) { return nodes.contains(name); });
    ASSERT_EQ(sections.size(), 3u);
    struct Expected {
        const char* from;
        const char* to;
        const char* difference;
        int setUps;
        const char* lengthKm;
        std::size_t firstEntry;
    };
    const Expected expected[] = {{"BM1", "I", "0.500", 2, "0.161", 0},
                                 {"I", "N1", "0.200", 1, "0.083", 2},
                                 {"N1", "N2", "0.100", 2, "0.158", 3}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].from);
        EXPECT_EQ(sections[i].from, expected[i].from);
        EXPECT_EQ(sections[i].to, expected[i].to);
        EXPECT_EQ(sections[i].difference, reading(expected[i].difference));
        EXPECT_EQ(sections[i].setUps, expected[i].setUps);
        ASSERT_TRUE(sections[i].lengthKm);
        EXPECT_EQ(*sections[i].lengthKm, reading(expected[i].lengthKm));
        EXPECT_EQ(sections[i].field, (FieldSource{3, expected[i].firstEntry}));
    }
}

TEST(RunSections, ASetUpWithoutDistancesLeavesItsSectionWithoutLength) {
    const tarquela::Run run =
        runFrom("7.5", {benchMarkEntry("A", "1"), turningPointEntry("B", "", "0.5")});
    const auto sections = runSections(run, 0, [](const std::string&) { return true; });
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].difference, reading("0.5"));
    EXPECT_EQ(sections[0].setUps, 1);
    EXPECT_FALSE(sections[0].lengthKm);
}

} // namespace
} // namespace tarquela::network
