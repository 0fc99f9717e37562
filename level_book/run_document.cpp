#include "run_document.h"

#include "book_language.h"
#include "correction_log.h"
#include "source_text.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace tarquela {
namespace {

// The first entry whose record a change reduces again; the run's size when it touches
// no record.
std::size_t firstReduced(const Run& run, const RunChange& change) {
    if (std::holds_alternative<SetBenchMark>(change)) {
        return 0;
    }
    return entryIndexOf(change).value_or(run.entries.size());
}

// The records of the entries a check changed.
RecordRange checkedRecords(const RunChecker::Changed& changed) {
    if (changed.empty()) {
        return {};
    }
    return {static_cast<int>(changed.first) + 1, static_cast<int>(changed.end)};
}

// The header text a change types, when that is all it does.
const SetHeader* typedHeader(const AppliedChange& change) {
    if (change.steps.size() != 1 || change.steps[0].correction) {
        return nullptr;
    }
    return std::get_if<SetHeader>(&change.steps[0].change);
}

// Takes `next` into `last` when it types the same header text again: the item then
// makes the latest text and puts back the text from before the first.
bool continuesTyping(AppliedChange& last, const AppliedChange& next) {
    const SetHeader* before = typedHeader(last);
    const SetHeader* now = typedHeader(next);
    if (!before || !now || before->field != now->field) {
        return false;
    }
    last.steps = next.steps;
    return true;
}

} // namespace

std::string localTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

RunDocument::RunDocument() : clock_(localTimeText) {}

void RunDocument::addObserver(DocumentObserver* observer) {
    observers_.add(observer);
}

void RunDocument::removeObserver(DocumentObserver* observer) {
    observers_.remove(observer);
}

void RunDocument::notify(const DocumentChange& change) {
    observers_.notify(&DocumentObserver::documentChanged, change);
}

void RunDocument::reset() {
    // The run opens on the bench mark, which is booked as a turning point with its
    // backsight only.
    selectMode(EntryMode::TurningPoint);
    // A true reset: nothing of an earlier run survives, results included.
    open(Run{});
}

void RunDocument::selectMode(EntryMode mode) {
    // Choosing a mode, even the one selected, frees the foresight box and starts the
    // entry afresh.
    mode_ = mode;
    foresightHeld_ = false;
}

std::optional<Message> RunDocument::open(Run run, std::unique_ptr<RunStore> store,
                                         std::vector<RecordedSetUp> recorded) {
    if (checkRun(run)) {
        return soundnessMessage(said(TARQUELA_TRANSLATE_NOOP(
            "tarquela", "La libreta no forma una nivelación: el primer registro debe ser "
                        "el BM, con una cota numérica.")));
    }
    Reduction reduction;
    try {
        reduction = Reduction(run);
        static_cast<void>(elevationDifference(run, reduction));
    } catch (const DecimalRangeError&) {
        return notNumericMessage(said(TARQUELA_TRANSLATE_NOOP(
            "tarquela", "Los resultados de la libreta salen del rango de cálculo exacto.")));
    }
    run_ = std::move(run);
    reduction_ = std::move(reduction);
    corrected_ = CorrectedElevations(run_);
    pendingNumbered_ = true;
    store_ = std::move(store);
    // The history belongs to the run shown before.
    history_.clear();
    // Everything is new.
    DocumentChange change;
    change.header = change.benchMark = change.closing = change.log = true;
    change.standard = change.survey = true;
    checks_.setRecorded(std::move(recorded));
    change.checks = checkedRecords(checks_.checkWhole(run_, reduction_));
    change.runOpened = change.undoState = true;
    notify(change);
    return std::nullopt;
}

std::optional<Message> RunDocument::deleteLast() {
    // Deleting takes the last record out completely, results included, so that the
    // corrected entry is reduced from the height of instrument it was really read
    // from and its readings are not counted twice in the totals. The pending row then
    // shows its number again.
    if (run_.entries.empty()) {
        if (numberPendingRow(true)) {
            DocumentChange change;
            change.rowsChanged = {1, 1};
            notify(change);
        }
        return std::nullopt;
    }
    return apply({RunStep{RemoveEntry{run_.entries.size() - 1}, std::nullopt}}, true);
}

bool RunDocument::numberPendingRow(bool numbered) {
    if (pendingNumbered_ == numbered) {
        return false;
    }
    pendingNumbered_ = numbered;
    return true;
}

