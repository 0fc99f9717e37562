#include "csv_reader.h"

#include "book_language.h"
#include "csv_book.h"
#include "csv_text.h"
#include "exact_units.h"
#include "import_failure.h"
#include "level_table.h"
#include "reader_texts.h"
#include "source_text.h"
#include "text_lines.h"

#include <algorithm>
#include <initializer_list>
#include <map>

namespace tarquela::exchange {
namespace {

// The file line of the first byte that is not UTF-8, or nothing.
std::optional<int> firstInvalidUtf8(std::string_view text) {
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceLength(text, i);
        if (length == 0) {
            return line;
        }
        line += text[i] == '\n' ? 1 : 0;
        i += length;
    }
    return std::nullopt;
}

enum Column : int {
    Record,
    Point,
    Back,
    Intermediate,
    Fore,
    Height,
    Elevation,
    BackDistance,
    ForeDistance,
    BackSource,
    ForeSource,
    Remark,
    BackUpper,
    BackLower,
    ForeUpper,
    ForeLower,
    Correction,
    AdjustedElevation,
};

std::string_view columnName(int column) {
    constexpr std::array<std::string_view, kAllCsvColumns - LevelTable::kColumns> kExtra = {
        kBackDistance,   kForeDistance,   kBackSource,     kForeSource,
        kRemark,         kWireColumns[0], kWireColumns[1], kWireColumns[2],
        kWireColumns[3], kCorrection,     kAdjustedElevation};
    return column < LevelTable::kColumns
               ? LevelTable::heading(column)
               : kExtra[static_cast<std::size_t>(column - LevelTable::kColumns)];
}

std::string columnList() {
    std::string list;
    for (int column = 0; column < kAllCsvColumns; ++column) {
        list += (column == 0 ? "" : ", ") + std::string(columnName(column));
    }
    return list;
}

bool isEmptyRecord(const CsvRecord& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return field.empty(); });
}

class CsvReader {
public:
    ImportedLine read(const std::vector<CsvRecord>& records) {
        auto record = records.begin();
        readMark(*record++);
        for (; record != records.end() && !isHeadings(*record); ++record) {
            if (!isEmptyRecord(*record)) {
                readHeaderRow(*record);
            }
        }
        if (record == records.end()) {
            refuse({records.back().line, "", ""},
                   said(TARQUELA_TRANSLATE_NOOP("tarquela", "la fila de títulos: %1"),
                        {columnList()}));
        }
        readHeadings(*record++);
        for (; record != records.end(); ++record) {
            if (!isEmptyRecord(*record)) {
                readEntry(*record);
            }
        }
        return finish(records.front().line, records.back().line);
    }

private:
    // Every row between the mark and the headings starts with its label.
    static bool isHeadings(const CsvRecord& record) {
        const std::string& first = record.fields.front();
        return !isEmptyRecord(record) && first != kBenchMarkLabel && first != kMisclosureLabel &&
               !surveyFieldOf(first) &&
               std::find(kHeaderLabels.begin(), kHeaderLabels.end(), first) == kHeaderLabels.end();
    }

    static std::optional<SurveyField> surveyFieldOf(std::string_view label) {
        for (int field = 0; field < kSurveyFields; ++field) {
            if (label == surveyLabel(static_cast<SurveyField>(field))) {
                return static_cast<SurveyField>(field);
            }
        }
        return std::nullopt;
    }

    static Place fieldPlace(const CsvRecord& record, std::size_t field,
                            std::string_view name = {}) {
        // The column's name as the file writes it: a title of the format, never translated.
        return {record.line,
                name.empty() ? fieldName(field + 1)
                             : said(TARQUELA_TRANSLATE_NOOP("tarquela", "campo %1 (%2)"),
                                    {std::to_string(field + 1), name}),
                field < record.fields.size() ? record.fields[field] : ""};
    }

    void readMark(const CsvRecord& record) {
        const auto field = [&](std::size_t i) {
            return i < record.fields.size() ? std::string_view(record.fields[i])
                                            : std::string_view();
        };
        if (field(1) != kCsvKind) {
            refuse(fieldPlace(record, 1), "«" + std::string(kCsvKind) + "»");
        }
        if (field(2) != kCsvVersion && field(2) != kCsvFirstVersion) {
            refuse(fieldPlace(record, 2),
                   said(TARQUELA_TRANSLATE_NOOP(
                            "tarquela", "«%1», la versión del formato que esta Tarquela lee"),
                        {kCsvVersion}));
        }
    }

