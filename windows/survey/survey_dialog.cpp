#include "survey/survey_dialog.h"

#include "controls/book_text.h"
#include "controls/date_box.h"
#include "controls/placed_controls.h"
#include "controls/utf8_text.h"
#include "three_wire.h"

#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarquela {
namespace {

const QString kIsoDate = QStringLiteral("yyyy-MM-dd");

// Each box's objectName, for tests and accessibility tools.
QString boxName(SurveyField field) {
    switch (field) {
    case SurveyField::Date:
        return QStringLiteral("txtFecha");
    case SurveyField::Observer:
        return QStringLiteral("txtObservador");
    case SurveyField::Booker:
        return QStringLiteral("txtAnotador");
    case SurveyField::InstrumentMake:
        return QStringLiteral("txtNivelMarca");
    case SurveyField::InstrumentModel:
        return QStringLiteral("txtNivelModelo");
    case SurveyField::InstrumentSerial:
        return QStringLiteral("txtNivelSerie");
    case SurveyField::StaffSerial:
        return QStringLiteral("txtMiraSerie");
    case SurveyField::Weather:
        return QStringLiteral("txtTiempo");
    case SurveyField::Temperature:
        return QStringLiteral("txtTemperatura");
    case SurveyField::StadiaMultiplier:
        return QStringLiteral("txtConstanteK");
    case SurveyField::StadiaAddition:
        return QStringLiteral("txtConstanteC");
    case SurveyField::StaffLength:
        return QStringLiteral("txtLongitudMira");
    case SurveyField::Notes:
        return QStringLiteral("txtNotas");
    }
    return {};
}

} // namespace

SurveyDialog::SurveyDialog(const SurveyRecord& record, const std::string& defaultDay,
                           const QString& collimation, QWidget* parent)
    : QDialog(parent), given_(record) {
    setObjectName(QStringLiteral("Datos"));
    setWindowTitle(tr("Datos de la nivelación"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    // Aceptar and Cancelar keep their own letters, in whichever language they are read.
    const QString acceptText = tr("&Aceptar");
    const QString cancelText = tr("&Cancelar");
    QStringList labels;
    for (int f = 0; f < kSurveyFields; ++f) {
        labels << bookText(surveyLabel(static_cast<SurveyField>(f)));
    }
    const QStringList captions =
        withAltLetters(labels, QString(altLetter(acceptText)) + altLetter(cancelText));
    for (int f = 0; f < kSurveyFields; ++f) {
        const auto field = static_cast<SurveyField>(f);
        QWidget* box = nullptr;
        if (field == SurveyField::Date) {
            date_ = new DateBox(this);
            date_->setCalendarPopup(true);
            date_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            const std::string& day = record[field].empty() ? defaultDay : record[field];
            date_->setDate(QDate::fromString(toQString(day), kIsoDate));
            box = date_;
        } else if (field == SurveyField::Notes) {
            notes_ = new QPlainTextEdit(toQString(record[field]), this);
            notes_->setTabChangesFocus(true);
            notes_->setMinimumHeight(notes_->fontMetrics().lineSpacing() * 4);
            box = notes_;
        } else {
            auto* line = new QLineEdit(toQString(record[field]), this);
            boxes_[static_cast<std::size_t>(f)] = line;
            box = line;
        }
        box->setObjectName(boxName(field));
        auto* label = new QLabel(captions[f] + QLatin1Char(':'), this);
        label->setBuddy(box);
        form->addRow(label, box);
    }

    // The level's two-peg test is part of the record: read here, booked in its dialog.
    if (!collimation.isEmpty()) {
        auto* test = new QLabel(collimation, this);
        test->setObjectName(QStringLiteral("lblColimacion"));
        test->setWordWrap(true);
        test->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(tr("Prueba de colimación:"), test);
    }

    auto* buttons = new QDialogButtonBox(this);
    auto* accept = buttons->addButton(acceptText, QDialogButtonBox::AcceptRole);
    accept->setObjectName(QStringLiteral("aceptar"));
    accept->setDefault(true);
    auto* cancel = buttons->addButton(cancelText, QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelar"));
    connect(accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(460, sizeHint().height());
}

void SurveyDialog::accept() {
    const SurveyRecord typed = record();
    for (const StadiaFault& fault : stadiaFaults(typed)) {
        if (!fault.refused() && typed[fault.field] == given_[fault.field]) {
            continue;
        }
        QMessageBox box(fault.refused() ? QMessageBox::Critical : QMessageBox::Question,
                        windowTitle(), toQString(stadiaFaultText(fault)),
                        fault.refused() ? QMessageBox::StandardButtons(QMessageBox::Ok)
                                        : QMessageBox::Yes | QMessageBox::No,
                        this);
        box.setObjectName(fault.refused() ? QStringLiteral("refusal")
                                          : QStringLiteral("dudaConstante"));
        if (!fault.refused()) {
            // Enter keeps the constant as typed; Esc goes back to its box.
            box.button(QMessageBox::Yes)->setText(tr("&Mantener"));
            box.button(QMessageBox::No)->setText(tr("&Corregir"));
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
        }
        const bool kept = box.exec() == QMessageBox::Yes;
        activateWindow(); // typing goes on in the form
        if (!kept) {
            QLineEdit* at = boxes_[static_cast<std::size_t>(fault.field)];
            at->setFocus();
            at->selectAll();
            return;
        }
    }
    QDialog::accept();
}

SurveyRecord SurveyDialog::record() const {
    SurveyRecord record;
    record[SurveyField::Date] = date_->date().toString(kIsoDate).toStdString();
    for (int f = 0; f < kSurveyFields; ++f) {
        if (const QLineEdit* box = boxes_[static_cast<std::size_t>(f)]) {
            record.texts[static_cast<std::size_t>(f)] = box->text().trimmed().toStdString();
        }
    }
    record[SurveyField::Notes] = notes_->toPlainText().trimmed().toStdString();
    record.collimation = given_.collimation;
    return record;
}

} // namespace tarquela
