#pragma once

// How the book shows a number, alike in the grid, the result boxes, the closing, on
// paper and in the CSV. A field book writes every figure of a run to the same place:
// readings as they were taken (a staff read to the millimetre gives 2.000, never 2) and
// every result to the run's decimal places, so that decimal points line up down a
// column and a result never looks coarser than the readings it came from. The run's
// decimal places are the most decimal places among its bench-mark elevation and its
// readings: a run read to the millimetre from a bench mark given as 29.23 shows 29.230.
//
// The other form is the general number text (Decimal::text: 15 significant digits, no
// trailing zeros), which the surveyor may prefer; it drops what the places say.

#include "decimal.h"

#include <string>

namespace tarquela {

struct Run;
class Reduction;

struct NumberDisplay {
    // The field book's digits; false: the general number text.
    bool bookDigits = true;
    // The run's decimal places (runPlaces).
    int places = 0;
};

// A computed value (a height, an elevation, a sum, a difference, a closing figure) as
// the book shows it: to the run's decimal places, or the general number text. Exact
// for every result of the reduction, whose digits never pass the run's places; a value
// with more (an adjusted elevation rounded finer) is rounded half away from zero.
std::string shownNumber(Decimal value, const NumberDisplay& display);

// A reading as the book shows it: exactly as booked, or the general number text.
std::string shownReading(Decimal reading, const NumberDisplay& display);

// The same display for figures in millimetres (a misclosure, a correction): three
// places fewer, none below the millimetre. The allowable misclosure keeps its tenth of a
// millimetre: it is shown with `allowableDisplay`.
NumberDisplay millimetreDisplay(const NumberDisplay& display);
NumberDisplay allowableDisplay(const NumberDisplay& display);

// The most decimal places among the run's bench-mark elevation and its readings, from
// the reduction kept in step with it: O(1).
int runPlaces(const Run& run, const Reduction& reduction);

} // namespace tarquela
