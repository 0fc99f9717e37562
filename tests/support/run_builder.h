#pragma once

// A run written as data, for tests, benchmarks and tools: the readings as a surveyor
// would type them, in the order of the book's columns (backsight before foresight).
//   runFrom("100", {benchMarkEntry("BM1", "1.5"), turningPointEntry("C1", "1.25", "0.75"),
//                   intermediateEntry("A", "2.5"), turningPointEntry("BM2", "", "1")})
// A text that is not a reading throws std::invalid_argument: a fixture with a typing
// mistake in it should fail loudly, not book a 0.

#include "run.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarquela {

Decimal reading(std::string_view text);

Entry benchMarkEntry(std::string point, std::string_view backsight);
// An empty backsight is the last point of a run, booked as 0.
Entry turningPointEntry(std::string point, std::string_view backsight, std::string_view foresight);
Entry intermediateEntry(std::string point, std::string_view reading);

// The entry with the horizontal distances to the staff of its backsight and its
// foresight, in metres; an empty text leaves that sight without one.
Entry withDistances(Entry entry, std::string_view back, std::string_view fore);

Run runFrom(std::string benchMarkElevation, std::vector<Entry> entries);

// A two-peg test of the level (collimation.h): the staff readings on pegs A and B with
// the level midway (a1, b1) and from the second set-up (a2, b2), the pegs' distance and
// the second set-up's distances to A and to B, in metres.
CollimationTest twoPeg(std::string_view a1, std::string_view b1, std::string_view a2,
                       std::string_view b2, std::string_view pegs, std::string_view toA,
                       std::string_view toB);

// The worked run of the field book: bench mark 100; BM1 (backsight 1.5), turning point
// C1 (1.25, 0.75), intermediate sight A (2.5), closing on BM2 (foresight 1).
Run workedRun();

// From one bench mark to another with intermediate sights: the Universiti Sains
// Malaysia's levelling notes (School of Civil Engineering, "Ukur Aras"), OBM 1 at
// 29.23 m AOD to OBM 2 at 29.66 m AOD through change points B, D, E and CP,
// intermediate sights A, C, F and G
// (https://civil.eng.usm.my/wamin/lecture1/FYPGeomatik/JS/Ukur%20Aras/JSSUAE1.htm).
// Closed on OBM 2's known 29.66 (the notes' misclosure of 10 mm, adjusted by 2 mm a
// set-up), adjusting every point.
Run publishedRunBetweenTwoBenchMarks();

} // namespace tarquela
