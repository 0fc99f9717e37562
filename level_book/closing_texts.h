#pragma once

// The words and formulas a closing is shown with, alike in the closing window and on
// paper: what each choice is called, the tolerance as a formula, what it was taken
// with, and why a closure has no verdict or no corrections.

#include "closing.h"
#include "closing_settings.h"
#include "source_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarquela {

// No tolerance chosen yet (an empty ClosingSettings::tolerance).
inline constexpr std::string_view kNoTolerance = TARQUELA_TRANSLATE_NOOP("tarquela", "Ninguna");

std::string_view basisText(ToleranceBasis basis);     // "√K (km)" / "√n (estaciones)"
std::string_view methodText(AdjustmentMethod method); // "Por estaciones" / "Por distancias"
std::string_view pointsText(AdjustedPoints points);

// The basis of the tolerance the settings name; nothing when none is chosen or the
// named preset is not listed.
std::optional<ToleranceBasis> chosenBasis(const ClosingSettings& settings);

// The chosen tolerance as a formula, "12 mm √K" or "5 mm √n"; nothing when none is
// chosen, the preset is not listed, or the custom constant is not a number.
std::optional<std::string> toleranceFormula(const ClosingSettings& settings);

// What the formula was taken with, "K = 0.25 km (de las distancias)", "K = 0.3 km" or
// "n = 3 estaciones"; nothing when the closure has no allowable misclosure.
std::optional<std::string> toleranceArgument(const ClosingSettings& settings,
                                             const Closure& closure);

// Why the closure is open, has no verdict, or has no corrections: every one that
// applies, in that order.
std::vector<std::string_view> closureNotes(const Closure& closure);

} // namespace tarquela
