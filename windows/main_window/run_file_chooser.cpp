#include "main_window/run_file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace tarquela {
namespace {

const QStringList kFilters{QStringLiteral("Libretas de Tarquela (*.tarquela)"),
                           QStringLiteral("Todos los archivos (*)")};

QString chosen(QFileDialog& dialog) {
    dialog.setNameFilters(kFilters);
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
            }};
}

} // namespace tarquela
