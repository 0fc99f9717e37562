#include "closing/closure_table_model.h"

#include "controls/utf8_text.h"
#include "document/document_events.h"
#include "run_document.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <array>

namespace tarquela {
namespace {

// Translated where they are shown.
const std::array<const char*, ClosureTableModel::kColumns> kHeadings{
    QT_TRANSLATE_NOOP("tarquela::ClosureTableModel", "Registro"),
    QT_TRANSLATE_NOOP("tarquela::ClosureTableModel", "Punto"),
    QT_TRANSLATE_NOOP("tarquela::ClosureTableModel", "Cota calculada"),
    QT_TRANSLATE_NOOP("tarquela::ClosureTableModel", "Corrección (mm)"),
    QT_TRANSLATE_NOOP("tarquela::ClosureTableModel", "Cota compensada")};

// The closing point's row stands out, as a highlighter would mark it on paper.
const QColor kClosingFill(255, 240, 190);

QString shown(const std::optional<Decimal>& value, const NumberDisplay& display) {
    return value ? QString::fromStdString(shownNumber(*value, display)) : QString();
}

} // namespace

ClosureTableModel::ClosureTableModel(const DocumentEvents& events, QObject* parent)
    : QAbstractTableModel(parent), events_(events), book_(events.document()) {}

void ClosureTableModel::recompute() {
    closure_ = tracker_.close(book_.run(), book_.reduction());
    stale_ = false;
    const int records = static_cast<int>(book_.run().entries.size());
    if (records > rows_) {
        beginInsertRows({}, rows_, records - 1);
        rows_ = records;
        endInsertRows();
    } else if (records < rows_) {
        beginRemoveRows({}, records, rows_ - 1);
        rows_ = records;
        endRemoveRows();
    }
    if (rows_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, kColumns - 1));
    }
}

int ClosureTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int ClosureTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ClosureTableModel::text(const ClosureRow& row, int column) const {
    const NumberDisplay display = events_.display();
    switch (column) {
    case Record:
        return row.record;
    case Point:
        return toQString(row.point);
    case Elevation:
        return shown(row.elevation, display);
    case CorrectionMm:
        return shown(row.correctionMm, millimetreDisplay(display));
    case Adjusted:
        return shown(row.adjusted, display);
    default:
        return {};
    }
}

QVariant ClosureTableModel::data(const QModelIndex& index, int role) const {
    const std::size_t entry = static_cast<std::size_t>(index.row());
    if (!index.isValid() || stale_ || entry >= book_.run().entries.size()) {
        return {};
    }
    const bool closingPoint = !closure_.open && entry == closure_.closingIndex;
    // Records after the closing point hang from its known elevation: nothing checks them.
    const bool beyond = !closure_.open && entry > closure_.closingIndex;
    switch (role) {
    case Qt::DisplayRole:
        return text(closureRow(closure_, book_.run(), book_.reduction(), entry), index.column());
    case Qt::TextAlignmentRole:
        // Numbers right-aligned, so that their decimal points line up.
        return QVariant::fromValue(Qt::Alignment(
            index.column() == Point ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter));
    case Qt::BackgroundRole:
        return closingPoint ? QVariant(kClosingFill) : QVariant();
    case Qt::ForegroundRole:
        return beyond ? QApplication::palette().brush(QPalette::Disabled, QPalette::Text)
                      : QVariant();
    case Qt::ToolTipRole:
        if (closingPoint) {
            return tr("Punto de cierre");
        }
        if (beyond) {
            return tr("Después del punto de cierre: se compensa desde la cota "
                      "conocida, pero el cierre no lo comprueba.");
        }
        return {};
    default:
        return {};
    }
}

QVariant ClosureTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::DisplayRole) {
        return tr(kHeadings[static_cast<std::size_t>(section)]);
    }
    return {};
}

} // namespace tarquela
