// Corrections through the main window, as a surveyor makes them: a cell of the grid
// typed over (F2, a double-click, or typing on it; Enter commits, Esc cancels), a
// record inserted or removed where the grid's current row is (Edicion, the Delete key),
// undo and redo from the keyboard, and the list of corrections. What the window shows
// afterwards is read back from the grid and the boxes.

#include "lent_store.h"
#include "report_fixture.h"
#include "window_fixture.h"
#include "shown_book.h"

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QSignalSpy>

#include <functional>

namespace tarquela {
namespace {

using L = LevelTable;
constexpr const char* kTime = "2026-12-13 22:40:05";
constexpr const char* kNotNumeric = "Por favor Escriba  valor numericos en los cuadro de Texto";

const std::vector<Cells> kWorkedRun = {
    {"1", "BM1", "1.5", "", "", "101.5", "100"},
    {"2", "C1", "1.25", "", "0.75", "102", "100.75"},
    {"3", "A", "", "2.5", "", "", "99.5"},
    {"4", "BM2", "", "", "1", "101", "101"},
};

// A store that keeps every change, or refuses every one, as a full disk does.
struct FlakyStore : RunStore {
    bool fails = false;
    std::optional<StoreFailure> commit(const Run&, const std::vector<RunStep>&) override {
        if (fails) {
            return StoreFailure{StoreFailureKind::DiskFull, "Libreta.tarquela"};
        }
        return std::nullopt;
    }
};

class GridCorrectionsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        book.setClock([] { return std::string(kTime); });
    }

public:
    // What a table of cases does with the window.
    using WindowTest::clickOn;
    using WindowTest::press;

    QTableView& view() { return *child<QTableView>("Tarqcuadri"); }
    QModelIndex cellOf(int record, int column) { return grid().index(record - 1, column); }
    QPoint centreOf(int record, int column) {
        view().scrollTo(cellOf(record, column));
        return view().visualRect(cellOf(record, column)).center();
    }
    void clickCell(int record, int column) {
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, centreOf(record, column));
    }
    void doubleClickCell(int record, int column) {
        // A double-click is a click, then a second press that the system calls double.
        const QPoint at = centreOf(record, column);
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, at);
    }
    bool editing() {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->parentWidget() == view().viewport();
    }
    // Enter (or Esc) in a cell's editor: the item view commits what was typed once the
    // editor has done with the key, from the event loop, as it does for a surveyor.
    void finishEdit(Qt::Key key = Qt::Key_Return, Qt::KeyboardModifiers modifiers = {}) {
        press(key, modifiers);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !editing(); }, 2000)) << "the editor stayed open";
    }
    // The message box that `act` opens, closed with its OK button whenever it comes.
    template <class Act> std::optional<SeenBox> boxDuring(Act act) {
        std::optional<SeenBox> seen;
        QTimer closer;
        closer.callOnTimeout([&seen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = SeenBox{box->objectName().toStdString(),
                               box->windowTitle().toStdString(),
                               box->text().toStdString(),
                               box->informativeText().toStdString(),
                               box->icon(),
                               static_cast<int>(box->buttons().size())};
                box->button(QMessageBox::Ok)->click();
            }
        });
        closer.start(5);
        act();
        static_cast<void>(QTest::qWaitFor([&] { return seen.has_value(); }, 1000));
        return seen;
    }
    // Key by key, each to whatever has the focus when it is pressed: the first key
    // typed on a cell opens its editor, and the rest go into it.
    void typeEach(const char* keys) {
        for (const QChar key : QString::fromUtf8(keys)) {
            QTest::keyClicks(QApplication::focusWidget(), QString(key));
        }
    }
    void typeWorkedRun() {
        typeBenchMark("100");
        typeTurningPoint("C1", "1.25", "0.75");
        typeIntermediateSight("A", "2.5");
        typeTurningPoint("BM2", "", "1");
    }
    std::vector<Cells> records() {
        std::vector<Cells> rows = allGridRows();
        rows.pop_back(); // the pending row
        return rows;
    }
    std::string item(const char* name) { return child<QAction>(name)->text().toStdString(); }
    void trigger(const char* name) { child<QAction>(name)->trigger(); }
    void backToTheWindow() {
        // A window manager hands the activation back when a message box closes.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    std::vector<std::string> loggedActions() {
        std::vector<std::string> actions;
        for (const Correction& correction : book.run().corrections) {
            actions.push_back(correction.action);
        }
        return actions;
    }
};

