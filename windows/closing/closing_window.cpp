#include "closing/closing_window.h"

#include "closing/closing_points_model.h"
#include "closing/closure_table_model.h"
#include "closing_texts.h"
#include "collimation_correction.h"
#include "controls/book_text.h"
#include "controls/legacy_fonts.h"
#include "controls/placed_controls.h"
#include "controls/preset_list.h"
#include "controls/utf8_text.h"
#include "controls/whole_text.h"
#include "document/document_events.h"
#include "run_document.h"
#include "tolerance_presets.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace tarquela {
namespace {

const QColor kWithinGreen(0, 110, 0);
const QColor kOutsideRed(170, 0, 0);
const QString kNone = QStringLiteral("—");

QString text(const Decimal& value, const NumberDisplay& display, const char* unit) {
    return QString::fromStdString(shownNumber(value, display)) + QLatin1Char(' ') +
           QLatin1String(unit);
}

QComboBox* comboBox(const QString& name) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    // Sized to a few characters, not to its longest item: the list of turning points of a
    // long run is not measured item by item.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(16);
    auto* list = new QListView(combo);
    list->setUniformItemSizes(true);
    combo->setView(list);
    return combo;
}

QLineEdit* lineEdit(const QString& name) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    return box;
}

QLabel* label(const QString& name, const QString& caption = {}) {
    auto* created = new QLabel(caption);
    created->setObjectName(name);
    created->setWordWrap(true);
    return created;
}

// A note under a control, in the quieter colour of disabled text.
QLabel* note(const QString& name) {
    QLabel* created = label(name);
    setTextColour(*created, created->palette().color(QPalette::Disabled, QPalette::WindowText));
    return created;
}

// A box and its unit on one row of a form.
QWidget* withUnit(QWidget* box, const QString& unit, QWidget* after = nullptr) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box, 1);
    layout->addWidget(new QLabel(unit));
    if (after) {
        layout->addWidget(after, 1);
    }
    return row;
}

// A box and its unit on a row of `form`, with a quiet note under it that says where a
// value shown there comes from.
QLabel* addBoxWithNote(QFormLayout& form, const QString& caption, QLineEdit* box,
                       const QString& unit, const QString& noteName) {
    form.addRow(caption, withUnit(box, unit));
    QLabel* created = note(noteName);
    form.addRow(QString(), created);
    return created;
}

QGroupBox* group(const QString& name, const QString& title, QFormLayout*& form) {
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return box;
}

// Whether an item of a combo box may be chosen.
void enableItem(QComboBox& combo, int row, bool enabled, const QString& why) {
    auto* model = qobject_cast<QStandardItemModel*>(combo.model());
    QStandardItem* item = model ? model->item(row) : nullptr;
    if (item) {
        item->setEnabled(enabled);
        item->setToolTip(enabled ? QString() : why);
    }
}

// Rewriting an unchanged text would move the cursor under the surveyor's hands.
void showText(QLineEdit& box, const QString& shown) {
    if (box.text() != shown) {
        box.setText(shown);
    }
}

// How wide the source under the tolerances is, in characters.
constexpr int kSourceColumns = 62;

// The list of tolerances: none, the presets with their sources, then the custom one.
PresetList<TolerancePreset> tolerances() {
    return {tolerancePresets(), kNoTolerance, kCustomTolerance};
}

// What the chosen tolerance says and where it comes from, under its list.
QString toleranceSource(const ClosingSettings& settings) {
    if (const TolerancePreset* preset = findTolerancePreset(settings.tolerance)) {
        return toQString(toleranceFormula(settings).value_or("")) + QStringLiteral(". ") +
               bookText(preset->bounds) + ClosingWindow::tr("\nFuente: ") +
               bookText(preset->source);
    }
    if (settings.tolerance == kCustomTolerance) {
        return ClosingWindow::tr("Escriba la constante C en mm y elija la base: C √K, con K la "
                                 "longitud nivelada en km, o C √n, con n el número de estaciones.");
    }
    return ClosingWindow::tr("Elija una tolerancia de la lista, o «Personalizada».");
}

} // namespace

