#include "network/network_table_model.h"

#include "content_change.h"

#include <algorithm>

namespace tarquela {

NetworkTableModel::NetworkTableModel(TableCells cells, QObject* parent)
    : QAbstractTableModel(parent), cells_(std::move(cells)) {
    rows_ = static_cast<int>(cells_.rows());
}

int NetworkTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int NetworkTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(cells_.headings.size());
}

std::optional<std::size_t> NetworkTableModel::documentRow(int row) const {
    if (row < 0 || row >= rows_) {
        return std::nullopt;
    }
    if (moving_ && row >= moving_->tail) {
        if (row < moving_->tail + moving_->removed) {
            return std::nullopt;
        }
        row += moving_->inserted - moving_->removed;
    }
    if (static_cast<std::size_t>(row) >= cells_.rows()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(row);
}

QVariant NetworkTableModel::data(const QModelIndex& index, int role) const {
    const auto found = index.isValid() ? documentRow(index.row()) : std::nullopt;
    if (!found) {
        return {};
    }
    const std::size_t row = *found;
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cells_.text(row, column);
    case Qt::CheckStateRole:
        if (cells_.checkColumn == column) {
            return cells_.checked(row) ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    case Qt::ToolTipRole:
        return cells_.toolTip ? QVariant(cells_.toolTip(row, column)) : QVariant();
    case Qt::TextAlignmentRole: {
        // Figures to the right, as a field book has them.
        const QString value = cells_.text(row, column);
        if (!value.isEmpty() && (value.front().isDigit() || value.front() == QLatin1Char('-'))) {
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        }
        return {};
    }
    default:
        return {};
    }
}

QVariant NetworkTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < cells_.headings.size()) {
        return cells_.headings[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags NetworkTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const auto row = documentRow(index.row());
    if (!row) {
        return flags;
    }
    if (cells_.checkColumn == index.column()) {
        flags |= Qt::ItemIsUserCheckable;
    } else if (cells_.editable && cells_.editable(*row, index.column())) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool NetworkTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !cells_.edited || !(flags(index) & (Qt::ItemIsEditable |
                                                                Qt::ItemIsUserCheckable))) {
        return false;
    }
    const bool check = cells_.checkColumn == index.column();
    if (check ? role != Qt::CheckStateRole : role != Qt::EditRole) {
        return false;
    }
    // The document decides: its change event tells this model what to show.
    cells_.edited(*documentRow(index.row()), index.column(), value);
    return true;
}

void NetworkTableModel::reset() {
    beginResetModel();
    rows_ = static_cast<int>(cells_.rows());
    endResetModel();
}

void NetworkTableModel::changedFrom(int first) {
    if (first < rows_ && columnCount() > 0) {
        emit dataChanged(index(first, 0), index(rows_ - 1, columnCount() - 1));
    }
}

void NetworkTableModel::follow(const network::RowsTouched& touched) {
    const int rows = static_cast<int>(cells_.rows());
    const int tail = std::min(static_cast<int>(touched.tail), std::min(rows, rows_));
    for (const std::size_t row : touched.replaced) {
        if (static_cast<int>(row) < tail) {
            const int r = static_cast<int>(row);
            emit dataChanged(index(r, 0), index(r, columnCount() - 1));
        }
    }
    if (rows > rows_) {
        moving_ = Moving{tail, 0, rows - rows_};
        beginInsertRows({}, tail, tail + rows - rows_ - 1);
        moving_.reset();
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        moving_ = Moving{tail, rows_ - rows, 0};
        beginRemoveRows({}, tail, tail + rows_ - rows - 1);
        moving_.reset();
        rows_ = rows;
        endRemoveRows();
    }
    // The rows from the tail on are read again: several splices may have moved them.
    changedFrom(tail);
}

void NetworkTableModel::resize() {
    const int rows = static_cast<int>(cells_.rows());
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    changedFrom(0);
}

void NetworkTableModel::refresh() {
    changedFrom(0);
}

} // namespace tarquela
