// The run document's one change event: every command that changes the run tells every
// observer once, naming what changed; a refused command, or one that changes nothing,
// tells nobody.

#include "book_fixture.h"
#include "lent_store.h"

#include <string>
#include <vector>

namespace tarquela {
namespace {

struct EventLog : DocumentObserver {
    std::vector<DocumentChange> events;
    void documentChanged(const DocumentChange& change) override { events.push_back(change); }
};

// A change to rows only: inserted, removed and changed records (first, last).
DocumentChange rows(RecordRange inserted, RecordRange removed, RecordRange changed) {
    DocumentChange change;
    change.rowsInserted = inserted;
    change.rowsRemoved = removed;
    change.rowsChanged = changed;
    change.undoState = true;
    return change;
}

constexpr RecordRange kNone{};

class DocumentChangeTest : public BookTest {
protected:
    DocumentChangeTest() {
        book.setClock([] { return std::string("2026-12-14 08:00:00"); });
        book.addObserver(&log);
    }
    ~DocumentChangeTest() override { book.removeObserver(&log); }

    // The events of `command`, which must be kept (or refused when `refused`).
    std::vector<DocumentChange> eventsOf(const std::function<std::optional<Message>()>& command,
                                         bool refused = false) {
        log.events.clear();
        EXPECT_EQ(command().has_value(), refused);
        return log.events;
    }

    // The records whose set-up fails a check of the run's standard.
    std::vector<int> failingRecords() const {
        std::vector<int> records;
        for (std::size_t entry = 0; entry < book.run().entries.size(); ++entry) {
            if (book.checks().fails(book.reduction(), entry)) {
                records.push_back(static_cast<int>(entry) + 1);
            }
        }
        return records;
    }

    EventLog log;
};

TEST_F(DocumentChangeTest, EachCommandTellsOnceWhatItChanged) {
    // Numbered by hand from the book's rules: n records, the pending row n + 1; a record
    // booked or taken out anywhere adds or drops the book's last row and changes every
    // row from its place on, the pending row included while rows pass it.
    benchMark(); // BM1: 1 record
    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    ASSERT_EQ(intermediateSight("A", "2.5"), std::nullopt); // 3 records

    EXPECT_EQ(eventsOf([&] { return turningPoint("C2", "1", "0.5"); }),
              std::vector{rows({4, 4}, kNone, {4, 5})});
    EXPECT_EQ(eventsOf([&] { return book.deleteLast(); }),
              std::vector{rows(kNone, {4, 4}, {4, 4})});
    // A reading of record 2 corrected: rows 2 and 3 reduced again; the log grows.
    DocumentChange corrected = rows(kNone, kNone, {2, 3});
    corrected.log = true;
    EXPECT_EQ(eventsOf([&] { return book.editCell(2, LevelTable::Foresight, "0.7"); }),
              std::vector{corrected});
    // Record 2 removed: the book loses its last row, rows 2 on (pending 3) change, and
    // with C1's 1.25 gone the run's places fall from 2 to 1 (BM1's 1.5, A's 2.5).
    DocumentChange removed = rows(kNone, {3, 3}, {2, 3});
    removed.log = removed.display = true;
    EXPECT_EQ(eventsOf([&] { return book.removeRecord(2); }), std::vector{removed});
    // Its undo puts it back: the closing record does not move, as none is chosen.
    DocumentChange putBack = rows({3, 3}, kNone, {2, 4});
    putBack.log = putBack.display = true;
    EXPECT_EQ(eventsOf([&] { return book.undo(); }), std::vector{putBack});
    EXPECT_EQ(eventsOf([&] { return book.redo(); }), std::vector{removed});

    DocumentChange header;
    header.header = header.undoState = true;
    EXPECT_EQ(eventsOf([&] { return book.setHeader(HeaderField::Project, "Canal"); }),
              std::vector{header});
    // A new bench mark under records reduces them all again, and is logged.
    DocumentChange benchMark = rows(kNone, kNone, {1, 2});
    benchMark.benchMark = benchMark.log = true;
    EXPECT_EQ(eventsOf([&] { return book.setBenchMark("90"); }), std::vector{benchMark});
    EXPECT_EQ(benchMark.firstReducedRecord(), 1);
    ClosingSettings settings;
    settings.tolerance = "Segundo orden (1933)";
    DocumentChange closing;
    closing.closing = closing.undoState = true;
    EXPECT_EQ(eventsOf([&] { return book.setClosing(settings); }), std::vector{closing});
    EXPECT_EQ(closing.firstReducedRecord(), 0);
    EXPECT_EQ(eventsOf([&] { return book.undo(); }), std::vector{closing});
    // The run's own record: one event, no row, nothing logged.
    SurveyRecord survey = book.run().survey;
    survey[SurveyField::Observer] = "M. Núñez";
    DocumentChange surveyed;
    surveyed.survey = surveyed.undoState = true;
    EXPECT_EQ(eventsOf([&] { return book.setSurvey(survey); }), std::vector{surveyed});
    EXPECT_EQ(eventsOf([&] { return book.undo(); }), std::vector{surveyed});
    EXPECT_TRUE(eventsOf([&] { return book.setSurvey(book.run().survey); }).empty());

    // Another run: every view anew, the history forgotten.
    const std::vector<DocumentChange> opened = eventsOf([&] { return book.open(workedRun()); });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].runOpened && opened[0].undoState && opened[0].header &&
                opened[0].benchMark && opened[0].closing && opened[0].log && opened[0].survey);
}

