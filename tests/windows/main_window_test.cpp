#include "window_fixture.h"

#include "main_window/lamp_widget.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>

namespace tarquela {
namespace {

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, OpensMaximisedOnAnEmptyBookWithTheFocusInThePointBox) {
    EXPECT_EQ(window.objectName(), "tarquela");
    EXPECT_EQ(window.windowTitle(), "Tarquela");
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(focused(), "TPunto");
    EXPECT_EQ(caption("NOTALB"), "Registro N° 1");
    EXPECT_EQ(allGridRows(), (std::vector<Cells>{{"1", "", "", "", "", "", ""}}));
    const std::vector<std::string> headings{"Registro",
                                            "Punto",
                                            "Vista Atras (+)",
                                            "Vista Intermedia (-)",
                                            "Vista Adelante (-)",
                                            "Alt. Instrumental",
                                            "Cota"};
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(grid().headerData(column, Qt::Horizontal).toString().toStdString(),
                  headings[static_cast<std::size_t>(column)]);
    }
}

TEST_F(MainWindowTest, TheWorkedRunTypedWithTheKeyboardShowsItsRecordsAndResults) {
    QSignalSpy resets(&grid(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&grid(), &QAbstractItemModel::rowsInserted);

    typeBenchMark("100");
    typeTurningPoint("C1", "1.25", "0.75");
    typeIntermediateSight("A", "2.5");
    typeTurningPoint("BM2", "", "1");

    EXPECT_EQ(allGridRows(), (std::vector<Cells>{
                                 {"1", "BM1", "1.5", "", "", "101.5", "100"},
                                 {"2", "C1", "1.25", "", "0.75", "102", "100.75"},
                                 {"3", "A", "", "2.5", "", "", "99.5"},
                                 {"4", "BM2", "", "", "1", "101", "101"},
                                 {"", "", "", "", "", "", ""}, // the pending row
                             }));
    EXPECT_EQ(text("TXTSVATRAS"), "2.75");
    EXPECT_EQ(text("TXTSVADEL"), "1.75");
    EXPECT_EQ(text("txtDesnivel"), "1");
    EXPECT_EQ(caption("NOTALB"), "Registro N° 5");
    // Each entry added one row to the view; the view was never rebuilt.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(inserts.count(), 4);
    // Ready for the next point.
    EXPECT_EQ(focused(), "TPunto");
    EXPECT_EQ(text("TPunto"), "");
}

// ---- refusals

struct RefusalCase {
    const char* name;
    const char* benchMark;         // typed into the bench-mark box, then booked as BM1 1.5
    bool bookBenchMark;            // whether BM1 is booked before the refused entry
    const char* mode;              // option clicked for the refused entry
    std::vector<const char*> keys; // typed from the mode's first box, Tab between
    const char* message;
    const char* detail;
};

class RefusalTest : public WindowTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ShowsTheMessageAndChangesNothing) {
    const RefusalCase& c = GetParam();
    if (c.bookBenchMark) {
        typeBenchMark(c.benchMark);
    } else {
        clickOn("TXTCota");
        typeKeys(c.benchMark);
    }
    clickOn(c.mode);
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
        if (i > 0) {
            press(Qt::Key_Tab);
        }
        typeKeys(c.keys[i]);
    }
    const std::vector<Cells> rowsBefore = allGridRows();
    const Cells textsBefore = shownTexts();

    const std::optional<SeenBox> seen = closeMessageBoxDuring([&] { press(Qt::Key_Return); });

    ASSERT_TRUE(seen.has_value()) << "no message box";
    EXPECT_EQ(seen->text, c.message);
    EXPECT_EQ(seen->detail, c.detail);
    EXPECT_EQ(seen->title, "error");
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
    EXPECT_EQ(seen->buttons, 1);
    EXPECT_EQ(seen->objectName, "refusal");
    // The entry stays in its boxes, to be corrected; the book is as it was.
    EXPECT_EQ(allGridRows(), rowsBefore);
    EXPECT_EQ(shownTexts(), textsBefore);
}

const char* const kNotNumeric = "Por favor Escriba  valor numericos en los cuadro de Texto";

