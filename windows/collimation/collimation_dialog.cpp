#include "collimation/collimation_dialog.h"
#include "collimation/collimation_texts.h"

#include "controls/book_text.h"
#include "controls/date_box.h"
#include "controls/placed_controls.h"
#include "controls/utf8_text.h"

#include "survey_record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarquela {
namespace {

const QString kIsoDate = QStringLiteral("yyyy-MM-dd");

// Each box's caption and objectName, in the order of CollimationBox.
struct BoxText {
    const char* caption;
    const char* name;
};
constexpr std::array<BoxText, kCollimationBoxes> kBoxes = {{
    {QT_TRANSLATE_NOOP("tarquela::CollimationDialog", "Nivel en el centro: lectura en A (m)"),
     "txtA1"},
    {QT_TRANSLATE_NOOP("tarquela::CollimationDialog", "Nivel en el centro: lectura en B (m)"),
     "txtB1"},
    {QT_TRANSLATE_NOOP("tarquela::CollimationDialog", "Segunda estación: lectura en A (m)"),
     "txtA2"},
    {QT_TRANSLATE_NOOP("tarquela::CollimationDialog", "Segunda estación: lectura en B (m)"),
     "txtB2"},
    {QT_TRANSLATE_NOOP("tarquela::CollimationDialog", "Distancia entre estacas D (m)"),
     "txtDistanciaEstacas"},
    {QT_TRANSLATE_NOOP("tarquela::CollimationDialog", "Segunda estación: distancia a A (m)"),
     "txtDistanciaA"},
    {QT_TRANSLATE_NOOP("tarquela::CollimationDialog", "Segunda estación: distancia a B (m)"),
     "txtDistanciaB"},
    {QT_TRANSLATE_NOOP("tarquela::CollimationDialog", "Límite (mm/100 m)"),
     "txtLimiteColimacion"},
}};

QString boxCaption(CollimationBox box) {
    return CollimationDialog::tr(kBoxes[static_cast<std::size_t>(box)].caption);
}

} // namespace

CollimationDialog::CollimationDialog(const std::optional<CollimationTest>& test,
                                     const std::optional<Standard>& standard,
                                     const std::string& defaultDay, QWidget* parent)
    : QDialog(parent), standard_(standard) {
    setObjectName(QStringLiteral("Colimacion"));
    setWindowTitle(tr("Prueba de colimación"));
    createControls(test ? test->day : defaultDay);
    if (test) {
        showTyped(typedCollimation(*test));
    }
    showFigures();
    resize(520, sizeHint().height());
}

