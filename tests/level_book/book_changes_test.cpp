// Changes to a booked run: every one checked for soundness, made durable by the store
// before it is shown, and refused whole when either fails.

#include "book_fixture.h"
#include "lent_store.h"

namespace tarquela {
namespace {

// The closing of a run on `record` with a tolerance.
ClosingSettings closingOn(std::optional<int> record, const std::string& tolerance) {
    ClosingSettings settings;
    settings.closingRecord = record;
    settings.tolerance = tolerance;
    return settings;
}

class BookChangesTest : public BookTest {
protected:
    BookChangesTest() {
        book.setClock([] { return std::string("2026-12-13 22:40:05"); });
        EXPECT_EQ(book.open(workedRun(), lent(store)), std::nullopt);
    }
    ScriptedStore store;
};

TEST_F(BookChangesTest, OpeningShowsTheWholeRunAndItsTexts) {
    EXPECT_EQ(table().rowCount(), 6);
    EXPECT_EQ(row(4), (Row{"4", "BM2", "", "", "1", "101", "101"}));
    EXPECT_EQ(row(5), (Row{"5", "", "", "", "", "", ""}));
    EXPECT_EQ(results(), (std::vector<std::string>{"101", "1", "2.75", "1.75", "Registro N° 5"}));
    EXPECT_EQ(panel().benchMark.text, "100");
    // A run that does not start on its bench mark is not shown.
    const Snapshot before = snapshot();
    EXPECT_NE(book.open(runFrom("100", {intermediateEntry("A", "1")})), std::nullopt);
    expectUnchangedSince(before);
}

TEST_F(BookChangesTest, ACorrectionReducesEveryLaterRecordAndIsKept) {
    Entry c1 = book.run().entries[1];
    c1.fore.reading = reading("0.70");
    ASSERT_EQ(book.apply(ReplaceEntry{1, c1}), std::nullopt);
    EXPECT_EQ(row(2), (Row{"2", "C1", "1.25", "", "0.7", "102.05", "100.8"}));
    EXPECT_EQ(row(3)[6], "99.55");
    EXPECT_EQ(row(4)[6], "101.05");
    EXPECT_EQ(shown().difference, "1.05");
    EXPECT_EQ(shown().sumForesights, "1.7");
    ASSERT_EQ(store.committed.size(), 1u);
    EXPECT_EQ(store.committed[0], RunChange(ReplaceEntry{1, c1}));
}

TEST_F(BookChangesTest, InsertAndRemoveKeepTheRunSoundAndRenumberIt) {
    ASSERT_EQ(book.apply(InsertEntry{2, intermediateEntry("X", "0.5")}), std::nullopt);
    EXPECT_EQ(row(3), (Row{"3", "X", "", "0.5", "", "", "101.5"}));
    EXPECT_EQ(row(4)[1], "A");
    EXPECT_EQ(row(4)[0], "4");
    // Removing a turning point joins its two set-ups: A is read from the first one now.
    ASSERT_EQ(book.apply(RemoveEntry{1}), std::nullopt);
    EXPECT_EQ(row(2), (Row{"2", "X", "", "0.5", "", "", "101"}));
    EXPECT_EQ(row(3), (Row{"3", "A", "", "2.5", "", "", "99"}));
    EXPECT_EQ(row(4), (Row{"4", "BM2", "", "", "1", "100.5", "100.5"}));
    EXPECT_EQ(shown().nextRecord, "Registro N° 5");
}

struct UnsoundCase {
    const char* name;
    RunChange change;
    const char* detail;
};

const UnsoundCase kUnsound[] = {
    {"InsertBeforeTheBenchMark", InsertEntry{0, turningPointEntry("X", "1", "1")},
     "El primer registro es el del BM: no se puede insertar antes de él."},
    {"SecondBenchMark", InsertEntry{2, benchMarkEntry("X", "1")},
     "Solo el primer registro es el del BM: la nivelación empieza en un solo punto de cota "
     "conocida."},
    {"RemoveTheBenchMarkOfARun", RemoveEntry{0},
     "El registro del BM no se puede eliminar mientras haya otros registros: la nivelación "
     "empieza en él."},
    {"BenchMarkBecomesAnIntermediateSight", ReplaceEntry{0, intermediateEntry("BM1", "1")},
     "Una vista intermedia se lee desde una estación: registre antes el BM con su vista atrás."},
    {"TurningPointBecomesABenchMark", ReplaceEntry{1, benchMarkEntry("C1", "1")},
     "Solo el primer registro es el del BM: la nivelación empieza en un solo punto de cota "
     "conocida."},
    {"BenchMarkBecomesATurningPoint", ReplaceEntry{0, turningPointEntry("BM1", "1", "1")},
     "El primer registro es el del BM: la nivelación empieza con la vista atrás en él."},
    {"RemoveBeyondTheRun", RemoveEntry{4},
     "No existe el registro 5: la libreta tiene 4 registros."},
    {"BenchMarkNotAReading", SetBenchMark{"cien"}, "Cota del BM: «cien» no es una lectura."},
};

class UnsoundChangeTest : public BookChangesTest,
                          public ::testing::WithParamInterface<UnsoundCase> {};

TEST_P(UnsoundChangeTest, IsRefusedWithItsReasonAndNothingChanges) {
    const Snapshot before = snapshot();
    const auto refusal = book.apply(GetParam().change);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->detail, GetParam().detail);
    expectUnchangedSince(before);
    EXPECT_EQ(book.run(), workedRun());
    EXPECT_TRUE(store.committed.empty());
}

INSTANTIATE_TEST_SUITE_P(Changes, UnsoundChangeTest, ::testing::ValuesIn(kUnsound),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BookChangesTest, AChangeTheStoreCannotKeepIsRefusedAndNotShown) {
    store.fails = true;
    const Snapshot before = snapshot();
    form.selectMode(EntryMode::TurningPoint);
    panel().point.text = "C2";
    panel().backsight.text = "1";
    panel().foresight.text = "1";
    const auto refusal = form.addEntry();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, "No se pudo guardar el cambio en «Libreta.tarquela»");
    EXPECT_EQ(refusal->detail, "el disco está lleno. La libreta queda como estaba.");
    EXPECT_EQ(snapshot().rows, before.rows);
    EXPECT_EQ(panel().point.text, "C2"); // still there to book again
    EXPECT_NE(book.deleteLast(), std::nullopt);
    EXPECT_NE(book.setBenchMark("90"), std::nullopt);
    EXPECT_NE(book.setHeader(HeaderField::Project, "Canal"), std::nullopt);
    EXPECT_EQ(snapshot().rows, before.rows);
    EXPECT_EQ(book.run(), workedRun());
}

