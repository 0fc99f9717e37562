// The window `Red`: a network opened from the office server, where it is built.

#include "network/network_window.h"

#include "controls/office_address.h"
#include "controls/program_settings.h"

#ifdef TARQUELA_OFFICE
#include "server_network.h"
#endif

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>

namespace tarquela {

void NetworkWindow::openOfficeNetwork() {
    ProgramSettings settings;
    const std::optional<QString> address = askOfficeAddress(
        this, officeNetwork_, tr("Abrir de la oficina"),
        tr("Red del servidor de la oficina (postgresql://equipo/obra?network=Norte o "
           "service=obra network=Norte); la contraseña va en el archivo de contraseñas de "
           "PostgreSQL:"),
        settings.officeNetwork());
    if (!address) {
        return;
    }
    openServerNetwork(*address);
}

bool NetworkWindow::openServerNetwork(const QString& address) {
#ifdef TARQUELA_OFFICE
    const std::string typed = address.trimmed().toStdString();
    const auto where = office::serverAddress(typed);
    if (!where) {
        refuse(tr("«%1» no nombra una red de la oficina (postgresql://equipo/obra?network=Norte "
                  "o service=obra network=Norte).")
                   .arg(address));
        return false;
    }
    // Asked for again as typed, a password once typed into it aside: Tarquela keeps none.
    if (!office::namesPassword(where->conninfo)) {
        ProgramSettings().setOfficeNetwork(address.trimmed());
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto opened = office::openServerNetwork(*where);
    QApplication::restoreOverrideCursor();
    if (const auto* failure = std::get_if<office::OfficeFailure>(&opened)) {
        refuse(tr("No se pudo abrir la red «%1» de la oficina: %2")
                   .arg(QString::fromStdString(where->network),
                        QString::fromStdString(office::failureText(*failure))));
        return false;
    }
    auto store = std::move(std::get<std::unique_ptr<office::ServerNetworkStore>>(opened));
    network::NetworkContent content = store->network().content;
    document_.openShared(std::move(store), std::move(content));
    return true;
#else
    refuse(tr("Esta Tarquela se construyó sin el servidor de la oficina: «%1»").arg(address));
    return false;
#endif
}

void NetworkWindow::addPublishedRun() {
    auto offered = document_.offeredRuns();
    if (const auto* failure = std::get_if<network::ServerFailure>(&offered)) {
        refuse(tr("No se pudieron leer las libretas publicadas en la oficina: %1")
                   .arg(QString::fromStdString(failureText(*failure))));
        return;
    }
    const auto& runs = std::get<std::vector<network::OfferedRun>>(offered);
    if (runs.empty()) {
        refuse(tr("No hay en la oficina libretas publicadas que no estén ya en la red."));
        return;
    }
    std::optional<std::size_t> chosen;
    if (publishedRun_) {
        chosen = publishedRun_(runs);
    } else {
        QStringList items;
        for (const network::OfferedRun& run : runs) {
            items << tr("%1 (%2)").arg(QString::fromStdString(run.name),
                                       QString::fromStdString(run.details));
        }
        // The run by its place in the list, not by its text: two runs may read alike.
        QInputDialog dialog(this);
        dialog.setWindowTitle(tr("Añadir libreta de la oficina"));
        dialog.setLabelText(tr("Libreta publicada:"));
        dialog.setComboBoxItems(items);
        dialog.setComboBoxEditable(false);
        if (dialog.exec() == QDialog::Accepted) {
            if (const auto* list = dialog.findChild<QComboBox*>(); list && list->currentIndex() >= 0) {
                chosen = static_cast<std::size_t>(list->currentIndex());
            }
        }
    }
    if (chosen && *chosen < runs.size()) {
        done(document_.addRuns({runs[*chosen].path}, runs[*chosen].name));
    }
}

} // namespace tarquela