TEST_F(DocumentChangeTest, ARefusedCommandOrOneThatChangesNothingTellsNobody) {
    ScriptedStore store;
    ASSERT_EQ(book.open(workedRun(), lent(store)), std::nullopt);
    // Refused by the run's rules, by the exact range, by the store.
    EXPECT_TRUE(eventsOf([&] { return book.removeRecord(1); }, true).empty());
    EXPECT_TRUE(
        eventsOf([&] { return book.editCell(2, LevelTable::Foresight, "1e5"); }, true).empty());
    EXPECT_TRUE(eventsOf([&] { return book.setBenchMark("9999999999999999.99"); }, true).empty());
    store.fails = true;
    EXPECT_TRUE(eventsOf([&] { return book.setHeader(HeaderField::Section, "2"); }, true).empty());
    EXPECT_TRUE(eventsOf([&] { return book.deleteLast(); }, true).empty());
    // Nothing to change: the same text, nothing to undo.
    store.fails = false;
    EXPECT_TRUE(eventsOf([&] { return book.setHeader(HeaderField::Section, ""); }).empty());
    EXPECT_TRUE(eventsOf([&] { return book.editCell(2, LevelTable::Backsight, "1.250"); }).empty());
    EXPECT_TRUE(eventsOf([&] { return book.undo(); }).empty());
    EXPECT_TRUE(store.committed.empty());
}

