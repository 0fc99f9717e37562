// The level book's number texts against the C library's: numberText against
// snprintf("%.15g") and leadingNumber against strtod, on the same values.

#include "numeric_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tarquela::bench {
namespace {

// Values a level book writes: readings, heights, elevations, totals and their noise.
std::vector<double> sampleValues() {
    std::vector<double> values;
    for (int i = 0; i < 1024; ++i) {
        const double reading = 0.5 + (i * 37 % 3000) / 1000.0;
        values.push_back(reading);
        values.push_back(100 + reading * 1.1); // elevations with floating noise
        values.push_back(1000.0 + i * 2.345);  // totals
        values.push_back(-reading / 3.0);      // differences
    }
    return values;
}

std::vector<std::string> sampleTexts() {
    std::vector<std::string> texts;
    for (double v : sampleValues()) {
        texts.push_back(numberText(v));
    }
    return texts;
}

void BM_NumberText(benchmark::State& state) {
    const auto values = sampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = numberText(values[i++ % values.size()]);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_NumberText);

void BM_Snprintf15g(benchmark::State& state) {
    const auto values = sampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        std::array<char, 32> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "%.15g", values[i++ % values.size()]);
        std::string text(buffer.data());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Snprintf15g);

void BM_LeadingNumber(benchmark::State& state) {
    const auto texts = sampleTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        double value = leadingNumber(texts[i++ % texts.size()]);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_LeadingNumber);

void BM_Strtod(benchmark::State& state) {
    const auto texts = sampleTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        double value = std::strtod(texts[i++ % texts.size()].c_str(), nullptr);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_Strtod);

} // namespace
} // namespace tarquela::bench
