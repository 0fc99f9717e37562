// Archivo › Importar and the command line's file, in the main window: a digital level's
// file becomes a run file of its own (with the file itself kept in it), shown in place of
// the run that was, closed by distance, exported and imported again; a file of two lines
// gives two runs; a refused file changes nothing.

#include "shown_book.h"
#include "exchange_fixture.h"
#include "window_fixture.h"

#include "controls/run_paths.h"
#include "csv_writer.h"
#include "file_system.h"
#include "run_file.h"
#include "run_keeper.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>

#include <algorithm>

namespace tarquela {
namespace {

namespace fs = std::filesystem;

QString fixturePath(const char* name) {
    return QString::fromUtf8(TARQUELA_EXCHANGE_FIXTURES) + QString::fromUtf8(name);
}

// The run in the file at `path`, which nothing in this process holds, and its
// imported file's bytes.
std::pair<tarquela::Run, std::optional<std::string>> keptIn(const fs::path& path) {
    auto opened = RunFile::open(path);
    if (const auto* failure = std::get_if<StoreFailure>(&opened)) {
        ADD_FAILURE() << "cannot open " << path << ": " << storeFailureReason(*failure);
        return {};
    }
    auto& [file, run] = std::get<RunFile::Opened>(opened);
    return {std::move(run), file->importedFile()};
}

class ImportWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window.setFileChooser(
            {[](QWidget*, const QString&) { return QString(); },
             [](QWidget*, const QString&) { return QString(); },
             [this](QWidget*, const QString&) { return std::exchange(toImport, {}); }});
        questions.chooseLines = [this](QWidget*, const QString&, const auto& lines) {
            linesOffered = lines.size();
            return chosenLines;
        };
        questions.startHeight = [this](QWidget*, const QString&, const auto&, const std::string&) {
            ++startHeightsAsked;
            return std::optional<std::string>("50");
        };
        questions.keepLine = [](QWidget*, const QString&, const auto&) { return true; };
        questions.showRefusal = [this](QWidget*, const Message& message) {
            refusals.push_back(message);
        };
        window.setImportQuestions(questions);
    }

    fs::path shownFile() const {
        const RunFile* file = window.runFile();
        return file ? file->path() : fs::path();
    }
    static fs::path inRunFolder(const std::string& name) {
        return FirstStart::runFolder() / pathFromUtf8(name);
    }
    std::string status() { return window.statusBar()->currentMessage().toStdString(); }
    std::vector<std::string> elevations() const {
        std::vector<std::string> shown;
        for (int row = 1; row < shownTable(book).rowCount() - 1; ++row) {
            shown.push_back(shownTable(book).cell(row, LevelTable::Elevation));
        }
        return shown;
    }
    void importByMenu(const char* fixture) {
        toImport = fixturePath(fixture);
        child<QAction>("importar")->trigger();
    }

    QTemporaryDir folder;
    QString toImport;
    ImportQuestions questions;
    std::optional<std::vector<std::size_t>> chosenLines;
    std::size_t linesOffered = 0;
    int startHeightsAsked = 0;
    std::vector<Message> refusals;
};

