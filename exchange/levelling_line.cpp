#include "levelling_line.h"

#include "book_language.h"
#include "exact_units.h"
#include "levelling_method.h"
#include "reader_texts.h"
#include "reduction.h"
#include "source_text.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>

namespace tarquela::exchange {
namespace {

struct Sighting {
    std::string point;
    StaffReading reading;
    std::optional<Decimal> distance;
    std::string remark = {}; // the instrument's remarks and codes of this reading
};

// One set-up of the instrument: the sights its method reads, in order, and what has
// been read so far.
struct Station {
    std::string order; // 'B' and 'F' as the method reads them here
    std::size_t read = 0;
    std::vector<Sighting> backs;
    std::vector<Sighting> fores;
    std::vector<Sighting> intermediates;
    std::vector<RecordedCheck> checks; // 571-574 of this set-up
    // How many recorded heights and reading checks came before this set-up's first
    // reading: measured again, the set-up takes with it those that came after.
    std::size_t heightsBefore = 0;
    std::size_t readingChecksBefore = 0;
    int firstFileLine = 0;

    bool started() const { return read > 0; }
    bool complete() const { return read == order.size(); }
    // Its first reading: the sight a measurement of it again starts with.
    const Sighting& first() const { return order.front() == 'B' ? backs.front() : fores.front(); }
};

// A reading's place among the set-ups, kept until the entries are numbered.
struct SightRef {
    std::size_t station = 0;
    SightRole role = SightRole::Back;
    std::size_t intermediate = 0;
};

struct PendingHeight {
    SightRef sight;
    UnitValue height;
};

// A check of one reading (390-392), placed once the entries are numbered.
struct PendingReadingCheck {
    SightRef sight;
    RecordedCheck check;
};

// A sentence about `count` things, whose %1 is the count: `one` or `many` as it says.
std::string counted(std::size_t count, std::string_view one, std::string_view many) {
    return said(count == 1 ? one : many, {std::to_string(count)});
}

std::string sightCode(FileFormat format, SightRole role, int order) {
    const bool m5 = format == FileFormat::TrimbleM5;
    switch (role) {
    case SightRole::Back:
        return m5 ? "Rb" : order == 2 ? "335" : "331";
    case SightRole::Fore:
        return m5 ? "Rf" : order == 2 ? "336" : "332";
    case SightRole::Intermediate:
        break;
    }
    return m5 ? "Rz" : "333";
}

// "vista atrás", "segunda vista adelante": a sight as the method names it; of a method
// that reads each staff twice, which of the two.
std::string bareSightName(SightRole role, int order, int readingsPerStaff) {
    const bool back = role == SightRole::Back;
    const char* name = back ? TARQUELA_TRANSLATE_NOOP("tarquela", "vista atrás")
                            : TARQUELA_TRANSLATE_NOOP("tarquela", "vista adelante");
    if (readingsPerStaff == 2 && role != SightRole::Intermediate) {
        if (order == 2) {
            name = back ? TARQUELA_TRANSLATE_NOOP("tarquela", "segunda vista atrás")
                        : TARQUELA_TRANSLATE_NOOP("tarquela", "segunda vista adelante");
        } else {
            name = back ? TARQUELA_TRANSLATE_NOOP("tarquela", "primera vista atrás")
                        : TARQUELA_TRANSLATE_NOOP("tarquela", "primera vista adelante");
        }
    }
    return said(name);
}

// "la vista atrás (331)", "la segunda vista adelante (336)".
std::string sightName(FileFormat format, SightRole role, int order, int readingsPerStaff) {
    return said(TARQUELA_TRANSLATE_NOOP("tarquela", "la %1 (%2)"),
                {bareSightName(role, order, readingsPerStaff), sightCode(format, role, order)});
}

std::string pointText(const std::string& point) {
    return "«" + point + "»";
}

class LineBuilder {
public:
    LineBuilder(const RawLine& raw, FileFormat format)
        : raw_(raw), format_(format), method_(methodOf(raw)) {}

    void add(const LevellingRecord& record) {
        if (record.repetition != Repetition::None) {
            repeat(record.repetition, record.line);
            return;
        }
        std::optional<SightRef> sight;
        if (record.reading) {
            sight = addReading(record, *record.reading);
            noteRemark(*sight, std::exchange(remarkBefore_, {}));
            noteRemark(*sight, record.remark);
        } else if (!record.remark.empty()) {
            if (lastSight_) {
                noteRemark(*lastSight_, record.remark);
            } else {
                remarkBefore_ += (remarkBefore_.empty() ? "" : "; ") + record.remark;
            }
        }
        if (record.height) {
            addHeight(record, sight, *record.height);
        }
        for (const RecordedCheck& check : record.checks) {
            addCheck(record, sight, check);
        }
    }

