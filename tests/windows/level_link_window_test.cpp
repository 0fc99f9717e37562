// The real main window booking from tarquela-nivel-simulado on a pseudo-terminal: a
// streamed BFFB line, GSI Online requests in each mode, a set-up over the standard's
// limit named and measured again, the line's faults, and a window killed with kill -9
// in the middle of a stream. The lines are the importer's GSI fixtures, whose elevations
// are worked by hand in tests/exchange/fixtures/README.md and again below.

#include "level_simulator.h"
#include "run_builder.h"
#include "run_file.h"
#include "window_fixture.h"

#include <QDockWidget>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <signal.h>

namespace tarquela {
namespace {

QString fixture(const char* name) {
    return QStringLiteral(TARQUELA_EXCHANGE_FIXTURES) + QString::fromUtf8(name);
}

class LevelLinkTest : public WindowTest {
protected:
    void connectTo(const QString& port, link::Protocol protocol, const char* method = "BF") {
        window.setLinkQuestion([=](QWidget*, const link::LinkSettings&) {
            link::LinkSettings settings;
            settings.port = port.toStdString();
            settings.protocol = protocol;
            settings.method = method;
            return std::optional(settings);
        });
        child<QAction>("conectar")->trigger();
        ASSERT_NE(window.levelLink(), nullptr);
        ASSERT_TRUE(child<QDockWidget>("nivel")->isVisible());
    }
    void typeElevation(const char* elevation) {
        clickOn("TXTCota");
        typeKeys(elevation);
        clickOn("TPunto");
    }
    // Waits (the event loop running) until `done`, at most `seconds`: a bound only, generous
    // for a loaded machine, since `done` ends the wait.
    bool waitFor(const std::function<bool()>& done, int seconds = 60) {
        return QTest::qWaitFor(done, seconds * 1000);
    }
    int records() { return static_cast<int>(book.run().entries.size()); }
    Cells elevationColumn() {
        Cells cells;
        for (int record = 1; record <= records(); ++record) {
            cells.push_back(grid().index(record - 1, LevelTable::Elevation).data().toString().toStdString());
        }
        return cells;
    }
    std::string label(const char* name) { return child<QLabel>(name)->text().toStdString(); }
    std::vector<std::string> linkLog() {
        std::vector<std::string> lines;
        auto* log = child<QListWidget>("lstEnlace");
        for (int i = 0; i < log->count(); ++i) {
            lines.push_back(log->item(i)->text().toStdString());
        }
        return lines;
    }
    bool logSays(const std::string& words) {
        for (const std::string& line : linkLog()) {
            if (line.find(words) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void measure() {
        const int before = records() + static_cast<int>(book.run().corrections.size());
        const std::uint64_t changes = book.changeCount();
        QTest::keyClick(&window, Qt::Key_F9);
        ASSERT_TRUE(waitFor([&] { return book.changeCount() > changes; })) << before;
    }
};

TEST_F(LevelLinkTest, ABffbLineStreamedIsBookedStationByStationAsImportingItBooksIt) {
    typeElevation("100.00000");
    SimulatedLevel level({QStringLiteral("--gsi"), fixture("bffb_line.gsi"), QStringLiteral("--ritmo"),
                          QStringLiteral("60")});
    connectTo(level.port(), link::Protocol::Stream);
    // After the first set-up (B F F B), TP1 stands booked before the second begins.
    ASSERT_TRUE(waitFor([&] { return records() >= 2 && book.run().entries[0].back.reading == reading("1.234535"); }));
    EXPECT_EQ(elevationColumn()[1], "100.222165");
    ASSERT_TRUE(waitFor([&] { return records() == 3 && !book.run().entries[2].fore.reading.isZero() &&
                                     book.run().entries[1].back.reading == reading("1.50002"); }));
    // 100 + 1.234535 − 1.012370 = 100.222165; + 1.500020 − 0.800040 = 100.922145.
    EXPECT_EQ(elevationColumn(), (Cells{"100", "100.222165", "100.922145"}));
    ASSERT_TRUE(waitFor([&] { return book.run().entries[2].fore.reading == reading("0.80004"); }));
    EXPECT_EQ(elevationColumn(), (Cells{"100", "100.222165", "100.922145"}));
    EXPECT_EQ(label("lblSiguiente"), "Vista atrás a BM2");
    // Where each reading came from, in the grid's tooltip.
    EXPECT_EQ(grid().index(1, LevelTable::Foresight).data(Qt::ToolTipRole).toString().toStdString(),
              "Enviada por el nivel al medir");
    // Booked through the run file, which the first reading made.
    EXPECT_NE(window.runFile(), nullptr);
    window.disconnectLevel();
    EXPECT_FALSE(child<QDockWidget>("nivel")->isVisible());
}

TEST_F(LevelLinkTest, OnlineRequestsFillTheSightTheMethodReadsNextInEitherMode) {
    typeElevation("10");
    // Without a file the level reads 1.432 at 15.000 m each time.
    SimulatedLevel level({QStringLiteral("--en-linea"), QStringLiteral("--ritmo"), QStringLiteral("20")});
    connectTo(level.port(), link::Protocol::OnlineRequest);
    EXPECT_EQ(label("lblSiguiente"), "Vista atrás a BM1");
    measure();
    // Vista Intermedia: a side shot from the set-up, named as typed beforehand.
    QTest::keyClick(&window, Qt::Key_F6);
    typeKeys("POZO");
    measure();
    QTest::keyClick(&window, Qt::Key_F5);
    EXPECT_EQ(label("lblSiguiente"), "Vista adelante a CP1");
    measure();
    // 10 + 1.432 = 11.432 the height of instrument; each sight 11.432 − 1.432 = 10.
    EXPECT_EQ(allGridRows()[0], (Cells{"1", "BM1", "1.432", "", "", "11.432", "10"}));
    EXPECT_EQ(allGridRows()[1], (Cells{"2", "POZO", "", "1.432", "", "", "10"}));
    EXPECT_EQ(allGridRows()[2], (Cells{"3", "CP1", "", "", "1.432", "10", "10"}));
    EXPECT_EQ(text("TXTPUNTO"), "");
    EXPECT_EQ(grid().index(0, LevelTable::Backsight).data(Qt::ToolTipRole).toString().toStdString(),
              "Pedida al nivel en línea");
    EXPECT_TRUE(logSays("GET/M/WI32/WI330"));
}

TEST_F(LevelLinkTest, ASetUpOverTheStandardsLimitIsNamedAtOnceAndMeasuredAgain) {
    typeElevation("100");
    ASSERT_EQ(book.setStandard({"Primer orden (Natmap, Australia)", {}}), std::nullopt);
    // The level answers with long_sights.gsi's readings in order: set-up 2 reads 95 m back.
    SimulatedLevel level({QStringLiteral("--en-linea"), QStringLiteral("--gsi"),
                          fixture("long_sights.gsi"), QStringLiteral("--ritmo"), QStringLiteral("20")});
    connectTo(level.port(), link::Protocol::OnlineRequest);
    for (int sight = 0; sight < 4; ++sight) {
        measure();
    }
    EXPECT_NE(label("lblEstacion").find("Estación 2 no cumple"), std::string::npos) << label("lblEstacion");
    auto* repeat = child<QPushButton>("cmdRepetir");
    ASSERT_TRUE(repeat->isVisible());
    EXPECT_EQ(repeat->text().toStdString(), "Medir otra ve&z la estación 2");
    QTest::mouseClick(repeat, Qt::LeftButton);
    EXPECT_EQ(label("lblSiguiente"), "Vista atrás a CP1 (estación 2 otra vez)");
    // Measured again: 1.3000 back and 1.0000 fore, both at 30 m.
    measure();
    measure();
    EXPECT_EQ(label("lblEstacion"), "");
    EXPECT_FALSE(repeat->isVisible());
    // CP1 = 100 + 1.5 − 1.2 = 100.3; CP2 = 100.3 + 1.3 − 1.0 = 100.6.
    EXPECT_EQ(elevationColumn(), (Cells{"100", "100.3", "100.6"}));
    ASSERT_EQ(book.run().corrections.size(), 2u);
    EXPECT_EQ(book.run().corrections[0].action, "Estación repetida: Vista Atras (+)");
    EXPECT_EQ(book.run().corrections[0].oldValue, "1.4000");
    EXPECT_EQ(book.run().corrections[1].newValue, "1.0000");
    EXPECT_EQ(book.checks().check().failing, 0);
}

TEST_F(LevelLinkTest, NoiseAHalfBlockAndADisconnectionMidStationBookNothingWrongAndLoseNothing) {
    typeElevation("100");
    QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("nivel"));
    // Noise after block 3, block 4 cut in half first, the line gone in the middle of block
    // 7 (the side shot of set-up 2, after its backsight) and back 1.5 s later.
    SimulatedLevel level({QStringLiteral("--gsi"), fixture("bf_line.gsi"), QStringLiteral("--ritmo"),
                          QStringLiteral("60"), QStringLiteral("--ruido"), QStringLiteral("3"),
                          QStringLiteral("--cortar"), QStringLiteral("4"), QStringLiteral("--desconectar"),
                          QStringLiteral("7"), QStringLiteral("--enlace"), link});
    connectTo(link, link::Protocol::Stream);
    ASSERT_TRUE(waitFor([&] { return window.levelLink()->state() == link::LinkState::Lost; }));
    EXPECT_EQ(child<QLabel>("lblEstadoNivel")->text().toStdString(), "línea perdida");
    // What was booked before the line went stays.
    EXPECT_EQ(records(), 2);
    ASSERT_TRUE(waitFor([&] { return records() == 4 && !book.run().entries[3].fore.reading.isZero(); }));
    EXPECT_EQ(window.levelLink()->state(), link::LinkState::Connected);
    // 100 + 1.4325 − 0.9870 = 100.4455; HI 102.5495; A1 99.0375; BM2 101.673.
    EXPECT_EQ(elevationColumn(), (Cells{"100", "100.4455", "99.0375", "101.673"}));
    EXPECT_TRUE(logSays("ruido en la línea"));
    EXPECT_TRUE(logSays("no es un bloque GSI"));
    EXPECT_TRUE(logSays("bloque incompleto"));
    EXPECT_TRUE(logSays("la línea volvió"));
}

// A window in a process of its own, killed with kill -9 while the level streams: every
// record it showed in its grid is in the run file.
TEST(LevelLinkKilled, KilledInTheMiddleOfAStreamItLosesNoReadingItShowed) {
    QTemporaryDir home;
    SimulatedLevel level({QStringLiteral("--gsi"), fixture("bf_line.gsi"), QStringLiteral("--ritmo"),
                          QStringLiteral("250")});
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(TARQUELA_LINK_CHILD), {level.port()});
    ASSERT_TRUE(child.waitForStarted(60000));
    std::string file;
    std::string shown;
    int seen = 0;
    while (seen < 3 && child.waitForReadyRead(60000)) {
        while (child.canReadLine()) {
            const std::string line = QString::fromUtf8(child.readLine()).trimmed().toStdString();
            if (line.starts_with("file ")) {
                file = line.substr(5);
            } else if (line.starts_with("grid ")) {
                shown = line.substr(5);
                ++seen;
            }
        }
    }
    ASSERT_GE(seen, 3);
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    // Gone for good, and its locks with it, before its file is opened again.
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_FALSE(file.empty());
    // The file, opened again: its records as the grid last showed them, at least.
    auto opened = RunFile::open(std::filesystem::path(file));
    ASSERT_TRUE(std::holds_alternative<RunFile::Opened>(opened));
    const tarquela::Run& run = std::get<RunFile::Opened>(opened).run;
    std::string kept;
    for (const Entry& entry : run.entries) {
        kept += entry.point + "|" + entry.back.reading.exactText() + "|" + entry.fore.reading.exactText() + ";";
    }
    EXPECT_TRUE(kept.starts_with(shown.substr(0, shown.rfind(';') + 1))) << kept << " / " << shown;
    level.stop();
    EXPECT_FALSE(level.running());
}

} // namespace
} // namespace tarquela
