#pragma once

// "Lecturas de tres hilos" on paper, after the sight distances, for a run with sights
// read on three wires: each such sight with its record, point and which sight it is, its
// upper, middle and lower wires, the distance they give (K·(upper − lower) + C), the
// difference of its half-intervals and the mean of the three wires, and whether it meets
// the limits of the run's standard; then a line with the stadia constants and those
// limits. Every figure is three_wire.h's: this only places texts on paper.

#include "report/report_sections.h"
#include "standards.h"
#include "three_wire.h"

#include <QRectF>

#include <cstddef>
#include <optional>
#include <vector>

namespace tarquela {

class ReportCanvas;

namespace report {

inline constexpr double kThreeWireHeadMm = 17; // the section's title and headings

struct ThreeWireRows {
    std::vector<ThreeWireSight> sights;
    std::optional<StadiaConstants> constants; // none when Datos' are not numbers
    std::optional<Standard> standard;         // the run's, when it names one
    HeadLine note;                            // the constants and the limits, wrapped
};

// The run's three-wire sights as the section prints them; none when it has none, and
// then there is no section.
ThreeWireRows layOutThreeWires(const ReportCanvas& canvas, const QRectF& content, const Run& run,
                               const std::optional<Standard>& standard);

// Sights `first` up to (not including) `end` under the section's title (continued on a
// later page) and headings, from `top`; after the last sight, the note.
void drawThreeWires(const ReportCanvas& canvas, const QRectF& content, double top, const Run& run,
                    const ThreeWireRows& rows, std::size_t first, std::size_t end);

} // namespace report
} // namespace tarquela
