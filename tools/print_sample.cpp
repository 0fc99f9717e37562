// Books the worked levelling run with its day, people and level, closed on BM2, corrects
// it (a foresight corrected, a record removed and put back, a record inserted) and prints
// it to a PDF file, exactly as Archivo, "&Imprimir" would print it with Ver, Cifras del
// libro checked, so that the printed pages can be looked at without a printer or a
// display:
//   print_sample OUTPUT.pdf [a4|letter]

#include "report/level_book_report.h"
#include "run_builder.h"
#include "run_document.h"

#include <QDate>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

#include <cstdio>
#include <string>
#include <cstring>

namespace {

bool book(tarquela::RunDocument& levelBook) {
    tarquela::Run run = tarquela::workedRun();
    run.header = {"Camino Real", "Villa Nueva", "0+000 a 0+500"};
    // Closed on BM2, known at 101.006 m, to the third order over 0.3 km.
    run.closing.knownElevation = "101.006";
    run.closing.tolerance = "Tercer orden (1933)";
    run.closing.lengthKm = "0.3";
    // Who levelled it, when and with what, as the Datos dialog keeps it.
    run.survey.texts = {"2026-12-14",
                        "M. Núñez",
                        "J. Peña",
                        "Leica",
                        "NA2",
                        "5312044",
                        "M-07",
                        "Nublado, viento suave",
                        "14",
                        "Mira apoyada en zapata en los puntos de cambio; BM2 pintado de nuevo "
                        "junto a la compuerta del canal."};
    if (const auto refusal = levelBook.open(run)) {
        std::fprintf(stderr, "print_sample: the worked run was refused: %s\n",
                     refusal->detail.c_str());
        return false;
    }
    // Corrections as a day's use makes them: one that stands, one undone, an insertion
    // whose whole record's readings make a long value.
    levelBook.setClock([] { return std::string("2026-12-14 06:19:42"); });
    bool corrected = !levelBook.editCell(2, tarquela::LevelTable::Foresight, "0.752");
    corrected = corrected && !levelBook.removeRecord(3);
    corrected = corrected && !levelBook.undo();
    levelBook.selectMode(tarquela::EntryMode::TurningPoint);
    corrected = corrected &&
                !levelBook.insertBefore(3, {"C1a (estaca de madera junto al canal)", "1.104", "1.093"});
    if (!corrected) {
        std::fprintf(stderr, "print_sample: a correction was refused\n");
    }
    return corrected;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: print_sample OUTPUT.pdf [a4|letter]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    tarquela::RunDocument levelBook;
    levelBook.reset();
    if (!book(levelBook)) {
        return 1;
    }
    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    const bool letter = argc > 2 && std::strcmp(argv[2], "letter") == 0;
    pdf.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
    pdf.setResolution(300);
    if (!tarquela::renderLevelBook(levelBook, true, pdf, QDate::currentDate())) {
        std::fprintf(stderr, "print_sample: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
