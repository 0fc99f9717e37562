// Files of every format this Tarquela has written open to the run they hold: an older
// one is migrated in one transaction (or, read-only, in memory), a current one is
// opened without a byte changed. The fixtures under fixtures/ were written from their
// SQL scripts, not by today's code.

#include "failure_texts.h"
#include "run_builder.h"
#include "run_file_fixture.h"
#include "run_file_reasons.h"
#include "run_schema.h"

#include <sqlite3.h>

namespace tarquela {
namespace {

// The run every fixture holds (fixtures/v1.sql); format 2 adds its log, format 3 how
// the run is closed, format 4 the file it was imported from, format 5 the standard it is
// checked against, format 6 which readings the instrument corrected for the earth's
// curvature, format 7 the run's own record (its day, observer, level…). Older files
// open with the closing nothing chosen (but turning points only), no standard, no
// source, no reading corrected and an empty record, without a day.
Run fixtureRun(int version) {
    Run run = runFrom("100.000", {benchMarkEntry("BM1", "1.250"), intermediateEntry("A", "2.500"),
                                  turningPointEntry("C1", "1.425", "0.750"),
                                  turningPointEntry("BM2", "0", "1")});
    run.header = {"Canal «Ñuble»", "Km 12,5", ""};
    run.entries[0].back.distance = reading("35.20");
    run.entries[0].back.source = ReadingSource::Measured;
    run.entries[2].fore.distance = reading("40.0");
    run.entries[2].fore.source = ReadingSource::Keyed;
    if (version >= 2) {
        run.corrections = {
            {"2026-12-13 22:40:05", "Insertar registro", 2, "A", "", "A"},
            {"2026-12-13 22:41:10", "Vista Adelante (-)", 3, "C1", "0.705", "0.750"}};
    }
    if (version < 3) {
        // Taken to format 3 with turning points only adjusted, as runs were closed
        // then: an old run's closing does not change under the surveyor.
        run.closing.points = AdjustedPoints::TurningPoints;
    }
    if (version >= 3) {
        run.closing.closingRecord = 4;
        run.closing.knownElevation = "100,010";
        run.closing.tolerance = "Personalizada";
        run.closing.customConstant = "8,4";
        run.closing.customBasis = ToleranceBasis::SetUps;
        run.closing.lengthKm = "0.5";
        run.closing.method = AdjustmentMethod::ByDistance;
        run.closing.points = AdjustedPoints::TurningPointsAndIntermediates;
    }
    if (version >= 4) {
        run.source = ImportedSource{
            "Ñuble 12.gsi", "649fd6d1f48c9a48b5a42e2f3ddd49c23f46af1d899a0229d7abca5aa181c3d9",
            "Leica GSI-16", "Línea 1 (BF) «N-12»: de BM1 a BM2"};
    }
    if (version >= 5) {
        run.standard.name = "Personalizada";
        run.standard.custom[indexOf(Limit::SightLength)] = "50";
        run.standard.custom[indexOf(Limit::SetUpImbalance)] = "5,0";
        run.standard.custom[indexOf(Limit::MinimumReading)] = "0.5";
    }
    if (version >= 6) {
        run.entries[0].back.curvatureCorrected = true;
    }
    if (version >= 7) {
        run.survey.texts = {"2026-12-14", "M. Núñez", "J. Peña", "Leica", "NA2", "5312 044",
                            "M-07", "Nublado, viento suave", "-2,5",
                            "Mira sobre zapata.\nBM2 pintado de nuevo."};
    }
    if (version >= 8) {
        run.entries[0].remark = "Clavo en bordillo\nfrente al n.º 14";
        run.entries[2].remark = "estación repetida por paso de camión";
        run.entries[2].back.upperWire = reading("1.630");
        run.entries[2].back.lowerWire = reading("1.220");
        run.entries[2].fore.upperWire = reading("0.950");
        run.entries[2].fore.lowerWire = reading("0.550");
        run.survey[SurveyField::StadiaMultiplier] = "100";
        run.survey[SurveyField::StadiaAddition] = "0,3";
    }
    if (version >= 9) {
        run.survey[SurveyField::StaffLength] = "5,0";
    }
    if (version >= 10) {
        run.entries[2].back.source = ReadingSource::Streamed;
        run.entries[3].fore.source = ReadingSource::Online;
    }
    if (version >= 11) {
        CollimationTest& test = run.survey.collimation.emplace();
        test.day = "2026-12-14";
        test.method = CollimationMethod::TwoPeg;
        test.a1 = reading("1.832");
        test.b1 = reading("1.616");
        test.a2 = reading("1.604");
        test.b2 = reading("1.392");
        test.pegDistance = reading("30");
        test.secondToA = reading("1");
        test.secondToB = reading("31");
        test.typedLimit = reading("10");
        test.correctReadings = true;
    }
    return run;
}

// The bytes of the file the fixture's run was imported from (fixtures/v4.sql).
std::optional<std::string> fixtureImportedFile(int version) {
    if (version < 4) {
        return std::nullopt;
    }
    return std::string("410001+0000000000000001 \0\xff\xfeN\xfa\xf1uble\r\n", 36);
}

std::int64_t userVersion(const std::filesystem::path& path) {
    SqliteDatabase db(path.string(), SQLITE_OPEN_READONLY);
    return db.integer("PRAGMA user_version");
}

class FormatTest : public ::testing::TestWithParam<int> {
protected:
    FormatTest() {
        std::filesystem::copy_file(
            std::string(RUN_FILE_FIXTURES) + "/v" + std::to_string(GetParam()) + ".tarquela", path);
    }
    ScratchFolder folder;
    const std::filesystem::path path = folder / "antigua.tarquela";
};

TEST_P(FormatTest, OpensToItsRunInTodaysFormat) {
    const std::string bytes = fileBytes(path);
    expectSameRun(openRun(path).run, fixtureRun(GetParam()));
    EXPECT_EQ(userVersion(path), kRunFileVersion);
    if (GetParam() == kRunFileVersion) {
        EXPECT_EQ(fileBytes(path), bytes) << "opening a current file wrote to it";
    }
    // Migrated, it has today's tables: it opens again, and takes today's changes.
    RunFile::Opened opened = openRun(path);
    ASSERT_TRUE(opened.file);
    EXPECT_EQ(opened.file->importedFile(), fixtureImportedFile(GetParam()));
    // The record inserted before the closing record moves it (format 3).
    const Correction logged{"2026-12-14 08:00:00", "Insertar registro", 2, "B", "", "B"};
    const InsertEntry inserted{1, intermediateEntry("B", "1.1")};
    ASSERT_EQ(opened.file->commit(opened.run, inserted, logged), std::nullopt);
    opened.file.reset();
    tarquela::Run expected = fixtureRun(GetParam());
    applyTo(expected, inserted);
    expected.corrections.push_back(logged);
    expectSameRun(openRun(path).run, expected);
    EXPECT_EQ(openRun(path).run.closing.closingRecord,
              GetParam() >= 3 ? std::optional<int>(5) : std::nullopt);
}

TEST_P(FormatTest, AFileThatFailsAfterMigratingStaysAsItWas) {
    {
        SqliteDatabase db(path.string(), SQLITE_OPEN_READWRITE);
        db.execute("UPDATE entry SET back_reading = '1.2.5' WHERE point = 'C1'");
    }
    const std::string bytes = fileBytes(path);
    EXPECT_EQ(
        storeFailureReason(openFailure(path)),
        texts::damaged("el registro 3 tiene «1.2.5» como vista atrás, que no es una lectura"));
    EXPECT_EQ(fileBytes(path), bytes);
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-journal"));
}

TEST_P(FormatTest, AReadOnlyFileIsMigratedOnlyInMemory) {
    withReadOnlyFile(path, [&](RunFile::Opened& opened) {
        expectSameRun(opened.run, fixtureRun(GetParam()));
        // Saved elsewhere, it is a file of today's format.
        const std::filesystem::path copy = folder / "copia.tarquela";
        ASSERT_EQ(opened.file->saveAs(copy), std::nullopt);
        opened.file.reset();
        EXPECT_EQ(userVersion(copy), kRunFileVersion);
        RunFile::Opened saved = openRun(copy);
        expectSameRun(saved.run, fixtureRun(GetParam()));
        ASSERT_TRUE(saved.file);
        EXPECT_EQ(saved.file->importedFile(), fixtureImportedFile(GetParam()));
    });
}

// A network reads a writable file of any format as it is, and leaves it so.
TEST_P(FormatTest, AReaderReadsItWithoutMigratingIt) {
    const std::string bytes = fileBytes(path);
    const auto read = RunFile::read(path);
    ASSERT_TRUE(std::holds_alternative<tarquela::Run>(read));
    expectSameRun(std::get<tarquela::Run>(read), fixtureRun(GetParam()));
    EXPECT_EQ(fileBytes(path), bytes);
}

INSTANTIATE_TEST_SUITE_P(RunFile, FormatTest, ::testing::Range(1, kRunFileVersion + 1),
                         [](const auto& info) { return "Format" + std::to_string(info.param); });

// Found by run_file_fuzz: a file of today's format whose header's page count is stale
// (another program wrote it without updating the count). SQLite puts the count right as
// the opening's write transaction begins, so the file is written at once; the run in it
// must be the same, opening after opening, and take new changes.
TEST(StalePageCount, OpensToTheSameRunAgainAndAgain) {
    ScratchFolder folder;
    const std::filesystem::path path = folder / "recuento.tarquela";
    std::filesystem::copy_file(std::string(RUN_FILE_FIXTURES) + "/stale_page_count.tarquela", path);
    const tarquela::Run first = openRun(path).run;
    ASSERT_EQ(first.entries.size(), 4u);
    EXPECT_EQ(first.benchMark, "100.000");
    expectSameRun(openRun(path).run, first);
    RunFile::Opened opened = openRun(path);
    ASSERT_TRUE(opened.file);
    const InsertEntry added{4, turningPointEntry("BM5", "", "1.5")};
    ASSERT_EQ(opened.file->commit(opened.run, added, std::nullopt), std::nullopt);
    opened.file.reset();
    tarquela::Run expected = first;
    applyTo(expected, added);
    expectSameRun(openRun(path).run, expected);
}

} // namespace
} // namespace tarquela
