#include "report_fixture.h"

#include "closing.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

#include <functional>
#include <iterator>
#include <sstream>

namespace tarquela {
namespace {

using LevelBookReportTest = ReportTest;

// A printer set to write a PDF file, as the print dialog sets it for "Print to file".
class PdfPrinter : public QPrinter {
public:
    explicit PdfPrinter(const QString& path) : QPrinter(QPrinter::HighResolution) {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(path);
        setPageSize(QPageSize(QPageSize::A4));
    }
};

TEST_F(LevelBookReportTest, WorkedRunPrintsHeaderRecordsTotalsAndBalancedChecks) {
    tarquela::Run run = workedRun();
    run.header = {"Camino Real", "Villa Nueva", "0+000 a 0+500"};
    ASSERT_EQ(book.open(run), std::nullopt);
    PdfPrinter printer(pdfPath());
    const std::vector<std::string> pages = printedPages(printer);
    ASSERT_EQ(pages.size(), 1u);
    const std::string& page = pages[0];

    EXPECT_NE(page.find("Tarquela — Libreta de nivelación"), std::string::npos);
    EXPECT_NE(lineWith(page, {"Proyecto :", "Camino Real", "Cota del BM :", "100 m"}), "");
    EXPECT_NE(lineWith(page, {"Localizacion :", "Villa Nueva"}), "");
    EXPECT_NE(lineWith(page, {"Tramo :", "0+000 a 0+500"}), "");
    // A run without its day says so; the day it was printed is in the footer.
    EXPECT_NE(page.find("Fecha : —"), std::string::npos);
    EXPECT_NE(page.find("Impreso el 14/03/2025"), std::string::npos);
    EXPECT_NE(lineWith(page, {"Registro", "Punto", "Vista Atras (+)", "Vista Intermedia (-)",
                              "Vista Adelante (-)", "Alt. Instrumental", "Cota"}),
              "");
    // Every record, its cells left to right as the window shows them.
    EXPECT_NE(lineWith(page, {"1", "BM1", "1.5", "101.5", "100"}), "");
    EXPECT_NE(lineWith(page, {"2", "C1", "1.25", "0.75", "102", "100.75"}), "");
    EXPECT_NE(lineWith(page, {"3", "A", "2.5", "99.5"}), "");
    EXPECT_NE(lineWith(page, {"4", "BM2", "1", "101", "101"}), "");

    EXPECT_NE(lineWith(page, {"ΣVista Atrás :", "2.75", "ΣVista Adelante :", "1.75",
                              "Desnivel :", "1 m"}),
              "");
    EXPECT_NE(lineWith(page, {"Comprobación aritmética", "correcta"}), "");
    EXPECT_NE(lineWith(page, {"ΣVA − ΣVAD", "2.75 − 1.75 = 1"}), "");
    EXPECT_NE(lineWith(page, {"Cota final − Cota inicial", "101 − 100 = 1"}), "");
    EXPECT_NE(lineWith(page, {"Comprobación de vistas intermedias", "correcta"}), "");
    EXPECT_NE(lineWith(page, {"Σ cotas después del BM", "301.25"}), "");
    EXPECT_NE(lineWith(page, {"Σ(AI × vistas) − ΣVI − ΣVAD", "305.5 − 2.5 − 1.75 = 301.25"}), "");
    EXPECT_EQ(page.find("no cumple"), std::string::npos);
    EXPECT_EQ(page.find("la nivelación está abierta"), std::string::npos);
    // Nothing says what BM2 is known to be: the closing says the run is open, and why.
    EXPECT_NE(lineWith(page, {"Cierre y compensación"}), "");
    EXPECT_NE(page.find("Nivelación abierta: falta la cota conocida del punto de cierre."),
              std::string::npos);
    EXPECT_EQ(page.find("Cota compensada"), std::string::npos);
    EXPECT_EQ(page.find("Correcciones"), std::string::npos); // a book never corrected

    // The profile, with its points named and its scale in metres.
    EXPECT_NE(page.find("Perfil de la nivelación"), std::string::npos);
    EXPECT_NE(page.find("Cota (m)"), std::string::npos);
    EXPECT_NE(page.find("BM 100 m"), std::string::npos);
    for (const char* tick : {"99.4", "100.2", "101.2"}) {
        EXPECT_NE(page.find(tick), std::string::npos) << tick;
    }
    EXPECT_NE(page.find("Página 1 de 1"), std::string::npos);
}

TEST_F(LevelBookReportTest, BenchMarkEditedAfterTheFirstRecordIsPrintedReducedFromIt) {
    bookEntries("100", {benchMarkEntry("BM1", "1.5"), turningPointEntry("C1", "", "0.75")});
    // The surveyor corrects the bench mark after booking from it: the run is reduced
    // again, and the printed book agrees with itself.
    ASSERT_EQ(book.setBenchMark("200"), std::nullopt);
    PdfPrinter printer(pdfPath());
    const std::vector<std::string> pages = printedPages(printer);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(lineWith(pages[0], {"Cota del BM :", "200 m"}), "");
    EXPECT_NE(lineWith(pages[0], {"Comprobación aritmética", "correcta"}), "");
    EXPECT_NE(lineWith(pages[0], {"Cota final − Cota inicial", "200.75 − 200 = 0.75"}), "");
    EXPECT_EQ(pages[0].find("no cumple"), std::string::npos);
}

// A millimetre run lines up on paper as in the grid: the bench mark given as 29.23 and a
// backsight booked as 1.5 are written to three places, and the last point's unread
// backsight is blank. By hand: HI 29.23 + 1.5 = 30.730; C1 30.730 − 1.216 = 29.514.
TEST_F(LevelBookReportTest, AMillimetreRunIsPrintedToItsPlacesWithTheLastBacksightBlank) {
    bookDigits = true;
    bookEntries("29.23", {benchMarkEntry("OBM 1", "1.5"), turningPointEntry("C1", "", "1.216")});
    PdfPrinter printer(pdfPath());
    const std::vector<std::string> pages = printedPages(printer);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(lineWith(pages[0], {"Cota del BM :", "29.230 m"}), "");
    EXPECT_NE(lineWith(pages[0], {"1", "OBM 1", "1.500", "30.730", "29.230"}), "");
    const std::string last = lineWith(pages[0], {"2 ", "C1", "1.216", "29.514", "29.514"});
    ASSERT_NE(last, "");
    std::istringstream words(last);
    const std::vector<std::string> cells{std::istream_iterator<std::string>(words), {}};
    EXPECT_EQ(cells, (std::vector<std::string>{"2", "C1", "1.216", "29.514", "29.514"}));
}

TEST_F(LevelBookReportTest, TheCorrectionsThatStandArePrintedAfterTheChecks) {
    book.setClock([] { return std::string("2026-12-13 22:40:05"); });
    bookWorkedRun();
    ASSERT_EQ(book.editCell(2, LevelTable::Foresight, "0.70"), std::nullopt);
    ASSERT_EQ(book.removeRecord(3), std::nullopt);
    ASSERT_EQ(book.undo(), std::nullopt);
    PdfPrinter printer(pdfPath());
    const std::vector<std::string> pages = printedPages(printer);
    ASSERT_FALSE(pages.empty());
    // After the checks and the closing, the log may begin on the next page.
    std::string page;
    for (const std::string& printed : pages) {
        page += printed;
    }

    const std::size_t checks = page.find("Comprobación de vistas intermedias");
    const std::size_t section = page.find("Correcciones");
    ASSERT_NE(section, std::string::npos);
    EXPECT_GT(section, checks);
    EXPECT_NE(lineWith(page, {"Fecha y hora", "Cambio", "Registro", "Punto", "Valor anterior",
                              "Valor nuevo"}),
              "");
    EXPECT_NE(
        lineWith(page, {"2026-12-13 22:40:05", "Vista Adelante (-)", "2", "C1", "0.75", "0.70"}),
        "");
    // The removal was undone: only the corrections that stand are listed, the undone
    // ones counted under the table.
    EXPECT_EQ(page.find("Eliminar registro"), std::string::npos);
    EXPECT_EQ(page.find("Deshacer"), std::string::npos);
    EXPECT_NE(page.find("Además, 1 corrección se deshizo y no consta arriba."), std::string::npos);
    // The corrected reading is the one the table and the checks use.
    EXPECT_NE(lineWith(page, {"2", "C1", "1.25", "0.7", "102.05", "100.8"}), "");
    EXPECT_NE(lineWith(page, {"Comprobación aritmética", "correcta"}), "");
}

// Remarks print whole in a section of their own, each under its record and point:
// one longer than a line wraps, and the words read in order.
TEST_F(LevelBookReportTest, TheRecordsRemarksPrintWholeWrappedUnderTheirRecord) {
    tarquela::Run run = workedRun();
    std::string longRemark = "estación repetida por paso de camión;";
    for (int n = 1; n <= 40; ++n) {
        longRemark += " lectura" + std::to_string(n);
    }
    run.entries[0].remark = "clavo en bordillo frente al n.º 14";
    run.entries[2].remark = longRemark;
    ASSERT_EQ(book.open(run), std::nullopt);
    PdfPrinter printer(pdfPath());
    std::string page;
    for (const std::string& printed : printedPages(printer)) {
        page += printed;
    }
    const std::size_t section = page.find("Observaciones");
    ASSERT_NE(section, std::string::npos) << page;
    EXPECT_GT(section, page.find("Comprobación de vistas intermedias"));
    EXPECT_NE(lineWith(page, {"Registro", "Punto", "Observación"}), "");
    EXPECT_NE(lineWith(page, {"1", "BM1", "clavo en bordillo frente al n.º 14"}), "");
    // Longer than its column: wrapped across lines beside record 3, every word once and
    // in its order, nothing elided.
    EXPECT_NE(lineWith(page, {"estación repetida por paso de camión; lectura1"}), "");
    EXPECT_NE(lineWith(page, {"3", "A", "lectura"}), "");
    std::size_t at = section;
    for (int n = 1; n <= 40; ++n) {
        const std::string word = "lectura" + std::to_string(n);
        const std::size_t next = page.find(word, at);
        ASSERT_NE(next, std::string::npos) << n;
        EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(page[next + word.size()]))) << n;
        at = next + word.size();
    }
    EXPECT_EQ(page.find("…"), std::string::npos);
}

