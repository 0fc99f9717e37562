#pragma once

// `Datos`: the run's own record (survey_record.h) as a small form. It edits a copy:
// Aceptar gives the record to whoever opened it, who hands it to the run document as
// one change (kept in the run file, undone like the header); Cancelar, Esc or the
// title bar leave the run as it was.

// moc reads no further than the class: the record's header brings in the standard
// library's concepts, which it cannot parse.
#ifndef Q_MOC_RUN
#include "survey_record.h"
#endif

#include <QDialog>

#include <array>
#include <optional>
#include <string>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace tarquela {

class SurveyDialog : public QDialog {
    Q_OBJECT

public:
    // `record` as the run holds it; a record without a date shows `defaultDay`
    // ("2026-12-14"). `collimation` is what the record's two-peg test says (empty for
    // none): shown, not edited here (Edicion › Prueba de colimación books it).
    SurveyDialog(const SurveyRecord& record, const std::string& defaultDay,
                 const QString& collimation = {}, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SurveyDialog)

    // What the form holds now.
    SurveyRecord record() const;

    // Aceptar: stadia constants that give no distance are refused, and unlikely ones
    // asked about (three_wire.h: stadiaFaults) before the form is given back; the box
    // at fault then has the focus. One the run held already is not asked about again.
    void accept() override;

private:
    SurveyRecord given_;
    QDateEdit* date_ = nullptr;
    std::array<QLineEdit*, kSurveyFields> boxes_{}; // none for the date and the notes
    QPlainTextEdit* notes_ = nullptr;
};

} // namespace tarquela
