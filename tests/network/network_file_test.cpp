// The network file: everything it holds comes back, runs are read from their files and a
// changed run is noticed, other files are refused with the reason.

#include "adjustment.h"
#include "network_file.h"
#include "network_fixtures.h"
#include "network_lines.h"
#include "network_schema.h"
#include "run_file.h"
#include "sqlite_database.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tarquela::network {
namespace {

using namespace test;

std::filesystem::path scratch(const std::string& name) {
    const auto folder = std::filesystem::path(NETWORK_SCRATCH) / "files";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / name);
    return folder / name;
}

NetworkContent everyField() {
    NetworkContent document;
    Network& network = document.network;
    network.points = {fixedMark("NP-1", "702.1230"), freeMark("B")};
    network.points[0].sigmaMm = reading("0.8");
    network.points[0].datum = "NMMA";
    network.points[0].epoch = "2019";
    network.points[0].source = "IGN, reseña 1042";
    network.points[0].description = "Clavo en el estribo del puente";
    network.observations = {levelled("NP-1", "B", "-1.2500", "0.75", "1.1")};
    network.observations[0].setUps = 9;
    network.settings.weights = WeightBasis::SetUps;
    network.settings.aprioriSigmaMm = reading("0.35");
    network.settings.weightFixedPoints = true;
    network.settings.aposterioriSigma = false;
    network.settings.confidence = reading("0.99");
    network.settings.holdOnePointWhenFree = true;
    network.settings.standard = "Primer orden (1933)";
    network.settings.forwardBackMmPerSqrtKm = reading("3");
    network.settings.loopMmPerSqrtKm = reading("5");
    network.settings.snoopingSignificance = reading("0.01");
    network.settings.snoopingPower = reading("0.90");
    network.settings.globalTestByBMethod = true;
    document.lines = {NetworkLine{
        "/campo/ida.tarquela", std::string(64, 'a'), {TypedLength{3, reading("0.420")}}}};
    BenchMark older = network.points[0];
    older.height = reading("702.1290");
    older.epoch = "1975";
    document.formerEpochs = {FormerEpoch{older, "2026-12-14 09:00:00"}};
    document.last = LastAdjustment{"2026-12-14 09:10:00", "Red de nivelación: …"};
    return document;
}

TEST(NetworkFile, EverythingItHoldsComesBack) {
    const auto path = scratch("todo.tarquelared");
    const NetworkContent document = everyField();
    ASSERT_TRUE(
        std::holds_alternative<std::unique_ptr<NetworkFile>>(NetworkFile::create(path, document)));
    auto opened = NetworkFile::open(path);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<NetworkFile>>(opened))
        << storeFailureReason(std::get<StoreFailure>(opened));
    auto& file = std::get<std::unique_ptr<NetworkFile>>(opened);
    EXPECT_EQ(file->content(), document);
    // Heights keep their digits as typed.
    EXPECT_TRUE(file->content().network.points[0].height->sameDigits(reading("702.1230")));

    // A change saved is there when the file is opened again.
    NetworkContent changed = document;
    changed.network.points.push_back(freeMark("C"));
    changed.lines.clear();
    ASSERT_EQ(file->save(changed), std::nullopt);
    file.reset();
    auto again = NetworkFile::open(path);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<NetworkFile>>(again));
    EXPECT_EQ(std::get<std::unique_ptr<NetworkFile>>(again)->content(), changed);
}