    std::optional<ImportedLine> finish(int number, std::vector<std::string>& unfinished) {
        if (stations_.empty()) {
            return std::nullopt;
        }
        if (!stations_.back().complete()) {
            dropUnfinishedStation(number);
        }
        if (stations_.empty()) {
            unfinished = droppedNotes_;
            return std::nullopt;
        }
        if (startPoint_ && *startPoint_ != stations_.front().backs.front().point) {
            refuse(
                startHeight_->where,
                said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                             "la cota del punto de partida %1, el de la primera "
                                             "vista atrás, y no la de %2"),
                     {pointText(stations_.front().backs.front().point), pointText(*startPoint_)}));
        }
        try {
            return build(number);
        } catch (const DecimalRangeError&) {
            refuse({raw_.firstLine, "", ""}, exactRangeExpected());
        }
    }

private:
    static LevellingMethod methodOf(const RawLine& raw) {
        if (auto method = parseMethod(raw.method)) {
            return *method;
        }
        return inferredMethod(raw);
    }

    // The method the first set-ups' readings show. A file that numbers second readings
    // (GSI 335/336) reads each staff twice; the first set-up's order of backsights and
    // foresights is the method's, and a second set-up that starts on the other staff
    // alternates. Without numbered readings, a set-up reads each staff once.
    static LevellingMethod inferredMethod(const RawLine& raw) {
        std::string roles;
        bool twice = false;
        for (const LevellingRecord& record : raw.records) {
            if (record.reading && record.reading->role != SightRole::Intermediate) {
                roles += record.reading->role == SightRole::Back ? 'B' : 'F';
                twice = twice || record.reading->order == 2;
            }
        }
        const std::size_t perStation = twice ? 4 : 2;
        std::string sights = roles.substr(0, perStation);
        if (!parseMethod(sights) || sights.front() != 'B') {
            sights = twice ? "BFFB" : "BF";
        }
        const bool alternating = roles.size() > perStation && roles[perStation] != sights.front();
        return *parseMethod((alternating ? "a" : "") + sights);
    }

    Station& openStation() {
        Station station;
        station.order = method_.sightsOf(static_cast<int>(stations_.size()) + 1);
        station.heightsBefore = pending_.size();
        station.readingChecksBefore = readingChecks_.size();
        stations_.push_back(std::move(station));
        return stations_.back();
    }

    // What the method reads next, e.g. "la vista atrás (331) de la estación 2".
    std::string nextSight() const {
        const bool fresh = stations_.empty() || stations_.back().complete();
        const std::size_t number = stations_.size() + (fresh ? 1 : 0);
        const std::string order =
            fresh ? method_.sightsOf(static_cast<int>(number)) : stations_.back().order;
        const std::size_t read = fresh ? 0 : stations_.back().read;
        const char next = order[read];
        const auto sameBefore =
            std::count(order.begin(), order.begin() + static_cast<long>(read), next);
        const SightRole role = next == 'B' ? SightRole::Back : SightRole::Fore;
        return said(
            TARQUELA_TRANSLATE_NOOP("tarquela", "%1 de la estación %2 (método %3)"),
            {sightName(format_, role, static_cast<int>(sameBefore) + 1, method_.readingsPerStaff()),
             std::to_string(number), method_.name});
    }

