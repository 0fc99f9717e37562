#include "main_window/level_grid.h"

#include "controls/legacy_fonts.h"
#include "controls/twips.h"
#include "main_window/level_table_model.h"

#include <QHeaderView>
#include <QTableView>

namespace tarquela {
namespace {
constexpr int kRowHeightTwips = 240; // a grid row, tall enough for an 8.25-point face
// The grid's own column width, which the elevation column keeps; the stretch then
// widens it to the edge of the grid.
constexpr int kDefaultColumnTwips = 750;
} // namespace

LevelGrid::LevelGrid(QWidget* parent) : QTableView(parent) {}

void LevelGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The editor is gone before anything is said: a message shown while it is open
    // would take its focus and commit it again.
    QTableView::closeEditor(editor, hint);
    if (editClosed_) {
        editClosed_();
    }
}

void setUpLevelGrid(QTableView& grid, LevelTableModel& model) {
    grid.setModel(&model);
    grid.setFont(defaultControlFont());
    // A cell the model lets be edited opens for correction as a spreadsheet's does.
    grid.setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked |
                         QAbstractItemView::AnyKeyPressed);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setWordWrap(false);
    // Column 0 already numbers the records.
    grid.verticalHeader()->hide();
    // Fixed row heights keep the view quick on a run of many thousands of records.
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setDefaultSectionSize(
        twipsToPixels(kRowHeightTwips, grid.logicalDpiY()) + 2);
    grid.horizontalHeader()->setSectionsClickable(false);
    grid.horizontalHeader()->setHighlightSections(false);
    grid.horizontalHeader()->setFont(defaultControlFont());
    grid.horizontalHeader()->setDefaultSectionSize(
        twipsToPixels(kDefaultColumnTwips, grid.logicalDpiX()));
    grid.horizontalHeader()->setStretchLastSection(true);
}

void showColumnWidths(QTableView& grid, const LevelTable& table) {
    for (int column = 0; column < LevelTable::kColumns; ++column) {
        if (const auto width = table.columnWidth(column)) {
            grid.setColumnWidth(column, twipsToPixels(*width, grid.logicalDpiX()));
        }
    }
}

} // namespace tarquela
