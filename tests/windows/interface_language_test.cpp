// The interface speaks the desktop's language: English under an English locale, and
// exactly the program's Spanish texts under any other, the C locale included. The
// desktop's language is read once, as the program starts, so CTest runs this program
// once per locale and tells it which interface to expect (TARQUELA_EXPECTED_INTERFACE).

#include "closing/closing_window.h"
#include "corrections/corrections_window.h"
#include "exchange_fixture.h"
#include "grid_fit.h"
#include "help/help_window.h"
#include "import.h"
#include "main_window/main_window.h"
#include "main_window/run_file_record.h"
#include "message_boxes.h"
#include "network/network_window.h"
#include "network_file.h"
#include "run_builder.h"
#include "run_keeper.h"
#include "report_fixture.h"
#include "startup/interface_language.h"
#include "startup/startup_window.h"
#include "survey/survey_dialog.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>
#include <string>

namespace tarquela {
namespace {

bool expectsEnglish() {
    return qEnvironmentVariable("TARQUELA_EXPECTED_INTERFACE") == QLatin1String("en");
}

struct ShownText {
    const char* control;
    const char* spanish;
    const char* english;
};

// What the surveyor reads, by control: its text as the program writes it, and in English.
// clang-format off
const ShownText kShown[] = {
    {"archivo",     "&Archivo",             "&File"},
    {"nuevo",       "&Nuevo",               "&New"},
    {"guardarComo", "&Guardar como...",     "Save &as..."},
    {"salir",       "&Salir",               "E&xit"},
    {"edicion",     "&Edicion",             "&Edit"},
    {"añadir",      "&Añadir",              "&Add"},
    {"deshacer",    "Des&hacer",            "&Undo"},
    {"correcciones","Ver c&orrecciones",    "View c&orrections"},
    {"Ayuda",       "A&yuda",               "&Help"},
    {"Cmdañadir",   "<<    Aña&dir   ",     "<<    &Add   "},
    {"Cmdborrar",   "&Borrar   >>",         "&Delete   >>"},
    {"cmdSalir",    "&Salir",               "E&xit"},
    {"Optcambio",   "Punto de Ca&mbio",     "&Turning Point"},
    {"optVI",       "Vista &Intermedia",    "&Intermediate Sight"},
    {"VA",          "Vista Atras (+)",      "Backsight (+)"},
    {"VADE",        "Vista Adelante (-)",   "Foresight (-)"},
    {"Label10",     "Desnivel :",           "Diff. :"},
    {"NOTALB",      "Registro N° 1",        "Record No. 1"},
    {"Label1",      "&Proyecto :",          "&Project :"},
    {"Label2",      "&Localizacion :",      "L&ocation :"},
    {"Label4",      "&Cota :",              "E&lev. :"},
};
// clang-format on

std::string shownText(const QObject& control) {
    if (const auto* menu = qobject_cast<const QMenu*>(&control)) {
        return menu->title().toStdString();
    }
    if (const auto* action = qobject_cast<const QAction*>(&control)) {
        return action->text().toStdString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text().toStdString();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text().toStdString();
    }
    return "(a control that shows no text)";
}

class InterfaceLanguageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const InterfaceLanguage language = interfaceLanguageFor(QLocale::system());
        ASSERT_EQ(language,
                  expectsEnglish() ? InterfaceLanguage::English : InterfaceLanguage::Spanish);
        ASSERT_TRUE(installInterfaceLanguage(language));
    }
};

TEST_F(InterfaceLanguageTest, MenusButtonsAndLabelsSpeakTheDesktopsLanguage) {
    MainWindow window;
    for (const ShownText& shown : kShown) {
        const auto* control = window.findChild<QObject*>(QString::fromUtf8(shown.control));
        ASSERT_NE(control, nullptr) << shown.control;
        EXPECT_EQ(shownText(*control), expectsEnglish() ? shown.english : shown.spanish)
            << shown.control;
    }
    const QAbstractItemModel& grid =
        *window.findChild<QTableView*>(QStringLiteral("Tarqcuadri"))->model();
    EXPECT_EQ(grid.headerData(2, Qt::Horizontal).toString().toStdString(),
              expectsEnglish() ? "Backsight (+)" : "Vista Atras (+)");
    // Maximised on a 1366x768 screen, the grid's headings in this language and its
    // remarks fit without scrolling sideways.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setWindowState(Qt::WindowNoState);
    window.resize(1366, 738);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.centralWidget()->width() == 1366; }));
    const QTableView& view = *window.findChild<QTableView*>(QStringLiteral("Tarqcuadri"));
    EXPECT_EQ(gridFitFaults(view), "");
    // The sight distances shown too (and hidden again: the next window reads the setting).
    auto* distances = window.findChild<QAction*>(QStringLiteral("distancias"));
    distances->trigger();
    EXPECT_EQ(gridFitFaults(view), "");
    distances->trigger();
    // The hint over the point's box, double spaces of the program's own text kept.
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("TPunto"))->toolTip().toStdString(),
              expectsEnglish()
                  ? "Type the name of the point where the reading was taken, e.g. BM, C#1, 1, etc."
                  : "Escriba  la referencia del  punto donde tomo la lectura Ej. BM. C#1, 1, Etc");
}

