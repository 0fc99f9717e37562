#include "standard_check.h"

#include "book_language.h"
#include "closing.h"
#include "source_text.h"
#include "three_wire.h"

#include <algorithm>
#include <array>

namespace tarquela {
namespace {

// A check and its limit: one of the standard's Limits, or none for a three-wire check,
// whose limits the standard keeps apart (Standard::halfIntervalDifference…).
struct CheckInfo {
    std::string_view name;
    std::string_view unit;
    std::optional<Limit> limit;
};

constexpr std::array<CheckInfo, kCheckCount> kChecks = {{
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Longitud de visual atrás"), "m", Limit::SightLength},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Longitud de visual adelante"), "m", Limit::SightLength},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Diferencia atrás − adelante"), "m",
     Limit::SetUpImbalance},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Diferencia acumulada"), "m", Limit::AccumulatedImbalance},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Lectura atrás (mínima)"), "m", Limit::MinimumReading},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Lectura adelante (mínima)"), "m", Limit::MinimumReading},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Lectura atrás (máxima)"), "m", Limit::MaximumReading},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Lectura adelante (máxima)"), "m", Limit::MaximumReading},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Diferencia de estación (instrumento)"), "mm",
     Limit::StationDifference},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Diferencia acumulada (instrumento)"), "m",
     Limit::AccumulatedImbalance},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Semiintervalos de hilos atrás"), "m", std::nullopt},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Semiintervalos de hilos adelante"), "m", std::nullopt},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Media de tres hilos atrás − hilo medio"), "m",
     std::nullopt},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Media de tres hilos adelante − hilo medio"), "m",
     std::nullopt},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Dist. atrás − distancia de hilos"), "m", std::nullopt},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Dist. adelante − distancia de hilos"), "m",
     std::nullopt},
}};
static_assert(kCheckCount <= sizeof(SetUpCheck::checked) * 8);

const CheckInfo& info(CheckKind check) {
    return kChecks[static_cast<std::size_t>(check)];
}

// The backsight and the foresight of a set-up, the foresight when it is closed.
const Sight& backOf(const SetUpCheck& setUp, const Run& run) {
    return run.entries[setUp.opening].back;
}
const Sight* foreOf(const SetUpCheck& setUp, const Run& run) {
    return setUp.closing ? &run.entries[*setUp.closing].fore : nullptr;
}

// A sight's distance against its wires': how far apart, or the tolerance they may be
// apart; nothing when the sight lacks either, or the run's stadia constants are not
// numbers (Datos says so).
std::optional<Decimal> wireDistanceFigure(const Sight* sight, const Run& run, bool tolerance) {
    const std::optional<StadiaConstants> constants = stadiaConstants(run.survey);
    if (!sight || !constants || !sight->distance) {
        return std::nullopt;
    }
    if (tolerance) {
        return distanceTolerance(*sight, *constants);
    }
    const std::optional<Decimal> wires = wireDistance(*sight, *constants);
    return wires ? std::optional<Decimal>((*sight->distance - *wires).abs()) : std::nullopt;
}

// The limit a check is measured against at a set-up, when the standard sets it (a wire
// distance's is the sight's own).
std::optional<Decimal> limitFor(const Standard& standard, CheckKind check,
                                const SetUpCheck& setUp, const Run& run) {
    switch (check) {
    case CheckKind::BacksightWireDistance:
        return wireDistanceFigure(&backOf(setUp, run), run, true);
    case CheckKind::ForesightWireDistance:
        return wireDistanceFigure(foreOf(setUp, run), run, true);
    case CheckKind::BacksightHalves:
    case CheckKind::ForesightHalves:
        return standard.halfIntervalDifference;
    case CheckKind::BacksightMean:
    case CheckKind::ForesightMean:
        return standard.meanAgainstMiddle;
    default:
        break;
    }
    return standard[*info(check).limit];
}

// What a sight's wires say, when it was read on both: the half-intervals' difference,
// or the mean's difference from the middle wire, a third of it, to three places more
// than the wires (so close that no rounding moves it across a limit of the wires'
// places: a difference of one unit more is a third of a unit apart), without its sign.
std::optional<Decimal> wireFigure(const Sight& sight, bool mean) {
    const std::optional<ThreeWireSight> wires = threeWireSight(sight);
    if (!wires) {
        return std::nullopt;
    }
    const Decimal halves = wires->halfIntervalDifference().abs();
    return mean ? Decimal::mulDiv(halves, Decimal::of(1), Decimal::of(3), halves.scale() + 3)
                : halves;
}

std::optional<Decimal> magnitude(const std::optional<Decimal>& value) {
    return value ? std::optional<Decimal>(value->abs()) : std::nullopt;
}

