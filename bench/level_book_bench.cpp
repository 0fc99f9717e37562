// Cost of booking and deleting one entry at different run lengths (flat: no command
// walks the run), of reducing a long run again from its first record (what a
// correction there costs), and of closing a 100,000-record run again after a turning
// point is booked at its end: from scratch, and from the changed record on as the closing
// window does; and of the grid's last cells of the elevations corrected for the level's
// collimation, on a short and a long run (flat: the document derived them once).

#include "book_driver.h"
#include "closing.h"
#include "level_table.h"
#include "tolerance_presets.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace tarquela::bench {
namespace {

constexpr int kBatch = 16; // entries of one kind timed together

void selectMode(RunDocument& book, bool turningPoints) {
    if (turningPoints) {
        book.selectMode(EntryMode::TurningPoint);
    } else {
        book.selectMode(EntryMode::IntermediateSight);
    }
}

void addBatch(RunDocument& book, int batch, bool turningPoints) {
    for (int i = 0; i < kBatch; ++i) {
        if (turningPoints) {
            addTurningPoint(book, batch * kBatch + i);
        } else {
            addIntermediateSight(book, batch * kBatch + i);
        }
    }
}

template <class Clock = std::chrono::steady_clock>
double secondsSince(typename Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Books entries on a run of state.range(0) records: batches of turning points and of
// intermediate sights in turn, each deleted afterwards (untimed), so the run keeps its
// length however long the benchmark runs.
void BM_AddEntry(benchmark::State& state) {
    RunDocument book;
    fillBook(book, static_cast<int>(state.range(0)));
    int batch = 0;
    for (auto _ : state) {
        const bool turningPoints = batch++ % 2 == 0;
        selectMode(book, turningPoints);
        const auto start = std::chrono::steady_clock::now();
        addBatch(book, batch, turningPoints);
        state.SetIterationTime(secondsSince(start) / kBatch);
        for (int i = 0; i < kBatch; ++i) {
            book.deleteLast();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddEntry)
    ->Arg(100)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kNanosecond);

// Deletes the last record of a run of state.range(0) records; the batch is booked
// again afterwards, untimed.
void BM_DeleteEntry(benchmark::State& state) {
    RunDocument book;
    fillBook(book, static_cast<int>(state.range(0)));
    int batch = 0;
    for (auto _ : state) {
        const bool turningPoints = batch++ % 2 == 0;
        selectMode(book, turningPoints);
        addBatch(book, batch, turningPoints);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatch; ++i) {
            book.deleteLast();
        }
        state.SetIterationTime(secondsSince(start) / kBatch);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DeleteEntry)
    ->Arg(100)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kNanosecond);

// A correction at the first record of a 100,000-entry run: its backsight changes and
// every record is reduced again, through the book as a correction is.
void BM_CorrectFirstRecord(benchmark::State& state) {
    RunDocument book;
    fillBook(book, static_cast<int>(state.range(0)));
    Entry first = book.run().entries.front();
    int i = 0;
    for (auto _ : state) {
        first.back.reading = Decimal::of(1500 + (i++ % 2), 3);
        benchmark::DoNotOptimize(book.apply(ReplaceEntry{0, first}));
    }
}
BENCHMARK(BM_CorrectFirstRecord)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The reduction alone, from the first record of a 100,000-entry run.
void BM_ReduceWholeRun(benchmark::State& state) {
    const Run run = benchmarkRun(static_cast<int>(state.range(0)));
    Reduction reduction(run);
    for (auto _ : state) {
        reduction.update(run, 0);
        benchmark::DoNotOptimize(reduction.back());
    }
}
BENCHMARK(BM_ReduceWholeRun)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A run of state.range(0) records closed against a known elevation with a tolerance in
// √n, its last turning point booked and deleted in turn; `tracked`: closed again from the
// changed record on, else from scratch. The rows a window shows (30) are written too.
void closeAfterEachChange(benchmark::State& state, bool tracked) {
    Run run = benchmarkRun(static_cast<int>(state.range(0)));
    run.closing.knownElevation = "100.000";
    run.closing.tolerance = std::string(kCustomTolerance);
    run.closing.customConstant = "12";
    run.closing.customBasis = ToleranceBasis::SetUps;
    run.entries.push_back(turningPointEntry("C", "1.5", "1.25"));
    Reduction reduction(run);
    ClosureTracker tracker;
    static_cast<void>(tracker.close(run, reduction));
    const Entry last = run.entries.back();
    bool booked = true;
    for (auto _ : state) {
        state.PauseTiming();
        if (booked) {
            run.entries.pop_back();
        } else {
            run.entries.push_back(last);
        }
        booked = !booked;
        reduction.update(run, run.entries.size() - (booked ? 1 : 0));
        state.ResumeTiming();
        tracker.changedFrom(run.entries.size() - (booked ? 1 : 0));
        const Closure closure = tracked ? tracker.close(run, reduction) : closeRun(run, reduction);
        for (std::size_t i = run.entries.size() - 30; i < run.entries.size(); ++i) {
            benchmark::DoNotOptimize(closureRow(closure, run, reduction, i));
        }
    }
}

void BM_CloseFromScratch(benchmark::State& state) {
    closeAfterEachChange(state, false);
}
BENCHMARK(BM_CloseFromScratch)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_CloseFromTheChangedRecord(benchmark::State& state) {
    closeAfterEachChange(state, true);
}
BENCHMARK(BM_CloseFromTheChangedRecord)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The benchmark run with a distance on every sight, between 20 and 50 m, and the
// readings corrected for a level tested as Uren and Price's (e = −0.0006 m/m).
Run collimatedRun(int records) {
    Run run = benchmarkRun(records);
    const auto distance = [](std::size_t i, int offset) {
        return Decimal::of(200 + static_cast<std::int64_t>((i * 37 + offset * 53) % 300), 1);
    };
    for (std::size_t i = 0; i < run.entries.size(); ++i) {
        Entry& entry = run.entries[i];
        entry.back.distance = distance(i, 1);
        entry.fore.distance = distance(i, 2);
    }
    run.survey.collimation = twoPeg("1.283", "0.860", "1.612", "1.219", "50", "55", "5");
    run.survey.collimation->correctReadings = true;
    return run;
}

// The last 30 cells of the corrected column (Cota corr.) of a run of state.range(0)
// records, as the grid draws them scrolled to the end of the run.
void BM_CorrectedElevationCells(benchmark::State& state) {
    RunDocument book;
    book.reset();
    if (book.open(collimatedRun(static_cast<int>(state.range(0))))) {
        state.SkipWithError("the run was not opened");
        return;
    }
    const LevelTable table(book.run(), book.reduction(), book.correctedElevations(),
                           book.pendingNumbered());
    const int pending = table.rowCount() - 1;
    if (table.cell(pending - 1, LevelTable::CorrectedElevation).empty()) {
        state.SkipWithError("the last record has no corrected elevation");
        return;
    }
    for (auto _ : state) {
        for (int row = pending - 30; row < pending; ++row) {
            benchmark::DoNotOptimize(table.cell(row, LevelTable::CorrectedElevation));
        }
    }
}
BENCHMARK(BM_CorrectedElevationCells)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarquela::bench
