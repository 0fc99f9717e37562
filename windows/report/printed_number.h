#pragma once

// A reading or a result on paper, written as the window writes it (number_display.h):
// to the run's decimal places, or the general number text, as the canvas says.

#include "number_display.h"

#include <QString>

namespace tarquela::report {

inline QString number(const Decimal& value, const NumberDisplay& display) {
    return QString::fromStdString(shownNumber(value, display));
}

// A value as it was recorded (a reading, a sight distance and its sums).
inline QString reading(const Decimal& value, const NumberDisplay& display) {
    return QString::fromStdString(shownReading(value, display));
}

} // namespace tarquela::report