    // A line that stops inside a set-up (the instrument's battery, a line aborted): the
    // set-up is no part of the run, nor what was recorded of it, and the import says
    // which and what it lacks ("Línea 2, estación 1: sin segunda vista adelante; no
    // importada").
    void dropUnfinishedStation(int number) {
        const Station& station = stations_.back();
        const char next = station.order[station.read];
        const auto sameBefore = std::count(
            station.order.begin(), station.order.begin() + static_cast<long>(station.read), next);
        droppedNotes_.push_back(
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "Línea %1, estación %2: sin %3; no importada"),
                 {std::to_string(number), std::to_string(stations_.size()),
                  bareSightName(next == 'B' ? SightRole::Back : SightRole::Fore,
                                static_cast<int>(sameBefore) + 1, method_.readingsPerStaff())}));
        forgetLastStation();
    }

    SightRef addReading(const LevellingRecord& record, const StaffReading& reading) {
        Sighting sighting{record.point.value_or(""), reading, record.distance};
        if (reading.role == SightRole::Intermediate) {
            if (stations_.empty() || !stations_.back().started() || stations_.back().complete()) {
                refuse(reading.where,
                       said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                    "%1 antes de una vista intermedia: se lee "
                                                    "desde un nivel ya puesto en estación"),
                            {nextSight()}));
            }
            Station& station = stations_.back();
            station.intermediates.push_back(std::move(sighting));
            return remember(
                {stations_.size() - 1, SightRole::Intermediate, station.intermediates.size() - 1},
                station.intermediates.back().point);
        }
        if (repeatsLastStation(sighting)) {
            dropLastStation(reading.where.line);
        }
        if (stations_.empty() || stations_.back().complete()) {
            openStation();
            stations_.back().firstFileLine = reading.where.line;
        }
        Station& station = stations_.back();
        const char next = station.order[station.read];
        const SightRole role = next == 'B' ? SightRole::Back : SightRole::Fore;
        const auto sameBefore = std::count(
            station.order.begin(), station.order.begin() + static_cast<long>(station.read), next);
        // A file that numbers the readings of a staff must give the first before the second.
        if (reading.role != role || reading.order > sameBefore + 1) {
            const bool noBacksight =
                reading.role == SightRole::Fore && role == SightRole::Back && station.backs.empty();
            refuse(reading.where,
                   noBacksight ? said(TARQUELA_TRANSLATE_NOOP(
                                          "tarquela",
                                          "%1: una vista adelante sin vista atrás antes no tiene "
                                          "altura de instrumento desde la que reducirse"),
                                      {nextSight()})
                               : nextSight());
        }
        std::vector<Sighting>& side = role == SightRole::Back ? station.backs : station.fores;
        if (!side.empty() && side.front().point != sighting.point) {
            refuse(reading.where,
                   said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                "una lectura al punto %1, el de la primera lectura "
                                                "de esa mira en la estación %2"),
                        {pointText(side.front().point), std::to_string(stations_.size())}));
        }
        // A turning point: the staff stays where the last foresight read it.
        if (role == SightRole::Back && side.empty() && stations_.size() > 1) {
            const std::string& turning = stations_[stations_.size() - 2].fores.front().point;
            if (turning != sighting.point) {
                refuse(reading.where,
                       said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                                    "la vista atrás al punto %1, donde se leyó la "
                                                    "vista adelante anterior"),
                            {pointText(turning)}));
            }
        }
        side.push_back(std::move(sighting));
        ++station.read;
        foreRead_ = foreRead_ || role == SightRole::Fore;
        return remember({stations_.size() - 1, role, 0}, side.back().point);
    }

    // Whether `sighting` measures the last set-up again: it is that set-up's first sight
    // (same staff, same point) where the method expects something else. A turning point
    // carried forward is the expected first sight of the next set-up, never a repetition.
    bool repeatsLastStation(const Sighting& sighting) const {
        if (stations_.empty() || !stations_.back().started()) {
            return false;
        }
        const Station& last = stations_.back();
        const Sighting& first = last.first();
        const SightRole firstRole = last.order.front() == 'B' ? SightRole::Back : SightRole::Fore;
        if (sighting.reading.role != firstRole || sighting.point != first.point ||
            sighting.reading.order > 1) {
            return false;
        }
        if (!last.complete()) {
            const char next = last.order[last.read];
            const SightRole expected = next == 'B' ? SightRole::Back : SightRole::Fore;
            const std::vector<Sighting>& side =
                expected == SightRole::Back ? last.backs : last.fores;
            // The method's own second reading of that staff is no repetition.
            return expected != firstRole || side.empty() || side.front().point != sighting.point;
        }
        const std::string nextOrder = method_.sightsOf(static_cast<int>(stations_.size()) + 1);
        const SightRole nextRole = nextOrder.front() == 'B' ? SightRole::Back : SightRole::Fore;
        return nextRole != firstRole || sighting.point != last.fores.front().point;
    }

    // The surveyor measures the last set-up again (or the last reading): what was read
    // of it is dropped, with the heights and checks recorded for it.
    void repeat(Repetition repetition, int fileLine) {
        if (stations_.empty() || !stations_.back().started()) {
            return;
        }
        if (repetition == Repetition::Station || stations_.back().read == 1) {
            dropLastStation(fileLine);
            return;
        }
        Station& station = stations_.back();
        const char last = station.order[station.read - 1];
        std::vector<Sighting>& side = last == 'B' ? station.backs : station.fores;
        side.pop_back();
        --station.read;
        rememberStations();
    }

    void dropLastStation(int fileLine) {
        const Station& dropped = stations_.back();
        repeatedNotes_.push_back(
            said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                         "La estación %1 se midió otra vez (líneas %2 y %3 del "
                                         "archivo): vale la última medición."),
                 {std::to_string(stations_.size()), std::to_string(dropped.firstFileLine),
                  std::to_string(fileLine)}));
        forgetLastStation();
    }

    // The last set-up dropped, with the heights and checks recorded for it.
    void forgetLastStation() {
        pending_.resize(stations_.back().heightsBefore);
        readingChecks_.resize(stations_.back().readingChecksBefore);
        stations_.pop_back();
        rememberStations();
    }

    // The last reading of each point and the last foresight, again from the set-ups.
    void rememberStations() {
        lastSight_.reset();
        lastReadingOf_.clear();
        lastFore_.reset();
        foreRead_ = false;
        for (std::size_t k = 0; k < stations_.size(); ++k) {
            const Station& station = stations_[k];
            if (!station.backs.empty()) {
                remember({k, SightRole::Back, 0}, station.backs.front().point);
            }
            for (std::size_t i = 0; i < station.intermediates.size(); ++i) {
                remember({k, SightRole::Intermediate, i}, station.intermediates[i].point);
            }
            if (!station.fores.empty()) {
                remember({k, SightRole::Fore, 0}, station.fores.front().point);
                foreRead_ = true;
            }
        }
    }

    void addCheck(const LevellingRecord& record, std::optional<SightRef> sight,
                  const RecordedCheck& check) {
        switch (check.kind) {
        case CheckKind::ReadingCount:
        case CheckKind::ReadingDeviation:
        case CheckKind::ReadingSpread:
            // Of the reading in the record; without one, of the last reading.
            if (!sight) {
                sight = readPoint(record.point);
            }
            if (sight) {
                readingChecks_.push_back({*sight, check});
            }
            return;
        case CheckKind::LineHeightDifference:
        case CheckKind::EndMisclosure:
        case CheckKind::BackDistanceSum:
        case CheckKind::ForeDistanceSum:
            lineChecks_.push_back(check);
            return;
        default:
            break;
        }
        if (!stations_.empty() && stations_.back().started()) {
            stations_.back().checks.push_back(check);
        }
    }

    Sighting& sightingOf(const SightRef& sight) {
        Station& station = stations_[sight.station];
        switch (sight.role) {
        case SightRole::Back:
            return station.backs.back();
        case SightRole::Fore:
            return station.fores.back();
        case SightRole::Intermediate:
            break;
        }
        return station.intermediates[sight.intermediate];
    }

    // A remark or code the instrument recorded, kept with the reading it stands by.
    void noteRemark(const SightRef& sight, const std::string& remark) {
        if (remark.empty()) {
            return;
        }
        std::string& kept = sightingOf(sight).remark;
        kept += (kept.empty() ? "" : "; ") + remark;
    }

    SightRef remember(SightRef sight, const std::string& point) {
        lastSight_ = sight;
        lastReadingOf_[point] = sight;
        if (sight.role == SightRole::Fore) {
            lastFore_ = sight;
        }
        return sight;
    }

    void addHeight(const LevellingRecord& record, std::optional<SightRef> sight,
                   const UnitValue& height) {
        // A record of results without a reading names its point, or follows the
        // foresight whose height it gives; before any reading it is the start point's.
        if (!sight) {
            sight = readPoint(record.point);
        }
        if (!sight) {
            if (!stations_.empty() && (foreRead_ || record.point)) {
                refuse(height.where,
                       said(TARQUELA_TRANSLATE_NOOP(
                                "tarquela", "la cota de un punto leído en la línea, y %1 no se ha "
                                            "leído"),
                            {pointText(record.point.value_or(""))}));
            }
            if (stations_.empty() && !startHeight_) {
                startPoint_ = record.point;
            }
            sight = SightRef{};
        }
        const bool onStart = !foreRead_ && sight->station == 0 && sight->role == SightRole::Back;
        if (onStart && !startHeight_) {
            startHeight_ = height;
        }
        pending_.push_back({*sight, height});
    }

    // The last reading on `point`, or without a name the last foresight.
    std::optional<SightRef> readPoint(const std::optional<std::string>& point) const {
        if (!point) {
            return lastFore_;
        }
        const auto it = lastReadingOf_.find(*point);
        return it == lastReadingOf_.end() ? std::nullopt : std::optional(it->second);
    }

    // The remarks of the readings an entry is booked from, in the order they were read.
    static std::string remarksOf(std::initializer_list<const std::vector<Sighting>*> sides) {
        std::string remarks;
        for (const std::vector<Sighting>* side : sides) {
            for (const Sighting& sighting : *side) {
                if (!sighting.remark.empty()) {
                    remarks += (remarks.empty() ? "" : "; ") + sighting.remark;
                }
            }
        }
        return remarks;
    }

    static Sight bookedSight(const std::vector<Sighting>& readings) {
        Sight sight;
        if (readings.empty()) {
            return sight; // the last point's backsight, booked as 0
        }
        const Sighting& first = readings.front();
        sight.reading = first.reading.reading;
        sight.distance = first.distance;
        sight.source = first.reading.source;
        sight.curvatureCorrected = first.reading.curvatureCorrected;
        if (readings.size() == 2) {
            const Sighting& second = readings.back();
            sight.reading = exactMean(sight.reading, second.reading.reading);
            sight.distance = first.distance && second.distance
                                 ? std::optional(exactMean(*first.distance, *second.distance))
                                 : std::nullopt;
            if (second.reading.source == ReadingSource::Keyed) {
                sight.source = ReadingSource::Keyed;
            }
            // The mean of a staff read twice carries the correction when either reading did.
            sight.curvatureCorrected =
                sight.curvatureCorrected || second.reading.curvatureCorrected;
        }
        return sight;
    }

    ImportedLine build(int number) {
        ImportedLine line;
        line.format = format_;
        line.number = number;
        line.method = raw_.unknownMethod.empty() ? raw_.method : method_.name;
        line.name = raw_.name;
        line.firstFileLine = raw_.firstLine;
        line.lastFileLine = raw_.lastLine;
        if (!raw_.unknownMethod.empty()) {
            line.notes.push_back(
                said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                             "El método de la línea, «%1», no es uno conocido: se "
                                             "ha tomado %2, el que muestra el orden de las "
                                             "lecturas."),
                     {raw_.unknownMethod, method_.name}));
        }
        // The surveyor reads the run in metres: a staff read in feet must not pass unseen.
        if (std::any_of(raw_.records.begin(), raw_.records.end(), [](const LevellingRecord& r) {
                return r.reading && r.reading->inFeet;
            })) {
            line.notes.push_back(said(TARQUELA_TRANSLATE_NOOP(
                "tarquela", "Las lecturas en pies se convirtieron a metros (× 0.3048)")));
        }
        line.notes.insert(line.notes.end(), raw_.notes.begin(), raw_.notes.end());
        line.notes.insert(line.notes.end(), repeatedNotes_.begin(), repeatedNotes_.end());
        line.notes.insert(line.notes.end(), droppedNotes_.begin(), droppedNotes_.end());
        if (raw_.measureOnlyReadings > 0) {
            line.notes.push_back(
                counted(static_cast<std::size_t>(raw_.measureOnlyReadings),
                        TARQUELA_TRANSLATE_NOOP("tarquela", "%1 lectura de solo medición (palabra "
                                                            "330) no forma parte de la línea."),
                        TARQUELA_TRANSLATE_NOOP("tarquela", "%1 lecturas de solo medición (palabra "
                                                            "330) no forman parte de la línea.")));
        }

        // Entry of each station's backsight, of each foresight, of each intermediate.
        std::vector<std::size_t> backEntry(stations_.size());
        std::vector<std::size_t> foreEntry(stations_.size());
        std::vector<std::vector<std::size_t>> intermediateEntry(stations_.size());
        Run& run = line.run;
        Entry benchMark;
        benchMark.kind = EntryKind::BenchMark;
        benchMark.point = stations_.front().backs.front().point;
        benchMark.back = bookedSight(stations_.front().backs);
        benchMark.remark = remarksOf({&stations_.front().backs});
        run.entries.push_back(benchMark);
        for (std::size_t k = 0; k < stations_.size(); ++k) {
            const Station& station = stations_[k];
            for (const Sighting& sighting : station.intermediates) {
                intermediateEntry[k].push_back(run.entries.size());
                Entry entry;
                entry.kind = EntryKind::IntermediateSight;
                entry.point = sighting.point;
                entry.fore = bookedSight({sighting});
                entry.remark = sighting.remark;
                run.entries.push_back(entry);
            }
            foreEntry[k] = run.entries.size();
            if (k + 1 < stations_.size()) {
                backEntry[k + 1] = run.entries.size();
            }
            Entry turning;
            turning.kind = EntryKind::TurningPoint;
            turning.point = station.fores.front().point;
            turning.fore = bookedSight(station.fores);
            turning.back = k + 1 < stations_.size() ? bookedSight(stations_[k + 1].backs) : Sight{};
            turning.remark =
                k + 1 < stations_.size()
                    ? remarksOf({&station.fores, &stations_[k + 1].backs})
                    : remarksOf({&station.fores});
            run.entries.push_back(turning);
        }

        const auto entryOf = [&](const SightRef& sight) {
            switch (sight.role) {
            case SightRole::Back:
                return backEntry[sight.station];
            case SightRole::Fore:
                return foreEntry[sight.station];
            case SightRole::Intermediate:
                break;
            }
            return intermediateEntry[sight.station][sight.intermediate];
        };
        for (const PendingHeight& height : pending_) {
            line.recordedHeights.push_back({entryOf(height.sight), height.height.value,
                                            height.height.unit, height.height.where.line});
        }
        keepChecks(line, foreEntry, entryOf);
        markCurvature(line, backEntry, foreEntry, intermediateEntry);
        if (startHeight_) {
            line.startHeight = startHeight_->value;
            run.benchMark = startHeight_->value.exactText();
        } else {
            // Reduced from 0 only to learn that the sums stay in the exact range.
            Run fromZero = run;
            fromZero.benchMark = "0";
            static_cast<void>(Reduction(fromZero));
        }
        compareRecordedValues(line);

        const std::string lineName =
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "Línea %1"), {std::to_string(number)}) +
            (raw_.method.empty() ? "" : " (" + raw_.method + ")") +
            (raw_.name.empty() ? "" : " «" + raw_.name + "»");
        line.identification =
            said(stations_.size() == 1
                     ? TARQUELA_TRANSLATE_NOOP(
                           "tarquela", "%1: de %2 a %3, %4 estación, líneas %5 a %6 del archivo")
                     : TARQUELA_TRANSLATE_NOOP(
                           "tarquela", "%1: de %2 a %3, %4 estaciones, líneas %5 a %6 del archivo"),
                 {lineName, run.entries.front().point, run.entries.back().point,
                  std::to_string(stations_.size()), std::to_string(raw_.firstLine),
                  std::to_string(raw_.lastLine)});
        return line;
    }

    // The instrument's checks, each with Tarquela's own value where the readings give one.
    template <typename EntryOf>
    void keepChecks(ImportedLine& line, const std::vector<std::size_t>& foreEntry,
                    const EntryOf& entryOf) const {
        const auto keep = [&](const RecordedCheck& check, std::size_t entry,
                              std::optional<Decimal> computed) {
            line.checks.push_back({check.kind, entry, check.value.value, check.value.unit, computed,
                                   check.value.where.line});
        };
        // Σ backsight − Σ foresight distances from the start of the line, the set-ups'
        // readings of each staff averaged as the book keeps them.
        std::optional<Decimal> balance = Decimal::of(0);
        Decimal backDistances = Decimal::of(0);
        Decimal foreDistances = Decimal::of(0);
        bool everyDistance = true;
        Decimal heightDifference = Decimal::of(0);
        for (std::size_t k = 0; k < stations_.size(); ++k) {
            const Station& station = stations_[k];
            const Sight back = bookedSight(station.backs);
            const Sight fore = bookedSight(station.fores);
            heightDifference += back.reading - fore.reading;
            if (back.distance && fore.distance) {
                backDistances += *back.distance;
                foreDistances += *fore.distance;
                if (balance) {
                    *balance += *back.distance - *fore.distance;
                }
            } else {
                everyDistance = false;
                balance.reset();
            }
            for (const RecordedCheck& check : station.checks) {
                std::optional<Decimal> computed;
                if (check.kind == CheckKind::StationDifference && station.backs.size() == 2 &&
                    station.fores.size() == 2) {
                    // (B1 − F1) − (B2 − F2): how far the set-up's two height differences
                    // disagree.
                    computed =
                        (station.backs[0].reading.reading - station.fores[0].reading.reading) -
                        (station.backs[1].reading.reading - station.fores[1].reading.reading);
                } else if (check.kind == CheckKind::DistanceBalance) {
                    computed = balance;
                }
                keep(check, foreEntry[k], computed);
            }
        }
        for (const PendingReadingCheck& pending : readingChecks_) {
            keep(pending.check, entryOf(pending.sight), std::nullopt);
        }
        for (const RecordedCheck& check : lineChecks_) {
            std::optional<Decimal> computed;
            switch (check.kind) {
            case CheckKind::LineHeightDifference:
                computed = heightDifference;
                break;
            case CheckKind::BackDistanceSum:
                computed = everyDistance ? std::optional(backDistances) : std::nullopt;
                break;
            case CheckKind::ForeDistanceSum:
                computed = everyDistance ? std::optional(foreDistances) : std::nullopt;
                break;
            default:
                break;
            }
            keep(check, foreEntry.back(), computed);
        }
    }

    // The readings the instrument corrected for the earth's curvature: either reading of
    // a staff read twice makes its mean corrected.
    void markCurvature(ImportedLine& line, const std::vector<std::size_t>& backEntry,
                       const std::vector<std::size_t>& foreEntry,
                       const std::vector<std::vector<std::size_t>>& intermediateEntry) const {
        const auto corrected = [](const std::vector<Sighting>& readings) {
            return std::any_of(readings.begin(), readings.end(),
                               [](const Sighting& s) { return s.reading.curvatureCorrected; });
        };
        std::size_t count = 0;
        for (std::size_t k = 0; k < stations_.size(); ++k) {
            const Station& station = stations_[k];
            if (corrected(station.backs)) {
                line.curvatureCorrected.push_back({backEntry[k], true});
            }
            for (std::size_t i = 0; i < station.intermediates.size(); ++i) {
                if (station.intermediates[i].reading.curvatureCorrected) {
                    line.curvatureCorrected.push_back({intermediateEntry[k][i], false});
                }
            }
            if (corrected(station.fores)) {
                line.curvatureCorrected.push_back({foreEntry[k], false});
            }
        }
        count = line.curvatureCorrected.size();
        std::sort(line.curvatureCorrected.begin(), line.curvatureCorrected.end(),
                  [](const MarkedReading& a, const MarkedReading& b) {
                      return a.entry != b.entry ? a.entry < b.entry : a.backsight > b.backsight;
                  });
        if (count > 0) {
            line.notes.push_back(counted(
                count,
                TARQUELA_TRANSLATE_NOOP("tarquela", "%1 lectura lleva la corrección por curvatura "
                                                    "del propio nivel; Tarquela no añade otra."),
                TARQUELA_TRANSLATE_NOOP("tarquela", "%1 lecturas llevan la corrección por "
                                                    "curvatura del propio nivel; Tarquela no "
                                                    "añade otra.")));
        }
    }

    const RawLine& raw_;
    FileFormat format_;
    LevellingMethod method_;
    std::vector<Station> stations_;
    std::map<std::string, SightRef> lastReadingOf_; // by point
    std::optional<SightRef> lastFore_;
    std::optional<SightRef> lastSight_; // the last reading, for a remark recorded after it
    std::string remarkBefore_;          // recorded before the line's first reading
    std::vector<PendingHeight> pending_;
    std::vector<PendingReadingCheck> readingChecks_;
    std::vector<RecordedCheck> lineChecks_;
    std::vector<std::string> repeatedNotes_;
    std::vector<std::string> droppedNotes_; // the unfinished set-up left out
    std::optional<UnitValue> startHeight_;
    std::optional<std::string> startPoint_; // named by a record of the start height alone
    bool foreRead_ = false;
};

} // namespace

std::optional<ImportedLine> buildLine(const RawLine& raw, FileFormat format, int number,
                                      std::vector<std::string>& unfinished) {
    LineBuilder builder(raw, format);
    for (const LevellingRecord& record : raw.records) {
        builder.add(record);
    }
    return builder.finish(number, unfinished);
}

} // namespace tarquela::exchange
