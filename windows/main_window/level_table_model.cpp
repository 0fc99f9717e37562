#include "main_window/level_table_model.h"

#include "controls/book_text.h"
#include "controls/utf8_text.h"
#include "curvature_note.h"
#include "document/document_events.h"
#include "run_document.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QPalette>
#include <QString>

#include <algorithm>

namespace tarquela {
namespace {

// A soft red under the record number: seen at a glance, the number still read.
const QColor kFailMark(240, 150, 150);
// The headings of LevelTable::heading, for the translators' tools to gather.
[[maybe_unused]] constexpr const char* kHeadingTexts[] = {
    QT_TRANSLATE_NOOP("LevelTable", "Registro"),
    QT_TRANSLATE_NOOP("LevelTable", "Punto"),
    QT_TRANSLATE_NOOP("LevelTable", "Vista Atras (+)"),
    QT_TRANSLATE_NOOP("LevelTable", "Vista Intermedia (-)"),
    QT_TRANSLATE_NOOP("LevelTable", "Vista Adelante (-)"),
    QT_TRANSLATE_NOOP("LevelTable", "Alt. Instrumental"),
    QT_TRANSLATE_NOOP("LevelTable", "Cota"),
    QT_TRANSLATE_NOOP("LevelTable", "Dist. atrás"),
    QT_TRANSLATE_NOOP("LevelTable", "Dist. adelante"),
    QT_TRANSLATE_NOOP("LevelTable", "Observaciones"),
    QT_TRANSLATE_NOOP("LevelTable", "Hilo sup. atrás"),
    QT_TRANSLATE_NOOP("LevelTable", "Hilo inf. atrás"),
    QT_TRANSLATE_NOOP("LevelTable", "Hilo sup. adelante"),
    QT_TRANSLATE_NOOP("LevelTable", "Hilo inf. adelante"),
    QT_TRANSLATE_NOOP("LevelTable", "Cota corr."),
};

} // namespace

LevelTableModel::LevelTableModel(DocumentEvents& events, QObject* parent)
    : QAbstractTableModel(parent), document_(events.document()), events_(events),
      rows_(events.table().rowCount() - 1) {
    connect(&events, &DocumentEvents::changed, this, &LevelTableModel::documentChanged);
    connect(&events, &DocumentEvents::changing, this, &LevelTableModel::documentChanging);
}

int LevelTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int LevelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : LevelTable::kColumnsWithCorrection;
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

int LevelTableModel::tableRow(int modelRow) const {
    if (moving_ == Moving::Nothing || modelRow < movedAt_) {
        return modelRow + 1;
    }
    if (moving_ == Moving::Inserted) {
        // Rows announced and not yet in the document show nothing until it has them.
        return modelRow < movedAt_ + movedCount_ ? 0 : modelRow - movedCount_ + 1;
    }
    return modelRow + movedCount_ + 1;
}

QVariant LevelTableModel::data(const QModelIndex& index, int role) const {
    // A row the document no longer has is asked for only while it is being removed.
    const int row = index.isValid() ? tableRow(index.row()) : 0;
    const LevelTable table = events_.table(); // once for the cell, whatever it is asked
    if (row == 0 || row >= table.rowCount()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(table.cell(row, index.column()));
    case Qt::EditRole:
        return QString::fromStdString(table.editText(row, index.column()));
    case Qt::TextAlignmentRole:
        return alignment(index.column());
    case Qt::BackgroundRole:
        // The record-number column is fixed, like the heading row, and drawn as it is;
        // a record whose set-up fails the run's standard is marked there.
        if (index.column() == LevelTable::Record) {
            if (marked(row)) {
                return QBrush(kFailMark);
            }
            return QApplication::palette().button();
        }
        if (table.disagreeingWireDistance(row, index.column())) {
            return QBrush(kFailMark);
        }
        return {};
    case Qt::ToolTipRole:
        if (index.column() == LevelTable::Remarks) {
            // A remark longer than its column is read whole here.
            return QString::fromStdString(table.cell(row, index.column()));
        }
        if (index.column() == LevelTable::Record && marked(row)) {
            return toQString(document_.checks()
                                 .failureText(document_.run(), document_.reduction(),
                                              static_cast<std::size_t>(row - 1))
                                 .value_or(std::string()));
        }
        if (const std::optional<std::string> wires =
                table.disagreeingWireDistance(row, index.column())) {
            return tr("La distancia no concuerda con la de los hilos, %1 m.")
                .arg(QString::fromStdString(*wires));
        }
        // Where the reading came from: typed, imported, or taken from the level.
        if (const Sight* sight = table.sightAt(index.row() + 1, index.column())) {
            return bookText(readingSourceName(sight->source));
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
    if (orientation != Qt::Horizontal || section < 0 || section >= LevelTable::kColumnsWithCorrection) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::DisplayRole) {
        // The headings are the level book's; they are translated as the window shows
        // them (see kHeadingTexts).
        return QCoreApplication::translate("LevelTable", LevelTable::heading(section).data());
    }
    if (role == Qt::TextAlignmentRole) {
        // Headings are words: centred over their column.
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    }
    return {};
}

Qt::ItemFlags LevelTableModel::flags(const QModelIndex& index) const {
    const int row = index.isValid() ? tableRow(index.row()) : 0;
    const LevelTable table = events_.table();
    if (row == 0 || row >= table.rowCount()) {
        return Qt::NoItemFlags;
    }
    // Only what was booked is corrected in place; the results follow from it.
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return table.isBooked(row, index.column()) && editor_ ? flags | Qt::ItemIsEditable : flags;
}

bool LevelTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !editor_) {
        return false;
    }
    // The book tells which rows changed through its notices.
    return editor_(index.row() + 1, index.column(), value.toString().toStdString());
}

