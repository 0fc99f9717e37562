#include "control/control_window.h"

#include "control/control_table_model.h"
#include "controls/book_text.h"
#include "controls/legacy_fonts.h"
#include "controls/preset_list.h"
#include "controls/utf8_text.h"
#include "document/document_events.h"
#include "messages.h"
#include "run_checker.h"
#include "run_document.h"
#include "standards.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace tarquela {
namespace {

// The names of the custom limits' boxes, in the order of Limit.
constexpr std::array<const char*, kLimitCount> kLimitBoxes = {
    "txtVisual",        "txtDifEstacion", "txtDifAcumulada", "txtLecturaMinima",
    "txtLecturaMaxima", "txtDifDoble",    "txtSeccion",      "txtCircuito"};

// The list of standards: none, the presets with their sources, then the custom one.
PresetList<StandardPreset> standards() {
    return {standardPresets(), kNoStandard, kCustomStandard};
}

QString presetSource(const StandardPreset& preset) {
    return bookText(preset.bounds) + ControlWindow::tr("\nFuente: ") + bookText(preset.source);
}

} // namespace

ControlWindow::ControlWindow(DocumentEvents& events, RefusalBox showRefusal, QWidget* parent)
    : DocumentWindow(events, QStringLiteral("Control"), parent), showRefusal_(showRefusal),
      table_(new ControlTableModel(document().run(), document().checks(), this)) {
    createControls();
    connectCommands();
}

void ControlWindow::createControls() {
    setWindowTitle(tr("Control de calidad"));

    auto* left = new QVBoxLayout;
    left->addWidget(createStandardGroup());
    left->addWidget(createLimitsGroup());
    left->addStretch(1);

    tblControl_ = new QTableView;
    tblControl_->setObjectName(QStringLiteral("tblControl"));
    tblControl_->setModel(table_);
    tblControl_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblControl_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblControl_->setWordWrap(false);
    tblControl_->setAlternatingRowColors(true);
    tblControl_->verticalHeader()->hide();
    tblControl_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblControl_->verticalHeader()->setDefaultSectionSize(tblControl_->fontMetrics().height() + 6);
    tblControl_->horizontalHeader()->setStretchLastSection(true);
    tblControl_->setColumnWidth(
        ControlTableModel::CheckName,
        tblControl_->fontMetrics().horizontalAdvance(tr("Diferencia de estación (instrumento)")) +
            16);

    lblResumen_ = new QLabel;
    lblResumen_->setObjectName(QStringLiteral("lblResumen"));
    lblResumen_->setWordWrap(true);
    lblResumen_->setFont(defaultControlFont({.bold = true}));

    cmdCerrar_ = new QPushButton(tr("&Cerrar"));
    cmdCerrar_->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblResumen_, 1);
    buttons->addWidget(cmdCerrar_);

    auto* right = new QVBoxLayout;
    right->addWidget(tblControl_, 1);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    layout->addLayout(right, 1);
    resize(1050, 620);
}

QWidget* ControlWindow::createStandardGroup() {
    auto* box = new QGroupBox(tr("Norma"));
    box->setObjectName(QStringLiteral("fraNorma"));
    auto* layout = new QVBoxLayout(box);
    cboNorma_ = new QComboBox;
    cboNorma_->setObjectName(QStringLiteral("cboNorma"));
    standards().fill(*cboNorma_, presetSource);
    layout->addWidget(cboNorma_);

    txtFuente_ = new QTextBrowser;
    txtFuente_->setObjectName(QStringLiteral("txtFuenteNorma"));
    txtFuente_->setFrameShape(QFrame::NoFrame);
    txtFuente_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette quiet = txtFuente_->palette();
    quiet.setColor(QPalette::Base, quiet.color(QPalette::Window));
    txtFuente_->setPalette(quiet);
    txtFuente_->setFixedHeight(txtFuente_->fontMetrics().lineSpacing() * 8 + 8);
    layout->addWidget(txtFuente_);
    box->setMinimumWidth(txtFuente_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    return box;
}

QWidget* ControlWindow::createLimitsGroup() {
    auto* box = new QGroupBox(tr("Límites"));
    box->setObjectName(QStringLiteral("fraLimites"));
    auto* form = new QFormLayout(box);
    for (std::size_t i = 0; i < kLimitCount; ++i) {
        const auto limit = static_cast<Limit>(i);
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(kLimitBoxes[i]));
        limits_.append(edit);
        auto* row = new QWidget;
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(edit, 1);
        rowLayout->addWidget(new QLabel(toQString(limitUnit(limit))));
        form->addRow(bookText(limitName(limit)) + QLatin1Char(':'), row);
    }
    return box;
}

