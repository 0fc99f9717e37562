#include "three_wire.h"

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
    StadiaConstants constants;
    const auto multiplier =
        constantOf(survey[SurveyField::StadiaMultiplier], constants.multiplier);
    if (!multiplier || *multiplier <= Decimal{}) {
        if (fault) {
            *fault = SurveyField::StadiaMultiplier;
        }
        return std::nullopt;
    }
    const auto addition = constantOf(survey[SurveyField::StadiaAddition], constants.addition);
    if (!addition) {
        if (fault) {
            *fault = SurveyField::StadiaAddition;
        }
        return std::nullopt;
    }
    return StadiaConstants{*multiplier, *addition};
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

std::vector<ThreeWireSight> threeWireSights(const Run& run) {
    std::vector<ThreeWireSight> sights;
    for (std::size_t i = 0; i < run.entries.size(); ++i) {
        const Entry& entry = run.entries[i];
        const auto add = [&](const Sight& sight, bool backsight) {
            if (sight.upperWire && sight.lowerWire) {
                sights.push_back({i, backsight, *sight.upperWire, sight.reading, *sight.lowerWire});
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
    if (!sight.upperWire || !sight.lowerWire) {
        return std::nullopt;
    }
    return ThreeWireSight{0, false, *sight.upperWire, sight.reading, *sight.lowerWire}.distance(
        constants);
}

std::optional<Decimal> distanceTolerance(const Sight& sight, const StadiaConstants& constants) {
    if (!sight.upperWire || !sight.lowerWire || !sight.distance) {
        return std::nullopt;
    }
    const int wirePlaces =
        std::max({sight.upperWire->scale(), sight.lowerWire->scale(), sight.reading.scale()});
    // |K|·u, then half a unit of the distance's last place: 5 in the place after it.
    const Decimal wires = Decimal::mulDiv(constants.multiplier.abs(), Decimal::of(1, wirePlaces),
                                          Decimal::of(1),
                                          constants.multiplier.scale() + wirePlaces);
    return wires + Decimal::of(5, sight.distance->scale() + 1);
}

bool distanceAgrees(const Sight& sight, const StadiaConstants& constants) {
    const std::optional<Decimal> tolerance = distanceTolerance(sight, constants);
    if (!tolerance) {
        return true;
    }
    return (*sight.distance - *wireDistance(sight, constants)).abs() <= *tolerance;
}

} // namespace tarquela
