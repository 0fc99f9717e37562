// Corrections to records already booked: a cell typed over, a record inserted or
// removed anywhere, and the undo and redo of every change. Each follows through the
// whole run, is logged as a paper field book would show it, and is refused whole when
// the run would not be sound, a reading is not one, or the store cannot keep it.

#include "book_fixture.h"
#include "correction_log.h"
#include "lent_store.h"

#include <functional>

namespace tarquela {
namespace {

constexpr const char* kTime = "2026-12-13 22:40:05";
constexpr const char* kNotNumeric = "Por favor Escriba  valor numericos en los cuadro de Texto";

// The worked run, opened with a store: BM1 1.5 | C1 1.25 0.75 | A 2.5 | BM2 0 1.
class CorrectionsTest : public BookTest {
protected:
    CorrectionsTest() {
        book.setClock([] { return std::string(kTime); });
        EXPECT_EQ(book.open(workedRun(), lent(store)), std::nullopt);
    }

    std::vector<std::string> elevations() const {
        std::vector<std::string> column;
        for (int r = 1; r < table().rowCount() - 1; ++r) {
            column.push_back(table().cell(r, LevelTable::Elevation));
        }
        return column;
    }

    ScriptedStore store;
};

// ---- cells typed over

struct EditCase {
    const char* name;
    int record;
    int column;
    const char* text;
    std::vector<std::string> elevations; // of every record afterwards
    const char* difference;
    Correction logged;
};

class EditCellTest : public CorrectionsTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditCellTest, EveryLaterElevationFollowsAndTheOldValueIsLogged) {
    const EditCase& c = GetParam();
    ASSERT_EQ(book.editCell(c.record, c.column, c.text), std::nullopt);
    EXPECT_EQ(elevations(), c.elevations);
    EXPECT_EQ(shown().difference, c.difference);
    ASSERT_EQ(book.run().corrections, std::vector<Correction>{c.logged});
    ASSERT_EQ(store.logged.size(), 1u);
    EXPECT_EQ(store.logged[0], c.logged); // kept in the run file with the change
    // The same text again changes nothing and logs nothing.
    const std::uint64_t changes = book.changeCount();
    ASSERT_EQ(book.editCell(c.record, c.column, c.text), std::nullopt);
    EXPECT_EQ(book.changeCount(), changes);
    EXPECT_EQ(book.run().corrections.size(), 1u);
}

using L = LevelTable;

INSTANTIATE_TEST_SUITE_P(
    Cells, EditCellTest,
    ::testing::Values(EditCase{"ForesightWithADecimalComma",
                               2,
                               L::Foresight,
                               "0,70",
                               {"100", "100.8", "99.55", "101.05"},
                               "1.05",
                               {kTime, "Vista Adelante (-)", 2, "C1", "0.75", "0.70"}},
                      EditCase{"BenchMarkBacksightMovesTheWholeRun",
                               1,
                               L::Backsight,
                               "1.6",
                               {"100", "100.85", "99.6", "101.1"},
                               "1.1",
                               {kTime, "Vista Atras (+)", 1, "BM1", "1.5", "1.6"}},
                      EditCase{"IntermediateReadingMovesOnlyItsPoint",
                               3,
                               L::Intermediate,
                               "2.4",
                               {"100", "100.75", "99.6", "101"},
                               "1",
                               {kTime, "Vista Intermedia (-)", 3, "A", "2.5", "2.4"}},
                      EditCase{"EmptiedBacksightIsZero",
                               2,
                               L::Backsight,
                               "",
                               {"100", "100.75", "98.25", "99.75"},
                               "-0.25",
                               {kTime, "Vista Atras (+)", 2, "C1", "1.25", "0"}},
                      EditCase{"PointRenamed",
                               3,
                               L::Point,
                               "A1",
                               {"100", "100.75", "99.5", "101"},
                               "1",
                               {kTime, "Punto", 3, "A", "A", "A1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- refusals

struct RefusedCase {
    const char* name;
    std::function<std::optional<Message>(RunDocument&)> command;
    const char* text;
    const char* detail;
};

// The entry typed in the boxes for the insertions below, its foresight mistyped.
const TypedEntry kMistyped{"C9", "1", "0.5m"};

class RefusedCorrectionTest : public CorrectionsTest,
                              public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCorrectionTest, SaysWhyAndChangesNothing) {
    // A typed entry for the insertions, its foresight mistyped; it must still be there
    // after a refusal. Where it would go is checked before what it holds.
    form.selectMode(EntryMode::TurningPoint);
    panel().point.text = "C9";
    panel().backsight.text = "1";
    panel().foresight.text = "0.5m";
    const Snapshot before = snapshot();
    const std::uint64_t changes = book.changeCount();

    const std::optional<Message> refusal = GetParam().command(book);

    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, GetParam().text);
    EXPECT_EQ(refusal->detail, GetParam().detail);
    expectUnchangedSince(before);
    EXPECT_EQ(book.run(), workedRun());
    EXPECT_TRUE(store.committed.empty());
    EXPECT_EQ(book.changeCount(), changes);
}

const char* const kUnsound = "El cambio dejaría la libreta sin sentido";

INSTANTIATE_TEST_SUITE_P(
    Corrections, RefusedCorrectionTest,
    ::testing::Values(
        RefusedCase{"NotAReading",
                    [](RunDocument& b) { return b.editCell(2, L::Foresight, "1.2x"); }, kNotNumeric,
                    "Registro 2, Vista Adelante (-): «1.2x» no es una lectura."},
        RefusedCase{"BothDecimalMarks",
                    [](RunDocument& b) { return b.editCell(3, L::Intermediate, "2,500.5"); },
                    kNotNumeric, "Registro 3, Vista Intermedia (-): «2,500.5» no es una lectura."},
        RefusedCase{"ForesightEmptied",
                    [](RunDocument& b) { return b.editCell(4, L::Foresight, " "); }, kNotNumeric,
                    "Registro 4, Vista Adelante (-) está vacía."},
        RefusedCase{"NotADistance",
                    [](RunDocument& b) { return b.editCell(2, L::BackDistance, "12m"); },
                    kNotNumeric, "Registro 2, Dist. atrás: «12m» no es una distancia."},
        RefusedCase{"ANegativeDistance",
                    [](RunDocument& b) { return b.editCell(3, L::ForeDistance, "-3"); },
                    kNotNumeric, "Registro 3, Dist. adelante: «-3» no es una distancia: es negativa."},
        RefusedCase{"ADistanceTheBenchMarkHasNot",
                    [](RunDocument& b) { return b.editCell(1, L::ForeDistance, "30"); },
                    "Esa celda no se puede corregir",
                    "Registro 1, Dist. adelante: este registro no lleva esa visual."},
        RefusedCase{"AResultOfTheReduction",
                    [](RunDocument& b) { return b.editCell(2, L::Elevation, "100"); },
                    "Esa celda no se puede corregir",
                    "Registro 2, Cota: la calcula la libreta a partir de las lecturas."},
        RefusedCase{"AReadingTheKindHasNot",
                    [](RunDocument& b) { return b.editCell(3, L::Backsight, "1"); },
                    "Esa celda no se puede corregir",
                    "Registro 3, Vista Atras (+): este registro no lleva esa lectura."},
        RefusedCase{"ThePendingRow", [](RunDocument& b) { return b.editCell(5, L::Point, "X"); },
                    kUnsound, "No existe el registro 5: la libreta tiene 4 registros."},
        RefusedCase{
            "BeyondTheExactRange",
            [](RunDocument& b) { return b.editCell(1, L::Backsight, "999999999999999999"); },
            kNotNumeric,
            "Los resultados salen del rango de cálculo exacto (18 cifras): revise las lecturas."},
        RefusedCase{"RemoveTheBenchMark", [](RunDocument& b) { return b.removeRecord(1); },
                    kUnsound,
                    "El registro del BM no se puede eliminar mientras haya otros registros: la "
                    "nivelación empieza en él."},
        RefusedCase{"RemoveThePendingRow", [](RunDocument& b) { return b.removeRecord(5); },
                    kUnsound, "No existe el registro 5: la libreta tiene 4 registros."},
        RefusedCase{"InsertBeforeTheBenchMark", [](RunDocument& b) { return b.insertBefore(1, kMistyped); },
                    kUnsound, "El primer registro es el del BM: no se puede insertar antes de él."},
        RefusedCase{"InsertPastTheEnd", [](RunDocument& b) { return b.insertBefore(7, kMistyped); }, kUnsound,
                    "No existe el registro 7: la libreta tiene 4 registros."},
        RefusedCase{"InsertATypedReadingThatIsNotOne",
                    [](RunDocument& b) { return b.insertBefore(2, kMistyped); }, kNotNumeric,
                    "Vista Adelante (-): «0.5m» no es una lectura."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- inserting and removing

TEST_F(CorrectionsTest, InsertedEntryIsBookedBeforeTheSelectedRecordAndLogged) {
    form.selectMode(EntryMode::IntermediateSight);
    panel().intermediatePoint.text = "X";
    panel().intermediateReading.text = "0.5";
    ASSERT_EQ(form.insertBefore(3), std::nullopt);
    EXPECT_EQ(row(3), (Row{"3", "X", "", "0.5", "", "", "101.5"}));
    EXPECT_EQ(row(4), (Row{"4", "A", "", "2.5", "", "", "99.5"}));
    EXPECT_EQ(shown().nextRecord, "Registro N° 6");
    EXPECT_EQ(panel().intermediatePoint.text, ""); // ready for the next one
    EXPECT_EQ(book.run().corrections, (std::vector<Correction>{{kTime, "Insertar registro", 3, "X",
                                                                "", "Vista Intermedia (-) 0.5"}}));

    // Before the pending row it is the add command: booked at the end, not a correction.
    form.selectMode(EntryMode::TurningPoint);
    panel().point.text = "C3";
    panel().backsight.text = "1.1";
    panel().foresight.text = "0.9";
    ASSERT_EQ(form.insertBefore(6), std::nullopt);
    EXPECT_EQ(row(6), (Row{"6", "C3", "1.1", "", "0.9", "101.2", "100.1"}));
    EXPECT_EQ(book.run().corrections.size(), 1u);
}

TEST_F(CorrectionsTest, RemovingATurningPointJoinsItsTwoSetUpsAndIsLogged) {
    ASSERT_EQ(book.removeRecord(2), std::nullopt);
    // A is now read from the bench mark's set-up, and BM2 closes on it.
    EXPECT_EQ(row(2), (Row{"2", "A", "", "2.5", "", "", "99"}));
    EXPECT_EQ(row(3), (Row{"3", "BM2", "", "", "1", "100.5", "100.5"}));
    EXPECT_EQ(shown().difference, "0.5");
    EXPECT_EQ(book.run().corrections,
              (std::vector<Correction>{{kTime, "Eliminar registro", 2, "C1",
                                        "Vista Atras (+) 1.25, Vista Adelante (-) 0.75", ""}}));
    // The bench mark alone may go: the run is empty again.
    for (int left = 3; left > 0; --left) {
        ASSERT_EQ(book.removeRecord(left), std::nullopt);
    }
    EXPECT_EQ(table().rowCount(), 2);
    EXPECT_EQ(book.run().corrections.back().oldValue, "Vista Atras (+) 1.5");
}

// ---- undo and redo

struct UndoCase {
    const char* name;
    std::function<void(CorrectionsTest&, RunDocument&)> change;
    const char* named;
    std::size_t logged; // log lines the change writes
};

class UndoTest : public CorrectionsTest, public ::testing::WithParamInterface<UndoCase> {
public:
    void typeTurningPoint(const std::string& point) {
        ASSERT_EQ(turningPoint(point, "1", "0.5"), std::nullopt);
    }
    FormBoxes& boxes() { return form; }
};

// What undo must put back: every record, the bench mark and the header, and the
// boxes that show them.
struct RunState {
    std::deque<Entry> entries;
    std::string benchMark;
    std::array<std::string, kHeaderFields> header;
    std::vector<Row> records;
    std::vector<std::string> shown;
    bool operator==(const RunState&) const = default;
};

TEST_P(UndoTest, PutsTheRunBackAndRedoMakesTheChangeAgainEachLogged) {
    const auto state = [this] {
        RunState s{book.run().entries, book.run().benchMark, book.run().header, {}, results()};
        for (int r = 1; r < table().rowCount() - 1; ++r) {
            s.records.push_back(row(r));
        }
        s.shown.push_back(panel().benchMark.text);
        for (const TextBox& box : panel().header) {
            s.shown.push_back(box.text);
        }
        return s;
    };
    const UndoCase& c = GetParam();
    const RunState before = state();
    const std::uint64_t changes = book.changeCount();
    c.change(*this, book);
    ASSERT_EQ(book.changeCount(), changes + 1);
    EXPECT_EQ(book.undoName(), c.named);
    const RunState after = state();
    const std::vector<Correction> logged = book.run().corrections;
    ASSERT_EQ(logged.size(), c.logged);

    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(book.redoName(), c.named);
    const std::vector<Correction>& log = book.run().corrections;
    ASSERT_EQ(log.size(), 2 * c.logged);
    for (std::size_t i = 0; i < c.logged; ++i) {
        const Correction& done = logged[c.logged - 1 - i];
        EXPECT_EQ(log[c.logged + i], (Correction{kTime, "Deshacer " + done.action, done.record,
                                                 done.point, done.newValue, done.oldValue}));
    }

    ASSERT_EQ(book.redo(), std::nullopt);
    EXPECT_EQ(state(), after);
    ASSERT_EQ(book.run().corrections.size(), 3 * c.logged);
    if (c.logged > 0) {
        EXPECT_EQ(book.run().corrections.back().action, "Rehacer " + logged.back().action);
        EXPECT_EQ(book.run().corrections.back().newValue, logged.back().newValue);
    }
    EXPECT_EQ(store.commits.size(), 3u); // the change, its undo and its redo, each kept
}

INSTANTIATE_TEST_SUITE_P(
    EveryChange, UndoTest,
    ::testing::Values(
        UndoCase{"Add",
                 [](CorrectionsTest& t, RunDocument&) {
                     static_cast<UndoTest&>(t).typeTurningPoint("C2");
                 },
                 "añadir C2", 0},
        UndoCase{"AddWithANewBenchMark",
                 [](CorrectionsTest& t, RunDocument&) {
                     static_cast<UndoTest&>(t).boxes().benchMark.text = "101";
                     static_cast<UndoTest&>(t).typeTurningPoint("C2");
                 },
                 "añadir C2", 1},
        UndoCase{"AddWithoutAPointName",
                 [](CorrectionsTest& t, RunDocument&) {
                     static_cast<UndoTest&>(t).typeTurningPoint("");
                 },
                 "añadir el registro 5", 0},
        UndoCase{"DeleteTheLast", [](CorrectionsTest&, RunDocument& b) { b.deleteLast(); },
                 "borrar BM2", 0},
        UndoCase{"CellEdit",
                 [](CorrectionsTest&, RunDocument& b) { b.editCell(2, L::Foresight, "0.7"); },
                 "corregir Vista Adelante (-) de C1", 1},
        UndoCase{"PointEdit",
                 [](CorrectionsTest&, RunDocument& b) { b.editCell(3, L::Point, "A1"); },
                 "corregir Punto de A", 1},
        UndoCase{"Insert",
                 [](CorrectionsTest& t, RunDocument&) {
                     FormBoxes& boxes = static_cast<UndoTest&>(t).boxes();
                     boxes.selectMode(EntryMode::IntermediateSight);
                     boxes.intermediatePoint.text = "X";
                     boxes.intermediateReading.text = "0.5";
                     boxes.insertBefore(3);
                 },
                 "insertar X", 1},
        UndoCase{"Remove", [](CorrectionsTest&, RunDocument& b) { b.removeRecord(2); },
                 "eliminar C1", 1},
        UndoCase{"BenchMark", [](CorrectionsTest&, RunDocument& b) { b.setBenchMark("90"); },
                 "cambiar la cota del BM", 1},
        UndoCase{"Header",
                 [](CorrectionsTest&, RunDocument& b) { b.setHeader(HeaderField::Section, "2"); },
                 "cambiar el encabezado", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CorrectionsTest, AnUndoTheStoreCannotKeepIsRefusedAndCanBeTriedAgain) {
    ASSERT_EQ(book.editCell(2, L::Foresight, "0.7"), std::nullopt);
    const Snapshot corrected = snapshot();
    store.fails = true;
    const auto refusal = book.undo();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, "No se pudo guardar el cambio en «Libreta.tarquela»");
    expectUnchangedSince(corrected);
    EXPECT_EQ(book.run().corrections.size(), 1u); // the refused undo is not logged
    EXPECT_EQ(book.undoName(), "corregir Vista Adelante (-) de C1");
    store.fails = false;
    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_EQ(row(2)[L::Foresight], "0.75");
}

// What stands of the log: an undo takes back the last correction standing, a redo
// puts the last undone back, a new correction makes what was undone final; the log
// itself keeps every line.
TEST_F(CorrectionsTest, TheCorrectionsThatStandAreThoseNotUndone) {
    ASSERT_EQ(book.editCell(2, L::Foresight, "0.7"), std::nullopt); // a: undone, redone
    ASSERT_EQ(book.undo(), std::nullopt);
    ASSERT_EQ(book.redo(), std::nullopt);
    ASSERT_EQ(book.editCell(3, L::Intermediate, "2.4"), std::nullopt); // b: undone for good
    ASSERT_EQ(book.undo(), std::nullopt);
    ASSERT_EQ(book.removeRecord(3), std::nullopt); // c: stands
    ASSERT_EQ(book.editCell(1, L::Point, "BM-1"), std::nullopt); // d: undone
    ASSERT_EQ(book.undo(), std::nullopt);
    ASSERT_EQ(book.run().corrections.size(), 8u); // a, -a, +a, b, -b, c, d, -d

    const StandingCorrections standing = standingCorrections(book.run().corrections);
    std::vector<std::string> kept;
    for (const Correction& correction : standing.standing) {
        kept.push_back(correction.action + " " + std::to_string(correction.record) + " " +
                       correction.newValue);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"Vista Adelante (-) 2 0.7",
                                              "Eliminar registro 3 "}));
    EXPECT_EQ(standing.undone, 2u); // b and d
}

// A digital level's own correction for the earth's curvature belongs to the reading it
// recorded: a reading typed over is the surveyor's and carries none, while renaming the
// point leaves the reading, and its flag, as the level wrote it. Undo gives the level's
// reading back with its flag, so that nobody corrects it a second time.
TEST_F(CorrectionsTest, AReadingTypedOverLosesTheLevelsCurvatureFlagAndUndoGivesItBack) {
    tarquela::Run imported = workedRun();
    imported.entries[1].fore.source = ReadingSource::Measured;
    imported.entries[1].fore.curvatureCorrected = true;
    imported.entries[1].back.source = ReadingSource::Measured;
    imported.entries[1].back.curvatureCorrected = true;
    ASSERT_EQ(book.open(imported, lent(store)), std::nullopt);
    const Sight levelsForesight = imported.entries[1].fore;

    ASSERT_EQ(book.editCell(2, L::Point, "C1bis"), std::nullopt);
    EXPECT_EQ(book.run().entries[1].fore, levelsForesight);

    ASSERT_EQ(book.editCell(2, L::Foresight, "0.70"), std::nullopt);
    const Sight typed = book.run().entries[1].fore;
    EXPECT_FALSE(typed.curvatureCorrected);
    EXPECT_EQ(typed.source, ReadingSource::Typed);
    // The backsight of the same record was not typed over: it keeps the level's flag.
    EXPECT_TRUE(book.run().entries[1].back.curvatureCorrected);
    ASSERT_FALSE(store.committed.empty());
    EXPECT_EQ(store.committed.back(),
              RunChange(ReplaceEntry{1, book.run().entries[1]})); // the file drops it too

    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_EQ(book.run().entries[1].fore, levelsForesight);
    EXPECT_EQ(store.committed.back(), RunChange(ReplaceEntry{1, book.run().entries[1]}));
    ASSERT_EQ(book.redo(), std::nullopt);
    EXPECT_EQ(book.run().entries[1].fore, typed);
}

TEST_F(CorrectionsTest, OpeningARunForgetsTheHistory) {
    ASSERT_EQ(book.removeRecord(3), std::nullopt);
    ASSERT_EQ(book.removeRecord(2), std::nullopt);
    ASSERT_EQ(book.undo(), std::nullopt);
    ASSERT_TRUE(book.canUndo() && book.canRedo());
    ASSERT_EQ(book.open(workedRun()), std::nullopt);
    EXPECT_FALSE(book.canUndo());
    EXPECT_FALSE(book.canRedo());
    EXPECT_EQ(book.undo(), std::nullopt); // nothing to undo is no refusal
    EXPECT_EQ(book.run(), workedRun());
}

} // namespace
} // namespace tarquela