TEST_F(BookChangesTest, BenchMarkChangeIsLoggedAsACorrectionHeaderIsNot) {
    ASSERT_EQ(book.setHeader(HeaderField::Location, "Tramo norte"), std::nullopt);
    ASSERT_EQ(book.setBenchMark("100.5"), std::nullopt);
    EXPECT_EQ(row(4)[6], "101.5");
    const Correction expected{"2026-12-13 22:40:05", "Cota del BM", 1, "BM1", "100", "100.5"};
    ASSERT_EQ(book.run().corrections, std::vector<Correction>{expected});
    ASSERT_EQ(store.logged.size(), 2u);
    EXPECT_EQ(store.logged[0], std::nullopt);
    EXPECT_EQ(store.logged[1], expected);
    EXPECT_EQ(book.run().header[1], "Tramo norte");
}

TEST_F(BookChangesTest, ANewBenchMarkTypedWithAnEntryIsKeptWithItInOneCommit) {
    form.selectMode(EntryMode::TurningPoint);
    panel().benchMark.text = "101";
    panel().point.text = "C2";
    panel().foresight.text = "0.5";
    ASSERT_EQ(form.addEntry(), std::nullopt);
    EXPECT_EQ(store.commits, std::vector<std::size_t>{2});
    EXPECT_EQ(row(5), (Row{"5", "C2", "", "", "0.5", "101.5", "101.5"}));
    EXPECT_EQ(book.run().corrections.size(), 1u);
    // Refused whole: a failed commit keeps neither the bench mark nor the entry.
    store.fails = true;
    form.selectMode(EntryMode::TurningPoint);
    panel().benchMark.text = "102";
    panel().point.text = "C3";
    panel().foresight.text = "0.5";
    EXPECT_NE(form.addEntry(), std::nullopt);
    EXPECT_EQ(book.run().benchMark, "101");
    EXPECT_EQ(book.run().entries.size(), 5u);
    EXPECT_EQ(book.run().corrections.size(), 1u);
}

