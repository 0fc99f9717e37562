#pragma once

// The entry panel as the level book reads it: what the surveyor typed for one entry,
// handed to the add and insert commands (the text lives in the window's boxes only, and
// a command that refuses it leaves them as they are), and the results and the next
// record's caption (resultTexts). How the panel looks in each mode, which boxes it
// enables and in what order, is the window's (entry_form/panel_state.h).

#include <optional>
#include <string>

namespace tarquela {

struct NumberDisplay;
struct Run;
class Reduction;

enum class EntryMode {
    TurningPoint,      // "Punto de Cambio": foresight on the point, backsight from the next set-up
    IntermediateSight, // "Vista Intermedia": one reading from the current set-up
};

// What the surveyor typed into the boxes of the mode selected, not yet booked.
struct TypedEntry {
    std::string point;
    std::string reading;   // a turning point's backsight, or an intermediate sight's reading
    std::string foresight; // a turning point's foresight
    // The bench-mark box, when it holds an elevation not yet given to the run: the run's
    // first entry gives it to the run with the entry. None: the box shows the run's own.
    std::optional<std::string> benchMark{};
    friend bool operator==(const TypedEntry&, const TypedEntry&) = default;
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
