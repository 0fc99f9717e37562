// The window `Red`: its controls and the commands they run.

#include "network/network_window.h"
#include "network/natural_order.h"
#include "network/network_table_model.h"

#include "document/document_events.h"

#include "controls/run_paths.h"
#include "standards.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace tarquela {
namespace {

QPushButton* button(QWidget* parent, QLayout* layout, const char* name, const QString& caption) {
    auto* created = new QPushButton(caption, parent);
    created->setObjectName(QString::fromUtf8(name));
    layout->addWidget(created);
    return created;
}

QTableView* table(QWidget* parent, const char* name, QAbstractItemModel* model,
                  bool sortable = false) {
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromUtf8(name));
    if (sortable) {
        auto* sorted = new NaturalOrder(view);
        sorted->setSourceModel(model);
        view->setModel(sorted);
        view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        view->setSortingEnabled(true);
    } else {
        view->setModel(model);
    }
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->setVisible(false);
    // A heading that reads longer (in English, "Height difference (m)") widens its column
    // rather than being cut.
    QHeaderView* header = view->horizontalHeader();
    for (int column = 0; column < model->columnCount(); ++column) {
        header->resizeSection(
            column, std::max(header->defaultSectionSize(), header->sectionSizeHint(column)));
    }
    return view;
}

// A row named by a run's file or by a loop's points, often long: the column that names it
// takes the name's width instead of cutting it or wrapping it onto lines of its own.
void fitNamingColumn(QTableView* view, int column = 0) {
    QHeaderView* header = view->horizontalHeader();
    if (column == view->model()->columnCount() - 1) {
        // A stretched last column is only as wide as the window leaves it.
        header->setStretchLastSection(false);
    }
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

NetworkWindow::NetworkWindow(RunOpener openRun, QWidget* parent)
    : QWidget(parent, Qt::Window), openRun_(std::move(openRun)) {
    refuse_ = [](QWidget* window, const QString& message) {
        QMessageBox::warning(window, tr("Red de nivelación"), message);
    };
    createControls();
    connectCommands();
    document_.addObserver(this);
    showDocument();
}

NetworkWindow::~NetworkWindow() {
    document_.removeObserver(this);
}

void NetworkWindow::followRuns(DocumentEvents& events) {
    // A booking here changes no run of the office: its server is asked when the window
    // is shown or brought to the front, not at every reading.
    connect(&events, &DocumentEvents::changed, this, [this] {
        if (!document_.isShared()) {
            document_.refreshIfChanged();
        }
    });
}

void NetworkWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    document_.refreshIfChanged();
}

void NetworkWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        document_.refreshIfChanged();
    }
}

