#pragma once

// A levelling line as the GSI and M5 readers hand it to the line builder: the file's
// records in their order, each with what it says about one staff position (its point,
// one reading, the distance to the staff, the height the instrument gave it) and the
// set-up's recorded results. Values are in metres, exact; the readers have checked
// every word and block, the builder checks how the records fit together. Free texts
// (a remark, a line's name) are UTF-8: each reader takes them from the instrument's
// bytes through recordedText (text_lines.h).

#include "decimal.h"
#include "import_failure.h"
#include "imported_line.h"
#include "run.h"

#include <optional>
#include <string>
#include <vector>

namespace tarquela::exchange {

enum class SightRole { Back, Fore, Intermediate };

struct StaffReading {
    SightRole role = SightRole::Back;
    // 1 or 2 where the file numbers the two readings of a double method (GSI 331/335,
    // 332/336); 0 where it does not (M5, where only their order tells).
    int order = 0;
    Decimal reading;
    ReadingSource source = ReadingSource::Measured;
    bool curvatureCorrected = false; // by the instrument
    bool inFeet = false;             // recorded in feet, booked in metres
    Place where;
};

// A recorded value in metres with the value of its last digit.
struct UnitValue {
    Decimal value;
    Decimal unit;
    Place where;
    bool fromFeet = false; // converted from the feet the file gives
};

struct RecordedCheck {
    CheckKind kind = CheckKind::StationDifference;
    UnitValue value;
};

// A record that says the surveyor measured again: the last reading (M5 "Measurement
// repeated"), or the whole set-up (M5 "Station repeated"). What follows replaces it.
enum class Repetition { None, Reading, Station };

struct LevellingRecord {
    int line = 0;
    std::optional<std::string> point;
    // The block number a level writes into word 11's positions 3-6 ("110012+"), when it
    // numbers its blocks.
    std::optional<int> blockNumber;
    std::optional<StaffReading> reading;
    // GSI 330, the staff read in the level's measure-only mode: no part of a line, but
    // what a level answers when asked for a measurement (GSI Online GET/M/WI330).
    std::optional<StaffReading> measureOnly;
    std::optional<Decimal> distance;
    std::optional<UnitValue> height;
    // The instrument's checks: of the set-up just read (GSI 57x), of the reading in this
    // record (39x) or of the whole line (M5 end-of-line records).
    std::vector<RecordedCheck> checks;
    bool lineTotals = false; // the M5 end-of-line summary
    // What the instrument recorded as a remark or code: of the reading in this record,
    // or, in a record without one, of the reading recorded just before it (the first
    // reading after it when none came before).
    std::string remark = {};
    Repetition repetition = Repetition::None;
};

struct RawLine {
    std::string method; // a method Tarquela knows, by name; empty when the file gives none
    // What the file gives for a method Tarquela does not know ("?.....99", "BX"): the
    // method is then read from the order of the first set-ups' readings.
    std::string unknownMethod;
    // The instrument's collimation test (GSI code 10, Check & Adjust): not a run.
    bool instrumentCheck = false;
    std::optional<int> number; // as word 41 numbers it; a second 41 of it continues it
    std::string name;
    int firstLine = 0;
    int lastLine = 0;
    std::vector<LevellingRecord> records;
    int measureOnlyReadings = 0; // GSI 330: read, but no part of the line
    std::vector<std::string> notes;
};

} // namespace tarquela::exchange
