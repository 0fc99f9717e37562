#include "corrections/corrections_model.h"

#include "controls/book_text.h"
#include "correction_log.h"

namespace tarquela {

CorrectionsModel::CorrectionsModel(const Run& run, QObject* parent)
    : QAbstractTableModel(parent), run_(run) {}

int CorrectionsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(run_.corrections.size());
}

int CorrectionsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kCorrectionColumns;
}

QVariant CorrectionsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    const Correction& correction = run_.corrections[static_cast<std::size_t>(index.row())];
    return QString::fromStdString(correctionCell(correction, index.column()));
}

QVariant CorrectionsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kCorrectionColumns) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return bookText(correctionHeading(section));
}

void CorrectionsModel::showLog() {
    // The log only grows or is replaced whole; a reset is as quick as it is simple.
    beginResetModel();
    endResetModel();
}

} // namespace tarquela