ClosingWindow::ClosingWindow(DocumentEvents& events, RefusalBox showRefusal, QWidget* parent)
    : DocumentWindow(events, QStringLiteral("Cierre"), parent), showRefusal_(showRefusal),
      points_(new ClosingPointsModel(document().run(), this)),
      table_(new ClosureTableModel(events, this)) {
    createControls();
    connectCommands();
}

void ClosingWindow::createControls() {
    setWindowTitle(tr("Cierre y compensación de la nivelación"));

    auto* settings = new QVBoxLayout;
    settings->addWidget(createClosingPointGroup());
    settings->addWidget(createToleranceGroup());
    settings->addWidget(createAdjustmentGroup());
    settings->addWidget(createResultGroup());
    settings->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(createTable(), 1);
    c_.closeButton = new QPushButton(tr("&Cerrar"));
    c_.closeButton->setObjectName(QStringLiteral("cmdCerrar"));
    // Enter in a box only finishes what was typed there; it never closes the window.
    c_.closeButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(c_.closeButton);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(settings, 0);
    layout->addLayout(right, 1);
    resize(1000, 660);
}

bool ClosingWindow::event(QEvent* event) {
    const bool taken = DocumentWindow::event(event);
    if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize) &&
        layout() && layout()->hasHeightForWidth()) {
        const int needed =
            std::max(layout()->totalHeightForWidth(width()), layout()->totalMinimumSize().height());
        if (needed != minimumHeight()) {
            setMinimumHeight(needed);
        }
    }
    return taken;
}

QWidget* ClosingWindow::createClosingPointGroup() {
    QFormLayout* form = nullptr;
    QGroupBox* box = group(QStringLiteral("fraPuntoCierre"), tr("Punto de cierre"), form);
    c_.closingPoint = comboBox(QStringLiteral("cboPuntoCierre"));
    c_.closingPoint->setModel(points_);
    c_.closingPoint->setToolTip(
        tr("El punto de cambio de cota conocida en que termina la nivelación: su BM "
           "de partida (circuito) o un segundo BM."));
    form->addRow(tr("&Punto:"), c_.closingPoint);
    c_.knownElevation = lineEdit(QStringLiteral("txtCotaConocida"));
    c_.knownFrom = addBoxWithNote(*form, tr("Cota co&nocida:"), c_.knownElevation,
                                  QStringLiteral("m"), QStringLiteral("lblCotaOrigen"));
    // A second bench mark's height is in the network's register: taken from there by the
    // closing point's name instead of typed again.
    c_.lastNetworkHeight = new QPushButton(tr("Cota de la &red"));
    c_.lastNetworkHeight->setObjectName(QStringLiteral("cmdCotaRed"));
    c_.lastNetworkHeight->setToolTip(
        tr("La cota del punto de cierre en el registro de la última red de nivelación abierta."));
    c_.otherNetworkHeight = new QPushButton(tr("&Otra red..."));
    c_.otherNetworkHeight->setObjectName(QStringLiteral("cmdOtraRed"));
    c_.otherNetworkHeight->setToolTip(
        tr("La cota del punto de cierre en el registro de otra red de nivelación."));
    auto* fromRegister = new QHBoxLayout;
    fromRegister->addWidget(c_.lastNetworkHeight);
    fromRegister->addWidget(c_.otherNetworkHeight);
    fromRegister->addStretch(1);
    form->addRow(QString(), fromRegister);
    for (QPushButton* button : {c_.lastNetworkHeight, c_.otherNetworkHeight}) {
        button->setEnabled(false);
        // Enter in a box takes what was typed; it never asks a register.
        button->setAutoDefault(false);
    }
    return box;
}

