#pragma once

// The entry panel: what the surveyor types into the main window's boxes before a command
// reads it (the entry of the mode selected, the bench mark's elevation, the header), and
// what the window shows around them, worked out from the document: which boxes take
// typing, the two mode lamps and the tab order (panelState), the results and the next
// record's caption (resultTexts). The core keeps no copy of what a widget shows.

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

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kLampOn{0, 255, 0};  // the active mode's lamp
inline constexpr Rgb kLampOff{255, 0, 0}; // the other mode's lamp

enum class EntryMode {
    TurningPoint,      // "Punto de Cambio": foresight on the point, backsight from the next set-up
    IntermediateSight, // "Vista Intermedia": one reading from the current set-up
};

// The controls that take part in the entry tab order.
enum class EntryControl {
    Point,               // a turning point's point
    Backsight,           // its backsight
    Foresight,           // its foresight
    IntermediatePoint,   // an intermediate sight's point
    IntermediateReading, // its reading
    AddButton,           // the button that books the entry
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

// The panel as a mode shows it.
struct PanelState {
    bool turningPointBoxes = true;   // point and backsight of a turning point
    bool foresightBox = true;        // its foresight
    bool intermediateBoxes = false;  // point and reading of an intermediate sight
    Rgb turningPointLamp = kLampOn;  // beside the turning-point boxes
    Rgb intermediateLamp = kLampOff; // beside the intermediate-sight boxes
    // Entry controls in tab order, first to last: the mode's own first.
    std::vector<EntryControl> tabOrder;
    friend bool operator==(const PanelState&, const PanelState&) = default;
};

// `foresightHeld`: the bench mark has just been booked, and the foresight box waits for
// the next selection of a mode (the surveyor reads the next turning point from a new
// set-up).
PanelState panelState(EntryMode mode, bool foresightHeld);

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
