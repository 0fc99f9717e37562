#include "network_document.h"

#include "book_language.h"
#include "file_system.h"
#include "register_csv.h"
#include "run_document.h"
#include "source_text.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <variant>

namespace tarquela::network {
namespace {

// The name of a line's run file, from its path as kept (UTF-8).
std::string fileName(const std::string& path) {
    return utf8Path(pathFromUtf8(path).filename());
}

// A decimal as typed (blank: none), read as a reading is; false when it is not one.
bool typedDecimal(const std::string& typed, std::optional<Decimal>& value) {
    const auto first = typed.find_first_not_of(" \t");
    if (first == std::string::npos) {
        value.reset();
        return true;
    }
    const auto last = typed.find_last_not_of(" \t");
    const ParsedReading parsed = parseReading(typed.substr(first, last - first + 1));
    if (!parsed.value) {
        return false;
    }
    value = parsed.value;
    return true;
}

} // namespace

NetworkDocument::NetworkDocument(RunLoader loadRun)
    : fileRuns_(std::move(loadRun)), loadRun_(fileRuns_), clock_(localTimeText) {
    derive();
}

void NetworkDocument::addObserver(NetworkObserver* observer) {
    observers_.add(observer);
}

void NetworkDocument::removeObserver(NetworkObserver* observer) {
    observers_.remove(observer);
}

void NetworkDocument::notify(const NetworkChange& change) {
    observers_.notify(&NetworkObserver::networkChanged, change);
}

void NetworkDocument::openShared(std::unique_ptr<SharedNetworkStore> store, NetworkContent content) {
    SharedNetworkStore* shared = store.get();
    RunLoader runs = shared->runs();
    show(std::move(store), shared, std::move(runs), std::move(content));
}

void NetworkDocument::open(std::unique_ptr<NetworkStore> store, NetworkContent content) {
    show(std::move(store), nullptr, fileRuns_, std::move(content));
}

void NetworkDocument::show(std::unique_ptr<NetworkStore> store, SharedNetworkStore* shared,
                           RunLoader runs, NetworkContent content) {
    store_ = std::move(store);
    shared_ = shared;
    loadRun_ = std::move(runs);
    content_ = std::make_shared<const NetworkContent>(std::move(content));
    // The history and the runs read belong to the network shown before.
    history_.clear();
    runs_.clear();
    derive();
    // Opening a shared network adjusts it as a program reading it does.
    record(clock_());
    NetworkChange change;
    change.opened = change.marks = change.lines = change.settings = change.undoState = true;
    notify(change);
}

std::optional<StoreFailure> NetworkDocument::openFile(const std::filesystem::path& path) {
    auto opened = NetworkFile::open(path);
    if (const auto* failure = std::get_if<StoreFailure>(&opened)) {
        return *failure;
    }
    auto file = std::move(std::get<std::unique_ptr<NetworkFile>>(opened));
    NetworkContent content = file->content();
    open(std::move(file), std::move(content));
    return std::nullopt;
}

std::optional<StoreFailure> NetworkDocument::createFile(const std::filesystem::path& path,
                                                        const NetworkContent& content) {
    auto created = NetworkFile::create(path, content);
    if (const auto* failure = std::get_if<StoreFailure>(&created)) {
        return *failure;
    }
    open(std::move(std::get<std::unique_ptr<NetworkFile>>(created)), content);
    return std::nullopt;
}

void NetworkDocument::derive() {
    // Each run file is read once, however many changes are made to the network, until
    // refresh() reads them again or refreshIfChanged() finds it changed. It is stamped
    // before it is read: a commit in between is read now and seen again at the next
    // look, never missed.
    const RunLoader cached = [this](const std::string& path) {
        auto found = runs_.find(path);
        if (found == runs_.end()) {
            stamps_[path] = RunFile::stamp(pathFromUtf8(path));
            found = runs_.emplace(path, loadRun_(path)).first;
        }
        return found->second;
    };
    assembled_ = assembleNetwork(*content_, cached);
    // A file by its name; a shared network by the whole of what names it.
    sections_ = reportSections(assembled_.network,
                               shared_  ? utf8Path(store_->path())
                               : store_ ? utf8Path(store_->path().filename())
                                        : std::string(),
                               lineNotes(*content_, assembled_.lines),
                               unreadableRefusal(*content_, assembled_));
}

std::string NetworkDocument::reportText() const {
    return network::reportText(assembled_.network, sections_);
}

std::string NetworkDocument::lineName(std::size_t line) const {
    const std::string& path = content_->lines.at(line).path;
    return shared_ ? shared_->lineName(path) : fileName(path);
}

void NetworkDocument::record(const std::string& time) {
    unrecorded_.reset();
    if (shared_ && std::holds_alternative<Adjustment>(sections_.adjustment)) {
        unrecorded_ = shared_->record(assembled_.network, sections_, time);
    }
}

bool NetworkDocument::refreshIfChanged() {
    bool changed = false;
    for (const NetworkLine& line : content_->lines) {
        const auto stamp = stamps_.find(line.path);
        if (stamp == stamps_.end() || stamp->second != RunFile::stamp(pathFromUtf8(line.path))) {
            runs_.erase(line.path);
            changed = true;
        }
    }
    if (!changed) {
        return false;
    }
    derive();
    NetworkChange change;
    change.lines = true;
    notify(change);
    return true;
}

void NetworkDocument::refresh() {
    runs_.clear();
    stamps_.clear();
    derive();
    NetworkChange change;
    change.lines = true;
    notify(change);
}

Refusal NetworkDocument::keep(NetworkContent content) {
    if (!store_) {
        return said(kNoNetworkOpen);
    }
    // The file keeps the network's last adjustment beside the network it was made of, so
    // that what was last published from it can be read without its runs. A network
    // that cannot be adjusted as it now stands leaves the last adjustment there was.
    auto kept = std::make_shared<NetworkContent>(std::move(content));
    const Snapshot shown = std::exchange(content_, kept);
    derive();
    if (std::holds_alternative<Adjustment>(sections_.adjustment)) {
        kept->last = LastAdjustment{clock_(), reportText()};
    }
    // Durable before it is shown.
    if (auto failure = store_->save(*kept)) {
        content_ = shown;
        // Refused for another's change: shown as it now is, on which undo cannot go back
        // (the history's networks are made of what the other changed).
        std::optional<NetworkContent> others = shared_ ? shared_->othersChange() : std::nullopt;
        if (others) {
            content_ = std::make_shared<const NetworkContent>(std::move(*others));
            history_.clear();
        }
        derive();
        if (others) {
            notify({.marks = true, .undoState = true});
        }
        return said(TARQUELA_TRANSLATE_NOOP(
                        "tarquela", "No se pudo guardar la red: %1. La red queda como estaba."),
                    {storeFailureReason(*failure)});
    }
    record(kept->last ? kept->last->time : clock_());
    return std::nullopt;
}

Refusal NetworkDocument::change(NetworkContent after, std::string name, NetworkChange what) {
    if (after == *content_) {
        return std::nullopt;
    }
    Snapshot before = content_;
    if (auto refusal = keep(std::move(after))) {
        return refusal;
    }
    // A new change: what was undone cannot be redone onto it.
    history_.add(Step{std::move(before), content_, std::move(name), what});
    what.undoState = true;
    notify(what);
    return std::nullopt;
}

Refusal NetworkDocument::step(bool undo) {
    if (undo ? !canUndo() : !canRedo()) {
        return std::nullopt;
    }
    const Step& step = undo ? history_.toUndo() : history_.toRedo();
    if (auto refusal = keep(undo ? *step.before : *step.after)) {
        return refusal;
    }
    NetworkChange what = step.what;
    if (undo) {
        history_.undone();
    } else {
        history_.redone();
    }
    what.undoState = true;
    notify(what);
    return std::nullopt;
}

Refusal NetworkDocument::undo() {
    return step(true);
}

Refusal NetworkDocument::redo() {
    return step(false);
}

std::string NetworkDocument::undoName() const {
    return canUndo() ? history_.toUndo().name : std::string();
}

std::string NetworkDocument::redoName() const {
    return canRedo() ? history_.toRedo().name : std::string();
}

Refusal NetworkDocument::addMark() {
    if (!store_) {
        return said(kNoNetworkOpen);
    }
    NetworkContent after = *content_;
    std::size_t number = after.network.points.size() + 1;
    std::string name;
    do {
        name = "P" + std::to_string(number++);
    } while (after.network.find(name));
    BenchMark mark;
    mark.name = name;
    after.network.points.push_back(mark);
    return change(std::move(after),
                  said(TARQUELA_TRANSLATE_NOOP("tarquela", "añadir punto %1"), {name}),
                  {.marks = true});
}

Refusal NetworkDocument::removeMark(std::size_t mark) {
    if (mark >= content_->network.points.size()) {
        return std::nullopt;
    }
    NetworkContent after = *content_;
    const std::string name = after.network.points[mark].name;
    after.network.points.erase(after.network.points.begin() + static_cast<std::ptrdiff_t>(mark));
    return change(std::move(after),
                  said(TARQUELA_TRANSLATE_NOOP("tarquela", "eliminar punto %1"), {name}),
                  {.marks = true});
}

Refusal NetworkDocument::editMark(std::size_t index, MarkField field, const std::string& text) {
    if (index >= content_->network.points.size()) {
        return std::nullopt;
    }
    NetworkContent after = *content_;
    BenchMark& mark = after.network.points[index];
    const char* what = nullptr; // the change's name, with the mark's name at %1
    switch (field) {
    case MarkField::Name: {
        const auto first = text.find_first_not_of(" \t");
        const std::string name = first == std::string::npos
                                     ? std::string()
                                     : text.substr(first, text.find_last_not_of(" \t") - first + 1);
        if (name.empty() || (name != mark.name && after.network.find(name))) {
            return said(TARQUELA_TRANSLATE_NOOP("tarquela", "«%1» no sirve como nombre: está "
                                                            "vacío o ya está en el registro."),
                        {text});
        }
        // Typed observations follow their mark's new name.
        for (Observation& observation : after.network.observations) {
            for (std::string* end : {&observation.from, &observation.to}) {
                if (*end == mark.name) {
                    *end = name;
                }
            }
        }
        mark.name = name;
        what = TARQUELA_TRANSLATE_NOOP("tarquela", "nombre %1");
        break;
    }
    case MarkField::Height:
    case MarkField::Sigma: {
        const bool height = field == MarkField::Height;
        std::optional<Decimal>& value = height ? mark.height : mark.sigmaMm;
        if (!typedDecimal(text, value) || (!height && value && value->isNegative())) {
            return said(height
                            ? TARQUELA_TRANSLATE_NOOP("tarquela", "Punto %1: «%2» no es una cota.")
                            : TARQUELA_TRANSLATE_NOOP(
                                  "tarquela", "Punto %1: «%2» no es una desviación típica."),
                        {mark.name, text});
        }
        what = height ? TARQUELA_TRANSLATE_NOOP("tarquela", "cota %1")
                      : TARQUELA_TRANSLATE_NOOP("tarquela", "σ %1");
        break;
    }
    default: {
        // The texts that describe a mark, kept as typed.
        struct Described {
            MarkField field;
            std::string BenchMark::*member;
            const char* name;
        };
        static constexpr Described kDescribed[] = {
            {MarkField::Datum, &BenchMark::datum, TARQUELA_TRANSLATE_NOOP("tarquela", "datum %1")},
            {MarkField::Epoch, &BenchMark::epoch, TARQUELA_TRANSLATE_NOOP("tarquela", "época %1")},
            {MarkField::Source, &BenchMark::source,
             TARQUELA_TRANSLATE_NOOP("tarquela", "fuente %1")},
            {MarkField::Description, &BenchMark::description,
             TARQUELA_TRANSLATE_NOOP("tarquela", "descripción %1")}};
        for (const Described& described : kDescribed) {
            if (described.field == field) {
                mark.*described.member = text;
                what = described.name;
            }
        }
    }
    }
    return change(std::move(after), said(what, {mark.name}), {.marks = true});
}

Refusal NetworkDocument::setFixed(std::size_t index, bool fixed) {
    if (index >= content_->network.points.size()) {
        return std::nullopt;
    }
    NetworkContent after = *content_;
    BenchMark& mark = after.network.points[index];
    mark.fixed = fixed;
    return change(std::move(after),
                  said(fixed ? TARQUELA_TRANSLATE_NOOP("tarquela", "fijar %1")
                             : TARQUELA_TRANSLATE_NOOP("tarquela", "liberar %1"),
                       {mark.name}),
                  {.marks = true});
}

Refusal NetworkDocument::importRegister(std::string_view csv, const std::string& fileName) {
    if (!store_) {
        return said(kNoNetworkOpen);
    }
    auto read = readRegisterCsv(csv);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "No se pudo importar «%1»: %2"),
                    {fileName, *reason});
    }
    NetworkContent after = *content_;
    std::vector<BenchMark>& points = after.network.points;
    std::unordered_map<std::string, std::size_t> known;
    known.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        known.emplace(points[i].name, i);
    }
    for (BenchMark& mark : std::get<std::vector<BenchMark>>(read)) {
        if (const auto found = known.find(mark.name); found != known.end()) {
            points[found->second] = std::move(mark);
        } else {
            known.emplace(mark.name, points.size());
            points.push_back(std::move(mark));
        }
    }
    return change(std::move(after),
                  said(TARQUELA_TRANSLATE_NOOP("tarquela", "importar %1"), {fileName}),
                  {.marks = true});
}

