#include "correction_log.h"

#include "level_table.h"
#include "source_text.h"

#include <array>

namespace tarquela {
namespace {

constexpr std::array<std::string_view, kCorrectionColumns> kHeadings = {
    TARQUELA_TRANSLATE_NOOP("tarquela", "Fecha y hora"),
    TARQUELA_TRANSLATE_NOOP("tarquela", "Cambio"),
    TARQUELA_TRANSLATE_NOOP("tarquela", "Registro"),
    TARQUELA_TRANSLATE_NOOP("tarquela", "Punto"),
    TARQUELA_TRANSLATE_NOOP("tarquela", "Valor anterior"),
    TARQUELA_TRANSLATE_NOOP("tarquela", "Valor nuevo"),
};

std::string named(int column, const Sight& sight) {
    return std::string(LevelTable::heading(column)) + " " + sight.reading.exactText();
}

} // namespace

std::string_view correctionHeading(int column) {
    return kHeadings.at(static_cast<std::size_t>(column));
}

std::string correctionCell(const Correction& correction, int column) {
    switch (column) {
    case 0:
        return correction.time;
    case 1:
        return correction.action;
    case 2:
        return std::to_string(correction.record);
    case 3:
        return correction.point;
    case 4:
        return correction.oldValue;
    case 5:
        return correction.newValue;
    default:
        return {};
    }
}

StandingCorrections standingCorrections(const std::vector<Correction>& log) {
    StandingCorrections result;
    std::vector<Correction> undone; // the redo stack, last undone on top
    std::size_t made = 0;
    for (const Correction& line : log) {
        if (line.action.starts_with(kUndoneAction)) {
            if (!result.standing.empty()) {
                undone.push_back(std::move(result.standing.back()));
                result.standing.pop_back();
            }
        } else if (line.action.starts_with(kRedoneAction)) {
            if (!undone.empty()) {
                result.standing.push_back(std::move(undone.back()));
                undone.pop_back();
            }
        } else {
            ++made;
            undone.clear();
            result.standing.push_back(line);
        }
    }
    result.undone = made - result.standing.size();
    return result;
}

std::string entryReadings(const Entry& entry) {
    switch (entry.kind) {
    case EntryKind::BenchMark:
        return named(LevelTable::Backsight, entry.back);
    case EntryKind::TurningPoint:
        return named(LevelTable::Backsight, entry.back) + ", " +
               named(LevelTable::Foresight, entry.fore);
    case EntryKind::IntermediateSight:
        return named(LevelTable::Intermediate, entry.fore);
    }
    return {};
}

} // namespace tarquela
