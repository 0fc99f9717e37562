// Prints a run file as the level book shows it: the header, the bench mark, and one line
// per record with the grid's seven cells between bars. For scripts that check what a
// file holds (scripts/kill_check.sh):
//   run_file_rows FILE.tarquela
// Exits 1, saying why, when the file does not open (it is not changed then).

#include "run_document.h"
#include "run_file.h"

#include <cstdio>
#include <variant>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: run_file_rows FILE.tarquela\n");
        return 2;
    }
    auto opened = tarquela::RunFile::open(argv[1]);
    if (const auto* failure = std::get_if<tarquela::StoreFailure>(&opened)) {
        std::fprintf(stderr, "run_file_rows: %s: %s\n", failure->file.c_str(),
                     tarquela::storeFailureReason(*failure).c_str());
        return 1;
    }
    tarquela::RunDocument book;
    book.reset();
    if (const auto refusal = book.open(std::get<tarquela::RunFile::Opened>(opened).run)) {
        std::fprintf(stderr, "run_file_rows: %s\n", refusal->detail.c_str());
        return 1;
    }
    const tarquela::Run& run = book.run();
    for (const std::string& text : run.header) {
        std::printf("%s\n", text.c_str());
    }
    std::printf("%s\n", run.benchMark.c_str());
    const tarquela::LevelTable table(book.run(), book.reduction(), book.correctedElevations(),
                                     book.pendingNumbered());
    for (int row = 1; row + 1 < table.rowCount(); ++row) { // not the pending row
        for (int column = 0; column < tarquela::LevelTable::kColumns; ++column) {
            std::printf("%s%s", column > 0 ? "|" : "",
                        std::string(table.cell(row, column)).c_str());
        }
        std::printf("\n");
    }
    return 0;
}
