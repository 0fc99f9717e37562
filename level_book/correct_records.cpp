// Corrections to records already booked: a cell typed over, a record taken out, and
// the steps that undo and redo any change. Each builds the change and its log line here and
// makes it through apply, like every other change to the run.

#include "book_language.h"
#include "correction_log.h"
#include "run_document.h"
#include "three_wire.h"
#include "typed_text.h"

namespace tarquela {
namespace {

// "Registro 3, " ahead of what is wrong in it.
std::string recordNamed(int record) {
    return said(TARQUELA_TRANSLATE_NOOP("tarquela", "Registro %1, "), {std::to_string(record)});
}

// A record as an undo menu item names it: its point, or its number when it has none.
std::string pointOrRecord(const std::string& point, std::size_t index) {
    return point.empty() ? said(TARQUELA_TRANSLATE_NOOP("tarquela", "el registro %1"),
                                {std::to_string(index + 1)})
                         : shortened(point);
}

// A distance as typed into its cell: a length, or nothing when the cell was emptied (the
// distance is taken away). `refusal` says why a text is neither; `box` is the column's
// heading as the book writes it.
std::optional<Decimal> typedDistance(int record, const std::string& box, const std::string& text,
                                     std::optional<Message>& refusal) {
    if (isBlankText(text)) {
        return std::nullopt;
    }
    const ParsedReading distance = parseReading(text);
    if (!distance.value) {
        refusal = notNumericMessage(recordNamed(record) +
                                    readingFaultDetail(box, text, distance.fault, kADistance));
    } else if (*distance.value < Decimal{}) {
        refusal = notNumericMessage(
            recordNamed(record) +
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1: %2 no es una distancia: es negativa."),
                 {boxSaid(box), quoted(text)}));
    }
    return distance.value;
}

std::string distanceText(const std::optional<Decimal>& distance) {
    return distance ? distance->exactText() : std::string();
}

bool isDistance(int column) {
    return column == LevelTable::BackDistance || column == LevelTable::ForeDistance;
}

// A reading typed into its cell, by the rules of the entry boxes: an empty backsight is
// 0, as the last point of a run is booked; any other reading must be one. `heading` is
// the column's as the book writes it.
struct CellReading {
    std::optional<Decimal> value;
    std::optional<Message> refusal;
};
CellReading readingOfCell(int record, int column, const std::string& heading,
                          const std::string& text) {
    if (isBlankText(text)) {
        if (column == LevelTable::Backsight) {
            return {Decimal{}, std::nullopt};
        }
        return {std::nullopt, notNumericMessage(recordNamed(record) +
                                                said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                                             "%1 está vacía."),
                                                     {columnSaid(heading)}))};
    }
    const ParsedReading reading = parseReading(text);
    if (!reading.value) {
        return {std::nullopt,
                notNumericMessage(recordNamed(record) +
                                  readingFaultDetail(heading, text, reading.fault))};
    }
    return {reading.value, std::nullopt};
}

bool isReading(int column) {
    return column == LevelTable::Backsight || column == LevelTable::Intermediate ||
           column == LevelTable::Foresight;
}

bool isResult(int column) {
    return column == LevelTable::Record || column == LevelTable::HeightOfInstrument ||
           column == LevelTable::Elevation;
}

} // namespace

