// The adjustment of a large levelling network with every statistic: heights, their σ,
// residuals, redundancy numbers, standardized residuals, minimal detectable biases,
// s₀, the global test and data snooping.
//
// The network: a grid of √n × √n marks (each joined to its right and lower neighbours,
// about 2n sections), section lengths 0.5 to 2 km, random errors of σ₀ √K, four fixed
// corners. Prints the median of 5 adjustments at 1,000 and at 10,000 marks and their
// ratio.
//   network_bench

#include "adjustment.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace tarquela;
using namespace tarquela::network;

Network gridNetwork(int side) {
    std::mt19937 random(static_cast<unsigned>(side));
    std::uniform_int_distribution<int> metres(500, 2000);
    std::normal_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> millimetres(-50000, 50000);
    Network network;
    std::vector<std::int64_t> heightMm(static_cast<std::size_t>(side * side));
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            const std::size_t i = static_cast<std::size_t>(r * side + c);
            heightMm[i] = 500000 + millimetres(random);
            BenchMark mark;
            mark.name = "P" + std::to_string(r) + "-" + std::to_string(c);
            const bool corner = (r == 0 || r == side - 1) && (c == 0 || c == side - 1);
            if (corner) {
                mark.fixed = true;
                mark.height = Decimal::of(heightMm[i], 3);
            }
            network.points.push_back(mark);
        }
    }
    const auto section = [&](int a, int b) {
        const int length = metres(random);
        // Errors of 1 mm √K, to the hundredth of a millimetre.
        const double error = unit(random) * std::sqrt(length / 1000.0);
        Observation observation;
        observation.from = network.points[static_cast<std::size_t>(a)].name;
        observation.to = network.points[static_cast<std::size_t>(b)].name;
        const auto trueMm =
            heightMm[static_cast<std::size_t>(b)] - heightMm[static_cast<std::size_t>(a)];
        observation.difference =
            Decimal::of(trueMm * 100 + static_cast<std::int64_t>(std::llround(error * 100)), 5);
        observation.lengthKm = Decimal::of(length, 3);
        network.observations.push_back(observation);
    };
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            if (c + 1 < side) {
                section(r * side + c, r * side + c + 1);
            }
            if (r + 1 < side) {
                section(r * side + c, (r + 1) * side + c);
            }
        }
    }
    return network;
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

} // namespace

int main() {
    const Network small = gridNetwork(32);  // 1,024 marks, 1,984 sections
    const Network large = gridNetwork(100); // 10,000 marks, 19,800 sections
    const double smallTime = medianSeconds(small, 5);
    const double largeTime = medianSeconds(large, 5);
    std::printf("adjustment with every statistic, %zu marks / %zu sections: %.1f ms\n",
                small.points.size(), small.observations.size(), smallTime * 1000);
    std::printf(
        "adjustment with every statistic, %zu marks / %zu sections: %.1f ms (target <= 2000)\n",
        large.points.size(), large.observations.size(), largeTime * 1000);
    std::printf("ratio 10,000 / 1,000 marks: %.1f (target <= 15)\n", largeTime / smallTime);
    return smallTime < 0 || largeTime < 0;
}
