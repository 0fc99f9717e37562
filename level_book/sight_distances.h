#pragma once

// The sight distances of a run set-up by set-up: what a printed book lists beside the
// readings and what a closing weighs the misclosure by. A digital level records the
// horizontal distance to the staff with each reading; keeping the backsight and the
// foresight of a set-up about equally long cancels the collimation error of the
// instrument, so the book shows each set-up's balance (back − fore) and its running
// sum, and the line's length.
//
// The set-ups are numbered as the reduction numbers them (ReducedRecord::setUp): the
// bench mark's backsight opens set-up 1 and each turning point closes one set-up with
// its foresight and opens the next with its backsight. Intermediate sights are side
// shots: they are read from a set-up but count neither in its balance nor in the
// line's length. A backsight from which nothing was read (the 0 booked on the last
// point of a run) opens no set-up.

#include "decimal.h"
#include "run.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarquela {

struct SetUpDistances {
    std::int32_t setUp = 0;
    std::size_t opening = 0;            // the entry whose backsight opened the set-up
    std::optional<std::size_t> closing; // the turning point whose foresight closed it
    std::optional<Decimal> back;        // to the staff of the opening backsight
    std::optional<Decimal> fore;        // to the staff of the closing foresight
    std::optional<Decimal> balance;     // back − fore, when both are known
    // The balances of set-ups 1 to this one added, when every one of them is known.
    std::optional<Decimal> cumulativeBalance;

    friend bool operator==(const SetUpDistances&, const SetUpDistances&) = default;
};

struct SightDistances {
    std::vector<SetUpDistances> setUps;
    // Σ (back + fore) over the set-ups: the length of the line, when every set-up has
    // both distances (a set-up still open at the end of the run has no foresight).
    std::optional<Decimal> length;
};

// Whether any sight the run books carries its distance (a run read by a digital level):
// the printed book then has room for them.
bool hasSightDistances(const Run& run);

// The run must be sound (checkRun). Throws DecimalRangeError when a sum leaves the
// exact range.
SightDistances sightDistances(const Run& run);

} // namespace tarquela
