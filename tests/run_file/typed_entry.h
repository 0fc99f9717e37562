#pragma once

// An entry typed into a level book's panel the way a surveyor types it (select the
// mode, fill its boxes, press add), for the sessions that book through the panel.

#include "run_document.h"

#include <optional>
#include <string>
#include <vector>

namespace tarquela {

// A turning point (backsight, foresight) or an intermediate sight (its reading in
// `reading`).
struct TypedEntry {
    EntryMode mode;
    std::string point;
    std::string reading; // backsight, or the intermediate sight's reading
    std::string foresight;
};

// Nothing when the entry was booked, or the book's refusal.
inline std::optional<Message> typeEntry(RunDocument& book, const TypedEntry& entry) {
    EntryPanel& panel = book.panel();
    if (entry.mode == EntryMode::TurningPoint) {
        book.selectMode(EntryMode::TurningPoint);
        panel.point.text = entry.point;
        panel.backsight.text = entry.reading;
        panel.foresight.text = entry.foresight;
    } else {
        book.selectMode(EntryMode::IntermediateSight);
        panel.intermediatePoint.text = entry.point;
        panel.intermediateReading.text = entry.reading;
    }
    return book.addEntry();
}

// The worked run as the surveyor types it: BM1, C1, A, BM2.
inline std::vector<TypedEntry> typedWorkedRun() {
    return {{EntryMode::TurningPoint, "BM1", "1.5", ""},
            {EntryMode::TurningPoint, "C1", "1.25", "0.75"},
            {EntryMode::IntermediateSight, "A", "2.5", ""},
            {EntryMode::TurningPoint, "BM2", "", "1"}};
}

} // namespace tarquela
