// A run written to its file comes back exactly: every field, every digit of every
// reading, every text; and a run booked through the level book with the file as its
// store is, after every command, what the file reopens to.

#include "booking_session.h"
#include "lent_store.h"
#include "run_builder.h"
#include "run_file_fixture.h"
#include "typed_entry.h"

namespace tarquela {
namespace {

class RunFileTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    const std::filesystem::path path = folder / "libreta.tarquela";
};

TEST_F(RunFileTest, EveryFieldAndDigitComesBack) {
    createRunFile(path, unusualRun());
    expectSameRun(openRun(path).run, unusualRun());
}

// An imported run keeps where it came from and the imported file byte for byte (NULs,
// bytes that are no UTF-8, or none at all), in a copy saved elsewhere too.
TEST_F(RunFileTest, AnImportedRunKeepsItsSourceAndItsFile) {
    std::string large;
    for (int i = 0; i < 3'000'000; ++i) {
        large += static_cast<char>(i * 7 % 256);
    }
    for (const std::string& bytes :
         {std::string("For M5|\0|\xff\xfe\r\n", 14), large, std::string()}) {
        tarquela::Run run = unusualRun();
        run.source = ImportedSource{"Línea 3 «N».dat", std::string(64, 'f'), "Trimble DiNi M5",
                                    "Línea 3 (BFFB) «N-12»: de BM1 a BM2"};
        ASSERT_TRUE(
            std::holds_alternative<std::unique_ptr<RunFile>>(RunFile::create(path, run, bytes)));
        RunFile::Opened opened = openRun(path);
        ASSERT_TRUE(opened.file);
        expectSameRun(opened.run, run);
        EXPECT_EQ(opened.file->importedFile(), bytes);

        const std::filesystem::path copy = folder / "copia.tarquela";
        ASSERT_EQ(opened.file->saveAs(copy), std::nullopt);
        EXPECT_EQ(opened.file->importedFile(), bytes);
        opened.file.reset();
        RunFile::Opened saved = openRun(copy);
        ASSERT_TRUE(saved.file);
        expectSameRun(saved.run, run);
        EXPECT_EQ(saved.file->importedFile(), bytes);
    }
}

TEST_F(RunFileTest, ARunBookedInTarquelaHasNoImportedFile) {
    // Bytes given without a source came from nowhere the run can say: not kept.
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RunFile>>(
        RunFile::create(path, workedRun(), "Ignored\0bytes")));
    RunFile::Opened opened = openRun(path);
    ASSERT_TRUE(opened.file);
    EXPECT_EQ(opened.run.source, std::nullopt);
    EXPECT_EQ(opened.file->importedFile(), std::nullopt);
}

TEST_F(RunFileTest, TenThousandEntriesComeBackInOrder) {
    tarquela::Run run = runFrom("100.000", {benchMarkEntry("BM", "1.500")});
    for (int i = 1; i < 10'000; ++i) {
        const std::string millimetres = std::to_string(1000 + i % 1000);
        run.entries.push_back(
            i % 3
                ? turningPointEntry("C" + std::to_string(i), "1." + millimetres.substr(1), "1.250")
                : intermediateEntry("A" + std::to_string(i), "0." + millimetres.substr(1)));
    }
    createRunFile(path, run);
    expectSameRun(openRun(path).run, run);
}