TEST_F(LevelBookReportTest, ALongLogOfCorrectionsGoesOnToTheNextPages) {
    bookWorkedRun();
    // A hundred and twenty corrections of one reading, each to a value of its own.
    for (int n = 1; n <= 120; ++n) {
        ASSERT_EQ(book.editCell(2, LevelTable::Foresight, "0." + std::to_string(100 + n)),
                  std::nullopt);
    }
    PdfPrinter printer(pdfPath());
    const std::vector<std::string> pages = printedPages(printer);
    ASSERT_GE(pages.size(), 3u);
    std::string all;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        all += pages[n];
        if (n > 0 && pages[n].find("Vista Adelante (-)") != std::string::npos) {
            EXPECT_NE(pages[n].find("Correcciones (continuación)"), std::string::npos) << n + 1;
            EXPECT_NE(lineWith(pages[n], {"Fecha y hora", "Valor anterior", "Valor nuevo"}), "")
                << "page " << n + 1;
        }
    }
    for (int n = 1; n <= 120; ++n) {
        const std::string value = "0." + std::to_string(100 + n);
        EXPECT_EQ(occurrences(all, " " + value + "\n"), 1) << value; // as the new value, once
    }
    EXPECT_NE(all.find("Perfil de la nivelación"), std::string::npos);
}

