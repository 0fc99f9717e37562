#include "level_book.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace tarquela {
namespace {

// The first entry whose record a change reduces again; the run's size when it touches
// no record.
std::size_t firstReduced(const Run& run, const RunChange& change) {
    if (const auto* insert = std::get_if<InsertEntry>(&change)) {
        return insert->index;
    }
    if (const auto* remove = std::get_if<RemoveEntry>(&change)) {
        return remove->index;
    }
    if (const auto* replace = std::get_if<ReplaceEntry>(&change)) {
        return replace->index;
    }
    if (std::holds_alternative<SetBenchMark>(change)) {
        return 0;
    }
    return run.entries.size();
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

LevelBook::LevelBook() : table_(run_, reduction_, pendingNumbered_), clock_(localTimeText) {}

void LevelBook::Form_Load() {
    // The run opens on the bench mark, which is booked as a turning point with its
    // backsight only.
    panel_.TPunto.enabled = true;
    panel_.TVAT.enabled = true;
    panel_.VAD.enabled = false;
    panel_.TXTPUNTO.enabled = false;
    panel_.TXTVI.enabled = false;
    panel_.Shape1.visible = true;
    panel_.Shape1.fill = kLampOn;
    panel_.Shape2.fill = kLampOff;
    Optcambio_Click();
    // A true reset: nothing of an earlier run survives, results included.
    open(Run{}, nullptr);
}

void LevelBook::Optcambio_Click() {
    panel_.mode = EntryMode::TurningPoint;
    panel_.tabOrder = {EntryControl::TPunto,    EntryControl::TVAT,     EntryControl::VAD,
                       EntryControl::Cmdañadir, EntryControl::TXTPUNTO, EntryControl::TXTVI};
    Vistaocambio();
}

void LevelBook::optVI_Click() {
    panel_.mode = EntryMode::IntermediateSight;
    panel_.tabOrder = {EntryControl::TXTPUNTO, EntryControl::TXTVI, EntryControl::Cmdañadir,
                       EntryControl::TPunto,   EntryControl::TVAT,  EntryControl::VAD};
    Vistaocambio();
}

void LevelBook::Vistaocambio() {
    const bool turningPoint = panel_.mode == EntryMode::TurningPoint;
    panel_.TPunto.enabled = turningPoint;
    panel_.TVAT.enabled = turningPoint;
    panel_.VAD.enabled = turningPoint;
    panel_.TXTPUNTO.enabled = !turningPoint;
    panel_.TXTVI.enabled = !turningPoint;
    Lamp& active = turningPoint ? panel_.Shape1 : panel_.Shape2;
    Lamp& other = turningPoint ? panel_.Shape2 : panel_.Shape1;
    active.visible = true;
    active.fill = kLampOn;
    other.fill = kLampOff;
    panel_.clearEntryBoxes();
}

std::optional<Message> LevelBook::open(Run run, RunStore* store) {
    if (checkRun(run)) {
        return soundnessMessage("La libreta no forma una nivelación: el primer registro debe ser "
                                "el BM, con una cota numérica.");
    }
    Reduction reduction;
    try {
        reduction = Reduction(run);
        static_cast<void>(elevationDifference(run, reduction));
    } catch (const DecimalRangeError&) {
        return notNumericMessage("Los resultados de la libreta salen del rango de cálculo exacto.");
    }
    TableObserver* observer = table_.observer();
    if (observer) {
        observer->aboutToReset();
    }
    run_ = std::move(run);
    reduction_ = std::move(reduction);
    pendingNumbered_ = true;
    store_ = store;
    lastChange_.reset();
    ++runsOpened_;
    if (observer) {
        observer->resetDone();
    }
    for (int field = 0; field < kHeaderFields; ++field) {
        panel_.Text1[static_cast<std::size_t>(field)].text =
            run_.header[static_cast<std::size_t>(field)];
    }
    panel_.TXTCota.text = run_.benchMark;
    showResults();
    return std::nullopt;
}

std::optional<Message> LevelBook::Cmdborrar_Click() {
    // Deleting takes the last record out completely, results included, so that the
    // corrected entry is reduced from the height of instrument it was really read
    // from and its readings are not counted twice in the totals. The pending row then
    // shows its number again.
    if (run_.entries.empty()) {
        numberPendingRow(true);
        return std::nullopt;
    }
    return apply({RunStep{RemoveEntry{run_.entries.size() - 1}, std::nullopt}}, true);
}

void LevelBook::numberPendingRow(bool numbered) {
    if (pendingNumbered_ == numbered) {
        return;
    }
    pendingNumbered_ = numbered;
    if (table_.observer()) {
        const int pending = table_.rowCount() - 1;
        table_.observer()->rowsChanged(pending, pending);
    }
}

std::optional<Message> LevelBook::setHeader(HeaderField field, const std::string& text) {
    if (run_.header[static_cast<std::size_t>(field)] == text) {
        return std::nullopt;
    }
    return apply(SetHeader{field, text});
}

RunStep LevelBook::benchMarkStep(const std::string& text) const {
    // A new elevation under booked records is a correction: every record is reduced
    // again from it, and the log keeps the old value beside the new.
    std::optional<Correction> correction;
    if (!run_.entries.empty()) {
        correction = Correction{clock_(),       "Cota del BM", 1, run_.entries.front().point,
                                run_.benchMark, text};
    }
    return RunStep{SetBenchMark{text}, correction};
}

std::optional<Message> LevelBook::setBenchMark(const std::string& text) {
    if (run_.benchMark == text) {
        return std::nullopt;
    }
    return apply(std::vector<RunStep>{benchMarkStep(text)});
}

std::optional<Message> LevelBook::setClosing(const ClosingSettings& settings) {
    if (run_.closing == settings) {
        return std::nullopt;
    }
    return apply(SetClosing{settings});
}

std::optional<Message> LevelBook::checkChange(const RunChange& change) const {
    const std::size_t size = run_.entries.size();
    const auto kindAt = [&](std::size_t index, const Entry& entry) -> std::optional<Message> {
        if (index == 0 && entry.kind != EntryKind::BenchMark) {
            return entry.isIntermediate()
                       ? benchMarkFirstMessage()
                       : soundnessMessage("El primer registro es el del BM: la nivelación "
                                          "empieza con la vista atrás en él.");
        }
        if (index > 0 && entry.kind == EntryKind::BenchMark) {
            return soundnessMessage("Solo el primer registro es el del BM: la nivelación "
                                    "empieza en un solo punto de cota conocida.");
        }
        return std::nullopt;
    };
    const auto noSuchRecord = [&](std::size_t index) {
        return noSuchRecordMessage(static_cast<long long>(index) + 1, size);
    };
    if (const auto* insert = std::get_if<InsertEntry>(&change)) {
        if (insert->index > size) {
            return noSuchRecord(insert->index);
        }
        if (insert->index == 0 && size > 0) {
            return soundnessMessage(
                "El primer registro es el del BM: no se puede insertar antes de él.");
        }
        if (insert->index == 0 && !benchMarkElevation(run_)) {
            return notNumericMessage(readingFaultDetail("Cota del BM", run_.benchMark,
                                                        parseReading(run_.benchMark).fault));
        }
        return kindAt(insert->index, insert->entry);
    }
    if (const auto* remove = std::get_if<RemoveEntry>(&change)) {
        if (remove->index >= size) {
            return noSuchRecord(remove->index);
        }
        if (remove->index == 0 && size > 1) {
            return soundnessMessage("El registro del BM no se puede eliminar mientras haya otros "
                                    "registros: la nivelación empieza en él.");
        }
        return std::nullopt;
    }
    if (const auto* replace = std::get_if<ReplaceEntry>(&change)) {
        if (replace->index >= size) {
            return noSuchRecord(replace->index);
        }
        return kindAt(replace->index, replace->entry);
    }
    if (const auto* closing = std::get_if<SetClosing>(&change)) {
        // A run closes on one of its records; it can never name one it does not have, so
        // a file that does is damaged.
        const std::optional<int> record = closing->settings.closingRecord;
        if (record && (*record < 1 || static_cast<std::size_t>(*record) > size)) {
            return soundnessMessage("No existe ese registro.");
        }
    }
    if (const auto* benchMark = std::get_if<SetBenchMark>(&change)) {
        const ParsedReading reading = parseReading(benchMark->text);
        if (size > 0 && !reading.value) {
            return notNumericMessage(
                readingFaultDetail("Cota del BM", benchMark->text, reading.fault));
        }
    }
    return std::nullopt;
}

std::optional<Message> LevelBook::apply(const RunChange& change,
                                        const std::optional<Correction>& correction) {
    return apply(std::vector<RunStep>{RunStep{change, correction}});
}

std::optional<Message> LevelBook::apply(std::vector<RunStep> steps) {
    return apply(std::move(steps), pendingNumbered_);
}

std::optional<Message> LevelBook::apply(std::vector<RunStep> steps, bool pendingNumbered) {
    if (steps.empty()) {
        return std::nullopt;
    }
    // Try the steps, each on the run as the ones before it leave it: the run must stay
    // sound and every result exact. The run is put back before anyone is told, so a
    // view never sees a change that did not happen.
    std::vector<RunChange> inverses;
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
        return notNumericMessage("Los resultados salen del rango de cálculo exacto (18 cifras): "
                                 "revise las lecturas.");
    }
    putBack();

    // Durable before it is shown.
    if (store_) {
        if (auto failure = store_->commit(run_, steps)) {
            return Message{"No se pudo guardar el cambio en «" + failure->file + "»", "error",
                           failure->reason + ". La libreta queda como estaba.",
                           failure->technical};
        }
    }
    show(steps, first, tail, pendingNumbered);
    std::reverse(inverses.begin(), inverses.end());
    lastChange_ = AppliedChange{std::move(steps), std::move(inverses)};
    ++changeCount_;
    return std::nullopt;
}

void LevelBook::show(const std::vector<RunStep>& steps, std::size_t first,
                     const std::vector<ReducedRecord>& tail, bool pendingNumbered) {
    // Records are numbered by their place, so a record booked or taken out anywhere
    // changes every row from its place on, and the rows themselves come and go just
    // before the pending row: a view is told so (while it still has its old rows), then
    // which rows changed. Every row keeps its number, and a selection stays on its row.
    // The pending row shows no number while rows come or go past it.
    TableObserver* observer = table_.observer();
    const int placesBefore = table_.display().places;
    int added = 0;
    for (const RunStep& step : steps) {
        added += std::holds_alternative<InsertEntry>(step.change) ? 1 : 0;
        added -= std::holds_alternative<RemoveEntry>(step.change) ? 1 : 0;
    }
    if (added != 0) {
        numberPendingRow(false);
    }
    const int pendingRow = table_.rowCount() - 1;
    if (observer && added > 0) {
        observer->rowsAboutToBeInserted(pendingRow, pendingRow + added - 1);
    } else if (observer && added < 0) {
        observer->rowsAboutToBeRemoved(pendingRow + added, pendingRow - 1);
    }
    for (const RunStep& step : steps) {
        applyTo(run_, step.change);
        if (step.correction) {
            run_.corrections.push_back(*step.correction);
        }
        // The header and bench-mark boxes show the run's texts, also when an undo
        // puts them back.
        if (const auto* header = std::get_if<SetHeader>(&step.change)) {
            panel_.Text1[static_cast<std::size_t>(header->field)].text = header->text;
        } else if (const auto* benchMark = std::get_if<SetBenchMark>(&step.change)) {
            panel_.TXTCota.text = benchMark->text;
        }
    }
    reduction_.replaceFrom(first, tail);
    if (observer) {
        if (added > 0) {
            observer->rowsInserted();
        } else if (added < 0) {
            observer->rowsRemoved();
        }
        // When the run's decimal places change, every row is written to the new places.
        const int firstRow =
            table_.display().places == placesBefore ? static_cast<int>(first) + 1 : 1;
        const int lastRecordRow = table_.rowCount() - 2;
        if (firstRow <= lastRecordRow) {
            observer->rowsChanged(firstRow, lastRecordRow);
        }
    }
    numberPendingRow(pendingNumbered);
    showResults();
}

void LevelBook::showResults() {
    panel_.showNextRecord(static_cast<int>(run_.entries.size()) + 1);
    if (reduction_.empty()) {
        for (TextBox* box :
             {&panel_.Text3, &panel_.txtDesnivel, &panel_.TXTSVATRAS, &panel_.TXTSVADEL}) {
            box->text.clear();
        }
        return;
    }
    panel_.Text3.text = reduction_.back().height.text();
    const NumberDisplay shown = table_.display();
    panel_.txtDesnivel.text =
        shownNumber(elevationDifference(run_, reduction_).value_or(Decimal{}), shown);
    panel_.TXTSVATRAS.text = shownNumber(reduction_.sumBacksights(), shown);
    panel_.TXTSVADEL.text = shownNumber(reduction_.sumForesights(), shown);
}

void LevelBook::setBookDigits(bool bookDigits) {
    if (bookDigits == table_.bookDigits()) {
        return;
    }
    table_.setBookDigits(bookDigits);
    if (TableObserver* observer = table_.observer(); observer && table_.rowCount() > 2) {
        observer->rowsChanged(1, table_.rowCount() - 2);
    }
    showResults();
}

} // namespace tarquela
