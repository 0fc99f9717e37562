#pragma once

// Levelling standards as data. A job is run to a standard: a national or agency
// rule book that limits how long a sight may be, how far the backsight and foresight
// distances of a set-up (and their running sum along a section) may differ, how near the
// ground or the staff's top a reading may be, how far apart the two height differences of
// a double-read set-up may lie, and how far the forward and back levellings of a section,
// or a loop, may disagree (C mm √K). Any of them may be absent: a standard sets only what
// its text says.
//
// The presets are constants read in each standard's own text, each with the document,
// year and clause it comes from, as the window, its tooltip and the paper show it. The
// closing window's tolerances are the closing limits of these same presets
// (tolerance_presets.h): one list. A surveyor whose job is run to another standard
// types its limits as kCustomStandard.

#include "closing_settings.h"
#include "decimal.h"
#include "source_text.h"
#include "standard_settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarquela {

// Indexed by Limit. Texts are exact decimals ("8.4") or empty for a limit not set.
using LimitTexts = std::array<std::string_view, kLimitCount>;
using Limits = std::array<std::optional<Decimal>, kLimitCount>;

// "Longitud máxima de visual", …; and its unit, "m", "mm" or "mm √K".
std::string_view limitName(Limit limit);
std::string_view limitUnit(Limit limit);

struct StandardPreset {
    std::string_view name;  // as listed, and as the run keeps it
    std::string_view order; // the order or class within its standard
    LimitTexts limits;
    // The closing window's tolerance: C mm √K (or √n); empty when the text sets none.
    std::string_view closingConstantMm;
    ToleranceBasis closingBasis = ToleranceBasis::Kilometres;
    std::string_view bounds; // what the source says the limits limit, in Spanish
    std::string_view source; // document, body, year, clause, and where it was read
    // Of a line read on three wires (three_wire.h), in metres; empty where the text
    // sets none: how far the two half-intervals of a sight may differ, and the mean of
    // the three wires the middle one.
    std::string_view halfIntervalDifference = {};
    std::string_view meanAgainstMiddle = {};
    // The largest collimation error of the level (collimation.h) the text allows, in mm
    // per 100 m of sight; empty where it sets none (the surveyor then types one with the
    // test).
    std::string_view collimationMmPer100m = {};
};

// The standard whose limits the surveyor types.
inline constexpr std::string_view kCustomStandard =
    TARQUELA_TRANSLATE_NOOP("tarquela", "Personalizada");
// No standard chosen.
inline constexpr std::string_view kNoStandard = TARQUELA_TRANSLATE_NOOP("tarquela", "Ninguna");

std::span<const StandardPreset> standardPresets();
// The preset of that name; nothing for any other (kCustomStandard included).
const StandardPreset* findStandardPreset(std::string_view name);

// A standard ready to check a run with: its name and its limits as exact decimals.
struct Standard {
    std::string name;
    Limits limits;
    // A three-wire sight's limits (StandardPreset), metres; a custom standard sets none.
    std::optional<Decimal> halfIntervalDifference = std::nullopt;
    std::optional<Decimal> meanAgainstMiddle = std::nullopt;
    // The level's collimation limit (StandardPreset), mm per 100 m.
    std::optional<Decimal> collimation = std::nullopt;
    bool sets(Limit limit) const { return limits[indexOf(limit)].has_value(); }
    const std::optional<Decimal>& operator[](Limit limit) const { return limits[indexOf(limit)]; }
};

Standard standardOf(const StandardPreset& preset);

// A custom standard from the limits as typed: blank texts set nothing. Nothing, with the
// first limit that is not a number (or is negative) in `fault`, when one cannot be read.
std::optional<Standard> customStandard(const std::array<std::string, kLimitCount>& typed,
                                       Limit* fault = nullptr);

// The standard the settings choose: the preset, or the custom one; nothing when none is
// chosen, the preset is not listed, or a custom limit cannot be read.
std::optional<Standard> chosenStandard(const StandardSettings& settings);

} // namespace tarquela