// ---- the surveyor's correction on a long run

TEST_F(GridCorrectionsTest, TheFifthReadingOfASixtyRecordRunInAFewKeystrokes) {
    // Booked through the window's boxes and add command: turning points on the odd
    // records, an intermediate sight between each two.
    box("TXTCota")->setText(QStringLiteral("100"));
    box("TPunto")->setText(QStringLiteral("BM1"));
    box("TVAT")->setText(QStringLiteral("1.5"));
    window.addEntry();
    for (int record = 2; record <= 60; ++record) {
        const std::string n = std::to_string(record);
        if (record % 2 == 1) {
            window.selectMode(EntryMode::TurningPoint);
            box("TPunto")->setText(QString::fromStdString("C" + n));
            box("TVAT")->setText(QString::fromStdString("1." + n));
            box("VAD")->setText(QString::fromStdString("0." + n));
        } else {
            window.selectMode(EntryMode::IntermediateSight);
            box("TXTPUNTO")->setText(QString::fromStdString("P" + n));
            box("TXTVI")->setText(QString::fromStdString("2." + n));
        }
        window.addEntry();
    }
    const std::vector<Cells> booked = records();
    ASSERT_EQ(booked.size(), 60u);
    ASSERT_EQ(booked[4][L::Foresight], "0.5");
    QSignalSpy changed(&grid(), &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&grid(), &QAbstractItemModel::modelReset);

    // Click, type, Enter.
    clickCell(5, L::Foresight);
    typeEach("0,9");
    finishEdit();

    // Every record as a book reduced from scratch with the corrected reading shows it.
    tarquela::Run corrected = book.run();
    corrected.entries[4].fore.reading = Decimal::of(9, 1);
    RunDocument fresh;
    ASSERT_EQ(fresh.open(corrected), std::nullopt);
    const std::vector<Cells> shown = records();
    for (int record = 1; record <= 60; ++record) {
        SCOPED_TRACE(record);
        const Cells& row = shown[static_cast<std::size_t>(record - 1)];
        for (int column = 0; column < L::kColumns; ++column) {
            EXPECT_EQ(row[static_cast<std::size_t>(column)], shownTable(fresh).cell(record, column));
        }
        // Every elevation from the corrected record on follows it; none before it moves.
        const bool follows =
            row[L::Elevation] != booked[static_cast<std::size_t>(record - 1)][L::Elevation];
        EXPECT_EQ(follows, record >= 5);
    }
    const ResultTexts freshResults = resultTexts(fresh.run(), fresh.reduction(), shownDisplay(fresh));
    EXPECT_EQ(text("txtDesnivel"), freshResults.difference);
    EXPECT_EQ(text("TXTSVADEL"), freshResults.sumForesights);
    // Only the corrected record and those after it were repainted; nothing was rebuilt.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 4);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 59);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(focused(), "Tarqcuadri");
    EXPECT_EQ(item("deshacer"), "Des&hacer corregir Vista Adelante (-) de C5");

    // Undone from the grid, redone from a box, and again from a button.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(records(), booked);
    EXPECT_EQ(item("rehacer"), "&Rehacer corregir Vista Adelante (-) de C5");
    clickOn("TPunto");
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(records(), shown);
    child("Cmdborrar")->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(records(), booked);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(records(), shown);
    EXPECT_EQ(loggedActions(),
              (std::vector<std::string>{"Vista Adelante (-)", "Deshacer Vista Adelante (-)",
                                        "Rehacer Vista Adelante (-)", "Deshacer Vista Adelante (-)",
                                        "Rehacer Vista Adelante (-)"}));

    // The printed book shows the correction that stands, once: undone and redone, it
    // is the one the book holds.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("libreta.pdf"));
    QPdfWriter writer(pdf);
    std::string printed;
    for (const std::string& page : printedPages(book, writer, pdf)) {
        printed += page;
    }
    EXPECT_NE(printed.find("Correcciones"), std::string::npos);
    EXPECT_NE(lineWith(printed, {kTime, "Vista Adelante (-)", "5", "C5", "0.5", "0.9"}), "");
    EXPECT_EQ(printed.find("Deshacer"), std::string::npos);
    EXPECT_EQ(printed.find("se deshizo"), std::string::npos);
}

