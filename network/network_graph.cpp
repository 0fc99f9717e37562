#include "network_graph.h"

#include <cassert>

namespace tarquela::network {

bool buildGraph(const Network& network, NetworkGraph& graph, std::string& unknownPoint) {
    return buildGraph(network, NetworkIndex(network), graph, unknownPoint);
}

bool buildGraph(const Network& network, const NetworkIndex& index, NetworkGraph& graph,
                std::string& unknownPoint) {
    assert(index.size() == network.points.size() &&
           index.observations() == network.observations.size());
    if (index.duplicate()) {
        unknownPoint = *index.duplicate();
        return false;
    }
    const std::size_t m = network.observations.size();
    graph = NetworkGraph{};
    graph.from.resize(m);
    graph.to.resize(m);
    graph.incident.assign(network.points.size(), {});
    for (std::size_t i = 0; i < m; ++i) {
        graph.from[i] = index.from(i);
        graph.to[i] = index.to(i);
        if (graph.from[i] == NetworkIndex::kNone || graph.to[i] == NetworkIndex::kNone) {
            const Observation& observation = network.observations[i];
            unknownPoint = graph.from[i] == NetworkIndex::kNone ? observation.from : observation.to;
            return false;
        }
        graph.incident[graph.from[i]].push_back(i);
        if (graph.to[i] != graph.from[i]) {
            graph.incident[graph.to[i]].push_back(i);
        }
    }
    // Parts by a breadth-first walk from each mark not yet reached, in register order.
    graph.part.assign(network.points.size(), NetworkGraph::kNone);
    std::vector<std::size_t> queue;
    for (std::size_t start = 0; start < network.points.size(); ++start) {
        if (graph.part[start] != NetworkGraph::kNone || graph.incident[start].empty()) {
            continue;
        }
        const std::size_t part = graph.parts++;
        graph.part[start] = part;
        queue.assign(1, start);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const std::size_t mark = queue[head];
            for (std::size_t observation : graph.incident[mark]) {
                const std::size_t next = graph.other(observation, mark);
                if (graph.part[next] == NetworkGraph::kNone) {
                    graph.part[next] = part;
                    queue.push_back(next);
                }
            }
        }
    }
    return true;
}

} // namespace tarquela::network
