#pragma once

// How the main window's entry panel looks in each mode, worked out from the document's
// mode: which boxes take typing, the two mode lamps and the tab order. The window shows
// it; the level book knows only the mode (run_document.h) and nothing of the controls.
//
// How data flows: the document says the mode of the next entry and whether the
// foresight box waits for a mode to be chosen; panelState turns them into what the
// window enables, colours and orders; the window sets its widgets from it after every
// change and every choice of a mode.

#include "entry_panel.h"

#include <optional>
#include <vector>

namespace tarquela {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kLampOn{0, 255, 0};  // the active mode's lamp
inline constexpr Rgb kLampOff{255, 0, 0}; // the other mode's lamp

// The controls that take part in the entry tab order.
enum class EntryControl {
    Point,               // a turning point's point
    Backsight,           // its backsight
    Foresight,           // its foresight
    IntermediatePoint,   // an intermediate sight's point
    IntermediateReading, // its reading
    AddButton,           // the button that books the entry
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

// The width of a column of the level book's grid in twips (a twentieth of a point, as
// the field book's forms were laid out); none means the grid's own default width. The
// printed book shares the proportions.
std::optional<int> columnWidthTwips(int column);

} // namespace tarquela