std::optional<Message> RunDocument::editCell(int record, int column, const std::string& text) {
    const std::size_t size = run_.entries.size();
    if (record < 1 || static_cast<std::size_t>(record) > size) {
        return noSuchRecordMessage(record, size);
    }
    if (column < 0 || column >= LevelTable::kColumnsWithWires) {
        return readOnlyCellMessage(
            recordNamed(record) +
            said(
                TARQUELA_TRANSLATE_NOOP("tarquela", "columna %1: la libreta no tiene esa columna."),
                {std::to_string(column)}));
    }
    // The log names the column as the book writes it; the surveyor reads it as the grid
    // heads it.
    const std::string heading(LevelTable::heading(column));
    const std::string box = columnSaid(heading);
    if (!LevelTable(run_, reduction_, corrected_, pendingNumbered_).isBooked(record, column)) {
        return readOnlyCellMessage(
            recordNamed(record) +
            said(isResult(column)
                     ? TARQUELA_TRANSLATE_NOOP(
                           "tarquela", "%1: la calcula la libreta a partir de las lecturas.")
                 : isDistance(column)
                     ? TARQUELA_TRANSLATE_NOOP("tarquela", "%1: este registro no lleva esa visual.")
                     : TARQUELA_TRANSLATE_NOOP("tarquela",
                                               "%1: este registro no lleva esa lectura."),
                 {box}));
    }
    const auto index = static_cast<std::size_t>(record - 1);
    Entry entry = run_.entries[index];
    std::string oldValue;
    std::string newValue;
    if (column == LevelTable::Point) {
        if (entry.point == text) {
            return std::nullopt;
        }
        oldValue = entry.point;
        newValue = text;
        entry.point = text;
    } else if (column == LevelTable::Remarks) {
        // Written over like the point's name, and logged: the book's remarks are part of
        // what a checker reads.
        if (entry.remark == text) {
            return std::nullopt;
        }
        oldValue = entry.remark;
        newValue = text;
        entry.remark = text;
    } else if (LevelTable::isWire(column)) {
        // A stadia wire read with the middle one; an emptied cell takes it away.
        std::optional<Decimal> wire;
        if (!isBlankText(text)) {
            const ParsedReading reading = parseReading(text);
            if (!reading.value) {
                return notNumericMessage(recordNamed(record) +
                                         readingFaultDetail(heading, text, reading.fault));
            }
            wire = reading.value;
        }
        Sight& sight = column <= LevelTable::BackLower ? entry.back : entry.fore;
        std::optional<Decimal>& kept =
            column == LevelTable::BackUpper || column == LevelTable::ForeUpper ? sight.upperWire
                                                                               : sight.lowerWire;
        if (kept == wire) {
            return std::nullopt;
        }
        oldValue = distanceText(kept);
        newValue = distanceText(wire);
        kept = wire;
        return applyWires(record, index, heading, std::move(entry), column <= LevelTable::BackLower,
                          std::move(oldValue), std::move(newValue));
    } else if (isDistance(column)) {
        // A distance the level recorded or the surveyor paced or taped: what the standard's
        // checks of sight lengths and their balance read.
        std::optional<Message> refusal;
        const std::optional<Decimal> distance = typedDistance(record, heading, text, refusal);
        if (refusal) {
            return refusal;
        }
        std::optional<Decimal>& kept =
            (column == LevelTable::BackDistance ? entry.back : entry.fore).distance;
        if (kept == distance) {
            return std::nullopt;
        }
        oldValue = distanceText(kept);
        newValue = distanceText(distance);
        kept = distance;
    } else {
        CellReading typed = readingOfCell(record, column, heading, text);
        if (!typed.value) {
            return typed.refusal;
        }
        const Decimal value = *typed.value;
        // The same reading written with other digits (1.5 for 1.50) corrects nothing.
        Sight& sight = column == LevelTable::Backsight ? entry.back : entry.fore;
        if (sight.reading == value) {
            return std::nullopt;
        }
        oldValue = sight.reading.exactText();
        newValue = value.exactText();
        sight.reading = value;
        sight.source = ReadingSource::Typed;
        sight.curvatureCorrected = false;
    }
    Correction correction{
        clock_(),           heading, record, run_.entries[index].point, std::move(oldValue),
        std::move(newValue)};
    return apply(std::vector<RunStep>{
        RunStep{ReplaceEntry{index, std::move(entry)}, std::move(correction)}});
}

