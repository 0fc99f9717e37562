// Archivo's run files: which run the window shows and where it is kept. A new run,
// a file opened (Abrir, Abrir reciente, the command line, the run left open by a crash),
// the run saved under another name, and the file let go when the window closes. The
// caption names the file, the recent list and the record of open runs follow it.

#include "main_window/main_window.h"

#include "main_window/level_grid.h"

#include "controls/program_texts.h"
#include "controls/run_paths.h"
#include "main_window/refusal_box.h"
#include "run_file_reasons.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>

#include <system_error>

namespace tarquela {
namespace {

QString quotedName(const std::string& name) {
    return QStringLiteral("«%1»").arg(QString::fromStdString(name));
}

} // namespace

// A file that is no run, or a run no longer whole, is said as such, with the reason.
std::string runFileRefusalLine(const StoreFailure& failure) {
    const std::string text = runFileRefusal(failure).text;
    return isNoRunFile(failure.kind) ? text : text + ": " + storeFailureReason(failure);
}

Message runFileRefusal(const StoreFailure& failure) {
    const bool notARun = isNoRunFile(failure.kind);
    const QString file = QString::fromStdString(failure.file);
    const QString reason = QString::fromStdString(storeFailureReason(failure));
    if (notARun) {
        return {MainWindow::tr("«%1» no es una libreta de Tarquela o está dañada: %2")
                    .arg(file, reason)
                    .toStdString(),
                MainWindow::tr("error").toStdString(),
                MainWindow::tr("El archivo no se ha tocado. La libreta que se muestra queda como "
                               "estaba.")
                    .toStdString()};
    }
    return {MainWindow::tr("No se pudo abrir «%1»").arg(file).toStdString(),
            MainWindow::tr("error").toStdString(),
            MainWindow::tr("%1. La libreta que se muestra queda como estaba.")
                .arg(reason)
                .toStdString(),
            failure.technical};
}

void MainWindow::startNewRun() {
    if (auto refusal = session_.startNew(toPath(runFolder()))) {
        showRefusal(this, *refusal);
        return;
    }
    showShownRun();
}

const RunFile* MainWindow::runFile() const {
    return session_.file();
}

bool MainWindow::showSessionRun(std::optional<RunSession::Refusal> refusal) {
    if (refusal) {
        if (const auto* failure = std::get_if<StoreFailure>(&*refusal)) {
            showRefusal(this, runFileRefusal(*failure));
        } else {
            showRefusal(this, std::get<Message>(*refusal));
        }
        return false;
    }
    showShownRun();
    return true;
}

void MainWindow::showShownRun() {
    // The run starts as a program start shows it: a turning point next, boxes empty.
    document_.selectMode(EntryMode::TurningPoint);
    clearEntryBoxes();
    showRunFile();
    showPanel();
    // A run is continued at its end.
    c_.grid->scrollToBottom();
    focusFirstEntryControl();
}

void MainWindow::showRunFile() {
    const RunFile* file = runFile();
    const QString path = file ? toQString(file->path()) : QString();
    if (path != shownFile_) {
        if (!shownFile_.isEmpty()) {
            record_.noteClosed(shownFile_);
        }
        shownFile_ = path;
        notedSummary_.reset();
        if (!path.isEmpty()) {
            record_.noteOpen(path);
            record_.noteRecent(path);
        }
        fillRecentMenu();
    }
    // The settings are written only when the header Abrir reciente shows has changed.
    if (const QString summary = runSummary(document_.run());
        !shownFile_.isEmpty() && notedSummary_ != summary) {
        record_.noteSummary(shownFile_, summary);
        notedSummary_ = summary;
    }
    showCaption();
}

void MainWindow::showCaption() {
    const RunFile* file = runFile();
    QString caption = kProgramTitle;
    if (file) {
        caption += QStringLiteral(" - ") + QString::fromStdString(file->name());
        if (file->readOnlyKind()) {
            caption += MainWindow::tr(" (solo lectura)");
        }
    }
    setWindowTitle(caption);
}

void MainWindow::fillRecentMenu() {
    m_.recentRuns->clear();
    const QStringList paths = record_.recentRuns();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QString summary = record_.summary(path);
        summary.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = m_.recentRuns->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(name) +
            (summary.isEmpty() ? QString() : QStringLiteral("  —  ") + summary));
        action->setData(path);
        action->setStatusTip(path);
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    m_.recentRuns->menuAction()->setEnabled(!paths.isEmpty());
}

void MainWindow::letRunFileGo() {
    session_.close();
    if (!shownFile_.isEmpty()) {
        record_.noteClosed(shownFile_);
    }
}

void MainWindow::newRun() {
    commitRunBoxes();
    startNewRun();
    offerDaysCollimation();
}

void MainWindow::openRun() {
    commitRunBoxes();
    // The shown file's folder, else the program's runs, else (no run kept yet) home.
    QString folder = shownFile_.isEmpty() ? runFolder() : QFileInfo(shownFile_).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    const QString path = chooser_.fileToOpen(this, folder);
    if (!path.isEmpty()) {
        openRunFile(path);
    }
}

void MainWindow::openRecent(const QString& path) {
    commitRunBoxes();
    openRunFile(path);
    fillRecentMenu();
}

bool MainWindow::openRunFile(const QString& path) {
    const std::filesystem::path file = toPath(QFileInfo(path).absoluteFilePath());
    if (runFile() && sameFile(runFile()->path(), file)) {
        return true; // shown already
    }
    return showSessionRun(session_.open(file));
}

bool MainWindow::showOpenedRunFile(std::variant<RunFile::Opened, StoreFailure> opened) {
    return showSessionRun(session_.show(std::move(opened)));
}

bool MainWindow::reopenUnclosedRun() {
    for (const QString& path : record_.openRuns()) {
        std::optional<RunSession::Refusal> refusal = session_.open(toPath(path));
        if (!refusal) {
            showShownRun();
            statusBar()->showMessage(MainWindow::tr("Se recuperó la libreta ") +
                                     QString::fromStdString(runFile()->name()));
            return true;
        }
        if (const auto* failure = std::get_if<StoreFailure>(&*refusal)) {
            // A run another Tarquela shows is not left behind; a file removed is gone.
            if (failure->kind == StoreFailureKind::AlreadyOpen) {
                continue;
            }
            record_.noteClosed(path);
            if (failure->kind != StoreFailureKind::Missing) {
                showRefusal(this, runFileRefusal(*failure));
            }
            continue;
        }
        showRefusal(this, std::get<Message>(*refusal));
    }
    return false;
}

void MainWindow::saveAs() {
    commitRunBoxes();
    // A run without a file yet is offered to the surveyor's documents, under the name
    // it would have had.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir()) {
        documents = QDir::homePath();
    }
    const QString suggested =
        !shownFile_.isEmpty()
            ? shownFile_
            : QDir(documents).filePath(QString::fromStdString(RunSession::newRunName()) +
                                       QString::fromLatin1(kRunFileExtension));
    const QString chosen = chooser_.fileToSave(this, suggested);
    if (chosen.isEmpty()) {
        return;
    }
    const QString path = QFileInfo(chosen).absoluteFilePath();
    const bool shownAlready = runFile() && sameFile(runFile()->path(), toPath(path));
    if (!session_.keepsARun()) {
        return;
    }
    if (!shownAlready && QFileInfo(path).isFile() && !confirmReplace(path)) {
        return;
    }
    if (auto failure = session_.saveAs(toPath(path))) {
        showRefusal(this, {MainWindow::tr("No se pudo guardar la libreta como «%1»")
                               .arg(QString::fromStdString(failure->file))
                               .toStdString(),
                           MainWindow::tr("error").toStdString(),
                           MainWindow::tr("%1. La libreta queda como estaba.")
                               .arg(QString::fromStdString(storeFailureReason(*failure)))
                               .toStdString(),
                           failure->technical});
        return;
    }
    showRunFile();
}

bool MainWindow::confirmReplace(const QString& path) {
    QMessageBox box(QMessageBox::Question, kProgramTitle,
                    MainWindow::tr("Ya existe %1. ¿Desea reemplazarlo?")
                        .arg(quotedName(QFileInfo(path).fileName().toStdString())),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("reemplazar"));
    box.setInformativeText(MainWindow::tr("Lo que ese archivo contiene se perderá."));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace tarquela
