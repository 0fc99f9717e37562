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
// table has been initialised, again as the grid widens with the window and as columns
// are shown or hidden: every column as wide as its heading and its figures, the remarks
// the rest, so that on a laptop's screen the book with its remarks (and its distances)
// is read without scrolling sideways.
void showColumnWidths(QTableView& grid);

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