TEST_F(LevelBookReportTest, RunEndingOnABacksightIsPrintedAsOpen) {
    bookEntries("100", {benchMarkEntry("BM1", "1.5"), turningPointEntry("C1", "1.25", "0.75")});
    PdfPrinter printer(pdfPath());
    const std::vector<std::string> pages = printedPages(printer);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("la nivelación está abierta"), std::string::npos);
    // Cota final is C1's height of instrument, 100.75 + 1.25, and the check balances.
    EXPECT_NE(lineWith(pages[0], {"Cota final − Cota inicial", "102 − 100 = 2"}), "");
    EXPECT_NE(lineWith(pages[0], {"Comprobación aritmética", "correcta"}), "");
}

TEST_F(LevelBookReportTest, LongRunSpansPagesEachWithHeadingsAndItsNumber) {
    // 200 records: the bench mark, then turning points with an intermediate sight
    // between every two.
    std::vector<Entry> entries{benchMarkEntry("BM1", "1.5")};
    for (int record = 2; record <= 200; ++record) {
        const std::string point = "P" + std::to_string(record);
        if (record % 3 == 0) {
            entries.push_back(intermediateEntry(point, "1.75"));
        } else {
            entries.push_back(turningPointEntry(point, "1.37", "1.21"));
        }
    }
    bookEntries("250.5", entries);
    PdfPrinter printer(pdfPath());
    const std::vector<std::string> pages = printedPages(printer);
    ASSERT_GE(pages.size(), 4u);

    const std::string total = std::to_string(pages.size());
    std::string all;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const std::string& page = pages[n];
        all += page;
        EXPECT_NE(page.find("Página " + std::to_string(n + 1) + " de " + total), std::string::npos)
            << "page " << n + 1;
        EXPECT_NE(page.find("Tarquela — Libreta de nivelación"), std::string::npos);
        // A page that carries records carries the column headings above them.
        if (page.find(" P") != std::string::npos) {
            EXPECT_NE(lineWith(page, {"Registro", "Punto", "Vista Atras (+)", "Alt. Instrumental",
                                      "Cota"}),
                      "")
                << "page " << n + 1;
        }
    }
    // Every record is printed once, on one of the pages.
    for (int record = 2; record <= 200; ++record) {
        const std::string point = " P" + std::to_string(record) + " ";
        EXPECT_EQ(occurrences(all, point), 1) << point;
    }
    EXPECT_EQ(occurrences(all, "correcta"), 2);
    EXPECT_NE(all.find("Perfil de la nivelación"), std::string::npos);
}

