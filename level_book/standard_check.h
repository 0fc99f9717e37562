#pragma once

// Every set-up of a run checked against the standard the job is run to (standards.h):
// for each check the standard sets and the set-up has data for, the value, the limit and
// whether the limit is met. Values and limits are exact decimals, and a limit is met at
// equality: a 40.000 m sight meets "no sight over 40 metres".
//
// How data flows: checkRun reads the run, its reduction (which numbers the set-ups) and
// a Standard, and walks the run once; nothing is kept anywhere else. A set-up is opened
// by the bench mark's or a turning point's backsight and closed by the next turning
// point's foresight; its checks are
//   - the length of its backsight and of its foresight (the sight distances, imported or
//     typed), against the longest sight allowed;
//   - the difference back − fore of the two, against the per set-up limit, and the
//     running sum of those differences from the bench mark, against the limit accumulated
//     along the section (the run is one section: it has no other bench marks to restart
//     the sum from);
//   - the backsight and foresight readings against the lowest and highest staff reading
//     allowed (the lowest keeps the line of sight clear of the ground);
//   - a backsight or foresight read on three wires (three_wire.h): its half-intervals'
//     difference and its mean against the middle wire, against the standard's limits,
//     and its typed or imported distance against the wires', within the resolution of
//     the two (whatever the standard: they are one sight's distance);
//   - what the instrument recorded at the set-up when the run was imported from its file
//     (RecordedSetUp): the station difference of a double-read set-up, which the run
//     cannot give since it books the mean of the two readings, and the distance balance.
// Intermediate sights are side shots: they are not part of the line and no check reads
// them. A check whose data the set-up lacks (a sight without its distance) is left out,
// not failed.
//
// A correction of one entry changes the checks of the set-ups that entry belongs to and,
// when it changes a set-up's distance balance, the running sum of the set-ups after it:
// recheckEntry re-checks just those.

#include "check_kind.h"
#include "decimal.h"
#include "reduction.h"
#include "run.h"
#include "standards.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarquela {


struct CheckResult {
    CheckKind check = CheckKind::BacksightLength;
    Decimal value; // in the unit of checkUnit
    Decimal limit;
    bool met = true;
    friend bool operator==(const CheckResult&, const CheckResult&) = default;
};

// What a digital level recorded at the end of a set-up (Leica GSI words 571 and 573), in
// metres, when the run came from its file: index s − 1 for set-up s. Each is tied to the
// turning point that closed its set-up as imported: once records are inserted or removed
// before it, the set-up numbered s is no longer the one the instrument measured, and what
// it recorded there is no longer compared.
struct RecordedSetUp {
    std::optional<Decimal> stationDifference; // the two height differences apart (571)
    std::optional<Decimal> distanceBalance;   // Σ back − Σ fore so far (573)
    std::optional<std::size_t> closing;       // the entry of that turning point
    friend bool operator==(const RecordedSetUp&, const RecordedSetUp&) = default;
};

// One set-up's checks, kept small (a run of 100,000 set-ups is checked at once): which
// checks ran and which failed, as bits of CheckKind; their values and limits are read back
// from the run with resultsOf.
struct SetUpCheck {
    std::int32_t setUp = 0;             // numbered as the reduction numbers them
    std::size_t opening = 0;            // the entry whose backsight opened it
    std::optional<std::size_t> closing; // the turning point whose foresight closed it
    // back − fore, and its running sum from set-up 1, when known.
    std::optional<Decimal> balance;
    std::optional<Decimal> accumulated;
    std::uint16_t checked = 0;
    std::uint16_t failed = 0;
    bool fails() const { return failed != 0; }
    bool ran(CheckKind check) const { return (checked >> static_cast<int>(check)) & 1; }
    bool failedCheck(CheckKind check) const { return (failed >> static_cast<int>(check)) & 1; }
    friend bool operator==(const SetUpCheck&, const SetUpCheck&) = default;
};

struct RunCheck {
    std::vector<SetUpCheck> setUps;
    int failing = 0; // set-ups with at least one check not met
    friend bool operator==(const RunCheck&, const RunCheck&) = default;
};

// `reduction` must be the run's, in step; `recorded` may be empty. Throws
// DecimalRangeError when a running sum leaves the exact range.
RunCheck checkRun(const Run& run, const Reduction& reduction, const Standard& standard,
                  std::span<const RecordedSetUp> recorded = {});

// After entry `entry` was replaced (a reading, a distance or a point corrected; the run
// has the same entries of the same kinds), `check` is made the same as checkRun would give,
// re-checking only the set-ups the change reaches. Returns the indexes (set-up − 1) of
// the set-ups re-checked, first to last.
std::vector<std::size_t> recheckEntry(RunCheck& check, const Run& run, const Reduction& reduction,
                                      const Standard& standard, std::size_t entry,
                                      std::span<const RecordedSetUp> recorded = {});

// The checks that ran at a set-up, in the order of CheckKind, with their values and limits.
// `run`, `standard` and `recorded` must be those it was checked with.
std::vector<CheckResult> resultsOf(const SetUpCheck& setUp, const Run& run,
                                   const Standard& standard,
                                   std::span<const RecordedSetUp> recorded = {});

// One check of a set-up, which must have run (SetUpCheck::ran).
CheckResult resultOf(const SetUpCheck& setUp, CheckKind check, const Run& run,
                     const Standard& standard, std::span<const RecordedSetUp> recorded = {});

// What the whole check says in a line: "Todas las estaciones cumplen la norma …", "2 de
// 40 estaciones no cumplen la norma …", or that the run has nothing the standard checks.
std::string summaryText(const RunCheck& check, const Standard& standard);

// The set-up (index into RunCheck::setUps) whose checks belong to `entry`'s record: a
// turning point is marked with the set-up its foresight closed, the bench mark with set-up
// 1, an intermediate sight with the set-up it was read from. Nothing when there is none.
std::optional<std::size_t> setUpOfEntry(const RunCheck& check, const Reduction& reduction,
                                        std::size_t entry);

// What the window and the paper say.
std::string_view checkName(CheckKind check); // "Longitud de visual atrás", …
std::string_view checkUnit(CheckKind check); // "m" or "mm"
// A check's value or limit to its own digits, with the check's unit: "12.5 m".
std::string checkFigure(const Decimal& value, CheckKind check);
std::string_view resultText(bool met);   // "cumple" / "no cumple"
// The Limit a check is measured against; none for a three-wire check (its limits are
// the Standard's halfIntervalDifference and meanAgainstMiddle).
std::optional<Limit> limitOf(CheckKind check);

} // namespace tarquela
