#include "main_window/change_history.h"

#include <QUndoCommand>

namespace tarquela {
namespace {

// A change the book has made, on the stack. The book makes it, and its undo and redo,
// before the stack is told (see change_history.h).
class BookChange : public QUndoCommand {
public:
    explicit BookChange(AppliedChange change)
        : QUndoCommand(QString::fromStdString(changeName(change))), change_(std::move(change)) {}

    const AppliedChange& change() const { return change_; }

    void undo() override {}
    void redo() override {}

private:
    AppliedChange change_;
};

const BookChange& commandAt(const QUndoStack& stack, int index) {
    return static_cast<const BookChange&>(*stack.command(index));
}

} // namespace

ChangeHistory::ChangeHistory(LevelBook& book)
    : book_(book), seenChanges_(book.changeCount()), seenRuns_(book.runsOpened()) {
    stack_.setUndoLimit(kDepth);
}

void ChangeHistory::follow() {
    bool emptied = false;
    if (book_.runsOpened() != seenRuns_) {
        // Another run: nothing on the stack belongs to it.
        stack_.clear();
        seenRuns_ = book_.runsOpened();
        emptied = true;
    }
    const std::uint64_t changes = book_.changeCount();
    if (changes == seenChanges_) {
        return;
    }
    // More than one change unseen: only the last is known, and the commands below it
    // would no longer undo onto the run as it is.
    if (changes != seenChanges_ + 1 && !emptied) {
        stack_.clear();
    }
    seenChanges_ = changes;
    // The book forgets its last change when it opens a run: one made before the
    // opening is not this run's.
    if (const std::optional<AppliedChange>& change = book_.lastChange()) {
        stack_.push(new BookChange(*change));
    }
}

std::optional<Message> ChangeHistory::undo() {
    follow();
    if (!stack_.canUndo()) {
        return std::nullopt;
    }
    if (auto refusal = book_.undo(commandAt(stack_, stack_.index() - 1).change())) {
        return refusal;
    }
    seenChanges_ = book_.changeCount();
    stack_.undo();
    return std::nullopt;
}

std::optional<Message> ChangeHistory::redo() {
    follow();
    if (!stack_.canRedo()) {
        return std::nullopt;
    }
    if (auto refusal = book_.redo(commandAt(stack_, stack_.index()).change())) {
        return refusal;
    }
    seenChanges_ = book_.changeCount();
    stack_.redo();
    return std::nullopt;
}

} // namespace tarquela
