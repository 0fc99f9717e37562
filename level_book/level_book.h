#pragma once

// Tarquela's level book: the table of records and the entry panel, with the commands
// that change them. It knows nothing of windows.
//
// How data flows: a window copies what the surveyor typed into the panel's boxes,
// runs one command and then shows the panel and the table as the command left them.
//   - Form_Load      start state: turning-point mode, empty boxes, a two-row table.
//   - Cmdañadir_Click reduces the panel's entry by the height-of-instrument method
//                    into the pending row, updates the results and appends a new
//                    pending row; or refuses it, changing nothing, and says why.
//   - Cmdborrar_Click removes the last record and restores the results it changed.
//   - Optcambio_Click / optVI_Click select a mode (tab order, then Vistaocambio).
// Every command touches a fixed number of rows: none walks the table, so a command
// costs the same on a run of ten records or of a million.

#include "entry_panel.h"
#include "level_table.h"
#include "packed_texts.h"

#include <deque>
#include <optional>
#include <string>

namespace tarquela {

enum class MessageIcon { Critical };

// What a window shows in a modal message box with one OK button.
struct Message {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::Critical;
    friend bool operator==(const Message&, const Message&) = default;
};

// The surveyor typed something that is not a reading.
Message notNumericMessage();
// An intermediate sight needs a set-up: the bench mark's backsight comes first.
Message benchMarkFirstMessage();

class LevelBook {
public:
    LevelBook();

    LevelTable& table() { return table_; }
    const LevelTable& table() const { return table_; }
    EntryPanel& panel() { return panel_; }
    const EntryPanel& panel() const { return panel_; }

    void Form_Load();

    // The add command. Nothing when the entry was booked, or the refusal to show.
    std::optional<Message> Cmdañadir_Click();
    void Cmdborrar_Click();

    void Optcambio_Click();
    void optVI_Click();
    void Vistaocambio();

private:
    // The results as they stood before a record was booked, kept so that deleting
    // that record puts them back. Text3, txtDesnivel, TXTSVATRAS, TXTSVADEL.
    PackedTexts resultsNow() const;
    void rememberResultsBefore(int pendingRow);
    void restoreResults(const PackedTexts& results, int pendingRow);

    LevelTable table_;
    EntryPanel panel_;
    std::deque<PackedTexts> resultsBefore_; // [i] belongs to the record in row i + 1
};

} // namespace tarquela
