#include "closing/closing_points_model.h"

#include "controls/utf8_text.h"

#include <algorithm>

namespace tarquela {

ClosingPointsModel::ClosingPointsModel(const Run& run, QObject* parent)
    : QAbstractListModel(parent), run_(run) {}

void ClosingPointsModel::reload() {
    beginResetModel();
    records_.clear();
    for (std::size_t i = 1; i < run_.entries.size(); ++i) {
        if (run_.entries[i].kind == EntryKind::TurningPoint) {
            records_.push_back(static_cast<int>(i) + 1);
        }
    }
    endResetModel();
}

std::optional<int> ClosingPointsModel::recordAt(int row) const {
    if (row <= 0 || row > static_cast<int>(records_.size())) {
        return std::nullopt;
    }
    return records_[static_cast<std::size_t>(row - 1)];
}

int ClosingPointsModel::rowOf(std::optional<int> closingRecord) const {
    if (!closingRecord) {
        return 0;
    }
    const auto found = std::lower_bound(records_.begin(), records_.end(), *closingRecord);
    if (found == records_.end() || *found != *closingRecord) {
        return -1;
    }
    return static_cast<int>(found - records_.begin()) + 1;
}

int ClosingPointsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(records_.size()) + 1;
}

QString ClosingPointsModel::recordText(int record) const {
    // The run may have changed since the last reload; a record it no longer has is blank.
    if (record < 1 || static_cast<std::size_t>(record) > run_.entries.size()) {
        return {};
    }
    return QStringLiteral("%1 · %2").arg(record).arg(
        toQString(run_.entries[static_cast<std::size_t>(record - 1)].point));
}

QVariant ClosingPointsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    if (index.row() == 0) {
        const QString last = recordText(static_cast<int>(run_.entries.size()));
        return last.isEmpty() ? QStringLiteral("Último registro")
                              : QStringLiteral("Último registro (%1)").arg(last);
    }
    return recordText(recordAt(index.row()).value_or(0));
}

} // namespace tarquela
