#include "model_check.h"
#include "shown_book.h"

#include "panel_state.h"
#include "reference_readings.h"

#include <algorithm>

namespace tarquela::check {
namespace {

std::optional<Failure> fail(std::string check, std::string detail) {
    return Failure{std::move(check), std::move(detail)};
}

std::string show(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// The refusal's second line, as the reference words it.
std::string quotedForMessage(std::string_view text) {
    std::size_t cut = std::min<std::size_t>(text.size(), 40);
    // Never half a character: back off to the start of the one that is cut.
    while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return "«" + std::string(text.substr(0, cut)) + (cut < text.size() ? "…" : "") + "»";
}

Message readingRefusal(std::string_view box, std::string_view text, bool outOfRange) {
    return notNumericMessage(std::string(box) + ": " + quotedForMessage(text) +
                             (outOfRange ? " tiene más cifras de las que la libreta calcula "
                                           "exactamente (18)."
                                         : " no es una lectura."));
}

Message rangeRefusal() {
    return notNumericMessage(
        "Los resultados salen del rango de cálculo exacto (18 cifras): revise las lecturas.");
}

Message unsound(std::string detail) {
    return {"El cambio dejaría la libreta sin sentido", "error", std::move(detail)};
}

Message cellRefusal(std::string detail) {
    return {"Esa celda no se puede corregir", "error", std::move(detail)};
}

Message noSuchRecord(int record, std::size_t records) {
    return unsound("No existe el registro " + std::to_string(record) + ": la libreta tiene " +
                   std::to_string(records) + (records == 1 ? " registro." : " registros."));
}

std::string recordNamed(int record) {
    return "Registro " + std::to_string(record) + ", ";
}

constexpr const char* kBenchMarkBox = "Cota del BM";
constexpr std::array<const char*, LevelTable::kColumns> kColumnNames = {
    "Registro",          "Punto", "Vista Atras (+)", "Vista Intermedia (-)", "Vista Adelante (-)",
    "Alt. Instrumental", "Cota"};

} // namespace

ModelCheck::ModelCheck() {
    book_.reset();
    enabled_.fill(true);
    enabled_[static_cast<std::size_t>(Box::IntermediatePoint)] = false;
    enabled_[static_cast<std::size_t>(Box::IntermediateReading)] = false;
}

ModelCheck::SavedRun ModelCheck::saved() const {
    return {book_.run(), benchMark_, header_, records_, corrections_};
}

std::optional<Failure> ModelCheck::showRun(const SavedRun& run) {
    lastRefusal_ = book_.open(run.run);
    if (lastRefusal_) {
        return fail("run shown", "the book refused a run it kept: " + show(lastRefusal_->detail));
    }
    form_.selectMode(EntryMode::TurningPoint);
    benchMark_ = run.benchMark;
    header_ = run.header;
    records_ = run.records;
    corrections_ = run.corrections;
    pendingNumbered_ = true;
    // Another run shown starts a new undo history.
    history_.clear();
    undoable_ = 0;
    mode_ = EntryMode::TurningPoint;
    for (Box entryBox : kEntryBoxes) {
        const bool turningPointBox =
            entryBox == Box::Point || entryBox == Box::Backsight || entryBox == Box::Foresight;
        enabled_[static_cast<std::size_t>(entryBox)] = turningPointBox;
        boxes_[static_cast<std::size_t>(entryBox)].clear();
    }
    boxes_[static_cast<std::size_t>(Box::BenchMark)] = benchMark_;
    for (std::size_t field = 0; field < header_.size(); ++field) {
        boxes_[static_cast<std::size_t>(Box::Project) + field] = header_[field];
    }
    if (auto failure = checkPanel()) {
        return failure;
    }
    return checkWholeBook();
}

ModelCheck::View ModelCheck::reduce(const std::string& benchMark,
                                    const std::vector<Record>& records) const {
    View view;
    const auto bm = typedReading(benchMark).value;
    ExactDecimal height, elevation, backsights, foresights;
    // With the field book's digits: readings and results to the run's places (a reading
    // booked finer keeps its own); a backsight left empty is a blank.
    int places = bm ? typedPlaces(benchMark) : 0;
    for (const Record& r : records) {
        places = std::max({places, r.backPlaces, r.forePlaces});
    }
    const auto shown = [&](const ExactDecimal& value) {
        return bookDigits_ ? placesText(value, places) : shownText(value);
    };
    const auto booked = [&](const ExactDecimal& value, int typed) {
        return bookDigits_ ? placesText(value, std::max(places, typed)) : shownText(value);
    };
    const auto backsight = [&](const Record& r) {
        return r.back.isZero() && r.backPlaces == 0 ? std::string() : booked(r.back, r.backPlaces);
    };
    const auto keep = [&](const ExactDecimal& value) {
        view.fits = view.fits && fitsTheBook(value);
        return shown(value);
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        Row row{std::to_string(i + 1), r.point};
        switch (r.kind) {
        case Kind::BenchMark:
            elevation = bm.value_or(ExactDecimal());
            height = elevation + r.back;
            row[LevelTable::Backsight] = backsight(r);
            row[LevelTable::HeightOfInstrument] = keep(height);
            row[LevelTable::Elevation] = shown(elevation);
            backsights = backsights + r.back;
            break;
        case Kind::TurningPoint:
            elevation = height - r.fore;
            height = elevation + r.back;
            row[LevelTable::Backsight] = backsight(r);
            row[LevelTable::Foresight] = booked(r.fore, r.forePlaces);
            row[LevelTable::HeightOfInstrument] = keep(height);
            row[LevelTable::Elevation] = keep(elevation);
            backsights = backsights + r.back;
            foresights = foresights + r.fore;
            break;
        case Kind::Intermediate:
            elevation = height - r.fore;
            row[LevelTable::Intermediate] = booked(r.fore, r.forePlaces);
            row[LevelTable::Elevation] = keep(elevation);
            break;
        }
        keep(backsights);
        keep(foresights);
        view.rows.push_back(row);
    }
    const std::string next = std::to_string(records.size() + 1);
    view.rows.push_back(Row{pendingNumbered_ ? next : ""});
    view.results[4] = nextRecordCaption(static_cast<int>(records.size()) + 1);
    if (!records.empty()) {
        view.results[0] = shownText(height);
        view.results[1] = keep(elevation - bm.value_or(ExactDecimal()));
        view.results[2] = shown(backsights);
        view.results[3] = shown(foresights);
    }
    return view;
}

std::optional<Failure> ModelCheck::apply(const Command& command) {
    std::optional<Failure> failure;
    lastRefusal_.reset();
    expectedChanges_ = 0;
    const std::uint64_t changes = book_.changeCount();
    switch (command.kind) {
    case Command::Kind::Type: {
        const auto index = static_cast<std::size_t>(command.box);
        if (enabled_[index]) {
            boxes_[index] = command.text;
        }
        runCommand(book_, form_, command);
        break;
    }
    case Command::Kind::Add:
        failure = add();
        break;
    case Command::Kind::Delete:
        failure = remove();
        break;
    case Command::Kind::Commit:
        failure = commit(command.box);
        break;
    case Command::Kind::TurningPointMode:
    case Command::Kind::IntermediateMode: {
        mode_ = command.kind == Command::Kind::TurningPointMode ? EntryMode::TurningPoint
                                                                : EntryMode::IntermediateSight;
        const bool turningPoint = mode_ == EntryMode::TurningPoint;
        for (Box entryBox : kEntryBoxes) {
            const bool turningPointBox =
                entryBox == Box::Point || entryBox == Box::Backsight || entryBox == Box::Foresight;
            enabled_[static_cast<std::size_t>(entryBox)] = turningPointBox == turningPoint;
            boxes_[static_cast<std::size_t>(entryBox)].clear();
        }
        runCommand(book_, form_, command);
        break;
    }
    case Command::Kind::Edit:
        failure = edit(command);
        break;
    case Command::Kind::Insert:
        failure = insert(command.record);
        break;
    case Command::Kind::Remove:
        failure = removeRecord(command.record);
        break;
    case Command::Kind::Undo:
    case Command::Kind::Redo:
        failure = undoOrRedo(command.kind == Command::Kind::Undo);
        break;
    case Command::Kind::BookDigits:
        bookDigits_ = command.record != 0;
        runCommand(book_, form_, command);
        break;
    }
    if (!failure && book_.changeCount() - changes != expectedChanges_) {
        failure =
            fail("change count", std::to_string(book_.changeCount() - changes) +
                                     " changes made, expected " + std::to_string(expectedChanges_));
    }
    if (!failure) {
        failure = checkPanel();
    }
    if (!failure) {
        failure = checkWholeBook();
    }
    return failure;
}

std::optional<Message> ModelCheck::expectedAddRefusal(Record& record,
                                                      bool& benchMarkChanges) const {
    const bool turningPoint = mode_ == EntryMode::TurningPoint;
    const bool first = records_.empty();
    record.point = box(Box::Point) + box(Box::IntermediatePoint);
    // The boxes, in the order the surveyor reads them.
    if (!turningPoint) {
        if (first) {
            return benchMarkFirstMessage();
        }
        record.kind = Kind::Intermediate;
        if (isBlank(box(Box::IntermediateReading))) {
            return notNumericMessage("Vista Intermedia (-) está vacía.");
        }
        const TypedReading reading = typedReading(box(Box::IntermediateReading));
        if (!reading.value) {
            return readingRefusal("Vista Intermedia (-)", box(Box::IntermediateReading),
                                  reading.outOfRange);
        }
        record.fore = *reading.value;
        record.forePlaces = typedPlaces(box(Box::IntermediateReading));
    } else {
        record.kind = first ? Kind::BenchMark : Kind::TurningPoint;
        if (first) {
            if (isBlank(box(Box::BenchMark))) {
                return notNumericMessage("Cota del BM está vacía.");
            }
            const TypedReading benchMark = typedReading(box(Box::BenchMark));
            if (!benchMark.value) {
                return readingRefusal(kBenchMarkBox, box(Box::BenchMark), benchMark.outOfRange);
            }
        }
        if (!isBlank(box(Box::Backsight))) {
            const TypedReading backsight = typedReading(box(Box::Backsight));
            if (!backsight.value) {
                return readingRefusal("Vista Atras (+)", box(Box::Backsight), backsight.outOfRange);
            }
            record.back = *backsight.value;
            record.backPlaces = typedPlaces(box(Box::Backsight));
        }
        if (!first) {
            if (isBlank(box(Box::Foresight))) {
                return notNumericMessage(enabled_[static_cast<std::size_t>(Box::Foresight)]
                                             ? "Vista Adelante (-) está vacía."
                                             : "Vista Adelante (-) está vacía: seleccione Punto de "
                                               "Cambio para escribirla.");
            }
            const TypedReading foresight = typedReading(box(Box::Foresight));
            if (!foresight.value) {
                return readingRefusal("Vista Adelante (-)", box(Box::Foresight),
                                      foresight.outOfRange);
            }
            record.fore = *foresight.value;
            record.forePlaces = typedPlaces(box(Box::Foresight));
        }
    }
    // The bench-mark box may hold an elevation the run has not been given yet: a run
    // with records takes it only as a reading, and is reduced again from it.
    benchMarkChanges = box(Box::BenchMark) != benchMark_;
    if (benchMarkChanges && !first) {
        const TypedReading benchMark = typedReading(box(Box::BenchMark));
        if (!benchMark.value) {
            return readingRefusal(kBenchMarkBox, box(Box::BenchMark), benchMark.outOfRange);
        }
        if (!reduce(box(Box::BenchMark), records_).fits) {
            return rangeRefusal();
        }
    }
    return std::nullopt;
}

std::optional<Failure> ModelCheck::add() {
    return bookAt(records_.size(), [this] { return form_.addEntry(); });
}

std::optional<Failure> ModelCheck::bookAt(std::size_t index,
                                          const std::function<std::optional<Message>()>& command) {
    const bool inserted = index < records_.size();
    Record record{Kind::TurningPoint, {}, {}, {}};
    bool benchMarkChanges = false;
    std::optional<Message> expected = expectedAddRefusal(record, benchMarkChanges);
    // The book takes a new bench mark with the entry: both, or neither.
    std::string benchMark = benchMark_;
    if (!expected && benchMarkChanges) {
        benchMark = box(Box::BenchMark);
    }
    std::vector<Record> booked = records_;
    booked.insert(booked.begin() + static_cast<std::ptrdiff_t>(index), record);
    if (!expected && !reduce(benchMark, booked).fits) {
        expected = rangeRefusal();
    }

    lastRefusal_ = command();
    if (auto failure = compareRefusal(expected)) {
        return failure;
    }
    if (expected) {
        return std::nullopt; // and nothing changed, as the comparison after it checks
    }
    const RunState before = state();
    std::size_t logged = inserted ? 1 : 0;
    // A new bench mark is given with the entry, in the same change.
    const bool newBenchMark = benchMark != benchMark_;
    if (newBenchMark) {
        logged += records_.empty() ? 0 : 1;
        benchMark_ = benchMark;
    }
    records_ = std::move(booked);
    if (!inserted) {
        pendingNumbered_ = false;
    }
    for (Box entryBox : kEntryBoxes) {
        boxes_[static_cast<std::size_t>(entryBox)].clear();
    }
    if (record.kind == Kind::BenchMark) {
        // The foresight box waits for the next selection of a mode.
        enabled_[static_cast<std::size_t>(Box::Foresight)] = false;
    }
    remember(before, logged, newBenchMark);
    return std::nullopt;
}

std::optional<Failure> ModelCheck::insert(int record) {
    const std::size_t size = records_.size();
    if (record >= 1 && static_cast<std::size_t>(record - 1) <= size && (record > 1 || size == 0)) {
        return bookAt(static_cast<std::size_t>(record - 1),
                      [&] { return form_.insertBefore(record); });
    }
    // Where it would go is refused before anything typed is read.
    return refused(record == 1 ? unsound("El primer registro es el del BM: no se puede "
                                         "insertar antes de él.")
                               : noSuchRecord(record, size),
                   form_.insertBefore(record));
}

std::optional<Failure> ModelCheck::remove() {
    std::optional<Message> expected;
    std::vector<Record> kept = records_;
    if (!kept.empty()) {
        kept.pop_back();
        // The record that becomes the last must still give a difference the book holds.
        if (!reduce(benchMark_, kept).fits) {
            expected = rangeRefusal();
        }
    }
    lastRefusal_ = book_.deleteLast();
    if (auto failure = compareRefusal(expected)) {
        return failure;
    }
    if (!expected) {
        if (!records_.empty()) {
            const RunState before = state();
            records_ = std::move(kept);
            remember(before, 0, false);
        }
        pendingNumbered_ = true;
    }
    return std::nullopt;
}

std::optional<Failure> ModelCheck::removeRecord(int record) {
    const std::size_t size = records_.size();
    if (record < 1 || static_cast<std::size_t>(record) > size) {
        return refused(noSuchRecord(record, size), book_.removeRecord(record));
    }
    if (record == 1 && size > 1) {
        return refused(unsound("El registro del BM no se puede eliminar mientras haya otros "
                               "registros: la nivelación empieza en él."),
                       book_.removeRecord(record));
    }
    // Removing a turning point joins two set-ups: every later record moves.
    std::vector<Record> kept = records_;
    kept.erase(kept.begin() + record - 1);
    if (!reduce(benchMark_, kept).fits) {
        return refused(rangeRefusal(), book_.removeRecord(record));
    }
    return made(book_.removeRecord(record), {benchMark_, header_, std::move(kept)}, 1, false);
}

std::optional<Failure> ModelCheck::edit(const Command& command) {
    const int record = command.record;
    const int column = command.column;
    const std::size_t size = records_.size();
    const auto ask = [&] { return book_.editCell(record, column, command.text); };
    if (record < 1 || static_cast<std::size_t>(record) > size) {
        return refused(noSuchRecord(record, size), ask());
    }
    if (column < 0 || column >= LevelTable::kColumns) {
        return refused(cellRefusal(recordNamed(record) + "columna " + std::to_string(column) +
                                   ": la libreta no tiene esa columna."),
                       ask());
    }
    const std::string name = kColumnNames[static_cast<std::size_t>(column)];
    Record changed = records_[static_cast<std::size_t>(record - 1)];
    const bool booked =
        column == LevelTable::Point ||
        (column == LevelTable::Backsight && changed.kind != Kind::Intermediate) ||
        (column == LevelTable::Intermediate && changed.kind == Kind::Intermediate) ||
        (column == LevelTable::Foresight && changed.kind == Kind::TurningPoint);
    if (!booked) {
        const bool result = column == LevelTable::Record ||
                            column == LevelTable::HeightOfInstrument ||
                            column == LevelTable::Elevation;
        return refused(cellRefusal(recordNamed(record) + name +
                                   (result ? ": la calcula la libreta a partir de las lecturas."
                                           : ": este registro no lleva esa lectura.")),
                       ask());
    }
    if (column == LevelTable::Point) {
        if (changed.point == command.text) {
            lastRefusal_ = ask();
            return compareRefusal(std::nullopt);
        }
        changed.point = command.text;
    } else {
        // The entry boxes' rules: an empty backsight is 0.
        ExactDecimal value;
        if (!isBlank(command.text)) {
            const TypedReading reading = typedReading(command.text);
            if (!reading.value) {
                return refused(notNumericMessage(
                                   recordNamed(record) +
                                   readingRefusal(name, command.text, reading.outOfRange).detail),
                               ask());
            }
            value = *reading.value;
        } else if (column != LevelTable::Backsight) {
            return refused(notNumericMessage(recordNamed(record) + name + " está vacía."), ask());
        }
        const bool back = column == LevelTable::Backsight;
        ExactDecimal& sight = back ? changed.back : changed.fore;
        if (sight == value) {
            lastRefusal_ = ask();
            return compareRefusal(std::nullopt); // the same reading: nothing to correct
        }
        sight = value;
        (back ? changed.backPlaces : changed.forePlaces) =
            isBlank(command.text) ? 0 : typedPlaces(command.text);
    }
    std::vector<Record> corrected = records_;
    corrected[static_cast<std::size_t>(record - 1)] = changed;
    if (!reduce(benchMark_, corrected).fits) {
        return refused(rangeRefusal(), ask());
    }
    return made(ask(), {benchMark_, header_, std::move(corrected)}, 1, false);
}

std::optional<Failure> ModelCheck::commit(Box which) {
    const std::string text = box(which);
    const auto ask = [&] { return runCommand(book_, form_, Command::commit(which)); };
    RunState after = state();
    if (which == Box::BenchMark) {
        if (text == benchMark_) {
            lastRefusal_ = ask();
            return compareRefusal(std::nullopt);
        }
        if (!records_.empty()) {
            // Under booked records only an elevation the whole run can be reduced from;
            // a refused one goes back to the run's in its box.
            const TypedReading benchMark = typedReading(text);
            std::optional<Message> expected;
            if (!benchMark.value) {
                expected = readingRefusal(kBenchMarkBox, text, benchMark.outOfRange);
            } else if (!reduce(text, records_).fits) {
                expected = rangeRefusal();
            }
            if (expected) {
                boxes_[static_cast<std::size_t>(which)] = benchMark_;
                return refused(*expected, ask());
            }
        }
        after.benchMark = text;
        return made(ask(), std::move(after), records_.empty() ? 0 : 1, true);
    }
    if (which != Box::Project && which != Box::Location && which != Box::Section) {
        lastRefusal_ = ask();
        return compareRefusal(std::nullopt);
    }
    const auto field = static_cast<std::size_t>(which) - static_cast<std::size_t>(Box::Project);
    if (text == header_[field]) {
        lastRefusal_ = ask();
        return compareRefusal(std::nullopt);
    }
    after.header[field] = text;
    return made(ask(), std::move(after), 0, false);
}

std::optional<Failure> ModelCheck::undoOrRedo(bool undo) {
    // The book keeps its own history; it must offer exactly what the reference's offers.
    const bool can = undo ? undoable_ > 0 : undoable_ < history_.size();
    if ((undo ? book_.canUndo() : book_.canRedo()) != can) {
        return fail(undo ? "can undo" : "can redo", std::string("the book says ") +
                                                        (can ? "no" : "yes") + ", expected " +
                                                        (can ? "yes" : "no"));
    }
    lastRefusal_ = undo ? book_.undo() : book_.redo();
    if (auto failure = compareRefusal(std::nullopt)) {
        return failure;
    }
    if (!can) {
        return std::nullopt; // nothing to undo or redo: the menu item is greyed, nothing changes
    }
    const Done& done = history_[undo ? undoable_ - 1 : undoable_];
    const RunState& now = undo ? done.before : done.after;
    benchMark_ = now.benchMark;
    records_ = now.records;
    for (std::size_t field = 0; field < header_.size(); ++field) {
        // A header text given back shows in its box, as the book shows it.
        if (done.before.header[field] != done.after.header[field]) {
            boxes_[static_cast<std::size_t>(Box::Project) + field] = now.header[field];
        }
    }
    header_ = now.header;
    corrections_ += done.logged;
    if (done.benchMark) {
        boxes_[static_cast<std::size_t>(Box::BenchMark)] = benchMark_;
    }
    undo ? --undoable_ : ++undoable_;
    expectedChanges_ = 1;
    return std::nullopt;
}

std::optional<Failure> ModelCheck::refused(const Message& expected,
                                           const std::optional<Message>& said) {
    lastRefusal_ = said;
    return compareRefusal(expected);
}

std::optional<Failure> ModelCheck::made(const std::optional<Message>& said, RunState after,
                                        std::size_t logged, bool benchMark) {
    lastRefusal_ = said;
    if (auto failure = compareRefusal(std::nullopt)) {
        return failure;
    }
    RunState before = state();
    benchMark_ = std::move(after.benchMark);
    header_ = after.header;
    records_ = std::move(after.records);
    remember(std::move(before), logged, benchMark);
    return std::nullopt;
}

void ModelCheck::remember(RunState before, std::size_t logged, bool benchMark) {
    corrections_ += logged;
    expectedChanges_ = 1;
    history_.resize(undoable_);
    // A header field typed again right after it was typed is the same undo item: undo
    // puts back what it held before the first.
    // The one header field a change typed, when that is all it changed (no command types
    // a header text and changes a record at once).
    const auto typedHeaderField = [](const RunState& was,
                                     const RunState& now) -> std::optional<std::size_t> {
        if (was.benchMark != now.benchMark || was.records.size() != now.records.size()) {
            return std::nullopt;
        }
        std::optional<std::size_t> field;
        for (std::size_t i = 0; i < was.header.size(); ++i) {
            if (was.header[i] != now.header[i]) {
                if (field) {
                    return std::nullopt;
                }
                field = i;
            }
        }
        return field;
    };
    if (!history_.empty() && logged == 0 && !benchMark && history_.back().logged == 0 &&
        !history_.back().benchMark) {
        const auto last = typedHeaderField(history_.back().before, history_.back().after);
        if (last && last == typedHeaderField(before, state())) {
            history_.back().after = state();
            return;
        }
    }
    history_.push_back(Done{std::move(before), state(), logged, benchMark});
    ++undoable_;
    if (history_.size() > kUndoDepth) {
        history_.erase(history_.begin());
        --undoable_;
    }
}

std::optional<Failure> ModelCheck::compareRefusal(const std::optional<Message>& expected) {
    if (lastRefusal_ && !expected) {
        return fail("command refused", "refused with " + show(lastRefusal_->text) + " / " +
                                           show(lastRefusal_->detail));
    }
    if (!lastRefusal_ && expected) {
        return fail("command done", "should have been refused with " + show(expected->detail));
    }
    if (lastRefusal_ && *lastRefusal_ != *expected) {
        return fail("refusal message", show(lastRefusal_->text) + " / " +
                                           show(lastRefusal_->detail) + ", expected " +
                                           show(expected->text) + " / " + show(expected->detail));
    }
    return std::nullopt;
}

std::optional<Failure> ModelCheck::checkPanel() const {
    const FormBoxes& panel = form_;
    for (int i = 0; i < kBoxCount; ++i) {
        const auto which = static_cast<Box>(i);
        const auto index = static_cast<std::size_t>(i);
        if (boxIn(panel, which).text != boxes_[index]) {
            return fail("box text", std::string(boxName(which)) + " shows " +
                                        show(boxIn(panel, which).text) + ", expected " +
                                        show(boxes_[index]));
        }
        if (enabledIn(book_, which) != enabled_[index]) {
            return fail("box enabled",
                        std::string(boxName(which)) + (enabled_[index] ? " disabled" : " enabled"));
        }
    }
    if (book_.mode() != mode_) {
        return fail("mode", "the mode changed");
    }
    const bool turningPoint = mode_ == EntryMode::TurningPoint;
    const PanelState state = panelState(book_.mode(), book_.foresightHeld());
    const Rgb& active = turningPoint ? state.turningPointLamp : state.intermediateLamp;
    const Rgb& other = turningPoint ? state.intermediateLamp : state.turningPointLamp;
    if (active != kLampOn || other != kLampOff) {
        return fail("lamps", "the lamps do not show the mode");
    }
    const std::vector<EntryControl> first =
        turningPoint ? std::vector{EntryControl::Point, EntryControl::Backsight,
                                   EntryControl::Foresight, EntryControl::AddButton}
                     : std::vector{EntryControl::IntermediatePoint,
                                   EntryControl::IntermediateReading, EntryControl::AddButton};
    if (state.tabOrder.size() < first.size() ||
        !std::equal(first.begin(), first.end(), state.tabOrder.begin())) {
        return fail("tab order", "the mode's boxes do not come first");
    }
    return std::nullopt;
}

std::optional<Failure> ModelCheck::checkWholeBook() const {
    const View expected = reduce(benchMark_, records_);
    const LevelTable table = shownTable(book_, bookDigits_);
    if (table.rowCount() != static_cast<int>(expected.rows.size()) + 1) {
        return fail("row count", std::to_string(table.rowCount()) + " rows, expected " +
                                     std::to_string(expected.rows.size() + 1));
    }
    for (std::size_t i = 0; i < expected.rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        for (int column = 0; column < LevelTable::kColumns; ++column) {
            const std::string& cell = expected.rows[i][static_cast<std::size_t>(column)];
            if (table.cell(row, column) != cell) {
                return fail("cell", "cell (" + std::to_string(row) + ", " + std::to_string(column) +
                                        ") shows " + show(table.cell(row, column)) + ", expected " +
                                        show(cell));
            }
        }
    }
    // The height of instrument the next entry is read from, then what the window shows.
    const ResultTexts texts = resultTexts(book_.run(), book_.reduction(), shownDisplay(book_, bookDigits_));
    const std::array<std::string, 5> shown = {
        book_.reduction().empty() ? "" : book_.reduction().back().height.text(),
        texts.difference, texts.sumBacksights, texts.sumForesights, texts.nextRecord};
    static const std::array<const char*, 5> names = {"height of instrument", "txtDesnivel",
                                                     "TXTSVATRAS", "TXTSVADEL", "NOTALB"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != expected.results[i]) {
            return fail("results", std::string(names[i]) + " shows " + show(shown[i]) +
                                       ", expected " + show(expected.results[i]));
        }
    }
    if (book_.run().benchMark != benchMark_ || book_.run().header != header_) {
        return fail("run texts", "the run's bench mark or header is not what was given to it");
    }
    if (book_.run().corrections.size() != corrections_) {
        return fail("corrections", std::to_string(book_.run().corrections.size()) +
                                       " logged, expected " + std::to_string(corrections_));
    }
    return std::nullopt;
}

std::optional<Finding> firstFailure(const std::vector<Command>& commands,
                                    std::size_t wholeBookEvery) {
    ModelCheck check;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        auto failure = check.apply(commands[i]);
        if (!failure &&
            ((wholeBookEvery != 0 && (i + 1) % wholeBookEvery == 0) || i + 1 == commands.size())) {
            failure = check.checkWholeBook();
        }
        if (failure) {
            return Finding{i, *failure};
        }
    }
    return std::nullopt;
}

} // namespace tarquela::check
