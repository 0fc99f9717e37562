#pragma once

// Whether the main window's grid shows its columns without scrolling sideways: every
// column shown at least as wide as its heading (nothing of it cut), the remarks last and
// whole within the grid's width. Empty when it does; else what does not fit.

#include "level_table.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <string>

namespace tarquela {

inline std::string gridFitFaults(const QTableView& grid) {
    std::string faults;
    const QHeaderView& header = *grid.horizontalHeader();
    for (int column = 0; column < LevelTable::kColumnsWithCorrection; ++column) {
        if (!grid.isColumnHidden(column) &&
            grid.columnWidth(column) < header.sectionSizeHint(column)) {
            faults += "column " + std::to_string(column) + " narrower than its heading; ";
        }
    }
    if (grid.horizontalScrollBar()->maximum() > 0) {
        faults += "the grid scrolls sideways; ";
    }
    for (int column = 0; column < LevelTable::kColumnsWithCorrection; ++column) {
        if (!grid.isColumnHidden(column) &&
            header.visualIndex(column) > header.visualIndex(LevelTable::Remarks)) {
            faults += "column " + std::to_string(column) + " shown after the remarks; ";
        }
    }
    if (grid.columnViewportPosition(LevelTable::Remarks) + grid.columnWidth(LevelTable::Remarks) >
        grid.viewport()->width()) {
        faults += "the remarks reach past the grid's edge; ";
    }
    return faults;
}

} // namespace tarquela
