// Levelling networks adjusted with every statistic (heights and their σ, residuals,
// redundancy numbers, standardized residuals, minimal detectable biases, s₀, the global
// test and data snooping), with the checks before it (forward/back pairs, loops) and the
// report, as tarquela-red and the Red window do them.
//
//   network_bench [MARKS...]   (default 10000 100000)
//   network_bench --document FILE.tarquelared
//       that network file opened in the network document, a change made and undone
//       (the fastest of 4 each), with the process's peak memory once opened and once
//       the changes are on the history (network_generate writes such a file).
//
// For each size, a near-planar network of MARKS marks and twice as many sections, and
// beside it a random network (the worst case for a sparse factorisation) up to 10,000
// marks (network_generator.h), each:
//   - as tarquela-red takes it: its GNU Gama XML read, checked, adjusted and reported,
//     phase by phase (the median of 3 runs);
//   - as the Red window takes it: a network file holding it opened in the network
//     document (read and derived), then one change made (a mark fixed: kept in the file,
//     derived again).
// Then the ratio of the largest size's time to the smallest's.
// The memory of the whole of tarquela-red is measured by bench/run_all.sh, in a process
// of its own.

#include "gama_xml.h"
#include "network_document.h"
#include "network_generator.h"
#include "network_report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace tarquela;
using namespace tarquela::network;
using Clock = std::chrono::steady_clock;

double secondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Phases {
    double read = 0;
    double pairs = 0;
    double loops = 0;
    double links = 0;
    double adjust = 0;
    double report = 0;
    double total() const { return read + pairs + loops + links + adjust + report; }
};

// tarquela-red's work on the XML text of a network, without starting the process.
Phases commandLine(const std::string& xml) {
    Phases phases;
    Network network;
    phases.read = secondsOf([&] { network = std::get<Network>(readGamaXml(xml)); });
    std::vector<ForwardBackPair> pairs;
    phases.pairs = secondsOf([&] { pairs = forwardBackPairs(network); });
    std::vector<Loop> loops;
    phases.loops = secondsOf([&] { loops = independentLoops(network); });
    std::vector<Link> links;
    phases.links = secondsOf([&] { links = fixedLinks(network); });
    std::variant<Adjustment, AdjustmentRefusal> adjusted;
    phases.adjust = secondsOf([&] { adjusted = adjust(network); });
    if (!std::holds_alternative<Adjustment>(adjusted)) {
        std::fprintf(stderr, "refused: %s\n", std::get<AdjustmentRefusal>(adjusted).reason.c_str());
        std::exit(1);
    }
    std::size_t written = 0;
    phases.report = secondsOf([&] {
        const ReportSections sections{
            "bench", {}, std::move(pairs), std::move(loops), std::move(links), std::move(adjusted), {}, {}};
        written = reportText(network, sections).size();
    });
    if (written == 0) {
        std::exit(1);
    }
    return phases;
}

Phases medianOf(const std::string& xml, int runs) {
    std::vector<Phases> all;
    for (int i = 0; i < runs; ++i) {
        all.push_back(commandLine(xml));
    }
    std::sort(all.begin(), all.end(),
              [](const Phases& a, const Phases& b) { return a.total() < b.total(); });
    return all[all.size() / 2];
}

struct DocumentTimes {
    double open = 0;
    double change = 0;
    double undo = 0;
    long openedMb = 0;  // the process's peak memory once opened
    long openedResidentMb = 0; // the memory it holds then
    long changedMb = 0; // and once the changes and undos were made
    long residentMb = 0; // the memory it holds then
};

long peakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

