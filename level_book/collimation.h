#pragma once

// The two-peg (collimation) test of a level. A level whose line of sight is not
// horizontal when its bubble is centred reads every staff too high or too low in
// proportion to the sight's length; the error cancels in a set-up whose backsight and
// foresight are equally long, and shows when they are not. The test reads two staffs on
// pegs A and B from two set-ups:
//   - first, the level midway between the pegs (a1 on A, b1 on B): equal sights, so
//     a1 − b1 is the true difference of level;
//   - then the level near one peg or beyond it, on the line of the pegs (a2, b2): the
//     sights are unequal by the second set-up's distances, and a2 − b2 differs from
//     a1 − b1 by the error over that inequality.
// In the two-peg method the second set-up's distances to A and B are measured (the level
// a metre or so from one peg, between the pegs or beyond them); in Kukkamäki's the level
// stands beyond B on the line of the pegs, as far from B as A is (the pegs' distance D),
// so its sights are 2D to A and D to B.
//
// Sign: a reading taken at distance d is too high by e·d, so e is positive when the line
// of sight rises away from the level and negative when it dips. With the reading model
// r = r₀ + e·d for every sight,
//   (a1 − b1) − (a2 − b2) = e·[(dA1 − dB1) − (dA2 − dB2)] = e·(dB2 − dA2)   (dA1 = dB1),
// and a reading at d is corrected by −e·d. The figures are shown as mm per 100 m of sight
// (e × 10⁵) and as the line of sight's angle in seconds of arc (e × 206264.806″, the
// seconds in a radian).
//
// Everything is exact decimal arithmetic on the readings as booked, like the rest of the
// reduction; only the figures shown are rounded (0.01 mm/100 m, 0.1″), and the verdict
// compares the exact error with the limit, a limit being met at equality.

#include "decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tarquela {

enum class CollimationMethod : std::uint8_t { TwoPeg = 0, Kukkamaki = 1 };

// A test as the surveyor booked it: part of the run's own record (survey_record.h).
struct CollimationTest {
    std::string day; // ISO 8601, "2026-12-14": the day the level was tested
    CollimationMethod method = CollimationMethod::TwoPeg;
    Decimal a1; // level midway: staff on A
    Decimal b1; //               staff on B
    Decimal a2; // second set-up: staff on A
    Decimal b2; //                staff on B
    Decimal pegDistance; // D, metres between A and B
    // Two-peg method: the second set-up's distances to A and to B, metres. Unused (kept
    // as zero) in Kukkamäki's, whose distances follow from D.
    Decimal secondToA;
    Decimal secondToB;
    // The limit the surveyor typed, mm per 100 m, for a run whose standard sets none.
    std::optional<Decimal> typedLimit = std::nullopt;
    // Whether the run's readings are shown corrected for this error (a derived column;
    // the readings stay as booked).
    bool correctReadings = false;

    friend bool operator==(const CollimationTest&, const CollimationTest&) = default;
};

// Why a test's readings and distances give no error.
enum class CollimationFault {
    PegDistance,    // the pegs' distance is not more than zero
    SecondDistance, // a distance of the second set-up is negative
    EqualSights,    // the second set-up's sights are equally long: nothing to compare
    OutOfRange,     // the figures leave the exact range
};

struct CollimationError {
    // e = discrepancy ÷ inequality, exactly: discrepancy = (a1 − b1) − (a2 − b2) in metres,
    // inequality = dB2 − dA2 in metres (never zero).
    Decimal discrepancy;
    Decimal inequality;
    Decimal mmPer100m;  // e × 10⁵, to 0.01 mm
    Decimal arcSeconds; // e × 206264.806, to 0.1″
};

using CollimationOutcome = std::variant<CollimationError, CollimationFault>;

CollimationOutcome collimationError(const CollimationTest& test);

// Whether |e| is within `limitMmPer100m`, decided exactly (met at equality); nothing when
// the comparison leaves the exact range.
std::optional<bool> withinCollimationLimit(const CollimationError& error,
                                           Decimal limitMmPer100m);

// The correction of a reading taken at `distance` metres, −e·d, in metres rounded to
// `places` decimals.
Decimal collimationCorrection(const CollimationError& error, Decimal distance, int places);

// "Dos estacas (nivel en el centro, luego junto a una estaca)", "Kukkamäki (…)".
std::string_view collimationMethodName(CollimationMethod method);

} // namespace tarquela