// What a check measures at a set-up, when the set-up has it: the sight lengths, the
// balances without their sign, the readings, the instrument's records (a station
// difference in mm).
std::optional<Decimal> valueOf(CheckKind check, const SetUpCheck& setUp, const Run& run,
                               std::span<const RecordedSetUp> recorded) {
    const Sight& back = backOf(setUp, run);
    const Sight* fore = foreOf(setUp, run);
    const auto index = static_cast<std::size_t>(setUp.setUp - 1);
    const RecordedSetUp* instrument =
        index < recorded.size() && recorded[index].closing == setUp.closing ? &recorded[index]
                                                                            : nullptr;
    switch (check) {
    case CheckKind::BacksightLength:
        return back.distance;
    case CheckKind::ForesightLength:
        return fore ? fore->distance : std::nullopt;
    case CheckKind::SetUpImbalance:
        return magnitude(setUp.balance);
    case CheckKind::AccumulatedImbalance:
        return magnitude(setUp.accumulated);
    case CheckKind::BacksightLowest:
    case CheckKind::BacksightHighest:
        return back.reading;
    case CheckKind::ForesightLowest:
    case CheckKind::ForesightHighest:
        return fore ? std::optional<Decimal>(fore->reading) : std::nullopt;
    case CheckKind::StationDifference:
        return instrument && instrument->stationDifference
                   ? std::optional<Decimal>(millimetres(instrument->stationDifference->abs()))
                   : std::nullopt;
    case CheckKind::RecordedBalance:
        return instrument ? magnitude(instrument->distanceBalance) : std::nullopt;
    case CheckKind::BacksightHalves:
    case CheckKind::BacksightMean:
        return wireFigure(back, check == CheckKind::BacksightMean);
    case CheckKind::ForesightHalves:
    case CheckKind::ForesightMean:
        return fore ? wireFigure(*fore, check == CheckKind::ForesightMean) : std::nullopt;
    case CheckKind::BacksightWireDistance:
        return wireDistanceFigure(&back, run, false);
    case CheckKind::ForesightWireDistance:
        return wireDistanceFigure(fore, run, false);
    }
    return std::nullopt;
}

// Whether a value meets its limit: the lowest reading is a minimum, the rest maxima.
bool meets(CheckKind check, Decimal value, Decimal limit) {
    const bool minimum = check == CheckKind::BacksightLowest || check == CheckKind::ForesightLowest;
    return minimum ? value >= limit : value <= limit;
}

// The set-ups of a run as opening and closing entries, without their checks.
std::vector<SetUpCheck> setUpsOf(const Run& run) {
    std::vector<SetUpCheck> setUps;
    std::optional<SetUpCheck> open; // the set-up the instrument stands at
    bool readFromOpen = false;      // a minus sight has been read from it
    for (std::size_t i = 0; i < run.entries.size(); ++i) {
        const Entry& entry = run.entries[i];
        if (entry.isIntermediate()) {
            readFromOpen = true;
            continue;
        }
        if (entry.kind == EntryKind::TurningPoint && open) {
            open->closing = i;
            setUps.push_back(std::move(*open));
        }
        open = SetUpCheck{};
        open->setUp = static_cast<std::int32_t>(setUps.size()) + 1;
        open->opening = i;
        readFromOpen = false;
    }
    // A set-up still open at the end counts only when something was read from it (the
    // backsight 0 booked on a run's last point opens none).
    if (open && readFromOpen) {
        setUps.push_back(std::move(*open));
    }
    return setUps;
}

// The checks of one set-up, with the running balance up to the set-up before it.
void checkSetUp(SetUpCheck& setUp, const Run& run, const Standard& standard,
                const std::optional<Decimal>& accumulatedBefore,
                std::span<const RecordedSetUp> recorded) {
    const std::optional<Decimal>& back = run.entries[setUp.opening].back.distance;
    const std::optional<Decimal>& fore =
        setUp.closing ? run.entries[*setUp.closing].fore.distance : std::nullopt;
    setUp.balance.reset();
    if (back && fore) {
        setUp.balance = *back - *fore;
    }
    setUp.accumulated.reset();
    if (accumulatedBefore && setUp.balance) {
        setUp.accumulated = *accumulatedBefore + *setUp.balance;
    }
    setUp.checked = 0;
    setUp.failed = 0;
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        const auto check = static_cast<CheckKind>(i);
        const std::optional<Decimal> limit = limitFor(standard, check, setUp, run);
        if (!limit) {
            continue;
        }
        if (const std::optional<Decimal> value = valueOf(check, setUp, run, recorded)) {
            setUp.checked |= static_cast<std::uint16_t>(1u << i);
            if (!meets(check, *value, *limit)) {
                setUp.failed |= static_cast<std::uint16_t>(1u << i);
            }
        }
    }
}

// The running balance up to set-up `index` (exclusive): zero before the first.
std::optional<Decimal> accumulatedBefore(const RunCheck& check, std::size_t index) {
    return index == 0 ? std::optional<Decimal>(Decimal{}) : check.setUps[index - 1].accumulated;
}

} // namespace

