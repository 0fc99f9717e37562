#include "m5_reader.h"

#include "book_language.h"
#include "exact_units.h"
#include "levelling_method.h"
#include "reader_texts.h"
#include "source_text.h"
#include "text_lines.h"

#include <algorithm>
#include <optional>

namespace tarquela::exchange {
namespace {

constexpr std::string_view kRecordStart = "For M5";

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view part : split(text, ' ')) {
        if (!part.empty()) {
            words.push_back(part);
        }
    }
    return words;
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Instruments differ in the case of "Start-Line"; the process locale plays no part.
bool contains(std::string_view text, std::string_view word) {
    const auto it = std::search(text.begin(), text.end(), word.begin(), word.end(),
                                [](char a, char b) { return asciiLower(a) == asciiLower(b); });
    return it != text.end();
}

enum class ValueType { Back, Fore, Intermediate, Distance, Height, LineTotal };

// The end-of-line summary's values, as the instrument computed them.
std::optional<CheckKind> lineTotalOf(std::string_view code) {
    if (code == "Sh") {
        return CheckKind::LineHeightDifference;
    }
    if (code == "dz") {
        return CheckKind::EndMisclosure;
    }
    if (code == "Db") {
        return CheckKind::BackDistanceSum;
    }
    if (code == "Df") {
        return CheckKind::ForeDistanceSum;
    }
    return std::nullopt;
}

std::optional<ValueType> valueType(std::string_view code) {
    if (lineTotalOf(code)) {
        return ValueType::LineTotal;
    }
    if (code == "Rb" || code == "Lr") {
        return ValueType::Back;
    }
    if (code == "Rf" || code == "Lv") {
        return ValueType::Fore;
    }
    if (code == "Rz" || code == "Lz") {
        return ValueType::Intermediate;
    }
    if (code == "HD" || code == "E") {
        return ValueType::Distance;
    }
    if (code == "Z") {
        return ValueType::Height;
    }
    return std::nullopt;
}

// "Rb 1.23456 m": the value in metres and the value of its last digit.
UnitValue valueOf(const std::vector<std::string_view>& parts, const Place& where) {
    if (parts.size() != 3) {
        refuse(where,
               said(TARQUELA_TRANSLATE_NOOP("tarquela", "«%1», un número y su unidad (m o ft)"),
                    {parts.front()}));
    }
    const auto value = Decimal::fromExactText(parts[1]);
    if (!value) {
        refuse(where,
               said(TARQUELA_TRANSLATE_NOOP("tarquela", "un número con punto decimal tras «%1»"),
                    {parts[0]}));
    }
    if (parts[2] != "m" && parts[2] != "ft") {
        refuse(where,
               said(TARQUELA_TRANSLATE_NOOP("tarquela", "la unidad, m o ft, tras el número")));
    }
    if (parts[2] == "m") {
        return {*value, lastDigitUnit(*value), where};
    }
    try {
        return {feetToMetres(*value), feetToMetres(lastDigitUnit(*value)), where, true};
    } catch (const DecimalRangeError&) {
        refuse(where, exactValueExpected());
    }
}

class M5Reader {
public:
    std::vector<RawLine> read(std::string_view text) {
        for (const TextLine& line : splitLines(text)) {
            if (!trimmed(line.text).empty()) {
                readRecord(line);
            }
        }
        closeLine();
        return std::move(lines_);
    }

private:
    // What a refusal quotes of the file is free text too: an older level's Latin-1
    // reaches the surveyor as the letters it stands for.
    static Place blockPlace(const TextLine& line, std::size_t block, std::string_view text) {
        return {line.number, "", recordedText(trimmed(text)),
                TARQUELA_TRANSLATE_NOOP("tarquela", "bloque %1"), block + 1};
    }