TEST_F(ImportWindowTest, ALevelsFileBecomesARunFileOfItsOwnWithTheFileKeptInIt) {
    typeBenchMark();
    const fs::path booked = shownFile();
    ASSERT_FALSE(booked.empty());

    importByMenu("bffb_line.gsi");
    EXPECT_TRUE(refusals.empty());
    EXPECT_EQ(shownFile(), inRunFolder("bffb_line.tarquela"));
    EXPECT_EQ(window.windowTitle().toStdString(), "Tarquela - bffb_line.tarquela");
    EXPECT_EQ(status(), "Se importó «bffb_line.gsi» en la libreta bffb_line.tarquela");
    // The elevations the instrument recorded, to its last digit.
    EXPECT_EQ(elevations(), (std::vector<std::string>{"100", "100.222165", "100.922145"}));
    ASSERT_TRUE(book.run().source.has_value());
    EXPECT_EQ(book.run().source->sha256,
              "40f3dab8a538fbccc32d0dac8966d3ee8092ef0d0772969fd0b87798ffbe8231");
    EXPECT_EQ(window.runFile()->importedFile(), fixtureBytes("bffb_line.gsi").toStdString());

    // With its distances recorded, the run closes by distance.
    child<QAction>("calcular")->trigger();
    auto* closing = window.findChild<QDialog*>(QStringLiteral("Cierre"));
    ASSERT_NE(closing, nullptr);
    auto* method = closing->findChild<QComboBox*>(QStringLiteral("cboMetodo"));
    ASSERT_NE(method, nullptr);
    const int byDistance = method->findText(QStringLiteral("Por distancias"));
    ASSERT_GE(byDistance, 0);
    method->setCurrentIndex(byDistance);
    emit method->activated(byDistance);
    EXPECT_EQ(book.run().closing.method, AdjustmentMethod::ByDistance);
    closing->close();

    // Exported as CSV and imported again: the same run, readings, distances and sources.
    const QString csv = folder.filePath(QStringLiteral("tramo 3.csv"));
    window.setCsvDestinationChooser([&](QWidget*, const QString&) {
        return std::optional<CsvDestination>({csv, exchange::CsvVariant::Spanish});
    });
    child<QAction>("exportarCsv")->trigger();
    const tarquela::Run imported = book.run();
    ASSERT_TRUE(window.openOrImport(csv));
    EXPECT_EQ(shownFile(), inRunFolder("tramo 3.tarquela"));
    EXPECT_EQ(book.run().entries, imported.entries);
    EXPECT_EQ(book.run().benchMark, imported.benchMark);

    // The runs let go are whole in their files: the one booked by hand, and the import.
    child<QAction>("nuevo")->trigger();
    EXPECT_EQ(keptIn(booked).first.entries.size(), 1u);
    const auto [kept, bytes] = keptIn(inRunFolder("bffb_line.tarquela"));
    EXPECT_EQ(kept.entries, imported.entries);
    EXPECT_EQ(kept.source, imported.source);
    EXPECT_EQ(kept.closing.method, AdjustmentMethod::ByDistance);
    EXPECT_EQ(bytes, fixtureBytes("bffb_line.gsi").toStdString());
}

TEST_F(ImportWindowTest, EachLineChosenOfAFileGoesIntoARunOfItsOwn) {
    chosenLines = std::vector<std::size_t>{0, 1};
    importByMenu("two_lines.gsi");
    EXPECT_TRUE(refusals.empty());
    EXPECT_EQ(linesOffered, 2u);
    EXPECT_EQ(startHeightsAsked, 1); // the second line records none
    EXPECT_EQ(shownFile(), inRunFolder("two_lines - línea 2.tarquela"));
    EXPECT_EQ(book.run().benchMark, "50");
    EXPECT_NE(status().find("Se importaron 2 líneas"), std::string::npos) << status();
    // The first waits in Abrir reciente, its file let go.
    const QList<QAction*> recent = child<QMenu>("recientes")->actions();
    const bool listed = std::any_of(recent.begin(), recent.end(), [](const QAction* item) {
        return item->data().toString().endsWith(QStringLiteral("two_lines - línea 1.tarquela"));
    });
    EXPECT_TRUE(listed);
    EXPECT_TRUE(keptIn(inRunFolder("two_lines - línea 1.tarquela")).first.source.has_value());
}

TEST_F(ImportWindowTest, ARefusedOrCancelledImportChangesNothing) {
    typeBenchMark();
    const fs::path booked = shownFile();
    const tarquela::Run before = book.run();
    importByMenu("damaged_unit.gsi");
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].text,
              "No se puede importar «damaged_unit.gsi»: no se ha importado nada.");
    EXPECT_NE(refusals[0].detail.find("Línea 4, palabra 3"), std::string::npos)
        << refusals[0].detail;
    chosenLines.reset(); // the surveyor cancels the choice of lines
    importByMenu("two_lines.gsi");
    const std::optional<SeenBox> seen = closeMessageBoxDuring([&] {
        EXPECT_FALSE(window.importLevelFile(folder.filePath(QStringLiteral("no existe.gsi"))));
    });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, "No se pudo importar «no existe.gsi»");
    EXPECT_EQ(shownFile(), booked);
    EXPECT_EQ(book.run(), before);
    EXPECT_FALSE(fs::exists(inRunFolder("damaged_unit.tarquela")));
    EXPECT_FALSE(fs::exists(inRunFolder("two_lines - línea 1.tarquela")));
}

