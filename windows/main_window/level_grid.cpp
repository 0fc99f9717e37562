#include "main_window/level_grid.h"

#include "controls/legacy_fonts.h"
#include "controls/twips.h"
#include "main_window/level_table_model.h"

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

void showColumnWidths(QTableView& grid) {
    // Each column shown is as wide as its heading and what it holds: a record number, a
    // point's name as a chainage with a side ("0+125.50 izq"), a reading or a result to
    // the tenth of a millimetre of a mountain's elevation. The remarks, the last column
    // shown, take what is left to the grid's edge, eliding what does not fit (its
    // tooltip shows it whole). Where even that leaves the remarks less than their heading,
    // every other column gives up room in proportion, down to its figures: a window too
    // narrow for the book then scrolls sideways.
    const QFontMetrics metrics(grid.font());
    const QHeaderView& header = *grid.horizontalHeader();
    const int padding = 2 * grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 8;
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("-9999.9999")) + padding;
    const auto contentWidth = [&](int column) {
        switch (column) {
        case LevelTable::Record:
            return metrics.horizontalAdvance(QStringLiteral("99999")) + padding;
        case LevelTable::Point:
            return metrics.horizontalAdvance(QStringLiteral("0+125.50 izq")) + padding;
        default:
            return numberWidth;
        }
    };
    std::vector<int> columns;
    std::vector<double> needed;
    std::vector<double> least;
    double total = 0;
    double spare = 0;
    for (int column = 0; column < LevelTable::kColumnsWithCorrection; ++column) {
        if (column == LevelTable::Remarks || grid.isColumnHidden(column)) {
            continue;
        }
        const int figures = contentWidth(column);
        columns.push_back(column);
        needed.push_back(std::max(header.sectionSizeHint(column) + padding, figures));
        least.push_back(figures);
        total += needed.back();
        spare += needed.back() - least.back();
    }
    const int available = grid.width() - 2 * grid.frameWidth() -
                          grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    const int remarksLeast = header.sectionSizeHint(LevelTable::Remarks);
    const double taken =
        spare > 0 ? std::clamp((total + remarksLeast - available) / spare, 0.0, 1.0) : 0.0;
    int used = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int width = static_cast<int>(needed[i] - (needed[i] - least[i]) * taken);
        grid.setColumnWidth(columns[i], width);
        used += width;
    }
    grid.setColumnWidth(LevelTable::Remarks, std::max(remarksLeast, available - used));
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
