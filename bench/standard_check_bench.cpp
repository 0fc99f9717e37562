// Checking a whole run against a standard: a line of 100,000 turning points read by a
// digital level (every sight with its distance, so that every check runs at every
// set-up), and a correction of one distance, which re-checks only the set-ups it reaches.

#include "book_driver.h"
#include "reduction.h"
#include "standard_check.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tarquela::bench {
namespace {

// Sight distances between 20.0 and 49.9 m, varying from set-up to set-up, the foresight
// 0.1 m longer or shorter than the backsight in turn, so that the running balance stays
// near zero as a surveyor keeps it.
std::string decimetres(int value) {
    return std::to_string(value / 10) + "." + std::to_string(value % 10);
}
std::string backDistance(int i) {
    return decimetres(200 + (i * 53) % 300);
}
// The foresight closing the set-up opened by entry i − 1.
std::string foreDistance(int i) {
    return decimetres(200 + ((i - 1) * 53) % 300 + (i % 2 == 0 ? 1 : -1));
}

Run digitalLevelLine(int records) {
    Run run = runFrom("100", {withDistances(benchMarkEntry("BM1", "1.5"), backDistance(1), "")});
    for (int i = 2; i <= records; ++i) {
        run.entries.push_back(withDistances(
            turningPointEntry("C" + std::to_string(i), reading(i, 1), reading(i, 2)),
            backDistance(i), foreDistance(i)));
    }
    return run;
}

// Every per set-up limit set, as a custom standard would set them.
Standard everyLimit() {
    Standard standard;
    standard.name = "prueba";
    standard.limits[indexOf(Limit::SightLength)] = tarquela::reading("40");
    standard.limits[indexOf(Limit::SetUpImbalance)] = tarquela::reading("10");
    standard.limits[indexOf(Limit::AccumulatedImbalance)] = tarquela::reading("15");
    standard.limits[indexOf(Limit::MinimumReading)] = tarquela::reading("0.5");
    standard.limits[indexOf(Limit::MaximumReading)] = tarquela::reading("3.5");
    return standard;
}

void BM_CheckRun(benchmark::State& state) {
    const Run run = digitalLevelLine(static_cast<int>(state.range(0)));
    const Reduction reduction(run);
    const Standard standard = everyLimit();
    for (auto _ : state) {
        RunCheck check = checkRun(run, reduction, standard);
        benchmark::DoNotOptimize(check);
    }
    state.SetLabel(std::to_string(checkRun(run, reduction, standard).failing) + " failing");
}
BENCHMARK(BM_CheckRun)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A distance corrected at the middle of the line, the balance unchanged in sum (one
// sight longer, the next shorter by as much), and put back: two set-ups each time.
void BM_RecheckDistance(benchmark::State& state) {
    Run run = digitalLevelLine(static_cast<int>(state.range(0)));
    const Reduction reduction(run);
    const Standard standard = everyLimit();
    RunCheck check = checkRun(run, reduction, standard);
    const std::size_t entry = run.entries.size() / 2;
    const Decimal before = *run.entries[entry].fore.distance;
    const Decimal after = before + tarquela::reading("0.5");
    bool changed = false;
    for (auto _ : state) {
        changed = !changed;
        run.entries[entry].fore.distance = changed ? after : before;
        run.entries[entry].back.distance =
            *run.entries[entry].back.distance + tarquela::reading(changed ? "0.5" : "-0.5");
        benchmark::DoNotOptimize(recheckEntry(check, run, reduction, standard, entry));
    }
}
BENCHMARK(BM_RecheckDistance)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarquela::bench
