#include "main_window/level_table_model.h"

#include "controls/utf8_text.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QString>

#include <algorithm>

namespace tarquela {
namespace {

// A soft red under the record number: seen at a glance, the number still read.
const QColor kFailMark(240, 150, 150);

} // namespace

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
    if (LevelTable::alignment(column) == Alignment::Centre) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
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
        // The record-number column is fixed, like the heading row, and drawn as it is;
        // a record whose set-up fails the run's standard is marked there.
        if (index.column() == LevelTable::Record) {
            if (marked(index.row() + 1)) {
                return QBrush(kFailMark);
            }
            return QApplication::palette().button();
        }
        return {};
    case Qt::ToolTipRole:
        if (index.column() == LevelTable::Record && marked(index.row() + 1)) {
            return marks_.why(index.row() + 1);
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
        return alignment(section);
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

bool LevelTableModel::marked(int row) const {
    return marks_.failing && marks_.failing(row);
}

void LevelTableModel::marksChanged(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, rowCount());
    if (first <= last) {
        emit dataChanged(index(first - 1, LevelTable::Record), index(last - 1, LevelTable::Record),
                         {Qt::BackgroundRole, Qt::ToolTipRole});
    }
}

void LevelTableModel::aboutToReset() {
    beginResetModel();
}

void LevelTableModel::resetDone() {
    endResetModel();
}

} // namespace tarquela