TEST_F(RunFileTest, ANewFileHoldsANewRunAndReplacesWhatWasThere) {
    writeBytes(path, "an old text file");
    createRunFile(path, tarquela::Run{});
    EXPECT_EQ(openRun(path).run, tarquela::Run{});
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A level book whose store is the file, and the check that the file, closed and
// reopened, holds exactly the book's run.
class BookedRunFileTest : public RunFileTest {
protected:
    BookedRunFileTest() {
        createRunFile(path, tarquela::Run{});
        book.reset();
        book.setClock([] { return std::string(kSessionTime); });
        reopen();
    }

    void reopen() {
        file.reset();
        RunFile::Opened opened = openRun(path);
        file = std::move(opened.file);
        if (file) {
            ASSERT_EQ(book.open(std::move(opened.run), lent(*file)), std::nullopt);
        }
    }

    void expectFileHoldsTheBook() {
        const tarquela::Run shown = book.run();
        reopen();
        expectSameRun(book.run(), shown);
    }

    RunDocument book;
    std::unique_ptr<RunFile> file;
};

TEST_F(BookedRunFileTest, EachCommandIsInTheFileWhenItReturns) {
    ASSERT_EQ(book.setBenchMark("100.000"), std::nullopt);
    ASSERT_EQ(book.setHeader(HeaderField::Project, "Canal «Ñuble»"), std::nullopt);
    for (const KeyedEntry& entry : typedWorkedRun()) {
        ASSERT_EQ(typeEntry(book, entry), std::nullopt);
    }
    expectFileHoldsTheBook();

    Entry corrected = book.run().entries[1];
    corrected.fore.reading = reading("0.700");
    const Correction logged{kSessionTime, "Vista Adelante (-)", 2, "C1", "0.75", "0.700"};
    ASSERT_EQ(book.apply(ReplaceEntry{1, corrected}, logged), std::nullopt);
    ASSERT_EQ(book.apply(InsertEntry{1, intermediateEntry("X", "0.5")}), std::nullopt);
    ASSERT_EQ(book.apply(RemoveEntry{3}), std::nullopt);
    ASSERT_EQ(book.deleteLast(), std::nullopt);
    ASSERT_EQ(book.setBenchMark("100.250"), std::nullopt);
    expectFileHoldsTheBook();
    EXPECT_EQ(book.run().corrections.size(), 2u);
    EXPECT_EQ(book.run().corrections.front(), logged);

    // Down to an empty run and up again.
    while (!book.run().entries.empty()) {
        ASSERT_EQ(book.deleteLast(), std::nullopt);
    }
    expectFileHoldsTheBook();
    ASSERT_EQ(typeEntry(book, typedWorkedRun().front()), std::nullopt);
    expectFileHoldsTheBook();
}

TEST_F(BookedRunFileTest, ALongSessionOfCorrectionsReopensAsBooked) {
    for (std::uint64_t seed : {7u, 8u}) {
        for (int step = 0; step < 150; ++step) {
            bookStep(book, seed, step);
        }
        expectFileHoldsTheBook();
    }
}

TEST_F(BookedRunFileTest, InsertionsAtTheFirstRecordKeepTheirOrder) {
    ASSERT_EQ(book.setBenchMark("50"), std::nullopt);
    ASSERT_EQ(typeEntry(book, {EntryMode::TurningPoint, "BM", "1", ""}), std::nullopt);
    ASSERT_EQ(typeEntry(book, {EntryMode::TurningPoint, "Z", "1", "1"}), std::nullopt);
    // Enough to use up the gap after the bench mark and spread its neighbours.
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(book.apply(InsertEntry{1, intermediateEntry("I" + std::to_string(i), "0.5")}),
                  std::nullopt);
    }
    expectFileHoldsTheBook();
    EXPECT_EQ(book.run().entries[1].point, "I39");
    EXPECT_EQ(book.run().entries[40].point, "I0");
}