// Files as the instruments write them, through Archivo › Importar and the command line.
// The elevations are worked by hand in tests/exchange (DnaLineTest, M5Import): the
// BFFB means reduce to 250.535760 and 249.435575; the M5 line, its set-up measured
// again and two intermediate sights, to 50.79990, 50.04990, 51.29990 and 50.99990.
struct InstrumentFile {
    const char* name;
    const char* fixture;
    bool byMenu;
    std::vector<std::string> elevations; // as the grid shows them
};

class InstrumentFileTest : public ImportWindowTest,
                           public ::testing::WithParamInterface<InstrumentFile> {};

TEST_P(InstrumentFileTest, BecomesARunWhoseElevationsAreTheInstruments) {
    const InstrumentFile& c = GetParam();
    if (c.byMenu) {
        importByMenu(c.fixture);
    } else {
        ASSERT_TRUE(window.openOrImport(fixturePath(c.fixture)));
    }
    EXPECT_TRUE(refusals.empty());
    const std::string stem = std::string(c.fixture).substr(0, std::string(c.fixture).find('.'));
    EXPECT_EQ(shownFile(), inRunFolder(stem + ".tarquela"));
    EXPECT_EQ(elevations(), c.elevations);
}

const std::vector<std::string> kDnaElevations{"250", "250.53576", "249.435575"};
const std::vector<std::string> kM5Elevations{"50", "50.7999", "50.0499", "51.2999", "50.9999"};

INSTANTIATE_TEST_SUITE_P(
    AsWritten, InstrumentFileTest,
    ::testing::Values(
        InstrumentFile{"Dna03ByMenu", "dna_bffb_line.gsi", true, kDnaElevations},
        InstrumentFile{"Dna03OnTheCommandLine", "dna_bffb_line.gsi", false, kDnaElevations},
        InstrumentFile{"WithoutStarByMenu", "dna_bffb_line_no_star.gsi", true, kDnaElevations},
        InstrumentFile{"WithoutStarOnTheCommandLine", "dna_bffb_line_no_star.gsi", false,
                       kDnaElevations},
        InstrumentFile{"M5ByMenu", "intermediate_sights.m5", true, kM5Elevations},
        InstrumentFile{"M5OnTheCommandLine", "intermediate_sights.m5", false, kM5Elevations}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImportWindowTest, ARunFilesNameIsAlwaysOpenedAsARunFileOtherNamesByWhatTheyHold) {
    typeBenchMark();
    const fs::path booked = shownFile();
    const tarquela::Run before = book.run();
    // An M5 file named like a run file is refused as a foreign or damaged run file, with
    // its name, never imported, and left as it was.
    const QString disguised = folder.filePath(QStringLiteral("Obra 12.tarquela"));
    ASSERT_TRUE(QFile::copy(fixturePath("run_with_distances.m5"), disguised));
    const std::string bytes = fixtureBytes("run_with_distances.m5").toStdString();
    const std::optional<SeenBox> seen =
        closeMessageBoxDuring([&] { EXPECT_FALSE(window.openOrImport(disguised)); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, "«Obra 12.tarquela» no es una libreta de Tarquela o está dañada: no es "
                          "un archivo de Tarquela");
    EXPECT_EQ(shownFile(), booked);
    EXPECT_EQ(book.run(), before);
    EXPECT_FALSE(fs::exists(inRunFolder("Obra 12.tarquela")));
    QFile kept(disguised);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll().toStdString(), bytes);
    kept.close();

    // The same file under another name is imported by what it holds.
    const QString measured = folder.filePath(QStringLiteral("medido.txt"));
    ASSERT_TRUE(QFile::copy(fixturePath("run_with_distances.m5"), measured));
    ASSERT_TRUE(window.openOrImport(measured));
    EXPECT_EQ(shownFile(), inRunFolder("medido.tarquela"));
    EXPECT_EQ(book.run().source->format, "Trimble DiNi M5");
    const tarquela::Run imported = book.run();

    // A run file under another name is opened by what it holds; its own name again is
    // the run shown.
    child<QAction>("nuevo")->trigger();
    const QString renamed = folder.filePath(QStringLiteral("copia.libreta"));
    ASSERT_TRUE(QFile::copy(toQString(inRunFolder("medido.tarquela")), renamed));
    ASSERT_TRUE(window.openOrImport(renamed));
    EXPECT_EQ(book.run(), imported);
    ASSERT_TRUE(window.openOrImport(renamed));
    EXPECT_EQ(book.run(), imported);
}

} // namespace
} // namespace tarquela