// ---- the ways into a cell

struct EditWayCase {
    const char* name;
    std::function<void(GridCorrectionsTest&)> typeOver; // C1's foresight, to "0,70"
    bool committed;
};

class EditWayTest : public GridCorrectionsTest, public ::testing::WithParamInterface<EditWayCase> {
public:
    void f2() {
        clickCell(2, L::Foresight);
        press(Qt::Key_F2);
    }
    void selectAllAndType(const char* keys) {
        QLineEdit* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "no editor open on the cell";
        EXPECT_EQ(editor->text().toStdString(), "0.75"); // the reading as booked
        editor->selectAll();
        typeEach(keys);
    }
};

TEST_P(EditWayTest, CorrectsTheCellAndEveryLaterRecordOrLeavesThemAsTheyWere) {
    typeWorkedRun();
    GetParam().typeOver(*this);
    if (!GetParam().committed) {
        EXPECT_EQ(records(), kWorkedRun);
        EXPECT_TRUE(book.run().corrections.empty());
        return;
    }
    EXPECT_EQ(records(), (std::vector<Cells>{
                             {"1", "BM1", "1.5", "", "", "101.5", "100"},
                             {"2", "C1", "1.25", "", "0.7", "102.05", "100.8"},
                             {"3", "A", "", "2.5", "", "", "99.55"},
                             {"4", "BM2", "", "", "1", "101.05", "101.05"},
                         }));
    EXPECT_EQ(text("txtDesnivel"), "1.05");
    EXPECT_EQ(text("TXTSVADEL"), "1.7");
    EXPECT_EQ(book.run().corrections,
              (std::vector<Correction>{{kTime, "Vista Adelante (-)", 2, "C1", "0.75", "0.70"}}));
}

