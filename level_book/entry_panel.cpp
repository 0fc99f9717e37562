#include "entry_panel.h"

#include "number_display.h"
#include "reduction.h"
#include "run.h"

namespace tarquela {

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
