#include "main_window/run_file_chooser.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace tarquela {
namespace {

// The dialogs' texts, in the interface's language when each dialog is made.
QStringList runFilters() {
    return {QCoreApplication::translate("RunFileChooser", "Libretas de Tarquela (*.tarquela)"),
            QCoreApplication::translate("RunFileChooser", "Todos los archivos (*)")};
}

// What digital levels and spreadsheets write; the content, not the name, tells the
// format apart when the file is read.
QStringList importFilters() {
    return {QCoreApplication::translate("RunFileChooser",
                                        "Archivos de niveles digitales y CSV (*.gsi *.GSI *.m5 "
                                        "*.M5 *.dat *.DAT *.csv *.CSV *.txt *.TXT)"),
            QCoreApplication::translate("RunFileChooser", "Todos los archivos (*)")};
}

QString chosen(QFileDialog& dialog, const QStringList& filters = runFilters()) {
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

RunFileChooser fileDialogs() {
    return {[](QWidget* parent, const QString& folder) {
                QFileDialog dialog(
                    parent, QCoreApplication::translate("RunFileChooser", "Abrir libreta"), folder);
                dialog.setObjectName(QStringLiteral("dialogoAbrir"));
                dialog.setFileMode(QFileDialog::ExistingFile);
                return chosen(dialog);
            },
            [](QWidget* parent, const QString& suggested) {
                const QFileInfo suggestion(suggested);
                QFileDialog dialog(
                    parent, QCoreApplication::translate("RunFileChooser", "Guardar libreta como"),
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
                QFileDialog dialog(
                    parent, QCoreApplication::translate("RunFileChooser", "Importar"), folder);
                dialog.setObjectName(QStringLiteral("dialogoImportar"));
                dialog.setFileMode(QFileDialog::ExistingFile);
                return chosen(dialog, importFilters());
            }};
}

} // namespace tarquela
