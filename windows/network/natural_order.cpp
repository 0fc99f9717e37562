#include "network/natural_order.h"

#include <algorithm>
#include <cmath>

namespace tarquela {

int compareNaturally(QStringView a, QStringView b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a[endA].isDigit()) {
                ++endA;
            }
            while (endB < b.size() && b[endB].isDigit()) {
                ++endB;
            }
            // Without leading zeros, the longer run is the larger number.
            QStringView x = a.mid(i, endA - i);
            QStringView y = b.mid(j, endB - j);
            while (x.size() > 1 && x.front() == QLatin1Char('0')) {
                x = x.mid(1);
            }
            while (y.size() > 1 && y.front() == QLatin1Char('0')) {
                y = y.mid(1);
            }
            if (x.size() != y.size()) {
                return x.size() < y.size() ? -1 : 1;
            }
            if (const int digits = x.compare(y); digits != 0) {
                return digits;
            }
            i = endA;
            j = endB;
            continue;
        }
        if (const int letter = a.mid(i, 1).compare(b.mid(j, 1), Qt::CaseInsensitive);
            letter != 0) {
            return letter;
        }
        ++i;
        ++j;
    }
    return (a.size() - i > 0) - (b.size() - j > 0);
}

NaturalOrder::NaturalOrder(QObject* parent) : QSortFilterProxyModel(parent) {}

void NaturalOrder::setSourceModel(QAbstractItemModel* source) {
    if (sourceModel()) {
        disconnect(sourceModel(), nullptr, this, nullptr);
    }
    forgetAll();
    // Connected before the proxy's own connections, so that the keys of the rows that
    // changed are forgotten before the proxy sorts them again.
    if (source) {
        connect(source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    forget(topLeft.row(), bottomRight.row());
                });
        // Rows put in or taken out move every later row's key.
        connect(source, &QAbstractItemModel::rowsInserted, this, [this] { forgetAll(); });
        connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { forgetAll(); });
        connect(source, &QAbstractItemModel::rowsMoved, this, [this] { forgetAll(); });
        connect(source, &QAbstractItemModel::layoutChanged, this, [this] { forgetAll(); });
        connect(source, &QAbstractItemModel::modelReset, this, [this] { forgetAll(); });
    }
    QSortFilterProxyModel::setSourceModel(source);
}

void NaturalOrder::forget(int first, int last) {
    const auto end = std::min<std::size_t>(static_cast<std::size_t>(last) + 1, keys_.size());
    for (auto row = static_cast<std::size_t>(std::max(first, 0)); row < end; ++row) {
        keys_[row].reset();
    }
}

void NaturalOrder::forgetAll() {
    keys_.clear();
    keysColumn_ = -1;
}

const NaturalOrder::Key& NaturalOrder::key(const QModelIndex& source) const {
    if (source.column() != keysColumn_) {
        keys_.clear();
        keysColumn_ = source.column();
    }
    const auto row = static_cast<std::size_t>(source.row());
    if (row >= keys_.size()) {
        keys_.resize(std::max<std::size_t>(row + 1,
                                           static_cast<std::size_t>(sourceModel()->rowCount())));
    }
    std::optional<Key>& kept = keys_[row];
    if (!kept) {
        Key made{source.data().toString(), std::nullopt};
        bool isNumber = false;
        if (const double value = made.text.toDouble(&isNumber); isNumber && std::isfinite(value)) {
            made.value = value;
        }
        kept = std::move(made);
    }
    return *kept;
}

bool NaturalOrder::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // Copied: a key read for the right may move the left's as the keys grow.
    const Key a = key(left);
    const Key& b = key(right);
    // Figures before names, so that the order is one order whatever the rows ("1.10" by
    // value after "1.9", and "1.9A" by name, must not go round in a circle).
    if (a.value.has_value() != b.value.has_value()) {
        return a.value.has_value();
    }
    if (a.value && *a.value != *b.value) {
        return *a.value < *b.value;
    }
    return compareNaturally(a.text, b.text) < 0;
}

} // namespace tarquela