// The windows opened from the main one speak the same language.
TEST_F(InterfaceLanguageTest, TheOtherWindowsSpeakTheDesktopsLanguageToo) {
    MainWindow window;
    window.showClosing();
    window.showCorrections();
    window.showQualityControl();
    const auto title = [&](const char* name) {
        const auto* shown = window.findChild<QWidget*>(QString::fromUtf8(name));
        return shown ? shown->windowTitle().toStdString() : std::string("(not open)");
    };
    EXPECT_EQ(title("Cierre"), expectsEnglish() ? "Closing and adjustment of the run"
                                                : "Cierre y compensación de la nivelación");
    EXPECT_EQ(title("Correcciones"),
              expectsEnglish() ? "Corrections of the book" : "Correcciones de la libreta");
    EXPECT_EQ(title("Control"), expectsEnglish() ? "Quality control" : "Control de calidad");
    const auto* checks = window.findChild<QTableView*>(QStringLiteral("tblControl"));
    ASSERT_NE(checks, nullptr);
    EXPECT_EQ(checks->model()->headerData(0, Qt::Horizontal).toString().toStdString(),
              expectsEnglish() ? "Set-up" : "Estación");
    const auto* closing = window.findChild<QWidget*>(QStringLiteral("Cierre"));
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->findChild<QPushButton*>(QStringLiteral("cmdCerrar"))->text().toStdString(),
              expectsEnglish() ? "&Close" : "&Cerrar");
    // A text the level book gives, shown through the same translation.
    EXPECT_EQ(
        closing->findChild<QComboBox*>(QStringLiteral("cboMetodo"))->itemText(0).toStdString(),
        expectsEnglish() ? "By set-ups" : "Por estaciones");

    NetworkWindow network([](const QString&, std::size_t) {});
    EXPECT_EQ(network.findChild<QPushButton*>(QStringLiteral("nuevaRed"))->text().toStdString(),
              expectsEnglish() ? "&New network..." : "&Nueva red...");
}

TEST_F(InterfaceLanguageTest, NumbersKeepTheFullStopInEveryLanguage) {
    MainWindow window;
    window.findChild<QLineEdit*>(QStringLiteral("TXTCota"))->setText(QStringLiteral("100,5"));
    window.findChild<QLineEdit*>(QStringLiteral("TPunto"))->setText(QStringLiteral("BM1"));
    window.findChild<QLineEdit*>(QStringLiteral("TVAT"))->setText(QStringLiteral("1,25"));
    window.addEntry();
    const QAbstractItemModel& grid =
        *window.findChild<QTableView*>(QStringLiteral("Tarqcuadri"))->model();
    // 100.5 + 1.25, written with the full stop whatever the desktop speaks.
    EXPECT_EQ(grid.index(0, 5).data().toString().toStdString(), "101.75");
}

// The main window's own messages too: the status bar after the grid's Delete.
TEST_F(InterfaceLanguageTest, TheStatusBarSpeaksTheDesktopsLanguage) {
    MainWindow window;
    const auto type = [&](const char* box, const char* text) {
        window.findChild<QLineEdit*>(QString::fromUtf8(box))->setText(QString::fromUtf8(text));
    };
    type("TXTCota", "100");
    type("TPunto", "BM1");
    type("TVAT", "1.5");
    window.addEntry();
    window.selectMode(EntryMode::TurningPoint);
    type("TPunto", "C1");
    type("TVAT", "1");
    type("VAD", "0.5");
    window.addEntry();
    auto* grid = window.findChild<QTableView*>(QStringLiteral("Tarqcuadri"));
    grid->setCurrentIndex(grid->model()->index(1, 1));
    window.findChild<QAction*>(QStringLiteral("eliminarConSuprimir"))->trigger();
    EXPECT_EQ(window.statusBar()->currentMessage().toStdString(),
              expectsEnglish() ? "Record 2 removed (Ctrl+Z brings it back)"
                               : "Se eliminó el registro 2 (Ctrl+Z lo devuelve)");
}

TEST_F(InterfaceLanguageTest, TheHelpPageIsInTheInterfacesLanguage) {
    HelpWindow help;
    const auto* page = help.findChild<QTextBrowser*>(QStringLiteral("txtAyuda"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->documentTitle().toStdString(),
              expectsEnglish() ? "About Tarquela" : "Información de Tarquela");
}

// What the level book says (a refusal, the name of the change the undo item takes back)
// reads in the desktop's language, and exactly as written in Spanish.
TEST_F(InterfaceLanguageTest, RefusalsAndUndoItemsSpeakTheDesktopsLanguage) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto type = [&](const char* box, const char* text) {
        window.findChild<QLineEdit*>(QString::fromUtf8(box))->setText(QString::fromUtf8(text));
    };
    QAction* add = window.findChild<QAction*>(QStringLiteral("añadir"));
    ASSERT_NE(add, nullptr);
    type("TXTCota", "100");
    type("TPunto", "BM1");
    type("TVAT", "1.5x");
    const std::optional<SeenBox> refusal = closeMessageBoxDuring(&window, [&] { add->trigger(); });
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->title, expectsEnglish() ? "Error" : "error");
    EXPECT_EQ(refusal->text, expectsEnglish()
                                 ? "Please type numeric values in the text boxes"
                                 : "Por favor Escriba  valor numericos en los cuadro de Texto");
    EXPECT_EQ(refusal->detail, expectsEnglish() ? "Backsight (+): «1.5x» is not a reading."
                                                : "Vista Atras (+): «1.5x» no es una lectura.");

    type("TVAT", "1.5");
    add->trigger();
    QAction* undo = window.findChild<QAction*>(QStringLiteral("deshacer"));
    EXPECT_EQ(undo->text().toStdString(),
              expectsEnglish() ? "&Undo add BM1" : "Des&hacer añadir BM1");

    // After the bench mark the foresight box waits for the next mode: the refusal says so.
    type("TPunto", "C1");
    const std::optional<SeenBox> waiting = closeMessageBoxDuring(&window, [&] { add->trigger(); });
    ASSERT_TRUE(waiting.has_value());
    EXPECT_EQ(waiting->detail,
              expectsEnglish() ? "Foresight (-) is empty: select Turning Point to type it."
                               : "Vista Adelante (-) está vacía: seleccione Punto de Cambio para "
                                 "escribirla.");

    // A correction is logged in the book's own words and read in the desktop's language,
    // in the undo item and in Correcciones.
    ASSERT_FALSE(window.document().editCell(1, LevelTable::Backsight, "1.6"));
    EXPECT_EQ(undo->text().toStdString(), expectsEnglish()
                                              ? "&Undo correct Backsight (+) of BM1"
                                              : "Des&hacer corregir Vista Atras (+) de BM1");
    window.document().undo();
    EXPECT_EQ(window.document().run().corrections.back().action, "Deshacer Vista Atras (+)");
    window.showCorrections();
    const auto* log = window.findChild<QTableView*>(QStringLiteral("tablaCorrecciones"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->model()->index(1, 1).data().toString().toStdString(),
              expectsEnglish() ? "Undo Backsight (+)" : "Deshacer Vista Atras (+)");
}

