#include "live_line.h"

#include "book_language.h"
#include "correction_log.h"
#include "exact_units.h"
#include "level_table.h"
#include "run_document.h"
#include "source_text.h"
#include "standard_check.h"

#include <algorithm>

namespace tarquela::link {
namespace {

using exchange::SightRole;

SightRole roleOf(char sight) {
    return sight == 'B' ? SightRole::Back : SightRole::Fore;
}

// "CP3" after "CP2", "TP10" after "TP09": the number at the end of a name, one more and
// as wide as it was; `first` when the name ends in no number.
std::string nextName(const std::string& last, const std::string& first) {
    const std::size_t digits = last.find_last_not_of("0123456789") + 1;
    if (last.empty() || digits == last.size()) {
        return first;
    }
    std::string name = last;
    std::size_t i = name.size();
    while (i > digits) {
        --i;
        if (name[i] != '9') {
            ++name[i];
            return name;
        }
        name[i] = '0';
    }
    name.insert(digits, "1");
    return name;
}

// One reading's sight, or the exact mean of a staff read twice (as the importer books it).
Sight sightOf(const std::vector<Decimal>& readings,
              const std::vector<std::optional<Decimal>>& distances, ReadingSource source,
              bool curvatureCorrected) {
    Sight sight;
    sight.source = source;
    sight.curvatureCorrected = curvatureCorrected;
    sight.reading = readings.front();
    sight.distance = distances.front();
    if (readings.size() == 2) {
        sight.reading = exchange::exactMean(readings.front(), readings.back());
        sight.distance = distances.front() && distances.back()
                             ? std::optional(exchange::exactMean(*distances.front(),
                                                                 *distances.back()))
                             : std::nullopt;
    }
    return sight;
}

// Record `entry` with its backsight (or its minus sight) replaced; when the set-up is
// measured again, logged, so that the log keeps the reading replaced beside the new one.
RunStep replaced(const RunDocument& document, std::size_t entry, bool backsight,
                 const Sight& sight, bool repeating) {
    Entry changed = document.run().entries[entry];
    Sight& old = backsight ? changed.back : changed.fore;
    RunStep step;
    if (repeating) {
        const int column = backsight ? LevelTable::Backsight : LevelTable::Foresight;
        step.correction = Correction{
            document.now(), std::string(kRepeatedAction) + std::string(LevelTable::heading(column)),
            static_cast<int>(entry) + 1, changed.point, old.reading.exactText(),
            sight.reading.exactText()};
    }
    old = sight;
    step.change = ReplaceEntry{entry, changed};
    return step;
}

} // namespace

std::string nextSightText(const NextSight& next) {
    std::string text;
    if (next.order == 1) {
        text = next.role == SightRole::Back
                   ? said(TARQUELA_TRANSLATE_NOOP("tarquela", "Vista atrás a %1"), {next.point})
                   : said(TARQUELA_TRANSLATE_NOOP("tarquela", "Vista adelante a %1"), {next.point});
    } else {
        text = next.role == SightRole::Back
                   ? said(TARQUELA_TRANSLATE_NOOP("tarquela", "Segunda vista atrás"))
                   : said(TARQUELA_TRANSLATE_NOOP("tarquela", "Segunda vista adelante"));
    }
    if (next.repeating) {
        text = said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1 (estación %2 otra vez)"),
                    {text, std::to_string(next.station)});
    }
    return text;
}

LiveLine::LiveLine(RunDocument& document, const exchange::LevellingMethod& method)
    : document_(document), method_(method), entriesAfter_(document.run().entries.size()) {}

void LiveLine::setMethod(const exchange::LevellingMethod& method) {
    method_ = method;
    station_.reset();
    lastCompleted_.reset();
}

LiveLine::Station LiveLine::stationFromRun() const {
    const Run& run = document_.run();
    Station station;
    int opened = 0;
    for (std::size_t i = 0; i < run.entries.size(); ++i) {
        if (!run.entries[i].isIntermediate()) {
            ++opened;
            station.backEntry = i;
        }
    }
    // The bench mark opens set-up 1 and each turning point the next.
    station.number = std::max(opened, 1);
    station.order = method_.sightsOf(station.number);
    return station;
}

LiveLine::Station& LiveLine::current() {
    if (!station_ || station_->complete() || document_.run().entries.size() != entriesAfter_) {
        station_ = stationFromRun();
        entriesAfter_ = document_.run().entries.size();
    }
    return *station_;
}

