#pragma once

// The closure record by record, for the table tblCompensacion: record, point, computed
// elevation, correction in mm and adjusted elevation. The closure is worked out again
// when the window refreshes, from the first record changed since (ClosureTracker); a row
// is written only when the view draws it (closureRow, O(1)), so a long run stays quick
// to scroll and to book into with the window open.
//
// Between a change to the book and the next refresh the closure is out of step with the
// run (its set-ups, its closing index): the model is then stale and shows nothing, so
// that it never reads a closure against a run it was not computed from.

#include "closing.h"

#include <QAbstractTableModel>

namespace tarquela {

class DocumentEvents;
class RunDocument;

class ClosureTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column : int { Record, Point, Elevation, CorrectionMm, Adjusted, kColumns };

    explicit ClosureTableModel(const DocumentEvents& events, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ClosureTableModel)

    // The book has changed from entry `first` on (its size when no record changed):
    // nothing is shown until the next recompute().
    void bookChanged(std::size_t first) {
        tracker_.changedFrom(first);
        stale_ = true;
    }
    bool stale() const { return stale_; }
    // Closes the run as it stands. Rows are numbered records, as in the book's grid:
    // they come and go at the end, and every row shown is written again.
    void recompute();
    const Closure& closure() const { return closure_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QVariant text(const ClosureRow& row, int column) const;

    const DocumentEvents& events_;
    const RunDocument& book_;
    ClosureTracker tracker_;
    Closure closure_;
    int rows_ = 0;
    bool stale_ = true;
};

} // namespace tarquela
