#include "gsi_reader.h"

#include "book_language.h"
#include "exact_units.h"
#include "levelling_method.h"
#include "reader_texts.h"
#include "source_text.h"
#include "text_lines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace tarquela::exchange {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// One word of a record, split into its positions.
struct GsiWord {
    int index = 0;
    std::string_view information; // positions 3-6
    char inputMode = '.';
    char unit = '.';
    char sign = '+';
    std::string_view data;
    Place where;
};

// How an instrument reading came into the file (position 5).
struct InputMode {
    ReadingSource source = ReadingSource::Measured;
    bool curvatureCorrected = false;
    bool known = true;
};

InputMode inputModeOf(const GsiWord& word) {
    switch (word.inputMode) {
    case '.':
    case '0':
        return {ReadingSource::Measured, false};
    case '1':
        return {ReadingSource::Keyed, false};
    case '2':
        return {ReadingSource::Measured, true};
    case '5':
        return {ReadingSource::Keyed, true};
    default:
        break;
    }
    return {ReadingSource::Measured, false, false};
}

std::uint64_t digitsOf(const GsiWord& word) {
    if (!allDigits(word.data)) {
        refuse(word.where,
               said(TARQUELA_TRANSLATE_NOOP("tarquela", "un dato de solo cifras tras el signo")));
    }
    std::uint64_t value = 0;
    std::from_chars(word.data.data(), word.data.data() + word.data.size(), value);
    return value;
}

// A length in metres, exact, and the value of its last digit.
UnitValue lengthOf(const GsiWord& word) {
    const auto digits = static_cast<std::int64_t>(digitsOf(word));
    const std::int64_t signedDigits = word.sign == '-' ? -digits : digits;
    try {
        switch (word.unit) {
        case '0':
            return {Decimal::of(signedDigits, 3), Decimal::of(1, 3), word.where};
        case '6':
            return {Decimal::of(signedDigits, 4), Decimal::of(1, 4), word.where};
        case '8':
            return {Decimal::of(signedDigits, 5), Decimal::of(1, 5), word.where};
        case '1':
            return {feetToMetres(Decimal::of(signedDigits, 3)), feetToMetres(Decimal::of(1, 3)),
                    word.where, true};
        case '7':
            return {feetToMetres(Decimal::of(signedDigits, 4)), feetToMetres(Decimal::of(1, 4)),
                    word.where, true};
        default:
            break;
        }
    } catch (const DecimalRangeError&) {
        refuse(word.where, exactValueExpected());
    }
    refuse(word.where, said(TARQUELA_TRANSLATE_NOOP(
                           "tarquela", "en la posición 6 la unidad (0 = 1 mm, 1 = 1/1000 ft, "
                                       "6 = 1/10 mm, 7 = 1/10000 ft, 8 = 1/100 mm)")));
}

// What a text word holds: a code the reader goes by (a point id, a method), in ASCII,
// or the surveyor's free text (a remark, a line's information), which a level set to a
// Western European language may write with the letters of Windows-1252 ("ñ" as 0xF1).
enum class TextKind { Code, Free };

// The data of a text word without its padding zeros, free text in UTF-8.
std::string textOf(const GsiWord& word, std::string_view what, TextKind kind = TextKind::Code) {
    const bool printable = std::all_of(word.data.begin(), word.data.end(), [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte > ' ' && byte < 0x7F) || (kind == TextKind::Free && byte >= 0x80);
    });
    if (!printable) {
        refuse(word.where,
               said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1: letras, cifras y signos, sin blancos"),
                    {said(what)}));
    }
    const std::size_t first = word.data.find_first_not_of('0');
    const std::string_view text =
        first == std::string_view::npos ? std::string_view() : word.data.substr(first);
    return kind == TextKind::Free ? recordedText(text) : std::string(text);
}

// What word 41 says of the line it starts.
struct LineHeader {
    std::string method;        // known, by name
    std::string unknownMethod; // as the file gives it
    bool instrumentCheck = false;
    std::optional<int> number;
};

