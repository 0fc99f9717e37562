// Run files in the main window: a run is a file from its first change, and every
// command is in the file when it returns; Archivo's Nuevo, Abrir, Abrir reciente and
// Guardar como; files that cannot be opened or that another Tarquela holds, read-only
// files and a disk that takes no more, none of which changes what the window shows;
// and the run a Tarquela left open when it ended uncleanly, reopened at start.

#include "shown_book.h"
#include "failure_texts.h"
#include "window_fixture.h"

#include "controls/run_paths.h"
#include "main_window/run_file_record.h"
#include "run_builder.h"
#include "run_file.h"
#include "run_file_reasons.h"
#include "run_keeper.h"
#include "run_schema.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>

#include <QProcess>

#ifndef _WIN32 // an ordinary account and a full disk, as Linux makes them
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#endif

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <utility>

namespace tarquela {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Only of files no RunFile of this process holds: closing a descriptor of a file drops
// every lock the process has on it.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void createRunFile(const fs::path& path, const Run& run) {
    auto created = RunFile::create(path, run);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RunFile>>(created))
        << storeFailureReason(std::get<StoreFailure>(created));
}

// The run in the file at `path`, which nothing in this process holds.
Run runInFile(const fs::path& path) {
    auto opened = RunFile::open(path);
    if (const auto* failure = std::get_if<StoreFailure>(&opened)) {
        ADD_FAILURE() << "cannot open " << path << ": " << storeFailureReason(*failure);
        return {};
    }
    return std::move(std::get<RunFile::Opened>(opened).run);
}

QString qtPath(const fs::path& path) {
    return toQString(path);
}

class RunFilesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window.setFileChooser({[this](QWidget*, const QString& folder) {
                                   openFolder = folder.toStdString();
                                   return qtPath(std::exchange(toOpen, {}));
                               },
                               [this](QWidget*, const QString& suggested) {
                                   suggestedSave = suggested.toStdString();
                                   return qtPath(std::exchange(toSave, {}));
                               },
                               [](QWidget*, const QString&) { return QString(); }});
    }

    fs::path scratch(const std::string& name) const { return toPath(folder.path()) / name; }
    fs::path shownFile() const {
        const RunFile* file = window.runFile();
        return file ? file->path() : fs::path();
    }
    std::string title() const { return window.windowTitle().toStdString(); }

    void trigger(const char* action) { child<QAction>(action)->trigger(); }
    // A window manager gives the window the keyboard back when a message box closes;
    // the offscreen platform leaves that to the program.
    void takeTheKeyboardBack() {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QMenu* recentMenu() { return child<QMenu>("recientes"); }
    // The items of Abrir reciente as the menu shows them when it opens.
    std::vector<std::string> recentItems() {
        emit recentMenu()->aboutToShow();
        std::vector<std::string> items;
        for (const QAction* action : recentMenu()->actions()) {
            items.push_back(action->text().toStdString());
        }
        return items;
    }
    void openRecent(const fs::path& path) {
        emit recentMenu()->aboutToShow();
        for (QAction* action : recentMenu()->actions()) {
            if (action->data().toString() == qtPath(path)) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << path << " is not in Abrir reciente";
    }

    // Lets the window's file go without writing to it, and reads it: what the file holds
    // is what it held when the last command returned.
    tarquela::Run closeAndRead(const fs::path& path) {
        const auto changes = book.changeCount();
        window.close();
        EXPECT_EQ(book.changeCount(), changes) << "closing the window changed the run";
        return runInFile(path);
    }

    // The worked run typed in on 14 December 2026, the day its first booking dates it.
    void bookWorkedRun() {
        book.setClock([] { return std::string("2026-12-14 06:18:40"); });
        typeBenchMark("100");
        typeTurningPoint("C1", "1.25", "0.75");
        typeIntermediateSight("A", "2.5");
        typeTurningPoint("BM2", "", "1");
    }

    QTemporaryDir folder;
    fs::path toOpen;
    fs::path toSave;
    std::string openFolder;
    std::string suggestedSave;
};

tarquela::Run workedRunBooked() {
    tarquela::Run run = workedRun();
    run.survey[SurveyField::Date] = "2026-12-14";
    return run;
}

const std::vector<Cells> kWorkedRows = {{"1", "BM1", "1.5", "", "", "101.5", "100"},
                                        {"2", "C1", "1.25", "", "0.75", "102", "100.75"},
                                        {"3", "A", "", "2.5", "", "", "99.5"},
                                        {"4", "BM2", "", "", "1", "101", "101"},
                                        {"5", "", "", "", "", "", ""}};

TEST_F(RunFilesTest, ArchivoListsTheRunFileCommandsAboveImprimirAndSalir) {
    std::vector<std::string> names;
    for (const QAction* action : child<QMenu>("archivo")->actions()) {
        names.push_back(action->menu() ? action->menu()->objectName().toStdString()
                                       : action->objectName().toStdString());
    }
    std::vector<std::string> expected{"nuevo", "abrir", "recientes", "guardarComo", "sepArchivos",
                                      "red", "conectar", "importar", "exportarCsv", "imprimir", "sep",
                                      "salir"};
#ifdef TARQUELA_OFFICE
    // Where the office server is built, publishing comes first among the run's ways out.
    expected.insert(expected.begin() + 5, "publicar");
#endif
    EXPECT_EQ(names, expected);
    EXPECT_EQ(recentMenu()->title().toStdString(), "Abrir &reciente");
}

// "Libreta 2026-12-14 06-18" is not all a surveyor goes by: each recent run is named
// with its Proyecto, Tramo and the day it was levelled as it last had them, a header
// typed since included.
TEST_F(RunFilesTest, AbrirRecienteNamesEachRunWithItsProjectSectionAndDay) {
    tarquela::Run canal = workedRun();
    canal.header = {"Canal Norte", "Km 3", "Tramo 2"};
    canal.survey[SurveyField::Date] = "2026-12-09";
    const fs::path first = scratch("libreta 1.tarquela");
    createRunFile(first, canal);
    const fs::path second = scratch("libreta 2.tarquela");
    createRunFile(second, workedRun()); // no header
    toOpen = first;
    trigger("abrir");
    toOpen = second;
    trigger("abrir");
    EXPECT_EQ(recentItems(), (std::vector<std::string>{
                                 "&1 libreta 2.tarquela",
                                 "&2 libreta 1.tarquela  —  Canal Norte · Tramo 2 · 09/12/2026"}));
    clickOn("Text1_2");
    typeKeys("Tramo 9");
    clickOn("TPunto"); // the header is the run's as its box is left
    EXPECT_EQ(recentItems().front(), "&1 libreta 2.tarquela  —  Tramo 9");
}

// Archivo, Red de nivelación: the network window, one however often it is asked for.
TEST_F(RunFilesTest, RedDeNivelacionOpensTheNetworkWindowOnce) {
    // Its own letter in Archivo: Abrir reciente has the R.
    EXPECT_EQ(child<QAction>("red")->text().toStdString(), "Re&d de nivelación...");
    trigger("red");
    auto* red = window.findChild<QWidget*>(QStringLiteral("Red"));
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(red->isVisible());
    trigger("red");
    EXPECT_EQ(window.findChildren<QWidget*>(QStringLiteral("Red")).size(), 1);
    red->close();
}

TEST_F(RunFilesTest, ANewRunIsAFileFromItsFirstChangeNotBefore) {
    // Looked at, renewed, a file dialog cancelled: nothing to keep, so no file.
    trigger("nuevo");
    trigger("abrir");
    EXPECT_EQ(filesIn(FirstStart::runFolder()), std::vector<fs::path>{});
    EXPECT_EQ(title(), "Tarquela");
    EXPECT_FALSE(recentMenu()->menuAction()->isEnabled());

    clickOn("Text1_0");
    typeKeys("Camino Real");
    press(Qt::Key_Tab);

    const std::vector<fs::path> files = filesIn(FirstStart::runFolder());
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    EXPECT_TRUE(
        std::regex_match(name, std::regex(R"(Libreta \d{4}-\d\d-\d\d \d\d-\d\d\.tarquela)")))
        << name;
    EXPECT_EQ(shownFile(), files[0]);
    EXPECT_EQ(title(), "Tarquela - " + name);
    EXPECT_EQ(recentItems(), std::vector<std::string>{"&1 " + name + "  —  Camino Real"});
    EXPECT_EQ(closeAndRead(files[0]).header[0], "Camino Real");
}

// ---- every command, durable when it returns

class CommandTest;

struct CommandCase {
    const char* name;
    std::function<void(CommandTest&)> command;
};

class CommandTest : public RunFilesTest, public ::testing::WithParamInterface<CommandCase> {
public:
    using RunFilesTest::book;
    using RunFilesTest::bookWorkedRun;
    using RunFilesTest::clickOn;
    using RunFilesTest::gridRow;
    using RunFilesTest::press;
    using RunFilesTest::typeKeys;
    void typeOver(const char* box, const char* text) {
        clickOn(box);
        this->box(box)->selectAll();
        typeKeys(text);
    }
    // Waits, the window's event loop running, until `done`.
    static void waitUntil(const std::function<bool()>& done) {
        EXPECT_TRUE(QTest::qWaitFor(done, 3000)) << "not within three seconds";
    }
};

TEST_P(CommandTest, IsInTheFileWhenItReturns) {
    GetParam().command(*this);
    const tarquela::Run shown = book.run();
    const fs::path file = shownFile();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(closeAndRead(file), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTest,
    ::testing::Values(
        CommandCase{"EntriesBooked",
                    [](CommandTest& c) {
                        c.bookWorkedRun();
                        EXPECT_EQ(c.book.run(), workedRunBooked());
                    }},
        CommandCase{"LastRecordDeleted",
                    [](CommandTest& c) {
                        c.bookWorkedRun();
                        c.clickOn("Cmdborrar");
                        EXPECT_EQ(c.book.run().entries.size(), 3u);
                    }},
        CommandCase{"HeaderBoxLosesTheFocus",
                    [](CommandTest& c) {
                        c.typeOver("Text1_1", "Villa Nueva");
                        c.clickOn("TPunto");
                        EXPECT_EQ(c.book.run().header[1], "Villa Nueva");
                    }},
        CommandCase{"HeaderBoxASecondAfterTheLastKey",
                    [](CommandTest& c) {
                        c.typeOver("Text1_2", "0+000 a 0+500");
                        EXPECT_EQ(c.book.run().header[2], "") << "given before the pause";
                        c.waitUntil([&c] { return c.book.run().header[2] == "0+000 a 0+500"; });
                    }},
        CommandCase{"BenchMarkBoxLosesTheFocus",
                    [](CommandTest& c) {
                        c.typeOver("TXTCota", "100.250");
                        c.press(Qt::Key_Tab);
                        EXPECT_EQ(c.book.run().benchMark, "100.250");
                    }},
        CommandCase{"BenchMarkBoxASecondAfterTheLastKey",
                    [](CommandTest& c) {
                        c.typeOver("TXTCota", "99");
                        EXPECT_EQ(c.book.run().benchMark, "") << "given before the pause";
                        c.waitUntil([&c] { return c.book.run().benchMark == "99"; });
                    }},
        // The whole run is reduced again from the new elevation, and the log keeps it.
        CommandCase{"BenchMarkCorrectedUnderBookedRecords",
                    [](CommandTest& c) {
                        c.bookWorkedRun();
                        c.typeOver("TXTCota", "101");
                        c.clickOn("TPunto");
                        EXPECT_EQ(c.gridRow(4), (Cells{"4", "BM2", "", "", "1", "102", "102"}));
                        EXPECT_EQ(c.book.run().corrections.size(), 1u);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunFilesTest, ABenchMarkThatIsNoReadingUnderRecordsIsRefusedAndTheBoxGoesBack) {
    bookWorkedRun();
    const tarquela::Run before = book.run();
    const std::vector<Cells> rows = allGridRows();
    clickOn("TXTCota");
    box("TXTCota")->selectAll();
    typeKeys("cien");

    const auto seen = answerMessageBoxAfter(&window, [&] { clickOn("TPunto"); });

    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->detail, "Cota del BM: «cien» no es una lectura.");
    EXPECT_EQ(text("TXTCota"), "100");
    EXPECT_EQ(allGridRows(), rows);
    EXPECT_EQ(closeAndRead(shownFile()), before);
}

// ---- Archivo's commands, from the menu and by their keys

struct WayCase {
    const char* name;
    bool byKeys;
};

class ArchivoTest : public RunFilesTest, public ::testing::WithParamInterface<WayCase> {
protected:
    void command(const char* action, QKeyCombination keys) {
        if (GetParam().byKeys) {
            QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
        } else {
            trigger(action);
        }
    }
};

TEST_P(ArchivoTest, AbrirGuardarComoAndNuevo) {
    const fs::path obra = scratch("obra.tarquela");
    createRunFile(obra, workedRun());
    toOpen = obra;
    command("abrir", Qt::CTRL | Qt::Key_O);
    EXPECT_EQ(allGridRows(), kWorkedRows);
    EXPECT_EQ(title(), "Tarquela - obra.tarquela");
    EXPECT_EQ(caption("NOTALB"), "Registro N° 5");
    EXPECT_EQ(focused(), "TPunto");

    const fs::path copia = scratch("copia.tarquela");
    toSave = copia;
    command("guardarComo", Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    EXPECT_EQ(suggestedSave, qtPath(obra).toStdString());
    EXPECT_EQ(title(), "Tarquela - copia.tarquela");
    goOnPastTheLastPoint([&] { typeIntermediateSight("B", "1.125"); }); // in the copy only

    command("nuevo", Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(title(), "Tarquela");
    EXPECT_EQ(allGridRows(), (std::vector<Cells>{{"1", "", "", "", "", "", ""}}));
    EXPECT_EQ(text("TXTCota"), "");
    EXPECT_EQ(runInFile(obra), workedRun());
    EXPECT_EQ(runInFile(copia).entries.size(), 5u);
    EXPECT_EQ(recentItems(), (std::vector<std::string>{"&1 copia.tarquela", "&2 obra.tarquela"}));

    // Abrir starts in the folder of the run last shown... of the run shown, or the
    // program's own folder of runs.
    toOpen = obra;
    command("abrir", Qt::CTRL | Qt::Key_O);
    EXPECT_EQ(openFolder, QDir::homePath().toStdString()) << "no run of the program's own yet";
    toOpen = copia;
    command("abrir", Qt::CTRL | Qt::Key_O);
    EXPECT_EQ(openFolder, folder.path().toStdString());
    EXPECT_EQ(title(), "Tarquela - copia.tarquela");
}

INSTANTIATE_TEST_SUITE_P(Ways, ArchivoTest,
                         ::testing::Values(WayCase{"Menu", false}, WayCase{"Keys", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunFilesTest, AnotherRunShownKeepsTheHeaderStillBeingTyped) {
    bookWorkedRun();
    const fs::path first = shownFile();
    clickOn("Text1_0");
    typeKeys("Camino Real");
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(text("Text1_0"), "");
    EXPECT_EQ(runInFile(first).header[0], "Camino Real");
}

TEST_F(RunFilesTest, AbrirRecienteListsTheLastEightRunsThatAreStillThere) {
    std::vector<fs::path> runs;
    for (int i = 1; i <= 8; ++i) {
        runs.push_back(scratch("r" + std::to_string(i) + ".tarquela"));
        createRunFile(runs.back(), workedRun());
        toOpen = runs.back();
        trigger("abrir");
    }
    // A new run is listed once it is a file, under its own name.
    trigger("nuevo");
    clickOn("Text1_0");
    typeKeys("sin nombre");
    press(Qt::Key_Tab);
    const std::string untitled = "&1 " + shownFile().filename().string() + "  —  sin nombre";
    EXPECT_EQ(recentItems(),
              (std::vector<std::string>{untitled, "&2 r8.tarquela", "&3 r7.tarquela",
                                        "&4 r6.tarquela", "&5 r5.tarquela", "&6 r4.tarquela",
                                        "&7 r3.tarquela", "&8 r2.tarquela"}));

    fs::remove(runs[7]);
    openRecent(runs[4]);
    EXPECT_EQ(title(), "Tarquela - r5.tarquela");
    EXPECT_EQ(allGridRows(), kWorkedRows);
    EXPECT_EQ(recentItems(),
              (std::vector<std::string>{"&1 r5.tarquela", "&2 " + untitled.substr(3),
                                        "&3 r7.tarquela", "&4 r6.tarquela", "&5 r4.tarquela",
                                        "&6 r3.tarquela", "&7 r2.tarquela"}));
}

TEST_F(RunFilesTest, GuardarComoAsksBeforeReplacingAFile) {
    // A new run without a file yet is saved where the surveyor says, and goes on there.
    const fs::path nueva = scratch("nueva.tarquela");
    toSave = nueva;
    trigger("guardarComo");
    EXPECT_EQ(title(), "Tarquela - nueva.tarquela");
    EXPECT_EQ(filesIn(FirstStart::runFolder()), std::vector<fs::path>{});
    bookWorkedRun();

    const fs::path existe = scratch("existe.tarquela");
    writeBytes(existe, "lo que otro guardó");
    toSave = existe;
    const auto refused = answerMessageBoxAfter(
        &window, [&] { trigger("guardarComo"); }, QMessageBox::No);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->objectName, "reemplazar");
    EXPECT_EQ(refused->text, "Ya existe «existe.tarquela». ¿Desea reemplazarlo?");
    EXPECT_EQ(fileBytes(existe), "lo que otro guardó");
    EXPECT_EQ(title(), "Tarquela - nueva.tarquela");

    toSave = existe;
    ASSERT_TRUE(answerMessageBoxAfter(
        &window, [&] { trigger("guardarComo"); }, QMessageBox::Yes));
    EXPECT_EQ(title(), "Tarquela - existe.tarquela");
    EXPECT_EQ(closeAndRead(existe), workedRunBooked());
    EXPECT_EQ(runInFile(nueva), workedRunBooked());
}

// ---- files that cannot be opened

// Garbage over the middle of the second half of a long run's file: entry pages.
void damagePages(const fs::path& path) {
    Run run = workedRun();
    for (int i = 0; i < 400; ++i) {
        run.entries.push_back(intermediateEntry("A" + std::to_string(i), "1.5"));
    }
    createRunFile(path, run);
    std::string bytes = fileBytes(path);
    for (std::size_t i = bytes.size() * 3 / 4; i < bytes.size() * 3 / 4 + 600; ++i) {
        bytes[i] = static_cast<char>(0xA5 ^ i);
    }
    writeBytes(path, bytes);
}

struct BadFileCase {
    const char* name;
    // Makes the file; may return a RunFile that holds it as another Tarquela would.
    std::function<std::unique_ptr<RunFile>(const fs::path&)> make;
    std::string reason;
    bool reasonContinues = false; // SQLite's own words follow
};

class BadFileTest : public RunFilesTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileTest, IsRefusedWithItsNameAndReasonAndTheRunStaysAsItWas) {
    bookWorkedRun();
    const std::vector<Cells> rows = allGridRows();
    const fs::path current = shownFile();
    const std::string currentTitle = title();
    const fs::path bad = scratch("libreta.tarquela");
    const std::unique_ptr<RunFile> holder = GetParam().make(bad);
    const std::string bytes = holder ? std::string() : fileBytes(bad);

    toOpen = bad;
    const auto seen = closeMessageBoxDuring([&] { trigger("abrir"); });

    ASSERT_TRUE(seen.has_value());
    const std::string ending = ". La libreta que se muestra queda como estaba.";
    const bool foreign =
        GetParam().reason == texts::kNotRunFile || GetParam().reason == texts::damaged("");
    if (foreign) {
        // Not a run, or a damaged one: said so with its name, and the file not touched.
        EXPECT_EQ(seen->text.rfind("«libreta.tarquela» no es una libreta de Tarquela o está "
                                   "dañada: " +
                                       GetParam().reason,
                                   0),
                  0u)
            << seen->text;
        EXPECT_EQ(seen->detail, "El archivo no se ha tocado" + ending);
    } else if (GetParam().reasonContinues) {
        EXPECT_EQ(seen->text, "No se pudo abrir «libreta.tarquela»");
        EXPECT_EQ(seen->detail.rfind(GetParam().reason, 0), 0u) << seen->detail;
    } else {
        EXPECT_EQ(seen->text, "No se pudo abrir «libreta.tarquela»");
        EXPECT_EQ(seen->detail, GetParam().reason + ending);
    }
    EXPECT_EQ(allGridRows(), rows);
    EXPECT_EQ(title(), currentTitle);
    EXPECT_EQ(shownFile(), current);
    if (!holder) {
        EXPECT_EQ(fileBytes(bad), bytes);
    }
    takeTheKeyboardBack();
    // The run shown is still kept in its file.
    goOnPastTheLastPoint([&] { typeIntermediateSight("B", "1"); });
    const tarquela::Run shown = book.run();
    EXPECT_EQ(closeAndRead(current), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(BadFileCase{"NotATarquelaFile",
                                  [](const fs::path& path) {
                                      writeBytes(path, "Punto;Vista Atrás\nBM1;1.5\n");
                                      return nullptr;
                                  },
                                  texts::kNotRunFile},
                      BadFileCase{"FromANewerTarquela",
                                  [](const fs::path& path) {
                                      createRunFile(path, workedRun());
                                      // SQLite's header keeps the format's version at byte 60,
                                      // big-endian.
                                      std::string bytes = fileBytes(path);
                                      bytes[63] = static_cast<char>(kRunFileVersion + 1);
                                      writeBytes(path, bytes);
                                      return nullptr;
                                  },
                                  texts::newerFormat(kRunFileVersion + 1, kRunFileVersion)},
                      BadFileCase{"Damaged",
                                  [](const fs::path& path) {
                                      damagePages(path);
                                      return nullptr;
                                  },
                                  texts::damaged(""), true},
                      BadFileCase{"Missing", [](const fs::path&) { return nullptr; },
                                  texts::kNoSuchFile},
                      BadFileCase{"OpenInAnotherTarquela",
                                  [](const fs::path& path) {
                                      createRunFile(path, workedRun());
                                      return std::move(
                                          std::get<RunFile::Opened>(RunFile::open(path)).file);
                                  },
                                  texts::kAlreadyOpen}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- one run, one window, however it is opened

// What another program gets when it opens `path`: run_file_rows, a process of its own,
// since the lock is the operating system's and a second RunFile in this process would
// be refused by SQLite's own bookkeeping even where the system's lock were lost.
std::string anotherProgramOpens(const fs::path& path) {
    QProcess other;
    other.start(QString::fromUtf8(TARQUELA_RUN_FILE_ROWS), {qtPath(path)});
    EXPECT_TRUE(other.waitForFinished());
    return other.readAllStandardError().toStdString();
}

class OpeningTest;

struct OpeningCase {
    const char* name;
    // Opens a run file in the window one way.
    std::function<void(OpeningTest&)> open;
};

class OpeningTest : public RunFilesTest, public ::testing::WithParamInterface<OpeningCase> {
public:
    using RunFilesTest::bookWorkedRun;
    using RunFilesTest::openRecent;
    using RunFilesTest::scratch;
    using RunFilesTest::trigger;
    using RunFilesTest::typeBenchMark;
    using RunFilesTest::window;
    fs::path& fileToOpen() { return toOpen; }
    fs::path& fileToSave() { return toSave; }
};

TEST_P(OpeningTest, HoldsTheFileAgainstAnotherProgramOnceShown) {
    GetParam().open(*this);
    const fs::path shown = shownFile();
    ASSERT_FALSE(shown.empty());
    const std::string said = anotherProgramOpens(shown);
    EXPECT_NE(said.find(texts::kAlreadyOpen), std::string::npos) << said;
    EXPECT_NE(said.find(shown.filename().string()), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, OpeningTest,
    ::testing::Values(OpeningCase{"Abrir",
                                  [](OpeningTest& t) {
                                      createRunFile(t.scratch("obra.tarquela"), workedRun());
                                      t.fileToOpen() = t.scratch("obra.tarquela");
                                      t.trigger("abrir");
                                  }},
                      OpeningCase{"AbrirReciente",
                                  [](OpeningTest& t) {
                                      createRunFile(t.scratch("obra.tarquela"), workedRun());
                                      t.fileToOpen() = t.scratch("obra.tarquela");
                                      t.trigger("abrir");
                                      t.trigger("nuevo");
                                      t.openRecent(t.scratch("obra.tarquela"));
                                  }},
                      // As the command line's file, once the window is shown.
                      OpeningCase{"OpenOrImport",
                                  [](OpeningTest& t) {
                                      createRunFile(t.scratch("obra.tarquela"), workedRun());
                                      t.window.openOrImport(qtPath(t.scratch("obra.tarquela")));
                                  }},
                      OpeningCase{"Recovery",
                                  [](OpeningTest& t) {
                                      createRunFile(t.scratch("obra.tarquela"), workedRun());
                                      RunFileRecord().noteOpen(qtPath(t.scratch("obra.tarquela")));
                                      t.window.reopenUnclosedRun();
                                  }},
                      OpeningCase{"NuevosFile", [](OpeningTest& t) { t.typeBenchMark("100"); }},
                      OpeningCase{"ImportsFile",
                                  [](OpeningTest& t) {
                                      t.window.importLevelFile(
                                          QString::fromUtf8(TARQUELA_EXCHANGE_FIXTURES) +
                                          QStringLiteral("gsi8_line.gsi"));
                                  }},
                      OpeningCase{"GuardarComosFile",
                                  [](OpeningTest& t) {
                                      t.bookWorkedRun();
                                      t.fileToSave() = t.scratch("copia.tarquela");
                                      t.trigger("guardarComo");
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- files that take no change

#ifndef _WIN32 // Windows' own refusals are the run file's Windows tests'

// For the rest of its scope, the test acts as a surveyor's account, for whom file
// permissions hold: root's capabilities to ignore them are put aside (and taken back).
class OrdinaryUser {
public:
    OrdinaryUser() {
        capget(&header_, saved_);
        __user_cap_data_struct reduced[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(saved_), std::end(saved_), std::begin(reduced));
        for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            reduced[capability / 32].effective &= ~(1u << (capability % 32));
        }
        capset(&header_, reduced);
    }
    ~OrdinaryUser() { capset(&header_, saved_); }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    static int capget(__user_cap_header_struct* header, __user_cap_data_struct* data) {
        return static_cast<int>(::syscall(SYS_capget, header, data));
    }
    static int capset(__user_cap_header_struct* header, __user_cap_data_struct* data) {
        return static_cast<int>(::syscall(SYS_capset, header, data));
    }
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3] = {};
};

TEST_F(RunFilesTest, AReadOnlyFileIsShownAndEveryChangeRefusedUntilSavedElsewhere) {
    const fs::path solo = scratch("solo.tarquela");
    createRunFile(solo, workedRun());
    fs::permissions(solo, fs::perms::owner_read);
    const std::string bytes = fileBytes(solo);
    const OrdinaryUser user;
    toOpen = solo;
    trigger("abrir");
    EXPECT_EQ(title(), "Tarquela - solo.tarquela (solo lectura)");
    EXPECT_EQ(allGridRows(), kWorkedRows);

    const auto entry = closeMessageBoxDuring([&] { typeIntermediateSight("B", "1"); });
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->text, "No se pudo guardar el cambio en «solo.tarquela»");
    EXPECT_EQ(entry->detail,
              std::string(texts::kReadOnlyFile) + ". La libreta queda como estaba.");
    EXPECT_EQ(allGridRows(), kWorkedRows);
    takeTheKeyboardBack();

    clickOn("Text1_0");
    typeKeys("Camino Real");
    const auto header = answerMessageBoxAfter(&window, [&] { clickOn("Tarqcuadri"); });
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->detail, entry->detail);
    EXPECT_EQ(text("Text1_0"), ""); // the run's header, as the file has it
    takeTheKeyboardBack();

    toSave = scratch("copia.tarquela");
    trigger("guardarComo");
    EXPECT_EQ(title(), "Tarquela - copia.tarquela");
    goOnPastTheLastPoint([&] { typeIntermediateSight("B", "1"); });
    EXPECT_EQ(grid().rowCount(), 6);
    EXPECT_EQ(fileBytes(solo), bytes);
}

// The cells of every record of a book showing `run`, as the window's grid must show them.
std::vector<Cells> recordsOf(const Run& run) {
    RunDocument book;
    book.reset();
    EXPECT_EQ(book.open(run), std::nullopt);
    std::vector<Cells> rows;
    for (int row = 1; row < shownTable(book).rowCount() - 1; ++row) {
        Cells cells;
        for (int column = 0; column < LevelTable::kColumns; ++column) {
            cells.emplace_back(shownTable(book).cell(row, column));
        }
        rows.push_back(cells);
    }
    return rows;
}

// The file may grow this much more, and no more.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uintmax_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN); // a refused write, not a killed process
        const rlimit limit{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(RunFilesTest, AChangeTheDiskCannotTakeIsRefusedAndTheGridEqualsTheFile) {
    const fs::path lleno = scratch("lleno.tarquela");
    createRunFile(lleno, workedRun());
    toOpen = lleno;
    trigger("abrir");
    std::vector<Cells> rows;
    std::optional<SeenBox> refusal;
    {
        const FileSizeLimit limit(fs::file_size(lleno) + 16 * 1024);
        // Long names fill pages fast.
        for (int i = 0; i < 400 && !refusal; ++i) {
            rows = allGridRows();
            window.selectMode(EntryMode::IntermediateSight);
            box("TXTPUNTO")->setText(QString(300, QLatin1Char('n')) + QString::number(i));
            box("TXTVI")->setText(QStringLiteral("1.5"));
            refusal = closeMessageBoxDuring([&] { window.addEntry(); });
        }
    }
    ASSERT_TRUE(refusal.has_value()) << "the file never filled up";
    EXPECT_EQ(refusal->text, "No se pudo guardar el cambio en «lleno.tarquela»");
    EXPECT_EQ(refusal->detail, "el archivo ha llegado al tamaño máximo que permite el sistema. "
                               "La libreta queda como estaba.");
    EXPECT_EQ(allGridRows(), rows);
    rows.pop_back(); // the pending row
    EXPECT_EQ(recordsOf(closeAndRead(lleno)), rows);
}

#endif // _WIN32

// ---- the run left open by an unclean end

struct LeftOpenCase {
    const char* name;
    // Makes the listed file; may return a RunFile holding it, as another Tarquela would.
    std::function<std::unique_ptr<RunFile>(const fs::path&)> make;
    bool reopened;
    std::optional<std::string> message; // the refusal shown, if any
    bool stillListed;
};

class LeftOpenTest : public RunFilesTest, public ::testing::WithParamInterface<LeftOpenCase> {};

TEST_P(LeftOpenTest, IsReopenedAtStartWhenNoTarquelaShowsIt) {
    const LeftOpenCase& c = GetParam();
    const fs::path path = scratch("obra.tarquela");
    const std::unique_ptr<RunFile> holder = c.make(path);
    RunFileRecord().noteOpen(qtPath(path)); // a Tarquela that showed it ended without a word

    bool reopened = false;
    const auto seen = closeMessageBoxDuring([&] { reopened = window.reopenUnclosedRun(); });

    EXPECT_EQ(reopened, c.reopened);
    EXPECT_EQ(seen ? std::optional(seen->detail) : std::nullopt, c.message);
    EXPECT_EQ(RunFileRecord().openRuns().contains(qtPath(path)), c.stillListed);
    if (c.reopened) {
        EXPECT_EQ(title(), "Tarquela - obra.tarquela");
        EXPECT_EQ(window.statusBar()->currentMessage().toStdString(),
                  "Se recuperó la libreta obra.tarquela");
        EXPECT_EQ(allGridRows(), kWorkedRows);
    } else {
        EXPECT_EQ(title(), "Tarquela");
        EXPECT_EQ(grid().rowCount(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LeftOpenTest,
    ::testing::Values(LeftOpenCase{"LeftByACrash",
                                   [](const fs::path& path) {
                                       createRunFile(path, workedRun());
                                       return nullptr;
                                   },
                                   true, std::nullopt, true},
                      LeftOpenCase{"ShownByAnotherTarquela",
                                   [](const fs::path& path) {
                                       createRunFile(path, workedRun());
                                       return std::move(
                                           std::get<RunFile::Opened>(RunFile::open(path)).file);
                                   },
                                   false, std::nullopt, true},
                      LeftOpenCase{"RemovedSince", [](const fs::path&) { return nullptr; }, false,
                                   std::nullopt, false},
                      LeftOpenCase{"NoLongerARun",
                                   [](const fs::path& path) {
                                       writeBytes(path, "texto");
                                       return nullptr;
                                   },
                                   false,
                                   std::string("El archivo no se ha tocado. La libreta que se "
                                               "muestra queda como estaba."),
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunFilesTest, ARunClosedCleanlyIsNotReopened) {
    const fs::path path = scratch("obra.tarquela");
    createRunFile(path, workedRun());
    toOpen = path;
    trigger("abrir");
    EXPECT_TRUE(RunFileRecord().openRuns().contains(qtPath(path)));
    window.close();
    EXPECT_FALSE(RunFileRecord().openRuns().contains(qtPath(path)));

    MainWindow next;
    EXPECT_FALSE(next.reopenUnclosedRun());
    EXPECT_EQ(next.windowTitle().toStdString(), "Tarquela");
}

} // namespace
} // namespace tarquela
