// The adjustment of a large levelling network with every statistic: heights, their σ,
// residuals, redundancy numbers, standardized residuals, minimal detectable biases,
// s₀, the global test and data snooping.
//
// Two layouts of about 1,000 and 10,000 marks with twice as many observations: a network
// of levelling lines (the target's case) and a square grid of single sections (the
// worst case for a sparse factorisation, whose fill grows as n log n and work as n^1.5).
// Prints the median of 41 adjustments of the small and 11 of the large, and their ratio.
//   network_bench

#include "adjustment.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace tarquela;
using namespace tarquela::network;

// Marks with random true heights, four of them fixed; sections observed with random
// errors of 1 mm √K to the hundredth of a millimetre, K from 0.5 to 2 km.
class NetworkMaker {
public:
    explicit NetworkMaker(unsigned seed) : random_(seed) {}

    std::size_t mark(bool fixed) {
        BenchMark mark;
        mark.name = "P" + std::to_string(network_.points.size());
        heightMm_.push_back(500000 + millimetres_(random_));
        if (fixed) {
            mark.fixed = true;
            mark.height = Decimal::of(heightMm_.back(), 3);
        }
        network_.points.push_back(mark);
        return network_.points.size() - 1;
    }

    // Levelled `times` times, alternately forward and back.
    void section(std::size_t a, std::size_t b, int times) {
        const int length = metres_(random_);
        for (int t = 0; t < times; ++t) {
            const std::size_t from = t % 2 == 0 ? a : b;
            const std::size_t to = t % 2 == 0 ? b : a;
            const double error = unit_(random_) * std::sqrt(length / 1000.0);
            Observation observation;
            observation.from = network_.points[from].name;
            observation.to = network_.points[to].name;
            const auto trueMm = heightMm_[to] - heightMm_[from];
            observation.difference =
                Decimal::of(trueMm * 100 + static_cast<std::int64_t>(std::llround(error * 100)), 5);
            observation.lengthKm = Decimal::of(length, 3);
            network_.observations.push_back(observation);
        }
    }

    const Network& network() const { return network_; }

private:
    std::mt19937 random_;
    std::uniform_int_distribution<int> metres_{500, 2000};
    std::normal_distribution<double> unit_{0.0, 1.0};
    std::uniform_int_distribution<int> millimetres_{-50000, 50000};
    Network network_;
    std::vector<std::int64_t> heightMm_;
};

// A levelling network as agencies lay them out: junction marks on a `side` × `side`
// grid, each joined to its right and lower neighbours by a line of `between` bench
// marks in series, every section levelled forward and back.
Network linesNetwork(int side, int between) {
    NetworkMaker maker(static_cast<unsigned>(side * 1000 + between));
    std::vector<std::size_t> junction;
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            const bool corner = (r == 0 || r == side - 1) && (c == 0 || c == side - 1);
            junction.push_back(maker.mark(corner));
        }
    }
    const auto line = [&](std::size_t a, std::size_t b) {
        std::size_t previous = a;
        for (int k = 0; k < between; ++k) {
            const std::size_t next = maker.mark(false);
            maker.section(previous, next, 2);
            previous = next;
        }
        maker.section(previous, b, 2);
    };
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            const auto at = [&](int row, int column) {
                return junction[static_cast<std::size_t>(row * side + column)];
            };
            if (c + 1 < side) {
                line(at(r, c), at(r, c + 1));
            }
            if (r + 1 < side) {
                line(at(r, c), at(r + 1, c));
            }
        }
    }
    return maker.network();
}

// The hardest layout for the factorisation: a square grid of marks, every mark a
// junction, each section levelled once.
Network gridNetwork(int side) {
    NetworkMaker maker(static_cast<unsigned>(side));
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            maker.mark((r == 0 || r == side - 1) && (c == 0 || c == side - 1));
        }
    }
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            const auto i = static_cast<std::size_t>(r * side + c);
            if (c + 1 < side) {
                maker.section(i, i + 1, 1);
            }
            if (r + 1 < side) {
                maker.section(i, i + static_cast<std::size_t>(side), 1);
            }
        }
    }
    return maker.network();
}

double medianSeconds(const Network& network, int repetitions) {
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const auto result = adjust(network);
        const auto stop = std::chrono::steady_clock::now();
        if (!std::holds_alternative<Adjustment>(result)) {
            std::fprintf(stderr, "refused: %s\n",
                         std::get<AdjustmentRefusal>(result).reason.c_str());
            return -1;
        }
        times.push_back(std::chrono::duration<double>(stop - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void compare(const char* what, const Network& small, const Network& large) {
    const double smallTime = medianSeconds(small, 41);
    const double largeTime = medianSeconds(large, 11);
    std::printf("%s\n", what);
    std::printf("  %zu marks / %zu observations: %.1f ms\n", small.points.size(),
                small.observations.size(), smallTime * 1000);
    std::printf("  %zu marks / %zu observations: %.1f ms (target <= 2000)\n", large.points.size(),
                large.observations.size(), largeTime * 1000);
    std::printf("  ratio: %.1f (target <= 15)\n", largeTime / smallTime);
}

} // namespace

int main(int argc, char** argv) {
    // "network_bench once SIDE BETWEEN": one adjustment of a lines network, for counting
    // its instructions with callgrind (less noisy than time on a shared machine). The
    // network is made before counting starts, so it is counted by an empty run of it.
    if (argc == 4 && std::string(argv[1]) == "once") {
        const Network network = linesNetwork(std::stoi(argv[2]), std::stoi(argv[3]));
        return std::getenv("NETWORK_BENCH_MAKE_ONLY") ? 0 : medianSeconds(network, 1) < 0;
    }
    compare("junctions joined by lines of bench marks, every section forward and back:",
            linesNetwork(5, 24), linesNetwork(15, 23));
    compare("a square grid of single sections (the worst case for the factorisation):",
            gridNetwork(32), gridNetwork(100));
    return 0;
}