QWidget* ClosingWindow::createToleranceGroup() {
    // The list, its source, then the constant and the length: the source stands in the
    // group's column between two forms, whose rows a form would squeeze it among.
    QFormLayout* choice = nullptr;
    QGroupBox* box = group(QStringLiteral("fraTolerancia"), tr("Tolerancia"), choice);
    delete box->layout();
    auto* column = new QVBoxLayout(box);
    choice = new QFormLayout;
    auto* form = new QFormLayout;
    for (QFormLayout* part : {choice, form}) {
        part->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    }
    c_.tolerance = comboBox(QStringLiteral("cboTolerancia"));
    tolerances().fill(*c_.tolerance, [](const TolerancePreset& preset) {
        ClosingSettings chosen;
        chosen.tolerance = preset.name;
        return toleranceSource(chosen);
    });
    choice->addRow(tr("&Tolerancia:"), c_.tolerance);

    // The source is long and holds an address: a read-only text that wraps anywhere,
    // as tall as the longest source of the list (and the notes of Ninguna and
    // Personalizada), so that no source is cut and the rows under it never move.
    auto* source = new WholeText;
    source->setObjectName(QStringLiteral("txtFuente"));
    QPalette quiet = source->palette();
    quiet.setColor(QPalette::Base, quiet.color(QPalette::Window));
    source->setPalette(quiet);
    QStringList sources;
    ClosingSettings chosen;
    for (const auto& name : {kNoTolerance, kCustomTolerance}) {
        chosen.tolerance = name;
        sources << toleranceSource(chosen);
    }
    for (const TolerancePreset& preset : tolerancePresets()) {
        chosen.tolerance = preset.name;
        sources << toleranceSource(chosen);
    }
    source->holdWhole(sources, source->fontMetrics().averageCharWidth() * kSourceColumns);
    c_.sourceText = source;
    column->addLayout(choice);
    column->addWidget(c_.sourceText);
    column->addLayout(form);

    c_.constant = lineEdit(QStringLiteral("txtConstante"));
    c_.basis = new QComboBox;
    c_.basis->setObjectName(QStringLiteral("cboBase"));
    for (ToleranceBasis basis : {ToleranceBasis::Kilometres, ToleranceBasis::SetUps}) {
        c_.basis->addItem(bookText(basisText(basis)));
    }
    form->addRow(tr("Con&stante C:"), withUnit(c_.constant, QStringLiteral("mm"), c_.basis));

    c_.length = lineEdit(QStringLiteral("txtLongitud"));
    c_.length->setToolTip(
        tr("La longitud nivelada hasta el punto de cierre. En blanco: la suma de las distancias "
           "registradas, cuando todas las estaciones las tienen."));
    c_.lengthFrom = addBoxWithNote(*form, tr("&Longitud K:"), c_.length, QStringLiteral("km"),
                                   QStringLiteral("lblLongitudOrigen"));
    return box;
}

QWidget* ClosingWindow::createAdjustmentGroup() {
    QFormLayout* form = nullptr;
    QGroupBox* box = group(QStringLiteral("fraCompensacion"), tr("Compensación"), form);
    c_.method = new QComboBox;
    c_.method->setObjectName(QStringLiteral("cboMetodo"));
    for (AdjustmentMethod method : {AdjustmentMethod::BySetUps, AdjustmentMethod::ByDistance}) {
        c_.method->addItem(bookText(methodText(method)));
    }
    form->addRow(tr("&Método:"), c_.method);
    c_.adjustedPoints = new QComboBox;
    c_.adjustedPoints->setObjectName(QStringLiteral("cboPuntos"));
    for (AdjustedPoints points :
         {AdjustedPoints::TurningPoints, AdjustedPoints::TurningPointsAndIntermediates}) {
        c_.adjustedPoints->addItem(bookText(pointsText(points)));
    }
    form->addRow(tr("P&untos:"), c_.adjustedPoints);
    return box;
}

