#include "register_csv.h"

#include "book_language.h"
#include "csv_text.h"
#include "import_failure.h"
#include "source_text.h"
#include "typed_text.h"

#include <algorithm>
#include <array>

namespace tarquela::network {
namespace {

std::string trimmed(std::string_view text) {
    return std::string(tarquela::trimmed(text, " \t\r\n\v\f"));
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The columns in their order, by the names the surveyor reads them by; the file's own
// row of titles, when it has one, is passed over unread.
constexpr std::array kColumns{TARQUELA_TRANSLATE_NOOP("tarquela", "Punto"),
                              TARQUELA_TRANSLATE_NOOP("tarquela", "Cota"),
                              TARQUELA_TRANSLATE_NOOP("tarquela", "Fijo"),
                              "σ",
                              TARQUELA_TRANSLATE_NOOP("tarquela", "Datum"),
                              TARQUELA_TRANSLATE_NOOP("tarquela", "Época"),
                              TARQUELA_TRANSLATE_NOOP("tarquela", "Fuente"),
                              TARQUELA_TRANSLATE_NOOP("tarquela", "Descripción")};

std::string refusal(int line, std::size_t column, const std::string& found, const char* expected) {
    return said(TARQUELA_TRANSLATE_NOOP("tarquela", "Línea %1, %2 «%3»: %4."),
                {std::to_string(line), said(kColumns[column]), found, said(expected)});
}

} // namespace

std::variant<std::vector<BenchMark>, std::string> readRegisterCsv(std::string_view text) {
    const std::size_t firstLine = text.find_first_of("\r\n");
    const std::string_view head = text.substr(0, firstLine);
    const char separator = head.find(';') != std::string_view::npos ? ';' : ',';
    std::vector<exchange::CsvRecord> records;
    try {
        records = exchange::readCsvRecords(text, separator);
    } catch (const exchange::ImportFailure& failure) {
        return failure.error().text();
    }
    std::vector<BenchMark> marks;
    for (std::size_t r = 0; r < records.size(); ++r) {
        std::vector<std::string> fields;
        for (const std::string& field : records[r].fields) {
            fields.push_back(trimmed(field));
        }
        if (std::all_of(fields.begin(), fields.end(), [](const auto& f) { return f.empty(); })) {
            continue;
        }
        const int line = records[r].line;
        if (r == 0 && lowered(fields[0]) == "punto") {
            continue;
        }
        if (fields.size() > kColumns.size()) {
            return said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                "Línea %1: tiene %2 columnas; un punto tiene %3."),
                        {std::to_string(line), std::to_string(fields.size()),
                         std::to_string(kColumns.size())});
        }
        fields.resize(kColumns.size());
        BenchMark mark;
        mark.name = fields[0];
        if (mark.name.empty()) {
            return refusal(line, 0, "",
                           TARQUELA_TRANSLATE_NOOP("tarquela", "falta el nombre del punto"));
        }
        if (std::any_of(marks.begin(), marks.end(),
                        [&](const BenchMark& other) { return other.name == mark.name; })) {
            return refusal(line, 0, mark.name,
                           TARQUELA_TRANSLATE_NOOP("tarquela", "el punto ya está en el archivo"));
        }
        for (const std::size_t column : {std::size_t{1}, std::size_t{3}}) {
            if (fields[column].empty()) {
                continue;
            }
            const ParsedReading parsed = parseReading(fields[column]);
            if (!parsed.value || (column == 3 && parsed.value->isNegative())) {
                return refusal(line, column, fields[column],
                               column == 1 ? TARQUELA_TRANSLATE_NOOP("tarquela", "no es una cota")
                                           : TARQUELA_TRANSLATE_NOOP(
                                                 "tarquela", "no es una desviación típica"));
            }
            (column == 1 ? mark.height : mark.sigmaMm) = parsed.value;
        }
        const std::string fixed = lowered(fields[2]);
        // tolower leaves the accented capital of "SÍ" as it is.
        if (fixed == "sí" || fixed == "sÍ" || fixed == "si" || fixed == "s" || fixed == "x" ||
            fixed == "1" || fixed == "fijo") {
            mark.fixed = true;
        } else if (!(fixed.empty() || fixed == "no" || fixed == "n" || fixed == "0")) {
            return refusal(line, 2, fields[2],
                           TARQUELA_TRANSLATE_NOOP("tarquela", "se esperaba «sí» o «no»"));
        }
        if (mark.fixed && !mark.height) {
            return refusal(line, 1, "",
                           TARQUELA_TRANSLATE_NOOP("tarquela", "un punto fijo necesita su cota"));
        }
        mark.datum = fields[4];
        mark.epoch = fields[5];
        mark.source = fields[6];
        mark.description = fields[7];
        marks.push_back(std::move(mark));
    }
    return marks;
}

} // namespace tarquela::network
