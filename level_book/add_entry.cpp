// The add command: the entry typed into the panel's boxes, handed over by the window,
// read as readings and booked at the end of the run. What it books is reduced like any other change to the run. The
// insert command books the same entry before a record already booked.

#include "book_language.h"
#include "correction_log.h"
#include "level_table.h"
#include "run_document.h"
#include "typed_text.h"

namespace tarquela {
namespace {

constexpr std::string_view kBacksightBox = "Vista Atras (+)";
constexpr std::string_view kForesightBox = "Vista Adelante (-)";
constexpr std::string_view kIntermediateBox = "Vista Intermedia (-)";
constexpr std::string_view kBenchMarkBox = kBenchMarkAction;

// The reading in a box, or the refusal that names the box and what is wrong with it.
struct BoxReading {
    std::optional<Decimal> value;
    std::optional<Message> refusal;
};

BoxReading readBox(const std::string& text, std::string_view name,
                   std::string_view emptyHint = {}) {
    if (isBlankText(text)) {
        return {
            std::nullopt,
            notNumericMessage(
                emptyHint.empty()
                    ? said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1 está vacía."), {boxSaid(name)})
                    : said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1 está vacía: %2"),
                           {boxSaid(name), said(emptyHint)}))};
    }
    const ParsedReading reading = parseReading(text);
    if (reading.value) {
        return {reading.value, std::nullopt};
    }
    return {std::nullopt, notNumericMessage(readingFaultDetail(name, text, reading.fault))};
}

} // namespace

RunDocument::ReadEntry RunDocument::readEntry(const TypedEntry& typed) const {
    const bool benchMarkEntry = run_.entries.empty();
    Entry entry;
    entry.point = typed.point;
    if (mode_ == EntryMode::IntermediateSight) {
        if (benchMarkEntry) {
            return {std::nullopt, benchMarkFirstMessage()}; // no set-up, so no height of instrument
        }
        BoxReading reading = readBox(typed.reading, kIntermediateBox);
        if (!reading.value) {
            return {std::nullopt, reading.refusal};
        }
        entry.kind = EntryKind::IntermediateSight;
        entry.fore.reading = *reading.value;
        return {entry, std::nullopt};
    }
    if (benchMarkEntry) {
        // The run starts from the bench mark's elevation: it must be a reading.
        BoxReading benchMark = readBox(typed.benchMark.value_or(run_.benchMark), kBenchMarkBox);
        if (!benchMark.value) {
            return {std::nullopt, benchMark.refusal};
        }
    }
    // An empty backsight is booked as 0: that is how the last point of a run is booked.
    if (!isBlankText(typed.reading)) {
        BoxReading backsight = readBox(typed.reading, kBacksightBox);
        if (!backsight.value) {
            return {std::nullopt, backsight.refusal};
        }
        entry.back.reading = *backsight.value;
    }
    if (benchMarkEntry) {
        // The bench mark has a backsight only: whatever the foresight box holds is not
        // a reading of this run, and is neither tested nor counted.
        entry.kind = EntryKind::BenchMark;
        return {entry, std::nullopt};
    }
    // After the bench mark the foresight box waits for the next selection of a mode.
    BoxReading foresight =
        readBox(typed.foresight, kForesightBox,
                !foresightHeld_ ? std::string_view{}
                                : TARQUELA_TRANSLATE_NOOP("tarquela", "seleccione Punto de Cambio "
                                                                      "para escribirla."));
    if (!foresight.value) {
        return {std::nullopt, foresight.refusal};
    }
    entry.kind = EntryKind::TurningPoint;
    entry.fore.reading = *foresight.value;
    return {entry, std::nullopt};
}

std::vector<ReadingDoubt> RunDocument::typedDoubts(int record, const TypedEntry& typed) const {
    const ReadEntry read = readEntry(typed);
    if (!read.entry || record < 1) {
        return {};
    }
    return bookingDoubts(run_, *read.entry, record);
}

std::optional<Message> RunDocument::addEntry(const TypedEntry& typed) {
    const bool benchMarkEntry = run_.entries.empty();
    if (auto refusal = bookTypedEntry(run_.entries.size(), typed)) {
        return refusal;
    }
    if (benchMarkEntry) {
        // From here on the foresight box waits for the next selection of a mode: the
        // surveyor moves the instrument before reading the next turning point.
        foresightHeld_ = true;
    }
    return std::nullopt;
}

std::optional<Message> RunDocument::insertBefore(int record, const TypedEntry& typed) {
    const std::size_t size = run_.entries.size();
    if (record < 1) {
        return noSuchRecordMessage(record, size);
    }
    const auto index = static_cast<std::size_t>(record - 1);
    if (index == size) {
        return addEntry(typed);
    }
    // Before the bench mark, or past the end, nothing typed could be booked soundly.
    if (auto refusal = checkChange(InsertEntry{index, Entry{}})) {
        return refusal;
    }
    return bookTypedEntry(index, typed);
}

std::optional<Message> RunDocument::bookTypedEntry(std::size_t index, const TypedEntry& typed) {
    // Every test runs before anything changes: a refused entry leaves the book and its
    // results exactly as they were, and the boxes, which the book never writes, ready
    // to be corrected.
    ReadEntry read = readEntry(typed);
    if (!read.entry) {
        return read.refusal;
    }
    // The bench-mark box may hold an elevation not yet given to the run: it is given
    // with the entry, in one change, so that both are kept or neither.
    std::vector<RunStep> steps;
    if (typed.benchMark && *typed.benchMark != run_.benchMark) {
        steps.push_back(benchMarkStep(*typed.benchMark));
    }
    const bool inserted = index < run_.entries.size();
    std::optional<Correction> correction;
    if (inserted) {
        correction = Correction{
            clock_(), std::string(kInsertAction), static_cast<int>(index) + 1, read.entry->point,
            "",       entryReadings(*read.entry)};
    }
    // The run's first booking dates it, unless the surveyor has given its day already;
    // an undo of that booking takes the date back with it.
    if (run_.entries.empty() && run_.survey[SurveyField::Date].empty()) {
        SurveyRecord dated = run_.survey;
        dated[SurveyField::Date] = dayOf(clock_());
        steps.push_back(RunStep{SetSurvey{std::move(dated)}, std::nullopt});
    }
    steps.push_back(RunStep{InsertEntry{index, std::move(*read.entry)}, std::move(correction)});
    // A new pending row is numbered by the next entry; an insertion leaves it as it is.
    return apply(std::move(steps), inserted && pendingNumbered_);
}

} // namespace tarquela
