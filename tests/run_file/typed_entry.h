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
struct KeyedEntry {
    EntryMode mode;
    std::string point;
    std::string reading; // backsight, or the intermediate sight's reading
    std::string foresight;
};

// Nothing when the entry was booked, or the book's refusal.
inline std::optional<Message> typeEntry(RunDocument& book, const KeyedEntry& entry) {
    book.selectMode(entry.mode);
    return book.addEntry({entry.point, entry.reading,
                          entry.mode == EntryMode::TurningPoint ? entry.foresight : std::string()});
}

// The worked run as the surveyor types it: BM1, C1, A, BM2.
inline std::vector<KeyedEntry> typedWorkedRun() {
    return {{EntryMode::TurningPoint, "BM1", "1.5", ""},
            {EntryMode::TurningPoint, "C1", "1.25", "0.75"},
            {EntryMode::IntermediateSight, "A", "2.5", ""},
            {EntryMode::TurningPoint, "BM2", "", "1"}};
}

} // namespace tarquela
