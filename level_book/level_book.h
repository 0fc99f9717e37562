#pragma once

// Tarquela's level book: the run, its reduction, the table that shows them and the
// entry panel, with the commands that change them. It knows nothing of windows.
//
// How data flows: a window copies what the surveyor typed into the panel's boxes and
// runs one command. A command that changes the run builds a RunChange, checks that the
// run stays sound and that every result stays exact, hands the change to the run's
// store (the run file) and only then makes it: the run, the reduction from the changed
// entry onward, the table's notices to its observer and the result boxes follow. A
// change that fails any of these steps is refused with the message to show, and
// nothing has changed.
//   - Form_Load       start state: turning-point mode, empty boxes, an empty run.
//   - Cmdañadir_Click reads the panel's entry and books it at the end of the run.
//   - Cmdborrar_Click removes the last record.
//   - Optcambio_Click / optVI_Click select a mode (tab order, then Vistaocambio).
//   - editCell, insertBefore, removeRecord correct records already booked, and log
//     each correction in the run (correction_log.h); undo and redo put back or make
//     again any change the book made.
// Booking or deleting the last record reduces one record; a correction at entry i
// reduces from i onward; none walks the rest of the run.
//
// The run stays sound through every change: its first record is the bench mark's and
// no other is; an intermediate sight is read from the set-up before it, so nothing can
// go before the bench mark, nor the bench mark go while other records hang from it;
// removing a turning point joins the set-ups on either side of it into one.

#include "entry_panel.h"
#include "level_table.h"
#include "messages.h"
#include "number_display.h"
#include "reduction.h"
#include "run.h"
#include "run_change.h"
#include "run_store.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarquela {

// A change the book made: its steps, and the changes that put the run back as it was,
// in the order they are to be made. What an undo stack keeps.
struct AppliedChange {
    std::vector<RunStep> steps;
    std::vector<RunChange> undo;
};

class LevelBook {
public:
    LevelBook();
    LevelBook(const LevelBook&) = delete;
    LevelBook& operator=(const LevelBook&) = delete;

    const LevelTable& table() const { return table_; }
    // The table's observer is set through here; the table itself is read-only.
    LevelTable& table() { return table_; }
    EntryPanel& panel() { return panel_; }
    const EntryPanel& panel() const { return panel_; }
    const Run& run() const { return run_; }
    const Reduction& reduction() const { return reduction_; }

    // Shows a whole run at once (a run file opened, a new run) with the store that
    // keeps it, or none. The header and bench-mark boxes take the run's texts; the
    // entry boxes and the mode are left as they are. Nothing when the run was shown,
    // or why it cannot be (a run that is not sound, or whose results leave the exact
    // range).
    std::optional<Message> open(Run run, RunStore* store = nullptr);
    RunStore* store() const { return store_; }

    void Form_Load();

    // How the table and the result boxes write numbers (number_display.h): the field
    // book's digits, or the general number text (the default). Every row and box is
    // written again.
    void setBookDigits(bool bookDigits);
    NumberDisplay display() const { return table_.display(); }

    // The add command. Nothing when the entry was booked, or the refusal to show.
    std::optional<Message> Cmdañadir_Click();
    // Removes the last record. Refused only when its store cannot keep the change.
    std::optional<Message> Cmdborrar_Click();

    void Optcambio_Click();
    void optVI_Click();
    void Vistaocambio();

    // The header's texts and the bench-mark elevation as the surveyor left them in
    // their boxes. Changing the bench mark of a run with records reduces it again
    // from the new elevation, and is logged as a correction.
    std::optional<Message> setHeader(HeaderField field, const std::string& text);
    std::optional<Message> setBenchMark(const std::string& text);
    // How the surveyor closes the run (closing.h computes from it): kept in the run's
    // store like any change, not logged as a correction, since no record changes.
    std::optional<Message> setClosing(const ClosingSettings& settings);

