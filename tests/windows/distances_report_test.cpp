// The printed book of a run whose sights carry distances, and of an imported run.

#include "report_fixture.h"

#include <QPageSize>
#include <QPdfWriter>

namespace tarquela {
namespace {

using DistancesReportTest = ReportTest;

Entry withDistances(Entry entry, const char* back, const char* fore) {
    if (*back) {
        entry.back.distance = reading(back);
    }
    if (*fore) {
        entry.fore.distance = reading(fore);
    }
    return entry;
}

// The worked run read by a digital level.
tarquela::Run workedRunWithDistances() {
    return runFrom("100", {withDistances(benchMarkEntry("BM1", "1.5"), "30.0", ""),
                           withDistances(turningPointEntry("C1", "1.25", "0.75"), "25.5", "29.5"),
                           withDistances(intermediateEntry("A", "2.5"), "", "8.0"),
                           withDistances(turningPointEntry("BM2", "", "1"), "", "26.25")});
}

TEST_F(DistancesReportTest, EveryRecordShowsItsDistancesAndEverySetUpItsBalance) {
    ASSERT_EQ(book.open(workedRunWithDistances()), std::nullopt);
    QPdfWriter pdf(pdfPath());
    const std::vector<std::string> pages = printedPages(pdf);
    ASSERT_FALSE(pages.empty()); // the closing may follow on the next page
    const std::string& page = pages[0];

    // Nine headings, the longer ones on two lines.
    EXPECT_NE(lineWith(page, {"Registro", "Punto", "Cota", "Dist. atrás"}), "") << page;
    EXPECT_NE(lineWith(page, {"Instrumental"}), "");
    EXPECT_NE(lineWith(page, {"adelante"}), "");
    // Each distance beside the readings its record shows; the intermediate sight's
    // with the minus sights.
    EXPECT_NE(lineWith(page, {"1", "BM1", "1.5", "101.5", "100", "30"}), "");
    EXPECT_NE(lineWith(page, {"2", "C1", "1.25", "0.75", "102", "100.75", "25.5", "29.5"}), "");
    EXPECT_NE(lineWith(page, {"3", "A", "2.5", "99.5", "8"}), "");
    EXPECT_NE(lineWith(page, {"4", "BM2", "1", "101", "101", "26.25"}), "");

    EXPECT_NE(lineWith(page, {"Distancias de visuales"}), "");
    EXPECT_NE(lineWith(page, {"Estación", "Desde", "Hasta", "Dist. atrás", "Dist. adelante",
                              "Atrás − adelante", "Acumulado"}),
              "");
    EXPECT_NE(lineWith(page, {"1", "BM1", "C1", "30", "29.5", "0.5", "0.5"}), "");
    EXPECT_NE(lineWith(page, {"2", "C1", "BM2", "25.5", "26.25", "-0.75", "-0.25"}), "");
    EXPECT_NE(lineWith(page, {"Longitud de la línea :", "111.25 m"}), "");
    // The sections of every book are still there, in their order.
    const std::size_t checks = page.find("Comprobación aritmética");
    const std::size_t distances = page.find("Distancias de visuales");
    const std::size_t profile = page.find("Perfil de la nivelación");
    EXPECT_LT(checks, distances);
    EXPECT_LT(distances, profile);
    EXPECT_EQ(page.find("Importado de"), std::string::npos);
}

TEST_F(DistancesReportTest, ADistanceMissingLeavesItsSetUpUnbalancedAndTheLineWithoutLength) {
    tarquela::Run run = workedRunWithDistances();
    run.entries[3].fore.distance.reset();
    ASSERT_EQ(book.open(run), std::nullopt);
    QPdfWriter pdf(pdfPath());
    const std::vector<std::string> pages = printedPages(pdf);
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(lineWith(pages[0], {"1", "BM1", "C1", "30", "29.5", "0.5", "0.5"}), "");
    const std::string second = lineWith(pages[0], {"2", "C1", "BM2", "25.5"});
    ASSERT_NE(second, "");
    EXPECT_EQ(second.find("0.75"), std::string::npos) << second;
    EXPECT_NE(lineWith(pages[0], {"Longitud de la línea :", "— (falta alguna distancia)"}), "");
}

TEST_F(DistancesReportTest, ABookWithoutDistancesHasNoRoomForThem) {
    bookWorkedRun();
    QPdfWriter pdf(pdfPath());
    const std::vector<std::string> pages = printedPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].find("Dist."), std::string::npos);
    EXPECT_EQ(pages[0].find("Distancias de visuales"), std::string::npos);
    EXPECT_EQ(pages[0].find("Longitud"), std::string::npos);
}

