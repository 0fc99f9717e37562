#pragma once

// What every import must give, whatever the bytes: a refusal with its message and no
// line, or whole lines whose runs are sound, reduce, and come back unchanged from the
// book's own CSV in both variants.

#include "csv_writer.h"
#include "fuzz_check.h"
#include "import.h"
#include "reduction.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarquela::exchange {

inline void checkLine(const ImportedLine& line, bool fromLevel) {
    Run run = line.run;
    FUZZ_REQUIRE(line.startHeight.has_value() == !run.benchMark.empty() || !fromLevel,
                 "a line has its start height exactly when its bench mark is set");
    if (fromLevel) {
        FUZZ_REQUIRE(!run.entries.empty(), "a levelling line has readings");
        FUZZ_REQUIRE(run.entries.back().kind == EntryKind::TurningPoint,
                     "a levelling line ends on a foresight");
    }
    if (!line.startHeight && !run.entries.empty()) {
        run.benchMark = "0"; // as the window would after asking
    }
    FUZZ_REQUIRE(!checkRun(run), "an imported run is sound");
    Reduction reduction;
    try {
        reduction = Reduction(run);
    } catch (const DecimalRangeError&) {
        FUZZ_REQUIRE(line.startHeight.has_value() == false, "a run with its start height reduces");
        return; // only the 0 put in for the missing start height can cause this
    }
    for (const auto& recorded : line.recordedHeights) {
        FUZZ_REQUIRE(recorded.entry < run.entries.size(), "a recorded height names an entry");
    }
    for (const auto& difference : line.differences) {
        FUZZ_REQUIRE(difference.entry < run.entries.size(), "a difference names an entry");
    }
    for (const auto& check : line.checks) {
        FUZZ_REQUIRE(check.entry < run.entries.size(), "an instrument's check names an entry");
    }
    for (const auto& marked : line.curvatureCorrected) {
        FUZZ_REQUIRE(marked.entry < run.entries.size() &&
                         (!marked.backsight || run.entries[marked.entry].hasBacksight()),
                     "a reading marked as corrected for curvature is one of the run's");
    }
    for (const CsvVariant variant : {CsvVariant::Standard, CsvVariant::Spanish}) {
        const ImportResult again = importFile(writeCsv(run, reduction, variant));
        FUZZ_REQUIRE(!again.refusal && again.lines.size() == 1, "the book's CSV is read back");
        FUZZ_REQUIRE(again.lines.front().run == run, "the book's CSV gives the same run back");
    }
}

inline void checkImport(std::string_view bytes) {
    const ImportResult result = importFile(bytes);
    if (result.refusal) {
        FUZZ_REQUIRE(result.lines.empty(), "a refused file imports nothing");
        FUZZ_REQUIRE(!result.refusal->expected.empty(), "a refusal says what was expected");
        return;
    }
    FUZZ_REQUIRE(!result.lines.empty(), "an accepted file has a line");
    const bool fromLevel = result.lines.front().format != FileFormat::TarquelaCsv;
    for (const ImportedLine& line : result.lines) {
        checkLine(line, fromLevel);
    }
}

// The input after `start`: a header a target puts first so that most inputs reach its
// reader instead of being refused as no known format.
inline void checkImportAfter(std::string_view start, const std::uint8_t* data, std::size_t size) {
    checkImport(std::string(start) + std::string(reinterpret_cast<const char*>(data), size));
}

} // namespace tarquela::exchange
