#include "three_wire.h"

#include "book_language.h"
#include "messages.h"
#include "source_text.h"
#include "typed_text.h"

#include <algorithm>

namespace tarquela {
namespace {

// A constant as typed; the default when nothing is.
std::optional<Decimal> constantOf(const std::string& text, Decimal fallback) {
    if (isBlankText(text)) {
        return fallback;
    }
    return parseReading(text).value;
}

} // namespace

std::optional<StadiaConstants> stadiaConstants(const SurveyRecord& survey, SurveyField* fault) {
    // The constants are refused by the rules that list their faults, so that the checks
    // and Datos never disagree on what is taken.
    for (const StadiaFault& found : stadiaFaults(survey)) {
        if (found.refused()) {
            if (fault) {
                *fault = found.field;
            }
            return std::nullopt;
        }
    }
    const StadiaConstants nominal;
    return StadiaConstants{
        *constantOf(survey[SurveyField::StadiaMultiplier], nominal.multiplier),
        *constantOf(survey[SurveyField::StadiaAddition], nominal.addition)};
}

std::vector<StadiaFault> stadiaFaults(const SurveyRecord& survey) {
    std::vector<StadiaFault> faults;
    const auto add = [&](StadiaFaultKind kind, SurveyField field) {
        faults.push_back({kind, field, survey[field]});
    };
    const StadiaConstants nominal;
    const std::optional<Decimal> multiplier =
        constantOf(survey[SurveyField::StadiaMultiplier], nominal.multiplier);
    if (!multiplier) {
        add(StadiaFaultKind::MultiplierNotNumber, SurveyField::StadiaMultiplier);
    } else if (*multiplier <= Decimal{}) {
        add(StadiaFaultKind::MultiplierNotPositive, SurveyField::StadiaMultiplier);
    } else if (*multiplier < Decimal::of(95) || *multiplier > Decimal::of(105)) {
        add(StadiaFaultKind::MultiplierUnlikely, SurveyField::StadiaMultiplier);
    }
    const std::optional<Decimal> addition =
        constantOf(survey[SurveyField::StadiaAddition], nominal.addition);
    if (!addition) {
        add(StadiaFaultKind::AdditionNotNumber, SurveyField::StadiaAddition);
    } else if (addition->abs() > Decimal::of(1)) {
        add(StadiaFaultKind::AdditionUnlikely, SurveyField::StadiaAddition);
    }
    return faults;
}

std::string stadiaFaultText(const StadiaFault& fault) {
    const std::string label = said(surveyLabel(fault.field));
    switch (fault.kind) {
    case StadiaFaultKind::MultiplierNotNumber:
    case StadiaFaultKind::AdditionNotNumber:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1: %2 no es un número."),
                    {label, quoted(fault.typed)});
    case StadiaFaultKind::MultiplierNotPositive:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1: %2 no es mayor que 0."),
                    {label, quoted(fault.typed)});
    case StadiaFaultKind::MultiplierUnlikely:
        return said(TARQUELA_TRANSLATE_NOOP(
                        "tarquela", "¿K = %1? La constante estadimétrica de un nivel es 100."),
                    {fault.typed});
    case StadiaFaultKind::AdditionUnlikely:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                            "¿C = %1 m? La constante de adición de un nivel es "
                                            "0 (unos 0.3 m con enfoque externo)."),
                    {fault.typed});
    }
    return {};
}

std::string stadiaFaultsNote(const SurveyRecord& survey) {
    std::string note;
    for (const StadiaFault& fault : stadiaFaults(survey)) {
        if (!note.empty()) {
            note += "\n";
        }
        note += said(fault.refused()
                         ? TARQUELA_TRANSLATE_NOOP(
                               "tarquela",
                               "Datos de la nivelación: %1 Sin ella no hay distancias de hilos.")
                         : TARQUELA_TRANSLATE_NOOP("tarquela", "Datos de la nivelación: %1"),
                     {stadiaFaultText(fault)});
    }
    return note;
}

Decimal ThreeWireSight::distance(const StadiaConstants& constants) const {
    const Decimal i = interval();
    // K·i exactly: the product has the places of both.
    return Decimal::mulDiv(constants.multiplier, i, Decimal::of(1),
                           constants.multiplier.scale() + i.scale()) +
           constants.addition;
}

Decimal ThreeWireSight::mean(int places) const {
    return Decimal::mulDiv(upper + middle + lower, Decimal::of(1), Decimal::of(3), places);
}

std::optional<ThreeWireSight> threeWireSight(const Sight& sight) {
    if (!sight.upperWire || !sight.lowerWire) {
        return std::nullopt;
    }
    return ThreeWireSight{0, false, *sight.upperWire, sight.reading, *sight.lowerWire};
}

std::vector<ThreeWireSight> threeWireSights(const Run& run) {
    std::vector<ThreeWireSight> sights;
    for (std::size_t i = 0; i < run.entries.size(); ++i) {
        const Entry& entry = run.entries[i];
        const auto add = [&](const Sight& sight, bool backsight) {
            if (std::optional<ThreeWireSight> wires = threeWireSight(sight)) {
                wires->entry = i;
                wires->backsight = backsight;
                sights.push_back(*wires);
            }
        };
        if (entry.kind != EntryKind::BenchMark) {
            add(entry.fore, false);
        }
        if (entry.hasBacksight()) {
            add(entry.back, true);
        }
    }
    return sights;
}

ThreeWireVerdict checkThreeWire(const ThreeWireSight& sight, const Standard& standard) {
    ThreeWireVerdict verdict;
    const Decimal difference = sight.halfIntervalDifference().abs();
    if (standard.halfIntervalDifference) {
        verdict.halvesWithin = difference <= *standard.halfIntervalDifference;
    }
    if (standard.meanAgainstMiddle) {
        verdict.meanWithin = difference <= *standard.meanAgainstMiddle * 3;
    }
    return verdict;
}

std::optional<Decimal> wireDistance(const Sight& sight, const StadiaConstants& constants) {
    const std::optional<ThreeWireSight> wires = threeWireSight(sight);
    return wires ? std::optional<Decimal>(wires->distance(constants)) : std::nullopt;
}

std::optional<Decimal> distanceTolerance(const Sight& sight, const StadiaConstants& constants) {
    const std::optional<ThreeWireSight> wires = threeWireSight(sight);
    if (!wires || !sight.distance) {
        return std::nullopt;
    }
    const int wirePlaces = wires->places();
    // |K|·u, then half a unit of the distance's last place: 5 in the place after it.
    const Decimal stadia = Decimal::mulDiv(constants.multiplier.abs(), Decimal::of(1, wirePlaces),
                                          Decimal::of(1),
                                          constants.multiplier.scale() + wirePlaces);
    return stadia + Decimal::of(5, sight.distance->scale() + 1);
}

bool distanceAgrees(const Sight& sight, const StadiaConstants& constants) {
    const std::optional<Decimal> tolerance = distanceTolerance(sight, constants);
    if (!tolerance) {
        return true;
    }
    return (*sight.distance - *wireDistance(sight, constants)).abs() <= *tolerance;
}

} // namespace tarquela
