#pragma once

// The datum of a levelling network: heights are only known up to a constant unless a
// fixed bench mark gives them one, and each connected part of the network needs its
// own. A part with no fixed mark has a datum defect: its normal equations are singular,
// and it can only be adjusted by holding one of its points (minimal constraints).

#include "network.h"
#include "network_graph.h"

#include <string>
#include <vector>

namespace tarquela::network {

// A mark that gives the datum: fixed, with a height.
bool givesDatum(const BenchMark& mark);

// The parts of the graph with no mark that gives the datum, each as the register
// indices of its marks in register order.
std::vector<std::vector<std::size_t>> partsWithoutDatum(const Network& network,
                                                        const NetworkGraph& graph);

// The same parts by the names of their marks; empty when every part has its datum.
// Observations naming marks outside the register are left to the adjustment to refuse.
std::vector<std::vector<std::string>> datumDefects(const Network& network);

} // namespace tarquela::network