    void readHeaderRow(const CsvRecord& record) {
        const std::string& label = record.fields[0];
        const auto field = [&](std::size_t i) {
            return i < record.fields.size() ? record.fields[i] : "";
        };
        for (std::size_t i = 0; i < kHeaderLabels.size(); ++i) {
            if (label == kHeaderLabels[i]) {
                run_.header[i] = unprotectedText(field(1));
                return;
            }
        }
        if (const auto surveyField = surveyFieldOf(label)) {
            std::string text = unprotectedText(field(1));
            if (*surveyField == SurveyField::Date && !text.empty()) {
                const auto day = isoDay(text);
                if (!day) {
                    refuse(fieldPlace(record, 1, label),
                           said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                        "una fecha: 2026-12-14 o 14/12/2026")));
                }
                text = *day;
            }
            run_.survey[*surveyField] = std::move(text);
            return;
        }
        if (label == kMisclosureLabel) {
            // The closing of the run exported; the run is closed again from its readings.
            const ParsedReading value = parseReading(field(1));
            if (!value.value) {
                refuse(fieldPlace(record, 1, label), numberRule(value.fault));
            }
            misclosure_ = value.value;
            return;
        }
        benchMarkPlace_ = fieldPlace(record, 1, kBenchMarkLabel);
        const std::string number = field(1);
        const std::string typed = field(2);
        const ParsedReading value = parseReading(number);
        if (!number.empty() && !value.value) {
            refuse(benchMarkPlace_, numberRule(value.fault));
        }
        run_.benchMark = !typed.empty() ? unprotectedText(typed)
                         : value.value  ? value.value->exactText()
                                        : std::string();
    }

    void readHeadings(const CsvRecord& record) {
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            const std::string& name = record.fields[i];
            if (name.empty()) {
                continue; // a column a spreadsheet added
            }
            int column = 0;
            while (column < kAllCsvColumns && columnName(column) != name) {
                ++column;
            }
            if (column == kAllCsvColumns) {
                refuse(fieldPlace(record, i),
                       said(TARQUELA_TRANSLATE_NOOP("tarquela", "una columna de la libreta: %1"),
                            {columnList()}));
            }
            if (!columns_.emplace(column, i).second) {
                refuse(fieldPlace(record, i),
                       said(TARQUELA_TRANSLATE_NOOP("tarquela", "cada columna una sola vez")));
            }
        }
        for (const int required : {Point, Back, Intermediate, Fore}) {
            if (!columns_.contains(required)) {
                refuse({record.line, "", ""},
                       said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                    "la columna «%1» en la fila de títulos"),
                            {columnName(required)}));
            }
        }
        headingCount_ = record.fields.size();
    }

    static std::string numberRule(ReadingFault fault) {
        return fault == ReadingFault::OutOfRange
                   ? said(TARQUELA_TRANSLATE_NOOP(
                         "tarquela", "un número que la libreta pueda calcular exactamente (18 "
                                     "cifras)"))
                   : said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                  "un número, con punto o coma decimal"));
    }

    // A cell of an entry's row; its place is named only when it is refused.
    struct Cell {
        const CsvRecord* record = nullptr; // none where the file lacks the column
        std::size_t field = 0;
        int column = 0;
        std::string text;

        Place where() const {
            return record ? fieldPlace(*record, field, columnName(column)) : Place{};
        }
    };

    Cell cell(const CsvRecord& record, int column) const {
        const auto it = columns_.find(column);
        if (it == columns_.end()) {
            return {};
        }
        return {&record, it->second, column,
                it->second < record.fields.size() ? record.fields[it->second] : ""};
    }

    std::optional<Decimal> number(const Cell& cell) const {
        if (cell.text.empty()) {
            return std::nullopt;
        }
        const ParsedReading parsed = parseReading(cell.text);
        if (!parsed.value) {
            refuse(cell.where(), numberRule(parsed.fault));
        }
        return parsed.value;
    }

    std::optional<Decimal> distance(const Cell& cell, bool allowed) const {
        const auto value = number(cell);
        if (value && !allowed) {
            refuse(cell.where(), sightNotReadExpected());
        }
        if (value && value->isNegative()) {
            refuse(cell.where(),
                   said(TARQUELA_TRANSLATE_NOOP("tarquela", "una distancia positiva")));
        }
        return value;
    }

    // A stadia wire's reading, on a sight the record has.
    std::optional<Decimal> wire(const Cell& cell, bool allowed) const {
        const auto value = number(cell);
        if (value && !allowed) {
            refuse(cell.where(), sightNotReadExpected());
        }
        return value;
    }

    SightOrigin source(const Cell& cell, bool allowed) const {
        const auto origin = sourceFromText(cell.text);
        if (!origin) {
            refuse(cell.where(), said(TARQUELA_TRANSLATE_NOOP(
                                     "tarquela", "«medida», «a mano» o un campo vacío (escrita en "
                                                 "Tarquela), tras «medida» o «a mano» quizá «, con "
                                                 "curvatura»")));
        }
        if (origin->source != ReadingSource::Typed && !allowed) {
            refuse(cell.where(), sightNotReadExpected());
        }
        return *origin;
    }

    static std::string sightNotReadExpected() {
        return said(TARQUELA_TRANSLATE_NOOP(
            "tarquela", "un campo vacío: esa vista no se lee en este registro"));
    }

    static void setOrigin(Sight& sight, SightOrigin origin) {
        sight.source = origin.source;
        sight.curvatureCorrected = origin.curvatureCorrected;
    }

    static void requireEmpty(std::initializer_list<Cell> cells, std::string_view why) {
        for (const Cell& cell : cells) {
            if (!cell.text.empty()) {
                refuse(cell.where(), said(TARQUELA_TRANSLATE_NOOP("tarquela", "un campo vacío: %1"),
                                          {said(why)}));
            }
        }
    }

    void readEntry(const CsvRecord& record) {
        for (std::size_t i = headingCount_; i < record.fields.size(); ++i) {
            if (!record.fields[i].empty()) {
                refuse(fieldPlace(record, i),
                       said(TARQUELA_TRANSLATE_NOOP(
                           "tarquela", "un campo vacío: la fila tiene más campos que títulos")));
            }
        }
        const Cell back = cell(record, Back);
        const Cell intermediate = cell(record, Intermediate);
        const Cell fore = cell(record, Fore);
        Entry entry;
        entry.point = unprotectedText(cell(record, Point).text);
        if (run_.entries.empty()) {
            entry.kind = EntryKind::BenchMark;
            if (back.text.empty()) {
                refuse(back.where(), said(TARQUELA_TRANSLATE_NOOP(
                                         "tarquela", "la vista atrás del BM, el primer registro")));
            }
            requireEmpty({intermediate, fore},
                         TARQUELA_TRANSLATE_NOOP(
                             "tarquela", "el BM, el primer registro, solo lleva vista atrás"));
        } else if (!intermediate.text.empty()) {
            entry.kind = EntryKind::IntermediateSight;
            requireEmpty(
                {back, fore},
                TARQUELA_TRANSLATE_NOOP("tarquela", "una vista intermedia va sola en su registro"));
        } else if (!fore.text.empty()) {
            entry.kind = EntryKind::TurningPoint;
        } else {
            refuse(fore.where(),
                   said(TARQUELA_TRANSLATE_NOOP(
                       "tarquela",
                       "la vista adelante de un punto de cambio, o una vista intermedia")));
        }
        const bool hasBack = entry.hasBacksight();
        const bool hasMinus = entry.kind != EntryKind::BenchMark;
        // The last point of a run is booked with backsight 0; an empty cell says the same.
        entry.back.reading = number(back).value_or(Decimal{});
        entry.fore.reading =
            number(entry.isIntermediate() ? intermediate : fore).value_or(Decimal{});
        entry.back.distance = distance(cell(record, BackDistance), hasBack);
        entry.fore.distance = distance(cell(record, ForeDistance), hasMinus);
        setOrigin(entry.back, source(cell(record, BackSource), hasBack));
        setOrigin(entry.fore, source(cell(record, ForeSource), hasMinus));
        entry.remark = unprotectedText(cell(record, Remark).text);
        entry.back.upperWire = wire(cell(record, BackUpper), hasBack);
        entry.back.lowerWire = wire(cell(record, BackLower), hasBack);
        entry.fore.upperWire = wire(cell(record, ForeUpper), hasMinus);
        entry.fore.lowerWire = wire(cell(record, ForeLower), hasMinus);
        static_cast<void>(number(cell(record, Height)));
        static_cast<void>(number(cell(record, Correction)));
        static_cast<void>(number(cell(record, AdjustedElevation)));
        static_cast<void>(number(cell(record, Record)));
        if (const auto elevation = number(cell(record, Elevation))) {
            recordedHeights_.push_back(
                {run_.entries.size(), *elevation, lastDigitUnit(*elevation), record.line});
        }
        run_.entries.push_back(std::move(entry));
    }

    ImportedLine finish(int firstLine, int lastLine) {
        ImportedLine line;
        line.format = FileFormat::TarquelaCsv;
        line.name = run_.header[0];
        line.firstFileLine = firstLine;
        line.lastFileLine = lastLine;
        line.startHeight = benchMarkElevation(run_);
        if (!run_.entries.empty() && !line.startHeight && !run_.benchMark.empty()) {
            refuse(benchMarkPlace_,
                   said(TARQUELA_TRANSLATE_NOOP("tarquela", "la cota del BM, un número")));
        }
        if (misclosure_) {
            line.notes.push_back(
                said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                             "El archivo trae el cierre de la libreta (error de "
                                             "cierre %1 m) y sus cotas compensadas: se importan "
                                             "las lecturas, y el cierre se hace de nuevo en «Cierre "
                                             "y compensación»."),
                     {misclosure_->exactText()}));
        }
        line.run = std::move(run_);
        line.recordedHeights = std::move(recordedHeights_);
        try {
            compareRecordedValues(line);
        } catch (const DecimalRangeError&) {
            refuse({firstLine, "", ""}, exactRangeExpected());
        }
        const std::size_t records = line.run.entries.size();
        const std::string book =
            line.name.empty()
                ? said(TARQUELA_TRANSLATE_NOOP("tarquela", "Libreta"))
                : said(TARQUELA_TRANSLATE_NOOP("tarquela", "Libreta «%1»"), {line.name});
        line.identification =
            said(records == 1 ? TARQUELA_TRANSLATE_NOOP("tarquela", "%1: %2 registro")
                              : TARQUELA_TRANSLATE_NOOP("tarquela", "%1: %2 registros"),
                 {book, std::to_string(records)});
        return line;
    }

    Run run_;
    Place benchMarkPlace_;
    std::map<int, std::size_t> columns_; // column → field
    std::size_t headingCount_ = 0;
    std::vector<RecordedValue> recordedHeights_;
    std::optional<Decimal> misclosure_; // of a closed run's file
};

