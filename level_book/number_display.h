#pragma once

// How the book shows a number, alike in the grid, the result boxes, the closing, on
// paper and in the CSV. A field book writes every figure of a run to the same place:
// readings as they were taken (a staff read to the millimetre gives 2.000, never 2) and
// every result to the run's decimal places, so that decimal points line up down a
// column and a result never looks coarser than the readings it came from. The run's
// decimal places are the most decimal places among its bench-mark elevation and its
// readings: a run read to the millimetre from a bench mark given as 29.23 shows 29.230,
// and a reading booked as 1.5 in it shows 1.500 (the record keeps the 1.5 as typed).
// A backsight left unread (the last point of a run) is a blank, never 0.
//
// The other form is the general number text (Decimal::text: 15 significant digits, no
// trailing zeros), which the surveyor may prefer; it drops what the places say.

#include "decimal.h"

#include <string>
#include <string_view>

namespace tarquela {

struct Run;
struct Sight;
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

// A figure computed in double precision (an adjusted height, a residual, s₀, a test's
// statistic) to `places` decimals, rounded as the book rounds: half away from zero. The
// double is first taken at the 15 significant digits it holds, so that a value that is
// a half in decimal but falls a hair below it in binary (999.274875 from a least-squares
// solution, a residual of 0.125 mm) rounds as the decimal does: 999.27488, 0.13. A
// value that rounds to zero has no sign; one beyond any decimal ("inf", "nan") is named.
std::string computedNumber(double value, int places);

// A reading as the book shows it: to the run's places (never fewer than it was booked
// with), or the general number text.
std::string shownReading(Decimal reading, const NumberDisplay& display);

// A sight distance as it was recorded or typed (to the centimetre or the millimetre,
// whatever the readings' places), or the general number text.
std::string shownDistance(Decimal distance, const NumberDisplay& display);

// A backsight as the book shows it: blank when it was not read (the last point of a
// run, booked with an empty backsight), else as shownReading.
std::string shownBacksight(const Sight& backsight, const NumberDisplay& display);

// The bench-mark elevation as the Cota box and the paper show it: to the run's places
// when it is a reading (29.23 in a millimetre run is 29.230), else (and in the general
// number text) the text as typed.
std::string shownBenchMark(const Run& run, const NumberDisplay& display);

// The widest text shownNumber can give for a result within the exact range (18
// significant digits, 18 decimal places, a sign): a box that holds it holds any result.
inline constexpr std::string_view kWidestNumber = "-0.888888888888888888";

// The same display for figures in millimetres (a misclosure, a correction): three
// places fewer, none below the millimetre. The allowable misclosure keeps its tenth of a
// millimetre: it is shown with `allowableDisplay`.
NumberDisplay millimetreDisplay(const NumberDisplay& display);
NumberDisplay allowableDisplay(const NumberDisplay& display);

// The most decimal places among the run's bench-mark elevation and its readings, from
// the reduction kept in step with it: O(1).
int runPlaces(const Run& run, const Reduction& reduction);

// How numbers are written for `run`: the field book's digits to the run's places when
// the surveyor chose them (a choice of the windows that show the run, not of the run),
// else the general number text.
NumberDisplay numberDisplay(const Run& run, const Reduction& reduction, bool bookDigits);

} // namespace tarquela