long residentMb() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// Opened, then a mark freed and fixed again, `repeats` times, each change undone and
// done again: each kept in the file and derived again. The fastest of each, and the
// memory once all are on the history.
DocumentTimes openAndChange(const std::filesystem::path& path, int repeats) {
    DocumentTimes times;
    NetworkDocument document;
    times.open = secondsOf([&] {
        if (const auto refusal = document.openFile(path)) {
            std::fprintf(stderr, "%s\n", storeFailureReason(*refusal).c_str());
            std::exit(1);
        }
    });
    times.openedMb = peakMb();
    times.openedResidentMb = residentMb();
    const auto& points = document.content().network.points;
    const auto fixed = std::find_if(points.begin(), points.end(),
                                    [](const BenchMark& mark) { return mark.fixed; });
    if (fixed == points.end()) {
        std::fprintf(stderr, "the network has no fixed mark to free\n");
        std::exit(1);
    }
    const auto index = static_cast<std::size_t>(fixed - points.begin());
    // A refused command would be timed as a change that was never made.
    const auto made = [](const std::optional<std::string>& refusal) {
        if (refusal) {
            std::fprintf(stderr, "refused: %s\n", refusal->c_str());
            std::exit(1);
        }
    };
    times.change = times.undo = 1e9;
    for (int i = 0; i < repeats; ++i) {
        times.change = std::min(times.change, secondsOf([&] {
                                    made(document.setFixed(index, i % 2 != 0));
                                }));
        times.undo = std::min(times.undo, secondsOf([&] { made(document.undo()); }));
        made(document.redo());
    }
    times.changedMb = peakMb();
    times.residentMb = residentMb();
    return times;
}

DocumentTimes document(const Network& network, const std::filesystem::path& folder) {
    const auto path = folder / ("bench" + std::to_string(network.points.size()) + ".tarquelared");
    std::filesystem::remove(path);
    NetworkContent content;
    content.network = network;
    {
        auto created = NetworkFile::create(path, content);
        if (!std::holds_alternative<std::unique_ptr<NetworkFile>>(created)) {
            std::fprintf(stderr, "%s\n", storeFailureReason(std::get<StoreFailure>(created)).c_str());
            std::exit(1);
        }
    }
    // Once: the random network takes seconds for each derivation.
    const DocumentTimes times = openAndChange(path, 1);
    std::filesystem::remove(path);
    return times;
}

void report(const char* kind, const Network& network, const std::filesystem::path& folder,
            Phases& phases, DocumentTimes& times) {
    const std::string xml = writeGamaXml(network);
    phases = medianOf(xml, 3);
    times = document(network, folder);
    std::printf("%s, %zu marks / %zu sections:\n", kind, network.points.size(),
                network.observations.size());
    std::printf("  tarquela-red's work %.3f s: read %.3f, pairs %.3f, loops %.3f, links %.3f, "
                "adjustment %.3f, report %.3f\n",
                phases.total(), phases.read, phases.pairs, phases.loops, phases.links,
                phases.adjust, phases.report);
    std::printf("  network document: opened and derived %.3f s, one change %.3f s, its undo "
                "%.3f s\n",
                times.open, times.change, times.undo);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--document") {
        const DocumentTimes times = openAndChange(argv[2], 4);
        std::printf("network document: opened and derived %.3f s (peak memory %ld MB, resident "
                    "%ld MB); one change %.3f s, its undo %.3f s; after 4 changes, each undone "
                    "and redone: peak memory %ld MB, resident %ld MB\n",
                    times.open, times.openedMb, times.openedResidentMb, times.change, times.undo,
                    times.changedMb, times.residentMb);
        return 0;
    }
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) {
        sizes.push_back(static_cast<std::size_t>(std::stoull(argv[i])));
    }
    if (sizes.empty()) {
        sizes = {10000, 100000};
    }
    const auto folder =
        std::filesystem::temp_directory_path() / ("network_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<Phases> planar(sizes.size());
    std::vector<DocumentTimes> planarDocument(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        report("near-planar", bench::nearPlanarNetwork(sizes[i], 1), folder, planar[i],
               planarDocument[i]);
        if (sizes[i] <= 10000) {
            Phases phases;
            DocumentTimes times;
            report("random (the worst case)", bench::randomNetwork(sizes[i], 1), folder, phases,
                   times);
        }
    }
    if (sizes.size() > 1) {
        std::printf("near-planar, %zu / %zu marks: tarquela-red's work x%.1f, the document's "
                    "open x%.1f (target <= 13)\n",
                    sizes.back(), sizes.front(), planar.back().total() / planar.front().total(),
                    planarDocument.back().open / planarDocument.front().open);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
