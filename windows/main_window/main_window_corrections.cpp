// The main window's corrections: a cell of the grid typed over, a record inserted or
// removed where the grid's current row is, undo and redo, and the window that lists
// the log of corrections. Each goes to the run document, as every command does.

#include "main_window/main_window.h"

#include "corrections/corrections_window.h"
#include "main_window/level_grid.h"
#include "main_window/level_table_model.h"
#include "main_window/refusal_box.h"

#include <QAction>
#include <QStatusBar>

namespace tarquela {

void MainWindow::connectCorrections() {
    connect(m_.insertRecord, &QAction::triggered, this, &MainWindow::insertRecord);
    connect(m_.removeRecord, &QAction::triggered, this, &MainWindow::removeRecord);
    connect(m_.undo, &QAction::triggered, this, &MainWindow::undo);
    connect(m_.redo, &QAction::triggered, this, &MainWindow::redo);
    connect(m_.corrections, &QAction::triggered, this, &MainWindow::showCorrections);

    // Delete removes the selected record while the grid, not a box or a cell being
    // typed into, has the focus.
    m_.removeKey = new QAction(c_.grid);
    m_.removeKey->setObjectName(QStringLiteral("eliminarConSuprimir"));
    m_.removeKey->setShortcut(QKeySequence::Delete);
    m_.removeKey->setShortcutContext(Qt::WidgetShortcut);
    c_.grid->addAction(m_.removeKey);
    connect(m_.removeKey, &QAction::triggered, this, [this] {
        // At once, as the key promises; the status bar says how to have it back.
        const std::optional<int> record = selectedRecord();
        if (removeRecord() && record) {
            statusBar()->showMessage(
                MainWindow::tr("Se eliminó el registro %1 (Ctrl+Z lo devuelve)").arg(*record));
        }
    });

    model_.setCellEditor([this](int row, int column, const std::string& text) {
        return editCell(row, column, text);
    });
    c_.grid->setEditClosed([this] { showEditRefusal(); });
}

bool MainWindow::editCell(int row, int column, const std::string& text) {
    if (!document_.cellDoubts(row, column, text).empty()) {
        // Asked once the editor has gone: the cell shows what the book holds meanwhile.
        doubtfulEdit_ = DoubtfulEdit{row, column, text};
        return false;
    }
    editRefusal_ = document_.editCell(row, column, text);
    showPanel();
    return !editRefusal_;
}

void MainWindow::showEditRefusal() {
    if (const std::optional<DoubtfulEdit> edit = std::exchange(doubtfulEdit_, std::nullopt)) {
        // Esc leaves the record as it was booked.
        if (confirmDoubts(document_.cellDoubts(edit->row, edit->column, edit->text))) {
            editRefusal_ = document_.editCell(edit->row, edit->column, edit->text);
            showPanel();
        }
        c_.grid->setFocus();
    }
    if (const std::optional<Message> refusal = std::exchange(editRefusal_, std::nullopt)) {
        showRefusal(this, *refusal);
    }
}

std::optional<int> MainWindow::selectedRecord() const {
    const QModelIndex current = c_.grid->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    return current.row() + 1;
}

void MainWindow::insertRecord() {
    const TypedEntry typed = typedEntry();
    const std::optional<int> record = selectedRecord();
    if (record && !confirmDoubts(*record, typed)) {
        return;
    }
    if (changeRun([&] {
            return record ? document_.insertBefore(*record, typed)
                          : noRecordSelectedMessage(RecordCommand::InsertBefore);
        })) {
        clearEntryBoxes();
        focusFirstEntryControl();
    }
}

bool MainWindow::removeRecord() {
    const std::optional<int> record = selectedRecord();
    return changeRun([&] {
        return record ? document_.removeRecord(*record)
                      : noRecordSelectedMessage(RecordCommand::Remove);
    });
}

void MainWindow::undo() {
    changeRun([this] { return document_.undo(); });
}

void MainWindow::redo() {
    changeRun([this] { return document_.redo(); });
}

void MainWindow::showUndoItems() {
    // "Deshacer añadir C1": what the item would do, greyed when there is nothing.
    const auto show = [](QAction& item, const QString& caption, bool can, const std::string& what) {
        item.setEnabled(can);
        item.setText(can ? caption + QLatin1Char(' ') + QString::fromStdString(what) : caption);
    };
    show(*m_.undo, MainWindow::tr("Des&hacer"), document_.canUndo(), document_.undoName());
    show(*m_.redo, MainWindow::tr("&Rehacer"), document_.canRedo(), document_.redoName());
}

void MainWindow::showCorrections() {
    // One list at a time, beside the book, following every change while it is open.
    if (!corrections_) {
        corrections_ = new CorrectionsWindow(events_, this);
    }
    corrections_->showLog();
    corrections_->show();
    corrections_->raise();
    corrections_->activateWindow();
}

} // namespace tarquela
