#pragma once

// The grid Tarqcuadri: a table view of the level book, with the headings as its fixed
// top row and the record numbers as its fixed first column, and the record's remarks
// ("Observaciones") last. The point, the readings a record has and its remark are
// corrected in place (F2, a double-click, or typing on the cell); the
// model hands what was typed to the level book, and Enter commits it, Esc cancels it.

#include <QTableView>

#include <functional>

namespace tarquela {

class LevelTableModel;

class LevelGrid : public QTableView {
public:
    explicit LevelGrid(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LevelGrid)

    // Called once a cell's editor has closed, committed or not, and the grid has the
    // focus back: the time to say why the book refused what was typed, if it did.
    void setEditClosed(std::function<void()> handler) { editClosed_ = std::move(handler); }

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    std::function<void()> editClosed_;
};

void setUpLevelGrid(QTableView& grid, LevelTableModel& model);

// Column widths are part of the table's opening state, so they are shown once the
// table has been initialised, and again as the grid widens with the window: `scale`
// times the design's widths. The book's columns keep the design's proportions; with the
// sight distances shown, the columns give up what they have beyond their headings and
// numbers so that the whole book still fits the grid without scrolling sideways.
void showColumnWidths(QTableView& grid, double scale = 1.0);

// Ver › Tres hilos: the upper and lower stadia wires of each sight shown beside its
// reading, or hidden.
void showWireColumns(QTableView& grid, bool shown);
bool wireColumnsShown(const QTableView& grid);

// The elevations corrected for the level's collimation, beside the elevations, shown
// while the run's record asks for them (its two-peg test with its correction on).
void showCorrectionColumn(QTableView& grid, bool shown);

// Ver › Distancias: the two sight-distance columns shown after the book's, or hidden.
void showDistanceColumns(QTableView& grid, bool shown);
bool distanceColumnsShown(const QTableView& grid);

} // namespace tarquela