void NetworkWindow::createControls() {
    setObjectName(QStringLiteral("Red"));
    setWindowTitle(tr("Red de nivelación"));
    resize(1000, 640);
    auto* layout = new QVBoxLayout(this);

    auto* files = new QHBoxLayout;
    c_.fileName = new QLabel(tr("Ninguna red abierta"), this);
    c_.fileName->setObjectName(QStringLiteral("lblArchivo"));
    files->addWidget(c_.fileName, 1);
    c_.newNetwork = button(this, files, "nuevaRed", tr("&Nueva red..."));
    c_.openNetwork = button(this, files, "abrirRed", tr("&Abrir red..."));
#ifdef TARQUELA_OFFICE
    c_.openOffice = button(this, files, "abrirOficina", tr("Abrir de la o&ficina..."));
#endif
    c_.importGama = button(this, files, "importarGama", tr("Importar &Gama..."));
    c_.exportGama = button(this, files, "exportarGama", tr("E&xportar Gama..."));
    c_.pdf = button(this, files, "pdf", tr("&PDF..."));
    c_.undo = button(this, files, "deshacer", tr("&Deshacer"));
    c_.redo = button(this, files, "rehacer", tr("&Rehacer"));
    layout->addLayout(files);

    c_.tabs = new QTabWidget(this);
    c_.tabs->setObjectName(QStringLiteral("pestanas"));
    layout->addWidget(c_.tabs, 1);

    points_ = new NetworkTableModel(markCells(), this);
    auto* pointsPage = new QWidget(c_.tabs);
    auto* pointsLayout = new QVBoxLayout(pointsPage);
    c_.marksView = table(pointsPage, "tblPuntos", points_, true);
    pointsLayout->addWidget(c_.marksView);
    auto* pointButtons = new QHBoxLayout;
    c_.addPoint = button(pointsPage, pointButtons, "añadirPunto", tr("A&ñadir punto"));
    c_.removePoint = button(pointsPage, pointButtons, "eliminarPunto", tr("&Eliminar punto"));
    c_.importPoints = button(pointsPage, pointButtons, "importarPuntos", tr("Importar puntos (CS&V)..."));
    c_.writeHeights = button(pointsPage, pointButtons, "escribirCotas",
           tr("Escri&bir las cotas compensadas en el registro"));
    pointButtons->addStretch();
    pointsLayout->addLayout(pointButtons);
    c_.tabs->addTab(pointsPage, tr("Puntos"));

    lines_ = new NetworkTableModel(lineCells(), this);
    auto* linesPage = new QWidget(c_.tabs);
    auto* linesLayout = new QVBoxLayout(linesPage);
    c_.linesView = table(linesPage, "tblLineas", lines_);
    c_.linesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fitNamingColumn(c_.linesView);
    linesLayout->addWidget(c_.linesView, 1);
    auto* lineButtons = new QHBoxLayout;
    c_.addRun = button(linesPage, lineButtons, "añadirLinea", tr("Añadir &libreta..."));
    c_.removeRun = button(linesPage, lineButtons, "quitarLinea", tr("&Quitar libreta"));
    c_.updateRun = button(linesPage, lineButtons, "actualizarLinea", tr("Act&ualizar libreta"));
    lineButtons->addStretch();
    linesLayout->addLayout(lineButtons);
    // The sections the runs give between the register's marks; K is typed where the run
    // has no sight distances to give it.
    sections_ = new NetworkTableModel(sectionCells(), this);
    c_.sectionsView = table(linesPage, "tblTramos", sections_);
    fitNamingColumn(c_.sectionsView);
    linesLayout->addWidget(c_.sectionsView, 2);
    c_.tabs->addTab(linesPage, tr("Líneas"));

    pairs_ = new NetworkTableModel(pairCells(), this);
    c_.pairsView = table(c_.tabs, "tblIdaVuelta", pairs_, true);
    c_.pairsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    c_.tabs->addTab(c_.pairsView, tr("Ida y vuelta"));

    loops_ = new NetworkTableModel(loopCells(), this);
    c_.loopsView = table(c_.tabs, "tblCircuitos", loops_, true);
    c_.loopsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fitNamingColumn(c_.loopsView);
    c_.tabs->addTab(c_.loopsView, tr("Circuitos"));

    links_ = new NetworkTableModel(linkCells(), this);
    c_.linksView = table(c_.tabs, "tblEnlaces", links_, true);
    c_.linksView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fitNamingColumn(c_.linksView, 2); // the run the link was levelled in
    c_.tabs->addTab(c_.linksView, tr("Entre fijos"));

    auto* adjustmentPage = new QWidget(c_.tabs);
    auto* adjustmentLayout = new QVBoxLayout(adjustmentPage);
    auto* settings = new QFormLayout;
    c_.weights = new QComboBox(adjustmentPage);
    c_.weights->setObjectName(QStringLiteral("cboPesos"));
    for (auto basis : {network::WeightBasis::Length, network::WeightBasis::SetUps,
                       network::WeightBasis::Given}) {
        c_.weights->addItem(text(network::weightBasisText(basis)));
    }
    settings->addRow(tr("Pes&os"), c_.weights);
    c_.aprioriSigma = new QLineEdit(adjustmentPage);
    c_.aprioriSigma->setObjectName(QStringLiteral("txtSigma0"));
    settings->addRow(tr("σ₀ a pr&iori (mm)"), c_.aprioriSigma);
    c_.confidence = new QLineEdit(adjustmentPage);
    c_.confidence->setObjectName(QStringLiteral("txtConfianza"));
    settings->addRow(tr("&Confianza"), c_.confidence);
    // Data snooping: Baarda's w-test at α₀, finding a bias of the minimal detectable size
    // with the power β₀; the B-method takes the global test's α from both.
    c_.snoopingSignificance = new QLineEdit(adjustmentPage);
    c_.snoopingSignificance->setObjectName(QStringLiteral("txtAlfa0"));
    settings->addRow(tr("Prueba &w: significación α₀"), c_.snoopingSignificance);
    c_.snoopingPower = new QLineEdit(adjustmentPage);
    c_.snoopingPower->setObjectName(QStringLiteral("txtBeta0"));
    settings->addRow(tr("Prueba w: potencia β₀ para &hallar el error mínimo detectable"),
                     c_.snoopingPower);
    c_.bMethod = new QCheckBox(tr("Prueba global por el método B de Baarda (α de α₀ &y β₀)"),
                               adjustmentPage);
    c_.bMethod->setObjectName(QStringLiteral("chkMetodoB"));
    settings->addRow(c_.bMethod);
    c_.aposteriori =
        new QCheckBox(tr("Desviaciones &típicas con s₀ (a posteriori)"), adjustmentPage);
    c_.aposteriori->setObjectName(QStringLiteral("chkAposteriori"));
    settings->addRow(c_.aposteriori);
    c_.weightFixed = new QCheckBox(tr("Puntos fi&jos con peso por su σ"), adjustmentPage);
    c_.weightFixed->setObjectName(QStringLiteral("chkPesoFijos"));
    settings->addRow(c_.weightFixed);
    c_.minimalConstraints = new QCheckBox(tr("&Sin punto fijo, mantener un punto (mínimas restricciones)"),
                                  adjustmentPage);
    c_.minimalConstraints->setObjectName(QStringLiteral("chkMinimas"));
    settings->addRow(c_.minimalConstraints);
    c_.standard = new QComboBox(adjustmentPage);
    c_.standard->setObjectName(QStringLiteral("cboNorma"));
    c_.standard->addItem(tr("Tolerancias propias de la red"));
    for (const StandardPreset& preset : standardPresets()) {
        c_.standard->addItem(
            QString::fromUtf8(preset.name.data(), static_cast<int>(preset.name.size())));
    }
    settings->addRow(tr("Nor&ma"), c_.standard);
    adjustmentLayout->addLayout(settings);
    c_.summary = new QLabel(adjustmentPage);
    c_.summary->setObjectName(QStringLiteral("lblResumen"));
    c_.summary->setWordWrap(true);
    c_.summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    adjustmentLayout->addWidget(c_.summary);
    // What the surveyor should know of the network's inputs: marks no observation reaches,
    // and marks a GNU Gama file used without declaring them.
    c_.warnings = new QLabel(adjustmentPage);
    c_.warnings->setObjectName(QStringLiteral("lblAvisos"));
    c_.warnings->setWordWrap(true);
    c_.warnings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    c_.warnings->hide();
    adjustmentLayout->addWidget(c_.warnings);
    // The heights beside the observations, each the page's whole height below the
    // settings: a network of many marks is read down its list, not through four rows.
    auto* results = new QSplitter(Qt::Horizontal, adjustmentPage);
    results->setObjectName(QStringLiteral("divisorResultados"));
    heights_ = new NetworkTableModel(heightCells(), this);
    c_.heightsView = table(results, "tblCotas", heights_, true);
    c_.heightsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results->addWidget(c_.heightsView);
    observations_ = new NetworkTableModel(observationCells(), this);
    c_.observationsView = table(results, "tblObservaciones", observations_, true);
    c_.observationsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The last column names the run and the record a residual leads to.
    fitNamingColumn(c_.observationsView, observations_->columnCount() - 1);
    results->addWidget(c_.observationsView);
    results->setStretchFactor(0, 1);
    results->setStretchFactor(1, 2);
    adjustmentLayout->addWidget(results, 1);
    c_.tabs->addTab(adjustmentPage, tr("Compensación"));
}

