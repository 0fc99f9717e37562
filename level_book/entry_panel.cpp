#include "entry_panel.h"

#include "number_display.h"
#include "reduction.h"
#include "run.h"

namespace tarquela {

void EntryPanel::clearEntryBoxes() {
    for (TextBox* box :
         {&point, &intermediatePoint, &backsight, &intermediateReading, &foresight}) {
        box->text.clear();
    }
}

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

std::string nextRecordCaption(int record) {
    return "Registro N° " + std::to_string(record);
}

ResultTexts resultTexts(const Run& run, const Reduction& reduction, const NumberDisplay& display) {
    ResultTexts texts;
    texts.nextRecord = nextRecordCaption(static_cast<int>(run.entries.size()) + 1);
    if (reduction.empty()) {
        return texts;
    }
    texts.difference = shownNumber(elevationDifference(run, reduction).value_or(Decimal{}), display);
    texts.sumBacksights = shownNumber(reduction.sumBacksights(), display);
    texts.sumForesights = shownNumber(reduction.sumForesights(), display);
    return texts;
}

} // namespace tarquela