// Alt and a letter reaches one item of a menu: a translation gives each item of a menu a
// letter of its own.
TEST_F(InterfaceLanguageTest, EachItemOfAMenuHasALetterOfItsOwn) {
    MainWindow window;
    for (const QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        std::map<QChar, QString> taken;
        for (const QAction* item : menu->actions()) {
            const QString text = item->text();
            const qsizetype mark = text.indexOf(QLatin1Char('&'));
            if (item->isSeparator() || mark < 0 || mark + 1 >= text.size()) {
                continue;
            }
            const QChar letter = text.at(mark + 1).toLower();
            const auto [held, fresh] = taken.emplace(letter, text);
            EXPECT_TRUE(fresh) << menu->title().toStdString() << ": " << text.toStdString()
                               << " and " << held->second.toStdString();
        }
    }
}

// Alt and a letter reaches one control of a window: its menu titles and the captions of
// its labels, buttons and group boxes (a window it opens is another window) give each
// letter once, and every button, and every label that names a box, has one.
void expectEachAltLetterOnce(QWidget& window, const char* name) {
    SCOPED_TRACE(name);
    std::map<QChar, QString> taken;
    const auto take = [&](const QString& caption, bool needsLetter) {
        // A caption without a letter ("@") has none to give.
        needsLetter = needsLetter && std::any_of(caption.begin(), caption.end(),
                                                 [](QChar c) { return c.isLetter(); });
        const qsizetype mark = caption.indexOf(QLatin1Char('&'));
        if (mark < 0 || mark + 1 >= caption.size()) {
            EXPECT_FALSE(needsLetter) << "no letter: " << caption.toStdString();
            return;
        }
        const QChar letter = caption.at(mark + 1).toLower();
        const auto [held, fresh] = taken.emplace(letter, caption);
        EXPECT_TRUE(fresh) << caption.toStdString() << " and " << held->second.toStdString();
    };
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        for (const QAction* top : main->menuBar()->actions()) {
            take(top->text(), true);
        }
    }
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // A label names a box that takes the focus (or a row that holds one); one
            // over a result does not.
            const QWidget* buddy = label->buddy();
            const auto takesFocus = [](const QWidget* w) { return w->focusPolicy() != Qt::NoFocus; };
            const QList<QWidget*> inside =
                buddy ? buddy->findChildren<QWidget*>() : QList<QWidget*>();
            take(label->text(), buddy && (takesFocus(buddy) ||
                                          std::any_of(inside.begin(), inside.end(), takesFocus)));
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            take(button->text(), !button->text().isEmpty() && !qobject_cast<QToolButton*>(button));
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            take(group->title(), false);
        }
    }
}

TEST_F(InterfaceLanguageTest, EveryWindowGivesEachAltLetterToOneControl) {
    MainWindow window;
    expectEachAltLetterOnce(window, "main window");
    window.showClosing();
    window.showCorrections();
    window.showQualityControl();
    for (const char* name : {"Cierre", "Correcciones", "Control"}) {
        auto* shown = window.findChild<QWidget*>(QString::fromUtf8(name));
        ASSERT_NE(shown, nullptr) << name;
        expectEachAltLetterOnce(*shown, name);
    }
    SurveyDialog survey(SurveyRecord{}, "2026-12-14");
    expectEachAltLetterOnce(survey, "Datos");
    NetworkWindow network([](const QString&, std::size_t) {});
    expectEachAltLetterOnce(network, "Red");
}

// Why a file was refused comes from the run file in the same language as the message
// around it.
TEST_F(InterfaceLanguageTest, ARefusedRunFileSaysWhyInTheDesktopsLanguage) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Obra 12.tarquela"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no es una libreta");
    file.close();
    MainWindow window;
    const std::optional<SeenBox> seen =
        closeMessageBoxDuring(&window, [&] { EXPECT_FALSE(window.openOrImport(path)); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, expectsEnglish()
                              ? "«Obra 12.tarquela» is not a Tarquela book or is damaged: it is "
                                "not a Tarquela file"
                              : "«Obra 12.tarquela» no es una libreta de Tarquela o está dañada: "
                                "no es un archivo de Tarquela");
    EXPECT_EQ(seen->detail,
              expectsEnglish()
                  ? "The file has not been touched. The book shown is left as it was."
                  : "El archivo no se ha tocado. La libreta que se muestra queda como estaba.");
}

