#pragma once

// What a printed level book adds to its records: the arithmetic checks of the
// height-of-instrument method and the points of the run's profile. Read from the
// booked rows of the table alone, so the checks test what was actually written.
//
// Arithmetic check: from set-up to set-up the height of instrument rises by each
// backsight and falls by each foresight, so
//     ΣBS − ΣFS = (last turning point's elevation + its backsight) − bench mark.
// When the run closes on a foresight the last backsight is 0 and this is the textbook
// ΣBS − ΣFS = last elevation − first elevation; a last turning point that still
// carries a backsight leaves the run open.
// Intermediate-sight check: every point read from a set-up lies at HI − reading, so
//     Σ elevations after the bench mark = Σ (HI × sights from that set-up) − ΣVI − ΣFS,
// which also catches a wrong intermediate elevation that the first check cannot see.

#include "level_table.h"

#include <string>
#include <vector>

namespace tarquela {

// Two sides that must agree, and whether they do: to 1e-9 m, scaled up for numbers so
// large that a double cannot hold them that finely, whether the sides themselves or
// the elevations they were worked out from. Floating-point noise is no failure.
struct Check {
    double left = 0;
    double right = 0;
    double difference = 0; // left − right: the misclosure when the check fails
    bool holds = true;
};

enum class PointKind { BenchMark, TurningPoint, IntermediateSight };

struct ProfilePoint {
    int record = 0;
    std::string name;
    double elevation = 0;
    PointKind kind = PointKind::TurningPoint;
};

struct RunSummary {
    int records = 0; // booked records, the bench mark included
    double sumBacksights = 0;
    double sumForesights = 0;
    double sumIntermediates = 0;
    double sumHeightTimesSights = 0;   // Σ(HI × sights taken from that set-up)
    double initialElevation = 0;       // the bench mark
    double finalElevation = 0;         // last turning point's elevation + its backsight
    bool open = false;                 // the last turning point carries a backsight
    Check arithmetic;                  // ΣBS − ΣFS against final − initial
    Check intermediate;                // Σ elevations against Σ(HI × sights) − ΣVI − ΣFS
    std::vector<ProfilePoint> profile; // every record in book order
};

// `magnitude`: the largest value that went into either side. Two small sides worked out
// from huge elevations carry the rounding of those elevations.
bool agrees(double left, double right, double magnitude = 0);

// The last row that holds a record. Rows 1 to count−2 are booked; the pending row
// counts too while any of its cells after the record number holds text, as it does
// when a record was left standing in it. 0 when the book has no record.
int lastRecordRow(const LevelTable& table);

RunSummary summarise(const LevelTable& table);

} // namespace tarquela
