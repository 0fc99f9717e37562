#pragma once

// The level book table as a Qt item model, for the grid of the main window. The
// table's heading row is the horizontal header; model row r - 1 shows table row r,
// model column c shows column c. The model follows the table through its observer
// notices, so booking an entry inserts one row, a correction repaints the rows after
// it, and a long run stays instant. A booked cell (the point, the readings a record
// has) is editable; what is typed into it is passed, as text, to whoever corrects the
// book (the main window), and the model shows what the book then holds.

#include "level_table.h"

#include <QAbstractTableModel>

#include <functional>
#include <string>

namespace tarquela {

class LevelTableModel : public QAbstractTableModel, private TableObserver {
    Q_OBJECT

public:
    explicit LevelTableModel(LevelTable& table, QObject* parent = nullptr);
    ~LevelTableModel() override;
    Q_DISABLE_COPY_MOVE(LevelTableModel)

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Corrects the cell of the table's `row` and `column` to `text`; true when the book
    // took it.
    using CellEditor = std::function<bool(int row, int column, const std::string& text)>;
    void setCellEditor(CellEditor editor) { editor_ = std::move(editor); }

    // The records whose set-up fails a check of the run's standard are marked in the
    // Registro column, with a tooltip naming the checks: `failing` says whether the
    // record of a row is marked, `why` what its tooltip says.
    struct RecordMarks {
        std::function<bool(int row)> failing;
        std::function<QString(int row)> why;
    };
    void setRecordMarks(RecordMarks marks) { marks_ = std::move(marks); }
    // The marks of table rows `first` to `last` may have changed.
    void marksChanged(int first, int last);

private:
    void rowsAboutToBeInserted(int first, int last) override;
    void rowsInserted() override;
    void rowsAboutToBeRemoved(int first, int last) override;
    void rowsRemoved() override;
    void rowsChanged(int first, int last) override;
    void aboutToReset() override;
    void resetDone() override;

    QVariant alignment(int column) const;
    bool marked(int row) const;

    LevelTable& table_;
    CellEditor editor_;
    RecordMarks marks_;
};

} // namespace tarquela
