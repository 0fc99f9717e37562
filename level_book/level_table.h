#pragma once

// The level book table: the run and its reduction as the surveyor reads them, in seven
// columns of text, and beside them the two sight distances of each record (shown when
// the surveyor asks for them, or when the run was read by a digital level). Row 0 holds
// the headings and column 0 the record numbers; row r shows entry r − 1 of the run; the
// last row is the pending row, the one the next entry is booked into, so the row count
// is the number of records plus 2. Every text is written from the run and what the
// document derived from it (its reduction, its corrected elevations) when it is asked
// for: the table holds no texts of its own, so it can never disagree with the run, and
// a cell costs the same on any run length.

#include "number_display.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarquela {

struct Run;
struct Sight;
class Reduction;
class CorrectedElevations;

// Numbers are right-aligned, so that their decimal points line up down a column.
enum class Alignment { Default, Centre, Right };

class LevelTable {
public:
    // The book's own columns, as the CSV and the paper write them.
    static constexpr int kColumns = 7;
    // With the horizontal distances from the instrument to the staff of the record's
    // backsight and of its minus sight (foresight or intermediate sight).
    static constexpr int kColumnsWithDistances = 9;
    // With the remarks last, free text about the record's point ("Observaciones").
    static constexpr int kColumnsWithRemarks = 10;
    // With the upper and lower stadia wires of each sight read on three wires
    // (three_wire.h), which the grid shows beside the readings.
    static constexpr int kColumnsWithWires = 14;
    // With the elevations reduced from the readings corrected for the level's collimation
    // (collimation_correction.h), when the run asks for them.
    static constexpr int kColumnsWithCorrection = 15;
    enum Column : int {
        Record = 0,
        Point = 1,
        Backsight = 2,
        Intermediate = 3,
        Foresight = 4,
        HeightOfInstrument = 5,
        Elevation = 6,
        BackDistance = 7,
        ForeDistance = 8,
        Remarks = 9,
        BackUpper = 10,
        BackLower = 11,
        ForeUpper = 12,
        ForeLower = 13,
        CorrectedElevation = 14,
    };
    static bool isWire(int column) { return column >= BackUpper && column <= ForeLower; }

    // A view of `run`, its `reduction` and its `corrected` elevations (the derived
    // column), which must outlive it, built where the run is shown, each time.
    // `pendingNumbered` says whether the pending row shows its record number
    // (RunDocument::pendingNumbered); `display` how the numbers are written
    // (number_display.h: the field book's digits, or the general number text), a choice
    // of the windows that show the run.
    LevelTable(const Run& run, const Reduction& reduction, const CorrectedElevations& corrected,
               bool pendingNumbered, NumberDisplay display = {false, 0});
    LevelTable(const LevelTable&) = delete;
    LevelTable& operator=(const LevelTable&) = delete;

    int rowCount() const;
    std::string cell(int row, int column) const;

    static Alignment alignment(int column) {
        return column == Remarks     ? Alignment::Default
               : column >= Backsight ? Alignment::Right
                                     : Alignment::Centre;
    }
    static std::string_view heading(int column);
    // Whether the cell holds what the surveyor booked for this record: its point, the
    // readings its kind has and their distances (booked or not yet), its remark. Record numbers,
    // heights and elevations are results.
    bool isBooked(int row, int column) const;
    // What a booked cell holds as the surveyor corrects it: the point or the remark, or
    // the reading with every digit as booked (1.250, where the cell shows 1.25), so that a cell
    // left as it was corrects nothing; a distance likewise, empty when none was booked.
    // Empty for any other cell.
    std::string editText(int row, int column) const;
    // The sight a booked reading cell (or its distance's cell) holds, for what the grid
    // says of it (where the reading came from); nothing for any other cell.
    const Sight* sightAt(int row, int column) const;
    // The distance a distance cell's sight's wires give, as the book shows it, when the
    // sight was read on both wires and its typed or imported distance disagrees with
    // theirs (three_wire.h: distanceAgrees): the grid marks the cell. Nothing otherwise.
    std::optional<std::string> disagreeingWireDistance(int row, int column) const;

    const NumberDisplay& display() const { return display_; }

private:
    const Run& run_;
    const Reduction& reduction_;
    const CorrectedElevations& corrected_;
    bool pendingNumbered_;
    NumberDisplay display_;
};

// A column of the grid or a box of the entry panel ("Cota del BM") named as the window
// labels it, in the program's language.
std::string boxSaid(std::string_view name);

} // namespace tarquela
