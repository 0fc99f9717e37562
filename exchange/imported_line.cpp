#include "imported_line.h"

#include "book_language.h"
#include "reduction.h"
#include "source_text.h"

#include <algorithm>

namespace tarquela::exchange {
namespace {

bool agrees(const Decimal& recorded, const Decimal& unit, Decimal computed) {
    return (recorded - computed).abs() <= unit;
}

} // namespace

std::string_view formatName(FileFormat format) {
    switch (format) {
    case FileFormat::LeicaGsi8:
        return "Leica GSI-8";
    case FileFormat::LeicaGsi16:
        return "Leica GSI-16";
    case FileFormat::TrimbleM5:
        return "Trimble DiNi M5";
    case FileFormat::TarquelaCsv:
        break;
    }
    return "CSV de Tarquela";
}

std::string_view checkName(CheckKind kind) {
    switch (kind) {
    case CheckKind::StationDifference:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "Diferencia de estación (571)");
    case CheckKind::StationDifferenceSum:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "Suma de diferencias de estación (572)");
    case CheckKind::DistanceBalance:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "Balance de distancias (573)");
    case CheckKind::LineLength:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "Longitud de la línea (574)");
    case CheckKind::ReadingCount:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "Mediciones de la lectura (390)");
    case CheckKind::ReadingDeviation:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "Desviación típica de la lectura (391)");
    case CheckKind::ReadingSpread:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "Dispersión de la lectura (392)");
    case CheckKind::LineHeightDifference:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "Desnivel de la línea (Sh)");
    case CheckKind::EndMisclosure:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "Error de cierre (dz)");
    case CheckKind::BackDistanceSum:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "Suma de distancias atrás (Db)");
    case CheckKind::ForeDistanceSum:
        break;
    }
    return TARQUELA_TRANSLATE_NOOP("tarquela", "Suma de distancias adelante (Df)");
}

std::string differenceName(const Difference& difference) {
    return said(difference.check ? checkName(*difference.check)
                                 : TARQUELA_TRANSLATE_NOOP("tarquela", "Cota"));
}

void compareRecordedValues(ImportedLine& line) {
    const Run& run = line.run;
    std::vector<Difference> differences;
    for (const InstrumentCheck& check : line.checks) {
        if (check.computed && !agrees(check.recorded, check.unit, *check.computed)) {
            differences.push_back({DifferenceKind::Check, check.kind, check.entry,
                                   run.entries[check.entry].point, check.recorded, *check.computed,
                                   check.fileLine});
        }
    }
    if (benchMarkElevation(run)) {
        const Reduction reduction(run);
        for (const RecordedValue& recorded : line.recordedHeights) {
            const Decimal computed = reduction[recorded.entry].elevation;
            if (!agrees(recorded.value, recorded.unit, computed)) {
                differences.push_back({DifferenceKind::Height, std::nullopt, recorded.entry,
                                       run.entries[recorded.entry].point, recorded.value, computed,
                                       recorded.fileLine});
            }
        }
    }
    // In the book's order, as the window lists them beside the records.
    std::stable_sort(differences.begin(), differences.end(),
                     [](const Difference& a, const Difference& b) { return a.entry < b.entry; });
    line.differences = std::move(differences);
}

std::optional<Message> setStartHeight(ImportedLine& line, const std::string& text) {
    const ParsedReading reading = parseReading(text);
    if (!reading.value) {
        return notNumericMessage(readingFaultDetail(
            TARQUELA_TRANSLATE_NOOP("LevelTable", "Cota del BM"), text, reading.fault));
    }
    ImportedLine changed = line;
    changed.run.benchMark = text;
    changed.startHeight = reading.value;
    try {
        compareRecordedValues(changed);
    } catch (const DecimalRangeError&) {
        return notNumericMessage(said(TARQUELA_TRANSLATE_NOOP(
            "tarquela", "Los resultados de la libreta salen del rango de cálculo exacto.")));
    }
    line = std::move(changed);
    return std::nullopt;
}

} // namespace tarquela::exchange
