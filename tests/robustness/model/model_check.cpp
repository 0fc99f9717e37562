#include "model_check.h"

#include "numeric_text.h"
#include "reference_readings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tarquela::check {
namespace {

std::optional<Failure> fail(std::string check, std::string detail) {
    return Failure{std::move(check), std::move(detail)};
}

std::string show(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A result the book wrote: a plain finite decimal that reads back to the same text.
bool isResultText(std::string_view text) {
    const double value = leadingNumber(text);
    return ExactDecimal::parse(text) && std::isfinite(value) && numberText(value) == text;
}

// The value of a result text; the empty text (no result yet) is 0, as the book reads it.
ExactDecimal valueOf(std::string_view text) {
    const auto value = ExactDecimal::parse(text);
    return value ? *value : ExactDecimal();
}

ExactDecimal largest(std::initializer_list<ExactDecimal> values) {
    ExactDecimal result;
    for (const auto& value : values) {
        result = std::max(result, value.abs());
    }
    return result;
}

// `text` is a result showing `expected`, up to the rounding allowed at `scale`.
std::optional<Failure> expectClose(const std::string& check, std::string_view text,
                                   const ExactDecimal& expected, const ExactDecimal& scale,
                                   const std::string& where = "") {
    if (!isResultText(text)) {
        return fail(check,
                    where + "shows " + show(text) + ", not a number that reads back the same");
    }
    if (!closeEnough(valueOf(text), expected, largest({scale, expected}))) {
        return fail(check, where + "shows " + show(text) + ", expected " + expected.text());
    }
    return std::nullopt;
}

ExactDecimal D(std::string_view text) {
    return ExactDecimal::parse(text).value();
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

ModelCheck::ModelCheck() {
    book_.Form_Load();
    enabled_.fill(true);
    enabled_[static_cast<std::size_t>(Box::TXTPUNTO)] = false;
    enabled_[static_cast<std::size_t>(Box::TXTVI)] = false;
    Row headings;
    for (int column = 0; column < LevelTable::kColumns; ++column) {
        headings[static_cast<std::size_t>(column)] = LevelTable::heading(column);
    }
    rows_ = {headings, Row{"1"}};
}

std::optional<Failure> ModelCheck::apply(const Command& command) {
    std::optional<Failure> failure;
    switch (command.kind) {
    case Command::Kind::Type: {
        const auto box = static_cast<std::size_t>(command.box);
        if (enabled_[box]) {
            boxes_[box] = command.text;
        }
        runCommand(book_, command);
        break;
    }
    case Command::Kind::Add:
        failure = add();
        break;
    case Command::Kind::Delete:
        failure = remove();
        break;
    case Command::Kind::TurningPointMode:
    case Command::Kind::IntermediateMode: {
        mode_ = command.kind == Command::Kind::TurningPointMode ? EntryMode::TurningPoint
                                                                : EntryMode::IntermediateSight;
        const bool turningPoint = mode_ == EntryMode::TurningPoint;
        for (Box box : kEntryBoxes) {
            const bool turningPointBox = box == Box::TPunto || box == Box::TVAT || box == Box::VAD;
            enabled_[static_cast<std::size_t>(box)] = turningPointBox == turningPoint;
            boxes_[static_cast<std::size_t>(box)].clear();
        }
        runCommand(book_, command);
        break;
    }
    }
    if (!failure) {
        failure = checkPanel();
    }
    if (!failure) {
        failure = checkResults();
    }
    if (!failure) {
        failure = checkTable();
    }
    return failure;
}

std::optional<Failure> ModelCheck::add() {
    const bool turningPoint = mode_ == EntryMode::TurningPoint;
    const bool benchMarkEntry = records_.empty();
    const auto text = [this](Box box) { return boxes_[static_cast<std::size_t>(box)]; };

    // What the reference expects: the record, or the refusal's message.
    Record record{turningPoint ? (benchMarkEntry ? Kind::BenchMark : Kind::TurningPoint)
                               : Kind::Intermediate,
                  text(Box::TPunto) + text(Box::TXTPUNTO),
                  {},
                  {},
                  {},
                  setupRow_};
    std::optional<Message> refusal;
    const auto bm = acceptedReading(text(Box::TXTCota));
    const auto backsight = isBlank(text(Box::TVAT)) ? std::optional<ExactDecimal>(ExactDecimal())
                                                    : acceptedReading(text(Box::TVAT));
    const auto reading = acceptedReading(text(turningPoint ? Box::VAD : Box::TXTVI));
    if (!turningPoint && benchMarkEntry) {
        refusal = benchMarkFirstMessage();
    } else if (!bm || (turningPoint && !backsight) || (!benchMarkEntry && !reading)) {
        refusal = notNumericMessage();
    } else {
        record.benchMark = *bm;
        record.backsight = turningPoint ? *backsight : ExactDecimal();
        record.reading = benchMarkEntry ? ExactDecimal() : *reading;
    }
    // Every reading and result is written as text to 15 significant digits, and must
    // read back as a finite number: one that does not is refused. The largest double is
    // 1.7976931348623157e308; just below it, rounding in the book's double arithmetic
    // and in the 15-digit text decides, and either answer is sound.
    bool mayOverflow = false;
    if (!refusal) {
        const ExactDecimal height = valueOf(results_.Text3);
        const ExactDecimal& bs = record.backsight;
        const ExactDecimal& r = record.reading;
        const ExactDecimal beforeForesight = (benchMarkEntry ? *bm : height) + bs;
        const ExactDecimal newHeight = beforeForesight - r;
        const ExactDecimal elevation = turningPoint ? newHeight - bs : height - r;
        const ExactDecimal size =
            largest({*bm, bs, r, beforeForesight, newHeight, elevation, elevation - *bm,
                     valueOf(results_.TXTSVATRAS) + bs,
                     valueOf(results_.TXTSVADEL) + (turningPoint ? r : ExactDecimal())});
        static const ExactDecimal safe = D("17976931348623").timesPowerOfTen(295);
        static const ExactDecimal beyond = D("17976931348624").timesPowerOfTen(295);
        if (size >= beyond) {
            refusal = notNumericMessage();
        }
        mayOverflow = size >= safe;
    }

    const Results before = results_;
    const auto message = book_.Cmdañadir_Click();
    if (message) {
        if (!refusal && !mayOverflow) {
            return fail("entry refused", "refused with " + show(message->text));
        }
        const Message expected = refusal ? *refusal : notNumericMessage();
        if (*message != expected) {
            return fail("refusal message",
                        show(message->text) + ", expected " + show(expected.text));
        }
        return std::nullopt; // and nothing changed, as the comparisons after it check
    }
    if (refusal) {
        return fail("entry booked", "should have been refused with " + show(refusal->text));
    }
    return checkBooked(record, before);
}

std::optional<Failure> ModelCheck::checkBooked(const Record& record, const Results& before) {
    const int R = static_cast<int>(records_.size()) + 2;
    const int p = R - 1;
    const LevelTable& table = book_.table();
    if (table.rowCount() != R + 1) {
        return fail("row count", "an accepted entry left " + std::to_string(table.rowCount()) +
                                     " rows, expected " + std::to_string(R + 1));
    }
    if (auto failure = checkRow(p, record, before.Text3)) {
        return failure;
    }
    if (auto failure = expectClose("bench-mark row elevation", table.cell(1, LevelTable::Elevation),
                                   record.benchMark, record.benchMark)) {
        return failure;
    }
    const auto cell = [&](int column) { return std::string(table.cell(p, column)); };

    // The results, each from the readings just booked and the results before them.
    const Results shown{book_.panel().Text3.text, book_.panel().txtDesnivel.text,
                        book_.panel().TXTSVATRAS.text, book_.panel().TXTSVADEL.text,
                        book_.panel().NOTALB};
    if (shown.NOTALB != EntryPanel::nextRecordCaption(R)) {
        return fail("next record caption", show(shown.NOTALB));
    }
    const std::string expectedHeight =
        record.kind == Kind::Intermediate ? before.Text3 : cell(LevelTable::HeightOfInstrument);
    if (shown.Text3 != expectedHeight) {
        return fail("height of instrument carried",
                    "Text3 shows " + show(shown.Text3) + ", expected " + show(expectedHeight));
    }
    const ExactDecimal elevation =
        record.kind == Kind::BenchMark ? record.benchMark : valueOf(cell(LevelTable::Elevation));
    const ExactDecimal scale = largest({record.benchMark, elevation, valueOf(before.Text3),
                                        valueOf(before.Text3) + record.backsight, record.reading});
    if (auto failure = expectClose("elevation difference", shown.txtDesnivel,
                                   elevation - record.benchMark, scale)) {
        return failure;
    }
    const ExactDecimal backsights = valueOf(before.TXTSVATRAS);
    const ExactDecimal booked = valueOf(cell(LevelTable::Backsight));
    if (auto failure = expectClose("backsight total", shown.TXTSVATRAS, backsights + booked,
                                   largest({backsights, booked}))) {
        return failure;
    }
    const ExactDecimal foresights = valueOf(before.TXTSVADEL);
    const ExactDecimal foresight = valueOf(cell(LevelTable::Foresight));
    if (auto failure = expectClose("foresight total", shown.TXTSVADEL, foresights + foresight,
                                   largest({foresights, foresight}))) {
        return failure;
    }

    // Checked: take the entry into the reference.
    records_.push_back(record);
    resultsBefore_.push_back(before);
    results_ = shown;
    if (record.kind != Kind::Intermediate) {
        setupRow_ = p;
    }
    benchMark_ = record.benchMark;
    for (int column = 0; column < LevelTable::kColumns; ++column) {
        rows_[static_cast<std::size_t>(p)][static_cast<std::size_t>(column)] = cell(column);
    }
    rows_[1][LevelTable::Elevation] = table.cell(1, LevelTable::Elevation);
    rows_.push_back(Row{});
    for (Box box : kEntryBoxes) {
        boxes_[static_cast<std::size_t>(box)].clear();
    }
    if (record.kind == Kind::BenchMark) {
        // The foresight box waits for the next selection of a mode.
        enabled_[static_cast<std::size_t>(Box::VAD)] = false;
    }
    return std::nullopt;
}

std::optional<Failure> ModelCheck::checkRow(int row, const Record& record,
                                            const std::string& height) const {
    const LevelTable& table = book_.table();
    const auto cell = [&](int column) { return std::string(table.cell(row, column)); };
    const std::string where = "row " + std::to_string(row) + ": ";
    if (cell(LevelTable::Record) != std::to_string(row)) {
        return fail("record number", where + show(cell(LevelTable::Record)));
    }
    if (cell(LevelTable::Point) != record.point) {
        return fail("point name",
                    where + show(cell(LevelTable::Point)) + ", expected " + show(record.point));
    }
    // The columns an entry of this kind leaves empty.
    const bool intermediate = record.kind == Kind::Intermediate;
    const bool foresight = record.kind == Kind::TurningPoint;
    for (auto [column, written] :
         {std::pair{LevelTable::Backsight, !intermediate},
          std::pair{LevelTable::Intermediate, intermediate},
          std::pair{LevelTable::Foresight, foresight},
          std::pair{LevelTable::HeightOfInstrument, !intermediate},
          std::pair{LevelTable::Elevation, row == 1 || foresight || intermediate}}) {
        if (!written && !cell(column).empty()) {
            return fail("empty cell", where + "column " + std::to_string(column) + " shows " +
                                          show(cell(column)));
        }
    }

    std::optional<Failure> failure;
    const ExactDecimal backsight = valueOf(cell(LevelTable::Backsight));
    const ExactDecimal setup = valueOf(height);
    switch (record.kind) {
    case Kind::BenchMark:
        // Height of instrument at the bench mark: its elevation plus the backsight.
        failure = expectClose("bench-mark backsight", cell(LevelTable::Backsight), record.backsight,
                              record.backsight, where);
        if (!failure) {
            failure =
                expectClose("bench-mark height of instrument", cell(LevelTable::HeightOfInstrument),
                            record.benchMark + record.backsight,
                            largest({record.benchMark, record.backsight}), where);
        }
        break;
    case Kind::TurningPoint: {
        // Elevation: the previous set-up's height minus the foresight; the new set-up's
        // height: that elevation plus the backsight.
        const ExactDecimal foresightBooked = valueOf(cell(LevelTable::Foresight));
        const ExactDecimal elevation = valueOf(cell(LevelTable::Elevation));
        const ExactDecimal scale = largest({setup, setup + backsight, foresightBooked, elevation});
        failure = expectClose("turning-point backsight", cell(LevelTable::Backsight),
                              record.backsight, record.backsight, where);
        if (!failure) {
            failure = expectClose("turning-point foresight", cell(LevelTable::Foresight),
                                  record.reading, record.reading, where);
        }
        if (!failure) {
            failure = expectClose("turning-point elevation", cell(LevelTable::Elevation),
                                  setup - foresightBooked, scale, where);
        }
        if (!failure) {
            failure = expectClose("turning-point height of instrument",
                                  cell(LevelTable::HeightOfInstrument), elevation + backsight,
                                  scale, where);
        }
        break;
    }
    case Kind::Intermediate: {
        // Elevation: the set-up's height minus the reading; the set-up stays.
        const ExactDecimal reading = valueOf(cell(LevelTable::Intermediate));
        failure = expectClose("intermediate reading", cell(LevelTable::Intermediate),
                              record.reading, record.reading, where);
        if (!failure) {
            failure = expectClose("intermediate elevation", cell(LevelTable::Elevation),
                                  setup - reading, largest({setup, reading}), where);
        }
        break;
    }
    }
    return failure;
}

std::optional<Failure> ModelCheck::remove() {
    book_.Cmdborrar_Click();
    if (records_.empty()) {
        // An empty book: row 1 is emptied, the results are those of the start.
        rows_[1] = Row{rows_[1][0]};
        results_ = Results{};
        return std::nullopt;
    }
    // The last record goes, with everything it changed.
    rows_.pop_back();
    rows_.back() = Row{rows_.back()[0]};
    results_ = resultsBefore_.back();
    setupRow_ = records_.back().setupBefore;
    records_.pop_back();
    resultsBefore_.pop_back();
    return std::nullopt;
}

std::optional<Failure> ModelCheck::checkPanel() const {
    const EntryPanel& panel = book_.panel();
    for (int i = 0; i < kBoxCount; ++i) {
        const auto box = static_cast<Box>(i);
        const auto index = static_cast<std::size_t>(i);
        if (boxIn(panel, box).text != boxes_[index]) {
            return fail("box text", std::string(boxName(box)) + " shows " +
                                        show(boxIn(panel, box).text) + ", expected " +
                                        show(boxes_[index]));
        }
        if (boxIn(panel, box).enabled != enabled_[index]) {
            return fail("box enabled",
                        std::string(boxName(box)) + (enabled_[index] ? " disabled" : " enabled"));
        }
    }
    if (panel.mode != mode_) {
        return fail("mode", "the mode changed");
    }
    const bool turningPoint = mode_ == EntryMode::TurningPoint;
    const Lamp& active = turningPoint ? panel.Shape1 : panel.Shape2;
    const Lamp& other = turningPoint ? panel.Shape2 : panel.Shape1;
    if (!active.visible || active.fill != kLampOn || other.fill != kLampOff) {
        return fail("lamps", "the lamps do not show the mode");
    }
    const std::vector<EntryControl> first =
        turningPoint
            ? std::vector{EntryControl::TPunto, EntryControl::TVAT, EntryControl::VAD,
                          EntryControl::Cmdañadir}
            : std::vector{EntryControl::TXTPUNTO, EntryControl::TXTVI, EntryControl::Cmdañadir};
    if (panel.tabOrder.size() < first.size() ||
        !std::equal(first.begin(), first.end(), panel.tabOrder.begin())) {
        return fail("tab order", "the mode's boxes do not come first");
    }
    return std::nullopt;
}

std::optional<Failure> ModelCheck::checkResults() const {
    const EntryPanel& panel = book_.panel();
    const Results shown{panel.Text3.text, panel.txtDesnivel.text, panel.TXTSVATRAS.text,
                        panel.TXTSVADEL.text, panel.NOTALB};
    if (shown != results_) {
        return fail("results", "shown " + describe(shown) + "; expected " + describe(results_));
    }
    for (const std::string* text :
         {&shown.Text3, &shown.txtDesnivel, &shown.TXTSVATRAS, &shown.TXTSVADEL}) {
        if (!text->empty() && !isResultText(*text)) {
            return fail("result text", show(*text) + " is not a number that reads back the same");
        }
    }
    const std::string setupHeight =
        setupRow_ > 0 ? rows_[static_cast<std::size_t>(setupRow_)][LevelTable::HeightOfInstrument]
                      : "";
    if (shown.Text3 != setupHeight) {
        return fail("height of instrument carried",
                    "Text3 shows " + show(shown.Text3) + ", the set-up's row " + show(setupHeight));
    }
    return std::nullopt;
}

std::string ModelCheck::describe(const Results& results) {
    return "Text3 " + show(results.Text3) + ", txtDesnivel " + show(results.txtDesnivel) +
           ", TXTSVATRAS " + show(results.TXTSVATRAS) + ", TXTSVADEL " + show(results.TXTSVADEL) +
           ", NOTALB " + show(results.NOTALB);
}

std::optional<Failure> ModelCheck::checkTable() const {
    const LevelTable& table = book_.table();
    if (table.rowCount() != static_cast<int>(rows_.size()) || table.rowCount() < 2) {
        return fail("row count", std::to_string(table.rowCount()) + " rows, expected " +
                                     std::to_string(rows_.size()));
    }
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < LevelTable::kColumns; ++column) {
            const std::string& expected =
                rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (table.cell(row, column) != expected) {
                return fail("cell changed", "cell (" + std::to_string(row) + ", " +
                                                std::to_string(column) + ") shows " +
                                                show(table.cell(row, column)) + ", expected " +
                                                show(expected));
            }
        }
    }
    return std::nullopt;
}

std::optional<Failure> ModelCheck::checkWholeBook() const {
    const LevelTable& table = book_.table();
    std::string height; // the current set-up's height of instrument, walking down the book
    ExactDecimal backsights, foresights, backsightSize, foresightSize;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (auto failure = checkRow(row, records_[i], height)) {
            return failure;
        }
        if (records_[i].kind != Kind::Intermediate) {
            height = table.cell(row, LevelTable::HeightOfInstrument);
        }
        const ExactDecimal backsight = valueOf(table.cell(row, LevelTable::Backsight));
        const ExactDecimal foresight = valueOf(table.cell(row, LevelTable::Foresight));
        backsights = backsights + backsight;
        foresights = foresights + foresight;
        backsightSize = backsightSize + backsight.abs();
        foresightSize = foresightSize + foresight.abs();
    }
    if (book_.panel().Text3.text != height) {
        return fail("height of instrument carried", "Text3 shows " +
                                                        show(book_.panel().Text3.text) +
                                                        ", the book's last set-up " + show(height));
    }
    if (records_.empty()) {
        return std::nullopt; // the start state, checked after every command
    }
    if (auto failure = expectClose("bench-mark row elevation", table.cell(1, LevelTable::Elevation),
                                   benchMark_, benchMark_)) {
        return failure;
    }
    // Each reading was added to its total with a rounding of its own: allow that
    // rounding once per record, as a power of ten above the number of records.
    const auto perRecord = static_cast<int>(std::to_string(records_.size()).size());
    if (auto failure =
            expectClose("backsight total equals its column", book_.panel().TXTSVATRAS.text,
                        backsights, backsightSize.timesPowerOfTen(perRecord))) {
        return failure;
    }
    return expectClose("foresight total equals its column", book_.panel().TXTSVADEL.text,
                       foresights, foresightSize.timesPowerOfTen(perRecord));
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
