#include "quality/control_window.h"

#include "quality/control_table_model.h"
#include "controls/book_text.h"
#include "controls/legacy_fonts.h"
#include "controls/placed_controls.h"
#include "controls/preset_list.h"
#include "controls/utf8_text.h"
#include "document/document_events.h"
#include "messages.h"
#include "run_checker.h"
#include "run_document.h"
#include "standards.h"
#include "three_wire.h"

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

    checksTable_ = new QTableView;
    checksTable_->setObjectName(QStringLiteral("tblControl"));
    checksTable_->setModel(table_);
    checksTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    checksTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    checksTable_->setWordWrap(false);
    checksTable_->setAlternatingRowColors(true);
    checksTable_->verticalHeader()->hide();
    checksTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    checksTable_->verticalHeader()->setDefaultSectionSize(checksTable_->fontMetrics().height() + 6);
    checksTable_->horizontalHeader()->setStretchLastSection(true);
    checksTable_->setColumnWidth(
        ControlTableModel::CheckName,
        checksTable_->fontMetrics().horizontalAdvance(tr("Diferencia de estación (instrumento)")) +
            16);

    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("lblResumen"));
    summary_->setWordWrap(true);
    summary_->setFont(defaultControlFont({.bold = true}));

    closeButton_ = new QPushButton(tr("&Cerrar"));
    closeButton_->setObjectName(QStringLiteral("cmdCerrar"));
    closeButton_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(summary_, 1);
    buttons->addWidget(closeButton_);

    auto* right = new QVBoxLayout;
    right->addWidget(checksTable_, 1);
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
    standardList_ = new QComboBox;
    standardList_->setObjectName(QStringLiteral("cboNorma"));
    standards().fill(*standardList_, presetSource);
    layout->addWidget(standardList_);

    sourceText_ = new QTextBrowser;
    sourceText_->setObjectName(QStringLiteral("txtFuenteNorma"));
    sourceText_->setFrameShape(QFrame::NoFrame);
    sourceText_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette quiet = sourceText_->palette();
    quiet.setColor(QPalette::Base, quiet.color(QPalette::Window));
    sourceText_->setPalette(quiet);
    sourceText_->setFixedHeight(sourceText_->fontMetrics().lineSpacing() * 8 + 8);
    layout->addWidget(sourceText_);
    box->setMinimumWidth(sourceText_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    return box;
}

QWidget* ControlWindow::createLimitsGroup() {
    auto* box = new QGroupBox(tr("Límites"));
    box->setObjectName(QStringLiteral("fraLimites"));
    auto* form = new QFormLayout(box);
    // Each limit's box has an Alt letter of its own, beside Cerrar's.
    QStringList names;
    for (std::size_t i = 0; i < kLimitCount; ++i) {
        names << bookText(limitName(static_cast<Limit>(i))) + QLatin1Char(':');
    }
    const QStringList captions = withAltLetters(names, altLetter(tr("&Cerrar")));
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
        form->addRow(captions[static_cast<qsizetype>(i)], row);
    }
    return box;
}

void ControlWindow::connectCommands() {
    connect(standardList_, &QComboBox::activated, this, &ControlWindow::chooseStandard);
    for (std::size_t i = 0; i < kLimitCount; ++i) {
        takeWhenLeft(limits_[static_cast<qsizetype>(i)],
                     [this, i] { takeLimit(static_cast<Limit>(i)); });
    }
    connect(closeButton_, &QPushButton::clicked, this, &ControlWindow::close);
}

bool ControlWindow::takeChange(const DocumentChange& change) {
    return change.runOpened || change.standard || change.survey || !change.checks.empty();
}

void ControlWindow::refresh() {
    table_->reload();
    showStandard();
    const RunChecker& checks = document().checks();
    if (const std::optional<Standard>& standard = checks.standard()) {
        summary_->setText(toQString(summaryText(checks.check(), *standard)));
    } else if (document().run().standard.name == kCustomStandard) {
        summary_->setText(tr("Un límite de la norma personalizada no es un número: "
                             "corríjalo para comprobar la libreta."));
    } else {
        summary_->setText(tr("Elija la norma con que se comprueba la libreta."));
    }
    // The stadia constants typed in Datos give every wire distance checked here.
    if (const std::string note = stadiaFaultsNote(document().run().survey); !note.empty()) {
        summary_->setText(summary_->text() + QLatin1Char('\n') + toQString(note));
    }
}

void ControlWindow::showStandard() {
    const StandardSettings& settings = document().run().standard;
    standardList_->setCurrentIndex(standards().rowOf(settings.name));
    const StandardPreset* preset = findStandardPreset(settings.name);
    const bool custom = settings.name == kCustomStandard;
    if (preset) {
        sourceText_->setPlainText(presetSource(*preset));
    } else if (custom) {
        sourceText_->setPlainText(
            tr("Escriba los límites de la norma; uno en blanco no se comprueba."));
    } else {
        sourceText_->setPlainText(tr("Elija una norma de la lista, o «Personalizada»."));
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

void ControlWindow::chooseStandard(int row) {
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

void ControlWindow::takeLimit(Limit limit) {
    if (document().run().standard.name != kCustomStandard) {
        return;
    }
    const std::string typed = limits_[static_cast<qsizetype>(indexOf(limit))]->text().toStdString();
    change([&](StandardSettings& settings) { settings.custom[indexOf(limit)] = typed; });
}

} // namespace tarquela
