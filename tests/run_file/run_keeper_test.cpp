// The keeper of a window's run: a new run has no file until its first change, which
// creates one in the program's folder under a name no file has, holding that change;
// an imported run has one at once, named after the imported file and never over
// another; "save as" takes the run elsewhere; once closed, nothing more is kept.

#include "failure_texts.h"
#include "lent_store.h"
#include "run_builder.h"
#include "run_document.h"
#include "run_file_fixture.h"
#include "run_keeper.h"

namespace tarquela {
namespace {

class RunKeeperTest : public ::testing::Test {
protected:
    std::unique_ptr<RunKeeper> newRun() {
        return RunKeeper::newRun(runs, [] { return std::string("Libreta 2026-12-13 22-40"); });
    }
    std::size_t filesIn(const std::filesystem::path& folder) const {
        return std::filesystem::is_directory(folder)
                   ? static_cast<std::size_t>(
                         std::distance(std::filesystem::directory_iterator(folder), {}))
                   : 0u;
    }

    ScratchFolder folder;
    const std::filesystem::path runs = folder / "libretas";
};

TEST_F(RunKeeperTest, ANewRunIsAFileFromItsFirstChangeUnderAFreeName) {
    std::filesystem::create_directory(runs);
    createRunFile(runs / "Libreta 2026-12-13 22-40.tarquela", tarquela::Run{});
    createRunFile(runs / "Libreta 2026-12-13 22-40 (2).tarquela", tarquela::Run{});
    RunDocument book;
    book.reset();
    const auto keeper = newRun();
    ASSERT_EQ(book.open(tarquela::Run{}, lent(*keeper)), std::nullopt);
    EXPECT_EQ(keeper->file(), nullptr);
    EXPECT_EQ(filesIn(runs), 2u);

    // The first change: a bench mark and its entry, in one command.
    ASSERT_EQ(book.addEntry({"BM1", "1.5", "", "100"}), std::nullopt);
    ASSERT_NE(keeper->file(), nullptr);
    EXPECT_EQ(keeper->file()->path(), runs / "Libreta 2026-12-13 22-40 (3).tarquela");
    // A correction, logged in the file with the change.
    ASSERT_EQ(book.setBenchMark("101"), std::nullopt);

    const tarquela::Run shown = book.run();
    EXPECT_EQ(shown.corrections.size(), 1u);
    keeper->close();
    EXPECT_EQ(book.setHeader(HeaderField::Project, "x")->detail,
              std::string(texts::kClosed) + ". La libreta queda como estaba.");
    expectSameRun(openRun(runs / "Libreta 2026-12-13 22-40 (3).tarquela").run, shown);
}

TEST_F(RunKeeperTest, AFirstChangeThatFindsNoFolderIsRefusedAndKeptOnceThereIsOne) {
    writeBytes(runs, "a file where the folder should be");
    const auto keeper = newRun();
    const tarquela::Run empty;
    const RunChange change = SetHeader{HeaderField::Project, "Camino Real"};
    const auto failure = keeper->commit(empty, change);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->file, "Libreta 2026-12-13 22-40.tarquela");
    EXPECT_EQ(keeper->file(), nullptr);