void NetworkWindow::connectCommands() {
    const auto on = [this](QPushButton* button, void (NetworkWindow::*command)()) {
        connect(button, &QPushButton::clicked, this, command);
    };
    on(c_.newNetwork, &NetworkWindow::newNetworkFile);
    on(c_.openNetwork, &NetworkWindow::openNetworkFile);
    if (c_.openOffice) {
        on(c_.openOffice, &NetworkWindow::openOfficeNetwork);
    }
    on(c_.importGama, &NetworkWindow::importGama);
    on(c_.exportGama, &NetworkWindow::exportGama);
    on(c_.pdf, &NetworkWindow::printPdf);
    on(c_.undo, &NetworkWindow::undo);
    on(c_.redo, &NetworkWindow::redo);
    on(c_.addPoint, &NetworkWindow::addPoint);
    on(c_.removePoint, &NetworkWindow::removePoint);
    on(c_.importPoints, &NetworkWindow::importPoints);
    on(c_.writeHeights, &NetworkWindow::writeHeights);
    on(c_.addRun, &NetworkWindow::addRun);
    on(c_.removeRun, &NetworkWindow::removeRun);
    on(c_.updateRun, &NetworkWindow::updateRun);
    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, this, &NetworkWindow::undo);
    auto* redoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), this);
    connect(redoKey, &QShortcut::activated, this, &NetworkWindow::redo);

    connect(c_.weights, &QComboBox::activated, this, [this] { settingsEdited(); });
    connect(c_.standard, &QComboBox::activated, this, [this] { settingsEdited(); });
    connect(c_.aprioriSigma, &QLineEdit::editingFinished, this, [this] { settingsEdited(); });
    for (QLineEdit* field : {c_.confidence, c_.snoopingSignificance, c_.snoopingPower}) {
        connect(field, &QLineEdit::editingFinished, this, [this] { settingsEdited(); });
    }
    for (QCheckBox* box : {c_.aposteriori, c_.weightFixed, c_.minimalConstraints, c_.bMethod}) {
        connect(box, &QCheckBox::clicked, this, [this] { settingsEdited(); });
    }
    connect(c_.observationsView, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { observationActivated(sourceRow(index)); });
}