TEST_F(BookedRunFileTest, ClosingSettingsComeBackAndFollowTheirRecord) {
    ASSERT_EQ(book.setBenchMark("100.000"), std::nullopt);
    for (const KeyedEntry& entry : typedWorkedRun()) {
        ASSERT_EQ(typeEntry(book, entry), std::nullopt);
    }
    ClosingSettings settings;
    settings.closingRecord = 2;
    settings.knownElevation = "100,755";
    settings.tolerance = "Segundo orden (1933)";
    settings.lengthKm = "0.3";
    settings.points = AdjustedPoints::TurningPointsAndIntermediates;
    ASSERT_EQ(book.setClosing(settings), std::nullopt);
    expectFileHoldsTheBook();
    EXPECT_EQ(book.run().closing, settings);

    // A record inserted before C1 moves the closing record to 3 in the file too, in the
    // same commit as the record; removing C1 closes the run on its last record.
    ASSERT_EQ(book.apply(InsertEntry{1, intermediateEntry("X", "0.5")}), std::nullopt);
    expectFileHoldsTheBook();
    EXPECT_EQ(book.run().closing.closingRecord, 3);
    ASSERT_EQ(book.apply(RemoveEntry{2}), std::nullopt);
    expectFileHoldsTheBook();
    EXPECT_EQ(book.run().closing.closingRecord, std::nullopt);
    EXPECT_EQ(book.run().closing.tolerance, "Segundo orden (1933)");
}

TEST_F(BookedRunFileTest, TheStandardComesBackAsTypedAndItsUndoToo) {
    ASSERT_EQ(book.setBenchMark("100"), std::nullopt);
    ASSERT_EQ(typeEntry(book, typedWorkedRun()[0]), std::nullopt);
    StandardSettings custom;
    custom.name = "Personalizada";
    custom.custom[indexOf(Limit::SightLength)] = "50,5";
    custom.custom[indexOf(Limit::LoopMisclosure)] = " 12 ";
    ASSERT_EQ(book.setStandard(custom), std::nullopt);
    EXPECT_EQ(book.undoName(), "cambiar la norma");
    expectFileHoldsTheBook();
    // The run opened again starts a new history: the change is made again to be undone.
    ASSERT_EQ(book.setStandard(StandardSettings{}), std::nullopt);
    ASSERT_EQ(book.setStandard(custom), std::nullopt);
    ASSERT_EQ(book.undo(), std::nullopt);
    expectFileHoldsTheBook();
    EXPECT_EQ(book.run().standard, StandardSettings{});
}

TEST_F(BookedRunFileTest, TheRunsOwnRecordIsDatedByTheFirstBookingAndKeptWithItsUndo) {
    ASSERT_EQ(book.setBenchMark("100"), std::nullopt);
    ASSERT_EQ(typeEntry(book, typedWorkedRun()[0]), std::nullopt);
    expectFileHoldsTheBook();
    // The session's clock reads 2026-12-13 22:40:05: the run was levelled that day.
    SurveyRecord dated;
    dated[SurveyField::Date] = "2026-12-13";
    EXPECT_EQ(book.run().survey, dated);

    SurveyRecord given;
    given.texts = {"2026-12-12", "O'Higgins; «Ñ»", "", "Zeiss", "Ni 007", "  12 ",
                   "=1+1", "lluvia\tfina", "-3", "línea 1\r\nlínea 2"};
    ASSERT_EQ(book.setSurvey(given), std::nullopt);
    EXPECT_EQ(book.undoName(), "cambiar los datos de la nivelación");
    EXPECT_TRUE(book.run().corrections.empty()); // no record changed: nothing is logged
    expectFileHoldsTheBook();
    EXPECT_EQ(book.run().survey, given);
    // The run opened again starts a new history: the change is made again to be undone.
    ASSERT_EQ(book.setSurvey(dated), std::nullopt);
    ASSERT_EQ(book.setSurvey(given), std::nullopt);
    ASSERT_EQ(book.undo(), std::nullopt);
    expectFileHoldsTheBook();
    EXPECT_EQ(book.run().survey, dated);
}