// Whether a run left open by an unclean end is reopened at start is decided by why it
// could not be opened, never by how the reason reads: the same in every language.
TEST_F(InterfaceLanguageTest, TheRunLeftOpenIsReopenedOrLeftAloneAlikeInEveryLanguage) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        // Makes the listed file; may return a RunFile holding it, as another Tarquela would.
        std::function<std::unique_ptr<RunFile>(const fs::path&)> make;
        bool reopened;
        bool told; // a refusal shown
        bool stillListed;
    };
    const auto runFile = [](const fs::path& path) {
        EXPECT_TRUE(std::holds_alternative<std::unique_ptr<RunFile>>(RunFile::create(path)));
    };
    const Case cases[] = {
        {"left by a crash", [&](const fs::path& path) { runFile(path); return nullptr; },
         true, false, true},
        {"shown by another Tarquela",
         [&](const fs::path& path) {
             runFile(path);
             return std::move(std::get<RunFile::Opened>(RunFile::open(path)).file);
         },
         false, false, true},
        {"removed since", [](const fs::path&) { return nullptr; }, false, false, false},
        {"no longer a run",
         [](const fs::path& path) {
             QFile text(QString::fromStdU16String(path.u16string()));
             EXPECT_TRUE(text.open(QIODevice::WriteOnly));
             text.write("no es una libreta");
             return nullptr;
         },
         false, true, false},
    };
    // Only the run of each case is listed: the windows of other tests may have left theirs.
    for (const QString& listed : RunFileRecord().openRuns()) {
        RunFileRecord().noteClosed(listed);
    }
    QTemporaryDir folder;
    for (const Case& c : cases) {
        const QString path = folder.filePath(QStringLiteral("obra.tarquela"));
        QFile::remove(path);
        const std::unique_ptr<RunFile> holder = c.make(fs::path(path.toStdU16String()));
        RunFileRecord().noteOpen(path);
        bool reopened = false;
        {
            MainWindow window;
            const std::optional<SeenBox> seen = closeMessageBoxDuring(
                &window, [&] { reopened = window.reopenUnclosedRun(); });
            EXPECT_EQ(reopened, c.reopened) << c.name;
            EXPECT_EQ(seen.has_value(), c.told) << c.name;
            EXPECT_EQ(RunFileRecord().openRuns().contains(path), c.stillListed) << c.name;
        }
        RunFileRecord().noteClosed(path);
    }
}

#ifdef __linux__
// A new run's file takes the next free name when its name is taken while it is written
// (another Tarquela importing the same file): told by the failure's kind, the same in
// every language. The name is taken the moment the file's temporary twin appears.
TEST_F(InterfaceLanguageTest, ANameTakenMeanwhileIsTriedAgainUnderTheNextInEveryLanguage) {
    namespace fs = std::filesystem;
    QTemporaryDir scratch;
    const fs::path folder(scratch.path().toStdU16String());
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
    // A long run takes long enough to write that the rival is nearly always first.
    tarquela::Run run = workedRun();
    for (int i = 0; i < 3000; ++i) {
        run.entries.push_back(intermediateEntry("A" + std::to_string(i), "1.5"));
    }
    bool rivalFirst = false;
    std::thread rival([&] {
        alignas(inotify_event) char events[4096];
        for (;;) {
            const ssize_t size = ::read(watch, events, sizeof events);
            if (size <= 0) {
                return;
            }
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && std::string_view(event->name).ends_with(".tmp")) {
                    QFile taken(QString::fromStdU16String((folder / "N-12.tarquela").u16string()));
                    rivalFirst = taken.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
                                 taken.write("another Tarquela's") > 0;
                    return;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    });
    auto made = RunKeeper::createIn(folder, "N-12", run, {});
    rival.join();
    ::close(watch);
    if (!rivalFirst) {
        GTEST_SKIP() << "the run was written before its name could be taken";
    }
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RunKeeper>>(made))
        << storeFailureReason(std::get<StoreFailure>(made));
    const RunFile* file = std::get<std::unique_ptr<RunKeeper>>(made)->file();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->name(), "N-12 (2).tarquela");
    QFile taken(QString::fromStdU16String((folder / "N-12.tarquela").u16string()));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("another Tarquela's"));
}
#endif