std::string LiveLine::proposedPoint(const std::string& typedPoint,
                                    const std::optional<std::string>& levelPoint,
                                    EntryKind kind) const {
    if (!typedPoint.empty()) {
        return typedPoint;
    }
    // The observer may name the point on the level (GSI word 11); a level numbers an
    // unnamed one 0.
    if (levelPoint && !levelPoint->empty() && *levelPoint != "0") {
        return *levelPoint;
    }
    const Run& run = document_.run();
    if (run.entries.empty()) {
        return "BM1";
    }
    // Turning points and side shots are numbered apart: CP1, CP2…; VI1, VI2…
    const std::string first = kind == EntryKind::IntermediateSight ? "VI1" : "CP1";
    for (auto it = run.entries.rbegin(); it != run.entries.rend(); ++it) {
        if (it->kind == kind) {
            return nextName(it->point, first);
        }
    }
    return first;
}

LiveLine::Station LiveLine::view() const {
    if (!station_ || station_->complete() || document_.run().entries.size() != entriesAfter_) {
        return stationFromRun();
    }
    return *station_;
}

NextSight LiveLine::next(const std::string& typedPoint) const {
    // Read without changing anything: a view may ask while a booking is being shown.
    const Station station = view();
    NextSight next;
    next.station = station.number;
    next.repeating = station.repeating;
    const char sight = station.order[station.read];
    next.role = roleOf(sight);
    next.order = static_cast<int>(std::count(station.order.begin(),
                                             station.order.begin() + static_cast<long>(station.read),
                                             sight)) +
                 1;
    const Run& run = document_.run();
    if (next.role == SightRole::Back) {
        next.point = station.backEntry ? run.entries[*station.backEntry].point
                                       : proposedPoint(typedPoint, std::nullopt);
    } else {
        next.point = station.foreEntry ? run.entries[*station.foreEntry].point
                                       : proposedPoint(typedPoint, std::nullopt);
    }
    return next;
}

Booking LiveLine::book(const LevelReading& reading, ReadingSource source, bool intermediate,
                       const std::string& typedPoint) {
    Booking booking;
    const Run& run = document_.run();
    if (!benchMarkElevation(run)) {
        booking.fault = BlockFault::NoBenchMark;
        return booking;
    }
    Station& station = current();
    const NextSight expected = next(typedPoint);
    const SightRole role =
        intermediate ? SightRole::Intermediate : reading.role.value_or(expected.role);
    if (role == SightRole::Intermediate) {
        Booking booking = bookIntermediate(
            reading, source, proposedPoint(typedPoint, reading.point, EntryKind::IntermediateSight));
        booking.usedTypedPoint = booking.booked && !typedPoint.empty();
        return booking;
    }
    const int order = reading.role ? reading.order : expected.order;
    if (role != expected.role || order != expected.order) {
        // The set-up's first sight again: the observer measures the set-up again, as a
        // level's own "station repeated"; its readings replace those read so far.
        const bool restarts = station.read > 0 && role == roleOf(station.order.front()) &&
                              order == 1;
        if (!restarts) {
            booking.fault = BlockFault::Unexpected;
            booking.detail = nextSightText(expected);
            return booking;
        }
        station.read = 0;
        station.backs.clear();
        station.fores.clear();
        station.backDistances.clear();
        station.foreDistances.clear();
        station.repeating = true;
    }

    const bool back = role == SightRole::Back;
    std::vector<Decimal>& readings = back ? station.backs : station.fores;
    std::vector<std::optional<Decimal>>& distances =
        back ? station.backDistances : station.foreDistances;
    readings.push_back(reading.reading);
    distances.push_back(reading.distance);
    const Sight sight = sightOf(readings, distances, source, reading.curvatureCorrected);

    RunStep step;
    std::optional<std::size_t> inserted;
    if (back && !station.backEntry) {
        Entry benchMark;
        benchMark.kind = EntryKind::BenchMark;
        benchMark.point = proposedPoint(typedPoint, reading.point);
        booking.usedTypedPoint = !typedPoint.empty();
        benchMark.back = sight;
        step.change = InsertEntry{0, benchMark};
        inserted = 0;
    } else if (back) {
        step = replaced(document_, *station.backEntry, true, sight, station.repeating);
    } else if (!station.foreEntry) {
        Entry turning;
        turning.kind = EntryKind::TurningPoint;
        turning.point = proposedPoint(typedPoint, reading.point);
        booking.usedTypedPoint = !typedPoint.empty();
        turning.fore = sight;
        // The backsight 0 of a run's last point, until the next set-up reads it.
        step.change = InsertEntry{run.entries.size(), turning};
        inserted = run.entries.size();
    } else {
        step = replaced(document_, *station.foreEntry, false, sight, station.repeating);
    }
    if (auto refusal = document_.apply({step})) {
        readings.pop_back();
        distances.pop_back();
        booking.fault = BlockFault::Refused;
        booking.detail = refusal->text + (refusal->detail.empty() ? "" : " " + refusal->detail);
        booking.refusal = std::move(refusal);
        booking.usedTypedPoint = false;
        return booking;
    }
    if (inserted) {
        (back ? station.backEntry : station.foreEntry) = inserted;
    }
    ++station.read;
    entriesAfter_ = document_.run().entries.size();
    booking.booked = true;
    if (station.complete()) {
        booking.completed = checkStation();
        lastCompleted_ = station;
        station.repeating = false;
    }
    return booking;
}

