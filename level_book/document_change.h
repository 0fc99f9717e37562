#pragma once

// What a change to the run document changed, told once to every view after each
// command that changed anything (run_document.h). A view repaints what the event
// names and reads the rest from the document; no view polls the document or listens
// to another view.
//
// Rows are named by record number, as the surveyor reads them: 1 is the bench mark's
// record and n + 1, after the run's n records, the pending row the next entry is
// booked into. Records are numbered by their place, so a record booked or taken out
// anywhere renumbers every row after it: the book's rows come and go at its end, just
// before the pending row, and every row from the first one reduced again shows new
// texts. A selection stays on its row.

#include <algorithm>

namespace tarquela {

// Records first..last; empty when last < first.
struct RecordRange {
    int first = 0;
    int last = -1;

    bool empty() const { return last < first; }
    int count() const { return empty() ? 0 : last - first + 1; }
    // The smallest range holding both.
    void include(int from, int to) {
        if (to < from) {
            return;
        }
        if (empty()) {
            first = from;
            last = to;
            return;
        }
        first = std::min(first, from);
        last = std::max(last, to);
    }
    friend bool operator==(const RecordRange&, const RecordRange&) = default;
};

struct DocumentChange {
    // Rows the book gained at its end (numbered as they are now), lost there (numbered
    // as they were), and whose texts may have changed (numbered as they are now, the
    // pending row included).
    RecordRange rowsInserted;
    RecordRange rowsRemoved;
    RecordRange rowsChanged;
    bool header = false;    // one of the header's three texts
    bool benchMark = false; // the bench mark's elevation (every record reduced again)
    bool closing = false;   // the closing settings, or the record the run closes on
    bool standard = false;  // the standard the run is checked against
    // Records whose set-up's checks against the standard may have changed (the grid's
    // marks); any change here changes what the window Control lists.
    RecordRange checks;
    bool log = false;       // the log of corrections grew
    bool survey = false;    // the run's own record (date, observer, instrument…)
    bool runOpened = false; // a whole run shown at once (opened, new): every view anew
    bool undoState = false; // what undo and redo would do, and whether they can
    // How numbers are written: the run's decimal places changed (whichever way the
    // windows write numbers; the field book's digits show them), or the windows' choice
    // between those digits and the general number text (document_events.h). Every number
    // shown, in every row, is written again; no record is reduced again for it.
    bool display = false;

    // The first record whose reduction may differ: views that derive from the reduction
    // (the closure) recompute from there on. None (0) when no record's did.
    int firstReducedRecord() const {
        if (benchMark || runOpened) {
            return 1;
        }
        return rowsChanged.empty() ? 0 : rowsChanged.first;
    }

    friend bool operator==(const DocumentChange&, const DocumentChange&) = default;
};

// Records a command is about to insert or take out at one place, told before the
// document changes: inserted numbered as they will be, removed as they are. A model of
// rows announces them where they are (the change that follows names the same rows at
// the book's end, for views that only count them).
struct RowsComing {
    RecordRange inserted;
    RecordRange removed;
    friend bool operator==(const RowsComing&, const RowsComing&) = default;
};

// Told of every change, once per command, after the change is made and kept; and,
// just before a change that inserts or removes records at one place, of those records
// (the document then still holds the run as it was).
class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;
    virtual void documentChanged(const DocumentChange& change) = 0;
    virtual void documentChanging(const RowsComing&) {}
};

} // namespace tarquela