TEST_F(BookChangesTest, FormLoadIsATrueReset) {
    book.reset();
    EXPECT_EQ(table().rowCount(), 2);
    EXPECT_EQ(row(1), (Row{"1", "", "", "", "", "", ""}));
    EXPECT_EQ(results(), (std::vector<std::string>{"", "", "", "", "Registro N° 1"}));
    EXPECT_EQ(book.store(), nullptr);
    // The next bench mark starts from nothing of the old run.
    benchMark("50", "1");
    EXPECT_EQ(results(), (std::vector<std::string>{"51", "0", "1", "0", "Registro N° 2"}));
}

TEST_F(BookChangesTest, AnEntryBookedWithANewBenchMarkIsOneChangeToUndo) {
    const std::uint64_t before = book.changeCount();
    form.selectMode(EntryMode::TurningPoint);
    panel().benchMark.text = "101";
    panel().point.text = "C2";
    panel().foresight.text = "0.5";
    ASSERT_EQ(form.addEntry(), std::nullopt);
    ASSERT_EQ(book.changeCount(), before + 1);
    EXPECT_EQ(book.undoName(), "añadir C2");
    ASSERT_EQ(store.committed.size(), 2u);
    EXPECT_EQ(store.committed[0], RunChange{SetBenchMark{"101"}});
    // Undone in the opposite order: the entry goes, then the bench mark comes back.
    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_EQ(store.committed, (std::vector<RunChange>{store.committed[0], store.committed[1],
                                                       RemoveEntry{4}, SetBenchMark{"100"}}));
    EXPECT_EQ(book.run().entries, workedRun().entries);
    EXPECT_EQ(book.run().benchMark, "100");
    // A refused command changes nothing, so it is not a change.
    EXPECT_NE(book.apply(RemoveEntry{0}), std::nullopt);
    EXPECT_EQ(book.changeCount(), before + 2);
}

// A header text typed with pauses reaches the book once per pause; undo takes back the
// whole typing at once, while each text was kept as it came. Another field, or any other
// change between, starts a new undo item.
TEST_F(BookChangesTest, AHeaderTypedWithPausesIsUndoneInOneStep) {
    ASSERT_EQ(book.setHeader(HeaderField::Location, "Tra"), std::nullopt);
    ASSERT_EQ(book.setHeader(HeaderField::Location, "Tramo"), std::nullopt);
    ASSERT_EQ(book.setHeader(HeaderField::Location, "Tramo norte"), std::nullopt);
    EXPECT_EQ(store.committed.size(), 3u);
    ASSERT_EQ(book.setHeader(HeaderField::Section, "3"), std::nullopt);
    ASSERT_EQ(book.setHeader(HeaderField::Section, "3B"), std::nullopt);

    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_EQ(book.run().header[2], workedRun().header[2]);
    EXPECT_EQ(book.run().header[1], "Tramo norte");
    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_EQ(book.run().header[1], workedRun().header[1]);
    EXPECT_FALSE(book.canUndo());
    ASSERT_EQ(book.redo(), std::nullopt);
    EXPECT_EQ(book.run().header[1], "Tramo norte");

    // Typing the same field again after another change is a change of its own.
    ASSERT_EQ(book.setBenchMark("100.5"), std::nullopt);
    ASSERT_EQ(book.setHeader(HeaderField::Location, "Tramo sur"), std::nullopt);
    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_EQ(book.run().header[1], "Tramo norte");
    EXPECT_EQ(book.run().benchMark, "100.5");
}

