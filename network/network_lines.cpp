#include "network_lines.h"

#include "book_language.h"
#include "file_system.h"
#include "run_file.h"
#include "run_sections.h"
#include "source_text.h"

#include <algorithm>
#include <unordered_map>

namespace tarquela::network {
namespace {

void field(std::string& text, std::string_view value) {
    // Length-prefixed, so that no text can be mistaken for a boundary.
    text += std::to_string(value.size());
    text += ':';
    text += value;
}

void sight(std::string& text, const Sight& sight) {
    field(text, sight.reading.exactText());
    field(text, sight.distance ? sight.distance->exactText() : std::string("-"));
    field(text, std::to_string(static_cast<int>(sight.source)));
}

} // namespace

std::string runContentSha256(const Run& run) {
    std::string text;
    for (const std::string& header : run.header) {
        field(text, header);
    }
    field(text, run.benchMark);
    for (const Entry& entry : run.entries) {
        field(text, std::to_string(static_cast<int>(entry.kind)));
        field(text, entry.point);
        sight(text, entry.back);
        sight(text, entry.fore);
    }
    return sha256Hex(text);
}

AssembledNetwork assembleNetwork(const NetworkContent& document, const RunLoader& loadRun) {
    AssembledNetwork assembled;
    assembled.network = document.network;
    MarkIndex marks(assembled.network.points);
    const auto isNode = [&](const std::string& name) { return marks.find(name).has_value(); };
    for (std::size_t l = 0; l < document.lines.size(); ++l) {
        const NetworkLine& line = document.lines[l];
        LineStatus status;
        auto loaded = loadRun(line.path);
        if (const auto* failure = std::get_if<LineFault>(&loaded)) {
            status.failure = *failure;
            assembled.lines.push_back(status);
            continue;
        }
        const Run& run = std::get<Run>(loaded);
        status.currentSha256 = runContentSha256(run);
        status.changed = status.currentSha256 != line.sha256;
        // The lengths typed for the run's sections, by the entry each section starts at
        // (the last typed for an entry, should there be two).
        std::unordered_map<std::size_t, Decimal> typedLengths;
        for (const TypedLength& typed : line.typedLengths) {
            typedLengths.insert_or_assign(typed.firstEntry, typed.lengthKm);
        }
        try {
            auto sections = runSections(run, l, isNode);
            for (Observation& section : sections) {
                if (!section.lengthKm) {
                    assembled.typedLengthSections.push_back(assembled.network.observations.size());
                    if (const auto typed = typedLengths.find(section.field->firstEntry);
                        typed != typedLengths.end()) {
                        section.lengthKm = typed->second;
                    }
                }
                assembled.network.observations.push_back(std::move(section));
                ++status.observations;
            }
        } catch (const DecimalRangeError&) {
            status.failure = LineFault{LineFailure::OutOfRange};
        }
        assembled.lines.push_back(status);
    }
    assembled.index = NetworkIndex(assembled.network, std::move(marks));
    return assembled;
}

bool AssembledNetwork::takesTypedLength(std::size_t observation) const {
    return std::binary_search(typedLengthSections.begin(), typedLengthSections.end(),
                              observation);
}

bool AssembledNetwork::complete() const {
    return std::none_of(lines.begin(), lines.end(),
                        [](const LineStatus& line) { return line.failure.has_value(); });
}

LineFailure lineFailureOf(StoreFailureKind kind) {
    switch (kind) {
    case StoreFailureKind::Missing:
    case StoreFailureKind::Gone:
    case StoreFailureKind::Replaced:
        return LineFailure::Missing;
    case StoreFailureKind::AlreadyOpen:
        return LineFailure::Locked;
    case StoreFailureKind::Foreign:
    case StoreFailureKind::NotADatabase:
    case StoreFailureKind::NotARun:
        return LineFailure::NotRunFile;
    case StoreFailureKind::NewerFormat:
        return LineFailure::NewerFormat;
    case StoreFailureKind::Damaged:
    case StoreFailureKind::BookDisagrees:
        return LineFailure::Damaged;
    default:
        return LineFailure::Unreadable; // permission, input/output, memory
    }
}

std::string lineFaultReason(const LineFault& fault) {
    if (fault.kind == LineFailure::OutOfRange) {
        return said(
            TARQUELA_TRANSLATE_NOOP("tarquela", "sus resultados salen del rango de cálculo exacto"));
    }
    if (fault.server) {
        return failureText(*fault.server);
    }
    if (fault.store) {
        return storeFailureReason(*fault.store);
    }
    // Every other kind comes with its cause; should one not, the kind alone.
    return said(TARQUELA_TRANSLATE_NOOP("tarquela", "no se pudo leer"));
}

std::variant<Run, LineFault> loadRunFile(const std::string& path) {
    auto read = RunFile::read(pathFromUtf8(path));
    if (auto* failure = std::get_if<StoreFailure>(&read)) {
        return LineFault{lineFailureOf(failure->kind), std::move(*failure)};
    }
    return std::move(std::get<Run>(read));
}

} // namespace tarquela::network

namespace tarquela::network {

std::vector<std::string> lineNotes(const NetworkContent& document,
                                   const std::vector<LineStatus>& lines) {
    std::vector<std::string> notes;
    for (std::size_t l = 0; l < lines.size() && l < document.lines.size(); ++l) {
        const std::string number = std::to_string(l + 1);
        const std::string& path = document.lines[l].path;
        if (lines[l].failure) {
            notes.push_back(
                said(TARQUELA_TRANSLATE_NOOP("tarquela", "la línea %1 (%2) no se pudo leer: %3."),
                     {number, path, lineFaultReason(*lines[l].failure)}));
        } else if (lines[l].changed) {
            notes.push_back(
                said(TARQUELA_TRANSLATE_NOOP(
                         "tarquela", "la línea %1 (%2) ha cambiado desde que se añadió a la red."),
                     {number, path}));
        }
    }
    return notes;
}

} // namespace tarquela::network

namespace tarquela::network {

std::optional<AdjustmentRefusal> unreadableRefusal(const NetworkContent& document,
                                                   const AssembledNetwork& assembled) {
    std::string which;
    for (std::size_t l = 0; l < assembled.lines.size() && l < document.lines.size(); ++l) {
        if (const auto& failure = assembled.lines[l].failure) {
            which += (which.empty() ? "" : "; ") +
                     said(TARQUELA_TRANSLATE_NOOP("tarquela", "la línea %1 (%2): %3"),
                          {std::to_string(l + 1), document.lines[l].path,
                           lineFaultReason(*failure)});
        }
    }
    if (which.empty()) {
        return std::nullopt;
    }
    return AdjustmentRefusal{
        said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                     "hay libretas que no se pueden leer (%1); no se compensa "
                                     "sin ellas: recupérelas o quítelas de la red."),
             {which}),
        {}};
}

} // namespace tarquela::network