void CollimationDialog::createControls(const std::string& day) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    const QString acceptText = tr("&Aceptar");
    const QString cancelText = tr("&Cancelar");
    const QString correctText = tr("Corregir las lecturas por la colimación");
    QStringList labels{tr("Método"), tr("Fecha")};
    for (int b = 0; b < kCollimationBoxes; ++b) {
        labels << boxCaption(static_cast<CollimationBox>(b));
    }
    labels << correctText;
    const QStringList captions =
        withAltLetters(labels, QString(altLetter(acceptText)) + altLetter(cancelText));
    const auto addRow = [&](int caption, QWidget* box) {
        auto* label = new QLabel(captions[caption] + QLatin1Char(':'), this);
        label->setBuddy(box);
        form->addRow(label, box);
    };

    method_ = new QComboBox(this);
    method_->setObjectName(QStringLiteral("cboMetodoColimacion"));
    method_->addItem(bookText(collimationMethodName(CollimationMethod::TwoPeg)));
    method_->addItem(bookText(collimationMethodName(CollimationMethod::Kukkamaki)));
    addRow(0, method_);
    date_ = new DateBox(this);
    date_->setObjectName(QStringLiteral("txtFechaColimacion"));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    date_->setDate(QDate::fromString(toQString(day), kIsoDate));
    addRow(1, date_);
    // The pegs' distance first, as the surveyor sets the pegs out before reading them.
    for (const CollimationBox shown :
         {CollimationBox::PegDistance, CollimationBox::A1, CollimationBox::B1, CollimationBox::A2,
          CollimationBox::B2, CollimationBox::SecondToA, CollimationBox::SecondToB,
          CollimationBox::Limit}) {
        const auto b = static_cast<std::size_t>(shown);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(kBoxes[b].name));
        boxes_[b] = box;
        addRow(2 + static_cast<int>(b), box);
    }
    // The standard's limit is shown, not typed: the run is checked against it.
    QLineEdit* limit = boxes_[static_cast<std::size_t>(CollimationBox::Limit)];
    if (standard_ && standard_->collimation) {
        limit->setText(toQString(standard_->collimation->text()));
        limit->setReadOnly(true);
        limit->setToolTip(tr("El límite de la norma «%1»").arg(bookText(standard_->name)));
    }

    mmPer100m_ = new QLabel(this);
    mmPer100m_->setObjectName(QStringLiteral("lblColimacionMm"));
    form->addRow(tr("Error de colimación:"), mmPer100m_);
    arcSeconds_ = new QLabel(this);
    arcSeconds_->setObjectName(QStringLiteral("lblColimacionSegundos"));
    form->addRow(tr("En segundos de arco:"), arcSeconds_);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("lblVeredictoColimacion"));
    verdict_->setWordWrap(true);
    form->addRow(tr("Veredicto:"), verdict_);
    correctReadings_ = new QCheckBox(captions.back(), this);
    correctReadings_->setObjectName(QStringLiteral("chkCorregirColimacion"));
    form->addRow(QString(), correctReadings_);

    auto* buttons = new QDialogButtonBox(this);
    accept_ = buttons->addButton(acceptText, QDialogButtonBox::AcceptRole);
    accept_->setObjectName(QStringLiteral("aceptar"));
    accept_->setDefault(true);
    auto* cancel = buttons->addButton(cancelText, QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelar"));
    connect(accept_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The figures follow each key once every control is there to show them.
    for (QLineEdit* box : boxes_) {
        connect(box, &QLineEdit::textChanged, this, &CollimationDialog::showFigures);
    }
    connect(method_, &QComboBox::currentIndexChanged, this, &CollimationDialog::showFigures);
}

void CollimationDialog::showTyped(const TypedCollimation& typed) {
    method_->setCurrentIndex(static_cast<int>(typed.method));
    for (int b = 0; b < kCollimationBoxes; ++b) {
        QLineEdit* box = boxes_[static_cast<std::size_t>(b)];
        if (!box->isReadOnly()) {
            box->setText(toQString(typed.texts[static_cast<std::size_t>(b)]));
        }
    }
    correctReadings_->setChecked(typed.correctReadings);
}

TypedCollimation CollimationDialog::typed() const {
    TypedCollimation typed;
    typed.day = date_->date().toString(kIsoDate).toStdString();
    typed.method = static_cast<CollimationMethod>(method_->currentIndex());
    for (int b = 0; b < kCollimationBoxes; ++b) {
        const QLineEdit* box = boxes_[static_cast<std::size_t>(b)];
        // The standard's limit is the run's, not the test's.
        if (!box->isReadOnly()) {
            typed.texts[static_cast<std::size_t>(b)] = box->text().toStdString();
        }
    }
    typed.correctReadings = correctReadings_->isChecked();
    return typed;
}

std::optional<CollimationTest> CollimationDialog::test() const {
    const auto read = readTypedCollimation(typed());
    if (const auto* test = std::get_if<CollimationTest>(&read)) {
        return *test;
    }
    return std::nullopt;
}

void CollimationDialog::showFigures() {
    // Kukkamäki's second set-up stands D beyond B: its distances are not typed.
    const bool twoPeg = method_->currentIndex() == static_cast<int>(CollimationMethod::TwoPeg);
    for (const CollimationBox box : {CollimationBox::SecondToA, CollimationBox::SecondToB}) {
        boxes_[static_cast<std::size_t>(box)]->setEnabled(twoPeg);
    }
    const auto read = readTypedCollimation(typed());
    QString verdict;
    QString mm;
    QString seconds;
    bool figured = false; // only a test that gives its figures is booked
    if (const auto* box = std::get_if<CollimationBox>(&read)) {
        verdict = tr("%1: falta una lectura.").arg(boxCaption(*box));
    } else {
        const auto figures = collimationFigures(std::get<CollimationTest>(read), standard_);
        if (const auto* fault = std::get_if<CollimationFault>(&figures)) {
            verdict = collimationFaultText(*fault);
        } else {
            const auto& shown = std::get<CollimationFigures>(figures);
            mm = tr("%1 mm/100 m").arg(toQString(shown.mmPer100m));
            seconds = tr("%1″").arg(toQString(shown.arcSeconds));
            verdict = collimationVerdictText(shown);
            figured = true;
        }
    }
    mmPer100m_->setText(mm);
    arcSeconds_->setText(seconds);
    verdict_->setText(verdict);
    accept_->setEnabled(figured);
}

} // namespace tarquela
