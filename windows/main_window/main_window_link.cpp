// Archivo, Conectar nivel: a digital level on a serial line books each sight as it is
// measured (level_link/link_session.h). The window asks for the port, opens the link,
// polls it from a timer and shows what it says: the panel beside the entry panel (the
// lamp, what is next, a failed set-up, the log), the status bar, and the grid, which
// follows the document like any change.

#include "main_window/main_window.h"

#include "level_link/link_panel.h"
#include "main_window/refusal_box.h"

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>

#include <chrono>

namespace tarquela {
namespace {

// How often the line is read, and how long each read may wait for bytes: short enough
// that the window never feels it.
constexpr std::chrono::milliseconds kPollEvery{40};
constexpr std::chrono::milliseconds kReadWait{5};

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QString firstLine(const std::string& text) {
    return fromUtf8(text.substr(0, text.find('\n')));
}

} // namespace

void MainWindow::createLevelLink() {
    m_.connectLevel = new QAction(MainWindow::tr("&Conectar nivel..."), this);
    m_.connectLevel->setObjectName(QStringLiteral("conectar"));
    connect(m_.connectLevel, &QAction::triggered, this, &MainWindow::connectLevel);
    m_.measure = new QAction(MainWindow::tr("&Medir con el nivel"), this);
    m_.measure->setObjectName(QStringLiteral("medir"));
    m_.measure->setShortcut(QKeySequence(Qt::Key_F9));
    m_.measure->setEnabled(false);
    connect(m_.measure, &QAction::triggered, this, &MainWindow::measureWithLevel);

    linkPanel_ = new LinkPanel;
    linkDock_ = new QDockWidget(MainWindow::tr("Nivel"), this);
    linkDock_->setObjectName(QStringLiteral("nivel"));
    linkDock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    linkDock_->setWidget(linkPanel_);
    addDockWidget(Qt::RightDockWidgetArea, linkDock_);
    linkDock_->hide();
    connect(linkPanel_, &LinkPanel::measureRequested, m_.measure, &QAction::trigger);
    connect(linkPanel_, &LinkPanel::repeatRequested, this, &MainWindow::repeatFailedStation);
    connect(linkPanel_, &LinkPanel::disconnectRequested, this, &MainWindow::disconnectLevel);

    linkTimer_ = new QTimer(this);
    linkTimer_->setInterval(kPollEvery);
    connect(linkTimer_, &QTimer::timeout, this, &MainWindow::pollLevel);
    // An undo, a typed entry or a correction moves what the level reads next.
    connect(&events_, &DocumentEvents::changed, this, [this] {
        if (link_) {
            showNextSight();
        }
    });
    linkQuestion_ = linkDialogQuestion();
}

void MainWindow::connectLevel() {
    // The bench mark's elevation typed and not yet given to the run goes first: the
    // first backsight is reduced from it.
    commitRunBoxes();
    const auto settings = linkQuestion_(this, link_ ? link_->settings() : rememberedLinkSettings());
    if (!settings) {
        return;
    }
    rememberLinkSettings(*settings);
    disconnectLevel();
    auto session = std::make_unique<link::LinkSession>(document_, link::systemSerialLine());
    if (auto failure = session->open(*settings)) {
        const QString port = fromUtf8(settings->port);
        Message refusal;
        refusal.title = MainWindow::tr("Conectar nivel").toStdString();
        refusal.text = MainWindow::tr("No se pudo abrir el puerto «%1».").arg(port).toStdString();
        refusal.detail =
            (failure->fault == link::LineFault::CannotSet
                 ? MainWindow::tr("El puerto no admite la velocidad, la paridad o los bits de parada "
                                  "elegidos.")
                 : MainWindow::tr("No existe, está en uso o no se tiene permiso para abrirlo."))
                .toStdString();
        refusal.technical = failure->detail;
        showRefusal(this, refusal);
        return;
    }
    link_ = std::move(session);
    failedStation_ = 0;
    linkPanel_->showFailedStation({}, 0);
    linkDock_->show();
    linkTimer_->start();
    showLinkState();
    statusBar()->showMessage(MainWindow::tr("Nivel conectado en %1").arg(fromUtf8(settings->port)));
}

void MainWindow::disconnectLevel() {
    if (!link_) {
        return;
    }
    linkTimer_->stop();
    link_->close();
    link_.reset();
    linkDock_->hide();
    m_.measure->setEnabled(false);
    statusBar()->showMessage(MainWindow::tr("Nivel desconectado"));
}

void MainWindow::measureWithLevel() {
    if (!link_ || link_->settings().protocol != link::Protocol::OnlineRequest) {
        return;
    }
    commitRunBoxes();
    if (auto sent = link_->request(link::Clock::now())) {
        linkPanel_->addLogLine(*sent);
    }
    showLinkState();
}

void MainWindow::repeatFailedStation() {
    if (link_ && link_->line().repeatLastStation()) {
        linkPanel_->showFailedStation({}, 0);
        showNextSight();
        statusBar()->showMessage(
            MainWindow::tr("Mida otra vez la estación %1: sus lecturas sustituyen a las anteriores")
                .arg(failedStation_));
    }
}

void MainWindow::pollLevel() {
    if (!link_ || polling_) {
        return;
    }
    polling_ = true;
    // GSI Online's answer names no sight: in Vista Intermedia it is a side shot.
    const bool online = link_->settings().protocol == link::Protocol::OnlineRequest;
    const bool intermediate = online && document_.mode() == EntryMode::IntermediateSight;
    QLineEdit* pointBox = intermediate ? c_.intermediatePointBox : c_.pointBox;
    const link::PollResult result =
        link_->poll(kReadWait, link::Clock::now(), intermediate, pointBox->text().toStdString());
    for (const link::LogLine& line : result.log) {
        linkPanel_->addLogLine(line);
    }
    for (const link::Booking& booking : result.bookings) {
        if (booking.usedTypedPoint) {
            // The name typed beforehand went to this point; the next is proposed again.
            pointBox->clear();
        }
        if (booking.completed && booking.completed->fails) {
            failedStation_ = booking.completed->station;
            linkPanel_->showFailedStation(fromUtf8(booking.completed->failure), failedStation_);
            statusBar()->showMessage(firstLine(booking.completed->failure));
        } else if (booking.completed) {
            linkPanel_->showFailedStation({}, 0);
        }
    }
    if (result.refusal) {
        statusBar()->showMessage(fromUtf8(result.refusal->text));
    }
    if (result.stateChanged) {
        showLinkState();
        switch (link_->state()) {
        case link::LinkState::Lost:
            statusBar()->showMessage(MainWindow::tr(
                "Se perdió la línea del nivel: lo anotado está guardado; se volverá a conectar sola"));
            break;
        case link::LinkState::Timeout:
            statusBar()->showMessage(MainWindow::tr("El nivel no responde"));
            break;
        case link::LinkState::Connected:
            if (!result.log.empty() && result.log.front().reason.size() && result.bookings.empty()) {
                statusBar()->showMessage(MainWindow::tr("Línea del nivel restablecida"));
            }
            break;
        default:
            break;
        }
    }
    if (!result.log.empty()) {
        showNextSight();
    }
    polling_ = false;
}

void MainWindow::showLinkState() {
    const bool online = link_ && link_->settings().protocol == link::Protocol::OnlineRequest;
    const link::LinkState state = link_ ? link_->state() : link::LinkState::Closed;
    linkPanel_->showState(state, online);
    m_.measure->setEnabled(online && (state == link::LinkState::Connected ||
                                      state == link::LinkState::Timeout));
    if (link_) {
        showNextSight();
    }
}

void MainWindow::showNextSight() {
    linkPanel_->showNext(
        fromUtf8(link::nextSightText(link_->line().next(c_.pointBox->text().toStdString()))));
}

} // namespace tarquela
