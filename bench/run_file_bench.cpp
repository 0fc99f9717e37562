// The run file on a real disk: a durable commit of one entry (at the end of the run,
// and as a correction at the first record of a 100,000-record run), and the opening
// of a 100,000-record file, alone and with the level book showing it.
//
// The files are written in run_file_bench_files/ under the working folder (run it from
// the build folder, which is on the disk the program's files would be on; /tmp may be
// a RAM disk whose fsync costs nothing). Each commit's time is taken separately: the
// counters give the median and the 99th percentile, the mean hides the disk's tail.

#include "run_builder.h"
#include "run_document.h"
#include "run_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tarquela::bench {
namespace {

constexpr int kRecords = 100'000;

std::filesystem::path benchFolder() {
    const auto folder = std::filesystem::current_path() / "run_file_bench_files";
    std::filesystem::create_directories(folder);
    return folder;
}

// A run as a surveyor books it: turning points and intermediate sights, readings to
// the millimetre, a distance on one sight in three.
Run longRun(int records) {
    Run run = runFrom("100.000", {benchMarkEntry("BM1", "1.425")});
    for (int i = 1; i < records; ++i) {
        const std::string millimetres = std::to_string(1000 + (i * 37) % 1000).substr(1);
        Entry entry = i % 4 == 0 ? intermediateEntry("A" + std::to_string(i), "2." + millimetres)
                                 : turningPointEntry("C" + std::to_string(i), "1." + millimetres,
                                                     "1." + millimetres);
        if (i % 3 == 0) {
            entry.fore.distance = Decimal::of(3000 + i % 5000, 2);
        }
        run.entries.push_back(std::move(entry));
    }
    return run;
}

// A new file at `name` holding `run`.
std::unique_ptr<RunFile> created(const std::string& name, const Run& run) {
    auto result = RunFile::create(benchFolder() / name, run);
    if (auto* failure = std::get_if<StoreFailure>(&result)) {
        throw std::runtime_error(storeFailureReason(*failure));
    }
    return std::move(std::get<std::unique_ptr<RunFile>>(result));
}

RunFile::Opened opened(const std::filesystem::path& path) {
    auto result = RunFile::open(path);
    if (auto* failure = std::get_if<StoreFailure>(&result)) {
        throw std::runtime_error(storeFailureReason(*failure));
    }
    return std::move(std::get<RunFile::Opened>(result));
}

// The 100,000-record file, written once per process.
const std::filesystem::path& longRunFile() {
    static const std::filesystem::path path = [] {
        created("largo.tarquela", longRun(kRecords));
        return benchFolder() / "largo.tarquela";
    }();
    return path;
}

void reportPercentiles(benchmark::State& state, std::vector<double> seconds) {
    if (seconds.empty()) {
        return;
    }
    std::sort(seconds.begin(), seconds.end());
    const auto at = [&](double fraction) {
        return seconds[static_cast<std::size_t>(fraction *
                                                static_cast<double>(seconds.size() - 1))] *
               1e3;
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
}

// `change` committed to `file` once per iteration; `next` gives the following one.
template <class NextChange>
void timeCommits(benchmark::State& state, RunFile& file, Run& run, NextChange next) {
    std::vector<double> seconds;
    for (auto _ : state) {
        const RunChange change = next(run);
        const auto start = std::chrono::steady_clock::now();
        const auto failure = file.commit(run, change, std::nullopt);
        const auto stop = std::chrono::steady_clock::now();
        if (failure) {
            state.SkipWithError(storeFailureReason(*failure).c_str());
            break;
        }
        applyTo(run, change);
        seconds.push_back(std::chrono::duration<double>(stop - start).count());
        state.SetIterationTime(seconds.back());
    }
    reportPercentiles(state, std::move(seconds));
}

// One entry booked at the end of a short run: what every "Añadir" costs.
void BM_CommitEntryAtTheEnd(benchmark::State& state) {
    Run run = longRun(10);
    auto file = created("corto.tarquela", run);
    int i = 0;
    timeCommits(state, *file, run, [&](const Run& now) -> RunChange {
        return InsertEntry{now.entries.size(),
                           turningPointEntry("C" + std::to_string(++i), "1.425", "0.755")};
    });
}
BENCHMARK(BM_CommitEntryAtTheEnd)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// A record inserted after the bench mark of a 100,000-record run, then removed, in
// turn: a correction at the first record.
void BM_CommitCorrectionAtTheFirstRecord(benchmark::State& state) {
    std::filesystem::copy_file(longRunFile(), benchFolder() / "corregido.tarquela",
                               std::filesystem::copy_options::overwrite_existing);
    auto [file, run] = opened(benchFolder() / "corregido.tarquela");
    bool insert = true;
    timeCommits(state, *file, run, [&](const Run&) -> RunChange {
        insert = !insert;
        return !insert ? RunChange(InsertEntry{1, intermediateEntry("X", "1.111")})
                       : RunChange(RemoveEntry{1});
    });
}
BENCHMARK(BM_CommitCorrectionAtTheFirstRecord)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Opening the 100,000-record file: checked, read and reduced.
void BM_Open100000Records(benchmark::State& state) {
    const auto& path = longRunFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(opened(path));
    }
    state.counters["bytes_per_record"] =
        static_cast<double>(std::filesystem::file_size(path)) / kRecords;
}
BENCHMARK(BM_Open100000Records)->Unit(benchmark::kMillisecond);

// The same, and the level book showing it: the library's whole part of opening a file
// in the window.
void BM_OpenAndShow100000Records(benchmark::State& state) {
    const auto& path = longRunFile();
    for (auto _ : state) {
        RunDocument book;
        auto [file, run] = opened(path);
        if (book.open(std::move(run), std::move(file))) {
            state.SkipWithError("the book refused the run");
        }
        benchmark::DoNotOptimize(book.reduction().size());
    }
}
BENCHMARK(BM_OpenAndShow100000Records)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarquela::bench
