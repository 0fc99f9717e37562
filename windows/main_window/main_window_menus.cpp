// The menu bar of the main window: "@" (About), Archivo, Edicion, Ver and Ayuda.

#include "main_window/main_window.h"
#include "controls/program_settings.h"
#include "main_window/level_grid.h"
#include "network/network_window.h"
#include "profile/profile_view.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>

namespace tarquela {
namespace {

QAction* item(QMenu& menu, const QString& name, const QString& caption,
              const QKeySequence& shortcut = {}) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

void separator(QMenu& menu, const QString& name) {
    menu.addSeparator()->setObjectName(name);
}

QMenu* menu(QMenuBar& bar, const QString& name, const QString& caption) {
    QMenu* created = bar.addMenu(caption);
    created->setObjectName(name);
    return created;
}

} // namespace

bool MainWindow::bookDigitsSetting() {
    return ProgramSettings().bookDigits();
}

void MainWindow::showBookDigits(bool checked) {
    ProgramSettings().setBookDigits(checked);
    // The document tells every view, this window's result boxes included.
    events_.setBookDigits(checked);
}

bool MainWindow::distancesSetting() {
    return ProgramSettings().sightDistances();
}

void MainWindow::showDistances(bool checked) {
    ProgramSettings().setSightDistances(checked);
    // Only this window's grid: the run and its other views are the same either way.
    showDistanceColumns(*c_.grid, checked);
    fitGridToHeight();
}

bool MainWindow::threeWiresSetting() {
    return ProgramSettings().threeWires();
}

void MainWindow::showThreeWires(bool checked) {
    ProgramSettings().setThreeWires(checked);
    showWireColumns(*c_.grid, checked);
    fitGridToHeight();
}

bool MainWindow::profileSetting() {
    return ProgramSettings().profile();
}

void MainWindow::showProfile(bool checked) {
    ProgramSettings().setProfile(checked);
    if (checked && !profileDock_) {
        profileDock_ = new QDockWidget(MainWindow::tr("Perfil de la nivelación"), this);
        profileDock_->setObjectName(QStringLiteral("dockPerfil"));
        profileDock_->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
        auto* view = new ProfileView(events_, profileDock_);
        profileDock_->setWidget(view);
        addDockWidget(Qt::BottomDockWidgetArea, profileDock_);
        // A click on a point selects its record in the grid; the grid's selection is
        // marked on the profile.
        connect(view, &ProfileView::entryClicked, this, [this](std::size_t entry) {
            const QModelIndex index = c_.grid->model()->index(static_cast<int>(entry), 1);
            c_.grid->setCurrentIndex(index);
            c_.grid->scrollTo(index);
        });
        connect(c_.grid->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                [this, view](const QModelIndex& current) {
                    const bool record = current.isValid() &&
                                        static_cast<std::size_t>(current.row()) <
                                            document_.run().entries.size();
                    view->setSelectedEntry(record ? std::optional<std::size_t>(current.row())
                                                  : std::nullopt);
                });
        // Closed with its own button, it stays closed at the next start.
        connect(profileDock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
            if (!visible && !profileDock_->isVisible() && isVisible() && !isMinimized()) {
                m_.profile->setChecked(false);
            }
        });
    }
    if (profileDock_) {
        profileDock_->setVisible(checked);
    }
}