INSTANTIATE_TEST_SUITE_P(Ways, EditWayTest,
                         ::testing::Values(EditWayCase{"F2ThenEnter",
                                                       [](GridCorrectionsTest& t) {
                                                           auto& w = static_cast<EditWayTest&>(t);
                                                           w.f2();
                                                           w.selectAllAndType("0,70");
                                                           w.finishEdit();
                                                       },
                                                       true},
                                           EditWayCase{"DoubleClickThenKeypadEnter",
                                                       [](GridCorrectionsTest& t) {
                                                           auto& w = static_cast<EditWayTest&>(t);
                                                           w.doubleClickCell(2, L::Foresight);
                                                           w.selectAllAndType("0,70");
                                                           w.finishEdit(Qt::Key_Enter,
                                                                        Qt::KeypadModifier);
                                                       },
                                                       true},
                                           EditWayCase{"TypingOnTheSelectedCell",
                                                       [](GridCorrectionsTest& t) {
                                                           t.clickCell(2, L::Foresight);
                                                           t.typeEach("0,70");
                                                           t.finishEdit();
                                                       },
                                                       true},
                                           EditWayCase{"EscCancels",
                                                       [](GridCorrectionsTest& t) {
                                                           auto& w = static_cast<EditWayTest&>(t);
                                                           w.f2();
                                                           w.selectAllAndType("0,70");
                                                           w.finishEdit(Qt::Key_Escape);
                                                       },
                                                       false},
                                           EditWayCase{"EnterOnTheReadingAsItWas",
                                                       [](GridCorrectionsTest& t) {
                                                           static_cast<EditWayTest&>(t).f2();
                                                           t.finishEdit();
                                                       },
                                                       false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridCorrectionsTest, ACellThatIsNotAReadingIsRefusedAndKeepsItsValue) {
    typeWorkedRun();
    const Cells textsBefore = shownTexts();
    clickCell(2, L::Foresight);
    typeEach("1.2x");
    const std::optional<SeenBox> seen = boxDuring([&] { finishEdit(); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, kNotNumeric);
    EXPECT_EQ(seen->detail, "Registro 2, Vista Adelante (-): «1.2x» no es una lectura.");
    EXPECT_EQ(seen->objectName, "refusal");
    EXPECT_EQ(records(), kWorkedRun);
    EXPECT_EQ(shownTexts(), textsBefore);
    EXPECT_TRUE(book.run().corrections.empty());
    EXPECT_EQ(item("deshacer"), "Des&hacer añadir BM2"); // nothing new to undo
}

// A correction typed over a cell asks what the entry panel asks about a reading that
// looks wrong, once the editor has gone: Esc leaves the record as booked, Enter corrects.
TEST_F(GridCorrectionsTest, ACorrectionThatLooksWrongAsksAndEscChangesNothing) {
    typeWorkedRun();
    const auto correctAnswering = [&](int record, int column, const char* typed, Qt::Key key) {
        std::string asked;
        QTimer answer;
        answer.callOnTimeout([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->objectName() == QLatin1String("dudaLectura") && asked.empty()) {
                asked = box->text().toStdString();
                QTest::keyClick(box, key);
            }
        });
        answer.start(5);
        clickCell(record, column);
        press(Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        typeEach(typed);
        finishEdit();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.empty(); }, 2000)) << "nothing asked";
        backToTheWindow();
        return asked;
    };
    const bool english = expectsEnglishQuestion();
    const std::string overStaff =
        english ? "1717 m? The staff is 4 m long." : "¿1717 m? La mira mide 4 m.";
    const std::string noBacksight =
        english ? "Turning point without a backsight?" : "¿Punto de cambio sin vista atrás?";

    EXPECT_EQ(correctAnswering(2, L::Foresight, "1717", Qt::Key_Escape), overStaff);
    EXPECT_EQ(correctAnswering(2, L::Backsight, "", Qt::Key_Escape), noBacksight);
    EXPECT_EQ(records(), kWorkedRun);
    EXPECT_TRUE(book.run().corrections.empty());
    EXPECT_EQ(focused(), "Tarqcuadri");

    EXPECT_EQ(correctAnswering(2, L::Foresight, "1717", Qt::Key_Return), overStaff);
    EXPECT_EQ(book.run().entries[1].fore.reading.exactText(), "1717");
    ASSERT_EQ(book.run().corrections.size(), 1u);
    EXPECT_EQ(book.run().corrections[0],
              (Correction{kTime, "Vista Adelante (-)", 2, "C1", "0.75", "1717"}));
}

TEST_F(GridCorrectionsTest, ResultsAndReadingsARecordHasNotStayReadOnly) {
    typeWorkedRun();
    struct Cell {
        int record;
        int column;
    };
    for (const Cell cell : {Cell{2, L::Record}, Cell{2, L::HeightOfInstrument},
                            Cell{2, L::Elevation}, Cell{3, L::Backsight}, Cell{3, L::Foresight},
                            Cell{2, L::Intermediate}, Cell{1, L::Foresight}, Cell{5, L::Point}}) {
        SCOPED_TRACE(std::to_string(cell.record) + "," + std::to_string(cell.column));
        EXPECT_FALSE(grid().flags(cellOf(cell.record, cell.column)).testFlag(Qt::ItemIsEditable));
        clickCell(cell.record, cell.column);
        press(Qt::Key_F2);
        EXPECT_EQ(focused(), "Tarqcuadri"); // no editor opened
        typeEach("5");
        EXPECT_EQ(focused(), "Tarqcuadri");
    }
    EXPECT_EQ(records(), kWorkedRun);
    // The point and the readings a record has are open to correction.
    for (const Cell cell : {Cell{1, L::Point}, Cell{1, L::Backsight}, Cell{2, L::Foresight},
                            Cell{3, L::Intermediate}}) {
        EXPECT_TRUE(grid().flags(cellOf(cell.record, cell.column)).testFlag(Qt::ItemIsEditable));
    }
}

// ---- inserting and removing

