// Cost of booking one entry at different run lengths, against the cost of the
// number/text conversions that the entry performs: those conversions are the floor
// of the work, everything above them is the book's own bookkeeping.

#include "book_driver.h"
#include "entry_conversions.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace tarquela::bench {
namespace {

constexpr int kBatch = 16; // entries of one kind timed together, then deleted untimed

// Adds entries to a book of state.range(0) records: batches of turning points and of
// intermediate sights in turn. Each batch is deleted afterwards (untimed), so the
// book keeps its length however long the benchmark runs.
void BM_AddEntry(benchmark::State& state) {
    LevelBook book;
    fillBook(book, static_cast<int>(state.range(0)));
    int batch = 0;
    for (auto _ : state) {
        const bool turningPoints = batch++ % 2 == 0;
        if (turningPoints) {
            book.Optcambio_Click();
        } else {
            book.optVI_Click();
        }
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatch; ++i) {
            if (turningPoints) {
                addTurningPoint(book, batch * kBatch + i);
            } else {
                addIntermediateSight(book, batch * kBatch + i);
            }
        }
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count() / kBatch);
        for (int i = 0; i < kBatch; ++i) {
            book.Cmdborrar_Click();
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

// The conversions of an entry alone, in the same mix of turning points and
// intermediate sights as BM_AddEntry.
void BM_EntryConversionsAlone(benchmark::State& state) {
    const auto inputs = sampleEntryInputs();
    int i = 0;
    for (auto _ : state) {
        const bool turningPoint = (i / kBatch) % 2 == 0;
        benchmark::DoNotOptimize(
            entryConversions(inputs[static_cast<std::size_t>(i % 1024)], turningPoint, i));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EntryConversionsAlone)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace tarquela::bench
