#pragma once

// The network and its adjustment as the text a surveyor reads: the register, the
// forward/back pairs, the loops, the lines between fixed marks, the adjustment and its statistics (what tarquela-red
// prints and what the window prints on paper), and the short list of adjusted heights.
// Heights to 0.00001 m, millimetres to 0.01 mm, s₀ to 0.0001 mm as published adjustments
// give it; every figure rounded half away from zero by the book's one function
// (computedNumber, number_display.h), without the process locale.

#include "adjustment.h"
#include "network.h"
#include "network_checks.h"
#include "number_display.h"

#include <string>
#include <variant>
#include <vector>

namespace tarquela::network {

// x to `places` decimals, rounded half away from zero as every figure of the book
// (computedNumber, number_display.h): the network's name for the same function.
inline constexpr int kSigma0Places = 4;

inline std::string fixedText(double value, int places) {
    return computedNumber(value, places);
}

// "por longitud (1/K)", "por estaciones (1/n)", "por desviaciones típicas dadas"
std::string weightBasisText(WeightBasis basis);
// "compensado", "fijo", "fijo con peso", "fijado (mínimas restricciones)"
std::string pointRoleText(PointRole role);
// "" / "control débil" / "sin control"
std::string controlText(Control control);
// "cumple" / "no cumple" / "" for no verdict.
std::string verdictText(std::optional<bool> within);

struct ReportSections {
    std::string title;
    // What the surveyor must know before reading on: runs that could not be read, or
    // that changed since they were added.
    std::vector<std::string> notes;
    std::vector<ForwardBackPair> pairs;
    std::vector<Loop> loops;
    std::vector<Link> links;
    std::variant<Adjustment, AdjustmentRefusal> adjustment;
    // Inputs the surveyor should know of: marks of the register that no observation
    // reaches (left out of the adjustment), and points observations name that the file
    // never declared (adjusted as free marks; set by whoever read the file).
    std::vector<std::string> unobserved;
    std::vector<std::string> undeclared;
};

// Checks and adjustment of `network`; `refused`, when given, is why it is not adjusted
// (some of its runs could not be read), the checks still made of what was read.
ReportSections reportSections(const Network& network, std::string title,
                              std::vector<std::string> notes = {},
                              std::optional<AdjustmentRefusal> refused = std::nullopt);
// The same through `marks`, the network's index (network.h) that every check and the
// adjustment read the observations' marks from: one index for the whole derivation.
ReportSections reportSections(const Network& network, const NetworkIndex& marks, std::string title,
                              std::vector<std::string> notes = {},
                              std::optional<AdjustmentRefusal> refused = std::nullopt);

// The report, one section after another, each by its own writer: heading and warnings,
// register, forward/back pairs, loops, links, the adjustment's summary and global test,
// adjusted heights, observations, data snooping.
std::string reportText(const Network& network, const ReportSections& sections);

// The warnings of `sections.unobserved` and `sections.undeclared`, one per point: the
// first `most` of them.
std::vector<std::string> inputWarnings(const Network& network, const ReportSections& sections,
                                       std::size_t most = static_cast<std::size_t>(-1));

// name<TAB>height (m, 5 places)<TAB>σ (mm, 2 places) for every adjusted mark, then
// s0<TAB>s₀ (mm, 4 places)<TAB>degrees of freedom.
std::string heightsText(const Network& network, const Adjustment& adjustment);

} // namespace tarquela::network