LineHeader headerOf(const GsiWord& word) {
    LineHeader header;
    // Positions 3-6 number the line; 0 numbers none.
    if (allDigits(word.information) && std::stoi(std::string(word.information)) > 0) {
        header.number = std::stoi(std::string(word.information));
    }
    const std::string text =
        textOf(word, TARQUELA_TRANSLATE_NOOP("tarquela", "el método de la línea"));
    const std::size_t mark = text.find('?');
    if (mark != std::string::npos) {
        // "?......2": the code is the number after the dots.
        std::string code = text.substr(mark + 1);
        code.erase(0, code.find_first_not_of('.'));
        // The codes of the DNA levels' methods; 10 is the collimation test.
        static constexpr std::array<std::pair<int, const char*>, 4> kMethods{
            {{1, "BF"}, {2, "BFFB"}, {3, "aBF"}, {4, "aBFFB"}}};
        if (allDigits(code) && code.size() <= 4) {
            const int number = std::stoi(code);
            if (number == 10) {
                header.instrumentCheck = true;
                return header;
            }
            for (const auto& [known, name] : kMethods) {
                if (number == known) {
                    header.method = name;
                    return header;
                }
            }
        }
        header.unknownMethod = text.substr(mark);
        return header;
    }
    if (text.empty() || parseMethod(text)) {
        header.method = text;
    } else {
        header.unknownMethod = text;
    }
    return header;
}

class GsiReader {
public:
    GsiFile read(std::string_view text) {
        for (const TextLine& line : splitLines(text)) {
            if (trimmed(line.text).empty()) {
                continue;
            }
            readRecord(line);
        }
        std::erase_if(file_.lines, [](const RawLine& line) { return line.records.empty(); });
        return std::move(file_);
    }

private:
    // The words of a record. The first word sets the file's data width (8 or 16); every
    // later word must have it.
    std::vector<GsiWord> wordsOf(const TextLine& line) {
        std::vector<GsiWord> words;
        std::string_view rest = line.text;
        if (rest.starts_with('*')) {
            rest.remove_prefix(1);
        }
        for (;;) {
            rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
            if (rest.empty()) {
                return words;
            }
            const std::string_view text = rest.substr(0, rest.find(' '));
            rest.remove_prefix(text.size());
            // A refusal quotes the word in UTF-8, as every text the surveyor reads.
            words.push_back(
                split(text, {line.number, "", recordedText(text),
                             TARQUELA_TRANSLATE_NOOP("tarquela", "palabra %1"), words.size() + 1}));
        }
    }