std::optional<Message> RunDocument::setHeader(HeaderField field, const std::string& text) {
    if (run_.header[static_cast<std::size_t>(field)] == text) {
        return std::nullopt;
    }
    return apply(SetHeader{field, text});
}

RunStep RunDocument::benchMarkStep(const std::string& text) const {
    // A new elevation under booked records is a correction: every record is reduced
    // again from it, and the log keeps the old value beside the new.
    std::optional<Correction> correction;
    if (!run_.entries.empty()) {
        correction = Correction{
            clock_(), std::string(kBenchMarkAction), 1, run_.entries.front().point, run_.benchMark,
            text};
    }
    return RunStep{SetBenchMark{text}, correction};
}

std::optional<Message> RunDocument::setBenchMark(const std::string& text) {
    if (run_.benchMark == text) {
        return std::nullopt;
    }
    return apply(std::vector<RunStep>{benchMarkStep(text)});
}

std::optional<Message> RunDocument::setClosing(const ClosingSettings& settings) {
    if (run_.closing == settings) {
        return std::nullopt;
    }
    return apply(SetClosing{settings});
}

std::optional<Message> RunDocument::setSurvey(const SurveyRecord& record) {
    if (run_.survey == record) {
        return std::nullopt;
    }
    return apply(SetSurvey{record});
}

std::optional<Message> RunDocument::setStandard(const StandardSettings& settings) {
    if (settings == run_.standard) {
        return std::nullopt;
    }
    return apply(SetStandard{settings});
}

std::optional<Message> RunDocument::checkChange(const RunChange& change) const {
    const std::size_t size = run_.entries.size();
    const auto kindAt = [&](std::size_t index, const Entry& entry) -> std::optional<Message> {
        if (index == 0 && entry.kind != EntryKind::BenchMark) {
            return entry.isIntermediate()
                       ? benchMarkFirstMessage()
                       : soundnessMessage(said(TARQUELA_TRANSLATE_NOOP(
                             "tarquela", "El primer registro es el del BM: la nivelación "
                                         "empieza con la vista atrás en él.")));
        }
        if (index > 0 && entry.kind == EntryKind::BenchMark) {
            return soundnessMessage(said(TARQUELA_TRANSLATE_NOOP(
                "tarquela", "Solo el primer registro es el del BM: la nivelación "
                            "empieza en un solo punto de cota conocida.")));
        }
        return std::nullopt;
    };
    const auto noSuchRecord = [&](std::size_t index) {
        return noSuchRecordMessage(static_cast<long long>(index) + 1, size);
    };
    return std::visit(
        Overloaded{
            [&](const InsertEntry& insert) -> std::optional<Message> {
                if (insert.index > size) {
                    return noSuchRecord(insert.index);
                }
                if (insert.index == 0 && size > 0) {
                    return soundnessMessage(said(TARQUELA_TRANSLATE_NOOP(
                        "tarquela",
                        "El primer registro es el del BM: no se puede insertar antes de él.")));
                }
                if (insert.index == 0 && !benchMarkElevation(run_)) {
                    return notNumericMessage(readingFaultDetail(
                        kBenchMarkAction, run_.benchMark, parseReading(run_.benchMark).fault));
                }
                return kindAt(insert.index, insert.entry);
            },
            [&](const RemoveEntry& remove) -> std::optional<Message> {
                if (remove.index >= size) {
                    return noSuchRecord(remove.index);
                }
                if (remove.index == 0 && size > 1) {
                    return soundnessMessage(said(TARQUELA_TRANSLATE_NOOP(
                        "tarquela", "El registro del BM no se puede eliminar mientras "
                                    "haya otros registros: la nivelación empieza en él.")));
                }
                return std::nullopt;
            },
            [&](const ReplaceEntry& replace) -> std::optional<Message> {
                if (replace.index >= size) {
                    return noSuchRecord(replace.index);
                }
                return kindAt(replace.index, replace.entry);
            },
            [](const SetHeader&) -> std::optional<Message> { return std::nullopt; },
            [&](const SetBenchMark& benchMark) -> std::optional<Message> {
                const ParsedReading reading = parseReading(benchMark.text);
                if (size > 0 && !reading.value) {
                    return notNumericMessage(
                        readingFaultDetail(kBenchMarkAction, benchMark.text, reading.fault));
                }
                return std::nullopt;
            },
            [&](const SetClosing& closing) -> std::optional<Message> {
                // A run closes on one of its records; it can never name one it does not
                // have, so a file that does is damaged.
                const std::optional<int> record = closing.settings.closingRecord;
                if (record && (*record < 1 || static_cast<std::size_t>(*record) > size)) {
                    return soundnessMessage(
                        said(TARQUELA_TRANSLATE_NOOP("tarquela", "No existe ese registro.")));
                }
                return std::nullopt;
            },
            [](const SetStandard&) -> std::optional<Message> { return std::nullopt; },
            [](const SetSurvey& survey) -> std::optional<Message> {
                // A day the file would refuse as damage when it is opened again is not
                // kept: the run would be lost to its window.
                const auto notADay = [](const char* what, const std::string& day) {
                    return soundnessMessage(said(
                        TARQUELA_TRANSLATE_NOOP("tarquela", "%1: la fecha «%2» no es un día válido"),
                        {said(what), day}));
                };
                const std::string& day = survey.record[SurveyField::Date];
                if (!day.empty() && isoDay(day) != day) {
                    return notADay(TARQUELA_TRANSLATE_NOOP("tarquela", "los datos de la nivelación"),
                                   day);
                }
                if (const auto& test = survey.record.collimation; test && isoDay(test->day) != test->day) {
                    return notADay(TARQUELA_TRANSLATE_NOOP("tarquela", "la prueba de colimación"),
                                   test->day);
                }
                return std::nullopt;
            },
        },
        change);
}

