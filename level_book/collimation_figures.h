#pragma once

// The two-peg test as its dialog, Datos and the printed book show it: the test read from
// the texts typed in its boxes, and its figures written as the book writes them (signed,
// to 0.01 mm per 100 m and 0.1″) with the limit that applies and the verdict. The limit
// is the run's standard's (standards.h) where it sets one, else the one typed with the
// test; with neither there is no verdict.

#include "collimation.h"
#include "standards.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace tarquela {

// The dialog's boxes, in the order they are read.
enum class CollimationBox : int { A1, B1, A2, B2, PegDistance, SecondToA, SecondToB, Limit };
inline constexpr int kCollimationBoxes = 8;

struct TypedCollimation {
    std::string day; // ISO 8601
    CollimationMethod method = CollimationMethod::TwoPeg;
    std::array<std::string, kCollimationBoxes> texts;
    bool correctReadings = false;
};

// The test the texts give, or the first box that is not a reading (a blank limit is
// none; the second set-up's boxes are not read in Kukkamäki's method).
std::variant<CollimationTest, CollimationBox> readTypedCollimation(const TypedCollimation& typed);

// The texts a booked test shows in its boxes: the readings as booked.
TypedCollimation typedCollimation(const CollimationTest& test);

enum class CollimationVerdict { Within, Beyond, NoLimit };

struct CollimationFigures {
    std::string mmPer100m;  // "+13.33"
    std::string arcSeconds; // "+27.5"
    std::string limit;      // "2" (mm per 100 m), empty without a limit
    bool limitFromStandard = false;
    CollimationVerdict verdict = CollimationVerdict::NoLimit;
};

// The test as one line of text, for the program's settings to offer it to the next run
// of the day: "2026-12-14|0|1.832|1.616|1.604|1.392|30|1|31|10", the readings and
// distances as booked, the limit empty for none. Whether a run's readings are corrected
// is that run's, and not in the line.
std::string collimationLine(const CollimationTest& test);
// The test such a line holds; nothing for any other text.
std::optional<CollimationTest> collimationFromLine(std::string_view line);

// The limit that applies to `test` in a run checked against `standard`.
std::optional<Decimal> collimationLimit(const CollimationTest& test,
                                        const std::optional<Standard>& standard);

std::variant<CollimationFigures, CollimationFault>
collimationFigures(const CollimationTest& test, const std::optional<Standard>& standard);

} // namespace tarquela