// The printed book reads as the windows do; its numbers print alike in every language.
TEST_F(InterfaceLanguageTest, ThePrintedBookSpeaksTheDesktopsLanguage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    RunDocument book;
    book.reset();
    tarquela::Run run = workedRun();
    run.header = {"Camino Real", "Villa Nueva", "0+000 a 0+500"};
    run.survey[SurveyField::Observer] = "M. Nunez";
    // A digital level's readings, two of them corrected for curvature by the level itself
    // (BM1's backsight and A's intermediate sight) and C1's foresight not.
    run.entries[0].back.source = run.entries[2].fore.source = ReadingSource::Measured;
    run.entries[1].fore.source = ReadingSource::Measured;
    run.entries[0].back.curvatureCorrected = run.entries[2].fore.curvatureCorrected = true;
    ASSERT_EQ(book.open(run), std::nullopt);
    const QString pdf = folder.filePath(QStringLiteral("libreta.pdf"));
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    const std::vector<std::string> pages = printedPages(book, writer, pdf);
    ASSERT_EQ(pages.size(), 1u);
    const std::string& page = pages[0];

    // Each line of the page, its words left to right: in Spanish, and in English.
    const struct {
        std::vector<std::string> spanish;
        std::vector<std::string> english;
    } lines[] = {
        {{"Tarquela — Libreta de nivelación", "Fecha : —"}, {"Tarquela — Level book", "Date : —"}},
        {{"Proyecto :", "Camino Real", "Cota del BM :", "100 m"},
         {"Project :", "Camino Real", "BM elevation :", "100 m"}},
        {{"Observador :", "M. Nunez", "Anotador :"}, {"Observer :", "M. Nunez", "Booker :"}},
        {{"Con la corrección por curvatura del propio nivel: registro 1 atrás, 3 intermedia."},
         {"With the level's own curvature correction: record 1 backsight, 3 intermediate."}},
        {{"Registro", "Punto", "Vista Atras (+)", "Vista Intermedia (-)", "Vista Adelante (-)"},
         {"Record", "Point", "Backsight (+)", "Intermediate (-)", "Foresight (-)"}},
        {{"ΣVista Atrás :", "2.75", "ΣVista Adelante :", "1.75", "Desnivel :", "1 m"},
         {"ΣBacksight :", "2.75", "ΣForesight :", "1.75", "Diff. :", "1 m"}},
        {{"Comprobación aritmética", "correcta"}, {"Arithmetic check", "correct"}},
        {{"ΣVA − ΣVAD", "= 2.75 − 1.75 = 1"}, {"ΣBS − ΣFS", "= 2.75 − 1.75 = 1"}},
        {{"Σ(AI × vistas) − ΣVI − ΣVAD", "= 305.5 − 2.5 − 1.75 = 301.25"},
         {"Σ(HI × sights) − ΣIS − ΣFS", "= 305.5 − 2.5 − 1.75 = 301.25"}},
        {{"Cierre y compensación"}, {"Closing and adjustment"}},
        {{"Perfil de la nivelación"}, {"Profile of the run"}},
        {{"Impreso el 14/03/2025", "Página 1 de 1"}, {"Printed on 14/03/2025", "Page 1 of 1"}},
    };
    for (const auto& line : lines) {
        const auto& words = expectsEnglish() ? line.english : line.spanish;
        EXPECT_NE(lineWith(page, words), "") << words.front();
    }
    // No Spanish left over on the English page.
    if (expectsEnglish()) {
        for (const char* spanish :
             {"Cota", "Vista", "Comprobación", "nivelación", "Página", "Registro", "Observador"}) {
            EXPECT_EQ(page.find(spanish), std::string::npos) << spanish;
        }
    }
}

// A run read on three wires prints its wires, their distances and their checks, whole, in
// the desktop's language: Ghilani and Wolf, "Elementary Surveying" (15th ed., 2018),
// problem 5.24's notes (worked by hand in three_wire_test.cpp: distances 50.3, 54.5, 43.4
// and 47.8 m; half-intervals −0.009, 0.001, 0.010, −0.002; means 0.8260, 0.8583, 0.7703,
// 0.8503), against EN0593's 0.003 m and 0.001 m.
TEST_F(InterfaceLanguageTest, TheThreeWireReadingsPrintWithTheirChecks) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    RunDocument book;
    book.reset();
    tarquela::Run run = runFrom("83.097", {benchMarkEntry("BM X", "0.829"),
                                           turningPointEntry("TP 1", "0.767", "0.858"),
                                           turningPointEntry("BM Y", "", "0.851")});
    const auto wires = [](Sight& sight, const char* upper, const char* lower) {
        sight.upperWire = reading(upper);
        sight.lowerWire = reading(lower);
    };
    wires(run.entries[0].back, "1.076", "0.573");
    wires(run.entries[1].fore, "1.131", "0.586");
    wires(run.entries[1].back, "0.989", "0.555");
    wires(run.entries[2].fore, "1.089", "0.611");
    run.standard.name = "Segundo orden (EN0593, EE. UU.)";
    ASSERT_EQ(book.open(run), std::nullopt);
    const QString pdf = folder.filePath(QStringLiteral("libreta.pdf"));
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    std::string all;
    for (const std::string& page : printedPages(book, writer, pdf, true)) {
        all += page;
    }
    const bool english = expectsEnglish();
    const std::string met = english ? "passes" : "cumple";
    const std::string failed = english ? "fails" : "no cumple";
    const std::vector<std::vector<std::string>> lines = {
        {english ? "Three-wire readings" : "Lecturas de tres hilos"},
        {"1", "BM X", english ? "back" : "atrás", "1.076", "0.829", "0.573", "50.300", "-0.009",
         "0.8260", failed},
        {"2", "TP 1", english ? "fore" : "adelante", "1.131", "0.858", "0.586", "54.500", "0.001",
         "0.8583", met},
        {"2", "TP 1", english ? "back" : "atrás", "0.989", "0.767", "0.555", "43.400", "0.010",
         "0.7703", failed},
        {"3", "BM Y", english ? "fore" : "adelante", "1.089", "0.851", "0.611", "47.800",
         "-0.002", "0.8503", met},
    };
    for (const auto& words : lines) {
        EXPECT_NE(lineWith(all, words), "") << words.front() << "\n" << all;
    }
    // The constants and the standard's limits, to the last word, in the order drawn.
    std::string raw = poppler("pdftotext", {QStringLiteral("-raw")}, pdf);
    std::erase_if(raw, [](char c) { return c == ' ' || c == '\n'; });
    std::string note = english ? "K = 100 and C = 0 m. Limits of the standard" : "K = 100 y C = 0 m. Límites de la norma";
    std::erase(note, ' ');
    EXPECT_NE(raw.find(note), std::string::npos) << raw;
    std::string limits = english ? "wires' mean − middle wire 0.001 m." : "media de los hilos − hilo medio 0.001 m.";
    std::erase(limits, ' ');
    EXPECT_NE(raw.find(limits), std::string::npos);
    EXPECT_EQ(all.find("…"), std::string::npos) << "nothing elided";
}