TEST_F(BookedRunFileTest, TheTwoPegTestIsKeptInTheRecordAndGoesWithItsUndo) {
    ASSERT_EQ(book.setBenchMark("100"), std::nullopt);
    ASSERT_EQ(typeEntry(book, typedWorkedRun()[0]), std::nullopt);
    SurveyRecord tested = book.run().survey;
    CollimationTest& test = tested.collimation.emplace();
    test.day = "2026-12-13";
    test.method = CollimationMethod::Kukkamaki;
    test.a1 = reading("1.500");
    test.b1 = reading("1.300");
    test.a2 = reading("1.6208");
    test.b2 = reading("1.4212");
    test.pegDistance = reading("20.0");
    ASSERT_EQ(book.setSurvey(tested), std::nullopt);
    EXPECT_EQ(book.undoName(), "cambiar la prueba de colimación");
    EXPECT_TRUE(book.run().corrections.empty()); // no record changed: nothing is logged
    expectFileHoldsTheBook();
    EXPECT_EQ(book.run().survey.collimation->a2.exactText(), "1.6208"); // as booked
    // Booked again with a typed limit and the correction on: the one row is replaced.
    test.typedLimit = reading("2.5");
    test.correctReadings = true;
    ASSERT_EQ(book.setSurvey(tested), std::nullopt);
    expectFileHoldsTheBook();
    EXPECT_EQ(book.run().survey, tested);
    // The run opened again starts a new history: the test is taken away and booked again
    // to be undone, and its undo takes its row out of the file.
    SurveyRecord untested = tested;
    untested.collimation.reset();
    ASSERT_EQ(book.setSurvey(untested), std::nullopt);
    ASSERT_EQ(book.setSurvey(tested), std::nullopt);
    ASSERT_EQ(book.undo(), std::nullopt);
    expectFileHoldsTheBook();
    EXPECT_FALSE(book.run().survey.collimation.has_value());
}

TEST_F(BookedRunFileTest, ATypedDistanceAndItsUndoAreInTheFile) {
    ASSERT_EQ(book.setBenchMark("100"), std::nullopt);
    for (const KeyedEntry& entry : typedWorkedRun()) {
        ASSERT_EQ(typeEntry(book, entry), std::nullopt);
    }
    ASSERT_EQ(book.editCell(1, LevelTable::BackDistance, "41.25"), std::nullopt);
    ASSERT_EQ(book.editCell(2, LevelTable::ForeDistance, "39,5"), std::nullopt);
    ASSERT_EQ(book.editCell(2, LevelTable::BackDistance, "12"), std::nullopt);
    ASSERT_EQ(book.undo(), std::nullopt);
    expectFileHoldsTheBook();
    EXPECT_EQ(book.run().entries[0].back.distance, reading("41.25"));
    EXPECT_EQ(book.run().entries[1].fore.distance, reading("39.5"));
    EXPECT_EQ(book.run().entries[1].back.distance, std::nullopt);
    // Three corrections and the undo of the last, each in the log.
    EXPECT_EQ(book.run().corrections.size(), 4u);
}

TEST_F(BookedRunFileTest, SaveAsGoesOnInTheNewFileAndLeavesTheOldAsItWas) {
    ASSERT_EQ(book.setBenchMark("100"), std::nullopt);
    ASSERT_EQ(typeEntry(book, typedWorkedRun()[0]), std::nullopt);
    const tarquela::Run atSave = book.run();
    const std::filesystem::path copy = folder / "copia.tarquela";
    ASSERT_EQ(file->saveAs(copy), std::nullopt);
    EXPECT_EQ(file->path(), copy);
    EXPECT_EQ(file->name(), "copia.tarquela");
    ASSERT_EQ(typeEntry(book, typedWorkedRun()[1]), std::nullopt);

    const tarquela::Run shown = book.run();
    file.reset();
    expectSameRun(openRun(copy).run, shown);
    expectSameRun(openRun(path).run, atSave);
    // Saving where there is no folder fails and changes nothing.
    reopen();
    const auto failure = file->saveAs(folder / "no hay" / "x.tarquela");
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(told(*failure), (StoreFailure{StoreFailureKind::MissingFolder, "x.tarquela"}));
    EXPECT_EQ(file->path(), path);
    ASSERT_EQ(typeEntry(book, typedWorkedRun()[1]), std::nullopt);
    expectFileHoldsTheBook();
    // Onto itself: nothing to do.
    EXPECT_EQ(file->saveAs(path), std::nullopt);
    file.reset();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

} // namespace
} // namespace tarquela