void MainWindow::createMenus() {
    QMenuBar& bar = *menuBar();
    bar.setObjectName(QStringLiteral("menuBar"));

    // A top-level item without a menu of its own.
    m_.aboutBarItem = bar.addAction(QStringLiteral("@"));
    m_.aboutBarItem->setObjectName(QStringLiteral("Acerca1"));

    QMenu& archivo = *menu(bar, QStringLiteral("archivo"), MainWindow::tr("&Archivo"));
    // No "Guardar": the run is in its file from its first change.
    m_.newRun = item(archivo, QStringLiteral("nuevo"), MainWindow::tr("&Nuevo"),
                     QKeySequence(Qt::CTRL | Qt::Key_N));
    m_.openRun = item(archivo, QStringLiteral("abrir"), MainWindow::tr("&Abrir..."),
                      QKeySequence(Qt::CTRL | Qt::Key_O));
    m_.recentRuns = archivo.addMenu(MainWindow::tr("Abrir &reciente"));
    m_.recentRuns->setObjectName(QStringLiteral("recientes"));
    m_.saveAs = item(archivo, QStringLiteral("guardarComo"), MainWindow::tr("&Guardar como..."),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    fillRecentMenu();
    separator(archivo, QStringLiteral("sepArchivos"));
    m_.print = item(archivo, QStringLiteral("imprimir"), MainWindow::tr("&Imprimir"));
    // Just above Imprimir: runs come in from other programs and leave as a file, then
    // on paper.
    // Mnemonics are one per menu: Imprimir keeps its I, Publicar its P.
    m_.importFile = new QAction(MainWindow::tr("Impor&tar..."), &archivo);
    m_.importFile->setObjectName(QStringLiteral("importar"));
    archivo.insertAction(m_.print, m_.importFile);
    connect(m_.importFile, &QAction::triggered, this, &MainWindow::importFile);
    m_.exportCsv = new QAction(MainWindow::tr("&Exportar CSV..."), &archivo);
    m_.exportCsv->setObjectName(QStringLiteral("exportarCsv"));
    archivo.insertAction(m_.print, m_.exportCsv);
    connect(m_.exportCsv, &QAction::triggered, this, &MainWindow::exportAsCsv);
#ifdef TARQUELA_OFFICE
    // Above the network and the exchange of files: the run leaves for the office server.
    m_.publish = new QAction(MainWindow::tr("&Publicar en la oficina..."), &archivo);
    m_.publish->setObjectName(QStringLiteral("publicar"));
    archivo.insertAction(m_.importFile, m_.publish);
    connect(m_.publish, &QAction::triggered, this, &MainWindow::publishToOffice);
#endif
    // Above Importar: a levelling network of runs and its adjustment, in a window of its
    // own; a residual leads back here, to its run at the section's first record.
    auto* red = new QAction(MainWindow::tr("Re&d de nivelación..."), &archivo);
    red->setObjectName(QStringLiteral("red"));
    archivo.insertAction(m_.importFile, red);
    // Readings straight from a digital level, just above the files it leaves.
    archivo.insertAction(m_.importFile, m_.connectLevel);
    connect(red, &QAction::triggered, this, [this] {
        auto* window = findChild<NetworkWindow*>(QStringLiteral("Red"));
        if (!window) {
            window = new NetworkWindow(
                [this](const QString& path, std::size_t entry) {
                    if (openRunFile(path)) {
                        showRecord(this, entry);
                    }
                },
                this);
            window->setFileChooser(networkFileDialogs(window));
            window->setRunsChooser(networkRunsDialog(window));
            window->followRuns(events_);
        }
        window->show();
        window->raise();
        window->activateWindow();
    });
    separator(archivo, QStringLiteral("sep"));
    m_.quit = item(archivo, QStringLiteral("salir"), MainWindow::tr("&Salir"),
                   QKeySequence(Qt::CTRL | Qt::Key_S));

    QMenu& edicion = *menu(bar, QStringLiteral("edicion"), MainWindow::tr("&Edicion"));
    m_.addEntry = item(edicion, QStringLiteral("añadir"), MainWindow::tr("&Añadir"),
                       QKeySequence(Qt::CTRL | Qt::Key_A));
    m_.deleteLast = item(edicion, QStringLiteral("Borrar"), MainWindow::tr("&Borrar"),
                         QKeySequence(Qt::CTRL | Qt::Key_B));
    // The modes from the keyboard: one key instead of the Tabs to the options and back.
    separator(edicion, QStringLiteral("sepModos"));
    m_.turningPointMode = item(edicion, QStringLiteral("modoCambio"),
                               MainWindow::tr("&Punto de cambio"), QKeySequence(Qt::Key_F5));
    m_.intermediateMode = item(edicion, QStringLiteral("modoIntermedia"),
                               MainWindow::tr("Vista &intermedia"), QKeySequence(Qt::Key_F6));
    // Corrections to records already booked, and the undo of any change. Each item of a
    // menu has a mnemonic of its own, so that Alt and a letter chooses it at once.
    separator(edicion, QStringLiteral("sepCorrecciones"));
    m_.insertRecord =
        item(edicion, QStringLiteral("insertar"), MainWindow::tr("I&nsertar registro"));
    m_.removeRecord =
        item(edicion, QStringLiteral("eliminar"), MainWindow::tr("&Eliminar registro"));
    separator(edicion, QStringLiteral("sepDeshacer"));
    m_.undo = item(edicion, QStringLiteral("deshacer"), MainWindow::tr("Des&hacer"),
                   QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_.redo = item(edicion, QStringLiteral("rehacer"), MainWindow::tr("&Rehacer"));
    m_.redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    separator(edicion, QStringLiteral("Sep1"));
    m_.closing = item(edicion, QStringLiteral("calcular"), MainWindow::tr("Calc&ular"));
    m_.corrections =
        item(edicion, QStringLiteral("correcciones"), MainWindow::tr("Ver c&orrecciones"));
    m_.qualityControl =
        item(edicion, QStringLiteral("calidad"), MainWindow::tr("Control de ca&lidad"));
    // Who levelled the run, when, with what: kept with the run, on every printed page.
    separator(edicion, QStringLiteral("sepDatos"));
    m_.surveyRecord =
        item(edicion, QStringLiteral("datos"), MainWindow::tr("&Datos de la nivelación..."));
    // The level's two-peg test, part of the run's record.
    m_.collimation = item(edicion, QStringLiteral("colimacion"),
                          MainWindow::tr("Prueba de &colimación..."));
    // GSI Online's measurement, F9, while a level is connected (Archivo, Conectar nivel).
    edicion.addAction(m_.measure);

    // How the book is shown; a surveyor's preference, kept for the next start.
    QMenu& ver = *menu(bar, QStringLiteral("ver"), MainWindow::tr("&Ver"));
    m_.bookDigits = item(ver, QStringLiteral("cifrasLibro"), MainWindow::tr("&Cifras del libro"));
    m_.bookDigits->setCheckable(true);
    m_.bookDigits->setChecked(bookDigitsSetting());
    m_.distances = item(ver, QStringLiteral("distancias"), MainWindow::tr("&Distancias"));
    m_.distances->setCheckable(true);
    m_.distances->setChecked(distancesSetting());
    m_.threeWires = item(ver, QStringLiteral("treshilos"), MainWindow::tr("Tres &hilos"));
    m_.threeWires->setCheckable(true);
    m_.threeWires->setChecked(threeWiresSetting());
    m_.profile = item(ver, QStringLiteral("perfil"), MainWindow::tr("&Perfil"));
    m_.profile->setCheckable(true);

    QMenu& ayuda = *menu(bar, QStringLiteral("Ayuda"), MainWindow::tr("A&yuda"));
    m_.help = item(ayuda, QStringLiteral("info"), MainWindow::tr("&Informacion"));
    separator(ayuda, QStringLiteral("sep2"));
    m_.about = item(ayuda, QStringLiteral("Acerca"), MainWindow::tr("&Acerca De .."));
}

} // namespace tarquela
