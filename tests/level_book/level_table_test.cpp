#include "book_fixture.h"

#include <algorithm>

namespace tarquela {
namespace {

using LevelTableTest = BookTest;

TEST_F(LevelTableTest, FreshBookHasHeadedCentredColumnsAndOneNumberedPendingRow) {
    EXPECT_EQ(table().rowCount(), 2);
    EXPECT_EQ(row(1), (Row{"1", "", "", "", "", "", ""}));
    const char* headings[] = {"Registro",
                              "Punto",
                              "Vista Atras (+)",
                              "Vista Intermedia (-)",
                              "Vista Adelante (-)",
                              "Alt. Instrumental",
                              "Cota"};
    const std::optional<int> widths[] = {800, 900, 1250, 1500, 1500, 1500, std::nullopt};
    for (int c = 0; c < LevelTable::kColumns; ++c) {
        EXPECT_EQ(table().cell(0, c), headings[c]);
        EXPECT_EQ(columnWidthTwips(c), widths[c]);
        // Record numbers and points centred; readings and results right-aligned, so
        // that their decimal points line up.
        EXPECT_EQ(LevelTable::alignment(c), c < 2 ? Alignment::Centre : Alignment::Right);
    }
}

TEST_F(LevelTableTest, OnlyWhatWasBookedIsABookedCell) {
    book.open(
        runFrom("100", {benchMarkEntry("BM1", "1.5"), turningPointEntry("C1", "1.250", "0.75"),
                        intermediateEntry("A", "2.5")}));
    using L = LevelTable;
    const std::vector<std::vector<int>> booked = {
        {L::Point, L::Backsight},               // the bench mark: its backsight only
        {L::Point, L::Backsight, L::Foresight}, // a turning point
        {L::Point, L::Intermediate},            // an intermediate sight
        {},                                     // the pending row
    };
    for (int r = 1; r <= 4; ++r) {
        for (int c = 0; c < L::kColumns; ++c) {
            const auto& expected = booked[static_cast<std::size_t>(r - 1)];
            const bool isBooked = std::find(expected.begin(), expected.end(), c) != expected.end();
            EXPECT_EQ(table().isBooked(r, c), isBooked) << r << "," << c;
            // What a booked cell is corrected from; nothing in any other cell.
            EXPECT_EQ(table().editText(r, c).empty(), !isBooked) << r << "," << c;
        }
    }
    // A reading is corrected from every digit it was booked with.
    EXPECT_EQ(table().cell(2, L::Backsight), "1.25");
    EXPECT_EQ(table().editText(2, L::Backsight), "1.250");
    EXPECT_EQ(table().editText(2, L::Point), "C1");
}

using DeleteTest = BookTest;

TEST_F(DeleteTest, OnAFreshBookEmptiesRowOneAndKeepsItsNumber) {
    EXPECT_EQ(book.deleteLast(), std::nullopt);
    EXPECT_EQ(table().rowCount(), 2);
    EXPECT_EQ(row(1), (Row{"1", "", "", "", "", "", ""}));
    EXPECT_EQ(shown().nextRecord, "Registro N° 1");
}

TEST_F(DeleteTest, RemovesTheLastRecordAndTheResultsItBrought) {
    benchMark();
    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    const auto afterC1 = results();
    ASSERT_EQ(intermediateSight("A", "2.5"), std::nullopt);
    ASSERT_EQ(table().rowCount(), 5);

    form.selectMode(EntryMode::IntermediateSight);
    panel().intermediatePoint.text = "typed";
    book.deleteLast();
    EXPECT_EQ(table().rowCount(), 4);
    // Row 3 is the pending row again, emptied but for its number.
    EXPECT_EQ(row(3), (Row{"3", "", "", "", "", "", ""}));
    EXPECT_EQ(row(2), (Row{"2", "C1", "1.25", "", "0.75", "102", "100.75"}));
    EXPECT_EQ(results(), afterC1);
    // The entry boxes, mode and flags are the surveyor's, not the record's.
    EXPECT_EQ(panel().intermediatePoint.text, "typed");
    EXPECT_EQ(book.mode(), EntryMode::IntermediateSight);

    // Re-entering the same sight gives the same record, not one reduced twice.
    panel().intermediatePoint.text = "A";
    panel().intermediateReading.text = "2.5";
    ASSERT_EQ(form.addEntry(), std::nullopt);
    EXPECT_EQ(row(3), (Row{"3", "A", "", "2.5", "", "", "99.5"}));
}

TEST_F(DeleteTest, CorrectedTurningPointIsReducedFromTheRightHeightAndCountedOnce) {
    benchMark();
    ASSERT_EQ(turningPoint("C1", "1.3", "0.9"), std::nullopt); // misread
    book.deleteLast();
    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    EXPECT_EQ(row(2), (Row{"2", "C1", "1.25", "", "0.75", "102", "100.75"}));
    EXPECT_EQ(results(),
              (std::vector<std::string>{"102", "0.75", "2.75", "0.75", "Registro N° 3"}));
}

TEST_F(DeleteTest, OneEntryThenTwoDeletesReturnsToTheStartState) {
    benchMark();
    book.deleteLast();
    EXPECT_EQ(table().rowCount(), 2);
    EXPECT_EQ(row(1), (Row{"1", "", "", "", "", "", ""}));
    EXPECT_EQ(results(), (std::vector<std::string>{"", "", "", "", "Registro N° 1"}));
    book.deleteLast();
    EXPECT_EQ(table().rowCount(), 2);
    EXPECT_EQ(row(1), (Row{"1", "", "", "", "", "", ""}));
    EXPECT_EQ(panel().benchMark.text, "100");

    // The run starts again from the bench mark.
    benchMark("200", "2");
    EXPECT_EQ(row(1), (Row{"1", "BM1", "2", "", "", "202", "200"}));
}

} // namespace
} // namespace tarquela