std::vector<ReadingDoubt> RunDocument::cellDoubts(int record, int column,
                                                  const std::string& text) const {
    if (record < 1 || static_cast<std::size_t>(record) > run_.entries.size() ||
        !isReading(column) ||
        !LevelTable(run_, reduction_, corrected_, pendingNumbered_).isBooked(record, column)) {
        return {};
    }
    const CellReading typed =
        readingOfCell(record, column, std::string(LevelTable::heading(column)), text);
    if (!typed.value) {
        return {}; // the correction is refused, and says why
    }
    const auto index = static_cast<std::size_t>(record - 1);
    Entry corrected = run_.entries[index];
    (column == LevelTable::Backsight ? corrected.back : corrected.fore).reading = *typed.value;
    return correctionDoubts(run_, index, corrected);
}

// A wire booked: the log's line for it, and when both wires of the sight are read and
// the sight has no distance, or one that disagrees with theirs (three_wire.h:
// distanceAgrees), the distance set from them with a line of its own, so that a typed
// distance and the wires' never disagree unseen. A distance within the wires' resolution
// of theirs (taped to the centimetre) is kept. One change, undone whole.
std::optional<Message> RunDocument::applyWires(int record, std::size_t index,
                                               const std::string& heading, Entry entry,
                                               bool backsight, std::string oldValue,
                                               std::string newValue) {
    const std::string& point = run_.entries[index].point;
    std::vector<RunStep> steps;
    Entry wired = entry;
    Sight& sight = backsight ? entry.back : entry.fore;
    const auto constants = stadiaConstants(run_.survey);
    if (const std::optional<Decimal> distance =
            constants ? wireDistance(sight, *constants) : std::nullopt) {
        if (!sight.distance || !distanceAgrees(sight, *constants)) {
            const std::string distanceHeading(LevelTable::heading(
                backsight ? LevelTable::BackDistance : LevelTable::ForeDistance));
            Correction distanceLine{clock_(), distanceHeading, record, point,
                                    distanceText(sight.distance), distance->exactText()};
            sight.distance = *distance;
            steps.push_back(RunStep{ReplaceEntry{index, wired},
                                    Correction{clock_(), heading, record, point,
                                               std::move(oldValue), std::move(newValue)}});
            steps.push_back(RunStep{ReplaceEntry{index, std::move(entry)}, std::move(distanceLine)});
            return apply(steps);
        }
    }
    steps.push_back(RunStep{ReplaceEntry{index, std::move(entry)},
                            Correction{clock_(), heading, record, point, std::move(oldValue),
                                       std::move(newValue)}});
    return apply(steps);
}

std::optional<Message> RunDocument::removeRecord(int record) {
    const std::size_t size = run_.entries.size();
    if (record < 1 || static_cast<std::size_t>(record) > size) {
        return noSuchRecordMessage(record, size);
    }
    const auto index = static_cast<std::size_t>(record - 1);
    const Entry& entry = run_.entries[index];
    Correction correction{clock_(),    std::string(kRemoveAction), record,
                          entry.point, entryReadings(entry),       ""};
    return apply(std::vector<RunStep>{RunStep{RemoveEntry{index}, std::move(correction)}});
}

std::vector<RunStep> RunDocument::undoSteps(const AppliedChange& change) const {
    // The undo changes run in the opposite order of the steps they undo; each logged
    // step is logged again as undone, its values the other way round.
    std::vector<RunStep> steps;
    const std::size_t count = change.steps.size();
    for (std::size_t k = 0; k < change.undo.size() && k < count; ++k) {
        const std::optional<Correction>& done = change.steps[count - 1 - k].correction;
        std::optional<Correction> undone;
        if (done) {
            undone = Correction{clock_(),       std::string(kUndoneAction) + done->action,
                                done->record,   done->point,
                                done->newValue, done->oldValue};
        }
        steps.push_back(RunStep{change.undo[k], std::move(undone)});
    }
    return steps;
}

std::vector<RunStep> RunDocument::redoSteps(const AppliedChange& change) const {
    std::vector<RunStep> steps;
    for (const RunStep& step : change.steps) {
        std::optional<Correction> redone;
        if (step.correction) {
            redone = *step.correction;
            redone->time = clock_();
            redone->action = std::string(kRedoneAction) + step.correction->action;
        }
        steps.push_back(RunStep{step.change, std::move(redone)});
    }
    return steps;
}