Refusal NetworkDocument::addRuns(const std::vector<std::string>& paths, const std::string& name) {
    if (!store_) {
        return said(kNoNetworkOpen);
    }
    NetworkContent after = *content_;
    for (const std::string& path : paths) {
        auto loaded = loadRun_(path);
        if (const auto* failure = std::get_if<LineFault>(&loaded)) {
            return said(TARQUELA_TRANSLATE_NOOP("tarquela", "No se pudo abrir «%1»: %2"),
                        {fileName(path), failure->reason});
        }
        after.lines.push_back({path, runContentSha256(std::get<Run>(loaded)), {}});
        runs_.insert_or_assign(path, std::move(loaded));
    }
    return change(std::move(after), said(TARQUELA_TRANSLATE_NOOP("tarquela", "añadir %1"), {name}),
                  {.lines = true});
}

Refusal NetworkDocument::removeRun(std::size_t line) {
    if (line >= content_->lines.size()) {
        return std::nullopt;
    }
    NetworkContent after = *content_;
    const std::string name = fileName(after.lines[line].path);
    after.lines.erase(after.lines.begin() + static_cast<std::ptrdiff_t>(line));
    return change(std::move(after), said(TARQUELA_TRANSLATE_NOOP("tarquela", "quitar %1"), {name}),
                  {.lines = true});
}

