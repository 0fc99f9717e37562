#pragma once

// The undo history of the main window: every change the level book makes to the run
// (an entry added or deleted, a cell corrected, a record inserted or removed, a new
// bench mark or header text) as a command on Qt's undo stack, whose texts say what
// undo and redo would do ("añadir C1").
//
// QUndoCommand::undo() and redo() cannot fail, and a change to the run can: the run
// file may refuse it (a full disk, a file made read-only), and then the change must not
// be shown. So the history asks the book to make the undo or redo first, through
// LevelBook::undo/redo, which checks it, commits it to the run file and only then shows
// it; and it moves the stack only once the book has made it. A refused undo leaves the
// book and the stack where they were, to be tried again. The commands themselves hold
// the change and its name; undoing or redoing one on the stack only moves its place.

#include "level_book.h"

#include <QString>
#include <QUndoStack>

#include <cstdint>
#include <optional>

namespace tarquela {

class ChangeHistory {
public:
    // The changes undo can go back through; older ones are forgotten.
    static constexpr int kDepth = 1000;

    explicit ChangeHistory(LevelBook& book);
    Q_DISABLE_COPY_MOVE(ChangeHistory)

    // Takes whatever the book has changed since it was last called onto the stack, or
    // empties the stack when the book shows another run. Call it after any command
    // that may have changed the run, from anywhere; calling it again does nothing.
    void follow();

    // Nothing when the change was undone or redone (or there was none), or the book's
    // refusal to show.
    std::optional<Message> undo();
    std::optional<Message> redo();

    const QUndoStack& stack() const { return stack_; }
    QUndoStack& stack() { return stack_; }

private:
    LevelBook& book_;
    QUndoStack stack_;
    std::uint64_t seenChanges_ = 0;
    std::uint64_t seenRuns_ = 0;
};

} // namespace tarquela
