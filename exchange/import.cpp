#include "import.h"

#include "csv_reader.h"
#include "gsi_reader.h"
#include "import_failure.h"
#include "levelling_line.h"
#include "m5_reader.h"
#include "text_lines.h"

namespace tarquela::exchange {
namespace {

std::optional<TextLine> firstLineOf(std::string_view text) {
    for (const TextLine& line : splitLines(text)) {
        if (!trimmed(line.text).empty()) {
            return line;
        }
    }
    return std::nullopt;
}

std::vector<ImportedLine> buildLines(const std::vector<RawLine>& raw, FileFormat format) {
    std::vector<ImportedLine> lines;
    std::vector<std::string> checksLeftOut;
    for (const RawLine& line : raw) {
        if (line.instrumentCheck) {
            // The instrument's test of its line of sight: two set-ups between the same
            // two staffs, no run to book.
            checksLeftOut.push_back("Las líneas " + std::to_string(line.firstLine) + " a " +
                                    std::to_string(line.lastLine) +
                                    " del archivo son la comprobación del nivel (Check & "
                                    "Adjust, código 10), no una nivelación: no se importan.");
            continue;
        }
        if (auto built = buildLine(line, format, static_cast<int>(lines.size()) + 1)) {
            lines.push_back(std::move(*built));
        }
    }
    if (lines.empty() && !checksLeftOut.empty()) {
        refuse({}, "al menos una línea de nivelación, y el archivo solo tiene la comprobación "
                   "del nivel (Check & Adjust)");
    }
    for (ImportedLine& line : lines) {
        line.notes.insert(line.notes.end(), checksLeftOut.begin(), checksLeftOut.end());
    }
    return lines;
}

std::vector<ImportedLine> importAs(FileFormat format, std::string_view text) {
    switch (format) {
    case FileFormat::LeicaGsi8:
    case FileFormat::LeicaGsi16: {
        const GsiFile file = readGsi(instrumentText(text));
        return buildLines(file.lines, file.format);
    }
    case FileFormat::TrimbleM5:
        return buildLines(readM5(instrumentText(text)), format);
    case FileFormat::TarquelaCsv:
        break;
    }
    return {readTarquelaCsv(text)};
}

} // namespace

std::string ImportError::text() const {
    std::string text = line > 0 ? "Línea " + std::to_string(line) : "";
    if (!item.empty()) {
        text += (text.empty() ? "" : ", ") + item;
    }
    if (!found.empty()) {
        text += (text.empty() ? "" : " ") + quoted(found);
    }
    return text + (text.empty() ? "Se esperaba " : ": se esperaba ") + expected + ".";
}

Message refusalMessage(const ImportError& error, std::string_view fileName) {
    return {"No se puede importar «" + std::string(fileName) + "»: no se ha importado nada.",
            "Importar", error.text()};
}

std::optional<FileFormat> detectFormat(std::string_view bytes) {
    const auto first = firstLineOf(instrumentText(bytes));
    if (!first) {
        return std::nullopt;
    }
    if (isM5Record(first->text)) {
        return FileFormat::TrimbleM5;
    }
    if (isTarquelaCsv(first->text)) {
        return FileFormat::TarquelaCsv;
    }
    if (isGsiRecord(first->text)) {
        return gsiFormatOf(first->text);
    }
    return std::nullopt;
}

ImportResult importFile(std::string_view bytes) {
    ImportResult result;
    const std::string_view text = withoutByteOrderMark(bytes);
    try {
        const auto format = detectFormat(text);
        if (!format) {
            const auto first = firstLineOf(instrumentText(text));
            refuse({first ? first->number : 0, "", first ? std::string(first->text) : ""},
                   first
                       ? "un archivo GSI de Leica (GSI-8 o GSI-16), M5 de Trimble o CSV de Tarquela"
                       : "un archivo con registros, pero está vacío");
        }
        result.lines = importAs(*format, text);
        if (result.lines.empty()) {
            refuse({}, "al menos una línea de nivelación con vistas atrás y adelante");
        }
    } catch (const ImportFailure& failure) {
        result.lines.clear();
        result.refusal = failure.error();
    } catch (const DecimalRangeError&) {
        result.lines.clear();
        result.refusal = ImportError{
            0, "", "", "que los valores quedaran dentro del rango de cálculo exacto de la libreta"};
    }
    return result;
}

} // namespace tarquela::exchange
