#pragma once

// The check of a run against the standard it is run to, kept in step with the run: what
// the grid's marks, the window Control and the paper show. The run document owns one and
// brings it up to date with every change it makes, before its views are told: a reading,
// a distance or a point corrected re-checks only the set-ups it reaches (recheckEntry);
// another standard, another run, or a change that adds or removes records checks the run
// again whole (checkRun, a few milliseconds for 100,000 records).

#include "reduction.h"
#include "run.h"
#include "run_change.h"
#include "standard_check.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarquela {

// The entries a command corrects in place, noted step by step before each step is made:
// only their set-ups need checking again. Anything else the checks read (records added,
// removed or of another kind, the bench mark, the standard) needs the whole run checked.
class CorrectedEntries {
public:
    void note(const Run& before, const RunChange& change);
    // Nothing when the whole run must be checked again.
    const std::optional<std::vector<std::size_t>>& entries() const { return entries_; }

private:
    std::optional<std::vector<std::size_t>> entries_{std::vector<std::size_t>{}};
};

class RunChecker {
public:
    // The entries whose set-ups' checks changed: [first, end).
    struct Changed {
        std::size_t first = 0;
        std::size_t end = 0;
        bool empty() const { return first >= end; }
    };

    // The run checked whole against the standard it names.
    Changed checkWhole(const Run& run, const Reduction& reduction);
    // After a command made its steps: only the set-ups of the entries it corrected in
    // place, when that is all it did and the standard is the one checked before.
    Changed follow(const Run& run, const Reduction& reduction, const CorrectedEntries& corrected);

    // What the instrument recorded at each set-up of an imported run (GSI 571 and 573);
    // empty for a run booked in Tarquela. Read from the next whole check.
    void setRecorded(std::vector<RecordedSetUp> recorded) { recorded_ = std::move(recorded); }

    // The standard the run names, when it names one that can be read.
    const std::optional<Standard>& standard() const { return standard_; }
    const RunCheck& check() const { return check_; }
    std::span<const RecordedSetUp> recorded() const { return recorded_; }

    // Whether the set-up that marks the record of `entry` fails a check; and what its
    // tooltip then says: "Estación 2 no cumple …:\nLongitud de visual atrás 95 m (límite
    // 50 m)".
    bool fails(const Reduction& reduction, std::size_t entry) const;
    std::optional<std::string> failureText(const Run& run, const Reduction& reduction,
                                           std::size_t entry) const;

private:
    std::optional<Standard> standard_;
    StandardSettings settings_;
    RunCheck check_;
    std::vector<RecordedSetUp> recorded_;
};

// A check's result in a few words: "Longitud de visual atrás 95 m (límite 50 m)".
std::string resultLine(const CheckResult& result);

} // namespace tarquela
