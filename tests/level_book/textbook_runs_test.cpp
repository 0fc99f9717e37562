// Two runs from published teaching material, booked as a surveyor types them, with
// every text the window shows checked against the published figures.

#include "book_fixture.h"

namespace tarquela {
namespace {

using TextbookRunTest = BookTest;
using Results = std::vector<std::string>;

// A level loop of turning points that closes on its starting bench mark:
// "Surveying a Level Loop", CCSMS Engineering (slides), closed circuit from BM
// elevation 100.00 through TP-1, TBM, TP-2 and TP-3 back to the BM, closure error −0.02
// (https://www.scribd.com/presentation/429889639/SurveyingLevelLoop-ppt). The slides
// work in feet; the book reduces the same numbers.
TEST_F(TextbookRunTest, LoopOfTurningPointsClosingOnTheBenchMark) {
    benchMark("100.00", "7.13");
    ASSERT_EQ(turningPoint("TP-1", "1.75", "4.26"), std::nullopt);
    ASSERT_EQ(turningPoint("TBM", "5.62", "2.99"), std::nullopt);
    ASSERT_EQ(turningPoint("TP-2", "0.94", "6.01"), std::nullopt);
    ASSERT_EQ(turningPoint("TP-3", "9.12", "7.98"), std::nullopt);
    ASSERT_EQ(turningPoint("BM", "", "3.34"), std::nullopt);

    const std::vector<Row> expected = {
        {"1", "BM1", "7.13", "", "", "107.13", "100"},
        {"2", "TP-1", "1.75", "", "4.26", "104.62", "102.87"},
        {"3", "TBM", "5.62", "", "2.99", "107.25", "101.63"},
        {"4", "TP-2", "0.94", "", "6.01", "102.18", "101.24"},
        {"5", "TP-3", "9.12", "", "7.98", "103.32", "94.2"},
        {"6", "BM", "", "", "3.34", "99.98", "99.98"},
        {"", "", "", "", "", "", ""},
    };
    for (std::size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(row(static_cast<int>(r) + 1), expected[r]) << "row " << r + 1;
    }
    // The height of instrument, the closure error, ΣBS, ΣFS and the caption.
    EXPECT_EQ(results(), (Results{"99.98", "-0.02", "24.56", "24.58", "Registro N° 7"}));
}

// Intermediate sights between set-ups, from one bench mark to another:
// the height-of-plane-of-collimation example of the Universiti Sains Malaysia's
// levelling notes (School of Civil Engineering, "Ukur Aras"), OBM 1 at 29.23 m AOD to
// OBM 2 at 29.66 m AOD through change points B, D, E and CP, with intermediate sights
// A, C, F and G; ΣBS 8.133, ΣFS 7.693, OBM 2 computed at 29.670
// (https://civil.eng.usm.my/wamin/lecture1/FYPGeomatik/JS/Ukur%20Aras/JSSUAE1.htm).
class UkurArasRunTest : public TextbookRunTest {
protected:
    void bookRun() {
        panel().benchMark.text = "29.23";
        ASSERT_EQ(turningPoint("OBM 1", "1.717", ""), std::nullopt);
        ASSERT_EQ(intermediateSight("A", "1.432"), std::nullopt);
        ASSERT_EQ(turningPoint("B", "2.918", "1.716"), std::nullopt);
        ASSERT_EQ(intermediateSight("C", "2.272"), std::nullopt);
        ASSERT_EQ(turningPoint("D", "0.816", "0.953"), std::nullopt);
        ASSERT_EQ(turningPoint("E", "1.436", "3.005"), std::nullopt);
        ASSERT_EQ(turningPoint("CP", "1.246", "1.391"), std::nullopt);
        ASSERT_EQ(intermediateSight("F", "1.353"), std::nullopt);
        ASSERT_EQ(intermediateSight("G", "1.462"), std::nullopt);
        ASSERT_EQ(turningPoint("OBM 2", "", "0.628"), std::nullopt);
    }
    void expectRows(const std::vector<Row>& expected) {
        for (std::size_t r = 0; r < expected.size(); ++r) {
            EXPECT_EQ(row(static_cast<int>(r) + 1), expected[r]) << "row " << r + 1;
        }
    }
};

TEST_F(UkurArasRunTest, IntermediateSightsBetweenSetUps) {
    bookRun();
    expectRows({
        {"1", "OBM 1", "1.717", "", "", "30.947", "29.23"},
        {"2", "A", "", "1.432", "", "", "29.515"},
        {"3", "B", "2.918", "", "1.716", "32.149", "29.231"},
        {"4", "C", "", "2.272", "", "", "29.877"},
        {"5", "D", "0.816", "", "0.953", "32.012", "31.196"},
        {"6", "E", "1.436", "", "3.005", "30.443", "29.007"},
        {"7", "CP", "1.246", "", "1.391", "30.298", "29.052"},
        {"8", "F", "", "1.353", "", "", "28.945"},
        {"9", "G", "", "1.462", "", "", "28.836"},
        {"10", "OBM 2", "", "", "0.628", "29.67", "29.67"},
    });
    // 29.670 − 29.23: exactly the 0.44 that ΣBS − ΣFS gives.
    EXPECT_EQ(results(), (Results{"29.67", "0.44", "8.133", "7.693", "Registro N° 11"}));
}

// The same run as its field book writes it: the readings were taken to the millimetre,
// so every result has three decimals (the notes' 29.230 … 29.670), the bench mark's
// given 29.23 included; readings stay as booked (the empty last backsight is a 0).
TEST_F(UkurArasRunTest, ShownToTheRunsDecimalPlaces) {
    bookRun();
    bookDigits = true;
    expectRows({
        {"1", "OBM 1", "1.717", "", "", "30.947", "29.230"},
        {"2", "A", "", "1.432", "", "", "29.515"},
        {"3", "B", "2.918", "", "1.716", "32.149", "29.231"},
        {"4", "C", "", "2.272", "", "", "29.877"},
        {"5", "D", "0.816", "", "0.953", "32.012", "31.196"},
        {"6", "E", "1.436", "", "3.005", "30.443", "29.007"},
        {"7", "CP", "1.246", "", "1.391", "30.298", "29.052"},
        {"8", "F", "", "1.353", "", "", "28.945"},
        {"9", "G", "", "1.462", "", "", "28.836"},
        {"10", "OBM 2", "", "", "0.628", "29.670", "29.670"},
    });
    // The height of instrument as the core keeps it; the difference and the totals as shown.
    EXPECT_EQ(results(), (Results{"29.67", "0.440", "8.133", "7.693", "Registro N° 11"}));
}

} // namespace
} // namespace tarquela