TEST_F(DistancesReportTest, ManySetUpsFlowAcrossPagesAndTheLengthFollowsTheLast) {
    std::vector<Entry> entries{withDistances(benchMarkEntry("BM1", "1.5"), "30", "")};
    for (int point = 1; point <= 120; ++point) {
        entries.push_back(withDistances(turningPointEntry("P" + std::to_string(point), "1.4", "1.3"),
                                        "31", "30"));
    }
    entries.push_back(withDistances(turningPointEntry("BM2", "", "1.2"), "", "29"));
    ASSERT_EQ(book.open(runFrom("100", entries)), std::nullopt);
    QPdfWriter pdf(pdfPath());
    pdf.setPageSize(QPageSize(QPageSize::A4));
    const std::vector<std::string> pages = printedPages(pdf);
    ASSERT_GE(pages.size(), 4u);

    std::string all;
    int continued = 0;
    for (const std::string& page : pages) {
        all += page;
        continued += occurrences(page, "Distancias de visuales (continuación)");
    }
    EXPECT_EQ(occurrences(all, "Distancias de visuales"), 1 + continued);
    EXPECT_GE(continued, 1);
    // Set-up 1 balances 30 − 30; the next 119 each 31 − 30, carried on; the last 31 − 29.
    EXPECT_NE(lineWith(all, {"1", "BM1", "P1", "30", "30", "0", "0"}), "");
    EXPECT_NE(lineWith(all, {"60", "P59", "P60", "31", "30", "1", "59"}), "");
    EXPECT_NE(lineWith(all, {"121", "P120", "BM2", "31", "29", "2", "121"}), "");
    // The length once, on the page of the last set-up.
    EXPECT_EQ(occurrences(all, "Longitud de la línea"), 1);
    const std::string& last = pages.back().find("Longitud") != std::string::npos
                                  ? pages.back()
                                  : pages[pages.size() - 2];
    EXPECT_NE(lineWith(last, {"121", "P120", "BM2"}), "");
    // 60 + 119 × 61 + 60
    EXPECT_NE(lineWith(last, {"Longitud de la línea :", "7379 m"}), "");
}

// A long run read on three wires: every sight once, its section continued under its
// head on the next pages, the note of the constants once, after the last. Each sight
// 1.500/1.300/1.100 gives 100 × 0.400 = 40 m.
TEST_F(DistancesReportTest, ManyThreeWireSightsFlowAcrossPagesAndTheNoteFollowsTheLast) {
    const auto wired = [](Entry entry) {
        for (Sight* sight : {&entry.back, &entry.fore}) {
            sight->upperWire = reading("1.500");
            sight->lowerWire = reading("1.100");
        }
        return entry;
    };
    std::vector<Entry> entries{wired(benchMarkEntry("BM1", "1.300"))};
    for (int point = 1; point <= 60; ++point) {
        entries.push_back(wired(turningPointEntry("P" + std::to_string(point), "1.300", "1.300")));
    }
    Entry last = wired(turningPointEntry("BM2", "", "1.300"));
    last.back.upperWire.reset();
    entries.push_back(last);
    ASSERT_EQ(book.open(runFrom("100", entries)), std::nullopt);
    QPdfWriter pdf(pdfPath());
    pdf.setPageSize(QPageSize(QPageSize::A4));
    const std::vector<std::string> pages = printedPages(pdf);
    std::string all;
    int continued = 0;
    for (const std::string& page : pages) {
        all += page;
        continued += occurrences(page, "Lecturas de tres hilos (continuación)");
    }
    EXPECT_GE(continued, 1);
    EXPECT_EQ(occurrences(all, "Lecturas de tres hilos"), 1 + continued);
    // BM1's backsight, 60 foresights and backsights, BM2's foresight: 122 sights.
    int sights = 0;
    for (const std::string& page : pages) {
        for (std::size_t at = 0; (at = page.find("\n", at)) != std::string::npos; ++at) {
            const std::string line = page.substr(at + 1, page.find('\n', at + 1) - at - 1);
            sights += lineWith(line, {"1.5", "1.3", "1.1", "40", "0", "1.3"}) != "" ? 1 : 0;
        }
    }
    EXPECT_EQ(sights, 122);
    const std::string lastRow = lineWith(all, {"62", "BM2", "adelante", "1.5", "1.3", "1.1", "40"});
    ASSERT_NE(lastRow, "");
    EXPECT_EQ(occurrences(all, "Distancia = K·(superior − inferior) + C"), 1);
    EXPECT_LT(all.find(lastRow), all.find("Distancia = K·(superior − inferior) + C"));
}

