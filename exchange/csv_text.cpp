#include "csv_text.h"

#include "book_language.h"
#include "import_failure.h"
#include "source_text.h"

namespace tarquela::exchange {

std::string csvRecord(const std::vector<std::string>& fields, char separator) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            record += separator;
        }
        const std::string& field = fields[i];
        if (field.find_first_of(",;\"\r\n") == std::string::npos) {
            record += field;
            continue;
        }
        record += '"';
        for (const char c : field) {
            record += c;
            if (c == '"') {
                record += '"';
            }
        }
        record += '"';
    }
    return record + "\r\n";
}

std::string fieldName(std::size_t number) {
    return said(TARQUELA_TRANSLATE_NOOP("tarquela", "campo %1"), {std::to_string(number)});
}

std::vector<CsvRecord> readCsvRecords(std::string_view text, char separator) {
    std::vector<CsvRecord> records;
    std::size_t i = 0;
    int line = 1;
    const auto atLineEnd = [&](std::size_t at) {
        return at >= text.size() || text[at] == '\n' ||
               (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
    };
    const auto skipLineEnd = [&] {
        i += text[i] == '\r' ? 2 : 1;
        ++line;
    };
    while (i < text.size()) {
        CsvRecord record{line, {}};
        for (;;) {
            std::string field;
            // Named only when refused: a long file is read without a word said per field.
            const auto item = [&] { return fieldName(record.fields.size() + 1); };
            if (i < text.size() && text[i] == '"') {
                const int opened = line;
                for (++i;; ++i) {
                    if (i >= text.size()) {
                        refuse({opened, item(), field.substr(0, 40)},
                               said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                            "las comillas que cierran el campo")));
                    }
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            ++i;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    line += text[i] == '\n' ? 1 : 0;
                    field += text[i];
                }
                if (i < text.size() && text[i] != separator && !atLineEnd(i)) {
                    refuse({line, item(), field},
                           said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                        "el separador o el fin de la fila tras las "
                                                        "comillas que cierran el campo")));
                }
            } else {
                while (i < text.size() && text[i] != separator && !atLineEnd(i)) {
                    if (text[i] == '"') {
                        refuse({line, item(), field + '"'},
                               said(TARQUELA_TRANSLATE_NOOP(
                                   "tarquela", "un campo con comillas entero entre comillas, con "
                                               "sus comillas dobladas")));
                    }
                    field += text[i++];
                }
            }
            record.fields.push_back(std::move(field));
            if (i < text.size() && text[i] == separator) {
                ++i;
                continue;
            }
            break;
        }
        records.push_back(std::move(record));
        if (i < text.size()) {
            skipLineEnd();
        }
    }
    return records;
}

} // namespace tarquela::exchange