// Nothing on paper is cut, in any language: the longest texts a surveyor writes in the
// header and in Datos, and the quality summary, wrap where they are instead of being
// elided, on the first page and under the running head of every later page.
TEST_F(InterfaceLanguageTest, NoPrintedTextIsCutInTheDesktopsLanguage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    RunDocument book;
    book.reset();
    tarquela::Run run = workedRun();
    // Long enough for a second page, whose running head repeats the record.
    for (int point = 1; point <= 60; ++point) {
        run.entries.insert(run.entries.end() - 1,
                           turningPointEntry("P" + std::to_string(point), "1.111", "1.111"));
    }
    run.header = {"Nivelación de precisión del colector de aguas pluviales, tramo Avenida de "
                  "los Descubrimientos",
                  "Término municipal de San Bartolomé de Tirajana, Gran Canaria (Canarias)",
                  "PK 0+000 (BM-12, clavo en bordillo frente al n.º 14) a PK 2+480 (BM-13)"};
    run.survey.texts = {"2026-12-14",
                        "María Fernanda Núñez de Arco y Villalobos",
                        "José Antonio Peña Castellanos (auxiliar de campo)",
                        "Leica",
                        "NA2 + GPM3 micrómetro de placa plano-paralela",
                        "5123-44871-B",
                        "M-07 invar de 3 m con nivel esférico n.º 88412",
                        "Soleado, fuerte reverberación bajo las visuales desde las 11 h; viento "
                        "racheado del norte",
                        "24,5 a 31",
                        "Estación 7 repetida por paso de camión."};
    // A standard whose limits this run has no data for: its summary is the longest line.
    run.standard.name = "Primer orden (Natmap, Australia)";
    // The level's two-peg test by Kukkamäki's method, the longest method's name: pegs 20 m
    // apart, 0.4 mm over the 20 m the second set-up's sights differ, −2.00 mm per 100 m
    // and −4.1″ by hand, at Natmap's limit.
    CollimationTest& test = run.survey.collimation.emplace();
    test.day = "2026-12-14";
    test.method = CollimationMethod::Kukkamaki;
    test.a1 = Decimal::of(1500, 3);
    test.b1 = Decimal::of(1300, 3);
    test.a2 = Decimal::of(16208, 4);
    test.b2 = Decimal::of(14212, 4);
    test.pegDistance = Decimal::of(20);
    test.correctReadings = true;
    ASSERT_EQ(book.open(run), std::nullopt);
    const QString pdf = folder.filePath(QStringLiteral("libreta.pdf"));
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(renderLevelBook(book, false, writer, kPrintDate));
    // In the order the page draws them, so that a field wrapped onto lines reads on.
    const std::string text = poppler("pdftotext", {QStringLiteral("-raw")}, pdf);
    const auto joined = [](const std::string& words) {
        std::string joined;
        for (const char c : words) {
            if (c != ' ' && c != '\n' && c != '\f') {
                joined += c;
            }
        }
        return joined;
    };
    const std::string firstPage = joined(text.substr(0, text.find('\f')));
    const std::size_t secondStart = text.find('\f') + 1;
    const std::string secondPage = joined(text.substr(secondStart, text.find('\f', secondStart)));
    ASSERT_FALSE(secondPage.empty());
    for (const std::string& field : run.header) {
        EXPECT_NE(firstPage.find(joined(field)), std::string::npos) << field;
    }
    for (const std::string& field : run.survey.texts) {
        if (field != run.survey.texts.front()) {
            EXPECT_NE(firstPage.find(joined(field)), std::string::npos) << field;
        }
    }
    // The two-peg test at the head, to its last word.
    EXPECT_NE(firstPage.find(joined(
                  expectsEnglish()
                      ? "Collimation : 14/12/2026 · Kukkamäki (level midway, then outside, D "
                        "beyond B) · D = 20 m · -2.00 mm/100 m (-4.1″) · within the limit (2 "
                        "mm/100 m) · readings corrected for the collimation"
                      : "Colimación : 14/12/2026 · Kukkamäki (nivel en el centro, luego fuera, "
                        "a D más allá de B) · D = 20 m · -2.00 mm/100 m (-4.1″) · dentro del "
                        "límite (2 mm/100 m) · lecturas corregidas por la colimación")),
              std::string::npos)
        << firstPage;
    // The quality summary, to its last word.
    EXPECT_NE(joined(text).find(joined(expectsEnglish()
                                        ? "(the sight distances or the readings it limits)."
                                        : "(las distancias de las visuales o las lecturas que "
                                          "limita).")),
              std::string::npos);
    // The running head of a later page: the observer and the level, serial number and all.
    for (const char* field : {"María Fernanda Núñez de Arco y Villalobos", "5123-44871-B",
                              "M-07 invar de 3 m con nivel esférico n.º 88412"}) {
        EXPECT_NE(secondPage.find(joined(field)), std::string::npos) << field;
    }
    EXPECT_EQ(text.find("…"), std::string::npos) << "nothing elided";
}

