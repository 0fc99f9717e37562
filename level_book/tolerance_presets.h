#pragma once

// Tolerances a surveyor can pick by name: the closing limits of the levelling standards
// (standards.h, the one list), each a constant C in mm and a basis, so that the allowable
// misclosure is C·√K (K in km) or C·√n (n set-ups), with the document it comes from. Any
// other is typed as kCustomTolerance.

#include "closing_settings.h"
#include "source_text.h"

#include <span>
#include <string_view>

namespace tarquela {

struct TolerancePreset {
    std::string_view name;       // as listed to the surveyor, and as the run keeps it
    std::string_view constantMm; // exact decimal text: "8.4"
    ToleranceBasis basis = ToleranceBasis::Kilometres;
    std::string_view bounds; // what the source says the constant limits
    std::string_view source; // title, body, year and where it was read
};

// The tolerance whose constant and basis the surveyor types.
inline constexpr std::string_view kCustomTolerance =
    TARQUELA_TRANSLATE_NOOP("tarquela", "Personalizada");

std::span<const TolerancePreset> tolerancePresets();
// The preset of that name; nothing for any other name (kCustomTolerance included).
const TolerancePreset* findTolerancePreset(std::string_view name);

} // namespace tarquela