TEST_F(GridCorrectionsTest, InsertBeforeTheSelectedRecordThenRemoveOneWithTheDeleteKey) {
    typeWorkedRun();
    // A point forgotten before A: selected in the grid, typed in its mode, inserted.
    clickCell(3, L::Point);
    clickOn("optVI");
    typeKeys("X");
    press(Qt::Key_Tab);
    typeKeys("0.5");
    trigger("insertar");
    EXPECT_EQ(records(), (std::vector<Cells>{
                             {"1", "BM1", "1.5", "", "", "101.5", "100"},
                             {"2", "C1", "1.25", "", "0.75", "102", "100.75"},
                             {"3", "X", "", "0.5", "", "", "101.5"},
                             {"4", "A", "", "2.5", "", "", "99.5"},
                             {"5", "BM2", "", "", "1", "101", "101"},
                         }));
    EXPECT_EQ(text("TXTVI"), "");
    EXPECT_EQ(caption("NOTALB"), "Registro N° 6");
    EXPECT_EQ(focused(), "TXTPUNTO"); // ready to type the next one

    // C1 taken out: its two set-ups become one, read from the bench mark's.
    clickCell(2, L::Elevation);
    press(Qt::Key_Delete);
    EXPECT_EQ(records(), (std::vector<Cells>{
                             {"1", "BM1", "1.5", "", "", "101.5", "100"},
                             {"2", "X", "", "0.5", "", "", "101"},
                             {"3", "A", "", "2.5", "", "", "99"},
                             {"4", "BM2", "", "", "1", "100.5", "100.5"},
                         }));
    EXPECT_EQ(text("txtDesnivel"), "0.5");
    EXPECT_EQ(loggedActions(),
              (std::vector<std::string>{"Insertar registro", "Eliminar registro"}));

    EXPECT_EQ(item("deshacer"), "Des&hacer eliminar C1");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(item("deshacer"), "Des&hacer insertar X");
    trigger("deshacer");
    EXPECT_EQ(records(), kWorkedRun);
    trigger("rehacer");
    EXPECT_EQ(records()[2][L::Point], "X");
}

struct RemoveRefusalCase {
    const char* name;
    std::function<void(GridCorrectionsTest&)> act;
    const char* text;
    const char* detail;
};

class RemoveRefusalTest : public GridCorrectionsTest,
                          public ::testing::WithParamInterface<RemoveRefusalCase> {};

