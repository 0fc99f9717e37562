// Readings that look wrong: a reading longer than the staff, and a turning point booked
// without its backsight that is not the run's last. Each case is worked by hand.

#include "reading_doubts.h"
#include "run.h"
#include "run_builder.h"
#include "run_document.h"

#include <gtest/gtest.h>

namespace tarquela {
namespace {

Decimal value(const char* text) {
    return *parseReading(text).value;
}

struct DoubtCase {
    const char* name;
    const char* staff;           // the run's record's staff length; "" is 4 m
    std::vector<Entry> booked;   // the run so far (the bench mark first)
    Entry typed;                 // the entry about to be booked
    int record;                  // before this record (the pending row's: at the end)
    std::vector<std::string> asked;
};

TEST(ReadingDoubts, AskAboutReadingsLongerThanTheStaffAndARunGoingOnWithoutABacksight) {
    const std::vector<Entry> start{benchMarkEntry("BM1", "1.5")};
    const std::vector<Entry> lastWithout{benchMarkEntry("BM1", "1.5"),
                                         turningPointEntry("C1", "", "0.75")};
    const DoubtCase cases[] = {
        {"millimetres typed without the point", "", start, turningPointEntry("C1", "1.2", "1717"),
         2, {"¿1717 m? La mira mide 4 m."}},
        {"both readings over the staff", "", start, turningPointEntry("C1", "1234", "1717"), 2,
         {"¿1234 m? La mira mide 4 m.", "¿1717 m? La mira mide 4 m."}},
        {"the staff's whole length can be read", "", start, turningPointEntry("C1", "4.000", "1"),
         2, {}},
        {"a staff upside down is bounded alike", "", start, intermediateEntry("A", "-4.2"), 2,
         {"¿-4.2 m? La mira mide 4 m."}},
        {"a longer staff in the record", "5,0", start, intermediateEntry("A", "4.5"), 2, {}},
        {"the bench mark's backsight too", "5", {}, benchMarkEntry("BM1", "15"), 1,
         {"¿15 m? La mira mide 5 m."}},
        {"the last point is booked without a backsight", "", start,
         turningPointEntry("BM2", "", "1"), 2, {}},
        {"the run going on from it asks about it once", "", lastWithout,
         intermediateEntry("A", "1"), 3, {"¿Punto de cambio sin vista atrás?"}},
        {"inserted inside the run it is never the last", "", lastWithout,
         turningPointEntry("C0", "", "1"), 2, {"¿Punto de cambio sin vista atrás?"}},
        {"a staff read at its foot is a reading", "", start, turningPointEntry("C1", "0.000", "1"),
         2, {}},
    };
    for (const DoubtCase& c : cases) {
        tarquela::Run run = runFrom("100", c.booked);
        run.survey[SurveyField::StaffLength] = c.staff;
        std::vector<std::string> asked;
        for (const ReadingDoubt& doubt : bookingDoubts(run, c.typed, c.record)) {
            asked.push_back(doubtQuestion(doubt));
        }
        EXPECT_EQ(asked, c.asked) << c.name;
    }
}

// An imported run is checked whole: only its last point may lack its backsight.
TEST(ReadingDoubts, AnImportedRunIsListedRecordByRecord) {
    const tarquela::Run run =
        runFrom("100", {benchMarkEntry("BM1", "1.5"), turningPointEntry("C1", "", "1717"),
                        turningPointEntry("C2", "1.1", "0.9"), turningPointEntry("BM2", "", "1")});
    std::vector<std::string> listed;
    for (const ReadingDoubt& doubt : runDoubts(run)) {
        listed.push_back(doubtListed(doubt));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"Registro 2 (C1): ¿1717 m? La mira mide 4 m.",
                                                "Registro 2 (C1): ¿Punto de cambio sin vista "
                                                "atrás?"}));
    EXPECT_EQ(staffLength(run.survey), value("4"));
}

// A cell of the grid typed over asks what the entry panel asks, about what the correction
// makes look wrong: what was booked already, and said to be right, is not asked again.
TEST(ReadingDoubts, ACellCorrectedAsksOnlyAboutWhatTheCorrectionMakesLookWrong) {
    using L = LevelTable;
    // BM1; C1 whose foresight 1717 was booked as it stands; C2; BM2 the last point.
    const tarquela::Run run = runFrom(
        "100", {benchMarkEntry("BM1", "1.5"), turningPointEntry("C1", "1.25", "1717"),
                turningPointEntry("C2", "1.1", "0.9"), turningPointEntry("BM2", "", "1")});
    const struct {
        const char* name;
        int record;
        int column;
        const char* text;
        std::vector<std::string> asked;
    } cases[] = {
        {"a reading over the staff", 3, L::Foresight, "1234", {"¿1234 m? La mira mide 4 m."}},
        {"a backsight over the staff", 3, L::Backsight, "1100", {"¿1100 m? La mira mide 4 m."}},
        {"the bench mark's backsight", 1, L::Backsight, "15", {"¿15 m? La mira mide 4 m."}},
        {"a turning point's backsight emptied", 3, L::Backsight, "",
         {"¿Punto de cambio sin vista atrás?"}},
        {"the last point's backsight emptied is how it is booked", 4, L::Backsight, "", {}},
        {"the reading booked over the staff again is not asked", 2, L::Foresight, "1717.0", {}},
        {"the other reading beside it is asked about on its own", 2, L::Backsight, "1717",
         {"¿1717 m? La mira mide 4 m."}},
        {"a reading within the staff", 2, L::Foresight, "1.717", {}},
        {"a text that is no reading is refused, not asked about", 3, L::Foresight, "12a", {}},
        {"a point's name is no reading", 3, L::Point, "1717", {}},
    };
    RunDocument book;
    ASSERT_EQ(book.open(run), std::nullopt);
    for (const auto& c : cases) {
        std::vector<std::string> asked;
        for (const ReadingDoubt& doubt : book.cellDoubts(c.record, c.column, c.text)) {
            asked.push_back(doubtQuestion(doubt));
        }
        EXPECT_EQ(asked, c.asked) << c.name;
    }
    EXPECT_EQ(book.run(), run); // asking changes nothing
}

} // namespace
} // namespace tarquela
