#include "panel_state.h"

#include "level_table.h"

#include <array>

namespace tarquela {

PanelState panelState(EntryMode mode, bool foresightHeld) {
    using enum EntryControl;
    const bool turningPoint = mode == EntryMode::TurningPoint;
    PanelState state;
    state.turningPointBoxes = turningPoint;
    state.foresightBox = turningPoint && !foresightHeld;
    state.intermediateBoxes = !turningPoint;
    state.turningPointLamp = turningPoint ? kLampOn : kLampOff;
    state.intermediateLamp = turningPoint ? kLampOff : kLampOn;
    // The mode's own boxes and the add button first, then the other mode's boxes.
    if (turningPoint) {
        state.tabOrder = {Point,     Backsight,         Foresight,
                          AddButton, IntermediatePoint, IntermediateReading};
    } else {
        state.tabOrder = {IntermediatePoint, IntermediateReading, AddButton, Point, Backsight,
                          Foresight};
    }
    return state;
}

namespace {

// The elevation column keeps the grid's default. A distance is read to the centimetre
// or the millimetre, a few digits narrower than an elevation. A remark is a few words
// ("clavo en bordillo frente al n.º 14").
constexpr std::array<std::optional<int>, LevelTable::kColumnsWithCorrection> kWidths = {
    800, 900, 1250, 1500, 1500, 1500, std::nullopt, 1100, 1100, 2400, 1100, 1100, 1100, 1100,
    1500,
};

} // namespace

std::optional<int> columnWidthTwips(int column) {
    return kWidths.at(static_cast<std::size_t>(column));
}

} // namespace tarquela