std::optional<Message> RunDocument::apply(const RunChange& change,
                                          const std::optional<Correction>& correction) {
    return apply(std::vector<RunStep>{RunStep{change, correction}});
}

std::optional<Message> RunDocument::apply(std::vector<RunStep> steps) {
    return apply(std::move(steps), pendingNumbered_);
}

std::optional<Message> RunDocument::apply(std::vector<RunStep> steps, bool pendingNumbered) {
    if (steps.empty()) {
        return std::nullopt;
    }
    std::vector<RunChange> inverses;
    DocumentChange change;
    if (auto refusal = tryApply(steps, pendingNumbered, inverses, change)) {
        return refusal;
    }
    // A new change: what was undone cannot be redone onto it. A header text typed again,
    // with nothing else changed since, goes on the same item: text typed with pauses is
    // one undo.
    history_.add(AppliedChange{std::move(steps), std::move(inverses)}, continuesTyping);
    change.undoState = true;
    notify(change);
    return std::nullopt;
}

std::optional<Message> RunDocument::step(bool undo) {
    if (undo ? !canUndo() : !canRedo()) {
        return std::nullopt;
    }
    const AppliedChange& done = undo ? history_.toUndo() : history_.toRedo();
    std::vector<RunStep> steps = undo ? undoSteps(done) : redoSteps(done);
    std::vector<RunChange> inverses;
    DocumentChange change;
    if (auto refusal = tryApply(steps, pendingNumbered_, inverses, change)) {
        return refusal;
    }
    if (undo) {
        history_.undone();
    } else {
        history_.redone();
    }
    change.undoState = true;
    notify(change);
    return std::nullopt;
}

std::optional<Message> RunDocument::undo() {
    return step(true);
}

std::optional<Message> RunDocument::redo() {
    return step(false);
}

std::string RunDocument::undoName() const {
    return canUndo() ? changeName(history_.toUndo()) : std::string();
}

std::string RunDocument::redoName() const {
    return canRedo() ? changeName(history_.toRedo()) : std::string();
}

