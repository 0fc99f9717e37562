#pragma once

// One levelling line read from a file, as a run of the level book with what the file
// says about where it came from: the format, the line's method and name, the heights
// the instrument recorded and every point where they disagree with Tarquela's own
// reduction of the readings.

#include "decimal.h"
#include "messages.h"
#include "run.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarquela::exchange {

enum class FileFormat { LeicaGsi8, LeicaGsi16, TrimbleM5, TarquelaCsv };

// "Leica GSI-16", "Trimble DiNi M5", "CSV de Tarquela"…: how the window names a file.
std::string_view formatName(FileFormat format);

// A value the file records for the run's entry `entry`, in metres, with the value of
// its last digit (0.00001 for a height given to the hundredth of a millimetre): a
// recorded value and a computed one agree when they differ by no more than that.
struct RecordedValue {
    std::size_t entry = 0;
    Decimal value;
    Decimal unit;
    int fileLine = 0;
    friend bool operator==(const RecordedValue&, const RecordedValue&) = default;
};

// What a digital level records about its own work, beside the readings. Leica GSI:
// 571 the station difference of a set-up read twice, (B1 − F1) − (B2 − F2); 572 its
// running sum along the line; 573 the distance balance, the sum of the backsight
// distances less that of the foresight distances from the start of the line; 574 the
// line's length so far; 390 how many measurements the instrument averaged into a staff
// reading, 391 and 392 their standard deviation and spread. Trimble M5 at the end of a
// line: Sh the line's height difference, dz its misclosure against the height the
// surveyor gave for the end point, Db and Df the sums of the backsight and foresight
// distances.
enum class CheckKind {
    StationDifference,    // 571
    StationDifferenceSum, // 572
    DistanceBalance,      // 573
    LineLength,           // 574
    ReadingCount,         // 390
    ReadingDeviation,     // 391
    ReadingSpread,        // 392
    LineHeightDifference, // M5 Sh
    EndMisclosure,        // M5 dz
    BackDistanceSum,      // M5 Db
    ForeDistanceSum,      // M5 Df
};

// "Diferencia de estación (571)"…: a check's name as written, the source text of its
// translation (differenceName gives it in the program's language).
std::string_view checkName(CheckKind kind);

// One of the instrument's checks as the file records it, kept with the imported line
// for whoever judges the run against a levelling standard. `computed` is the same
// value as Tarquela computes it from the imported readings, where it can: the checks
// compared are 571, 573 and the M5 line totals; the others are kept as recorded.
struct InstrumentCheck {
    CheckKind kind = CheckKind::StationDifference;
    // The entry the check belongs to: for a set-up, the turning point that closes it;
    // for a reading, its entry; for the line, its last entry.
    std::size_t entry = 0;
    Decimal recorded;
    Decimal unit; // of the recorded value's last digit; 1 for a count
    std::optional<Decimal> computed;
    int fileLine = 0;
    friend bool operator==(const InstrumentCheck&, const InstrumentCheck&) = default;
};

// Where a recorded value and Tarquela's disagree.
enum class DifferenceKind {
    Height, // a point's recorded height against its reduced elevation
    Check,  // one of the instrument's checks against the imported readings
};

struct Difference {
    DifferenceKind kind = DifferenceKind::Height;
    std::optional<CheckKind> check; // which, for DifferenceKind::Check
    std::size_t entry = 0;          // for a set-up, the turning point that closes it
    std::string point;
    Decimal recorded;
    Decimal computed;
    int fileLine = 0;
    friend bool operator==(const Difference&, const Difference&) = default;
};

// "Cota", "Diferencia de estación (571)"…: what the window lists as the value compared.
std::string differenceName(const Difference& difference);

// A reading the instrument corrected for the earth's curvature (GSI position 5 = 2 or
// 5): Tarquela books it as recorded and adds no correction of its own.
struct MarkedReading {
    std::size_t entry = 0;
    bool backsight = false; // else the entry's minus sight
    friend bool operator==(const MarkedReading&, const MarkedReading&) = default;
};

struct ImportedLine {
    FileFormat format = FileFormat::TarquelaCsv;
    int number = 1; // the line's place in its file, from 1
    // "BF", "BFFB", "aBF", "aBFFB"…, as the file gives it (word 41's code read as its
    // name), or as the order of the readings shows it when the file gives a method
    // Tarquela does not know; empty when the file names none.
    std::string method;
    std::string name; // what the file calls the line, when it does
    int firstFileLine = 0;
    int lastFileLine = 0;
    // "Línea 2 (BFFB) «N-12»: de BM1 a BM2, 4 estaciones, líneas 31 a 58 del archivo":
    // what the window lists when the surveyor chooses a line.
    std::string identification;

    // Sound (checkRun) once it has a bench-mark elevation. Without a start height in
    // the file its benchMark is empty and `startHeight` nothing: the window asks the
    // surveyor and calls setStartHeight.
    Run run;
    std::optional<Decimal> startHeight;

    std::vector<RecordedValue> recordedHeights;
    std::vector<InstrumentCheck> checks;
    std::vector<MarkedReading> curvatureCorrected;
    // Every recorded value that differs from Tarquela's by more than its last digit;
    // heights only once the line has its start height.
    std::vector<Difference> differences;
    // What was read but left out of the run (measure-only readings…), in Spanish.
    std::vector<std::string> notes;
};

// The start height the surveyor gives for a line whose file has none, as typed in the
// bench-mark box: the run takes the text and the recorded heights are compared again.
// Nothing when it was taken, or the refusal to show (not a reading, or results beyond
// the exact range); on a refusal the line is as it was.
std::optional<Message> setStartHeight(ImportedLine& line, const std::string& text);

// The recorded values of `line` compared again with its run (after a change to it).
// Throws DecimalRangeError when the run's results leave the exact range.
void compareRecordedValues(ImportedLine& line);

} // namespace tarquela::exchange
