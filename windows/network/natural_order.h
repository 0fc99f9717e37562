#pragma once

// Rows in the surveyor's order when a heading is clicked: figures by their value, and
// names with their digits read as numbers (1, 2, 10; BM2 before BM10), as a register is
// read; in a column holding both, the figures first. Until a heading is clicked, the rows
// are in the network's order.

#include <QSortFilterProxyModel>
#include <QString>

#include <optional>
#include <vector>

namespace tarquela {

// Names compared with their runs of digits read as numbers: "BM2" < "BM10"; letters
// without regard to case.
int compareNaturally(QStringView a, QStringView b);

// A table's rows sorted by one column. A sort compares each row with n log n others, and
// a table of 200,000 residuals writes each cell as text when asked: each row's key (its
// text, and its value when it is a figure) is read once per sort and kept until the row
// changes, rather than written and parsed again at every comparison.
class NaturalOrder final : public QSortFilterProxyModel {
public:
    explicit NaturalOrder(QObject* parent);
    void setSourceModel(QAbstractItemModel* source) override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    struct Key {
        QString text;
        std::optional<double> value;
    };
    const Key& key(const QModelIndex& source) const;
    void forget(int first, int last);
    void forgetAll();

    mutable std::vector<std::optional<Key>> keys_; // by the source's row
    mutable int keysColumn_ = -1;
};

} // namespace tarquela