int NetworkWindow::sourceRow(const QModelIndex& index) {
    const auto* sorted = qobject_cast<const QSortFilterProxyModel*>(index.model());
    return sorted ? sorted->mapToSource(index).row() : index.row();
}

void NetworkWindow::refuse(const QString& message) {
    if (refuse_) {
        refuse_(this, message);
    }
}

bool NetworkWindow::done(const network::Refusal& refusal) {
    if (!refusal) {
        return true;
    }
    refuse(text(*refusal));
    // A cell typed over shows the document's value again, and so do the boxes.
    filling_ = true;
    points_->refresh();
    sections_->refresh();
    fillSettings();
    filling_ = false;
    return false;
}

bool NetworkWindow::opened(const std::optional<StoreFailure>& failure, const QString& verb,
                           const QString& path) {
    if (failure) {
        refuse(tr("No se pudo %1 «%2»: %3")
                   .arg(verb, QFileInfo(path).fileName(), text(storeFailureReason(*failure))));
    }
    return !failure;
}

bool NetworkWindow::openNetwork(const QString& path) {
    return opened(document_.openFile(toPath(path)), tr("abrir"), path);
}

bool NetworkWindow::newNetwork(const QString& path, const network::NetworkContent& content,
                               std::vector<std::string> undeclared) {
    return opened(document_.createFile(toPath(path), content, std::move(undeclared)),
                  tr("crear"), path);
}

void NetworkWindow::undo() {
    done(document_.undo());
}

void NetworkWindow::redo() {
    done(document_.redo());
}

void NetworkWindow::newNetworkFile() {
    if (const QString path = chooser_ ? chooser_(NetworkQuestion::NewNetwork) : QString();
        !path.isEmpty()) {
        newNetwork(path);
    }
}

void NetworkWindow::openNetworkFile() {
    if (const QString path = chooser_ ? chooser_(NetworkQuestion::OpenNetwork) : QString();
        !path.isEmpty()) {
        openNetwork(path);
    }
}

} // namespace tarquela