Booking LiveLine::bookIntermediate(const LevelReading& reading, ReadingSource source,
                                   const std::string& point) {
    Booking booking;
    Station& station = current();
    // A side shot is read from a level set up: after the set-up's first sight, as the
    // importer reads it.
    if (station.read == 0) {
        booking.fault = BlockFault::Unexpected;
        booking.detail = nextSightText(next());
        return booking;
    }
    Entry entry;
    entry.kind = EntryKind::IntermediateSight;
    entry.point = point;
    entry.fore = sightOf({reading.reading}, {reading.distance}, source, reading.curvatureCorrected);
    const std::size_t index = station.foreEntry.value_or(document_.run().entries.size());
    if (auto refusal = document_.apply({RunStep{InsertEntry{index, entry}, std::nullopt}})) {
        booking.fault = BlockFault::Refused;
        booking.detail = refusal->text + (refusal->detail.empty() ? "" : " " + refusal->detail);
        booking.refusal = std::move(refusal);
        return booking;
    }
    if (station.foreEntry) {
        ++*station.foreEntry;
    }
    entriesAfter_ = document_.run().entries.size();
    booking.booked = true;
    return booking;
}

CompletedStation LiveLine::checkStation() const {
    const Station& station = *station_;
    CompletedStation completed;
    completed.station = station.number;
    const RunChecker& checks = document_.checks();
    if (station.foreEntry) {
        if (auto failure = checks.failureText(document_.run(), document_.reduction(),
                                              *station.foreEntry)) {
            completed.fails = true;
            completed.failure = *failure;
        }
    }
    // A set-up read twice: its two height differences apart, which the run, booking
    // the means, cannot give afterwards.
    const auto& standard = checks.standard();
    if (standard && (*standard)[Limit::StationDifference] && station.backs.size() == 2 &&
        station.fores.size() == 2) {
        const Decimal difference =
            ((station.backs[0] - station.fores[0]) - (station.backs[1] - station.fores[1])).abs() *
            1000;
        const Decimal limit = *(*standard)[Limit::StationDifference];
        if (difference > limit) {
            if (!completed.fails) {
                completed.failure =
                    said(TARQUELA_TRANSLATE_NOOP("tarquela", "Estación %1 no cumple %2:"),
                         {std::to_string(station.number), said(standard->name)});
            }
            completed.fails = true;
            completed.failure +=
                "\n" + resultLine({CheckKind::StationDifference, difference, limit, false});
        }
    }
    return completed;
}

bool LiveLine::repeatLastStation() {
    if (!lastCompleted_ || document_.run().entries.size() != entriesAfter_) {
        return false;
    }
    // Once the next set-up has a sight booked, the level has moved on.
    const bool nextBegun = station_ && !station_->complete() && station_->read > 0 &&
                           station_->number != lastCompleted_->number;
    if (nextBegun) {
        return false;
    }
    Station again = *lastCompleted_;
    again.read = 0;
    again.backs.clear();
    again.fores.clear();
    again.backDistances.clear();
    again.foreDistances.clear();
    again.repeating = true;
    station_ = again;
    return true;
}

} // namespace tarquela::link