TEST_F(LevelBookReportTest, TheRunsOwnRecordHeadsEveryPageAndItsNotesPrintWhole) {
    std::vector<Entry> entries{benchMarkEntry("BM1", "1.5")};
    for (int record = 2; record <= 120; ++record) {
        entries.push_back(turningPointEntry("P" + std::to_string(record), "1.37", "1.21"));
    }
    tarquela::Run run = runFrom("250.5", entries);
    run.survey.texts = {"2026-12-14", "M. Núñez", "J. Peña", "Leica", "NA2", "5312 044", "M-07",
                        "Nublado", "-2,5", ""};
    // Notes longer than a line of the page: wrapped, every word printed.
    for (int n = 1; n <= 30; ++n) {
        run.survey[SurveyField::Notes] += "nota" + std::to_string(n) + " sobre la mira ";
    }
    ASSERT_EQ(book.open(run), std::nullopt);
    PdfPrinter printer(pdfPath());
    const std::vector<std::string> pages = printedPages(printer);
    ASSERT_GE(pages.size(), 3u);

    const std::string& first = pages[0];
    EXPECT_NE(first.find("Fecha : 14/12/2026"), std::string::npos);
    EXPECT_NE(lineWith(first, {"Observador :", "M. Núñez", "Anotador :", "J. Peña"}), "");
    EXPECT_NE(lineWith(first, {"Nivel :", "Leica NA2, n.º 5312 044", "Mira :", "n.º M-07"}), "");
    EXPECT_NE(lineWith(first, {"Tiempo :", "Nublado", "Temperatura :", "-2,5 °C"}), "");
    EXPECT_NE(lineWith(first, {"Notas :", "nota1 sobre la mira"}), "");
    // The notes' lines read one after another: every note whole, once.
    std::string flowing;
    for (const char c : first) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || (!flowing.empty() && flowing.back() != ' ')) {
            flowing += blank ? ' ' : c;
        }
    }
    for (int n = 1; n <= 30; ++n) {
        EXPECT_EQ(occurrences(flowing, "nota" + std::to_string(n) + " sobre la mira"), 1) << n;
    }
    for (std::size_t n = 0; n < pages.size(); ++n) {
        EXPECT_NE(pages[n].find("Impreso el 14/03/2025"), std::string::npos) << "page " << n + 1;
        if (n > 0) {
            EXPECT_NE(lineWith(pages[n], {"Fecha 14/12/2026", "Observador M. Núñez",
                                          "Anotador J. Peña", "Nivel Leica NA2, n.º 5312 044",
                                          "Mira n.º M-07"}),
                      "")
                << "page " << n + 1;
        }
    }
}