QWidget* ClosingWindow::createResultGroup() {
    QFormLayout* form = nullptr;
    QGroupBox* box = group(QStringLiteral("fraResultado"), tr("Resultado"), form);
    c_.computedElevation = label(QStringLiteral("lblCotaCalculada"));
    form->addRow(tr("Cota calculada:"), c_.computedElevation);
    c_.knownShown = label(QStringLiteral("lblConocida"));
    form->addRow(tr("Cota conocida:"), c_.knownShown);
    c_.misclosure = label(QStringLiteral("lblError"));
    c_.misclosure->setToolTip(tr("e = cota calculada − cota conocida"));
    form->addRow(tr("Error de cierre e:"), c_.misclosure);
    c_.allowed = label(QStringLiteral("lblAdmisible"));
    form->addRow(tr("Error admisible:"), c_.allowed);
    c_.verdict = label(QStringLiteral("lblVeredicto"));
    c_.verdict->setFont(defaultControlFont({.bold = true}));
    form->addRow(tr("Veredicto:"), c_.verdict);
    c_.warning = label(QStringLiteral("lblAviso"));
    // A note of the run as it stands (an open run, a missing distance) wraps to the group.
    c_.warning->setWordWrap(true);
    form->addRow(c_.warning);
    return box;
}

QWidget* ClosingWindow::createTable() {
    c_.adjustmentTable = new QTableView;
    QTableView& table = *c_.adjustmentTable;
    table.setObjectName(QStringLiteral("tblCompensacion"));
    table.setModel(table_);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setWordWrap(false);
    table.setAlternatingRowColors(true);
    // The record column numbers the rows; fixed row heights keep a long run quick.
    table.verticalHeader()->hide();
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 6);
    table.horizontalHeader()->setSectionsClickable(false);
    table.horizontalHeader()->setStretchLastSection(true);
    table.horizontalHeader()->setDefaultSectionSize(
        table.fontMetrics().horizontalAdvance(tr("Corrección (mm)")) + 20);
    table.setColumnWidth(ClosureTableModel::Record,
                         table.fontMetrics().horizontalAdvance(tr("Registro")) + 20);
    return c_.adjustmentTable;
}

void ClosingWindow::connectCommands() {
    connect(c_.closingPoint, &QComboBox::activated, this, &ClosingWindow::chooseClosingPoint);
    takeWhenLeft(c_.knownElevation, [this] { takeKnownElevation(); });
    connect(c_.tolerance, &QComboBox::activated, this, &ClosingWindow::chooseTolerance);
    takeWhenLeft(c_.constant, [this] { takeConstant(); });
    connect(c_.basis, &QComboBox::activated, this, &ClosingWindow::chooseBasis);
    takeWhenLeft(c_.length, [this] { takeLength(); });
    connect(c_.method, &QComboBox::activated, this, &ClosingWindow::chooseMethod);
    connect(c_.adjustedPoints, &QComboBox::activated, this, &ClosingWindow::choosePoints);
    connect(c_.lastNetworkHeight, &QPushButton::clicked, this,
            [this] { takeRegisterHeight(false); });
    connect(c_.otherNetworkHeight, &QPushButton::clicked, this,
            [this] { takeRegisterHeight(true); });
    connect(c_.closeButton, &QPushButton::clicked, this, &ClosingWindow::close);
}

bool ClosingWindow::takeChange(const DocumentChange& change) {
    // The closure and the list of closing points follow the records from the first one
    // reduced again; a change to the settings alone closes the run again from its end.
    const int record = change.firstReducedRecord();
    const std::size_t first =
        record > 0 ? static_cast<std::size_t>(record - 1) : document().run().entries.size();
    table_->bookChanged(first);
    points_->changedFrom(first);
    return true;
}

void ClosingWindow::refresh() {
    table_->recompute();
    points_->update();
    showSettings();
    showResults();
}