    GsiWord split(std::string_view text, Place where) {
        GsiWord word;
        word.where = std::move(where);
        if (text.size() < 7 || !isDigit(text[0]) || !isDigit(text[1])) {
            refuse(
                word.where,
                said(TARQUELA_TRANSLATE_NOOP(
                    "tarquela", "el índice de la palabra, dos cifras, en las posiciones 1 y 2")));
        }
        word.index = (text[0] - '0') * 10 + (text[1] - '0');
        const bool threeDigits = word.index == 33 || word.index == 39 || word.index == 57;
        if (threeDigits && isDigit(text[2])) {
            word.index = word.index * 10 + (text[2] - '0');
        }
        word.information = text.substr(2, 4);
        word.inputMode = text[4];
        word.unit = text[5];
        word.sign = text[6];
        if (word.sign != '+' && word.sign != '-') {
            refuse(word.where,
                   said(TARQUELA_TRANSLATE_NOOP("tarquela", "el signo, + o -, en la posición 7")));
        }
        word.data = text.substr(7);
        const std::size_t width = word.data.size();
        if (!dataWidth_) {
            if (width != 8 && width != 16) {
                refuse(word.where, said(TARQUELA_TRANSLATE_NOOP(
                                       "tarquela", "un dato de 8 caracteres (GSI-8) o de 16 "
                                                   "(GSI-16) tras el signo, y un blanco")));
            }
            dataWidth_ = width;
            file_.format = width == 16 ? FileFormat::LeicaGsi16 : FileFormat::LeicaGsi8;
        } else if (width != *dataWidth_) {
            refuse(word.where,
                   said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                "un dato de %1 caracteres tras el signo, como en "
                                                "las palabras anteriores (%2)"),
                        {std::to_string(*dataWidth_), formatName(file_.format)}));
        }
        return word;
    }

    void readRecord(const TextLine& line) {
        LevellingRecord record;
        record.line = line.number;
        std::set<int> seen;
        std::optional<LineHeader> header;
        std::vector<std::string> names;
        std::vector<std::string> remarks; // words 71-79
        int measureOnly = 0;
        unknownModes_.clear();
        for (const GsiWord& word : wordsOf(line)) {
            // A word Tarquela reads may stand once in a record.
            const bool used = word.index == 11 || word.index == 32 || word.index == 41 ||
                              word.index == 83 || (word.index >= 571 && word.index <= 574) ||
                              (word.index >= 390 && word.index <= 392) ||
                              (word.index >= 330 && word.index <= 336);
            if (used && !seen.insert(word.index).second) {
                refuse(word.where, said(TARQUELA_TRANSLATE_NOOP(
                                            "tarquela", "una sola palabra %1 en el registro"),
                                        {std::to_string(word.index)}));
            }
            switch (word.index) {
            case 11: {
                // A point numbered 0 is all padding.
                const std::string point =
                    textOf(word, TARQUELA_TRANSLATE_NOOP("tarquela", "el número de punto"));
                record.point = point.empty() ? "0" : point;
                if (allDigits(word.information)) {
                    record.blockNumber = std::stoi(std::string(word.information));
                }
                break;
            }
            case 32: {
                const UnitValue distance = lengthOf(word);
                if (distance.value.isNegative()) {
                    refuse(word.where, said(TARQUELA_TRANSLATE_NOOP(
                                           "tarquela", "una distancia positiva (signo +)")));
                }
                record.distance = distance.value;
                break;
            }
            case 330:
                record.measureOnly = staffReadingOf(word);
                ++measureOnly;
                break;
            case 331:
            case 332:
            case 333:
            case 335:
            case 336:
                readReading(word, record);
                break;
            case 83:
                record.height = lengthOf(word);
                break;
            case 571:
                record.checks.push_back({CheckKind::StationDifference, lengthOf(word)});
                break;
            case 572:
                record.checks.push_back({CheckKind::StationDifferenceSum, lengthOf(word)});
                break;
            case 573:
                record.checks.push_back({CheckKind::DistanceBalance, lengthOf(word)});
                break;
            case 574:
                record.checks.push_back({CheckKind::LineLength, lengthOf(word)});
                break;
            case 390:
                record.checks.push_back({CheckKind::ReadingCount,
                                         {Decimal::of(static_cast<std::int64_t>(digitsOf(word)), 0),
                                          Decimal::of(1, 0), word.where}});
                break;
            case 391:
                record.checks.push_back({CheckKind::ReadingDeviation, lengthOf(word)});
                break;
            case 392:
                record.checks.push_back({CheckKind::ReadingSpread, lengthOf(word)});
                break;
            case 41:
                header = headerOf(word);
                break;
            case 71:
            case 72:
            case 73:
            case 74:
            case 75:
            case 76:
            case 77:
            case 78:
            case 79:
                remarks.push_back(
                    textOf(word, TARQUELA_TRANSLATE_NOOP("tarquela", "la observación del punto"),
                           TextKind::Free));
                break;
            case 42:
            case 43:
            case 44:
            case 45:
            case 46:
            case 47:
            case 48:
            case 49:
                names.push_back(
                    textOf(word, TARQUELA_TRANSLATE_NOOP("tarquela", "la información de la línea"),
                           TextKind::Free));
                break;
            default:
                break; // a word of no use to a level book
            }
        }
        // Inside a line, a word 41 that is no line's start (no "?" method code, no method
        // by name) is a code block: the code and its information words are the remark of
        // the reading beside it.
        if (header && current_ && header->method.empty() && !header->instrumentCheck &&
            !header->unknownMethod.empty() &&
            header->unknownMethod.find('?') == std::string::npos) {
            remarks.insert(remarks.begin(), header->unknownMethod);
            remarks.insert(remarks.begin() + 1, names.begin(), names.end());
            header.reset();
        }
        for (const std::string& remark : remarks) {
            if (!remark.empty()) {
                record.remark += (record.remark.empty() ? "" : " ") + remark;
            }
        }
        if (header) {
            file_.startedMethod = header->method;
            startLine(*header, names, line.number);
        }
        RawLine& current = currentLine(line.number);
        current.lastLine = line.number;
        current.measureOnlyReadings += measureOnly;
        current.notes.insert(current.notes.end(), unknownModes_.begin(), unknownModes_.end());
        if (record.reading && !record.point) {
            refuse(
                record.reading->where,
                said(TARQUELA_TRANSLATE_NOOP(
                    "tarquela", "el número de punto (palabra 11) en el registro de la lectura")));
        }
        if (header && !record.point && !record.reading && !record.height && record.checks.empty() &&
            record.remark.empty()) {
            return; // the header alone
        }
        current.records.push_back(std::move(record));
    }

    // A new line, or the line of that number continued.
    void startLine(const LineHeader& header, const std::vector<std::string>& names, int fileLine) {
        if (header.number) {
            const auto earlier =
                std::find_if(file_.lines.begin(), file_.lines.end(),
                             [&](const RawLine& line) { return line.number == header.number; });
            if (earlier != file_.lines.end()) {
                current_ = static_cast<std::size_t>(earlier - file_.lines.begin());
                earlier->notes.push_back(continuedLineNote(fileLine));
                return;
            }
        }
        RawLine line;
        line.method = header.method;
        line.unknownMethod = header.unknownMethod;
        line.instrumentCheck = header.instrumentCheck;
        line.number = header.number;
        line.firstLine = fileLine;
        for (const std::string& name : names) {
            if (!name.empty()) {
                line.name += (line.name.empty() ? "" : " ") + name;
            }
        }
        file_.lines.push_back(std::move(line));
        current_ = file_.lines.size() - 1;
    }

    // The line records go to; records before any word 41 make a line of their own.
    RawLine& currentLine(int fileLine) {
        if (!current_) {
            startLine({}, {}, fileLine);
        }
        return file_.lines[*current_];
    }

    // A staff reading's value and how it came (role and order are the word's).
    static StaffReading staffReadingOf(const GsiWord& word) {
        StaffReading reading;
        const UnitValue value = lengthOf(word);
        reading.reading = value.value;
        reading.inFeet = value.fromFeet;
        const InputMode mode = inputModeOf(word);
        reading.source = mode.source;
        reading.curvatureCorrected = mode.curvatureCorrected;
        reading.where = word.where;
        return reading;
    }

    void readReading(const GsiWord& word, LevellingRecord& record) {
        if (record.reading) {
            refuse(word.where, oneReadingExpected());
        }
        StaffReading reading;
        switch (word.index) {
        case 331:
        case 335:
            reading.role = SightRole::Back;
            break;
        case 332:
        case 336:
            reading.role = SightRole::Fore;
            break;
        default:
            reading.role = SightRole::Intermediate;
            break;
        }
        reading.order = word.index == 335 || word.index == 336 ? 2 : 1;
        const StaffReading value = staffReadingOf(word);
        reading.reading = value.reading;
        reading.inFeet = value.inFeet;
        reading.source = value.source;
        reading.curvatureCorrected = value.curvatureCorrected;
        reading.where = word.where;
        record.reading = std::move(reading);
        if (!inputModeOf(word).known) {
            // Kept as read and said after the import: a firmware's new code is no reason
            // to refuse a day's levelling.
            unknownModes_.push_back(
                said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                             "Línea %1, %2 «%3»: la posición 5 vale «%4», que no "
                                             "es un modo conocido (0, 1, 2, 5 o «.»); la lectura "
                                             "se toma como medida."),
                     {std::to_string(word.where.line), word.where.itemName(), word.where.found,
                      recordedText(std::string_view(&word.inputMode, 1))}));
        }
    }

    GsiFile file_;
    std::optional<std::size_t> dataWidth_;
    std::optional<std::size_t> current_;    // in file_.lines
    std::vector<std::string> unknownModes_; // of the record being read
};

} // namespace

bool isGsiRecord(std::string_view line) {
    if (line.starts_with('*')) {
        line.remove_prefix(1);
    }
    if (line.size() < 7 || !isDigit(line[0]) || !isDigit(line[1])) {
        return false;
    }
    const auto info = line.substr(2, 4);
    return std::all_of(info.begin(), info.end(), [](char c) { return isDigit(c) || c == '.'; }) &&
           (line[6] == '+' || line[6] == '-');
}

FileFormat gsiFormatOf(std::string_view record) {
    if (record.starts_with('*')) {
        record.remove_prefix(1);
    }
    const std::size_t end = record.find(' ');
    const std::size_t width = (end == std::string_view::npos ? record.size() : end) - 7;
    return width == 8 ? FileFormat::LeicaGsi8 : FileFormat::LeicaGsi16;
}

GsiFile readGsi(std::string_view text) {
    return GsiReader().read(text);
}

} // namespace tarquela::exchange