INSTANTIATE_TEST_SUITE_P(
    Entries, RefusalTest,
    ::testing::Values(
        RefusalCase{"ForesightWithBothDecimalMarks",
                    "100",
                    true,
                    "Optcambio",
                    {"C1", "1.25", "1.250,5"},
                    kNotNumeric,
                    "Vista Adelante (-): «1.250,5» no es una lectura."},
        RefusalCase{"ForesightLeftEmpty",
                    "100",
                    true,
                    "Optcambio",
                    {"C1", "1.25", ""},
                    kNotNumeric,
                    "Vista Adelante (-) está vacía."},
        RefusalCase{"BenchMarkBoxEmpty",
                    "",
                    false,
                    "Optcambio",
                    {"BM1", "1.5"},
                    kNotNumeric,
                    "Cota del BM está vacía."},
        RefusalCase{"IntermediateReadingNotANumber",
                    "100",
                    true,
                    "optVI",
                    {"A", "2.5m"},
                    kNotNumeric,
                    "Vista Intermedia (-): «2.5m» no es una lectura."},
        RefusalCase{"IntermediateSightBeforeTheBenchMark",
                    "100",
                    false,
                    "optVI",
                    {"A", "2.5"},
                    "Primero registre la vista atrás en el BM",
                    "Una vista intermedia se lee desde una estación: registre antes el BM con su "
                    "vista atrás."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- delete

struct DeleteCase {
    const char* name;
    std::function<void(WindowTest&)> deleteLast;
};

class DeleteTest : public WindowTest, public ::testing::WithParamInterface<DeleteCase> {
public:
    void clickDelete() { clickOn("Cmdborrar"); }
    void pressCtrlB() { press(Qt::Key_B, Qt::ControlModifier); }
};

TEST_P(DeleteTest, RemovesTheLastRecordAndPutsItsResultsBack) {
    typeBenchMark("100");
    const Cells afterBenchMark = shownTexts();
    typeTurningPoint("C1", "1.25", "0.75");
    ASSERT_EQ(grid().rowCount(), 3);

    GetParam().deleteLast(*this);

    // Record 2 is the pending row again, emptied for the corrected entry.
    EXPECT_EQ(allGridRows(), (std::vector<Cells>{
                                 {"1", "BM1", "1.5", "", "", "101.5", "100"},
                                 {"2", "", "", "", "", "", ""},
                             }));
    EXPECT_EQ(shownTexts(), afterBenchMark);
    EXPECT_EQ(caption("NOTALB"), "Registro N° 2");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DeleteTest,
    ::testing::Values(DeleteCase{"BorrarButton",
                                 [](WindowTest& t) { static_cast<DeleteTest&>(t).clickDelete(); }},
                      DeleteCase{"CtrlBInThePointBox",
                                 [](WindowTest& t) { static_cast<DeleteTest&>(t).pressCtrlB(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- modes

struct ModeCase {
    const char* name;
    bool bookBenchMarkFirst;
    std::vector<const char*> optionsClicked;
    QColor shape1;
    QColor shape2;
    // The mode's controls in tab order; its boxes are the enabled ones.
    std::vector<const char*> tabWalk;
};

class ModeTest : public WindowTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTest, LightsTheLampEnablesTheBoxesEmptiesThemAndSetsTheTabOrder) {
    const ModeCase& c = GetParam();
    if (c.bookBenchMarkFirst) {
        typeBenchMark("100");
        ASSERT_FALSE(box("VAD")->isEnabled()); // the bench mark has no foresight
    }
    typeKeys("typed");
    for (const char* option : c.optionsClicked) {
        clickOn(option);
    }

    EXPECT_EQ(child<LampWidget>("Shape1")->property("fillColor").value<QColor>(), c.shape1);
    EXPECT_EQ(child<LampWidget>("Shape2")->property("fillColor").value<QColor>(), c.shape2);
    EXPECT_TRUE(child("Shape1")->isVisible());
    EXPECT_TRUE(child("Shape2")->isVisible());
    for (const char* name : {"TPunto", "TVAT", "VAD", "TXTPUNTO", "TXTVI"}) {
        const bool inMode = std::find_if(c.tabWalk.begin(), c.tabWalk.end(), [&](const char* n) {
                                return std::string(n) == name;
                            }) != c.tabWalk.end();
        EXPECT_EQ(box(name)->isEnabled(), inMode) << name;
        EXPECT_EQ(text(name), "") << name;
    }
    for (std::size_t i = 0; i < c.tabWalk.size(); ++i) {
        if (i > 0) {
            press(Qt::Key_Tab);
        }
        EXPECT_EQ(focused(), c.tabWalk[i]) << "tab stop " << i;
    }
}

const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    Options, ModeTest,
    ::testing::Values(ModeCase{"IntermediateSight",
                               false,
                               {"optVI"},
                               kRed,
                               kGreen,
                               {"TXTPUNTO", "TXTVI", "Cmdañadir"}},
                      ModeCase{"BackToTurningPoint",
                               false,
                               {"optVI", "Optcambio"},
                               kGreen,
                               kRed,
                               {"TPunto", "TVAT", "VAD", "Cmdañadir"}},
                      // A click on the option already selected runs it again: the surveyor's way to
                      // get the foresight box back after the bench mark.
                      ModeCase{"TurningPointAgainAfterTheBenchMark",
                               true,
                               {"Optcambio"},
                               kGreen,
                               kRed,
                               {"TPunto", "TVAT", "VAD", "Cmdañadir"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the keys that add

struct AddKeyCase {
    const char* name;
    const char* focusOn;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class AddKeyTest : public WindowTest, public ::testing::WithParamInterface<AddKeyCase> {};

TEST_P(AddKeyTest, BooksTheEntryOnceWhereverTheFocusIs) {
    const AddKeyCase& c = GetParam();
    clickOn("Text1_0");
    typeKeys("Camino Real");
    clickOn("TXTCota");
    typeKeys("100");
    clickOn("TPunto");
    typeKeys("BM1");
    press(Qt::Key_Tab);
    typeKeys("1.5");
    child(c.focusOn)->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(focused(), c.focusOn);

    press(c.key, c.modifiers);

    EXPECT_EQ(allGridRows(), (std::vector<Cells>{{"1", "BM1", "1.5", "", "", "101.5", "100"},
                                                 {"", "", "", "", "", "", ""}}));
    EXPECT_EQ(caption("NOTALB"), "Registro N° 2");
    // The key went to the add command, not to the box (Ctrl+A would select all).
    EXPECT_EQ(text("Text1_0"), "Camino Real");
    EXPECT_FALSE(box("Text1_0")->hasSelectedText());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AddKeyTest,
    ::testing::Values(
        AddKeyCase{"EnterInTheBacksight", "TVAT", Qt::Key_Return, Qt::NoModifier},
        AddKeyCase{"KeypadEnterInThePoint", "TPunto", Qt::Key_Enter, Qt::KeypadModifier},
        AddKeyCase{"EnterInTheBenchMark", "TXTCota", Qt::Key_Return, Qt::NoModifier},
        AddKeyCase{"CtrlAInTheBacksight", "TVAT", Qt::Key_A, Qt::ControlModifier},
        AddKeyCase{"CtrlAInTheProjectBox", "Text1_0", Qt::Key_A, Qt::ControlModifier},
        AddKeyCase{"CtrlAInTheGrid", "Tarqcuadri", Qt::Key_A, Qt::ControlModifier},
        AddKeyCase{"EnterOnAModeOption", "Optcambio", Qt::Key_Return, Qt::NoModifier},
        AddKeyCase{"EnterOnTheAddButton", "Cmdañadir", Qt::Key_Return, Qt::NoModifier}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- menus

// The decimal key of a Spanish numeric keypad types a comma: the reading it gives is
// booked as if typed with a full stop.
TEST_F(MainWindowTest, TheKeypadsDecimalCommaBooksAReading) {
    typeBenchMark("100");
    clickOn("Optcambio");
    typeKeys("C1");
    press(Qt::Key_Tab);
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_Comma, Qt::Key_2, Qt::Key_5}) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::KeypadModifier);
    }
    press(Qt::Key_Tab);
    for (const Qt::Key key : {Qt::Key_0, Qt::Key_Comma, Qt::Key_7, Qt::Key_5}) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::KeypadModifier);
    }
    EXPECT_EQ(text("VAD"), "0,75");
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(allGridRows()[1], (Cells{"2", "C1", "1.25", "", "0.75", "102", "100.75"}));
}

TEST_F(MainWindowTest, MenuItemsHaveTheirNamesCaptionsAndShortcuts) {
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    for (const Item& item :
         {Item{"Acerca1", "@", ""}, Item{"nuevo", "&Nuevo", "Ctrl+N"},
          Item{"abrir", "&Abrir...", "Ctrl+O"},
          Item{"guardarComo", "&Guardar como...", "Ctrl+Shift+S"},
          Item{"imprimir", "&Imprimir", ""}, Item{"salir", "&Salir", "Ctrl+S"},
          Item{"añadir", "&Añadir", "Ctrl+A"}, Item{"Borrar", "&Borrar", "Ctrl+B"},
          Item{"calcular", "Calc&ular", ""}, Item{"info", "&Informacion", ""},
          Item{"Acerca", "&Acerca De ..", ""}, Item{"insertar", "I&nsertar registro", ""},
          Item{"eliminar", "&Eliminar registro", ""}, Item{"deshacer", "Des&hacer", "Ctrl+Z"},
          Item{"rehacer", "&Rehacer", "Ctrl+Y"}, Item{"correcciones", "Ver c&orrecciones", ""},
          Item{"importar", "Impor&tar...", ""}, Item{"modoCambio", "&Punto de cambio", "F5"},
          Item{"modoIntermedia", "Vista &intermedia", "F6"},
          Item{"cifrasLibro", "&Cifras del libro", ""}}) {
        auto* action = child<QAction>(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text().toStdString(), item.caption);
        EXPECT_EQ(action->shortcut().toString().toStdString(), item.shortcut);
    }
    EXPECT_EQ(child<QAction>("rehacer")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                   QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    // Nothing to undo or redo on a fresh book.
    EXPECT_FALSE(child<QAction>("deshacer")->isEnabled());
    EXPECT_FALSE(child<QAction>("rehacer")->isEnabled());
}

// A command given by a button and by a menu item is one action: the button triggers
// the item's action, and takes clicks only while the action is enabled.
TEST_F(MainWindowTest, EachButtonGivesTheCommandOfItsMenuItem) {
    // The bench mark's entry, so that Añadir books it rather than refusing.
    box("TXTCota")->setText(QStringLiteral("100"));
    box("TPunto")->setText(QStringLiteral("BM1"));
    box("TVAT")->setText(QStringLiteral("1.5"));
    const struct {
        const char* button;
        const char* item;
    } commands[] = {{"Cmdañadir", "añadir"},
                    {"Cmdborrar", "Borrar"},
                    {"optVI", "modoIntermedia"},
                    {"Optcambio", "modoCambio"}};
    for (const auto& [button, item] : commands) {
        SCOPED_TRACE(button);
        auto* action = child<QAction>(item);
        QSignalSpy triggered(action, &QAction::triggered);
        clickOn(button);
        EXPECT_EQ(triggered.count(), 1);
        action->setEnabled(false);
        EXPECT_FALSE(child(button)->isEnabled());
        clickOn(button);
        EXPECT_EQ(triggered.count(), 1);
        action->setEnabled(true);
        EXPECT_TRUE(child(button)->isEnabled());
    }
    // Booked by the button, then taken back by the other.
    EXPECT_EQ(allGridRows(), (std::vector<Cells>{{"1", "", "", "", "", "", ""}}));
    EXPECT_EQ(text("TXTCota"), "100");
}

TEST_F(MainWindowTest, MenuAddBooksTheEntryAndCalcularAndInformacionLeaveTheBookAsItWas) {
    typeBenchMark("100");
    clickOn("Optcambio");
    typeKeys("C1");
    press(Qt::Key_Tab);
    typeKeys("1.25");
    press(Qt::Key_Tab);
    typeKeys("0.75");
    const std::vector<Cells> rowsBefore = allGridRows();
    const Cells textsBefore = shownTexts();

    // They open their own windows; the entry typed stays in its boxes.
    child<QAction>("calcular")->trigger();
    child<QAction>("info")->trigger();
    EXPECT_EQ(allGridRows(), rowsBefore);
    EXPECT_EQ(shownTexts(), textsBefore);

    child<QAction>("añadir")->trigger();
    EXPECT_EQ(gridRow(2), (Cells{"2", "C1", "1.25", "", "0.75", "102", "100.75"}));
}

} // namespace
} // namespace tarquela
