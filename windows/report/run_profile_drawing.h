#pragma once

// The profile of a levelling run: every record's elevation in book order, drawn to
// scale against a grid in metres, with the bench mark's level as a reference line.
// Turning points, which carry the run, are solid squares; intermediate sights, read
// once and carrying nothing, are open circles; the bench mark is a solid triangle.
// A closed run adds its adjusted elevations as a second, dashed line through the
// records the closure adjusts.

#include "decimal.h"

#include <QRectF>

#include <optional>
#include <vector>

namespace tarquela {

class ReportCanvas;
struct RunSummary;

namespace report {

inline constexpr double kProfileMinMm = 80;  // below this it goes to a page of its own
inline constexpr double kProfileMaxMm = 125; // taller says no more

// The profile with its title, axes and key, filling `area`. `adjusted` holds each
// record's adjusted elevation in book order (none where a record is not adjusted), or
// nothing at all for a run that is not closed.
void drawRunProfile(const ReportCanvas& canvas, const QRectF& area, const RunSummary& run,
                    const std::vector<std::optional<Decimal>>& adjusted = {});

} // namespace report
} // namespace tarquela
