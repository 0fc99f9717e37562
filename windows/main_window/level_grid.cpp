#include "main_window/level_grid.h"

#include "controls/legacy_fonts.h"
#include "controls/twips.h"
#include "main_window/level_table_model.h"
#include "panel_state.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace tarquela {
namespace {
constexpr int kRowHeightTwips = 240; // a grid row, tall enough for an 8.25-point face
// The grid's own column width, which the elevation column keeps; the stretch then
// widens it to the edge of the grid.
constexpr int kDefaultColumnTwips = 750;
// The remarks column's editor, named for whoever looks for it (a test, an accessibility
// tool): the column itself is no widget.
class RemarksDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor) {
            editor->setObjectName(QStringLiteral("observaciones"));
        }
        return editor;
    }
};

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
    grid.setItemDelegateForColumn(LevelTable::Remarks, new RemarksDelegate(&grid));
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

void showColumnWidths(QTableView& grid, double scale) {
    const bool distances = distanceColumnsShown(grid);
    const auto pixels = [&](int twips) { return twipsToPixels(twips, grid.logicalDpiX()) * scale; };
    if (!distances) {
        // The book's seven columns in the design's proportions; the remarks, the last
        // column shown, take what is left to the grid's edge.
        for (int column = 0; column < LevelTable::kColumns; ++column) {
            grid.setColumnWidth(column, static_cast<int>(pixels(columnWidthTwips(column)
                                                                     .value_or(kDefaultColumnTwips))));
        }
        return;
    }
    // With the two distance columns the book no longer fits at the design's widths. Their
    // room is taken from what each column has beyond what it needs, in proportion: its
    // heading, and for a number column a mountain's elevation to the tenth of a
    // millimetre. What still does not fit scrolls sideways (a window too narrow for the
    // book), and so do the remarks after the figures, when there is no room left for them.
    const int columns = LevelTable::kColumnsWithDistances;
    const int distanceTwips = *columnWidthTwips(LevelTable::BackDistance);
    const QFontMetrics metrics(grid.font());
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("9999.9999")) + 6;
    std::vector<double> widths(columns);
    std::vector<double> spare(columns);
    double total = 0;
    double totalSpare = 0;
    for (int column = 0; column < columns; ++column) {
        // The elevation column is no longer the last: it is given a distance column's room.
        widths[column] = pixels(columnWidthTwips(column).value_or(distanceTwips));
        int needed = grid.horizontalHeader()->sectionSizeHint(column);
        if (LevelTable::alignment(column) == Alignment::Right) {
            needed = std::max(needed, numberWidth);
        }
        spare[column] = std::max(0.0, widths[column] - needed);
        total += widths[column];
        totalSpare += spare[column];
    }
    const int available = grid.width() - 2 * grid.frameWidth() -
                          grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    const double taken =
        totalSpare > 0 ? std::clamp((total - available) / totalSpare, 0.0, 1.0) : 0.0;
    for (int column = 0; column < columns; ++column) {
        grid.setColumnWidth(column, static_cast<int>(widths[column] - spare[column] * taken));
    }
}

void showWireColumns(QTableView& grid, bool shown) {
    // Beside the readings they were read with: a backsight's wires after Vista Atras
    // (+), a minus sight's after Vista Adelante (-).
    QHeaderView& header = *grid.horizontalHeader();
    const std::pair<int, int> places[] = {{LevelTable::BackUpper, LevelTable::Backsight},
                                          {LevelTable::BackLower, LevelTable::BackUpper},
                                          {LevelTable::ForeUpper, LevelTable::Foresight},
                                          {LevelTable::ForeLower, LevelTable::ForeUpper}};
    for (const auto& [column, after] : places) {
        header.moveSection(header.visualIndex(column), header.visualIndex(after) + 1);
        grid.setColumnHidden(column, !shown);
    }
}

bool wireColumnsShown(const QTableView& grid) {
    return !grid.isColumnHidden(LevelTable::BackUpper);
}

void showCorrectionColumn(QTableView& grid, bool shown) {
    QHeaderView& header = *grid.horizontalHeader();
    header.moveSection(header.visualIndex(LevelTable::CorrectedElevation),
                       header.visualIndex(LevelTable::Elevation) + 1);
    grid.setColumnHidden(LevelTable::CorrectedElevation, !shown);
}

void showDistanceColumns(QTableView& grid, bool shown) {
    grid.setColumnHidden(LevelTable::BackDistance, !shown);
    grid.setColumnHidden(LevelTable::ForeDistance, !shown);
}

bool distanceColumnsShown(const QTableView& grid) {
    return !grid.isColumnHidden(LevelTable::BackDistance);
}

} // namespace tarquela
