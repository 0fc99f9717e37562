// Books the worked levelling run, closed on BM2, in a level book and prints it to a PDF
// file, exactly as Archivo, "&Imprimir" would print it, so that the printed pages can be
// looked at without a printer or a display:
//   print_sample OUTPUT.pdf [a4|letter]

#include "report/level_book_report.h"
#include "run_builder.h"
#include "run_document.h"

#include <QDate>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

#include <cstdio>
#include <cstring>

namespace {

bool book(tarquela::RunDocument& levelBook) {
    tarquela::Run run = tarquela::workedRun();
    run.header = {"Camino Real", "Villa Nueva", "0+000 a 0+500"};
    // Closed on BM2, known at 101.006 m, to the third order over 0.3 km.
    run.closing.knownElevation = "101.006";
    run.closing.tolerance = "Tercer orden (1933)";
    run.closing.lengthKm = "0.3";
    if (const auto refusal = levelBook.open(run)) {
        std::fprintf(stderr, "print_sample: the worked run was refused: %s\n",
                     refusal->detail.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: print_sample OUTPUT.pdf [a4|letter]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    tarquela::RunDocument levelBook;
    levelBook.Form_Load();
    if (!book(levelBook)) {
        return 1;
    }
    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    const bool letter = argc > 2 && std::strcmp(argv[2], "letter") == 0;
    pdf.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
    pdf.setResolution(300);
    if (!tarquela::renderLevelBook(levelBook, pdf, QDate::currentDate())) {
        std::fprintf(stderr, "print_sample: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
