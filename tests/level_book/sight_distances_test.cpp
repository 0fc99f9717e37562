#include "run_builder.h"
#include "sight_distances.h"

#include <gtest/gtest.h>

namespace tarquela {
namespace {

std::string text(const std::optional<Decimal>& value) {
    return value ? value->exactText() : "-";
}

// Each set-up as "opening>closing back fore balance cumulative".
std::vector<std::string> setUps(const SightDistances& distances) {
    std::vector<std::string> rows;
    for (const SetUpDistances& s : distances.setUps) {
        rows.push_back(std::to_string(s.setUp) + ":" + std::to_string(s.opening) + ">" +
                       (s.closing ? std::to_string(*s.closing) : "-") + " " + text(s.back) + " " +
                       text(s.fore) + " " + text(s.balance) + " " + text(s.cumulativeBalance));
    }
    return rows;
}

struct DistanceCase {
    const char* name;
    Run run;
    std::vector<std::string> setUps;
    const char* length;
};

class SightDistancesTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(SightDistancesTest, BalancesAndLengthSetUpBySetUp) {
    const SightDistances distances = sightDistances(GetParam().run);
    EXPECT_EQ(setUps(distances), GetParam().setUps);
    EXPECT_EQ(text(distances.length), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SightDistancesTest,
    ::testing::Values(
        // Intermediate sights count neither in the balance nor in the length; the
        // closing point's backsight 0 opens no set-up.
        DistanceCase{
            "closed_run_with_an_intermediate",
            runFrom("100", {withDistances(benchMarkEntry("BM1", "1.5"), "30.0", ""),
                            withDistances(turningPointEntry("C1", "1.2", "0.7"), "25.5", "29.5"),
                            withDistances(intermediateEntry("A", "2.5"), "", "8.0"),
                            withDistances(turningPointEntry("BM2", "", "1"), "", "26.25")}),
            {"1:0>1 30.0 29.5 0.5 0.5", "2:1>3 25.5 26.25 -0.75 -0.25"},
            "111.25"},
        // A foresight without its distance: that set-up has no balance, the running
        // balance stops there and the line has no length.
        DistanceCase{
            "distance_missing",
            runFrom("100", {withDistances(benchMarkEntry("BM1", "1.5"), "30", ""),
                            withDistances(turningPointEntry("C1", "1.2", "0.7"), "20", ""),
                            withDistances(turningPointEntry("C2", "1.2", "0.7"), "", "21")}),
            {"1:0>1 30 - - -", "2:1>2 20 21 -1 -"},
            "-"},
        // Sights were read from the last set-up but none closes it.
        DistanceCase{
            "last_set_up_still_open",
            runFrom("100", {withDistances(benchMarkEntry("BM1", "1.5"), "30", ""),
                            withDistances(turningPointEntry("C1", "1.2", "0.7"), "20", "31"),
                            withDistances(intermediateEntry("A", "2.5"), "", "8")}),
            {"1:0>1 30 31 -1 -1", "2:1>- 20 - - -"},
            "-"},
        DistanceCase{"bench_mark_only", runFrom("100", {benchMarkEntry("BM1", "1.5")}), {}, "-"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HasSightDistances, OnlyTheDistancesOfSightsTheBookShowsCount) {
    EXPECT_FALSE(hasSightDistances(workedRun()));
    EXPECT_FALSE(hasSightDistances(tarquela::Run{}));
    // The bench mark has no minus sight: a distance left there is never shown.
    EXPECT_FALSE(hasSightDistances(
        runFrom("100", {withDistances(benchMarkEntry("BM1", "1.5"), "", "12"),
                        turningPointEntry("C1", "", "0.75")})));
    EXPECT_TRUE(hasSightDistances(runFrom(
        "100", {benchMarkEntry("BM1", "1.5"), withDistances(intermediateEntry("A", "2.5"), "", "8")})));
    EXPECT_TRUE(hasSightDistances(
        runFrom("100", {withDistances(benchMarkEntry("BM1", "1.5"), "30", "")})));
}

} // namespace
} // namespace tarquela
