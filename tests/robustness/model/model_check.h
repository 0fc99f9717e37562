#pragma once

// A level book run side by side with an exact reference. The reference keeps the
// run's bench mark and every booked reading as the exact decimal the surveyor typed,
// decides by its own reading rules whether a command must change the run or be
// refused (and with which message), and reduces the whole run from scratch after
// every command. The book must then show exactly what the reference shows:
//   - every cell of the table, the pending row included, digit for digit: readings,
//     heights of instrument (HI = previous elevation + backsight; at the bench mark,
//     its elevation + backsight), elevations (HI − foresight, HI − intermediate
//     reading), all written to 15 significant digits; or, with the field book's
//     digits, readings as typed and results with the most decimal places typed in the
//     bench mark or any reading;
//   - the results: the height of instrument carried, the elevation difference, both
//     totals and the next-record caption;
//   - the panel: every box's text and whether it is open to typing, mode, lamps, tab
//     order;
//   - a refused command changed nothing and said what the reference says, second line
//     included; a result the book cannot hold exactly is refused, never rounded;
//   - the header and the bench mark are the run's when their box gives them (commit): a
//     new bench mark under booked records reduces the whole run again from it and is
//     logged as a correction; one that is no reading is refused and its box shows the
//     run's again;
//   - the log of corrections grew by the lines the reference expects: one for each
//     change to a record already booked (a cell, an insertion, a removal, the bench
//     mark under booked records), and again for each undo and redo of one;
//   - the book counted a change exactly when the reference made one; undo and redo
//     take the run back and forth through the reference's own copies of it.
// A window that shows another run (Nuevo, Abrir) hands the reference the run it kept
// (saved(), showRun()).

#include "book_commands.h"
#include "exact_decimal.h"
#include "run_document.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarquela::check {

struct Failure {
    std::string check;  // which rule broke; stable, for shrinking a failing run
    std::string detail; // the texts and values that broke it
};

// How many changes undo can go back through, as the main window's undo history keeps.
inline constexpr std::size_t kUndoDepth = 1000;

class ModelCheck {
public:
    ModelCheck();

    // Runs the command on the book and the reference, then compares them.
    std::optional<Failure> apply(const Command& command);
    // Compares the whole book with the reference reduced from scratch.
    std::optional<Failure> checkWholeBook() const;

    const RunDocument& book() const { return book_; }
    // Whether the book is shown in the field book's digits (the last BookDigits command).
    bool bookDigits() const { return bookDigits_; }
    // The window's boxes as the book's commands are given them.
    const FormBoxes& form() const { return form_; }

    // A run as the reference keeps it, with the book's run that stands for it.
    struct SavedRun;
    SavedRun saved() const;
    // Shows `run` in place of the current one, as the window does: the book opened on it,
    // a turning point next, the entry boxes empty, the header and bench-mark boxes the
    // run's. Then compares as after a command.
    std::optional<Failure> showRun(const SavedRun& run);
    // What the book said when it refused the last command, if it did: a window must
    // show the surveyor the same.
    const std::optional<Message>& lastRefusal() const { return lastRefusal_; }

private:
    enum class Kind { BenchMark, TurningPoint, Intermediate };
    struct Record {
        Kind kind;
        std::string point;
        ExactDecimal back; // bench mark and turning point
        ExactDecimal fore; // foresight, or intermediate reading
        // Decimal places as typed: the reference's value forgets them for zero.
        int backPlaces = 0;
        int forePlaces = 0;
    };
    using Row = std::array<std::string, LevelTable::kColumns>;
    // What the window shows: the table below its headings and the results.
    struct View {
        std::vector<Row> rows;              // records, then the pending row
        std::array<std::string, 5> results; // height of instrument, txtDesnivel, ΣBS, ΣFS, NOTALB
        bool fits = true;                   // every result is one the book holds exactly
    };
    View reduce(const std::string& benchMark, const std::vector<Record>& records) const;

    // The run as the reference holds it, before and after each change, for undo.
    struct RunState {
        std::string benchMark;
        std::array<std::string, kHeaderFields> header;
        std::vector<Record> records;
    };
    struct Done {
        RunState before;
        RunState after;
        std::size_t logged = 0; // log lines the change wrote
        bool benchMark = false; // it gave the run a bench mark (the box shows it)
    };

    std::optional<Failure> add();
    // The typed entry booked before entry `index`; `command` runs it on the book.
    std::optional<Failure> bookAt(std::size_t index,
                                  const std::function<std::optional<Message>()>& command);
    std::optional<Failure> insert(int record);
    std::optional<Failure> remove();
    std::optional<Failure> removeRecord(int record);
    std::optional<Failure> edit(const Command& command);
    std::optional<Failure> commit(Box box);
    std::optional<Failure> undoOrRedo(bool undo);
    // A refusal the reference expects before the book is asked; compared with the book's.
    std::optional<Failure> refused(const Message& expected, const std::optional<Message>& said);
    // The book was expected to take the command (`said` is what it said), which leaves
    // the run as `after`, writing `logged` log lines.
    std::optional<Failure> made(const std::optional<Message>& said, RunState after,
                                std::size_t logged, bool benchMark);
    // The book made a change: the reference's run, now as it left it, goes on the history.
    void remember(RunState before, std::size_t logged, bool benchMark);
    RunState state() const { return {benchMark_, header_, records_}; }
    // The refusal the reference expects for the add command, or nothing; fills `record`.
    std::optional<Message> expectedAddRefusal(Record& record, bool& benchMarkChanges) const;
    std::optional<Failure> compareRefusal(const std::optional<Message>& expected);
    std::optional<Failure> checkPanel() const;

    const std::string& box(Box which) const { return boxes_[static_cast<std::size_t>(which)]; }

    RunDocument book_;
    FormBoxes form_{book_};
    // The reference: what each box holds, the mode, the run and its log.
    std::array<std::string, kBoxCount> boxes_;
    std::array<bool, kBoxCount> enabled_{};
    EntryMode mode_ = EntryMode::TurningPoint;
    std::string benchMark_; // the run's bench mark, as the book was given it
    std::array<std::string, kHeaderFields> header_;
    std::vector<Record> records_;
    bool pendingNumbered_ = true;
    bool bookDigits_ = false; // numbers to the run's places, or the general text
    std::size_t corrections_ = 0;
    std::optional<Message> lastRefusal_;
    // Changes made, oldest first; the first `undoable_` of them are done, the rest undone.
    std::vector<Done> history_;
    std::size_t undoable_ = 0;
    std::uint64_t expectedChanges_ = 0; // by the command being checked
};

struct ModelCheck::SavedRun {
    Run run; // as the book holds it
    std::string benchMark;
    std::array<std::string, kHeaderFields> header;
    std::vector<Record> records;
    std::size_t corrections = 0;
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