// Shown to the run's decimal places, every row depends on the finest reading: one read
// finer anywhere, or a bench mark given finer, rewrites them all, and so does the
// choice of display (the window's, which tells its views: book_digits_test), which
// changes nothing of the run and goes on no history.
TEST_F(DocumentChangeTest, ARunsNewDecimalPlacesRewriteEveryRow) {
    bookDigits = true;
    benchMark("100", "1.5");
    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    // Readings to the run's places too: 1.5 booked shows 1.50.
    EXPECT_EQ(row(1), (Row{"1", "BM1", "1.50", "", "", "101.50", "100.00"}));
    // C2 to the millimetre: 3 places from now on, every row; only C2 is reduced.
    DocumentChange finer = rows({3, 3}, kNone, {3, 4});
    finer.display = true;
    EXPECT_EQ(eventsOf([&] { return turningPoint("C2", "0", "1.005"); }), std::vector{finer});
    EXPECT_EQ(finer.firstReducedRecord(), 3);
    // C3 no finer: only its own row and the pending one.
    EXPECT_EQ(eventsOf([&] { return turningPoint("C3", "0", "1"); }),
              std::vector{rows({4, 4}, kNone, {4, 5})});
    bookDigits = false;
    EXPECT_EQ(book.undoName(), "añadir C3");
    // 101.5 + 1.25 − 0.75 = 102 (C1's HI); 102 − 1.005 = 100.995; 100.995 − 1 = 99.995.
    EXPECT_EQ(row(4), (Row{"4", "C3", "", "", "1", "99.995", "99.995"}));
    bookDigits = true;
    EXPECT_EQ(row(1), (Row{"1", "BM1", "1.500", "", "", "101.500", "100.000"}));
    EXPECT_EQ(row(2), (Row{"2", "C1", "1.250", "", "0.750", "102.000", "100.750"}));
    EXPECT_EQ(row(4), (Row{"4", "C3", "", "", "1.000", "99.995", "99.995"}));
    EXPECT_EQ(shown().difference, "-0.005");
}

TEST_F(DocumentChangeTest, TheHistoryIsBoundedAndANewChangeForgetsWhatWasUndone) {
    benchMark();
    for (std::size_t i = 0; i < RunDocument::kUndoDepth + 5; ++i) {
        // Two fields in turn: typing one field again would continue its undo item.
        ASSERT_EQ(book.setHeader(i % 2 == 0 ? HeaderField::Project : HeaderField::Location,
                                 std::to_string(i)),
                  std::nullopt);
    }
    std::size_t undone = 0;
    while (book.canUndo()) {
        ASSERT_EQ(book.undo(), std::nullopt);
        ++undone;
    }
    EXPECT_EQ(undone, RunDocument::kUndoDepth);
    // The oldest changes are forgotten: the bench mark and the first five headers stay.
    EXPECT_EQ(book.run().header[0], "4");
    EXPECT_EQ(book.run().entries.size(), 1u);
    ASSERT_EQ(book.redo(), std::nullopt);
    ASSERT_EQ(book.setHeader(HeaderField::Location, "Norte"), std::nullopt);
    EXPECT_FALSE(book.canRedo());
    EXPECT_EQ(book.undoName(), "cambiar el encabezado");
}

TEST_F(DocumentChangeTest, TheChecksFollowTheStandardAndACorrectionReachesOnlyItsSetUp) {
    // BM1 1.5; C1 1.25 / 0.75; A 2.5; C2 1 / 0.5; BM2 / 1: set-up 1 is BM1 → C1
    // (records 1-2), set-up 2 C1 → C2 with the side shot A (records 2-4), set-up 3 C2 → BM2
    // (records 4-5). Against a highest staff reading of 2 m nothing of the line fails: A's
    // 2.5 is a side shot, not a sight of the line.
    benchMark();
    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    ASSERT_EQ(intermediateSight("A", "2.5"), std::nullopt);
    ASSERT_EQ(turningPoint("C2", "1", "0.5"), std::nullopt);
    ASSERT_EQ(turningPoint("BM2", "", "1"), std::nullopt);
    StandardSettings highest;
    highest.name = "Personalizada";
    highest.custom[indexOf(Limit::MaximumReading)] = "2";

    std::vector<DocumentChange> events = eventsOf([&] { return book.setStandard(highest); });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].standard);
    EXPECT_EQ(events[0].checks, (RecordRange{1, 5}));
    EXPECT_TRUE(failingRecords().empty());

    // C2's foresight read as 2.5 fails set-up 2 only: C2 and the side shot A read from it
    // are marked. C2 is in set-ups 2 and 3, so the checks told are theirs, records 2 to 5,
    // and not set-up 1's record 1.
    events = eventsOf([&] { return book.editCell(4, LevelTable::Foresight, "2.5"); });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].standard);
    EXPECT_EQ(events[0].checks, (RecordRange{2, 5}));
    EXPECT_EQ(failingRecords(), (std::vector<int>{3, 4}));

    // A header changes no check; the undo of the correction clears the marks; the undo of
    // the standard takes every mark away.
    events = eventsOf([&] { return book.setHeader(HeaderField::Project, "Norte"); });
    EXPECT_TRUE(events[0].checks.empty());
    ASSERT_EQ(book.undo(), std::nullopt);
    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_TRUE(failingRecords().empty());
    ASSERT_EQ(book.redo(), std::nullopt);
    EXPECT_EQ(failingRecords(), (std::vector<int>{3, 4}));
    ASSERT_EQ(book.undo(), std::nullopt);
    events = eventsOf([&] { return book.undo(); });
    EXPECT_TRUE(events[0].standard);
    EXPECT_FALSE(book.checks().standard());
}

