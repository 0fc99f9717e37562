#pragma once

// Runs and entries for the benchmarks: a run of any length built as data, and entries
// typed into the panel and booked as a surveyor books them, with readings that vary
// from point to point so that the benchmarks measure real reductions.

#include "run_builder.h"
#include "run_document.h"

#include <string>

namespace tarquela::bench {

// Readings of the i-th entry: staff readings between 0.5 and 3.5 m, in millimetres.
inline std::string reading(int i, int offset) {
    const int millimetres = 500 + (i * 37 + offset * 211) % 3000;
    std::string text = std::to_string(millimetres / 1000) + ".";
    const int fraction = millimetres % 1000;
    text += static_cast<char>('0' + fraction / 100);
    text += static_cast<char>('0' + fraction / 10 % 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

// A run from bench mark 100 with `records` records in all: three intermediate sights
// from every set-up between turning points.
inline Run benchmarkRun(int records) {
    Run run = runFrom("100", {benchMarkEntry("BM1", "1.5")});
    for (int i = 2; i <= records; ++i) {
        run.entries.push_back(
            i % 4 == 0 ? turningPointEntry("C" + std::to_string(i), reading(i, 1), reading(i, 2))
                       : intermediateEntry("P" + std::to_string(i), reading(i, 3)));
    }
    return run;
}

// A loaded book showing that run.
inline void fillBook(RunDocument& book, int records) {
    book.reset();
    book.open(benchmarkRun(records));
}

// A point's name of the same length at any run length, so that a long run costs no
// more to type into than a short one.
inline std::string pointName(char prefix, int i) {
    return prefix + std::to_string(1000 + i % 9000);
}

// Types and books one turning point; the mode must already be selected.
inline void addTurningPoint(RunDocument& book, int i) {
    book.addEntry({pointName('C', i), reading(i, 1), reading(i, 2)});
}

inline void addIntermediateSight(RunDocument& book, int i) {
    book.addEntry({pointName('P', i), reading(i, 3), {}});
}

} // namespace tarquela::bench
