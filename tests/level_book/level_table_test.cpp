#include "book_fixture.h"

namespace tarquela {
namespace {

TEST(LevelTable, InitialiseGivesHeadedCentredColumnsAndOnePendingRow) {
    LevelTable table;
    table.initialise();
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.cell(1, 0), "1");
    const char* headings[] = {"Registro",
                              "Punto",
                              "Vista Atras (+)",
                              "Vista Intermedia (-)",
                              "Vista Adelante (-)",
                              "Alt. Instrumental",
                              "Cota"};
    const std::optional<int> widths[] = {800, 900, 1250, 1500, 1500, 1500, std::nullopt};
    for (int c = 0; c < LevelTable::kColumns; ++c) {
        EXPECT_EQ(table.cell(0, c), headings[c]);
        EXPECT_EQ(table.columnWidth(c), widths[c]);
        EXPECT_EQ(table.alignment(c), Alignment::Centre);
    }
}

TEST(LevelTable, RowCountAppendsEmptyRowsAndDropsRowsWithTheirContents) {
    LevelTable table;
    table.initialise();
    table.setRowCount(4);
    table.setCell(3, 1, "C1");
    EXPECT_EQ(table.cell(2, 1), "");
    table.setRowCount(3);
    table.setRowCount(4);
    EXPECT_EQ(table.cell(3, 1), "");
    table.setRowCount(0);
    EXPECT_EQ(table.rowCount(), 2);
}

// Records the notices a view would receive.
struct NoticeLog : TableObserver {
    std::vector<std::string> notices;
    void rowsAboutToBeInserted(int first, int last) override {
        notices.push_back("insert " + std::to_string(first) + "-" + std::to_string(last));
    }
    void rowsInserted() override { notices.push_back("inserted"); }
    void rowsAboutToBeRemoved(int first, int last) override {
        notices.push_back("remove " + std::to_string(first) + "-" + std::to_string(last));
    }
    void rowsRemoved() override { notices.push_back("removed"); }
    void cellChanged(int row, int column) override {
        notices.push_back("cell " + std::to_string(row) + "," + std::to_string(column));
    }
};

TEST(LevelTable, TellsItsObserverOfEachChangeOnly) {
    LevelTable table;
    table.initialise();
    NoticeLog log;
    table.setObserver(&log);
    table.setRowCount(3);
    table.setCell(2, 1, "A");
    table.setCell(2, 1, "A"); // unchanged: no notice
    table.setRowCount(2);
    EXPECT_EQ(log.notices, (std::vector<std::string>{"insert 2-2", "inserted", "cell 2,1",
                                                     "remove 2-2", "removed"}));
}

using DeleteTest = BookTest;

TEST_F(DeleteTest, OnAFreshBookEmptiesRowOneAndKeepsItsNumber) {
    table().setCell(1, 3, "stray");
    book.Cmdborrar_Click();
    EXPECT_EQ(table().rowCount(), 2);
    EXPECT_EQ(row(1), (Row{"1", "", "", "", "", "", ""}));
    EXPECT_EQ(panel().NOTALB, "Registro N° 1");
}

TEST_F(DeleteTest, RemovesTheLastRecordAndTheResultsItBrought) {
    benchMark();
    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    const auto afterC1 = results();
    ASSERT_EQ(intermediateSight("A", "2.5"), std::nullopt);
    ASSERT_EQ(table().rowCount(), 5);

    book.optVI_Click();
    panel().TXTPUNTO.text = "typed";
    book.Cmdborrar_Click();
    EXPECT_EQ(table().rowCount(), 4);
    // Row 3 is the pending row again, emptied but for its number.
    EXPECT_EQ(row(3), (Row{"3", "", "", "", "", "", ""}));
    EXPECT_EQ(row(2), (Row{"2", "C1", "1.25", "", "0.75", "102", "100.75"}));
    EXPECT_EQ(results(), afterC1);
    // The entry boxes, mode and flags are the surveyor's, not the record's.
    EXPECT_EQ(panel().TXTPUNTO.text, "typed");
    EXPECT_EQ(panel().mode, EntryMode::IntermediateSight);

    // Re-entering the same sight gives the same record, not one reduced twice.
    panel().TXTPUNTO.text = "A";
    panel().TXTVI.text = "2.5";
    ASSERT_EQ(book.Cmdañadir_Click(), std::nullopt);
    EXPECT_EQ(row(3), (Row{"3", "A", "", "2.5", "", "", "99.5"}));
}

TEST_F(DeleteTest, CorrectedTurningPointIsReducedFromTheRightHeightAndCountedOnce) {
    benchMark();
    ASSERT_EQ(turningPoint("C1", "1.3", "0.9"), std::nullopt); // misread
    book.Cmdborrar_Click();
    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    EXPECT_EQ(row(2), (Row{"2", "C1", "1.25", "", "0.75", "102", "100.75"}));
    EXPECT_EQ(results(),
              (std::vector<std::string>{"102", "0.75", "2.75", "0.75", "Registro N° 3"}));
}

TEST_F(DeleteTest, OneEntryThenTwoDeletesReturnsToTheStartState) {
    benchMark();
    book.Cmdborrar_Click();
    EXPECT_EQ(table().rowCount(), 2);
    EXPECT_EQ(row(1), (Row{"1", "", "", "", "", "", ""}));
    EXPECT_EQ(results(), (std::vector<std::string>{"", "", "", "", "Registro N° 1"}));
    book.Cmdborrar_Click();
    EXPECT_EQ(table().rowCount(), 2);
    EXPECT_EQ(row(1), (Row{"1", "", "", "", "", "", ""}));
    EXPECT_EQ(panel().TXTCota.text, "100");

    // The run starts again from the bench mark.
    benchMark("200", "2");
    EXPECT_EQ(row(1), (Row{"1", "BM1", "2", "", "", "202", "200"}));
}

} // namespace
} // namespace tarquela
