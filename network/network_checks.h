#pragma once

// The checks a surveyor makes before adjusting a network: every section levelled forward
// and back ("ida y vuelta") agrees with itself, every loop of the network closes, and
// every line run from one fixed mark to another closes on the second's published height.
// All are judged against an allowance C √K mm (K in km): the limits of the settings'
// levelling standard, or the settings' own constants; a pair or loop whose length is not
// known, or that the standard sets no limit for, is shown without a verdict.

#include "network.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tarquela::network {

// The constants C the checks use, and where they come from.
struct CheckAllowances {
    std::optional<Decimal> forwardBack;
    std::optional<Decimal> loop;
    // The standard's name and source as its preset gives them; empty for the settings'
    // own constants.
    std::string standard;
    std::string source;
};
CheckAllowances checkAllowances(const AdjustmentSettings& settings);

struct ForwardBackPair {
    std::size_t forward = 0; // observation indices
    std::size_t back = 0;
    // The mean of the two lengths (or the one that is known).
    std::optional<double> lengthKm;
    // forward + back, which is 0 for a perfect pair.
    double discrepancyMm = 0;
    std::optional<double> allowanceMm;
    std::optional<bool> within;
};

// Each observation levelled A→B paired with one B→A (in the order of the network, the
// first with the first), out-of-tolerance pairs first.
std::vector<ForwardBackPair> forwardBackPairs(const Network& network);
// Each check also through `marks`, the network's index (network.h), for whoever derives
// every check from one network and resolves its observations' marks once.
std::vector<ForwardBackPair> forwardBackPairs(const Network& network, const NetworkIndex& marks);

struct Loop {
    // Around the loop, the first point again at the end: the register indices of its
    // marks (a loop only joins marks of the register). A network of 100,000 marks has
    // as many loops of about 15 marks each, too many to copy every name into.
    std::vector<std::size_t> marks;
    // Σ of the height differences around it (sections levelled more than once by the
    // mean of their observations).
    double misclosureMm = 0;
    std::optional<double> lengthKm;
    std::optional<double> allowanceMm;
    std::optional<bool> within;
};

// An independent set of loops: a cycle basis of the network's graph (one loop for each
// section that a spanning tree leaves out), each loop once whatever the number of times
// its sections were levelled. Observations naming points outside the register are
// left out.
std::vector<Loop> independentLoops(const Network& network);
std::vector<Loop> independentLoops(const Network& network, const NetworkIndex& marks);

// A line levelled from one fixed mark to another (a link): the first thing a surveyor
// checks of a connecting line, since it shows at once an error in the line or in the
// marks' heights. A run gives a link for each stretch between two fixed marks it passes
// through in turn; an observation not taken from a run is a line of its own.
struct Link {
    std::string from; // the fixed marks at its ends
    std::string to;
    // The run it is a stretch of, or nothing for an observation typed or imported.
    std::optional<std::size_t> line;
    std::vector<std::size_t> observations; // in the order levelled
    // Σ Δh observed − (H_to − H_from), in mm.
    double misclosureMm = 0;
    std::optional<double> lengthKm;
    // Judged as a loop is: the standard sets a closure between known marks the loop's
    // allowance.
    std::optional<double> allowanceMm;
    std::optional<bool> within;
};

// The links of the network, in its order. A stretch that returns to the fixed mark it
// left is a loop, not a link (independentLoops lists it).
std::vector<Link> fixedLinks(const Network& network);
std::vector<Link> fixedLinks(const Network& network, const NetworkIndex& marks);

} // namespace tarquela::network
