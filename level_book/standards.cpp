#include "standards.h"

#include "source_text.h"

#include <array>

namespace tarquela {
namespace {

// Board of Surveys and Maps of the Federal Government (United States), the standards "for
// Horizontal and Vertical Control" its member agencies agreed and the Board approved on
// 9 May 1933, section "Leveling — Classification" and the table "Classification of
// control". Reproduced as the appendix to chapter 6 of U.S. Coast and Geodetic Survey,
// "Manual of Geodetic Triangulation"; read at
// https://thesurveystation.com/manual-of-geodetic-triangulation-excerpts/chapter-6-appendix/
// (its text is kept in github.com/jengalas/thesurveystation-jekyll,
// _pages/manual-of-geodetic-triangulation-excerpts.md). The same 8.4 mm √K is the
// allowable error of a second-order line between ties to existing bench marks in U.S.
// Army Engineer School, subcourse EN0593 "Precise Leveling", lesson 4, page 4-4.
constexpr std::string_view kBoard1933 = TARQUELA_TRANSLATE_NOOP(
    "tarquela",
    "Board of Surveys and Maps of the Federal Government (EE. UU.), normas «for Horizontal "
    "and Vertical Control», 9 de mayo de 1933; en U.S. Coast and Geodetic Survey, «Manual of "
    "Geodetic Triangulation», cap. 6, apéndice. "
    "https://thesurveystation.com/manual-of-geodetic-triangulation-excerpts/chapter-6-appendix/");

// Division of National Mapping (Australia), the instructions its first-order levelling
// of the National Levelling Survey (the Australian Height Datum) was run to: "Accuracy"
// (the two levellings of a section within 4 √K mm), "Collimation" (a collimation test
// each day before levelling; "The collimation error of the level should not exceed 1.0 mm
// over a distance of 50 metres", 2 mm per 100 m) and "Length of Sights" (no sight over
// 40 metres; the total of the backsights within 15.0 metres of the total of the
// foresights between bench marks). The copy read, at xnatmap.org (the former Natmap
// staff's record of the survey, compiled by P. Wise, 2014), carries no date.
constexpr std::string_view kNatmapFirstOrder = TARQUELA_TRANSLATE_NOOP(
    "tarquela",
    "Division of National Mapping (Australia), «First Order Levelling — Instructions and "
    "Specifications», apartados «Accuracy», «Collimation» y «Length of Sights» (la copia no "
    "lleva fecha); "
    "en xnatmap.org, «The National Levelling Survey and the Australian Height Datum» "
    "(P. Wise, 2014). https://xnatmap.org/adnm/ops/prog/ahd/ahd2/lev1order.htm");

// U.S. Army Engineer School, subcourse EN0593 "Precise Leveling", lesson 4: the three-wire
// book of a second-order line, step (17): the foresight's sum of thread intervals "must
// not differ from the backsight sum ... of any one instrument setup by more than 30
// intervals", "equivalent to 10 meters of distance"; page 4-4: the allowable error of a
// second-order line, 8.4 mm √K. The reading of the three crosshairs: "Any time that the
// half-thread intervals do not agree to within 0.003 meter, reobserve all readings. If
// the difference after reobservation is exactly 3 millimeters, the divergence is
// acceptable" (Methods-And-Procedures-Cont-164.htm). The mean of the three wires then
// lies within a third of it, 0.001 m, of the middle wire (three_wire.h).
constexpr std::string_view kArmyEN0593 = TARQUELA_TRANSLATE_NOOP(
    "tarquela",
    "U.S. Army Engineer School (EE. UU.), subcurso EN0593 «Precise Leveling», lección 4: "
    "registro de tres hilos, paso (17) (30 intervalos, «equivalent to 10 meters of "
    "distance») y pág. 4-4 (8.4 mm √K); semiintervalos de los hilos dentro de 0.003 m "
    "(«half-thread intervals»; la media de los tres hilos, dentro de un tercio, 0.001 m, del "
    "hilo medio). "
    "https://armyengineer.tpub.com/en0593a/Methods-And-Procedures-Cont-168.htm, "
    "https://armyengineer.tpub.com/en0593a/Methods-And-Procedures-Cont-164.htm");

// Limits in the order of Limit.
constexpr LimitTexts limits(std::string_view sight, std::string_view setUp,
                            std::string_view accumulated, std::string_view section,
                            std::string_view loop) {
    return {sight, setUp, accumulated, "", "", "", section, loop};
}

constexpr std::array<StandardPreset, 5> kPresets = {{
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Primer orden (1933)"), "Primer orden",
     limits("", "", "", "4", ""), "4", ToleranceBasis::Kilometres,
     TARQUELA_TRANSLATE_NOOP(
         "tarquela",
         "Las dos nivelaciones (ida y vuelta) de una sección no difieren en más de 4 mm √K."),
     kBoard1933},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Segundo orden (1933)"), "Segundo orden",
     limits("", "", "", "8.4", ""), "8.4", ToleranceBasis::Kilometres,
     TARQUELA_TRANSLATE_NOOP("tarquela",
                             "Las secciones de ida y vuelta concuerdan dentro de 8.4 mm √K."),
     kBoard1933},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Tercer orden (1933)"), "Tercer orden",
     limits("", "", "", "", "12"), "12", ToleranceBasis::Kilometres,
     TARQUELA_TRANSLATE_NOOP("tarquela",
                             "El cierre de un circuito no excede 12 mm √(km del circuito)."),
     kBoard1933},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Primer orden (Natmap, Australia)"), "Primer orden",
     limits("40", "", "15.0", "4", ""), "4", ToleranceBasis::Kilometres,
     TARQUELA_TRANSLATE_NOOP(
         "tarquela",
         "Ninguna visual excede 40 m; el total de las visuales atrás no difiere del de las "
         "visuales adelante entre bancos de nivel en más de 15.0 m; las dos nivelaciones de una "
         "sección no difieren en más de 4 mm √K; el error de colimación del nivel, probado cada "
         "día, no excede 1.0 mm en 50 m."),
     kNatmapFirstOrder, "", "", "2"},
    {TARQUELA_TRANSLATE_NOOP("tarquela", "Segundo orden (EN0593, EE. UU.)"), "Segundo orden",
     limits("", "10", "", "", ""), "8.4", ToleranceBasis::Kilometres,
     TARQUELA_TRANSLATE_NOOP(
         "tarquela",
         "En cada estación, las distancias atrás y adelante no difieren en más de 10 m; el error "
         "admisible de una línea es 8.4 mm √K; los dos semiintervalos de los hilos de una visual "
         "no difieren en más de 0.003 m."),
     kArmyEN0593, "0.003", "0.001"},
}};