TEST_F(DocumentChangeTest, TypedDistancesAreCheckedAsTheyAreCorrectedAndUndone) {
    // A run booked by hand, BM1 → C1 → C2, against a custom standard: no sight over 50 m,
    // back and fore of a set-up within 5 m of each other.
    benchMark();
    ASSERT_EQ(turningPoint("C1", "1.25", "0.75"), std::nullopt);
    ASSERT_EQ(turningPoint("C2", "1", "0.5"), std::nullopt);
    StandardSettings standard;
    standard.name = "Personalizada";
    standard.custom[indexOf(Limit::SightLength)] = "50";
    standard.custom[indexOf(Limit::SetUpImbalance)] = "5";
    ASSERT_EQ(book.setStandard(standard), std::nullopt);
    using L = LevelTable;
    // Set-up 1, BM1 → C1: 40 m back, 38 m fore, 2 m apart; it meets both limits.
    ASSERT_EQ(book.editCell(1, L::BackDistance, "40"), std::nullopt);
    ASSERT_EQ(book.editCell(2, L::ForeDistance, "38"), std::nullopt);
    EXPECT_EQ(table().cell(2, L::ForeDistance), "38");
    EXPECT_TRUE(failingRecords().empty());

    // The foresight corrected to 52 m: over 50 m and 40 − 52 = −12 m, past 5 m. Set-up 1
    // fails: the bench mark and C1, whose foresight closes it, are marked at once.
    const std::vector<DocumentChange> events =
        eventsOf([&] { return book.editCell(2, L::ForeDistance, "52,0"); });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].checks, (RecordRange{1, 3}));
    EXPECT_TRUE(events[0].log);
    EXPECT_EQ(failingRecords(), (std::vector<int>{1, 2}));
    EXPECT_EQ(book.undoName(), "corregir Dist. adelante de C1");
    EXPECT_EQ(book.run().corrections.back(),
              (Correction{"2026-12-14 08:00:00", "Dist. adelante", 2, "C1", "38", "52.0"}));
    const std::string tooltip = book.checks().failureText(book.run(), book.reduction(), 1).value();
    EXPECT_NE(tooltip.find("Longitud de visual adelante 52 m (límite 50 m)"), std::string::npos)
        << tooltip;

    // Undone, the distance and the marks are as they were; the undo is logged.
    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_EQ(book.run().entries[1].fore.distance, reading("38"));
    EXPECT_TRUE(failingRecords().empty());
    EXPECT_EQ(book.run().corrections.back().action, "Deshacer Dist. adelante");

    // An emptied cell takes the distance away: the set-up's balance is no longer checked,
    // and the same length written again corrects nothing.
    ASSERT_EQ(book.editCell(2, L::ForeDistance, " "), std::nullopt);
    EXPECT_EQ(book.run().entries[1].fore.distance, std::nullopt);
    EXPECT_EQ(table().cell(2, L::ForeDistance), "");
    const std::uint64_t changes = book.changeCount();
    ASSERT_EQ(book.editCell(1, L::BackDistance, "40.00"), std::nullopt);
    EXPECT_EQ(book.changeCount(), changes);
}

} // namespace
} // namespace tarquela
