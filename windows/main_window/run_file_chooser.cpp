#include "main_window/run_file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace tarquela {
namespace {

const QStringList kFilters{QStringLiteral("Libretas de Tarquela (*.tarquela)"),
                           QStringLiteral("Todos los archivos (*)")};

// What digital levels and spreadsheets write; the content, not the name, tells the
// format apart when the file is read.
const QStringList kImportFilters{
    QStringLiteral("Archivos de niveles digitales y CSV (*.gsi *.GSI *.m5 *.M5 *.dat *.DAT "
                   "*.csv *.CSV *.txt *.TXT)"),
    QStringLiteral("Todos los archivos (*)")};

QString chosen(QFileDialog& dialog, const QStringList& filters = kFilters) {
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

RunFileChooser fileDialogs() {
    return {[](QWidget* parent, const QString& folder) {
                QFileDialog dialog(parent, QStringLiteral("Abrir libreta"), folder);
                dialog.setObjectName(QStringLiteral("dialogoAbrir"));
                dialog.setFileMode(QFileDialog::ExistingFile);
                return chosen(dialog);
            },
            [](QWidget* parent, const QString& suggested) {
                const QFileInfo suggestion(suggested);
                QFileDialog dialog(parent, QStringLiteral("Guardar libreta como"),
                                   suggestion.absolutePath());
                dialog.selectFile(suggestion.fileName());
                dialog.setObjectName(QStringLiteral("dialogoGuardarComo"));
                dialog.setAcceptMode(QFileDialog::AcceptSave);
                dialog.setDefaultSuffix(QStringLiteral("tarquela"));
                // The window asks before replacing a file, in its own words.
                dialog.setOption(QFileDialog::DontConfirmOverwrite);
                return chosen(dialog);
            },
            [](QWidget* parent, const QString& folder) {
                QFileDialog dialog(parent, QStringLiteral("Importar"), folder);
                dialog.setObjectName(QStringLiteral("dialogoImportar"));
                dialog.setFileMode(QFileDialog::ExistingFile);
                return chosen(dialog, kImportFilters);
            }};
}

} // namespace tarquela