void LevelTableModel::documentChanged(const DocumentChange& change) {
    const int rows = events_.table().rowCount() - 1;
    if (change.runOpened) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
        return;
    }
    // Rows moved where they are before the document changed (documentChanging) now show
    // the document's rows, repainted from the first changed one on. Any others (a
    // command of several rows) come and go at the model's end: the document has changed
    // already, and every row from the first changed one (the old pending row included)
    // is then repainted, which shows the same book.
    if (moving_ != Moving::Nothing) {
        moving_ = Moving::Nothing;
        rows_ = rows;
    } else if (const int added = change.rowsInserted.count(); added > 0) {
        beginInsertRows({}, rows_, rows_ + added - 1);
        rows_ = rows;
        endInsertRows();
    } else if (const int dropped = change.rowsRemoved.count(); dropped > 0) {
        beginRemoveRows({}, rows_ - dropped, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    if (change.display && rows_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, LevelTable::kColumnsWithCorrection - 1),
                         {Qt::DisplayRole});
    } else if (!change.rowsChanged.empty()) {
        emit dataChanged(index(change.rowsChanged.first - 1, 0),
                         index(change.rowsChanged.last - 1, LevelTable::kColumnsWithCorrection - 1),
                         {Qt::DisplayRole});
    }
    if (change.survey && rows_ > 0) {
        // Other stadia constants give the wires other distances: the marks of the
        // distances that disagree with theirs follow.
        for (const int column : {LevelTable::BackDistance, LevelTable::ForeDistance}) {
            emit dataChanged(index(0, column), index(rows_ - 1, column),
                             {Qt::BackgroundRole, Qt::ToolTipRole});
        }
        // Another two-peg test, or its correction turned on or off: every corrected
        // elevation anew.
        emit dataChanged(index(0, LevelTable::CorrectedElevation),
                         index(rows_ - 1, LevelTable::CorrectedElevation), {Qt::DisplayRole});
    }
    const int first = std::max(change.checks.first, 1);
    const int last = std::min(change.checks.last, rows_);
    if (first <= last) {
        emit dataChanged(index(first - 1, LevelTable::Record), index(last - 1, LevelTable::Record),
                         {Qt::BackgroundRole, Qt::ToolTipRole});
    }
}

void LevelTableModel::documentChanging(const RowsComing& coming) {
    // Model row r - 1 shows record r. The rows are inserted or removed where they are
    // while the document still holds the run as it was: until it has changed, the rows
    // after them show the rows they were (tableRow), so every view sees the same rows
    // move, and the change that follows repaints what changed.
    if (!coming.inserted.empty()) {
        beginInsertRows({}, coming.inserted.first - 1, coming.inserted.last - 1);
        moving_ = Moving::Inserted;
        movedAt_ = coming.inserted.first - 1;
        movedCount_ = coming.inserted.count();
        rows_ += movedCount_;
        endInsertRows();
    } else if (!coming.removed.empty()) {
        beginRemoveRows({}, coming.removed.first - 1, coming.removed.last - 1);
        moving_ = Moving::Removed;
        movedAt_ = coming.removed.first - 1;
        movedCount_ = coming.removed.count();
        rows_ -= movedCount_;
        endRemoveRows();
    }
}

bool LevelTableModel::marked(int row) const {
    // The pending row has no record yet.
    const auto entry = static_cast<std::size_t>(row - 1);
    return row >= 1 && entry < document_.run().entries.size() &&
           document_.checks().fails(document_.reduction(), entry);
}

} // namespace tarquela
