#pragma once

// The points a run may close on, for the combo box cboPuntoCierre: first its last record
// ("Último registro", what the run closes on when nothing is chosen, following the book
// as it grows), then every turning point after the bench mark as "6 · BM1". A model,
// so that a run of tens of thousands of turning points lists only the rows its popup
// draws.

#include "run.h"

#include <QAbstractListModel>

#include <algorithm>
#include <optional>
#include <vector>

namespace tarquela {

class ClosingPointsModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ClosingPointsModel(const Run& run, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ClosingPointsModel)

    // The run has changed from entry `first` on: update() lists its turning points
    // again from there.
    void changedFrom(std::size_t first) { valid_ = std::min(valid_, first); }
    // The turning points of the run as it stands now.
    void update();
    // The closing record a row stands for; nothing for the last record.
    std::optional<int> recordAt(int row) const;
    // The row of a closing record; -1 when it is not one of the run's turning points.
    int rowOf(std::optional<int> closingRecord) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QString recordText(int record) const;

    const Run& run_;
    std::vector<int> records_; // the turning points' record numbers, in book order
    std::size_t valid_ = 0;    // records_ lists those of the entries before this one
};

} // namespace tarquela
