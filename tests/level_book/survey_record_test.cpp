// The run's own record: the day it was levelled, read as a person or a spreadsheet
// writes it, and dated by the run's first booking unless the surveyor gave the day
// first; a record changed through the document is undone and redone like the header.

#include "book_fixture.h"
#include "survey_record.h"

#include <string>

namespace tarquela {
namespace {

struct DayCase {
    const char* name;
    const char* text;
    std::optional<std::string> day;
};

class IsoDayTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(IsoDayTest, ReadsTheDayOrNothing) {
    EXPECT_EQ(isoDay(GetParam().text), GetParam().day);
}

INSTANTIATE_TEST_SUITE_P(
    Days, IsoDayTest,
    ::testing::Values(DayCase{"Iso", "2026-12-14", "2026-12-14"},
                      DayCase{"SpanishSpreadsheet", "14/12/2026", "2026-12-14"},
                      DayCase{"OneDigitDayAndMonth", "1/2/2026", "2026-02-01"},
                      DayCase{"LeapDay", "29/02/2024", "2024-02-29"},
                      DayCase{"NoLeapDayIn2026", "2026-02-29", std::nullopt},
                      DayCase{"MonthThirteen", "2026-13-01", std::nullopt},
                      DayCase{"DayZero", "00/12/2026", std::nullopt},
                      DayCase{"TwoDigitYear", "14/12/26", std::nullopt},
                      DayCase{"DashesTheSpanishWay", "14-12-2026", std::nullopt},
                      DayCase{"TrailingBlank", "2026-12-14 ", std::nullopt},
                      DayCase{"SignedDay", "-1/12/2026", std::nullopt},
                      DayCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class SurveyDateTest : public BookTest {
protected:
    SurveyDateTest() { book.setClock([] { return std::string("2026-12-14 06:18:40"); }); }
};

TEST_F(SurveyDateTest, TheFirstBookingDatesTheRunAndItsUndoTakesTheDayBack) {
    benchMark();
    EXPECT_EQ(book.run().survey[SurveyField::Date], "2026-12-14");
    EXPECT_EQ(book.undoName(), "añadir BM1"); // the booking names the change, not the date
    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    book.setClock([] { return std::string("2026-12-15 07:00:00"); });
    ASSERT_EQ(turningPoint("C2", "1", "0.5"), std::nullopt);
    EXPECT_EQ(book.run().survey[SurveyField::Date], "2026-12-14"); // later bookings leave it

    ASSERT_EQ(book.undo(), std::nullopt);
    ASSERT_EQ(book.undo(), std::nullopt);
    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_TRUE(book.run().entries.empty());
    EXPECT_EQ(book.run().survey, SurveyRecord{});
    ASSERT_EQ(book.redo(), std::nullopt);
    EXPECT_EQ(book.run().survey[SurveyField::Date], "2026-12-14");
}

TEST_F(SurveyDateTest, ADayGivenBeforeTheFirstBookingStandsAndUndoRedoSwapTheRecord) {
    SurveyRecord given;
    given[SurveyField::Date] = "2026-12-10";
    given[SurveyField::Observer] = "M. Núñez";
    given[SurveyField::Notes] = "Mira invar.\nTiempo estable.";
    ASSERT_EQ(book.setSurvey(given), std::nullopt);
    EXPECT_EQ(book.undoName(), "cambiar los datos de la nivelación");
    benchMark();
    EXPECT_EQ(book.run().survey, given);
    EXPECT_TRUE(book.run().corrections.empty());

    SurveyRecord changed = given;
    changed[SurveyField::Booker] = "J. Peña";
    ASSERT_EQ(book.setSurvey(changed), std::nullopt);
    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_EQ(book.run().survey, given);
    ASSERT_EQ(book.redo(), std::nullopt);
    EXPECT_EQ(book.run().survey, changed);
    EXPECT_TRUE(book.run().corrections.empty()); // like the header, never a correction
}

// A day the run file would refuse when it is opened again ("la fecha «…» no es un día
// válido") is refused when it is given, and nothing is kept: otherwise the run, written,
// could not be opened again.
TEST_F(SurveyDateTest, ADayTheFileWouldNotReadAgainIsRefusedAndNothingKept) {
    benchMark();
    const SurveyRecord before = book.run().survey;
    SurveyRecord typedDate = before;
    typedDate[SurveyField::Date] = "14/12/2026";
    SurveyRecord undatedTest = before;
    undatedTest.collimation.emplace(); // a test with no day
    for (const SurveyRecord& given : {typedDate, undatedTest}) {
        const auto refused = book.setSurvey(given);
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->detail.find("no es un día válido"), std::string::npos) << refused->detail;
        EXPECT_EQ(book.run().survey, before);
    }
}

} // namespace
} // namespace tarquela
