#pragma once

// A level book run side by side with an exact reference. The reference keeps every
// booked reading as the exact decimal the surveyor typed, decides by its own reading
// rules whether an entry must be booked or refused, and knows what each command may
// change. After every command the check compares the book with it:
//   - the table has at least two rows, one per record plus the pending row, and no
//     command changed a row it had no business changing;
//   - a booked row holds the typed readings, and its arithmetic holds exactly up to
//     rounding: turning point elevation = previous height of instrument - foresight,
//     its height of instrument = elevation + backsight, intermediate elevation =
//     height of instrument - reading, bench mark height = bench mark + backsight;
//   - the totals grow by the booked readings and equal the sums of their columns;
//   - delete puts back the records and results as they were before the deleted entry;
//   - a refused entry changed nothing, and was refused with the right message;
//   - every result is a plain finite number that reads back to the same text.

#include "book_commands.h"
#include "exact_decimal.h"
#include "level_book.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tarquela::check {

struct Failure {
    std::string check;  // which rule broke; stable, for shrinking a failing run
    std::string detail; // the texts and values that broke it
};

class ModelCheck {
public:
    ModelCheck();

    // Runs the command on the book and the reference, then compares them.
    std::optional<Failure> apply(const Command& command);
    // Walks the whole table: every row's arithmetic, and the totals against the sums
    // of their columns. Slower; run now and then and at the end of a run.
    std::optional<Failure> checkWholeBook() const;

    const LevelBook& book() const { return book_; }

private:
    enum class Kind { BenchMark, TurningPoint, Intermediate };
    struct Record {
        Kind kind;
        std::string point;
        ExactDecimal reading;   // backsight (bench mark), or foresight, or intermediate
        ExactDecimal backsight; // turning point and bench mark
        ExactDecimal benchMark; // the bench-mark box when the record was booked
        int setupBefore;        // the set-up's row before this record (0 for none)
    };
    using Row = std::array<std::string, LevelTable::kColumns>;
    // The results a window shows, which delete must put back.
    struct Results {
        std::string Text3, txtDesnivel, TXTSVATRAS, TXTSVADEL;
        std::string NOTALB = EntryPanel::nextRecordCaption(1);
        friend bool operator==(const Results&, const Results&) = default;
    };
    static std::string describe(const Results& results);

    std::optional<Failure> add();
    std::optional<Failure> checkBooked(const Record& record, const Results& before);
    std::optional<Failure> checkResults() const;
    std::optional<Failure> remove();
    std::optional<Failure> checkPanel() const;
    std::optional<Failure> checkTable() const;
    std::optional<Failure> checkRow(int row, const Record& record, const std::string& height) const;
    Results shownResults() const;

    LevelBook book_;
    // The reference: what each box holds, the mode, the records and the results.
    std::array<std::string, kBoxCount> boxes_;
    std::array<bool, kBoxCount> enabled_{};
    EntryMode mode_ = EntryMode::TurningPoint;
    std::vector<Record> records_;        // [i] is booked in row i + 1
    std::vector<Results> resultsBefore_; // [i] as they stood before record i was booked
    Results results_;
    int setupRow_ = 0;       // the row whose height of instrument is Text3; 0 for none
    ExactDecimal benchMark_; // the bench-mark box at the last booked entry
    std::vector<Row> rows_;  // the table as it was last seen and checked
};

// Runs the commands on a fresh book, checking the whole book every `wholeBookEvery`
// commands and at the end. The first failure, with the index of its command.
struct Finding {
    std::size_t command;
    Failure failure;
};
std::optional<Finding> firstFailure(const std::vector<Command>& commands,
                                    std::size_t wholeBookEvery = 256);

} // namespace tarquela::check