TEST_F(LevelBookReportTest, EmptyRunPrintsTheHeaderAndAnEmptyTable) {
    ASSERT_EQ(book.setHeader(HeaderField::Project, "Camino Real"), std::nullopt);
    PdfPrinter printer(pdfPath());
    const std::vector<std::string> pages = printedPages(printer);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(lineWith(pages[0], {"Proyecto :", "Camino Real"}), "");
    EXPECT_NE(lineWith(pages[0], {"Registro", "Punto", "Cota"}), "");
    EXPECT_NE(pages[0].find("Sin registros"), std::string::npos);
    EXPECT_EQ(pages[0].find("no cumple"), std::string::npos);
    EXPECT_EQ(pages[0].find("Perfil"), std::string::npos);
    EXPECT_NE(pages[0].find("Página 1 de 1"), std::string::npos);
}

TEST_F(LevelBookReportTest, ExtremeElevationsStillPrintOnePage) {
    // A bench mark at the top of what the book holds exactly, and a point a little
    // below it: the profile's scale must neither loop nor divide by nothing.
    const std::string huge = "999999999999999.9";
    bookEntries(huge, {benchMarkEntry("BM1", "1.5"), turningPointEntry("C1", "", "0.75")});
    PdfPrinter printer(pdfPath());
    const std::vector<std::string> pages = printedPages(printer);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(lineWith(pages[0], {"Comprobación aritmética", "correcta"}), "");
    EXPECT_NE(pages[0].find("Perfil de la nivelación"), std::string::npos);
}