std::string changeName(const AppliedChange& change) {
    // The step that touches a record names the change: a new bench mark booked with an
    // entry is the entry's.
    const std::size_t count = change.steps.size();
    for (std::size_t k = 0; k < count && count == change.undo.size(); ++k) {
        const RunStep& step = change.steps[k];
        const RunChange& undo = change.undo[count - 1 - k];
        const bool logged = step.correction.has_value();
        using Name = std::optional<std::string>;
        const Name name = std::visit(
            Overloaded{
                [&](const InsertEntry& insert) -> Name {
                    return said(logged ? TARQUELA_TRANSLATE_NOOP("tarquela", "insertar %1")
                                       : TARQUELA_TRANSLATE_NOOP("tarquela", "añadir %1"),
                                {pointOrRecord(insert.entry.point, insert.index)});
                },
                [&](const RemoveEntry& remove) -> Name {
                    const auto* putBack = std::get_if<InsertEntry>(&undo);
                    return said(logged ? TARQUELA_TRANSLATE_NOOP("tarquela", "eliminar %1")
                                       : TARQUELA_TRANSLATE_NOOP("tarquela", "borrar %1"),
                                {pointOrRecord(putBack ? putBack->entry.point : std::string(),
                                               remove.index)});
                },
                [&](const ReplaceEntry& replace) -> Name {
                    const auto* was = std::get_if<ReplaceEntry>(&undo);
                    const std::string named =
                        pointOrRecord(was ? was->entry.point : replace.entry.point, replace.index);
                    return logged
                               ? said(TARQUELA_TRANSLATE_NOOP("tarquela", "corregir %1 de %2"),
                                      {actionSaid(step.correction->action), named})
                               : said(TARQUELA_TRANSLATE_NOOP("tarquela", "corregir %1"), {named});
                },
                [](const SetHeader&) -> Name { return std::nullopt; },
                [](const SetBenchMark&) -> Name { return std::nullopt; },
                [](const SetClosing&) -> Name { return std::nullopt; },
                [](const SetStandard&) -> Name { return std::nullopt; },
                [](const SetSurvey&) -> Name { return std::nullopt; },
            },
            step.change);
        if (name) {
            return *name;
        }
    }
    // Otherwise the first step names it.
    if (change.steps.empty()) {
        return {};
    }
    return std::visit(
        Overloaded{
            [](const InsertEntry&) { return std::string(); },
            [](const RemoveEntry&) { return std::string(); },
            [](const ReplaceEntry&) { return std::string(); },
            [](const SetHeader&) {
                return said(TARQUELA_TRANSLATE_NOOP("tarquela", "cambiar el encabezado"));
            },
            [](const SetBenchMark&) {
                return said(TARQUELA_TRANSLATE_NOOP("tarquela", "cambiar la cota del BM"));
            },
            [](const SetClosing&) {
                return said(TARQUELA_TRANSLATE_NOOP("tarquela", "cambiar el cierre"));
            },
            [](const SetStandard&) {
                return said(TARQUELA_TRANSLATE_NOOP("tarquela", "cambiar la norma"));
            },
            [&](const SetSurvey& survey) {
                // The two-peg test is booked in its own dialog, and named so in the undo
                // items; the rest of the record in Datos.
                const std::size_t count = change.steps.size();
                const auto* was = change.undo.size() == count
                                      ? std::get_if<SetSurvey>(&change.undo[count - 1])
                                      : nullptr;
                if (was && survey.record.collimation != was->record.collimation &&
                    survey.record.texts == was->record.texts) {
                    return said(
                        TARQUELA_TRANSLATE_NOOP("tarquela", "cambiar la prueba de colimación"));
                }
                return said(
                    TARQUELA_TRANSLATE_NOOP("tarquela", "cambiar los datos de la nivelación"));
            },
        },
        change.steps.front().change);
}

} // namespace tarquela