tarquela::Run importedRun() {
    tarquela::Run run = workedRunWithDistances();
    run.source = ImportedSource{"campo 14-03.gsi",
                                "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08",
                                "Leica GSI-16",
                                "Línea 2 (BFFB) «N-12»: de BM1 a BM2, 2 estaciones, líneas 31 a "
                                "58 del archivo"};
    return run;
}

// With every distance known the profile is drawn along the line, 111.25 m long, in steps
// of 20 m; the axis says so. Without them it goes by record, and says that.
TEST_F(DistancesReportTest, TheProfileIsDrawnAlongTheLineWhenTheDistancesAreKnown) {
    ASSERT_EQ(book.open(workedRunWithDistances()), std::nullopt);
    QPdfWriter pdf(pdfPath());
    std::string all;
    for (const std::string& page : printedPages(pdf)) {
        all += page;
    }
    const std::string profile = all.substr(all.find("Perfil de la nivelación"));
    EXPECT_NE(profile.find("Distancia a lo largo de la línea (m)"), std::string::npos) << profile;
    EXPECT_NE(lineWith(profile, {"0", "20", "40", "60", "80", "100", "120"}), "") << profile;

    ASSERT_EQ(book.open(workedRun()), std::nullopt);
    QPdfWriter byRecord(pdfPath());
    const std::string page = printedPages(byRecord).back();
    EXPECT_EQ(page.find("Distancia a lo largo"), std::string::npos);
    EXPECT_NE(lineWith(page.substr(page.find("Perfil de la nivelación")), {"Registro"}), "");
}

TEST_F(DistancesReportTest, AnImportedRunSaysWhichFileFormatAndLineItCameFrom) {
    ASSERT_EQ(book.open(importedRun()), std::nullopt);
    QPdfWriter pdf(pdfPath());
    const std::vector<std::string> pages = printedPages(pdf);
    ASSERT_FALSE(pages.empty());
    // Wrapped under the header when longer than its line, never cut.
    EXPECT_NE(flowing(pages[0]).find("Importado de campo 14-03.gsi · Leica GSI-16 · Línea 2 (BFFB) «N-12»: "
                            "de BM1 a BM2, 2 estaciones, líneas 31 a 58 del archivo"),
              std::string::npos)
        << pages[0];
    EXPECT_NE(pages[0].find("SHA-256 del archivo : "
                            "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"),
              std::string::npos);
    // Under the header, above the table.
    EXPECT_LT(pages[0].find("Tramo :"), pages[0].find("Importado de"));
    EXPECT_LT(pages[0].find("SHA-256"), pages[0].find("Vista Atras"));
}

struct WidePaper {
    const char* name;
    QPageSize::PageSizeId size;
    const char* pdfinfoSays;
};

class WideTablePaperTest : public ReportTest, public ::testing::WithParamInterface<WidePaper> {};

// Nine columns, the widest numbers the book writes and a long point name: every text
// whole on either paper, shrunk rather than cut, the headings too.
TEST_P(WideTablePaperTest, TheWiderTableFitsThePaper) {
    tarquela::Run run = importedRun();
    run.benchMark = "123456.123456789";
    run.entries[1].point = "0+125.50 izq";
    run.entries[1].back.distance = reading("123.456789");
    ASSERT_EQ(book.open(run), std::nullopt);
    QPdfWriter pdf(pdfPath());
    pdf.setPageSize(QPageSize(GetParam().size));
    const std::vector<std::string> pages = printedPages(pdf);
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(poppler("pdfinfo", {}).find(GetParam().pdfinfoSays), std::string::npos);
    const std::string& page = pages[0];
    EXPECT_EQ(page.find("…"), std::string::npos) << page;
    EXPECT_NE(lineWith(page, {"Registro", "Punto", "Cota", "Dist. atrás"}), "") << page;
    EXPECT_NE(lineWith(page, {"Instrumental"}), "");
    EXPECT_NE(lineWith(page, {"adelante"}), "");
    EXPECT_NE(lineWith(page, {"2", "0+125.50 izq", "1.25", "0.75", "123458.123456789",
                              "123456.873456789", "123.456789", "29.5"}),
              "")
        << page;
    EXPECT_NE(page.find("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Paper, WideTablePaperTest,
                         ::testing::Values(WidePaper{"A4", QPageSize::A4, "(A4)"},
                                           WidePaper{"Letter", QPageSize::Letter, "(letter)"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarquela
