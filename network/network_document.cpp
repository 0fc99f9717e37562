#include "network_document.h"

#include "book_language.h"
#include "file_system.h"
#include "register_csv.h"
#include "run_document.h"
#include "source_text.h"

#include <algorithm>
#include <map>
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
    show(std::move(store), shared, std::move(runs), std::move(content), {});
}

void NetworkDocument::open(std::unique_ptr<NetworkStore> store, NetworkContent content,
                           std::vector<std::string> undeclared) {
    show(std::move(store), nullptr, fileRuns_, std::move(content), std::move(undeclared));
}

void NetworkDocument::show(std::unique_ptr<NetworkStore> store, SharedNetworkStore* shared,
                           RunLoader runs, NetworkContent content,
                           std::vector<std::string> undeclared) {
    store_ = std::move(store);
    shared_ = shared;
    loadRun_ = std::move(runs);
    content_ = std::move(content);
    undeclared_ = std::move(undeclared);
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
    NetworkContent content = file->takeContent();
    open(std::move(file), std::move(content));
    return std::nullopt;
}

std::optional<StoreFailure> NetworkDocument::createFile(const std::filesystem::path& path,
                                                        const NetworkContent& content,
                                                        std::vector<std::string> undeclared) {
    auto created = NetworkFile::create(path, content);
    if (const auto* failure = std::get_if<StoreFailure>(&created)) {
        return *failure;
    }
    auto file = std::move(std::get<std::unique_ptr<NetworkFile>>(created));
    NetworkContent kept = file->takeContent();
    open(std::move(file), std::move(kept), std::move(undeclared));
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
    // What the last change derived goes before this is derived, so that a large network
    // is held once in memory, not twice.
    report_.reset();
    reportKept_ = false;
    sections_ = {};
    assembled_ = {};
    assembled_ = assembleNetwork(content_, cached);
    // A file by its name; a shared network by the whole of what names it.
    sections_ = reportSections(assembled_.network, assembled_.index,
                               shared_  ? utf8Path(store_->path())
                               : store_ ? utf8Path(store_->path().filename())
                                        : std::string(),
                               lineNotes(content_, assembled_.lines),
                               unreadableRefusal(content_, assembled_));
    // Warned of while they are marks of the register (not renamed or removed since).
    if (!undeclared_.empty()) {
        for (const std::string& name : undeclared_) {
            if (assembled_.index.find(name)) {
                sections_.undeclared.push_back(name);
            }
        }
    }
}

const std::string& NetworkDocument::reportText() const {
    if (reportKept_) {
        return content_.last->report;
    }
    if (!report_) {
        report_ = network::reportText(assembled_.network, sections_);
    }
    return *report_;
}

std::string NetworkDocument::lineName(std::size_t line) const {
    const std::string& path = content_.lines.at(line).path;
    return shared_ ? shared_->lineName(path) : fileName(path);
}

std::variant<std::vector<OfferedRun>, ServerFailure> NetworkDocument::offeredRuns() {
    if (!shared_) {
        return std::vector<OfferedRun>{};
    }
    auto offered = shared_->offeredRuns();
    if (auto* runs = std::get_if<std::vector<OfferedRun>>(&offered)) {
        std::erase_if(*runs, [&](const OfferedRun& run) {
            return std::any_of(content_.lines.begin(), content_.lines.end(),
                               [&](const NetworkLine& line) { return line.path == run.path; });
        });
    }
    return offered;
}

void NetworkDocument::record(const std::string& time) {
    unrecorded_.reset();
    if (shared_ && std::holds_alternative<Adjustment>(sections_.adjustment)) {
        // The report the document shows and keeps, not written again for the store.
        unrecorded_ = shared_->record(assembled_.network, sections_, reportText(), time);
    }
}

bool NetworkDocument::refreshIfChanged() {
    if (shared_) {
        if (!shared_->runsRepublished()) {
            return false;
        }
        runs_.clear();
        derive();
        record(clock_());
        notify({.lines = true});
        return true;
    }
    bool changed = false;
    for (const NetworkLine& line : content_.lines) {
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

bool NetworkDocument::describesOnly(const ContentChange& change) const {
    if (!change.observations.empty() || !change.lines.empty() || change.settings ||
        change.points.empty()) {
        return false;
    }
    const auto& marks = content_.network.points;
    return std::all_of(change.points.begin(), change.points.end(), [&](const auto& splice) {
        if (splice.removed.size() != splice.inserted.size() ||
            splice.at + splice.removed.size() > marks.size()) {
            return false;
        }
        for (std::size_t i = 0; i < splice.removed.size(); ++i) {
            const BenchMark& a = splice.removed[i];
            const BenchMark& b = splice.inserted[i];
            if (a.name != b.name || a.height != b.height || a.fixed != b.fixed ||
                a.sigmaMm != b.sigmaMm) {
                return false;
            }
        }
        return true;
    });
}

Refusal NetworkDocument::keep(const ContentChange& change, NetworkChange& what) {
    if (!store_) {
        return said(kNoNetworkOpen);
    }
    // Only the texts that describe marks changed: the derived network takes them, and
    // its checks and adjustment stand (the report, which prints the register, is
    // written again).
    const bool describing = describesOnly(change);
    // The last adjustment the file keeps, put back should the store refuse.
    std::optional<LastAdjustment> last = std::exchange(content_.last, std::nullopt);
    apply(content_, change);
    if (describing) {
        for (const auto& splice : change.points) {
            std::copy(splice.inserted.begin(), splice.inserted.end(),
                      assembled_.network.points.begin() + static_cast<std::ptrdiff_t>(splice.at));
        }
        report_.reset();
        reportKept_ = false;
    } else {
        derive();
    }
    // The file keeps the network's last adjustment beside the network it was made of, so
    // that what was last published from it can be read without its runs. A network
    // that cannot be adjusted as it now stands leaves the last adjustment there was.
    // The report written for it is the one the file keeps (a network of 100,000 marks
    // prints tens of megabytes), not a copy.
    const bool adjusted = std::holds_alternative<Adjustment>(sections_.adjustment);
    if (adjusted) {
        reportText();
        content_.last = LastAdjustment{clock_(), std::move(*report_)};
        report_.reset();
        reportKept_ = true;
    } else {
        content_.last = std::move(last);
    }
    // Durable before it is shown.
    if (auto failure = store_->saveChange(content_, change)) {
        apply(content_, change.inverse());
        if (adjusted) {
            content_.last = std::move(last);
        }
        // Refused for another's change: shown as it now is, from which the history
        // starts again (undoing an earlier change could put back what the other replaced).
        std::optional<NetworkContent> others = shared_ ? shared_->othersChange() : std::nullopt;
        if (others) {
            // The other's network, with the last adjustment this document holds (the
            // store keeps no copy of its report).
            std::optional<LastAdjustment> kept = std::move(content_.last);
            content_ = std::move(*others);
            content_.last = std::move(kept);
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
    record(adjusted ? content_.last->time : clock_());
    what.derived = !describing;
    if (!change.points.empty()) {
        what.markRows = rowsTouched(change.points, content_.network.points.size());
    }
    if (!change.lines.empty()) {
        what.lineRows = rowsTouched(change.lines, content_.lines.size());
    }
    return std::nullopt;
}

Refusal NetworkDocument::change(ContentChange change, std::string name, NetworkChange what) {
    change.dropNothing();
    if (change.empty()) {
        return std::nullopt;
    }
    if (auto refusal = keep(change, what)) {
        return refusal;
    }
    // A new change: what was undone cannot be redone onto it.
    history_.add(Step{std::move(change), std::move(name), what});
    what.undoState = true;
    notify(what);
    return std::nullopt;
}

Refusal NetworkDocument::step(bool undo) {
    if (undo ? !canUndo() : !canRedo()) {
        return std::nullopt;
    }
    const Step& step = undo ? history_.toUndo() : history_.toRedo();
    NetworkChange what{.marks = step.what.marks,
                       .lines = step.what.lines,
                       .settings = step.what.settings,
                       .undoState = true};
    if (auto refusal = keep(undo ? step.change.inverse() : step.change, what)) {
        return refusal;
    }
    if (undo) {
        history_.undone();
    } else {
        history_.redone();
    }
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
    const auto& points = content_.network.points;
    const MarkIndex names(points);
    std::size_t number = points.size() + 1;
    std::string name;
    do {
        name = "P" + std::to_string(number++);
    } while (names.find(name));
    BenchMark mark;
    mark.name = name;
    ContentChange added;
    added.points.push_back({points.size(), {}, {std::move(mark)}});
    return change(std::move(added),
                  said(TARQUELA_TRANSLATE_NOOP("tarquela", "añadir punto %1"), {name}),
                  {.marks = true});
}

Refusal NetworkDocument::removeMark(std::size_t mark) {
    const auto& points = content_.network.points;
    if (mark >= points.size()) {
        return std::nullopt;
    }
    const std::string name = points[mark].name;
    ContentChange removed;
    removed.points.push_back({mark, {points[mark]}, {}});
    return change(std::move(removed),
                  said(TARQUELA_TRANSLATE_NOOP("tarquela", "eliminar punto %1"), {name}),
                  {.marks = true});
}

Refusal NetworkDocument::editMark(std::size_t index, MarkField field, const std::string& text) {
    if (index >= content_.network.points.size()) {
        return std::nullopt;
    }
    const BenchMark& before = content_.network.points[index];
    BenchMark mark = before;
    ContentChange edited;
    const char* what = nullptr; // the change's name, with the mark's name at %1
    switch (field) {
    case MarkField::Name: {
        const auto first = text.find_first_not_of(" \t");
        const std::string name = first == std::string::npos
                                     ? std::string()
                                     : text.substr(first, text.find_last_not_of(" \t") - first + 1);
        if (name.empty() || (name != mark.name && content_.network.find(name))) {
            return said(TARQUELA_TRANSLATE_NOOP("tarquela", "«%1» no sirve como nombre: está "
                                                            "vacío o ya está en el registro."),
                        {text});
        }
        // Typed observations follow their mark's new name.
        const auto& observations = content_.network.observations;
        for (std::size_t o = 0; o < observations.size(); ++o) {
            if (name == mark.name ||
                (observations[o].from != mark.name && observations[o].to != mark.name)) {
                continue;
            }
            Observation renamed = observations[o];
            for (std::string* end : {&renamed.from, &renamed.to}) {
                if (*end == mark.name) {
                    *end = name;
                }
            }
            ContentChange::replace(edited.observations, o, observations[o], std::move(renamed));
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
    const std::string name = said(what, {mark.name});
    // The mark first: its rows are the register's, then the observations that follow it.
    edited.points.push_back({index, {before}, {std::move(mark)}});
    return change(std::move(edited), name,
                  {.marks = true, .lines = !edited.observations.empty()});
}

Refusal NetworkDocument::setFixed(std::size_t index, bool fixed) {
    if (index >= content_.network.points.size()) {
        return std::nullopt;
    }
    const BenchMark& before = content_.network.points[index];
    BenchMark mark = before;
    mark.fixed = fixed;
    const std::string name = said(fixed ? TARQUELA_TRANSLATE_NOOP("tarquela", "fijar %1")
                                        : TARQUELA_TRANSLATE_NOOP("tarquela", "liberar %1"),
                                  {mark.name});
    ContentChange fixing;
    ContentChange::replace(fixing.points, index, before, std::move(mark));
    return change(std::move(fixing), name, {.marks = true});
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
    const std::vector<BenchMark>& points = content_.network.points;
    std::unordered_map<std::string, std::size_t> known;
    known.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        known.emplace(points[i].name, i);
    }
    // A known mark takes what the file says of it (the last line that names it); the
    // new ones go after the register, in the file's order.
    std::map<std::size_t, BenchMark> replaced;
    std::vector<BenchMark> added;
    for (BenchMark& mark : std::get<std::vector<BenchMark>>(read)) {
        if (const auto found = known.find(mark.name); found != known.end()) {
            if (found->second < points.size()) {
                replaced.insert_or_assign(found->second, std::move(mark));
            } else {
                added[found->second - points.size()] = std::move(mark);
            }
        } else {
            known.emplace(mark.name, points.size() + added.size());
            added.push_back(std::move(mark));
        }
    }
    ContentChange imported;
    for (auto& [index, mark] : replaced) {
        ContentChange::replace(imported.points, index, points[index], std::move(mark));
    }
    if (!added.empty()) {
        imported.points.push_back({points.size(), {}, std::move(added)});
    }
    return change(std::move(imported),
                  said(TARQUELA_TRANSLATE_NOOP("tarquela", "importar %1"), {fileName}),
                  {.marks = true});
}

Refusal NetworkDocument::addRuns(const std::vector<std::string>& paths, const std::string& name) {
    if (!store_) {
        return said(kNoNetworkOpen);
    }
    std::vector<NetworkLine> lines;
    for (const std::string& path : paths) {
        auto loaded = loadRun_(path);
        if (const auto* failure = std::get_if<LineFault>(&loaded)) {
            return said(TARQUELA_TRANSLATE_NOOP("tarquela", "No se pudo abrir «%1»: %2"),
                        {fileName(path), lineFaultReason(*failure)});
        }
        lines.push_back({path, runContentSha256(std::get<Run>(loaded)), {}});
        runs_.insert_or_assign(path, std::move(loaded));
    }
    ContentChange added;
    added.lines.push_back({content_.lines.size(), {}, std::move(lines)});
    return change(std::move(added), said(TARQUELA_TRANSLATE_NOOP("tarquela", "añadir %1"), {name}),
                  {.lines = true});
}

Refusal NetworkDocument::removeRun(std::size_t line) {
    if (line >= content_.lines.size()) {
        return std::nullopt;
    }
    const std::string name = fileName(content_.lines[line].path);
    ContentChange removed;
    removed.lines.push_back({line, {content_.lines[line]}, {}});
    return change(std::move(removed), said(TARQUELA_TRANSLATE_NOOP("tarquela", "quitar %1"), {name}),
                  {.lines = true});
}

Refusal NetworkDocument::updateRun(std::size_t line) {
    if (line >= content_.lines.size() || line >= assembled_.lines.size()) {
        return std::nullopt;
    }
    // The run as its file now holds it, read again.
    const std::string& path = content_.lines[line].path;
    runs_.erase(path);
    const auto& loaded = runs_.emplace(path, loadRun_(path)).first->second;
    if (const auto* failure = std::get_if<LineFault>(&loaded)) {
        // Shown as it now is: the line cannot be read.
        derive();
        notify({.lines = true});
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "La libreta no se puede leer: %1"),
                    {lineFaultReason(*failure)});
    }
    NetworkLine kept = content_.lines[line];
    kept.sha256 = runContentSha256(std::get<Run>(loaded));
    const std::string name =
        said(TARQUELA_TRANSLATE_NOOP("tarquela", "actualizar %1"), {fileName(kept.path)});
    ContentChange updated;
    ContentChange::replace(updated.lines, line, content_.lines[line], std::move(kept));
    return change(std::move(updated), name, {.lines = true});
}

Refusal NetworkDocument::setTypedLength(std::size_t index, const std::string& text) {
    const auto& observations = assembled_.network.observations;
    if (index >= observations.size() || !observations[index].field ||
        observations[index].field->line >= content_.lines.size() ||
        !assembled_.takesTypedLength(index)) {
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
    const NetworkLine& before = content_.lines[section.field->line];
    NetworkLine line = before;
    // The line's typed lengths are kept in the order of their sections' first entries.
    auto& typed = line.typedLengths;
    const std::size_t entry = section.field->firstEntry;
    auto at = std::lower_bound(
        typed.begin(), typed.end(), entry,
        [](const TypedLength& kept, std::size_t first) { return kept.firstEntry < first; });
    while (at != typed.end() && at->firstEntry == entry) {
        at = typed.erase(at);
    }
    if (length) {
        typed.insert(at, {entry, *length});
    }
    const std::string name =
        said(TARQUELA_TRANSLATE_NOOP("tarquela", "K %1 - %2"), {section.from, section.to});
    ContentChange typing;
    ContentChange::replace(typing.lines, section.field->line, before, std::move(line));
    return change(std::move(typing), name, {.lines = true});
}

Refusal NetworkDocument::setSettings(const AdjustmentSettings& settings) {
    if (!store_) {
        return said(kNoNetworkOpen);
    }
    ContentChange set;
    set.settings = std::pair(content_.network.settings, settings);
    return change(std::move(set),
                  said(TARQUELA_TRANSLATE_NOOP("tarquela", "cambiar la compensación")),
                  {.settings = true});
}

Refusal NetworkDocument::writeAdjustedHeights() {
    const auto* adjustment = std::get_if<Adjustment>(&sections_.adjustment);
    if (!store_ || !adjustment) {
        return said(
            TARQUELA_TRANSLATE_NOOP("tarquela", "No hay compensación cuyas cotas escribir."));
    }
    const std::string time = clock_();
    const std::string epoch = time.substr(0, 10);
    // Written into the register itself, as a source the surveyor may edit: stored data,
    // in the program's own words whatever the interface speaks.
    const std::string source =
        "Compensación por mínimos cuadrados de " + utf8Path(store_->path().filename()) +
        (adjustment->s0Mm ? ", s0 " + fixedText(*adjustment->s0Mm, 2) + " mm" : std::string());
    ContentChange written;
    std::vector<FormerEpoch> former;
    const auto& points = content_.network.points;
    for (const AdjustedPoint& point : adjustment->points) {
        if (point.role != PointRole::Adjusted) {
            continue;
        }
        const BenchMark& before = points[point.mark];
        // The old epoch is kept, even an unknown height, so that the register's history
        // says what each epoch gave.
        former.push_back({before, time});
        BenchMark mark = before;
        mark.height = Decimal::fromExactText(fixedText(point.heightM, 5));
        mark.sigmaMm = Decimal::fromExactText(fixedText(point.sigmaMm, 2));
        mark.epoch = epoch;
        mark.source = source;
        ContentChange::replace(written.points, point.mark, before, std::move(mark));
    }
    written.formerEpochs.push_back({content_.formerEpochs.size(), {}, std::move(former)});
    return change(std::move(written),
                  said(TARQUELA_TRANSLATE_NOOP("tarquela", "escribir las cotas compensadas")),
                  {.marks = true});
}

} // namespace tarquela::network
