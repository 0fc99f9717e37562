#pragma once

// The reduction of a run by the height-of-instrument method, exactly in decimal:
//   bench mark:     HI = bench-mark elevation + backsight
//   turning point:  elevation = HI − foresight; the next set-up's HI = elevation + backsight
//   intermediate:   elevation = HI − reading (the set-up, and so its HI, stays)
// Each record also carries the running sums of backsights and foresights, so that the
// totals after any record are known without adding the run again.
//
// The reduction is kept in step with its run: booking or removing the last entry
// reduces one record, a change at entry i reduces from i onward, a new bench-mark
// elevation reduces the whole run. It never walks more of the run than that.

#include "decimal.h"
#include "run.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace tarquela {

struct ReducedRecord {
    // The height of instrument in force after this record: the set-up a bench mark or
    // turning point opens, or, for an intermediate sight, the one it was read from.
    Decimal height;
    Decimal elevation;
    // Sums of the backsights and foresights booked up to and including this record.
    Decimal sumBacksights;
    Decimal sumForesights;
    // The set-up the record's minus sight was read from: 1 for the bench mark's own
    // and the first set-up's sights, n for the n-th set-up. A turning point belongs to
    // the set-up its foresight was read from.
    std::int32_t setUp = 0;
    // The most decimal places among the readings booked up to and including this
    // record: with the bench mark's, the places the whole run is shown to.
    std::int8_t readingPlaces = 0;

    friend bool operator==(const ReducedRecord&, const ReducedRecord&) = default;
};

class Reduction {
public:
    Reduction() = default;
    // The whole run. Throws DecimalRangeError when a result leaves the exact range.
    explicit Reduction(const Run& run);

    // Re-derives the records from entry `first` to the end of `run`, and drops any
    // beyond it. On DecimalRangeError nothing has changed. The run must be sound
    // (checkRun), with `first` ≤ the number of records already reduced.
    void update(const Run& run, std::size_t first);
    // The records that `update(run, first)` would give from `first` on, into `tail`,
    // without keeping them: the test of a change before it is made. `tail` is the
    // caller's, so that booking an entry allocates nothing here.
    void tryFrom(const Run& run, std::size_t first, std::vector<ReducedRecord>& tail) const;
    // Keeps `tail` (from tryFrom) as the records from `first` on.
    void replaceFrom(std::size_t first, const std::vector<ReducedRecord>& tail);

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const ReducedRecord& operator[](std::size_t index) const { return records_[index]; }
    const ReducedRecord& back() const { return records_.back(); }

    // Totals of the whole run; zero while it is empty.
    Decimal sumBacksights() const;
    Decimal sumForesights() const;

private:
    std::deque<ReducedRecord> records_;
};

// Last elevation − bench mark: the elevation difference the window shows. Nothing while
// the run has no records.
std::optional<Decimal> elevationDifference(const Run& run, const Reduction& reduction);

} // namespace tarquela