Refusal NetworkDocument::updateRun(std::size_t line) {
    if (line >= content_->lines.size() || line >= assembled_.lines.size()) {
        return std::nullopt;
    }
    // The run as its file now holds it, read again.
    const std::string& path = content_->lines[line].path;
    runs_.erase(path);
    const auto& loaded = runs_.emplace(path, loadRun_(path)).first->second;
    if (const auto* failure = std::get_if<LineFault>(&loaded)) {
        // Shown as it now is: the line cannot be read.
        derive();
        notify({.lines = true});
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "La libreta no se puede leer: %1"),
                    {failure->reason});
    }
    NetworkContent after = *content_;
    NetworkLine& kept = after.lines[line];
    kept.sha256 = runContentSha256(std::get<Run>(loaded));
    return change(std::move(after),
                  said(TARQUELA_TRANSLATE_NOOP("tarquela", "actualizar %1"), {fileName(kept.path)}),
                  {.lines = true});
}

Refusal NetworkDocument::setTypedLength(std::size_t index, const std::string& text) {
    const auto& observations = assembled_.network.observations;
    if (index >= observations.size() || !observations[index].field ||
        std::find(assembled_.typedLengthSections.begin(), assembled_.typedLengthSections.end(),
                  index) == assembled_.typedLengthSections.end()) {
        return said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                            "Solo se escribe K en un tramo de libreta sin "
                                            "distancias: las demás longitudes salen de sus "
                                            "distancias."));
    }
    const Observation& section = observations[index];
    std::optional<Decimal> length;
    if (!typedDecimal(text, length) || (length && (length->isNegative() || length->isZero()))) {
        return said(TARQUELA_TRANSLATE_NOOP(
                        "tarquela", "Tramo %1 - %2: «%3» no es una longitud en km mayor que cero."),
                    {section.from, section.to, text});
    }
    NetworkContent after = *content_;
    auto& typed = after.lines[section.field->line].typedLengths;
    std::erase_if(typed, [&](const TypedLength& kept) {
        return kept.firstEntry == section.field->firstEntry;
    });
    if (length) {
        typed.push_back({section.field->firstEntry, *length});
        std::sort(typed.begin(), typed.end(), [](const TypedLength& a, const TypedLength& b) {
            return a.firstEntry < b.firstEntry;
        });
    }
    return change(
        std::move(after),
        said(TARQUELA_TRANSLATE_NOOP("tarquela", "K %1 - %2"), {section.from, section.to}),
        {.lines = true});
}