TEST_F(LevelBookReportTest, AClosedRunPrintsItsClosingAfterTheChecks) {
    // A loop of three set-ups over 250 m of sights, back on BM1 at 100.007: e = 7 mm.
    tarquela::Run run =
        runFrom("100.000", {withDistances(benchMarkEntry("BM1", "1.500"), "40", ""),
                            intermediateEntry("A", "1.200"),
                            withDistances(turningPointEntry("TP1", "1.300", "1.000"), "30", "40"),
                            intermediateEntry("B", "2.000"),
                            withDistances(turningPointEntry("TP2", "0.800", "1.600"), "50", "30"),
                            withDistances(turningPointEntry("BM1", "", "0.993"), "", "60")});
    run.closing.tolerance = "Tercer orden (1933)";
    ASSERT_EQ(book.open(run), std::nullopt);
    PdfPrinter printer(pdfPath());
    const std::vector<std::string> pages = printedPages(printer);
    std::string all;
    for (const std::string& page : pages) {
        all += page;
    }
    const std::size_t section = all.find("Cierre y compensación");
    ASSERT_NE(section, std::string::npos);
    EXPECT_GT(section, all.find("Comprobación de vistas intermedias"));
    const std::string closing = all.substr(section);
    EXPECT_NE(lineWith(closing, {"Punto de cierre :", "registro 6 · BM1",
                                 "Cota conocida :", "100 m, la del BM"}),
              "");
    EXPECT_NE(lineWith(closing, {"Tolerancia :", "Tercer orden (1933): 12 mm √K, K = 0.25 km (de "
                                                 "las distancias)"}),
              "");
    EXPECT_NE(lineWith(closing, {"Fuente: Board of Surveys and Maps"}), "");
    EXPECT_NE(lineWith(closing, {"Cota calculada :", "100.007 m", "Error de cierre e :", "7 mm"}),
              "");
    EXPECT_NE(
        lineWith(closing, {"Error admisible :", "6 mm", "Veredicto :", "fuera de tolerancia"}), "");
    EXPECT_NE(lineWith(closing, {"Compensación :",
                                 "Por estaciones; puntos de cambio y vistas intermedias"}),
              "");
    // Computed and adjusted side by side for every record.
    EXPECT_NE(lineWith(closing, {"Registro", "Punto", "Cota calculada", "Corrección (mm)",
                                 "Cota compensada"}),
              "");
    EXPECT_NE(lineWith(closing, {"1", "BM1", "100", "0", "100"}), "");
    EXPECT_NE(lineWith(closing, {"2", "A", "100.3", "-2", "100.298"}), ""); // with its set-up
    EXPECT_NE(lineWith(closing, {"3", "TP1", "100.5", "-2", "100.498"}), "");
    EXPECT_NE(lineWith(closing, {"5", "TP2", "100.2", "-5", "100.195"}), "");
    EXPECT_NE(lineWith(closing, {"6", "BM1", "100.007", "-7", "100"}), "");
    // The profile draws the adjusted line, named in its key.
    const std::size_t profile = all.find("Perfil de la nivelación");
    ASSERT_NE(profile, std::string::npos);
    EXPECT_NE(all.find("Cota compensada", profile), std::string::npos);
}

TEST_F(LevelBookReportTest, ALongClosedRunPrintsEveryAdjustedElevationAcrossPages) {
    // 200 records in a loop back to BM1, an intermediate sight every third record.
    std::vector<Entry> entries{benchMarkEntry("BM1", "1.5")};
    for (int record = 2; record < 200; ++record) {
        const std::string point = "P" + std::to_string(record);
        entries.push_back(record % 3 == 0 ? intermediateEntry(point, "1.75")
                                          : turningPointEntry(point, "1.37", "1.21"));
    }
    entries.push_back(turningPointEntry("BM1", "", "22.622"));
    bookEntries("250.5", entries);
    const Closure closure = closeRun(book.run(), book.reduction());
    ASSERT_FALSE(closure.open);
    ASSERT_EQ(closure.misclosureMm.text(), "-2");
    PdfPrinter printer(pdfPath());
    const std::vector<std::string> pages = printedPages(printer);
    std::string all;
    int withClosingHeadings = 0;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        all += pages[n];
        withClosingHeadings +=
            lineWith(pages[n], {"Corrección (mm)", "Cota compensada"}).empty() ? 0 : 1;
        EXPECT_NE(pages[n].find("Página " + std::to_string(n + 1) + " de " +
                                std::to_string(pages.size())),
                  std::string::npos);
    }
    EXPECT_GE(withClosingHeadings, 2);
    // Each record twice: in the book's table and in the closing's.
    for (int record = 2; record < 200; ++record) {
        const std::string point = " P" + std::to_string(record) + " ";
        EXPECT_EQ(occurrences(all, point), 2) << point;
    }
    // The loop's last record lands on the bench mark's elevation.
    const std::string closing = all.substr(all.find("Cierre y compensación"));
    EXPECT_NE(lineWith(closing, {"200", "BM1", "250.498", "2", "250.5"}), "");
}

// The page of `text`, counted from 0; pages.size() when no page holds it.
std::size_t pageWith(const std::vector<std::string>& pages, const std::string& text) {
    std::size_t n = 0;
    while (n < pages.size() && pages[n].find(text) == std::string::npos) {
        ++n;
    }
    return n;
}

