#include "report/three_wire_section.h"

#include "controls/book_text.h"
#include "controls/utf8_text.h"
#include "number_display.h"
#include "report/printed_number.h"
#include "report/printed_text.h"
#include "report/report_canvas.h"
#include "standard_check.h"

#include <array>

namespace tarquela::report {
namespace {

// Record, point, sight, the three wires, the distance, the half-intervals' difference,
// the mean and the verdict.
constexpr int kColumns = 10;
constexpr std::array<double, kColumns> kWeights = {11, 20, 13, 14, 14, 14, 15, 17, 15, 17};
constexpr int kFirstNumeric = 3;
constexpr double kNoteMm = 7;

QString heading(int column) {
    const std::array<QString, kColumns> headings{PrintedBook::tr("Registro"),
                                                 PrintedBook::tr("Punto"),
                                                 PrintedBook::tr("Visual"),
                                                 PrintedBook::tr("Hilo superior"),
                                                 PrintedBook::tr("Hilo medio"),
                                                 PrintedBook::tr("Hilo inferior"),
                                                 PrintedBook::tr("Distancia"),
                                                 PrintedBook::tr("Dif. de semiintervalos"),
                                                 PrintedBook::tr("Media de los hilos"),
                                                 PrintedBook::tr("Resultado")};
    return headings.at(static_cast<std::size_t>(column));
}

QString sightName(const Run& run, const ThreeWireSight& sight) {
    if (sight.backsight) {
        return PrintedBook::tr("atrás");
    }
    return run.entries[sight.entry].isIntermediate() ? PrintedBook::tr("intermedia")
                                                     : PrintedBook::tr("adelante");
}

// Met, not met, or nothing to say: the standard sets no limit on the wires (or none is
// chosen); an intermediate sight is no part of the line, and no standard checks it.
QString verdictText(const Run& run, const ThreeWireRows& rows, const ThreeWireSight& sight) {
    if (!rows.standard || run.entries[sight.entry].isIntermediate()) {
        return QStringLiteral("—");
    }
    const ThreeWireVerdict verdict = checkThreeWire(sight, *rows.standard);
    if (!verdict.halvesWithin && !verdict.meanWithin) {
        return QStringLiteral("—");
    }
    return bookText(resultText(!verdict.fails()));
}

QString cellText(const Run& run, const ThreeWireRows& rows, const ThreeWireSight& sight, int column,
                 const NumberDisplay& display) {
    const auto reading = [&](const Decimal& value) {
        return QString::fromStdString(shownReading(value, display));
    };
    switch (column) {
    case 0:
        return QString::number(sight.entry + 1);
    case 1:
        return toQString(run.entries[sight.entry].point);
    case 2:
        return sightName(run, sight);
    case 3:
        return reading(sight.upper);
    case 4:
        return reading(sight.middle);
    case 5:
        return reading(sight.lower);
    case 6:
        return rows.constants ? distance(sight.distance(*rows.constants), display)
                              : QStringLiteral("—");
    case 7:
        return reading(sight.halfIntervalDifference());
    case 8:
        // As a field book carries it: one place more than the wires were read to.
        return toQString(sight.mean(sight.places() + 1).exactText());
    default:
        break;
    }
    return verdictText(run, rows, sight);
}

QString noteText(const Run& run, const ThreeWireRows& rows) {
    QString text;
    if (rows.constants) {
        text = PrintedBook::tr("Distancia = K·(superior − inferior) + C, con K = %1 y C = %2 m.")
                   .arg(toQString(rows.constants->multiplier.text()),
                        toQString(rows.constants->addition.text()));
    } else {
        text = toQString(stadiaFaultsNote(run.survey));
    }
    const auto limit = [](const std::optional<Decimal>& value) {
        return value ? toQString(value->text()) + QStringLiteral(" m") : QStringLiteral("—");
    };
    if (rows.standard &&
        (rows.standard->halfIntervalDifference || rows.standard->meanAgainstMiddle)) {
        text +=
            QLatin1Char(' ') +
            PrintedBook::tr("Límites de la norma %1: diferencia de semiintervalos %2; media "
                            "de los hilos − hilo medio %3.")
                .arg(bookText(rows.standard->name), limit(rows.standard->halfIntervalDifference),
                     limit(rows.standard->meanAgainstMiddle));
    } else if (rows.standard) {
        text +=
            QLatin1Char(' ') +
            PrintedBook::tr("La norma %1 no limita los hilos.").arg(bookText(rows.standard->name));
    }
    return text;
}

} // namespace

ThreeWireRows layOutThreeWires(const ReportCanvas& canvas, const QRectF& content, const Run& run,
                               const std::optional<Standard>& standard) {
    ThreeWireRows rows{threeWireSights(run), stadiaConstants(run.survey), standard, {}};
    if (!rows.sights.empty()) {
        rows.note = textLine(canvas, content.width(), kNoteMm, noteText(run, rows), canvas.font(9));
    }
    return rows;
}

void drawThreeWires(const ReportCanvas& canvas, const QRectF& content, double top, const Run& run,
                    const ThreeWireRows& rows, std::size_t first, std::size_t end) {
    const QRectF titleRow = drawSectionTitle(canvas, content, top,
                                             PrintedBook::tr("Lecturas de tres hilos"), first > 0);
    std::array<QString, kColumns> headings;
    for (int c = 0; c < kColumns; ++c) {
        headings[static_cast<std::size_t>(c)] = heading(c);
    }
    const double tableBottom = drawTextTable(
        canvas, content, titleRow.bottom(), headings, kWeights, static_cast<int>(first),
        static_cast<int>(end) - 1,
        [&](int row, int column) {
            return cellText(run, rows, rows.sights[static_cast<std::size_t>(row)], column,
                            canvas.numbers());
        },
        {}, kFirstNumeric);
    if (end < rows.sights.size()) {
        return;
    }
    rows.note.draw(
        QRectF(content.left(), tableBottom + canvas.mm(1), content.width(), rows.note.height));
}

} // namespace tarquela::report
