#pragma once

// The corrections on paper: every correction that stands in the run, as the log first
// recorded it (correction_log.h), in six ruled columns under the section's title; then
// one line counting the corrections that were undone. A checker reads the values
// whole: a long one wraps within its column, the row as tall as its tallest cell,
// never shrunk below the body size, and the headings are never cut.

#include "correction_log.h"

#include <QRectF>

#include <cstddef>
#include <vector>

namespace tarquela {

class ReportCanvas;

namespace report {

struct CorrectionRows {
    StandingCorrections log;
    double headHeight = 0;       // the title and the column headings, device pixels
    std::vector<double> heights; // each standing correction's row
    double noteHeight = 0;       // the line of undone corrections; 0 when there is none
};

// The rows of `log` as they will be printed across `content`.
CorrectionRows layOutCorrections(const ReportCanvas& canvas, const QRectF& content,
                                 const std::vector<Correction>& log);

// Rows `first` up to (not including) `end` from `top`, under the title (continued on a
// later page) and the headings; the undone line after the last row.
void drawCorrections(const ReportCanvas& canvas, const QRectF& content, double top,
                     const CorrectionRows& rows, std::size_t first, std::size_t end);

} // namespace report
} // namespace tarquela
