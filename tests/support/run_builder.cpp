#include "run_builder.h"

#include <stdexcept>

namespace tarquela {

Decimal reading(std::string_view text) {
    if (text.find_first_not_of(" \t") == std::string_view::npos) {
        return {};
    }
    const ParsedReading parsed = parseReading(text);
    if (!parsed.value) {
        throw std::invalid_argument("not a reading: " + std::string(text));
    }
    return *parsed.value;
}

Entry benchMarkEntry(std::string point, std::string_view backsight) {
    Entry entry;
    entry.kind = EntryKind::BenchMark;
    entry.point = std::move(point);
    entry.back.reading = reading(backsight);
    return entry;
}

Entry turningPointEntry(std::string point, std::string_view backsight, std::string_view foresight) {
    Entry entry;
    entry.kind = EntryKind::TurningPoint;
    entry.point = std::move(point);
    entry.back.reading = reading(backsight);
    entry.fore.reading = reading(foresight);
    return entry;
}

Entry intermediateEntry(std::string point, std::string_view sight) {
    Entry entry;
    entry.kind = EntryKind::IntermediateSight;
    entry.point = std::move(point);
    entry.fore.reading = reading(sight);
    return entry;
}

Entry withDistances(Entry entry, std::string_view back, std::string_view fore) {
    if (!back.empty()) {
        entry.back.distance = reading(back);
    }
    if (!fore.empty()) {
        entry.fore.distance = reading(fore);
    }
    return entry;
}

Run runFrom(std::string benchMarkElevation, std::vector<Entry> entries) {
    Run run;
    run.benchMark = std::move(benchMarkElevation);
    run.entries.assign(entries.begin(), entries.end());
    return run;
}

CollimationTest twoPeg(std::string_view a1, std::string_view b1, std::string_view a2,
                       std::string_view b2, std::string_view pegs, std::string_view toA,
                       std::string_view toB) {
    CollimationTest test;
    test.method = CollimationMethod::TwoPeg;
    test.a1 = reading(a1);
    test.b1 = reading(b1);
    test.a2 = reading(a2);
    test.b2 = reading(b2);
    test.pegDistance = reading(pegs);
    test.secondToA = reading(toA);
    test.secondToB = reading(toB);
    return test;
}

Run workedRun() {
    return runFrom("100", {benchMarkEntry("BM1", "1.5"), turningPointEntry("C1", "1.25", "0.75"),
                           intermediateEntry("A", "2.5"), turningPointEntry("BM2", "", "1")});
}

Run publishedRunBetweenTwoBenchMarks() {
    Run run = runFrom(
        "29.23",
        {benchMarkEntry("OBM 1", "1.717"), intermediateEntry("A", "1.432"),
         turningPointEntry("B", "2.918", "1.716"), intermediateEntry("C", "2.272"),
         turningPointEntry("D", "0.816", "0.953"), turningPointEntry("E", "1.436", "3.005"),
         turningPointEntry("CP", "1.246", "1.391"), intermediateEntry("F", "1.353"),
         intermediateEntry("G", "1.462"), turningPointEntry("OBM 2", "", "0.628")});
    run.closing.knownElevation = "29.66";
    run.closing.points = AdjustedPoints::TurningPointsAndIntermediates;
    return run;
}

} // namespace tarquela
