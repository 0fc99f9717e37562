#pragma once

// Three-wire levelling: each sight read on the upper, middle and lower wires of the
// reticle. The middle wire is the booked reading; the stadia wires, equally spaced about
// it, give
//   - the sight's distance, d = K·(upper − lower) + C, with the level's multiplying
//     constant K (100 for the usual reticle) and additive constant C (0 for an
//     internal-focusing telescope), both set in the run's record (survey_record.h);
//   - the difference of the two half-intervals, (upper − middle) − (middle − lower),
//     which is 0 for a reading without error;
//   - the mean of the three wires against the middle one, whose difference is a third of
//     the half-intervals' difference: mean − middle = (upper + lower − 2·middle) / 3.
// Every value is exact but the mean, a third, which is shown to one place more than the
// wires were read (as a field book carries it) and checked exactly: |mean − middle| ≤ L
// is |upper + lower − 2·middle| ≤ 3·L.
//
// Sources: J. Mahun, "Three-Wire Leveling" (open-access surveying text, chapter G); U.S.
// Army Engineer School, subcourse EN0593 "Precise Leveling", lesson 4 (the half-thread
// intervals agree to within 0.003 m; standards.h keeps the limit).

#include "decimal.h"
#include "run.h"
#include "standards.h"
#include "survey_record.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tarquela {

struct StadiaConstants {
    Decimal multiplier = Decimal::of(100);
    Decimal addition = Decimal::of(0);
};

// The run's constants as its record holds them: an empty text is the default. Nothing,
// with the field in `fault`, when a text typed is not a number (or K is not positive).
std::optional<StadiaConstants> stadiaConstants(const SurveyRecord& survey,
                                               SurveyField* fault = nullptr);

// What is wrong with the stadia constants typed in the run's record. A level's
// multiplying constant is made 100 (GeoMax Zipp02 product manual, §4.4 "Measuring
// distance using the stadia method": "multiply reading l by 100"; a calibration over a
// taped base finds it within a few tenths of a percent), and the additive constant of an
// internal-focusing telescope is 0 (an old external-focusing one's, the focal length
// plus the distance to the axis, about 0.3 m: Ghilani and Wolf, "Elementary Surveying",
// on stadia). K not a number or not positive, and C not a number, give no distance at
// all: refused. A K outside 95–105 is almost surely a typo (10, 1000, 1 for 100) or C
// beyond a metre either way (30 for 0.30): asked, for an odd reticle may have it.
enum class StadiaFaultKind {
    MultiplierNotNumber,
    MultiplierNotPositive,
    AdditionNotNumber,
    MultiplierUnlikely,
    AdditionUnlikely,
};
struct StadiaFault {
    StadiaFaultKind kind = StadiaFaultKind::MultiplierNotNumber;
    SurveyField field = SurveyField::StadiaMultiplier;
    std::string typed; // as the record holds it
    // Refused: no distance can be had from the constants; else only unlikely.
    bool refused() const {
        return kind == StadiaFaultKind::MultiplierNotNumber ||
               kind == StadiaFaultKind::MultiplierNotPositive ||
               kind == StadiaFaultKind::AdditionNotNumber;
    }
    friend bool operator==(const StadiaFault&, const StadiaFault&) = default;
};
// K's fault first, then C's; nothing when both are right (or empty: 100 and 0).
std::vector<StadiaFault> stadiaFaults(const SurveyRecord& survey);
// What is said of it: a refusal's line ("Constante estadimétrica K: «0» no es mayor
// que 0.") or the question ("¿K = 1000? La constante estadimétrica de un nivel es 100.").
std::string stadiaFaultText(const StadiaFault& fault);
// What Control says of the run's constants, one line a fault; empty when right.
std::string stadiaFaultsNote(const SurveyRecord& survey);

// One sight read on three wires, and what its wires give.
struct ThreeWireSight {
    std::size_t entry = 0;
    bool backsight = false; // else the entry's minus sight
    Decimal upper;
    Decimal middle;
    Decimal lower;

    Decimal interval() const { return upper - lower; }
    // The places the sight was read to: the finest of its three wires.
    int places() const { return std::max({upper.scale(), middle.scale(), lower.scale()}); }
    // (upper − middle) − (middle − lower); three times the mean's difference from the
    // middle wire.
    Decimal halfIntervalDifference() const { return (upper - middle) - (middle - lower); }
    // K·(upper − lower) + C.
    Decimal distance(const StadiaConstants& constants) const;
    // The mean of the three wires to `places` decimals, rounded half away from zero.
    Decimal mean(int places) const;
};

// `sight` as read on three wires, when both stadia wires were read (`entry` and
// `backsight` say nothing then: 0 and false).
std::optional<ThreeWireSight> threeWireSight(const Sight& sight);

// The sights of `run` read on both stadia wires, in the order they were read (a turning
// point's foresight before its backsight).
std::vector<ThreeWireSight> threeWireSights(const Run& run);

// A three-wire sight against the standard's limits: each verdict only where the
// standard sets the limit.
struct ThreeWireVerdict {
    std::optional<bool> halvesWithin; // |half-interval difference| ≤ the limit
    std::optional<bool> meanWithin;   // |mean − middle| ≤ the limit
    bool fails() const { return halvesWithin == false || meanWithin == false; }
};
ThreeWireVerdict checkThreeWire(const ThreeWireSight& sight, const Standard& standard);

// The distance a sight's wires give, when both were read.
std::optional<Decimal> wireDistance(const Sight& sight, const StadiaConstants& constants);

// How far a typed (or imported) distance may lie from the wires' and still be the same
// sight's distance: the resolution of the two. Each wire is read to the nearest unit u of
// the sight's finest place (1 mm on a staff read to the millimetre), within u/2, so the
// interval between the two is known within u and the wires' distance within |K|·u (0.1 m
// for the usual K of 100: the stadia distance's own resolution); a distance typed to
// fewer places (paced to the metre) is rounded within half a unit of its last place.
// Further apart than the sum of the two, they cannot both be that sight's distance: one
// of them was misread or mistyped. Nothing when the sight has no distance or not both
// wires.
std::optional<Decimal> distanceTolerance(const Sight& sight, const StadiaConstants& constants);

// A typed (or imported) distance against the distance the wires give: true unless the
// sight has both and they lie further apart than distanceTolerance.
bool distanceAgrees(const Sight& sight, const StadiaConstants& constants);

} // namespace tarquela
