#pragma once

// The tables of the window `Red` as models over the network document: a model holds
// no cells, only how many rows it has told its views of; each cell is read from the
// document when a view asks for it (only the rows on screen are ever written as text).
// When the document tells of a change the window passes on what it names: the rows of
// the register or of the runs that changed (follow), or, for a table derived again,
// its new length (resize: rows put in or taken off its end, the rest told changed). A
// network of 100,000 marks so changes a mark without any table written again.

#include <QAbstractTableModel>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>

namespace tarquela::network {
struct RowsTouched;
}

namespace tarquela {

// What one table shows, read from the document by row and column.
struct TableCells {
    QStringList headings;
    std::function<std::size_t()> rows;
    std::function<QString(std::size_t row, int column)> text;
    // The cells the surveyor may type over (none when not given).
    std::function<bool(std::size_t row, int column)> editable;
    // A column of ticks: whether row's is ticked.
    std::optional<int> checkColumn;
    std::function<bool(std::size_t row)> checked;
    std::function<QString(std::size_t row, int column)> toolTip;
    // A cell typed over or a tick given or taken: the window turns it into a command of
    // the document, whose change event then shows it.
    std::function<void(std::size_t row, int column, const QVariant& value)> edited;
};

class NetworkTableModel final : public QAbstractTableModel {
public:
    NetworkTableModel(TableCells cells, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Another network shown: every row new.
    void reset();
    // The rows `touched` names changed (content_change.h): those replaced, and from its
    // tail on the rows put in or taken out there.
    void follow(const network::RowsTouched& touched);
    // Derived again: rows put in or taken off the end to the new length, every row told
    // it may have changed.
    void resize();
    // Every cell told to read the document again (a typed value refused shows what the
    // document holds).
    void refresh();

private:
    void changedFrom(int first);
    // The document's row a view's row is while rows are being put in or taken out: the
    // document has already changed, and until the views are told the rows after the
    // tail are where they were. Nothing for a row that is being taken out.
    std::optional<std::size_t> documentRow(int row) const;
    TableCells cells_;
    int rows_ = 0;
    struct Moving {
        int tail = 0;
        int removed = 0;
        int inserted = 0;
    };
    std::optional<Moving> moving_;
};

} // namespace tarquela
