#pragma once

// Tarquela's run document: the run as booked, its reduction and the elevations its
// readings give corrected for the level's collimation, the store that keeps it
// (the run file), the history of changes that undo and redo go through, the closing
// settings and the log of corrections, with the commands that change them. It knows
// nothing of windows.
//
// How data flows: a window hands what the surveyor typed into its boxes to one command
// (the book keeps no copy of a box: what is being typed lives in its widget only). A command that changes the run builds a RunChange, checks that the
// run stays sound and that every result stays exact, hands the change to the run's
// store and only then makes it: the run, the reduction and the corrected elevations from
// the changed entry onward follow, the change goes on the history, and every observer is
// told once, with one DocumentChange naming what changed (document_change.h). A change
// that fails any of these steps is refused with the message to show; nothing has
// changed and nobody is told.
//   - reset       start state: turning-point mode, an empty run.
//   - addEntry    reads the typed entry and books it at the end of the run.
//   - deleteLast  removes the last record.
//   - selectMode  chooses the mode of the next entry (the window empties its boxes).
//   - editCell, insertBefore, removeRecord correct records already booked, and log
//     each correction in the run (correction_log.h).
//   - setHeader, setBenchMark, setClosing, setStandard, setSurvey change what the run
//     holds beside its records.
//   - undo, redo go back and forth through the history of changes.
// Booking or deleting the last record reduces one record; a correction at entry i
// reduces from i onward; none walks the rest of the run.
//
// The run stays sound through every change: its first record is the bench mark's and
// no other is; an intermediate sight is read from the set-up before it, so nothing can
// go before the bench mark, nor the bench mark go while other records hang from it;
// removing a turning point joins the set-ups on either side of it into one.

#include "collimation_correction.h"
#include "document_change.h"
#include "history.h"
#include "entry_panel.h"
#include "level_table.h"
#include "messages.h"
#include "number_display.h"
#include "observer_list.h"
#include "reading_doubts.h"
#include "reduction.h"
#include "run.h"
#include "run_change.h"
#include "run_checker.h"
#include "run_store.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarquela {

// A change the document made: its steps, and the changes that put the run back as it
// was, in the order they are to be made. What the history keeps.
struct AppliedChange {
    std::vector<RunStep> steps;
    std::vector<RunChange> undo;
};

class RunDocument {
public:
    // The changes undo can go back through; older ones are forgotten.
    static constexpr std::size_t kUndoDepth = 1000;

    RunDocument();
    RunDocument(const RunDocument&) = delete;
    RunDocument& operator=(const RunDocument&) = delete;

    const Run& run() const { return run_; }
    const Reduction& reduction() const { return reduction_; }
    // The grid's derived column (collimation_correction.h), in step with every change.
    const CorrectedElevations& correctedElevations() const { return corrected_; }
    // The run checked against the standard it is run to, in step with every change.
    const RunChecker& checks() const { return checks_; }

    // Every observer is told of each change, in the order they were added. An observer
    // removes itself before it goes.
    void addObserver(DocumentObserver* observer);
    void removeObserver(DocumentObserver* observer);

    // Shows a whole run at once (a run file opened, a new run) with the store that
    // keeps it, or none, and starts a new history; the mode is left as it is. Nothing
    // when the run was shown, or why it cannot be (a run that is not sound, or whose
    // results leave the exact range); a run refused leaves the document, its store
    // included, as it was. `recorded` is what the instrument recorded at each set-up
    // when the run came from a digital level's file (standard_check.h), compared with
    // the run by the standard's checks for as long as the run is shown.
    std::optional<Message> open(Run run, std::unique_ptr<RunStore> store = nullptr,
                                std::vector<RecordedSetUp> recorded = {});
    // Where the run is kept; none for a run kept in memory only.
    RunStore* store() const { return store_.get(); }

    // The start state: turning-point mode, an empty run kept nowhere.
    void reset();

    // Whether the pending row (LevelTable) shows its record number: it does on a fresh
    // book and after a delete, not after an entry (the next entry numbers it).
    bool pendingNumbered() const { return pendingNumbered_; }

    // The add command: `typed` read in the mode selected. Nothing when the entry was
    // booked, or the refusal to show.
    std::optional<Message> addEntry(const TypedEntry& typed);
    // Removes the last record. Refused only when its store cannot keep the change.
    std::optional<Message> deleteLast();

    // Choosing a mode, even the one selected, frees the foresight box (and the window
    // empties the entry boxes).
    void selectMode(EntryMode mode);
    // The mode the next entry is typed in, and whether the foresight box waits for a mode
    // to be chosen (entry_form's panelState shows both).
    EntryMode mode() const { return mode_; }
    bool foresightHeld() const { return foresightHeld_; }

    // The header's texts and the bench-mark elevation as the surveyor left them in
    // their boxes. Changing the bench mark of a run with records reduces it again
    // from the new elevation, and is logged as a correction.
    std::optional<Message> setHeader(HeaderField field, const std::string& text);
    std::optional<Message> setBenchMark(const std::string& text);
    // How the surveyor closes the run (closing.h computes from it): kept in the run's
    // store like any change, not logged as a correction, since no record changes.
    std::optional<Message> setClosing(const ClosingSettings& settings);
    // The standard the job is run to: kept like the closing settings.
    std::optional<Message> setStandard(const StandardSettings& settings);
    // The run's own record (survey_record.h): kept and undone like the header, and like
    // it not logged as a correction, since no record changes.
    std::optional<Message> setSurvey(const SurveyRecord& record);