// The corrections on paper: their headings, the changes and a removed record's readings
// in the desktop's language, though the log keeps them in the book's own words.
TEST_F(InterfaceLanguageTest, ThePrintedCorrectionsSpeakTheDesktopsLanguage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    RunDocument book;
    book.reset();
    book.setClock([] { return std::string("2026-12-13 22:40:05"); });
    ASSERT_EQ(book.open(workedRun()), std::nullopt);
    ASSERT_EQ(book.editCell(2, LevelTable::Foresight, "0.70"), std::nullopt);
    ASSERT_EQ(book.removeRecord(3), std::nullopt); // A, its intermediate sight of 2.5
    ASSERT_EQ(book.editCell(1, LevelTable::Backsight, "1.6"), std::nullopt);
    ASSERT_EQ(book.undo(), std::nullopt);
    const QString pdf = folder.filePath(QStringLiteral("libreta.pdf"));
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    std::string all;
    for (const std::string& page : printedPages(book, writer, pdf)) {
        all += page;
    }
    const struct {
        std::vector<std::string> spanish;
        std::vector<std::string> english;
    } lines[] = {
        {{"Fecha y hora", "Cambio", "Registro", "Punto", "Valor anterior", "Valor nuevo"},
         {"Date and time", "Change", "Record", "Point", "Old value", "New value"}},
        {{"2026-12-13 22:40:05", "Vista Adelante (-)", "2", "C1", "0.75", "0.70"},
         {"2026-12-13 22:40:05", "Foresight (-)", "2", "C1", "0.75", "0.70"}},
        {{"2026-12-13 22:40:05", "Eliminar registro", "3", "A", "Vista Intermedia (-) 2.5"},
         {"2026-12-13 22:40:05", "Remove record", "3", "A", "Intermediate (-) 2.5"}},
        {{"Además, 1 corrección se deshizo y no consta arriba."},
         {"Besides, 1 correction was undone and is not listed above."}},
    };
    for (const auto& line : lines) {
        const auto& words = expectsEnglish() ? line.english : line.spanish;
        EXPECT_NE(lineWith(all, words), "") << words[1];
    }
}

// The run's own record: every caption in the desktop's language, each with a letter of
// its own that neither button takes.
TEST_F(InterfaceLanguageTest, TheSurveyDialogSpeaksTheDesktopsLanguage) {
    SurveyDialog dialog(SurveyRecord{}, "2026-12-14");
    EXPECT_EQ(dialog.windowTitle().toStdString(),
              expectsEnglish() ? "Survey data" : "Datos de la nivelación");
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("aceptar"))->text().toStdString(),
              expectsEnglish() ? "&OK" : "&Aceptar");
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("cancelar"))->text().toStdString(),
              expectsEnglish() ? "&Cancel" : "&Cancelar");
    const auto caption = [&](const char* box) {
        const QWidget* field = dialog.findChild<QWidget*>(QString::fromLatin1(box));
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->buddy() == field) {
                return label->text().toStdString();
            }
        }
        return std::string("(no caption)");
    };
    // Each caption takes its first letter not taken before it, unless a later one has no
    // other: in English O of Observer is OK's, and T of Temperature is free; in Spanish T
    // went to Tiempo, e to Nivel, and Observador gives up its O so that the stadia
    // constants, whose other letters are all taken, have one too.
    EXPECT_EQ(caption("txtObservador"), expectsEnglish() ? "O&bserver:" : "O&bservador:");
    EXPECT_EQ(caption("txtTemperatura"),
              expectsEnglish() ? "&Temperature (°C):" : "Tem&peratura (°C):");

    QString letters;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        letters += button->text().at(button->text().indexOf(QLatin1Char('&')) + 1).toLower();
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        const qsizetype mark = label->text().indexOf(QLatin1Char('&'));
        if (mark >= 0) {
            const QChar letter = label->text().at(mark + 1).toLower();
            EXPECT_FALSE(letters.contains(letter)) << label->text().toStdString();
            letters += letter;
        }
    }
}

TEST_F(InterfaceLanguageTest, TheStartUpCardSpeaksTheDesktopsLanguage) {
    StartupWindow card([] {});
    const auto text = [&](const char* name) {
        return card.findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString();
    };
    EXPECT_EQ(text("lblCopyright"),
              expectsEnglish() ? "Author: the Tarquela team" : "Autor: equipo de Tarquela");
    EXPECT_EQ(text("Label1"), expectsEnglish()
                                  ? "Tarquela Topografía · contact: tarquela@example.org"
                                  : "Tarquela Topografía · contacto: tarquela@example.org");
    EXPECT_EQ(text("lblWarning"), expectsEnglish()
                                      ? "Warning: the Author accepts no responsibility for any use "
                                        "that may be made of this program"
                                      : "Advertencia: el Autor no se hace responsable de la "
                                        "utilización que pueda hacer de este programa");
}

