#pragma once

// CSV as RFC 4180 writes it: records end in CRLF; a field that holds a separator, a
// double quote, a CR or an LF is put in double quotes, with its own quotes doubled.
// Both "," and ";" count as separators whichever the file uses: a spreadsheet's import
// often splits at both (LibreOffice's first import does), and a quoted "1,500" is still
// read as a number. A reader also takes the LF line ends of a file saved again on
// Linux or macOS.

#include <string>
#include <string_view>
#include <vector>

namespace tarquela::exchange {

std::string csvRecord(const std::vector<std::string>& fields, char separator);

struct CsvRecord {
    int line = 0; // the file line where the record starts
    std::vector<std::string> fields;
};

// "campo 3": the field of that number, from 1, as a refusal names it.
std::string fieldName(std::size_t number);

// Throws ImportFailure where a quoted field is not closed or a quote stands inside an
// unquoted field.
std::vector<CsvRecord> readCsvRecords(std::string_view text, char separator);

} // namespace tarquela::exchange