void ControlWindow::connectCommands() {
    connect(cboNorma_, &QComboBox::activated, this, &ControlWindow::cboNorma_Click);
    for (std::size_t i = 0; i < kLimitCount; ++i) {
        connect(limits_[static_cast<qsizetype>(i)], &QLineEdit::editingFinished, this,
                [this, i] { txtLimite_LostFocus(static_cast<Limit>(i)); });
    }
    connect(cmdCerrar_, &QPushButton::clicked, this, &ControlWindow::close);
}

bool ControlWindow::takeChange(const DocumentChange& change) {
    return change.runOpened || change.standard || !change.checks.empty();
}

void ControlWindow::refresh() {
    table_->reload();
    showStandard();
    const RunChecker& checks = document().checks();
    if (const std::optional<Standard>& standard = checks.standard()) {
        lblResumen_->setText(toQString(summaryText(checks.check(), *standard)));
    } else if (document().run().standard.name == kCustomStandard) {
        lblResumen_->setText(tr("Un límite de la norma personalizada no es un número: "
                                "corríjalo para comprobar la libreta."));
    } else {
        lblResumen_->setText(tr("Elija la norma con que se comprueba la libreta."));
    }
}

void ControlWindow::showStandard() {
    const StandardSettings& settings = document().run().standard;
    cboNorma_->setCurrentIndex(standards().rowOf(settings.name));
    const StandardPreset* preset = findStandardPreset(settings.name);
    const bool custom = settings.name == kCustomStandard;
    if (preset) {
        txtFuente_->setPlainText(presetSource(*preset));
    } else if (custom) {
        txtFuente_->setPlainText(
            tr("Escriba los límites de la norma; uno en blanco no se comprueba."));
    } else {
        txtFuente_->setPlainText(tr("Elija una norma de la lista, o «Personalizada»."));
    }
    for (std::size_t i = 0; i < kLimitCount; ++i) {
        const QString shown = preset   ? toQString(preset->limits[i])
                              : custom ? toQString(settings.custom[i])
                                       : QString();
        if (limits_[static_cast<qsizetype>(i)]->text() != shown) {
            limits_[static_cast<qsizetype>(i)]->setText(shown);
        }
        limits_[static_cast<qsizetype>(i)]->setReadOnly(!custom);
        limits_[static_cast<qsizetype>(i)]->setEnabled(custom ||
                                                       (preset && !preset->limits[i].empty()));
    }
}

void ControlWindow::change(const std::function<void(StandardSettings&)>& edit) {
    StandardSettings settings = document().run().standard;
    edit(settings);
    if (auto refusal = document().setStandard(settings)) {
        showRefusal_(this, *refusal);
        // The controls go back to what the run holds.
        refresh();
    }
}

void ControlWindow::cboNorma_Click(int row) {
    change([&](StandardSettings& settings) {
        const StandardPreset* was = findStandardPreset(settings.name);
        settings.name = standards().nameAt(row);
        // A custom standard not typed yet starts from the preset that was chosen.
        const bool blank = std::all_of(settings.custom.begin(), settings.custom.end(),
                                       [](const std::string& text) { return text.empty(); });
        if (settings.name == kCustomStandard && was && blank) {
            for (std::size_t i = 0; i < kLimitCount; ++i) {
                settings.custom[i] = was->limits[i];
            }
        }
    });
}

void ControlWindow::txtLimite_LostFocus(Limit limit) {
    if (document().run().standard.name != kCustomStandard) {
        return;
    }
    const std::string typed = limits_[static_cast<qsizetype>(indexOf(limit))]->text().toStdString();
    change([&](StandardSettings& settings) { settings.custom[indexOf(limit)] = typed; });
}

} // namespace tarquela
