#pragma once

// What the two-peg test's figures and faults read as, where the dialog, Datos and the
// printed book show them: the words only, from the level book's figures.

#include "collimation_figures.h"

#include <QString>

#include <optional>

namespace tarquela {

// The words of a test that gives no figures.
QString collimationFaultText(CollimationFault fault);
// "dentro del límite (10 mm/100 m)", "fuera del límite (…)", "sin límite".
QString collimationVerdictText(const CollimationFigures& figures);
// What the run's record says of its test, in one line: "14/12/2026 · Dos estacas (…) ·
// D = 30 m · +13.33 mm/100 m (+27.5″) · fuera del límite (10 mm/100 m)". Datos and the
// printed book show it.
QString collimationSummary(const CollimationTest& test, const std::optional<Standard>& standard);

} // namespace tarquela