    void readRecord(const TextLine& line) {
        const std::vector<std::string_view> blocks = split(line.text, '|');
        if (trimmed(blocks[0]) != kRecordStart) {
            refuse(blockPlace(line, 0, blocks[0]),
                   said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                "«For M5», el comienzo de un registro M5")));
        }
        if (blocks.size() < 3) {
            refuse({line.number, "", recordedText(line.text)},
                   said(TARQUELA_TRANSLATE_NOOP(
                       "tarquela",
                       "los bloques de un registro M5: For M5|Adr …|información|valores…|")));
        }
        const auto address = tokens(blocks[1]);
        if (address.size() != 2 || address[0] != "Adr" ||
            !std::all_of(address[1].begin(), address[1].end(),
                         [](char c) { return c >= '0' && c <= '9'; })) {
            refuse(blockPlace(line, 1, blocks[1]),
                   said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                "la dirección del registro: «Adr» y un número")));
        }
        LevellingRecord record;
        record.line = line.number;
        if (readInformation(line, blocks[2], record)) {
            return; // the start or end of a line
        }
        for (std::size_t b = 3; b < blocks.size(); ++b) {
            const auto parts = tokens(blocks[b]);
            const auto type = parts.empty() ? std::nullopt : valueType(parts[0]);
            if (type == ValueType::LineTotal) {
                record.checks.push_back(
                    {*lineTotalOf(parts[0]), valueOf(parts, blockPlace(line, b, blocks[b]))});
                record.lineTotals = true;
            } else if (type) {
                readValue(*type, valueOf(parts, blockPlace(line, b, blocks[b])), record);
            }
        }
        // Between "Intermediate sight." and "End of interm. sight." every staff reading
        // is an intermediate sight of the set-up.
        if (record.reading && inIntermediateSights_) {
            record.reading->role = SightRole::Intermediate;
        }
        append(std::move(record), line.number);
    }

    void append(LevellingRecord record, int fileLine) {
        current_.lastLine = fileLine;
        if (current_.firstLine == 0) {
            current_.firstLine = fileLine;
        }
        current_.records.push_back(std::move(record));
    }

    // The information block: a line's start or end (true), or the record's point.
    bool readInformation(const TextLine& line, std::string_view block, LevellingRecord& record) {
        const std::string_view info =
            block.substr(std::min(block.find_first_not_of(' '), block.size()));
        std::size_t codeLength = 0;
        while (codeLength < info.size() && codeLength < 2 && info[codeLength] >= 'A' &&
               info[codeLength] <= 'Z') {
            ++codeLength;
        }
        if (codeLength == 2 && codeLength < info.size() && info[codeLength] >= '0' &&
            info[codeLength] <= '9') {
            ++codeLength;
        }
        const std::string_view code = info.substr(0, codeLength);
        std::string_view rest = info.substr(codeLength);
        if (code == "TO") {
            // A text that is none of the instrument's own is the surveyor's remark.
            const std::string_view text = trimmed(rest);
            if (readText(line, text)) {
                return true;
            }
            record.remark = recordedText(text);
            return false;
        }
        if (code.empty()) {
            return false;
        }
        if (rest.starts_with(' ')) {
            rest.remove_prefix(1);
        }
        const std::string_view name = trimmed(rest.substr(0, 8));
        if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c < 0x7F; })) {
            refuse(blockPlace(line, 2, block),
                   said(TARQUELA_TRANSLATE_NOOP(
                       "tarquela", "el nombre del punto en letras, cifras y signos ASCII")));
        }
        record.point = std::string(name);
        return false;
    }

    bool readText(const TextLine& line, std::string_view text) {
        if (contains(text, "Start-Line")) {
            closeLine();
            current_.firstLine = line.number;
            current_.lastLine = line.number;
            // "Start-Line BFFB 12": the method, then what names the line.
            const auto words = tokens(text);
            auto word = std::find_if(words.begin(), words.end(),
                                     [](std::string_view w) { return contains(w, "Start-Line"); });
            if (word != words.end() && ++word != words.end() && parseMethod(*word)) {
                current_.method = std::string(*word++);
            }
            std::string name;
            for (; word != words.end(); ++word) {
                name += (name.empty() ? "" : " ") + std::string(*word);
            }
            current_.name = recordedText(name);
            return true;
        }
        if (contains(text, "End-Line")) {
            current_.lastLine = line.number;
            closeLine();
            return true;
        }
        if (contains(text, "Cont-Line")) {
            // The line the surveyor interrupted goes on: one line, not two.
            if (current_.records.empty() && !lines_.empty()) {
                current_ = std::move(lines_.back());
                lines_.pop_back();
            }
            current_.notes.push_back(continuedLineNote(line.number));
            return true;
        }
        if (contains(text, "Measurement repeated") || contains(text, "Station repeated")) {
            LevellingRecord marker;
            marker.line = line.number;
            marker.repetition =
                contains(text, "Station repeated") ? Repetition::Station : Repetition::Reading;
            append(std::move(marker), line.number);
            return true;
        }
        if (contains(text, "End of interm")) {
            inIntermediateSights_ = false;
            return true;
        }
        if (contains(text, "Intermediate sight")) {
            inIntermediateSights_ = true;
            return true;
        }
        return false;
    }

    static void readValue(ValueType type, const UnitValue& value, LevellingRecord& record) {
        switch (type) {
        case ValueType::Back:
        case ValueType::Fore:
        case ValueType::Intermediate: {
            if (record.reading) {
                refuse(value.where, oneReadingExpected());
            }
            StaffReading reading;
            reading.role = type == ValueType::Back   ? SightRole::Back
                           : type == ValueType::Fore ? SightRole::Fore
                                                     : SightRole::Intermediate;
            reading.reading = value.value;
            reading.inFeet = value.fromFeet;
            reading.where = value.where;
            record.reading = reading;
            break;
        }
        case ValueType::Distance:
            if (record.distance) {
                refuse(value.where, said(TARQUELA_TRANSLATE_NOOP(
                                        "tarquela", "una sola distancia en el registro")));
            }
            if (value.value.isNegative()) {
                refuse(value.where,
                       said(TARQUELA_TRANSLATE_NOOP("tarquela", "una distancia positiva")));
            }
            record.distance = value.value;
            break;
        case ValueType::Height:
            if (record.height) {
                refuse(value.where,
                       said(TARQUELA_TRANSLATE_NOOP("tarquela", "una sola cota en el registro")));
            }
            record.height = value;
            break;
        case ValueType::LineTotal:
            break;
        }
    }

    void closeLine() {
        inIntermediateSights_ = false;
        if (!current_.records.empty()) {
            lines_.push_back(std::move(current_));
        }
        current_ = RawLine{};
    }

    std::vector<RawLine> lines_;
    RawLine current_;
    bool inIntermediateSights_ = false;
};

} // namespace

bool isM5Record(std::string_view line) {
    return line.starts_with(kRecordStart) &&
           trimmed(line.substr(0, line.find('|'))) == kRecordStart &&
           line.find('|') != std::string_view::npos;
}

std::vector<RawLine> readM5(std::string_view text) {
    return M5Reader().read(text);
}

} // namespace tarquela::exchange
