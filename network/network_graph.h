#pragma once

// The network as a graph: the register's marks are its nodes and the observations its
// edges. What the datum check, the loops and the adjustment share.

#include "network.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tarquela::network {

struct NetworkGraph {
    // For each observation, the register indices of its points.
    std::vector<std::size_t> from;
    std::vector<std::size_t> to;
    // For each mark, the observations at it.
    std::vector<std::vector<std::size_t>> incident;
    // For each mark, the connected part it belongs to (numbered from 0 in the register's
    // order), or kNone for a mark that no observation reaches.
    std::vector<std::size_t> part;
    std::size_t parts = 0;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t other(std::size_t observation, std::size_t mark) const {
        return from[observation] == mark ? to[observation] : from[observation];
    }
};

// The graph of `network`; nothing when an observation names a point that is not in
// the register, whose name is then written to `unknownPoint`. A register with two
// marks of one name is refused the same way.
bool buildGraph(const Network& network, NetworkGraph& graph, std::string& unknownPoint);
// The same through `marks`, the network's index made by whoever derives several things
// from one network (reportSections), so that the observations' marks are resolved once.
bool buildGraph(const Network& network, const NetworkIndex& marks, NetworkGraph& graph,
                std::string& unknownPoint);

} // namespace tarquela::network
