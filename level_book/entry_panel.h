#pragma once

// The entry panel: what the surveyor types into the main window's boxes before a command
// reads it (the entry of the mode selected, the bench mark's elevation, the header), and
// the results and the next record's caption (resultTexts). How the panel looks in each
// mode, which boxes it enables and in what order, is the window's (entry_form/panel_state.h).

#include <array>
#include <string>
#include <vector>

namespace tarquela {

struct NumberDisplay;
struct Run;
class Reduction;

struct TextBox {
    std::string text;
};

enum class EntryMode {
    TurningPoint,      // "Punto de Cambio": foresight on the point, backsight from the next set-up
    IntermediateSight, // "Vista Intermedia": one reading from the current set-up
};

// What the surveyor has typed and not yet booked.
struct EntryPanel {
    // Turning point.
    TextBox point;
    TextBox backsight;
    TextBox foresight;
    // Intermediate sight.
    TextBox intermediatePoint;
    TextBox intermediateReading;
    // Bench mark at which the run starts, in metres.
    TextBox benchMark;
    // Run header: project, location, section. Free text that no computation reads.
    std::array<TextBox, 3> header;

    // Empties the five entry boxes of both modes.
    void clearEntryBoxes();
};

// The results beside the book, as the window and the printed book show them: the
// difference from the bench mark, the totals of the backsights and foresights, and the
// caption of the record the next entry books, numbers written as `display` says. Empty
// figures while the run has no records.
struct ResultTexts {
    std::string difference;
    std::string sumBacksights;
    std::string sumForesights;
    std::string nextRecord;
    friend bool operator==(const ResultTexts&, const ResultTexts&) = default;
};

ResultTexts resultTexts(const Run& run, const Reduction& reduction, const NumberDisplay& display);

// "Registro N° 7".
std::string nextRecordCaption(int record);

} // namespace tarquela