void ClosingWindow::showSettings() {
    const Run& run = document().run();
    const ClosingSettings& settings = run.closing;
    const Closure& closure = table_->closure();

    c_.closingPoint->setCurrentIndex(points_->rowOf(settings.closingRecord));
    defaultKnown_ =
        settings.knownElevation ? std::nullopt : defaultKnownElevation(run, closure.closingIndex);
    showText(*c_.knownElevation,
             toQString(settings.knownElevation.value_or(defaultKnown_.value_or(""))));
    if (fromRegister_ && settings.knownElevation != fromRegister_->height) {
        fromRegister_.reset();
    }
    c_.knownFrom->setText(defaultKnown_ ? tr("La cota del BM: el punto de cierre lleva su nombre "
                                             "(circuito).")
                          : fromRegister_
                              ? tr("Del registro: %1.").arg(toQString(fromRegister_->from))
                              : QString());

    c_.tolerance->setCurrentIndex(tolerances().rowOf(settings.tolerance));
    c_.sourceText->setPlainText(toleranceSource(settings));
    const bool custom = settings.tolerance == kCustomTolerance;
    c_.constant->setEnabled(custom);
    c_.basis->setEnabled(custom);
    showText(*c_.constant, toQString(settings.customConstant));
    c_.basis->setCurrentIndex(static_cast<int>(settings.customBasis));

    // K is wanted for a tolerance in √K; from the sight distances unless typed.
    c_.length->setEnabled(chosenBasis(settings) != ToleranceBasis::SetUps);
    showText(*c_.length, toQString(settings.lengthKm.value_or("")));
    c_.length->setPlaceholderText(
        closure.lengthFromDistances ? QString::fromStdString(closure.lengthKm->text()) : QString());
    c_.lengthFrom->setText(
        closure.lengthFromDistances ? tr("La suma de las distancias registradas.") : QString());

    enableItem(*c_.method, static_cast<int>(AdjustmentMethod::ByDistance),
               closure.distancesRecorded,
               tr("Necesita las distancias de todas las visuales hasta el punto de "
                  "cierre."));
    c_.method->setCurrentIndex(static_cast<int>(settings.method));
    c_.adjustedPoints->setCurrentIndex(static_cast<int>(settings.points));
}

void ClosingWindow::showResults() {
    const Closure& closure = table_->closure();
    QStringList notes;
    for (std::string_view line : closureNotes(closure)) {
        notes << bookText(line);
    }
    // The readings' correction for the level's collimation is the grid's derived column:
    // the closure above is the booked readings', and what the corrected ones give is said.
    const Run& run = document().run();
    if (correctsForCollimation(run) && closure.open) {
        // Not closed yet: there is no closure, booked or corrected, to speak of.
        notes << tr("Lecturas corregidas por la colimación (columna «Cota corr.»).");
    } else if (correctsForCollimation(run)) {
        const std::optional<Decimal> corrected =
            collimationCorrectedMisclosureMm(document().correctedElevations(),
                                             closure.closingIndex, closure.known);
        notes << (corrected
                      ? tr("Lecturas corregidas por la colimación (columna «Cota "
                           "corr.»): con ellas, e = %1. El cierre de abajo es el de las "
                           "lecturas anotadas.")
                            .arg(text(*corrected, millimetreDisplay(events().display()), "mm"))
                      : tr("Lecturas corregidas por la colimación (columna «Cota "
                           "corr.»); sin el cierre con ellas, que necesita las distancias "
                           "de todas las visuales hasta el punto de cierre."));
    }
    c_.warning->setText(notes.join(QLatin1Char('\n')));
    if (closure.open) {
        for (QLabel* result :
             {c_.computedElevation, c_.knownShown, c_.misclosure, c_.allowed, c_.verdict}) {
            result->setText(kNone);
        }
        setTextColour(*c_.verdict, palette().color(QPalette::WindowText));
        return;
    }
    const NumberDisplay display = events().display();
    c_.computedElevation->setText(text(closure.computed, display, "m"));
    c_.knownShown->setText(text(closure.known, display, "m"));
    c_.misclosure->setText(text(closure.misclosureMm, millimetreDisplay(display), "mm"));
    if (closure.allowableMm) {
        c_.allowed->setText(
            text(*closure.allowableMm, allowableDisplay(display), "mm") + QStringLiteral("  (") +
            toQString(toleranceFormula(document().run().closing).value_or("")) +
            QStringLiteral(", ") +
            toQString(toleranceArgument(document().run().closing, closure).value_or("")) +
            QLatin1Char(')'));
    } else {
        c_.allowed->setText(kNone);
    }
    if (closure.verdict) {
        c_.verdict->setText(bookText(verdictText(*closure.verdict)));
        setTextColour(*c_.verdict,
                      *closure.verdict == Verdict::Within ? kWithinGreen : kOutsideRed);
    } else {
        c_.verdict->setText(kNone);
        setTextColour(*c_.verdict, palette().color(QPalette::WindowText));
    }
}

