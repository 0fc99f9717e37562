#include "level_table.h"

#include "book_language.h"
#include "collimation_correction.h"
#include "number_display.h"
#include "reduction.h"
#include "run.h"
#include "three_wire.h"

#include <algorithm>
#include <cassert>

namespace tarquela {
namespace {

constexpr std::array<std::string_view, LevelTable::kColumnsWithCorrection> kHeadings = {
    "Registro",        "Punto",           "Vista Atras (+)",    "Vista Intermedia (-)",
    "Vista Adelante (-)", "Alt. Instrumental", "Cota",           "Dist. atrás",
    "Dist. adelante",  "Observaciones",   "Hilo sup. atrás",    "Hilo inf. atrás",
    "Hilo sup. adelante", "Hilo inf. adelante", "Cota corr.",
};

// The sight whose distance (or stadia wire) a column holds, when the record has that
// sight: the backsight of the bench mark or a turning point, the minus sight of any other
// record.
const Sight* distanceSight(const Entry& entry, int column) {
    if (column == LevelTable::BackDistance || column == LevelTable::BackUpper ||
        column == LevelTable::BackLower) {
        return entry.hasBacksight() ? &entry.back : nullptr;
    }
    return entry.kind != EntryKind::BenchMark ? &entry.fore : nullptr;
}

const std::optional<Decimal>& wireOf(const Sight& sight, int column) {
    return column == LevelTable::BackUpper || column == LevelTable::ForeUpper ? sight.upperWire
                                                                              : sight.lowerWire;
}

bool isDistance(int column) {
    return column == LevelTable::BackDistance || column == LevelTable::ForeDistance;
}

} // namespace

LevelTable::LevelTable(const Run& run, const Reduction& reduction,
                       const CorrectedElevations& corrected, bool pendingNumbered,
                       NumberDisplay display)
    : run_(run), reduction_(reduction), corrected_(corrected), pendingNumbered_(pendingNumbered),
      display_(display) {}

std::string_view LevelTable::heading(int column) {
    return kHeadings.at(static_cast<std::size_t>(column));
}

int LevelTable::rowCount() const {
    return static_cast<int>(run_.entries.size()) + 2;
}

std::string LevelTable::cell(int row, int column) const {
    assert(row >= 0 && row < rowCount() && column >= 0 && column < kColumnsWithCorrection);
    if (row == 0) {
        return std::string(heading(column));
    }
    const auto index = static_cast<std::size_t>(row - 1);
    if (index >= run_.entries.size()) {
        return column == Record && pendingNumbered_ ? std::to_string(row) : std::string();
    }
    const Entry& entry = run_.entries[index];
    const ReducedRecord& record = reduction_[index];
    const NumberDisplay shown = display();
    switch (column) {
    case Record:
        return std::to_string(row);
    case Point:
        return entry.point;
    case Backsight:
        return entry.hasBacksight() ? shownBacksight(entry.back, shown) : std::string();
    case Intermediate:
        return entry.isIntermediate() ? shownReading(entry.fore.reading, shown) : std::string();
    case Foresight:
        return entry.hasForesight() ? shownReading(entry.fore.reading, shown) : std::string();
    case HeightOfInstrument:
        return entry.hasBacksight() ? shownNumber(record.height, shown) : std::string();
    case Elevation:
        return shownNumber(record.elevation, shown);
    case BackDistance:
    case ForeDistance: {
        // Distances as they were recorded or typed, like the readings.
        const Sight* sight = distanceSight(entry, column);
        return sight && sight->distance ? shownDistance(*sight->distance, shown) : std::string();
    }
    case Remarks:
        return entry.remark;
    case BackUpper:
    case BackLower:
    case ForeUpper:
    case ForeLower: {
        const Sight* sight = distanceSight(entry, column);
        const std::optional<Decimal>* wire = sight ? &wireOf(*sight, column) : nullptr;
        return wire && *wire ? shownReading(**wire, shown) : std::string();
    }
    case CorrectedElevation: {
        const std::optional<Decimal> corrected = corrected_.at(index);
        return corrected ? shownNumber(*corrected, shown) : std::string();
    }
    default:
        return {};
    }
}

bool LevelTable::isBooked(int row, int column) const {
    const auto index = static_cast<std::size_t>(row - 1);
    if (row < 1 || index >= run_.entries.size()) {
        return false;
    }
    const Entry& entry = run_.entries[index];
    switch (column) {
    case Point:
    case Remarks:
        return true;
    case Backsight:
        return entry.hasBacksight();
    case Intermediate:
        return entry.isIntermediate();
    case Foresight:
        return entry.hasForesight();
    case BackDistance:
    case ForeDistance:
    case BackUpper:
    case BackLower:
    case ForeUpper:
    case ForeLower:
        return distanceSight(entry, column) != nullptr;
    default:
        return false;
    }
}

std::string LevelTable::editText(int row, int column) const {
    if (!isBooked(row, column)) {
        return {};
    }
    const Entry& entry = run_.entries[static_cast<std::size_t>(row - 1)];
    if (column == Point) {
        return entry.point;
    }
    if (column == Remarks) {
        return entry.remark;
    }
    if (isWire(column)) {
        const std::optional<Decimal>& wire = wireOf(*distanceSight(entry, column), column);
        return wire ? wire->exactText() : std::string();
    }
    if (isDistance(column)) {
        const Sight* sight = distanceSight(entry, column);
        return sight->distance ? sight->distance->exactText() : std::string();
    }
    if (column == Backsight && isUnread(entry.back)) {
        return {}; // nothing was read: the cell opens empty, as it shows
    }
    return (column == Backsight ? entry.back : entry.fore).reading.exactText();
}

const Sight* LevelTable::sightAt(int row, int column) const {
    if (column == Point || !isBooked(row, column)) {
        return nullptr;
    }
    const Entry& entry = run_.entries[static_cast<std::size_t>(row - 1)];
    if (isDistance(column)) {
        return distanceSight(entry, column);
    }
    const bool backsight =
        column == Backsight || column == BackUpper || column == BackLower;
    return backsight ? &entry.back : &entry.fore;
}

std::optional<std::string> LevelTable::disagreeingWireDistance(int row, int column) const {
    const Sight* sight = isDistance(column) ? sightAt(row, column) : nullptr;
    const std::optional<StadiaConstants> constants =
        sight ? stadiaConstants(run_.survey) : std::nullopt;
    if (!constants || distanceAgrees(*sight, *constants)) {
        return std::nullopt;
    }
    return shownDistance(*wireDistance(*sight, *constants), display());
}

std::string boxSaid(std::string_view name) {
    const bool column = std::find(kHeadings.begin(), kHeadings.end(), name) != kHeadings.end();
    return column ? columnSaid(name) : said(name);
}

} // namespace tarquela
