#pragma once

// The main window's boxes without the window, for tests and benchmarks that book
// through a run document the way a surveyor does: what is typed lives here, as it lives
// in the window's widgets; the add and insert commands are handed the entry typed in the
// mode selected; a booking, or the choice of a mode, empties the entry boxes; the header
// and bench-mark boxes show the run's texts whenever the run's change (an undo, a run
// opened).

#include "run_document.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tarquela {

struct TextBox {
    std::string text;
};

class FormBoxes final : public DocumentObserver {
public:
    explicit FormBoxes(RunDocument& document) : document_(document) {
        document_.addObserver(this);
        showRun(true, true, true);
    }
    ~FormBoxes() override { document_.removeObserver(this); }
    FormBoxes(const FormBoxes&) = delete;
    FormBoxes& operator=(const FormBoxes&) = delete;

    // Turning point.
    TextBox point;
    TextBox backsight;
    TextBox foresight;
    // Intermediate sight.
    TextBox intermediatePoint;
    TextBox intermediateReading;
    // Bench mark at which the run starts, in metres.
    TextBox benchMark;
    // Run header: project, location, section.
    std::array<TextBox, 3> header;

    // What the boxes of the mode selected hold, with the Cota box.
    TypedEntry typed() const {
        TypedEntry entry = document_.mode() == EntryMode::TurningPoint
                               ? TypedEntry{point.text, backsight.text, foresight.text}
                               : TypedEntry{intermediatePoint.text, intermediateReading.text, {}};
        entry.benchMark = benchMark.text;
        return entry;
    }
    void clearEntryBoxes() {
        for (TextBox* box :
             {&point, &intermediatePoint, &backsight, &intermediateReading, &foresight}) {
            box->text.clear();
        }
    }

    std::optional<Message> addEntry() { return cleared(document_.addEntry(typed())); }
    std::optional<Message> insertBefore(int record) {
        return cleared(document_.insertBefore(record, typed()));
    }
    std::vector<ReadingDoubt> typedDoubts(int record) const {
        return document_.typedDoubts(record, typed());
    }
    void selectMode(EntryMode mode) {
        document_.selectMode(mode);
        clearEntryBoxes();
    }

    void documentChanged(const DocumentChange& change) override {
        showRun(change.header, change.benchMark, change.runOpened);
    }

private:
    std::optional<Message> cleared(std::optional<Message> refusal) {
        if (!refusal) {
            clearEntryBoxes();
        }
        return refusal;
    }
    // As the window does: a header box whose text the run's change changed shows it.
    void showRun(bool headerChanged, bool benchMarkChanged, bool always) {
        const Run& run = document_.run();
        if (headerChanged) {
            for (std::size_t field = 0; field < header.size(); ++field) {
                if (always || run.header[field] != shown_[field]) {
                    header[field].text = shown_[field] = run.header[field];
                }
            }
        }
        if (benchMarkChanged) {
            benchMark.text = run.benchMark;
        }
    }

    RunDocument& document_;
    std::array<std::string, 3> shown_; // the run's header texts the boxes last showed
};

} // namespace tarquela
