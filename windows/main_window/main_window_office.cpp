// Archivo › Publicar en la oficina: the run shown, published to the office server.

#include "main_window/main_window.h"
#include "controls/office_address.h"
#include "controls/program_settings.h"
#include "main_window/refusal_box.h"

#ifdef TARQUELA_OFFICE
#include "file_system.h"
#include "office_server.h"
#include "run_file.h"
#include "sqlite_database.h"
#endif

#include <QApplication>
#include <QStatusBar>

namespace tarquela {

void MainWindow::publishToOffice() {
#ifdef TARQUELA_OFFICE
    const QString title = MainWindow::tr("Publicar en la oficina");
    auto refuse = [&](const QString& reason) {
        showRefusal(this, Message{MainWindow::tr("No se pudo publicar la libreta: %1. La libreta "
                                                 "sigue aquí como estaba; publíquela más tarde.")
                                      .arg(reason)
                                      .toStdString(),
                                  title.toStdString(), {}});
    };
    const RunFile* file = runFile();
    if (file == nullptr) {
        refuse(MainWindow::tr("aún no tiene archivo; anote su primera lectura"));
        return;
    }
    ProgramSettings settings;
    const std::optional<QString> address = askOfficeAddress(
        this, officeAddress_, title,
        MainWindow::tr("Servidor de la oficina (postgresql://equipo/obra o service=obra); "
                       "la contraseña va en el archivo de contraseñas de PostgreSQL:"),
        settings.officeAddress());
    if (!address) {
        return;
    }
    // A password typed into the address is used, never kept.
    if (!office::namesPassword(address->toStdString())) {
        settings.setOfficeAddress(*address);
    }
    // The run as its file holds it now, from this window's own connection to it.
    std::string bytes;
    try {
        bytes = file->snapshot();
    } catch (const SqliteError& error) {
        refuse(QString::fromStdString(error.what()));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto connected =
        office::OfficeServer::connect(office::withConnectTimeout(address->toStdString(), 10));
    std::variant<office::Publication, office::OfficeFailure> published = office::OfficeFailure{};
    if (auto* server = std::get_if<std::unique_ptr<office::OfficeServer>>(&connected)) {
        published = (*server)->publishRun(utf8Path(file->path()), bytes);
    } else {
        published = std::get<office::OfficeFailure>(connected);
    }
    QApplication::restoreOverrideCursor();
    if (const auto* failure = std::get_if<office::OfficeFailure>(&published)) {
        refuse(QString::fromStdString(office::failureText(*failure)));
        return;
    }
    const auto& publication = std::get<office::Publication>(published);
    const QString name = QString::fromStdString(file->name());
    statusBar()->showMessage(
        publication.stored
            ? MainWindow::tr("«%1» publicada en la oficina: versión %2").arg(name).arg(publication.version)
            : MainWindow::tr("«%1» ya estaba publicada así en la oficina: versión %2")
                  .arg(name)
                  .arg(publication.version));
#endif
}

} // namespace tarquela