void ClosingWindow::change(const std::function<void(ClosingSettings&)>& edit) {
    ClosingSettings settings = document().run().closing;
    edit(settings);
    if (auto refusal = document().setClosing(settings)) {
        showRefusal_(this, *refusal);
    }
    // Shown as the run now holds them, whether the change was kept, refused or none
    // (what was typed may say what the run holds already, in other words).
    table_->bookChanged(document().run().entries.size());
    refresh();
}

void ClosingWindow::chooseClosingPoint(int row) {
    change([&](ClosingSettings& settings) {
        const std::optional<int> record = points_->recordAt(row);
        // A known elevation belongs to its point: another point starts from its own.
        if (record != settings.closingRecord) {
            settings.knownElevation.reset();
        }
        settings.closingRecord = record;
    });
}

void ClosingWindow::takeKnownElevation() {
    const std::string typed = c_.knownElevation->text().toStdString();
    change([&](ClosingSettings& settings) {
        // Left as shown, the bench mark's elevation stays the default it is.
        if (!settings.knownElevation && typed == defaultKnown_.value_or("")) {
            return;
        }
        settings.knownElevation = typed;
    });
}

void ClosingWindow::setRegisterLookup(RegisterLookup lookup) {
    lookup_ = std::move(lookup);
    for (QPushButton* button : {c_.lastNetworkHeight, c_.otherNetworkHeight}) {
        button->setEnabled(static_cast<bool>(lookup_));
    }
}

void ClosingWindow::takeRegisterHeight(bool another) {
    const Run& run = document().run();
    const std::size_t closing = table_->closure().closingIndex;
    if (!lookup_ || closing >= run.entries.size()) {
        return;
    }
    const std::string& point = run.entries[closing].point;
    const RegisterAnswer answer = lookup_(point, another);
    if (const auto* refusal = std::get_if<std::string>(&answer)) {
        showRefusal_(this,
                     Message{*refusal, ClosingWindow::tr("Cota de la red").toStdString(), {}});
        return;
    }
    const auto* found = std::get_if<RegisterHeight>(&answer);
    if (!found) {
        return;
    }
    fromRegister_ = *found;
    const std::string height = found->height;
    change([&](ClosingSettings& settings) { settings.knownElevation = height; });
}

void ClosingWindow::chooseTolerance(int row) {
    change([&](ClosingSettings& settings) { settings.tolerance = tolerances().nameAt(row); });
}

void ClosingWindow::takeConstant() {
    const std::string typed = c_.constant->text().toStdString();
    change([&](ClosingSettings& settings) { settings.customConstant = typed; });
}

void ClosingWindow::chooseBasis(int row) {
    change([&](ClosingSettings& settings) {
        settings.customBasis = static_cast<ToleranceBasis>(row);
    });
}

void ClosingWindow::takeLength() {
    const std::string typed = c_.length->text().toStdString();
    change([&](ClosingSettings& settings) {
        // Blank: the sum of the sight distances.
        settings.lengthKm = c_.length->text().trimmed().isEmpty()
                                ? std::nullopt
                                : std::optional<std::string>(typed);
    });
}

void ClosingWindow::chooseMethod(int row) {
    change(
        [&](ClosingSettings& settings) { settings.method = static_cast<AdjustmentMethod>(row); });
}

void ClosingWindow::choosePoints(int row) {
    change([&](ClosingSettings& settings) { settings.points = static_cast<AdjustedPoints>(row); });
}

} // namespace tarquela