TEST(NetworkFile, OtherFilesAreRefusedWithTheReason) {
    const auto runPath = scratch("libreta.tarquela");
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RunFile>>(RunFile::create(runPath)));
    const auto text = scratch("texto.tarquelared");
    std::ofstream(text) << "no soy una base de datos";
    const auto newer = scratch("nueva.tarquelared");
    {
        SqliteDatabase db(newer.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        migrateNetworkFile(db, 0);
        db.execute("PRAGMA user_version = " + std::to_string(kNetworkFileVersion + 1));
    }
    // α₀ of 0 would leave the w-test without a critical value.
    const auto damaged = scratch("alfa.tarquelared");
    {
        SqliteDatabase db(damaged.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        migrateNetworkFile(db, 0);
        db.execute("UPDATE settings SET snooping_significance = '0'");
    }
    // A confidence of 100 % would leave the global test without one too.
    const auto certain = scratch("confianza.tarquelared");
    {
        SqliteDatabase db(certain.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        migrateNetworkFile(db, 0);
        db.execute("UPDATE settings SET confidence = '1'");
    }
    // A register whose places skip one (edited by another program): a change, written
    // at its rows' places, would land on the wrong marks.
    const auto gap = scratch("hueco.tarquelared");
    {
        SqliteDatabase db(gap.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        migrateNetworkFile(db, 0);
        db.execute("INSERT INTO point VALUES (1, 'BM1', '100', 1, NULL, '', '', '', ''), "
                   "(3, 'BM2', NULL, 0, NULL, '', '', '', '')");
    }
    struct Case {
        std::filesystem::path path;
        StoreFailureKind kind;
        const char* reasonHas;
    };
    using Kind = StoreFailureKind;
    for (const Case& c :
         {Case{runPath, Kind::NotANetwork, "no es una red de nivelación"},
          Case{text, Kind::NotANetwork, "no es una red de nivelación"},
          Case{newer, Kind::NewerFormat, "más reciente"},
          Case{damaged, Kind::Damaged, "α₀ no está entre 0 y 1"},
          Case{certain, Kind::Damaged, "la confianza no está entre 0 y 1"},
          Case{gap, Kind::Damaged, "la tabla point no numera sus filas desde 1 y seguidas"},
          Case{scratch("no-existe.tarquelared"), Kind::Missing, "no existe"}}) {
        const auto opened = NetworkFile::open(c.path);
        ASSERT_TRUE(std::holds_alternative<StoreFailure>(opened)) << c.path;
        const StoreFailure& failure = std::get<StoreFailure>(opened);
        EXPECT_EQ(failure.kind, c.kind) << c.path;
        EXPECT_EQ(failure.file, utf8Path(c.path.filename()));
        EXPECT_NE(storeFailureReason(failure).find(c.reasonHas), std::string::npos)
            << c.path << ": " << storeFailureReason(failure);
    }
}

std::unique_ptr<NetworkFile> openOrFail(const std::filesystem::path& path) {
    auto opened = NetworkFile::open(path);
    if (const auto* failure = std::get_if<StoreFailure>(&opened)) {
        ADD_FAILURE() << path << ": " << storeFailureReason(*failure);
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<NetworkFile>>(opened));
}

// Data snooping's settings decide what is named, so a network reopened must test as it
// was saved. A loop A→B→C→A of three 1 km sections, σ₀ 1 mm/√km, misclosing by 4 mm:
// one redundancy shared by three equal sections gives each r = 1/3 and a residual of
// −4/3 mm, so w = (−4/3)/√(1/3) = −4/√3 = −2.309 for all three, over 1.96 (α₀ = 5 %) and
// under 3.29 (α₀ = 0.1 %).
TEST(NetworkFile, DataSnoopingSettingsComeBackAndNameTheSameObservations) {
    NetworkContent document;
    document.network.points = {fixedMark("A", "100"), freeMark("B"), freeMark("C")};
    document.network.observations = {levelled("A", "B", "1.000", "1"),
                                     levelled("B", "C", "0.500", "1"),
                                     levelled("C", "A", "-1.496", "1")};
    document.network.settings.aposterioriSigma = false; // Baarda's w, σ₀ known
    document.network.settings.snoopingSignificance = reading("0.05");
    document.network.settings.snoopingPower = reading("0.90");
    document.network.settings.globalTestByBMethod = true;
    const auto path = scratch("snooping.tarquelared");
    ASSERT_TRUE(
        std::holds_alternative<std::unique_ptr<NetworkFile>>(NetworkFile::create(path, document)));
    const auto file = openOrFail(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->content().network.settings, document.network.settings);

    const auto reopened = adjust(file->content().network);
    ASSERT_TRUE(std::holds_alternative<Adjustment>(reopened));
    const Adjustment& adjustment = std::get<Adjustment>(reopened);
    EXPECT_NEAR(*adjustment.observations[0].standardized, -2.309, 0.001);
    EXPECT_EQ(adjustment.flagged.size(), 3u);
    ASSERT_TRUE(adjustment.globalTest);
    EXPECT_TRUE(adjustment.globalTest->byBMethod);
    // With Baarda's values nothing would be named: the settings are what decided it.
    Network atDefaults = file->content().network;
    atDefaults.settings = AdjustmentSettings{};
    atDefaults.settings.aposterioriSigma = false;
    EXPECT_TRUE(std::get<Adjustment>(adjust(atDefaults)).flagged.empty());
}

// A file of the first format (kept as that version wrote it: no snooping settings) opens
// with Baarda's values and keeps everything else it held.
TEST(NetworkFile, AFileOfTheFirstFormatOpensWithBaardasValues) {
    const auto path = scratch("formato1.tarquelared");
    std::filesystem::copy_file(std::filesystem::path(NETWORK_FIXTURES) / "format1.tarquelared",
                               path);
    const auto file = openOrFail(path);
    ASSERT_TRUE(file);
    AdjustmentSettings expected;
    expected.confidence = reading("0.99");
    expected.loopMmPerSqrtKm = reading("5");
    EXPECT_EQ(file->content().network.settings, expected);
    EXPECT_EQ(file->content().network.points.size(), 3u);
    EXPECT_EQ(file->content().network.observations.size(), 3u);
    EXPECT_EQ(file->content().network.observations[2].difference, reading("-1.5010"));
}

// Two runs: A → B → C forward, C → A back. The register holds A (fixed), B and C, so the
// first run gives A→B and B→C and the second C→A; a typed length fills the section
// without distances. A run changed since it was added is noticed, a missing one named.
TEST(NetworkLines, RunsGiveTheirSectionsAndAChangedRunIsNoticed) {
    const auto forward = scratch("ida.tarquela");
    const auto back = scratch("vuelta.tarquela");
    const tarquela::Run forwardRun =
        runFrom("100", {withDistances(benchMarkEntry("A", "1.500"), "30", ""),
                        withDistances(turningPointEntry("B", "1.200", "0.500"), "30", "30"),
                        withDistances(turningPointEntry("C", "", "2.000"), "", "30")});
    const tarquela::Run backRun =
        runFrom("50", {benchMarkEntry("C", "1.000"), turningPointEntry("A", "", "0.804")});
    ASSERT_TRUE(
        std::holds_alternative<std::unique_ptr<RunFile>>(RunFile::create(forward, forwardRun)));
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RunFile>>(RunFile::create(back, backRun)));

    NetworkContent document;
    document.network.points = {fixedMark("A", "100"), freeMark("B"), freeMark("C")};
    document.lines = {
        NetworkLine{forward.string(), runContentSha256(forwardRun), {}},
        NetworkLine{back.string(), runContentSha256(backRun), {TypedLength{0, reading("0.120")}}}};
    const AssembledNetwork assembled = assembleNetwork(document, loadRunFile);
    ASSERT_EQ(assembled.network.observations.size(), 3u);
    // A→B: 1.500 − 0.500 = +1.000 over 60 m; B→C: 1.200 − 2.000 = −0.800 over 60 m;
    // C→A: 1.000 − 0.804 = +0.196 over the typed 0.120 km.
    Observation first = levelled("A", "B", "1.000", "0.060");
    first.setUps = 1;
    first.field = FieldSource{0, 0};
    EXPECT_EQ(assembled.network.observations[0], first);
    EXPECT_EQ(assembled.network.observations[1].difference, reading("-0.800"));
    EXPECT_EQ(assembled.network.observations[2].difference, reading("0.196"));
    EXPECT_EQ(assembled.network.observations[2].lengthKm, reading("0.120"));
    EXPECT_EQ(assembled.network.observations[2].field, (FieldSource{1, 0}));
    EXPECT_FALSE(assembled.lines[0].changed);
    EXPECT_TRUE(lineNotes(document, assembled.lines).empty());

    // The same run in another file has the same content; a corrected reading does not.
    tarquela::Run corrected = backRun;
    corrected.entries[1].fore.reading = reading("0.805");
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RunFile>>(RunFile::create(back, corrected)));
    std::filesystem::remove(forward);
    const AssembledNetwork later = assembleNetwork(document, loadRunFile);
    ASSERT_TRUE(later.lines[0].failure);
    EXPECT_EQ(later.lines[0].failure->kind, LineFailure::Missing);
    EXPECT_TRUE(later.lines[1].changed);
    const auto notes = lineNotes(document, later.lines);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].find("no se pudo leer: el archivo no existe"), std::string::npos)
        << notes[0];
    EXPECT_NE(notes[1].find("ha cambiado"), std::string::npos) << notes[1];
}

} // namespace
} // namespace tarquela::network
