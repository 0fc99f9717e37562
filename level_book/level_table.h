#pragma once

// The level book table: the record of the run and the only store of its readings,
// heights of instrument and elevations, every one as text. Row 0 holds the headings
// and column 0 the record numbers. The last row is always the pending row, the one
// the next entry writes into, so an entry's record number is its row index and the
// row count is never below 2 (headings and the pending row).

#include "packed_texts.h"

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace tarquela {

// Told about every change, so that a view can follow the table row by row instead
// of re-reading it. Notices come in pairs around the change, as list views expect.
class TableObserver {
public:
    virtual ~TableObserver() = default;
    virtual void rowsAboutToBeInserted(int first, int last) = 0;
    virtual void rowsInserted() = 0;
    virtual void rowsAboutToBeRemoved(int first, int last) = 0;
    virtual void rowsRemoved() = 0;
    virtual void cellChanged(int row, int column) = 0;
};

enum class Alignment { Default, Centre };

class LevelTable {
public:
    static constexpr int kColumns = 7;
    enum Column : int {
        Record = 0,
        Point = 1,
        Backsight = 2,
        Intermediate = 3,
        Foresight = 4,
        HeightOfInstrument = 5,
        Elevation = 6,
    };

    LevelTable();

    // Brings the table to its opening state: two rows (headings and pending row 1,
    // numbered "1"), centred columns, headings and widths.
    void initialise();

    int rowCount() const;
    // A larger count appends empty rows at the bottom; a smaller one drops rows from
    // the bottom with their contents. Counts below 2 are raised to 2.
    void setRowCount(int count);

    std::string_view cell(int row, int column) const;
    void setCell(int row, int column, std::string_view text);

    Alignment alignment(int column) const { return alignment_[column]; }
    // Column width in twips; none means the grid's own default width.
    std::optional<int> columnWidth(int column) const { return width_[column]; }

    static std::string_view heading(int column);

    void setObserver(TableObserver* observer) { observer_ = observer; }

private:
    PackedTexts& row(int index);
    const PackedTexts& row(int index) const;

    PackedTexts headings_;
    std::deque<PackedTexts> rows_; // rows 1 .. count-1
    std::array<Alignment, kColumns> alignment_{};
    std::array<std::optional<int>, kColumns> width_{};
    TableObserver* observer_ = nullptr;
};

} // namespace tarquela
