#pragma once

// The level book table as a Qt item model, for the grid of the main window. The
// table's heading row is the horizontal header; model row r - 1 shows table row r (record
// r, the pending row last), model column c shows column c. The model follows the
// document's change event: booking an entry inserts one row, a correction repaints the
// rows after it, another run resets the model, and a long run stays instant. The two
// sight-distance columns follow the book's seven; the grid hides them unless the
// surveyor shows them. A record whose set-up
// fails a check of the run's standard is marked in the Registro column, with a tooltip
// naming the checks, and the marks follow the checks as the document re-checks the run. A booked cell (the
// point, the readings a record has) is editable; what is typed into it is passed, as text, to
// whoever corrects the book (the main window), and the model shows what the book then holds.

#include "document_change.h"
#include "level_table.h"

#include <QAbstractTableModel>

#include <functional>
#include <string>

namespace tarquela {

class DocumentEvents;
class RunDocument;

class LevelTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The table of the document `events` follows.
    explicit LevelTableModel(DocumentEvents& events, QObject* parent = nullptr);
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

private:
    void documentChanged(const DocumentChange& change);
    void documentChanging(const RowsComing& coming);
    // The table row model row `modelRow` shows; 0 for a row inserted that the table has
    // yet to hold.
    int tableRow(int modelRow) const;
    QVariant alignment(int column) const;
    // A record whose set-up fails a check of the run's standard.
    bool marked(int row) const;

    const RunDocument& document_;
    DocumentEvents& events_; // the table as it is shown now: events_.table()
    CellEditor editor_;
    // The rows the views were last told of: the document has changed already when its
    // event comes, and the views must see the old count until they are told.
    int rows_ = 0;
    // Rows inserted or removed where they are just before the document changes: until
    // its change comes, model rows from movedAt_ on show the table's rows as they were.
    enum class Moving { Nothing, Inserted, Removed };
    Moving moving_ = Moving::Nothing;
    int movedAt_ = 0;
    int movedCount_ = 0;
};

} // namespace tarquela