RunCheck checkRun(const Run& run, const Reduction& reduction, const Standard& standard,
                  std::span<const RecordedSetUp> recorded) {
    (void)reduction; // the set-ups are numbered as it numbers them; see setUpOfEntry
    RunCheck check;
    check.setUps = setUpsOf(run);
    for (std::size_t i = 0; i < check.setUps.size(); ++i) {
        checkSetUp(check.setUps[i], run, standard, accumulatedBefore(check, i), recorded);
        check.failing += check.setUps[i].fails() ? 1 : 0;
    }
    return check;
}

std::vector<std::size_t> recheckEntry(RunCheck& check, const Run& run, const Reduction& reduction,
                                      const Standard& standard, std::size_t entry,
                                      std::span<const RecordedSetUp> recorded) {
    std::vector<std::size_t> rechecked;
    const std::optional<std::size_t> first = setUpOfEntry(check, reduction, entry);
    if (!first || run.entries[entry].isIntermediate()) {
        return rechecked; // no check reads an intermediate sight
    }
    // A turning point's foresight closes its set-up and its backsight opens the next.
    std::size_t index = *first;
    const std::size_t last = run.entries[entry].kind == EntryKind::TurningPoint ? index + 1 : index;
    for (; index < check.setUps.size(); ++index) {
        SetUpCheck& setUp = check.setUps[index];
        const std::optional<Decimal> before = setUp.accumulated;
        check.failing -= setUp.fails() ? 1 : 0;
        checkSetUp(setUp, run, standard, accumulatedBefore(check, index), recorded);
        check.failing += setUp.fails() ? 1 : 0;
        rechecked.push_back(index);
        // Past the entry's own set-ups, only a changed running balance goes on.
        const bool sameSum = before.has_value() == setUp.accumulated.has_value() &&
                             (!before || *before == *setUp.accumulated);
        if (index >= last && sameSum) {
            break;
        }
    }
    return rechecked;
}

CheckResult resultOf(const SetUpCheck& setUp, CheckKind check, const Run& run,
                     const Standard& standard, std::span<const RecordedSetUp> recorded) {
    return {check, valueOf(check, setUp, run, recorded).value_or(Decimal{}),
            limitFor(standard, check, setUp, run).value_or(Decimal{}), !setUp.failedCheck(check)};
}

std::vector<CheckResult> resultsOf(const SetUpCheck& setUp, const Run& run,
                                   const Standard& standard,
                                   std::span<const RecordedSetUp> recorded) {
    std::vector<CheckResult> results;
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        const auto check = static_cast<CheckKind>(i);
        if (setUp.ran(check)) {
            results.push_back(resultOf(setUp, check, run, standard, recorded));
        }
    }
    return results;
}

std::string summaryText(const RunCheck& check, const Standard& standard) {
    const bool anyChecked = std::any_of(check.setUps.begin(), check.setUps.end(),
                                        [](const SetUpCheck& s) { return s.checked != 0; });
    // The standard by the name the surveyor reads in its list.
    const std::string name = said(standard.name);
    if (!anyChecked) {
        return said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                            "La libreta no tiene los datos que comprueba la norma "
                                            "%1 (las distancias de las visuales o las lecturas "
                                            "que limita)."),
                    {name});
    }
    if (check.failing == 0) {
        return said(
            TARQUELA_TRANSLATE_NOOP("tarquela", "Todas las estaciones cumplen la norma %1."),
            {name});
    }
    const std::string setUps = std::to_string(check.setUps.size());
    return check.failing == 1
               ? said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                              "1 de %1 estaciones no cumple la norma %2."),
                      {setUps, name})
               : said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                              "%1 de %2 estaciones no cumplen la norma %3."),
                      {std::to_string(check.failing), setUps, name});
}

std::optional<std::size_t> setUpOfEntry(const RunCheck& check, const Reduction& reduction,
                                        std::size_t entry) {
    if (entry >= reduction.size() || reduction[entry].setUp < 1) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(reduction[entry].setUp - 1);
    return index < check.setUps.size() ? std::optional<std::size_t>(index) : std::nullopt;
}

std::string_view checkName(CheckKind check) {
    return info(check).name;
}

std::string_view checkUnit(CheckKind check) {
    return info(check).unit;
}

std::string checkFigure(const Decimal& value, CheckKind check) {
    return value.text() + " " + std::string(checkUnit(check));
}

std::string_view resultText(bool met) {
    return met ? TARQUELA_TRANSLATE_NOOP("tarquela", "cumple")
               : TARQUELA_TRANSLATE_NOOP("tarquela", "no cumple");
}

std::optional<Limit> limitOf(CheckKind check) {
    return info(check).limit;
}

} // namespace tarquela
