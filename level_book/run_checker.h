#pragma once

// The check of the run shown against the standard it is run to, kept in step with the
// book: what the grid's marks and the window Control show. After each command the book
// runs, follow() brings it up to date: a reading, a distance or a point corrected
// re-checks only the set-ups it reaches (recheckEntry); another standard, another run or
// any change that adds or removes records checks the run again whole (checkRun, a few
// milliseconds for 100,000 records).

#include "level_book.h"
#include "standard_check.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarquela {

class RunChecker {
public:
    // The entries whose set-ups' checks follow() changed: [first, end).
    struct Changed {
        std::size_t first = 0;
        std::size_t end = 0;
        bool empty() const { return first >= end; }
    };

    Changed follow(const LevelBook& book);

    // What the instrument recorded at each set-up of an imported run (GSI 571-574);
    // empty for a run booked in Tarquela. Checked from the next follow().
    void setRecorded(std::vector<RecordedSetUp> recorded);

    // The standard the run names, when it names one that can be read.
    const std::optional<Standard>& standard() const { return standard_; }
    const RunCheck& check() const { return check_; }
    std::span<const RecordedSetUp> recorded() const { return recorded_; }

    // The set-up whose checks mark the record of `entry`, when it fails one; what its
    // tooltip says: "Estación 2 no cumple: Longitud de visual atrás 95 m (límite 40 m)".
    std::optional<std::string> failureText(const Run& run, const Reduction& reduction,
                                           std::size_t entry) const;

private:
    Changed checkWhole(const LevelBook& book);

    std::optional<Standard> standard_;
    StandardSettings settings_;
    RunCheck check_;
    std::vector<RecordedSetUp> recorded_;
    std::uint64_t seenChanges_ = 0;
    std::uint64_t seenRuns_ = 0;
    bool followed_ = false;
};

// A check's result in a few words: "Longitud de visual atrás 95 m (límite 40 m)".
std::string resultLine(const CheckResult& result);

} // namespace tarquela
