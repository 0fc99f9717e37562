#include "book_fixture.h"
#include "numeric_text.h"
#include "run_summary.h"

namespace tarquela {
namespace {

using RunSummaryTest = BookTest;

TEST_F(RunSummaryTest, WorkedRunBalancesAndCloses) {
    benchMark();
    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    ASSERT_EQ(intermediateSight("A", "2.5"), std::nullopt);
    ASSERT_EQ(turningPoint("BM2", "", "1"), std::nullopt);

    const RunSummary run = summarise(table());
    EXPECT_EQ(run.records, 4);
    EXPECT_DOUBLE_EQ(run.sumBacksights, 2.75);
    EXPECT_DOUBLE_EQ(run.sumForesights, 1.75);
    EXPECT_DOUBLE_EQ(run.sumIntermediates, 2.5);
    EXPECT_DOUBLE_EQ(run.initialElevation, 100);
    EXPECT_DOUBLE_EQ(run.finalElevation, 101);
    EXPECT_FALSE(run.open);
    EXPECT_TRUE(run.arithmetic.holds);
    EXPECT_DOUBLE_EQ(run.arithmetic.left, 1);
    EXPECT_TRUE(run.intermediate.holds);
    EXPECT_DOUBLE_EQ(run.intermediate.left, 301.25); // 100.75 + 99.5 + 101
    EXPECT_DOUBLE_EQ(run.intermediate.right, 301.25);
    // Set-ups: HI 101.5 read C1; HI 102 read A and BM2.
    EXPECT_DOUBLE_EQ(run.sumHeightTimesSights, 101.5 + 2 * 102);

    ASSERT_EQ(run.profile.size(), 4u);
    const PointKind kinds[] = {PointKind::BenchMark, PointKind::TurningPoint,
                               PointKind::IntermediateSight, PointKind::TurningPoint};
    const char* names[] = {"BM1", "C1", "A", "BM2"};
    const double elevations[] = {100, 100.75, 99.5, 101};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(run.profile[i].kind, kinds[i]);
        EXPECT_EQ(run.profile[i].name, names[i]);
        EXPECT_DOUBLE_EQ(run.profile[i].elevation, elevations[i]);
        EXPECT_EQ(run.profile[i].record, static_cast<int>(i) + 1);
    }
}

TEST_F(RunSummaryTest, FloatingPointNoiseStillBalances) {
    benchMark("100", "1.5");
    ASSERT_EQ(turningPoint("C1", "1.2", "0.8"), std::nullopt);
    ASSERT_EQ(turningPoint("C2", "", "0.3"), std::nullopt);
    const RunSummary run = summarise(table());
    EXPECT_TRUE(run.arithmetic.holds);
    EXPECT_TRUE(run.intermediate.holds);
}

TEST_F(RunSummaryTest, LongRunSumsAsTheWindowTotalsDo) {
    benchMark("250.5", "1.5");
    for (int point = 2; point <= 150; ++point) {
        ASSERT_EQ(turningPoint("P" + std::to_string(point), "1.37", "1.21"), std::nullopt);
    }
    const RunSummary run = summarise(table());
    EXPECT_EQ(numberText(run.sumBacksights), panel().TXTSVATRAS.text);
    EXPECT_EQ(numberText(run.sumForesights), panel().TXTSVADEL.text);
    // 1.5 + 149 × 1.37 − 149 × 1.21, free of the noise of 300 additions.
    EXPECT_EQ(numberText(run.arithmetic.left), "25.34");
    EXPECT_TRUE(run.arithmetic.holds);
    EXPECT_TRUE(run.intermediate.holds);
}

TEST_F(RunSummaryTest, RoundingOfHugeElevationsIsNoFailure) {
    // At 1e300 m a double cannot tell C1 from the bench mark: ΣBS − ΣFS = 0.75 while
    // the elevations differ by 0. That is the number's limit, not the surveyor's slip.
    benchMark("1" + std::string(300, '0'));
    ASSERT_EQ(turningPoint("C1", "", "0.75"), std::nullopt);
    const RunSummary run = summarise(table());
    EXPECT_TRUE(run.arithmetic.holds);
    EXPECT_TRUE(run.intermediate.holds);
    // Ordinary elevations keep the fine tolerance: a millimetre out is a failure.
    EXPECT_FALSE(agrees(0.75, 0.751, 9000));
    EXPECT_TRUE(agrees(0.75, 0.75 + 1e-10, 9000));
}

TEST_F(RunSummaryTest, RunEndingOnABacksightIsOpen) {
    benchMark();
    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    const RunSummary run = summarise(table());
    EXPECT_TRUE(run.open);
    EXPECT_DOUBLE_EQ(run.finalElevation, 102); // 100.75 + 1.25: the height of instrument
    EXPECT_TRUE(run.arithmetic.holds);
}

TEST_F(RunSummaryTest, EditedBenchMarkNoLongerBalances) {
    benchMark();
    panel().TXTCota.text = "200";
    ASSERT_EQ(turningPoint("C1", "", "0.75"), std::nullopt);
    const RunSummary run = summarise(table());
    EXPECT_DOUBLE_EQ(run.initialElevation, 200);
    EXPECT_FALSE(run.arithmetic.holds);
    // ΣBS − ΣFS = 0.75 against 100.75 − 200: out by the 100 m the box was changed.
    EXPECT_DOUBLE_EQ(run.arithmetic.difference, 100);
    EXPECT_TRUE(run.intermediate.holds);
}

TEST_F(RunSummaryTest, RecordLeftStandingInThePendingRowCounts) {
    benchMark();
    ASSERT_EQ(turningPoint("C1", "", "0.75"), std::nullopt);
    EXPECT_EQ(lastRecordRow(table()), 2);
    // A record written into the pending row by hand, as a book kept on paper would be.
    const int pending = table().rowCount() - 1;
    table().setCell(pending, LevelTable::Point, "A");
    table().setCell(pending, LevelTable::Intermediate, "2.5");
    EXPECT_EQ(lastRecordRow(table()), pending);
    const RunSummary run = summarise(table());
    EXPECT_EQ(run.records, 3);
    EXPECT_DOUBLE_EQ(run.sumIntermediates, 2.5);
    // Without an elevation it has no place on the profile, and the second check sees
    // the missing elevation.
    EXPECT_EQ(run.profile.size(), 2u);
    EXPECT_FALSE(run.intermediate.holds);
}

TEST_F(RunSummaryTest, WrongIntermediateElevationFailsOnlyTheSecondCheck) {
    benchMark();
    ASSERT_EQ(intermediateSight("A", "2.5"), std::nullopt);
    ASSERT_EQ(turningPoint("BM2", "", "1"), std::nullopt);
    table().setCell(2, LevelTable::Elevation, "99.4"); // a hand-copied slip
    const RunSummary run = summarise(table());
    EXPECT_TRUE(run.arithmetic.holds);
    EXPECT_FALSE(run.intermediate.holds);
}

TEST_F(RunSummaryTest, EmptyRunHasNoRecordsAndNothingToFail) {
    const RunSummary run = summarise(table());
    EXPECT_EQ(run.records, 0);
    EXPECT_TRUE(run.profile.empty());
    EXPECT_FALSE(run.open);
    EXPECT_TRUE(run.arithmetic.holds);
    EXPECT_TRUE(run.intermediate.holds);
}

} // namespace
} // namespace tarquela
