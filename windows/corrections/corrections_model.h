#pragma once

// The run's log of corrections as a read-only Qt table: one row per log line, oldest
// first, in the log's six columns (correction_log.h).

#include "run.h"

#include <QAbstractTableModel>

namespace tarquela {

class CorrectionsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // A view of `run`, which must outlive it.
    explicit CorrectionsModel(const Run& run, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CorrectionsModel)

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The log has changed (a correction, an undo, another run): read it again.
    void showLog();

private:
    const Run& run_;
};

} // namespace tarquela