std::optional<Message> RunDocument::tryApply(std::vector<RunStep>& steps, bool pendingNumbered,
                                             std::vector<RunChange>& inverses,
                                             DocumentChange& change) {
    // Try the steps, each on the run as the ones before it leave it: the run must stay
    // sound and every result exact. The run is put back before anyone is told, so a
    // view never sees a change that did not happen.
    const auto putBack = [&] {
        for (auto inverse = inverses.rbegin(); inverse != inverses.rend(); ++inverse) {
            applyTo(run_, *inverse);
        }
    };
    std::size_t first = run_.entries.size();
    for (const RunStep& step : steps) {
        if (auto refusal = checkChange(step.change)) {
            putBack();
            return refusal;
        }
        first = std::min(first, firstReduced(run_, step.change));
        inverses.push_back(inverseOf(run_, step.change));
        applyTo(run_, step.change);
    }
    std::vector<ReducedRecord>& tail = tail_;
    try {
        reduction_.tryFrom(run_, first, tail);
        // The difference the window will show, from the record that will be the last.
        const auto benchMark = benchMarkElevation(run_);
        if (benchMark && !run_.entries.empty()) {
            const Decimal last = tail.empty() ? reduction_[run_.entries.size() - 1].elevation
                                              : tail.back().elevation;
            static_cast<void>(last - *benchMark);
        }
    } catch (const DecimalRangeError&) {
        putBack();
        return notNumericMessage(said(TARQUELA_TRANSLATE_NOOP(
            "tarquela", "Los resultados salen del rango de cálculo exacto (18 cifras): "
                        "revise las lecturas.")));
    }
    putBack();

    // Durable before it is shown.
    if (store_) {
        if (auto failure = store_->commit(run_, steps)) {
            return Message{
                said(TARQUELA_TRANSLATE_NOOP("tarquela", "No se pudo guardar el cambio en «%1»"),
                     {failure->file}),
                said(TARQUELA_TRANSLATE_NOOP("tarquela", "error")),
                said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1. La libreta queda como estaba."),
                     {storeFailureReason(*failure)}),
                failure->technical};
        }
    }
    change = show(steps, first, tail, pendingNumbered);
    std::reverse(inverses.begin(), inverses.end());
    ++changeCount_;
    return std::nullopt;
}

DocumentChange RunDocument::show(const std::vector<RunStep>& steps, std::size_t first,
                                 const std::vector<ReducedRecord>& tail, bool pendingNumbered) {
    // Records are numbered by their place, so a record booked or taken out anywhere
    // changes every row from its place on, and the rows themselves come and go just
    // before the pending row (document_change.h). The pending row shows no number while
    // rows come or go past it.
    DocumentChange change;
    // A command that inserts or takes out one record says where, before it does.
    RowsComing coming;
    int rowSteps = 0;
    for (const RunStep& step : steps) {
        if (const auto* insert = std::get_if<InsertEntry>(&step.change)) {
            const int record = static_cast<int>(insert->index) + 1;
            coming.inserted = {record, record};
            ++rowSteps;
        } else if (const auto* remove = std::get_if<RemoveEntry>(&step.change)) {
            const int record = static_cast<int>(remove->index) + 1;
            coming.removed = {record, record};
            ++rowSteps;
        }
    }
    if (rowSteps == 1) {
        observers_.notify(&DocumentObserver::documentChanging, coming);
    }
    const int before = static_cast<int>(run_.entries.size());
    const ClosingSettings closing = run_.closing;
    const StandardSettings standard = run_.standard;
    const bool wasNumbered = pendingNumbered_;
    CorrectedEntries corrected;
    const int placesBefore = runPlaces(run_, reduction_);
    for (const RunStep& step : steps) {
        corrected.note(run_, step.change);
        applyTo(run_, step.change);
        if (step.correction) {
            run_.corrections.push_back(*step.correction);
            change.log = true;
        }
        // The header and bench-mark boxes show the run's texts, also when an undo
        // puts them back: the observers are told.
        std::visit(Overloaded{
                       [](const InsertEntry&) {},
                       [](const RemoveEntry&) {},
                       [](const ReplaceEntry&) {},
                       [&](const SetHeader&) { change.header = true; },
                       [&](const SetBenchMark&) { change.benchMark = true; },
                       [](const SetClosing&) {},
                       [](const SetStandard&) {},
                       [&](const SetSurvey&) { change.survey = true; },
                   },
                   step.change);
    }
    reduction_.replaceFrom(first, tail);
    // Another collimation test (or its correction turned on or off) corrects every
    // reading anew; a new bench mark reduces from the first record already.
    corrected_.update(run_, change.survey ? 0 : first);
    const int after = static_cast<int>(run_.entries.size());
    if (after > before) {
        change.rowsInserted = {before + 1, after};
    } else if (after < before) {
        change.rowsRemoved = {after + 1, before};
    }
    change.rowsChanged.include(static_cast<int>(first) + 1, after);
    // When the run's decimal places change, every number is written to the new places
    // (where the book's digits are shown).
    change.display = runPlaces(run_, reduction_) != placesBefore;
    numberPendingRow(pendingNumbered);
    if (after != before || wasNumbered != pendingNumbered_) {
        change.rowsChanged.include(after + 1, after + 1);
    }
    change.closing = run_.closing != closing;
    change.standard = run_.standard != standard;
    change.checks = checkedRecords(checks_.follow(run_, reduction_, corrected));
    return change;
}

} // namespace tarquela
