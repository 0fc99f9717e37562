// Books and deletes entries on a run that already holds some records, for counting
// instructions under callgrind: run it with 0 and with N entries and divide the
// difference by N. As in the timed benchmark, entries come in batches of 16 turning
// points or intermediate sights, each batch deleted again, so the run keeps its length.
// Instruction counts do not depend on what else the machine is doing, unlike times.
//
//   entry_instructions RECORDS ENTRIES

#include "book_driver.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kBatch = 16; // as in the timed benchmark: turning points and sights in turn

bool turningPointBatch(int i) {
    return (i / kBatch) % 2 == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RECORDS ENTRIES\n", argv[0]);
        return 2;
    }
    const int records = std::atoi(argv[1]);
    const int entries = std::atoi(argv[2]);
    tarquela::RunDocument book;
    tarquela::bench::fillBook(book, records);
    for (int i = 0; i < entries; ++i) {
        if (i % kBatch == 0) {
            if (turningPointBatch(i)) {
                book.selectMode(tarquela::EntryMode::TurningPoint);
            } else {
                book.selectMode(tarquela::EntryMode::IntermediateSight);
            }
        }
        if (turningPointBatch(i)) {
            tarquela::bench::addTurningPoint(book, records + i);
        } else {
            tarquela::bench::addIntermediateSight(book, records + i);
        }
        if (i % kBatch == kBatch - 1) {
            for (int j = 0; j < kBatch; ++j) {
                book.deleteLast();
            }
        }
    }
    const tarquela::LevelTable table(book.run(), book.reduction(), book.correctedElevations(),
                                     book.pendingNumbered());
    std::printf("%d\n", table.rowCount());
    return 0;
}