// What the importers say of a file: a refusal with the file's line and word in their
// places, and an imported line's name and notes, as the import dialogs show them.
TEST_F(InterfaceLanguageTest, TheImportersSpeakTheDesktopsLanguage) {
    // Line 4, word 3 of damaged_unit.gsi gives the unit 9 in position 6, which the GSI
    // format does not define (see the fixtures' README).
    const exchange::ImportResult refused =
        exchange::importFile(fixtureBytes("damaged_unit.gsi").toStdString());
    ASSERT_TRUE(refused.refusal.has_value());
    const Message refusal = exchange::refusalMessage(*refused.refusal, "damaged_unit.gsi");
    EXPECT_EQ(refusal.text,
              expectsEnglish()
                  ? "«damaged_unit.gsi» cannot be imported: nothing has been imported."
                  : "No se puede importar «damaged_unit.gsi»: no se ha importado nada.");
    EXPECT_EQ(refusal.detail,
              expectsEnglish()
                  ? "Line 4, word 3 «332.09+0000000000001400»: expected the unit in position 6 "
                    "(0 = 1 mm, 1 = 1/1000 ft, 6 = 1/10 mm, 7 = 1/10000 ft, 8 = 1/100 mm)."
                  : "Línea 4, palabra 3 «332.09+0000000000001400»: se esperaba en la posición 6 "
                    "la unidad (0 = 1 mm, 1 = 1/1000 ft, 6 = 1/10 mm, 7 = 1/10000 ft, 8 = 1/100 "
                    "mm).");

    // two_lines.gsi: its second line, aBF "VUELTA", from P10 over P11 to P12 on file lines
    // 5 to 11, with one measure-only reading (word 330) on line 10.
    const exchange::ImportResult imported =
        exchange::importFile(fixtureBytes("two_lines.gsi").toStdString());
    ASSERT_EQ(imported.lines.size(), 2u);
    const exchange::ImportedLine& back = imported.lines[1];
    EXPECT_EQ(
        back.identification,
        expectsEnglish()
            ? "Line 2 (aBF) «VUELTA»: from P10 to P12, 2 set-ups, lines 5 to 11 of the file"
            : "Línea 2 (aBF) «VUELTA»: de P10 a P12, 2 estaciones, líneas 5 a 11 del archivo");
    EXPECT_EQ(back.notes,
              std::vector<std::string>{
                  expectsEnglish()
                      ? "1 measurement-only reading (word 330) is not part of the line."
                      : "1 lectura de solo medición (palabra 330) no forma parte de la línea."});

    // The line records no start height: a typed one that is no number is refused.
    exchange::ImportedLine typed = back;
    const std::optional<Message> notANumber = exchange::setStartHeight(typed, "x");
    ASSERT_TRUE(notANumber.has_value());
    EXPECT_EQ(notANumber->detail, expectsEnglish() ? "BM elevation: «x» is not a reading."
                                                   : "Cota del BM: «x» no es una lectura.");

    // What the differences list names a value the instrument recorded by.
    exchange::Difference balance;
    balance.kind = exchange::DifferenceKind::Check;
    balance.check = exchange::CheckKind::DistanceBalance;
    EXPECT_EQ(exchange::differenceName(balance),
              expectsEnglish() ? "Distance balance (573)" : "Balance de distancias (573)");
}

// The network's refusal to adjust and the names of its changes, as the Red window shows
// them.
TEST_F(InterfaceLanguageTest, TheNetworkSpeaksTheDesktopsLanguage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("red.tarquelared"));
    // BM1 is fixed but has no elevation: nothing gives the network its datum.
    network::NetworkContent content;
    network::BenchMark fixed;
    fixed.name = "BM1";
    fixed.fixed = true;
    network::BenchMark other;
    other.name = "BM2";
    content.network.points = {fixed, other};
    content.network.observations = {{"BM1", "BM2", Decimal::of(1), Decimal::of(1), {}, {}, {}}};
    ASSERT_TRUE((std::holds_alternative<std::unique_ptr<network::NetworkFile>>(
        network::NetworkFile::create(path.toStdString(), content))));

    NetworkWindow window([](const QString&, std::size_t) {});
    QStringList refusals;
    window.setFileChooser([&](NetworkQuestion) { return path; });
    window.setRefusalBox([&](QWidget*, const QString& text) { refusals << text; });
    window.findChild<QPushButton*>(QStringLiteral("abrirRed"))->click();
    window.findChild<QPushButton*>(QStringLiteral("añadirPunto"))->click();
    ASSERT_TRUE(refusals.isEmpty()) << refusals.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblResumen"))->text().toStdString(),
              expectsEnglish() ? "The network cannot be adjusted: Fixed point BM1 has no elevation."
                               : "La red no se puede compensar: El punto fijo BM1 no tiene cota.");
    // The register held two points, so the new one is P3.
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("deshacer"))->toolTip().toStdString(),
              expectsEnglish() ? "Undo add point P3" : "Deshacer añadir punto P3");
    const QAbstractItemModel& observations =
        *window.findChild<QTableView*>(QStringLiteral("tblObservaciones"))->model();
    EXPECT_EQ(observations.headerData(0, Qt::Horizontal).toString().toStdString(),
              expectsEnglish() ? "No." : "N.º");
}

TEST(InterfaceLanguage, EnglishOnlyForADesktopThatReadsEnglishFirst) {
    const struct {
        const char* locale;
        InterfaceLanguage language;
    } cases[] = {
        {"en_US", InterfaceLanguage::English}, {"en_GB", InterfaceLanguage::English},
        {"es_ES", InterfaceLanguage::Spanish}, {"es_MX", InterfaceLanguage::Spanish},
        {"de_DE", InterfaceLanguage::Spanish}, {"C", InterfaceLanguage::Spanish},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(interfaceLanguageFor(QLocale(QString::fromLatin1(c.locale))), c.language)
            << c.locale;
    }
}

} // namespace
} // namespace tarquela