// The separator follows the mark: "Tarquela," or "Tarquela;" (or "\"Tarquela\";").
std::optional<CsvVariant> variantOf(std::string_view firstLine) {
    const std::string quotedMark = "\"" + std::string(kCsvMark) + "\"";
    for (const std::string_view mark : {std::string_view(kCsvMark), std::string_view(quotedMark)}) {
        if (firstLine.starts_with(mark) && firstLine.size() > mark.size()) {
            const char separator = firstLine[mark.size()];
            if (separator == ',' || separator == ';') {
                return separator == ';' ? CsvVariant::Spanish : CsvVariant::Standard;
            }
        }
    }
    return std::nullopt;
}

} // namespace

bool isTarquelaCsv(std::string_view firstLine) {
    return variantOf(firstLine).has_value();
}

ImportedLine readTarquelaCsv(std::string_view text) {
    text = withoutByteOrderMark(text);
    if (const auto line = firstInvalidUtf8(text)) {
        refuse({*line, "", ""},
               said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                            "texto en UTF-8 (guarde la hoja como «CSV UTF-8»)")));
    }
    const auto variant = variantOf(text.substr(0, text.find('\n')));
    if (!variant) {
        refuse({1, fieldName(1), std::string(text.substr(0, text.find_first_of(",;\r\n")))},
               said(TARQUELA_TRANSLATE_NOOP(
                   "tarquela", "«Tarquela», la marca de una libreta exportada por Tarquela")));
    }
    return CsvReader().read(readCsvRecords(text, separatorOf(*variant)));
}

} // namespace tarquela::exchange