TEST_P(RemoveRefusalTest, SaysWhyAndChangesNothing) {
    typeWorkedRun();
    const Cells textsBefore = shownTexts();
    const std::optional<SeenBox> seen = closeMessageBoxDuring([&] { GetParam().act(*this); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, GetParam().text);
    EXPECT_EQ(seen->detail, GetParam().detail);
    EXPECT_EQ(records(), kWorkedRun);
    EXPECT_EQ(shownTexts(), textsBefore);
    EXPECT_TRUE(book.run().corrections.empty());
}

const char* const kUnsound = "El cambio dejaría la libreta sin sentido";

INSTANTIATE_TEST_SUITE_P(
    Refusals, RemoveRefusalTest,
    ::testing::Values(
        RemoveRefusalCase{"DeleteKeyOnTheBenchMark",
                          [](GridCorrectionsTest& t) {
                              t.clickCell(1, L::Point);
                              t.press(Qt::Key_Delete);
                          },
                          kUnsound,
                          "El registro del BM no se puede eliminar mientras haya otros "
                          "registros: la nivelación empieza en él."},
        RemoveRefusalCase{"DeleteKeyOnThePendingRow",
                          [](GridCorrectionsTest& t) {
                              t.clickCell(5, L::Point);
                              t.press(Qt::Key_Delete);
                          },
                          kUnsound, "No existe el registro 5: la libreta tiene 4 registros."},
        RemoveRefusalCase{"InsertBeforeTheBenchMark",
                          [](GridCorrectionsTest& t) {
                              t.clickCell(1, L::Point);
                              t.trigger("insertar");
                          },
                          kUnsound,
                          "El primer registro es el del BM: no se puede insertar antes de él."},
        RemoveRefusalCase{"NoRecordChosen", [](GridCorrectionsTest& t) { t.trigger("eliminar"); },
                          "Seleccione un registro en la libreta",
                          "Haga clic en el registro que se elimina."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the bench mark and undo

TEST_F(GridCorrectionsTest, ANewBenchMarkUnderBookedRecordsMovesTheWholeRunAndUndoesWithIt) {
    typeWorkedRun();
    clickOn("TXTCota");
    box("TXTCota")->selectAll();
    typeKeys("101");
    goOnPastTheLastPoint([&] { typeTurningPoint("C2", "", "0.5"); });
    EXPECT_EQ(records(), (std::vector<Cells>{
                             {"1", "BM1", "1.5", "", "", "102.5", "101"},
                             {"2", "C1", "1.25", "", "0.75", "103", "101.75"},
                             {"3", "A", "", "2.5", "", "", "100.5"},
                             {"4", "BM2", "", "", "1", "102", "102"},
                             {"5", "C2", "", "", "0.5", "101.5", "101.5"},
                         }));
    EXPECT_EQ(text("txtDesnivel"), "0.5");
    EXPECT_EQ(item("deshacer"), "Des&hacer añadir C2");
    EXPECT_EQ(book.run().corrections,
              (std::vector<Correction>{{kTime, "Cota del BM", 1, "BM1", "100", "101"}}));

    // The bench mark was given to the run as its box let go of the focus, before the
    // entry was typed: two changes, two undos, and the box follows.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(records().size(), 4u);
    EXPECT_EQ(text("TXTCota"), "101");
    EXPECT_EQ(item("deshacer"), "Des&hacer cambiar la cota del BM");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(records(), kWorkedRun);
    EXPECT_EQ(text("TXTCota"), "100");
    EXPECT_EQ(text("txtDesnivel"), "1");
    EXPECT_EQ(loggedActions(), (std::vector<std::string>{"Cota del BM", "Deshacer Cota del BM"}));
}

TEST_F(GridCorrectionsTest, AnUndoTheRunFileRefusesLeavesTheBookAndTheHistoryWhereTheyWere) {
    FlakyStore store;
    ASSERT_EQ(book.open(workedRun(), lent(store)), std::nullopt); // as Archivo › Abrir opens it
    clickCell(2, L::Foresight);
    typeEach("0.7");
    finishEdit();
    const std::vector<Cells> corrected = records();
    ASSERT_EQ(corrected[1][L::Foresight], "0.7");
    ASSERT_EQ(item("deshacer"), "Des&hacer corregir Vista Adelante (-) de C1");

    store.fails = true;
    std::optional<SeenBox> seen =
        closeMessageBoxDuring([&] { press(Qt::Key_Z, Qt::ControlModifier); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, "No se pudo guardar el cambio en «Libreta.tarquela»");
    EXPECT_EQ(seen->detail, "el disco está lleno. La libreta queda como estaba.");
    backToTheWindow();
    EXPECT_EQ(records(), corrected);
    EXPECT_EQ(item("deshacer"), "Des&hacer corregir Vista Adelante (-) de C1");
    EXPECT_FALSE(child<QAction>("rehacer")->isEnabled());

    // Room on the disk again: the same undo goes through, and its redo may fail alike.
    store.fails = false;
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(records(), kWorkedRun);
    store.fails = true;
    seen = closeMessageBoxDuring([&] { press(Qt::Key_Y, Qt::ControlModifier); });
    ASSERT_TRUE(seen.has_value());
    backToTheWindow();
    EXPECT_EQ(records(), kWorkedRun);
    EXPECT_EQ(item("rehacer"), "&Rehacer corregir Vista Adelante (-) de C1");
    store.fails = false;
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(records(), corrected);
    EXPECT_EQ(loggedActions(),
              (std::vector<std::string>{"Vista Adelante (-)", "Deshacer Vista Adelante (-)",
                                        "Rehacer Vista Adelante (-)"}));
}

TEST_F(GridCorrectionsTest, OpeningAnotherRunEmptiesTheHistory) {
    typeWorkedRun();
    ASSERT_TRUE(child<QAction>("deshacer")->isEnabled());
    ASSERT_EQ(book.open(runFrom("50", {benchMarkEntry("BM7", "1")})), std::nullopt);
    EXPECT_FALSE(child<QAction>("deshacer")->isEnabled());
    EXPECT_EQ(item("deshacer"), "Des&hacer");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(records(), (std::vector<Cells>{{"1", "BM7", "1", "", "", "51", "50"}}));
}

// ---- the list of corrections

// A remark is written in its cell like a point's name: kept with the record, logged,
// undone and redone, and no figure of the book moves.
TEST_F(GridCorrectionsTest, ARemarkIsWrittenInItsColumnLoggedAndUndone) {
    typeWorkedRun();
    EXPECT_EQ(grid().headerData(L::Remarks, Qt::Horizontal).toString(),
              QStringLiteral("Observaciones"));
    clickCell(1, L::Remarks);
    press(Qt::Key_F2);
    ASSERT_TRUE(editing());
    EXPECT_EQ(focused(), "observaciones");
    typeEach("clavo en bordillo frente al n.º 14");
    finishEdit();

    EXPECT_EQ(remarkShown(1), "clavo en bordillo frente al n.º 14");
    EXPECT_EQ(book.run().entries[0].remark, "clavo en bordillo frente al n.º 14");
    EXPECT_EQ(records(), kWorkedRun);
    ASSERT_FALSE(book.run().corrections.empty());
    EXPECT_EQ(book.run().corrections.back(),
              (Correction{kTime, "Observaciones", 1, "BM1", "", "clavo en bordillo frente al n.º 14"}));

    // Written over, then both undone in turn, and the last redone.
    clickCell(1, L::Remarks);
    press(Qt::Key_F2);
    press(Qt::Key_End);
    typeEach(" (pintado)");
    finishEdit();
    EXPECT_EQ(remarkShown(1), "clavo en bordillo frente al n.º 14 (pintado)");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(remarkShown(1), "clavo en bordillo frente al n.º 14");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(remarkShown(1), "");
    EXPECT_EQ(book.run().corrections.back(),
              (Correction{kTime, "Deshacer Observaciones", 1, "BM1",
                          "clavo en bordillo frente al n.º 14", ""}));
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(remarkShown(1), "clavo en bordillo frente al n.º 14");
    EXPECT_EQ(records(), kWorkedRun);
}

// Ver › Tres hilos shows each sight's upper and lower wires beside its reading and is
// remembered. The wires booked in their cells give the sight's distance, K·(upper −
// lower) + C with the defaults 100 and 0, set with a log line of its own: the typed
// distance and the wires' never disagree unseen; one undo takes both back.
TEST_F(GridCorrectionsTest, VerTresHilosShowsTheWiresAndTheyGiveTheSightsDistance) {
    typeWorkedRun();
    auto* treshilos = child<QAction>("treshilos");
    ASSERT_TRUE(treshilos->isCheckable());
    EXPECT_EQ(treshilos->text(), QStringLiteral("Tres &hilos"));
    EXPECT_TRUE(view().isColumnHidden(L::BackUpper));
    treshilos->trigger();
    const auto hideAgain = qScopeGuard([&] {
        if (treshilos->isChecked()) {
            treshilos->trigger();
        }
    });
    EXPECT_TRUE(MainWindow::threeWiresSetting());
    const QHeaderView& header = *view().horizontalHeader();
    EXPECT_EQ(header.visualIndex(L::BackUpper), header.visualIndex(L::Backsight) + 1);
    EXPECT_EQ(header.visualIndex(L::BackLower), header.visualIndex(L::Backsight) + 2);
    EXPECT_EQ(header.visualIndex(L::ForeUpper), header.visualIndex(L::Foresight) + 1);
    EXPECT_EQ(header.visualIndex(L::ForeLower), header.visualIndex(L::Foresight) + 2);
    for (const int column : {L::BackUpper, L::BackLower, L::ForeUpper, L::ForeLower}) {
        EXPECT_FALSE(view().isColumnHidden(column)) << column;
    }

    // C1's foresight, 0.75, read on 0.875 and 0.625: 100 × 0.250 = 25 m.
    ASSERT_EQ(book.editCell(2, L::ForeUpper, "0.875"), std::nullopt);
    EXPECT_FALSE(book.run().entries[1].fore.distance.has_value()); // one wire: no distance
    const std::size_t logged = book.run().corrections.size();
    ASSERT_EQ(book.editCell(2, L::ForeLower, "0.625"), std::nullopt);
    EXPECT_EQ(grid().index(1, L::ForeLower).data().toString(), QStringLiteral("0.625"));
    ASSERT_TRUE(book.run().entries[1].fore.distance.has_value());
    EXPECT_EQ(book.run().entries[1].fore.distance->exactText(), "25.000");
    ASSERT_EQ(book.run().corrections.size(), logged + 2);
    EXPECT_EQ(book.run().corrections[logged],
              (Correction{kTime, "Hilo inf. adelante", 2, "C1", "", "0.625"}));
    EXPECT_EQ(book.run().corrections[logged + 1],
              (Correction{kTime, "Dist. adelante", 2, "C1", "", "25.000"}));
    // The middle wire stays the booked reading: no elevation moves.
    EXPECT_EQ(grid().index(1, L::Foresight).data().toString(), QStringLiteral("0.75"));
    EXPECT_EQ(grid().index(1, L::Elevation).data().toString(), QStringLiteral("100.75"));
    EXPECT_FALSE(grid().index(1, L::ForeDistance).data(Qt::BackgroundRole).isValid());

    // A distance typed over the wires' is a correction, logged, and while it disagrees
    // with them (52 m for 25 m) its cell is marked and says what the wires give.
    ASSERT_EQ(book.editCell(2, L::ForeDistance, "52"), std::nullopt);
    EXPECT_EQ(book.run().corrections.back(),
              (Correction{kTime, "Dist. adelante", 2, "C1", "25.000", "52"}));
    EXPECT_TRUE(grid().index(1, L::ForeDistance).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(grid().index(1, L::ForeDistance).data(Qt::ToolTipRole).toString(),
              QStringLiteral("La distancia no concuerda con la de los hilos, 25 m."));
    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_FALSE(grid().index(1, L::ForeDistance).data(Qt::BackgroundRole).isValid());

    ASSERT_EQ(book.undo(), std::nullopt);
    EXPECT_FALSE(book.run().entries[1].fore.lowerWire.has_value());
    EXPECT_FALSE(book.run().entries[1].fore.distance.has_value());
}

TEST_F(GridCorrectionsTest, VerCorreccionesListsTheLogReadOnlyAndFollowsIt) {
    typeWorkedRun();
    clickCell(2, L::Foresight);
    typeEach("0.7");
    finishEdit();
    clickCell(3, L::Point);
    press(Qt::Key_Delete);

    trigger("correcciones");
    auto* list = window.findChild<QDialog*>(QStringLiteral("Correcciones"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    auto* table = list->findChild<QTableView*>(QStringLiteral("tablaCorrecciones"));
    ASSERT_NE(table, nullptr);
    const auto rowOf = [&](int row) {
        Cells cells;
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            cells.push_back(table->model()->index(row, column).data().toString().toStdString());
        }
        return cells;
    };
    const auto summary = [&] {
        return list->findChild<QLabel*>(QStringLiteral("resumen"))->text().toStdString();
    };
    EXPECT_EQ(summary(), "2 correcciones, la más reciente al final.");
    ASSERT_EQ(table->model()->rowCount(), 2);
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(table->model()->headerData(column, Qt::Horizontal).toString().toStdString(),
                  (std::array<std::string, 6>{"Fecha y hora", "Cambio", "Registro", "Punto",
                                              "Valor anterior", "Valor nuevo"}[column]));
        EXPECT_FALSE(
            table->model()->flags(table->model()->index(0, column)).testFlag(Qt::ItemIsEditable));
    }
    EXPECT_EQ(rowOf(0), (Cells{kTime, "Vista Adelante (-)", "2", "C1", "0.75", "0.7"}));
    EXPECT_EQ(rowOf(1),
              (Cells{kTime, "Eliminar registro", "3", "A", "Vista Intermedia (-) 2.5", ""}));

    // Left open while the surveyor undoes the removal in the book.
    trigger("deshacer");
    ASSERT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(rowOf(2), (Cells{kTime, "Deshacer Eliminar registro", "3", "A", "",
                               "Vista Intermedia (-) 2.5"}));
    EXPECT_EQ(summary(), "3 correcciones, la más reciente al final.");
    // Asked for again, the same window comes forward.
    trigger("correcciones");
    EXPECT_EQ(window.findChildren<QDialog*>(QStringLiteral("Correcciones")).size(), 1);
    list->close();
}

} // namespace
} // namespace tarquela
