#include "main_window/level_table_model.h"

#include "controls/utf8_text.h"

#include <QApplication>
#include <QPalette>
#include <QString>

namespace tarquela {

LevelTableModel::LevelTableModel(LevelTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
    table_.setObserver(this);
}

LevelTableModel::~LevelTableModel() {
    table_.setObserver(nullptr);
}

int LevelTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.rowCount() - 1;
}

int LevelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : LevelTable::kColumns;
}

QVariant LevelTableModel::alignment(int column) const {
    switch (LevelTable::alignment(column)) {
    case Alignment::Centre:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Alignment::Right:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Alignment::Default:
        break;
    }
    return {};
}

QVariant LevelTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(table_.cell(index.row() + 1, index.column()));
    case Qt::EditRole:
        return QString::fromStdString(table_.editText(index.row() + 1, index.column()));
    case Qt::TextAlignmentRole:
        return alignment(index.column());
    case Qt::BackgroundRole:
        // The record-number column is fixed, like the heading row, and drawn as it is.
        if (index.column() == LevelTable::Record) {
            return QApplication::palette().button();
        }
        return {};
    case Qt::ForegroundRole:
        if (index.column() == LevelTable::Record) {
            return QApplication::palette().buttonText();
        }
        return {};
    default:
        return {};
    }
}

QVariant LevelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= LevelTable::kColumns) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::DisplayRole) {
        return toQString(LevelTable::heading(section));
    }
    if (role == Qt::TextAlignmentRole) {
        // Headings are words: centred over their column.
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    }
    return {};
}

Qt::ItemFlags LevelTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // Only what was booked is corrected in place; the results follow from it.
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return table_.isBooked(index.row() + 1, index.column()) && editor_ ? flags | Qt::ItemIsEditable
                                                                       : flags;
}

bool LevelTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !editor_) {
        return false;
    }
    // The book tells which rows changed through its notices.
    return editor_(index.row() + 1, index.column(), value.toString().toStdString());
}

void LevelTableModel::rowsAboutToBeInserted(int first, int last) {
    beginInsertRows({}, first - 1, last - 1);
}

void LevelTableModel::rowsInserted() {
    endInsertRows();
}

void LevelTableModel::rowsAboutToBeRemoved(int first, int last) {
    beginRemoveRows({}, first - 1, last - 1);
}

void LevelTableModel::rowsRemoved() {
    endRemoveRows();
}

void LevelTableModel::rowsChanged(int first, int last) {
    emit dataChanged(index(first - 1, 0), index(last - 1, LevelTable::kColumns - 1),
                     {Qt::DisplayRole});
}

void LevelTableModel::aboutToReset() {
    beginResetModel();
}

void LevelTableModel::resetDone() {
    endResetModel();
}

} // namespace tarquela
