#include "collimation/collimation_texts.h"

#include "controls/book_text.h"
#include "controls/utf8_text.h"

#include "survey_record.h"

#include <QCoreApplication>
#include <QStringList>

namespace tarquela {
namespace {

// The texts keep the dialog's context, where their translations are.
QString dialogText(const char* source) {
    return QCoreApplication::translate("tarquela::CollimationDialog", source);
}

} // namespace

QString collimationFaultText(CollimationFault fault) {
    switch (fault) {
    case CollimationFault::PegDistance:
        return dialogText(QT_TRANSLATE_NOOP("tarquela::CollimationDialog",
                                            "La distancia entre estacas debe ser mayor que cero."));
    case CollimationFault::SecondDistance:
        return dialogText(
            QT_TRANSLATE_NOOP("tarquela::CollimationDialog",
                              "Las distancias de la segunda estación no pueden ser negativas."));
    case CollimationFault::EqualSights:
        return dialogText(QT_TRANSLATE_NOOP(
            "tarquela::CollimationDialog",
            "Las visuales de la segunda estación son iguales: no hay nada que comparar."));
    case CollimationFault::OutOfRange:
        break;
    }
    return dialogText(QT_TRANSLATE_NOOP("tarquela::CollimationDialog",
                                        "Los resultados salen del rango de cálculo exacto."));
}

QString collimationVerdictText(const CollimationFigures& figures) {
    switch (figures.verdict) {
    case CollimationVerdict::Within:
        return dialogText(QT_TRANSLATE_NOOP("tarquela::CollimationDialog",
                                            "dentro del límite (%1 mm/100 m)"))
            .arg(toQString(figures.limit));
    case CollimationVerdict::Beyond:
        return dialogText(QT_TRANSLATE_NOOP("tarquela::CollimationDialog",
                                            "fuera del límite (%1 mm/100 m)"))
            .arg(toQString(figures.limit));
    case CollimationVerdict::NoLimit:
        break;
    }
    return dialogText(QT_TRANSLATE_NOOP("tarquela::CollimationDialog", "sin límite"));
}

QString collimationSummary(const CollimationTest& test, const std::optional<Standard>& standard) {
    QStringList parts{toQString(printedDay(test.day)), bookText(collimationMethodName(test.method)),
                      dialogText(QT_TRANSLATE_NOOP("tarquela::CollimationDialog", "D = %1 m"))
                          .arg(toQString(test.pegDistance.text()))};
    const auto figures = collimationFigures(test, standard);
    if (const auto* fault = std::get_if<CollimationFault>(&figures)) {
        parts << collimationFaultText(*fault);
    } else {
        const auto& shown = std::get<CollimationFigures>(figures);
        parts << dialogText(QT_TRANSLATE_NOOP("tarquela::CollimationDialog", "%1 mm/100 m (%2″)"))
                     .arg(toQString(shown.mmPer100m), toQString(shown.arcSeconds))
              << collimationVerdictText(shown);
    }
    if (test.correctReadings) {
        parts << dialogText(QT_TRANSLATE_NOOP("tarquela::CollimationDialog",
                                              "lecturas corregidas por la colimación"));
    }
    return parts.join(QStringLiteral(" · "));
}

} // namespace tarquela
