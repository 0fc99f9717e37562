// Archivo's exchange with other programs: a digital level's file (or a CSV) imported
// into runs of their own, and the book exported as CSV.

#include "main_window/main_window.h"

#include "controls/run_paths.h"
#include "import.h"
#include "main_window/refusal_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>

#include <string_view>
#include <system_error>

namespace tarquela {
namespace {

// Far more than a day's levelling from any instrument: a larger file was chosen by
// mistake, and is not read into memory whole.
constexpr qint64 kLargestImport = 64LL * 1024 * 1024;

Message importRefusal(const QString& path, const std::string& reason) {
    return {
        MainWindow::tr("No se pudo importar «%1»").arg(QFileInfo(path).fileName()).toStdString(),
        MainWindow::tr("error").toStdString(),
        MainWindow::tr("%1. La libreta que se muestra queda como estaba.")
            .arg(toQString(reason))
            .toStdString()};
}

} // namespace

void MainWindow::exportAsCsv() {
    commitRunBoxes();
    const std::optional<CsvDestination> destination = csvDestination_(this, suggestedCsvPath(shownFile_));
    if (!destination) {
        return;
    }
    if (const auto refusal = exportCsv(document_.run(), document_.reduction(), *destination)) {
        showRefusal(this, *refusal);
        return;
    }
    rememberCsvDestination(*destination);
}

void MainWindow::importFile() {
    commitRunBoxes();
    QString folder = shownFile_.isEmpty() ? QDir::homePath() : QFileInfo(shownFile_).absolutePath();
    const QString path = chooser_.fileToImport ? chooser_.fileToImport(this, folder) : QString();
    if (!path.isEmpty()) {
        importLevelFile(path);
    }
}

bool MainWindow::importLevelFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showRefusal(this, importRefusal(path, file.errorString().toStdString()));
        return false;
    }
    const QByteArray bytes = file.read(kLargestImport + 1);
    if (bytes.size() > kLargestImport) {
        showRefusal(this,
                    importRefusal(path, MainWindow::tr("El archivo es demasiado grande para ser el "
                                                       "de un nivel digital (más de 64 MB)")
                                            .toStdString()));
        return false;
    }
    const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::vector<Run> runs =
        chooseImportedRuns(this, exchange::importFile(content), path, bytes, importQuestions_);
    if (runs.empty()) {
        return false;
    }

    // Each run into a file of its own, with the imported file kept whole beside it; the
    // last is shown, the others wait in Abrir reciente.
    auto made = session_.import(toPath(runFolder()), QFileInfo(path).fileName().toStdString(),
                                content, runs);
    if (const auto* failure = std::get_if<StoreFailure>(&made)) {
        showRefusal(this, importRefusal(path, storeFailureReason(*failure)));
        return false;
    }
    const auto& imported = std::get<RunSession::Imported>(made);
    for (std::size_t i = 0; i + 1 < imported.files.size(); ++i) {
        record_.noteRecent(toQString(imported.files[i]));
        record_.noteSummary(toQString(imported.files[i]), runSummary(runs[i]));
    }
    if (imported.refusal) {
        showRefusal(this, *imported.refusal);
        return false;
    }
    showShownRun();
    const QString name = QString::fromStdString(runFile()->name());
    statusBar()->showMessage(
        runs.size() == 1
            ? MainWindow::tr("Se importó «%1» en la libreta %2")
                  .arg(QFileInfo(path).fileName(), name)
            : MainWindow::tr("Se importaron %1 líneas de «%2»: se muestra %3; las demás están "
                             "en Abrir reciente")
                  .arg(runs.size())
                  .arg(QFileInfo(path).fileName(), name));
    return true;
}

bool MainWindow::openOrImport(const QString& path) {
    // The file shown already: reading it to tell what it holds would close a descriptor
    // of it, which on POSIX systems drops the lock this window holds on it.
    const RunFile* shown = runFile();
    if (shown && sameFile(shown->path(), toPath(QFileInfo(path).absoluteFilePath()))) {
        return true;
    }
    if (isRunFilePath(toPath(path))) {
        return openRunFile(path);
    }
    return importLevelFile(path);
}

} // namespace tarquela