    // Corrections to records already booked. `record` is the record's number, its row
    // in the table. Each is logged in the run's corrections with its time, record,
    // point, old and new value; a text that changes nothing changes nothing.
    //   - editCell: the point or one of the readings the record's kind has, as typed
    //     into its cell, read by the rules of the entry boxes (an empty backsight is
    //     0); every later height and elevation follows.
    //   - insertBefore: the entry typed in the selected mode, booked before
    //     the record; before the pending row it is the add command (and not logged).
    //   - removeRecord: the record taken out wherever it is.
    std::optional<Message> editCell(int record, int column, const std::string& text);
    std::optional<Message> insertBefore(int record, const TypedEntry& typed);
    // What looks wrong in the entry typed, were it booked before record
    // `record` (the pending row's number: at the end), for the window to ask about
    // before it books it (reading_doubts.h). Nothing when it looks right, or when it
    // cannot be booked at all (the command then says why).
    std::vector<ReadingDoubt> typedDoubts(int record, const TypedEntry& typed) const;
    // What looks wrong in a reading of record `record` corrected to `text` in its cell
    // (a reading over the staff, a turning point's backsight emptied), that did not
    // before: the window asks about it before editCell corrects it. Nothing for any
    // other cell, or a text the correction refuses.
    std::vector<ReadingDoubt> cellDoubts(int record, int column, const std::string& text) const;
    std::optional<Message> removeRecord(int record);

    // The history: undo puts the run back as it was before the last change made (by
    // any command), redo makes again the last one undone. Either is a change like any
    // other: checked, committed to the store, then shown, and refused whole when the
    // store cannot keep it (the history then stays where it was). An undone or redone
    // correction is logged again ("Deshacer …", "Rehacer …"), with the values swapped
    // for an undo. Nothing to undo or redo is no refusal. A new change forgets what was
    // undone; opening a run forgets the whole history.
    std::optional<Message> undo();
    std::optional<Message> redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // What undo and redo would do, for their menu items ("añadir C1"); empty when
    // there is nothing.
    std::string undoName() const;
    std::string redoName() const;

    // Any change to the run, logged when `correction` is given. The run must stay
    // sound; the bench mark's record stays the first.
    std::optional<Message> apply(const RunChange& change,
                                 const std::optional<Correction>& correction = std::nullopt);
    // The steps of one command: all made, in order, or none.
    std::optional<Message> apply(std::vector<RunStep> steps);

    // How many changes have been made to the run, undo and redo included: a test
    // learns from it whether a command changed anything.
    std::uint64_t changeCount() const { return changeCount_; }

    // The local time written into the log of corrections ("2026-12-13 22:40:05").
    // Tests set a fixed clock.
    void setClock(std::function<std::string()> clock) { clock_ = std::move(clock); }
    std::string now() const { return clock_(); }

private:
    // The parts of an entry read from what was typed, or why it cannot be booked.
    struct ReadEntry {
        std::optional<Entry> entry;
        std::optional<Message> refusal;
    };
    ReadEntry readEntry(const TypedEntry& typed) const;
    // The entry typed, booked before entry `index` (at the end when
    // `index` is the run's size, logged as an insertion otherwise).
    std::optional<Message> bookTypedEntry(std::size_t index, const TypedEntry& typed);
    // A stadia wire of entry `index` booked (editCell), `entry` holding it.
    std::optional<Message> applyWires(int record, std::size_t index, const std::string& heading,
                                      Entry entry, bool backsight, std::string oldValue,
                                      std::string newValue);

    std::optional<Message> checkChange(const RunChange& change) const;
    RunStep benchMarkStep(const std::string& text) const;
    // Makes steps already checked and kept; what they changed, for the observers.
    DocumentChange show(const std::vector<RunStep>& steps, std::size_t first,
                        const std::vector<ReducedRecord>& tail, bool pendingNumbered);
    // The steps of one command; the pending row shows its number afterwards or not.
    // `inverses` receives the changes that undo them, in the order they are to be made.
    std::optional<Message> tryApply(std::vector<RunStep>& steps, bool pendingNumbered,
                                    std::vector<RunChange>& inverses, DocumentChange& change);
    // A command's steps, made, kept and shown: a new change goes on the history.
    std::optional<Message> apply(std::vector<RunStep> steps, bool pendingNumbered);
    // Whether the pending row shows its number; true when that changed.
    bool numberPendingRow(bool numbered);
    void notify(const DocumentChange& change);
    // Undo (the history's last done change) or redo (its first undone one).
    std::optional<Message> step(bool undo);
    // The steps that put the run back as it was before `change`, or make it again.
    std::vector<RunStep> undoSteps(const AppliedChange& change) const;
    std::vector<RunStep> redoSteps(const AppliedChange& change) const;
    Run run_;
    Reduction reduction_;
    CorrectedElevations corrected_;
    bool pendingNumbered_ = true;
    EntryMode mode_ = EntryMode::TurningPoint;
    bool foresightHeld_ = false;
    std::unique_ptr<RunStore> store_;
    std::function<std::string()> clock_;
    ObserverList<DocumentObserver> observers_;
    History<AppliedChange> history_{kUndoDepth};
    std::vector<ReducedRecord> tail_; // a change's records while it is tried
    RunChecker checks_;
    std::uint64_t changeCount_ = 0;
};

// The local time as the log of corrections writes it.
std::string localTimeText();

// What a change did, in a few words for an undo menu item: "añadir C1", "borrar C1",
// "corregir Vista Adelante (-) de C3", "insertar A", "eliminar C2", "cambiar la cota
// del BM", "cambiar el cierre", "cambiar la norma", "cambiar el encabezado".
std::string changeName(const AppliedChange& change);

} // namespace tarquela