    // Corrections to records already booked. `record` is the record's number, its row
    // in the table. Each is logged in the run's corrections with its time, record,
    // point, old and new value; a text that changes nothing changes nothing.
    //   - editCell: the point or one of the readings the record's kind has, as typed
    //     into its cell, read by the rules of the entry boxes (an empty backsight is
    //     0); every later height and elevation follows.
    //   - insertBefore: the entry typed into the panel's selected mode, booked before
    //     the record; before the pending row it is the add command (and not logged).
    //   - removeRecord: the record taken out wherever it is.
    std::optional<Message> editCell(int record, int column, const std::string& text);
    std::optional<Message> insertBefore(int record);
    std::optional<Message> removeRecord(int record);

    // Puts the run back as it was before `change` (one of lastChange()), or makes the
    // change again once it has been undone. Either is a change like any other:
    // checked, committed to the store, then shown, and refused whole when the store
    // cannot keep it. An undone or redone correction is logged again ("Deshacer …",
    // "Rehacer …"), with the values swapped for an undo.
    std::optional<Message> undo(const AppliedChange& change);
    std::optional<Message> redo(const AppliedChange& change);

    // Any change to the run, logged when `correction` is given. The run must stay
    // sound; the bench mark's record stays the first.
    std::optional<Message> apply(const RunChange& change,
                                 const std::optional<Correction>& correction = std::nullopt);
    // The steps of one command: all made, in order, or none.
    std::optional<Message> apply(std::vector<RunStep> steps);

    // The last change made to the run (by any command), and how many there have been:
    // a window compares the count before and after a command to learn what it changed.
    // Opening a run (open, Form_Load) forgets the last change: it belongs to the run
    // that was shown before.
    const std::optional<AppliedChange>& lastChange() const { return lastChange_; }
    std::uint64_t changeCount() const { return changeCount_; }
    // How many runs have been opened: an undo history kept beside the book knows from
    // it that its changes belong to a run no longer shown.
    std::uint64_t runsOpened() const { return runsOpened_; }

    // The local time written into the log of corrections ("2026-12-13 22:40:05").
    // Tests set a fixed clock.
    void setClock(std::function<std::string()> clock) { clock_ = std::move(clock); }
    std::string now() const { return clock_(); }

private:
    // The parts of an entry read from the panel, or why it cannot be booked.
    struct TypedEntry {
        std::optional<Entry> entry;
        std::optional<Message> refusal;
    };
    TypedEntry readEntry() const;
    // The entry typed into the panel, booked before entry `index` (at the end when
    // `index` is the run's size, logged as an insertion otherwise).
    std::optional<Message> bookTypedEntry(std::size_t index);

    std::optional<Message> checkChange(const RunChange& change) const;
    RunStep benchMarkStep(const std::string& text) const;
    // Makes steps already checked and kept, and tells the table's observer.
    void show(const std::vector<RunStep>& steps, std::size_t first,
              const std::vector<ReducedRecord>& tail, bool pendingNumbered);
    // The steps of one command; the pending row shows its number afterwards or not.
    std::optional<Message> apply(std::vector<RunStep> steps, bool pendingNumbered);
    void numberPendingRow(bool numbered);
    // Text3, the difference, the totals and the caption, from the reduction.
    void showResults();

    Run run_;
    Reduction reduction_;
    bool pendingNumbered_ = true;
    LevelTable table_;
    EntryPanel panel_;
    RunStore* store_ = nullptr;
    std::function<std::string()> clock_;
    std::optional<AppliedChange> lastChange_;
    std::vector<ReducedRecord> tail_; // a change's records while it is tried
    std::uint64_t changeCount_ = 0;
    std::uint64_t runsOpened_ = 0;
};

// The local time as the log of corrections writes it.
std::string localTimeText();

// What a change did, in a few words for an undo menu item: "añadir C1", "borrar C1",
// "corregir Vista Adelante (-) de C3", "insertar A", "eliminar C2", "cambiar la cota
// del BM", "cambiar el cierre", "cambiar el encabezado".
std::string changeName(const AppliedChange& change);

} // namespace tarquela
