#pragma once

// What a levelling run contributes to a network: the height difference between each
// two consecutive points of the run that are nodes of the network (marks of the
// register), with the section's length and number of set-ups. The points between two
// nodes stay in the run, adjusted within their section by the run's own closing.
//
// A section's set-ups are those whose sights join its two nodes: from the set-up the
// first node's backsight opens (or the one it was read from, for an intermediate sight)
// to the one the second node's foresight closes (or was read from). Its length K is
// Σ (back + fore) of those set-ups' sight distances in km, when every one has both.

#include "network.h"
#include "run.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tarquela::network {

// The run's sections between nodes, in the run's order, each with FieldSource{line, the
// entry of its first node}. A run whose bench mark has no elevation yet is reduced from
// 0: only differences are taken. Throws DecimalRangeError when the run cannot be reduced.
std::vector<Observation> runSections(const Run& run, std::size_t line,
                                     const std::function<bool(const std::string&)>& isNode);

} // namespace tarquela::network