TEST(RunChange, InverseUndoesEachKindOfChange) {
    const tarquela::Run start =
        runFrom("100", {benchMarkEntry("BM1", "1.5"), turningPointEntry("C1", "1.25", "0.75")});
    const RunChange changes[] = {
        InsertEntry{1, intermediateEntry("A", "2")},
        RemoveEntry{1},
        ReplaceEntry{1, turningPointEntry("C9", "1", "2")},
        SetHeader{HeaderField::Section, "3"},
        SetBenchMark{"90"},
        SetClosing{closingOn(2, "Tercer orden (1933)")},
        SetStandard{{"Primer orden (Natmap, Australia)", {}}},
    };
    for (const RunChange& change : changes) {
        tarquela::Run run = start;
        const RunChange inverse = inverseOf(run, change);
        applyTo(run, change);
        EXPECT_NE(run, start);
        applyTo(run, inverse);
        EXPECT_EQ(run, start);
    }
}

struct ClosingRecordCase {
    const char* name;
    std::optional<int> before; // the closing record of the worked run: BM1, C1, A, BM2
    RunChange change;
    std::optional<int> after;
};

TEST(RunChange, TheClosingRecordMovesWithItsRecordAndComesBackOnUndo) {
    const Entry extra = intermediateEntry("X", "1");
    const ClosingRecordCase cases[] = {
        {"insert before it", 2, InsertEntry{1, extra}, 3},
        {"insert right after it", 2, InsertEntry{2, extra}, 2},
        {"insert at the end", 4, InsertEntry{4, extra}, 4},
        {"remove a record before it", 4, RemoveEntry{1}, 3},
        {"remove a record after it", 2, RemoveEntry{3}, 2},
        {"remove it: the run closes on its last record", 2, RemoveEntry{1}, std::nullopt},
        {"correct it", 2, ReplaceEntry{1, turningPointEntry("C9", "1", "2")}, 2},
        {"the last record stays the last", std::nullopt, InsertEntry{1, extra}, std::nullopt},
    };
    for (const ClosingRecordCase& c : cases) {
        tarquela::Run run = workedRun();
        run.closing = closingOn(c.before, "Tercer orden (1933)");
        const tarquela::Run start = run;
        const RunChange inverse = inverseOf(run, c.change);
        applyTo(run, c.change);
        EXPECT_EQ(run.closing.closingRecord, c.after) << c.name;
        EXPECT_EQ(run.closing.tolerance, "Tercer orden (1933)") << c.name;
        applyTo(run, inverse);
        EXPECT_EQ(run, start) << c.name;
    }
}

TEST_F(BookChangesTest, ClosingSettingsAreKeptByTheStoreAndUndoneWithTheRecord) {
    const ClosingSettings settings = closingOn(2, "Segundo orden (1933)");
    ASSERT_EQ(book.setClosing(settings), std::nullopt);
    EXPECT_EQ(book.run().closing, settings);
    EXPECT_EQ(store.committed, std::vector<RunChange>{SetClosing{settings}});
    EXPECT_TRUE(book.run().corrections.empty()); // no record changed
    EXPECT_EQ(book.setClosing(settings), std::nullopt);
    EXPECT_EQ(store.committed.size(), 1u); // the same settings are no change

    // Removing the closing record closes the run on its last one; undoing it puts the
    // record back as the closing record.
    ASSERT_EQ(book.apply(RemoveEntry{1}), std::nullopt);
    EXPECT_EQ(book.run().closing.closingRecord, std::nullopt);
    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_EQ(book.run().closing, settings);

    // A record the run does not have is refused; so is what the store cannot keep.
    const Snapshot before = snapshot();
    for (int record : {0, 5}) {
        const auto refusal = book.setClosing(closingOn(record, ""));
        ASSERT_TRUE(refusal) << record;
        EXPECT_EQ(refusal->detail, "No existe ese registro.");
    }
    store.fails = true;
    EXPECT_NE(book.setClosing(ClosingSettings{}), std::nullopt);
    EXPECT_EQ(book.run().closing, settings);
    expectUnchangedSince(before);
}

} // namespace
} // namespace tarquela