constexpr std::array<std::string_view, kLimitCount> kNames = {
    TARQUELA_TRANSLATE_NOOP("tarquela", "Longitud máxima de visual"),
    TARQUELA_TRANSLATE_NOOP("tarquela", "Diferencia atrás − adelante por estación"),
    TARQUELA_TRANSLATE_NOOP("tarquela", "Diferencia atrás − adelante acumulada"),
    TARQUELA_TRANSLATE_NOOP("tarquela", "Lectura mínima de mira"),
    TARQUELA_TRANSLATE_NOOP("tarquela", "Lectura máxima de mira"),
    TARQUELA_TRANSLATE_NOOP("tarquela", "Diferencia de estación (doble lectura)"),
    TARQUELA_TRANSLATE_NOOP("tarquela", "Discrepancia ida y vuelta de una sección"),
    TARQUELA_TRANSLATE_NOOP("tarquela", "Cierre de un circuito"),
};

constexpr std::array<std::string_view, kLimitCount> kUnits = {"m", "m",  "m",     "m",
                                                              "m", "mm", "mm √K", "mm √K"};

} // namespace

std::string_view limitName(Limit limit) {
    return kNames[indexOf(limit)];
}

std::string_view limitUnit(Limit limit) {
    return kUnits[indexOf(limit)];
}

std::span<const StandardPreset> standardPresets() {
    return kPresets;
}

const StandardPreset* findStandardPreset(std::string_view name) {
    for (const StandardPreset& preset : kPresets) {
        if (preset.name == name) {
            return &preset;
        }
    }
    return nullptr;
}

Standard standardOf(const StandardPreset& preset) {
    Standard standard;
    standard.name = preset.name;
    for (std::size_t i = 0; i < kLimitCount; ++i) {
        if (!preset.limits[i].empty()) {
            standard.limits[i] = Decimal::fromExactText(preset.limits[i]);
        }
    }
    if (!preset.halfIntervalDifference.empty()) {
        standard.halfIntervalDifference = Decimal::fromExactText(preset.halfIntervalDifference);
    }
    if (!preset.meanAgainstMiddle.empty()) {
        standard.meanAgainstMiddle = Decimal::fromExactText(preset.meanAgainstMiddle);
    }
    if (!preset.collimationMmPer100m.empty()) {
        standard.collimation = Decimal::fromExactText(preset.collimationMmPer100m);
    }
    return standard;
}

std::optional<Standard> customStandard(const std::array<std::string, kLimitCount>& typed,
                                       Limit* fault) {
    Standard standard;
    standard.name = kCustomStandard;
    for (std::size_t i = 0; i < kLimitCount; ++i) {
        if (typed[i].find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        const std::optional<Decimal> value = parseReading(typed[i]).value;
        if (!value || value->isNegative()) {
            if (fault) {
                *fault = static_cast<Limit>(i);
            }
            return std::nullopt;
        }
        standard.limits[i] = value;
    }
    return standard;
}

std::optional<Standard> chosenStandard(const StandardSettings& settings) {
    if (settings.name == kCustomStandard) {
        return customStandard(settings.custom);
    }
    if (const StandardPreset* preset = findStandardPreset(settings.name)) {
        return standardOf(*preset);
    }
    return std::nullopt;
}

} // namespace tarquela