// A section with nothing to list still says so: the distances of a run read by a
// digital level that has no set-up yet (the bench mark's backsight alone), and a log
// whose every correction was undone. Once what comes before fills the page, such a
// section no longer fits under it and starts on the next page, where its note must be
// printed with its title. What comes before grows a step at a time (the run's notes,
// or its records) until the section is pushed over, every step checked.
TEST_F(LevelBookReportTest, ASectionPushedToTheNextPageKeepsItsNote) {
    const auto withLongerNotes = [](int sentences) {
        tarquela::Run run = runFrom("100", {withDistances(benchMarkEntry("BM1", "1.5"), "30", "")});
        for (int n = 1; n <= sentences; ++n) {
            run.survey[SurveyField::Notes] += "La mira se leyó en el BM1 con el nivel digital, "
                                              "a 30 m, con buen tiempo y sin viento. ";
        }
        return run;
    };
    const auto withTurningPoints = [](int count) {
        std::vector<Entry> entries{benchMarkEntry("BM1", "1.5")};
        for (int n = 1; n <= count; ++n) {
            entries.push_back(turningPointEntry("C" + std::to_string(n), "1.25", "0.75"));
        }
        entries.push_back(turningPointEntry("BM2", "", "1"));
        return runFrom("100", entries);
    };
    const struct {
        const char* name;
        std::function<tarquela::Run(int step)> run;
        bool undoACorrection;
        std::string before; // the last line of the section above
        std::string title;
        std::vector<std::string> note; // each on the section's page
    } cases[] = {
        {"sight distances without set-ups",
         withLongerNotes,
         false,
         "Σ(AI × vistas) − ΣVI − ΣVAD",
         "Distancias de visuales",
         {"Sin estaciones", "Longitud de la línea :"}},
        {"corrections all undone",
         withTurningPoints,
         true,
         "Nivelación abierta: falta la cota conocida del punto de cierre.",
         "Correcciones",
         {"Además, 1 corrección se deshizo y no consta arriba."}},
    };
    for (const auto& c : cases) {
        bool pushed = false;
        for (int step = 1; step <= 60 && !pushed; ++step) {
            SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(step));
            ASSERT_EQ(book.open(c.run(step)), std::nullopt);
            if (c.undoACorrection) {
                ASSERT_EQ(book.editCell(2, LevelTable::Foresight, "0.70"), std::nullopt);
                ASSERT_EQ(book.undo(), std::nullopt);
            }
            PdfPrinter printer(pdfPath());
            const std::vector<std::string> pages = printedPages(printer);
            const std::size_t above = pageWith(pages, c.before);
            const std::size_t section = pageWith(pages, c.title);
            ASSERT_LT(above, pages.size());
            if (section == pages.size()) {
                ADD_FAILURE() << "the section is not printed";
                break;
            }
            for (const std::string& line : c.note) {
                EXPECT_NE(pages[section].find(line), std::string::npos) << line;
            }
            pushed = section > above;
        }
        EXPECT_TRUE(pushed) << c.name << ": no step pushed the section over";
    }
}

struct PaperCase {
    const char* name;
    QPageSize::PageSizeId size;
    const char* pdfinfoSays;
};

class PaperTest : public ReportTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperTest, PagesTakeThePaperOfTheDevice) {
    bookWorkedRun();
    QPdfWriter pdf(pdfPath());
    pdf.setPageSize(QPageSize(GetParam().size));
    ASSERT_EQ(printedPages(pdf).size(), 1u);
    const std::string info = poppler("pdfinfo", {});
    EXPECT_NE(info.find(GetParam().pdfinfoSays), std::string::npos) << info;
}

INSTANTIATE_TEST_SUITE_P(Paper, PaperTest,
                         ::testing::Values(PaperCase{"A4", QPageSize::A4, "(A4)"},
                                           PaperCase{"Letter", QPageSize::Letter, "(letter)"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarquela
