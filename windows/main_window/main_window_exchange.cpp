// Archivo's exchange with other programs: the book exported as CSV.

#include "main_window/main_window.h"

#include "main_window/refusal_box.h"

#include <QDir>
#include <QStandardPaths>

namespace tarquela {
namespace {

QString suggestedCsvPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder.isEmpty() ? QDir::homePath() : folder)
        .filePath(QStringLiteral("libreta.csv"));
}

} // namespace

void MainWindow::exportarCsv_Click() {
    const std::optional<CsvDestination> destination = csvDestination_(this, suggestedCsvPath());
    if (!destination) {
        return;
    }
    if (const auto refusal = exportCsv(book_.run(), book_.reduction(), *destination)) {
        showRefusal(this, *refusal);
    }
}

} // namespace tarquela