    std::filesystem::remove(runs);
    EXPECT_EQ(keeper->commit(empty, change), std::nullopt);
    ASSERT_NE(keeper->file(), nullptr);
    keeper->close();
    EXPECT_EQ(openRun(runs / "Libreta 2026-12-13 22-40.tarquela").run.header[0], "Camino Real");
}

TEST_F(RunKeeperTest, AnImportedRunIsKeptAtOnceUnderItsFilesNameMadeSafe) {
    struct NameCase {
        const char* name;
        std::string baseName;
        const char* taken; // a file already in the folder, or nothing
        std::string fileName;
    };
    std::string longName;
    for (int i = 0; i < 150; ++i) {
        longName += "ñ"; // 300 bytes
    }
    const NameCase cases[] = {
        {"Plain", "Línea 1 «N-12»", nullptr, "Línea 1 «N-12».tarquela"},
        {"Taken", "N-12", "N-12.tarquela", "N-12 (2).tarquela"},
        {"OutOfTheFolder", "../x:y*", nullptr, "xy.tarquela"},
        {"WindowsAndControlCharacters", " \tC:\\a<b>c|d\"e?\x01\x7f.gsi\r\n", nullptr,
         "Cabcde.gsi.tarquela"},
        {"HiddenFile", ".N-12", nullptr, "N-12.tarquela"},
        // Windows' device names, whatever the case and extension (Microsoft, "Naming
        // Files, Paths, and Namespaces"); a longer word is a name like any other.
        {"DeviceName", "CON", nullptr, "CON_.tarquela"},
        {"DeviceNameWithExtension", "nul.gsi", nullptr, "nul_.gsi.tarquela"},
        {"DeviceNameBeforeBlanks", "Com1 .dat", nullptr, "Com1_ .dat.tarquela"},
        {"DeviceNameWithSuperscript", "LPT\u00b2", nullptr, "LPT\u00b2_.tarquela"},
        {"LongerThanADeviceName", "CONSOLA.gsi", nullptr, "CONSOLA.gsi.tarquela"},
        {"DeviceNameAfterTheStart", "Línea NUL", nullptr, "Línea NUL.tarquela"},
        {"NothingLeft", "../ /", nullptr, "Libreta 2026-12-13 22-40.tarquela"},
        {"CutToWholeCharacters", "a" + longName, nullptr,
         "a" + longName.substr(0, 198) + ".tarquela"},
    };
    tarquela::Run run = workedRun();
    run.source = ImportedSource{"x.gsi", std::string(64, '0'), "Leica GSI-8", "Línea 1 (BF)"};
    const std::string bytes("410001+\0\xff\r\n", 11);
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path in = runs / c.name; // made by createIn
        std::string takenBytes;
        if (c.taken) {
            std::filesystem::create_directories(in);
            writeBytes(in / c.taken, "a file of the surveyor's");
        }
        auto created = RunKeeper::createIn(in, c.baseName, run, bytes,
                                           [] { return std::string("Libreta 2026-12-13 22-40"); });
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RunKeeper>>(created));
        const auto& keeper = std::get<std::unique_ptr<RunKeeper>>(created);
        ASSERT_NE(keeper->file(), nullptr);
        EXPECT_EQ(keeper->file()->path(), in / c.fileName);
        EXPECT_EQ(filesIn(in), c.taken ? 2u : 1u);
        if (c.taken) {
            EXPECT_EQ(fileBytes(in / c.taken), "a file of the surveyor's");
        }
        // The keeper goes on in the file, which holds the run and the imported bytes.
        ASSERT_EQ(keeper->commit(run, SetHeader{HeaderField::Section, "B"}), std::nullopt);
        keeper->close();
        RunFile::Opened opened = openRun(in / c.fileName);
        ASSERT_TRUE(opened.file);
        EXPECT_EQ(opened.run.source, run.source);
        EXPECT_EQ(opened.run.header[2], "B");
        EXPECT_EQ(opened.file->importedFile(), bytes);
    }
}

TEST_F(RunKeeperTest, SaveAsTakesTheRunWhereverItIs) {
    // A new run saved before its first change is a file at once.
    const auto untitled = newRun();
    ASSERT_EQ(untitled->saveAs(folder / "nueva.tarquela", workedRun()), std::nullopt);
    EXPECT_EQ(untitled->file()->path(), folder / "nueva.tarquela");
    EXPECT_EQ(filesIn(runs), 0u);

    // A run with its file goes on in the copy, which holds the later changes.
    ASSERT_EQ(untitled->commit(workedRun(), SetHeader{HeaderField::Section, "B"}), std::nullopt);
    ASSERT_EQ(untitled->saveAs(folder / "copia.tarquela", workedRun()), std::nullopt);
    ASSERT_EQ(untitled->commit(workedRun(), SetHeader{HeaderField::Project, "P"}), std::nullopt);
    untitled->close();
    EXPECT_EQ(openRun(folder / "nueva.tarquela").run.header,
              (std::array<std::string, 3>{"", "", "B"}));
    EXPECT_EQ(openRun(folder / "copia.tarquela").run.header,
              (std::array<std::string, 3>{"P", "", "B"}));
}

} // namespace
} // namespace tarquela