Refusal NetworkDocument::setSettings(const AdjustmentSettings& settings) {
    if (!store_) {
        return said(kNoNetworkOpen);
    }
    NetworkContent after = *content_;
    after.network.settings = settings;
    return change(std::move(after),
                  said(TARQUELA_TRANSLATE_NOOP("tarquela", "cambiar la compensación")),
                  {.settings = true});
}

Refusal NetworkDocument::writeAdjustedHeights() {
    const auto* adjustment = std::get_if<Adjustment>(&sections_.adjustment);
    if (!store_ || !adjustment) {
        return said(
            TARQUELA_TRANSLATE_NOOP("tarquela", "No hay compensación cuyas cotas escribir."));
    }
    NetworkContent after = *content_;
    const std::string time = clock_();
    const std::string epoch = time.substr(0, 10);
    // Written into the register itself, as a source the surveyor may edit: stored data,
    // in the program's own words whatever the interface speaks.
    const std::string source =
        "Compensación por mínimos cuadrados de " + utf8Path(store_->path().filename()) +
        (adjustment->s0Mm ? ", s0 " + fixedText(*adjustment->s0Mm, 2) + " mm" : std::string());
    for (const AdjustedPoint& point : adjustment->points) {
        if (point.role != PointRole::Adjusted) {
            continue;
        }
        BenchMark& mark = after.network.points[point.mark];
        // The old epoch is kept, even an unknown height, so that the register's history
        // says what each epoch gave.
        after.formerEpochs.push_back({mark, time});
        mark.height = Decimal::fromExactText(fixedText(point.heightM, 5));
        mark.sigmaMm = Decimal::fromExactText(fixedText(point.sigmaMm, 2));
        mark.epoch = epoch;
        mark.source = source;
    }
    return change(std::move(after),
                  said(TARQUELA_TRANSLATE_NOOP("tarquela", "escribir las cotas compensadas")),
                  {.marks = true});
}

} // namespace tarquela::network
