// Imports a digital level's file (or Tarquela's CSV) as Archivo, "&Importar..." reads
// it, and writes its first levelling line as both CSV variants, as Archivo, "&Exportar
// CSV..." writes them, so that a spreadsheet can be tried on them: scripts/calc_check.sh.
//   csv_sample INPUT SPANISH.csv STANDARD.csv

#include "csv_writer.h"
#include "import.h"
#include "reduction.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: csv_sample INPUT SPANISH.csv STANDARD.csv\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const tarquela::exchange::ImportResult result = tarquela::exchange::importFile(bytes);
    if (result.refusal || result.lines.empty()) {
        std::fprintf(stderr, "csv_sample: %s is not a file Tarquela imports\n", argv[1]);
        return 1;
    }
    const tarquela::Run& run = result.lines.front().run;
    const tarquela::Reduction reduction(run);
    using tarquela::exchange::CsvVariant;
    std::ofstream(argv[2], std::ios::binary) << writeCsv(run, reduction, CsvVariant::Spanish);
    std::ofstream(argv[3], std::ios::binary) << writeCsv(run, reduction, CsvVariant::Standard);
    return 0;
}
