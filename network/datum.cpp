#include "datum.h"

namespace tarquela::network {

bool givesDatum(const BenchMark& mark) {
    return mark.fixed && mark.height.has_value();
}

std::vector<std::vector<std::size_t>> partsWithoutDatum(const Network& network,
                                                        const NetworkGraph& graph) {
    std::vector<bool> anchored(graph.parts, false);
    for (std::size_t i = 0; i < network.points.size(); ++i) {
        if (graph.part[i] != NetworkGraph::kNone && givesDatum(network.points[i])) {
            anchored[graph.part[i]] = true;
        }
    }
    std::vector<std::vector<std::size_t>> parts(graph.parts);
    for (std::size_t i = 0; i < network.points.size(); ++i) {
        if (graph.part[i] != NetworkGraph::kNone && !anchored[graph.part[i]]) {
            parts[graph.part[i]].push_back(i);
        }
    }
    std::erase_if(parts, [](const auto& part) { return part.empty(); });
    return parts;
}

std::vector<std::vector<std::string>> datumDefects(const Network& network) {
    NetworkGraph graph;
    std::string unknown;
    if (!buildGraph(network, graph, unknown)) {
        return {};
    }
    std::vector<std::vector<std::string>> named;
    for (const auto& part : partsWithoutDatum(network, graph)) {
        auto& names = named.emplace_back();
        for (std::size_t mark : part) {
            names.push_back(network.points[mark].name);
        }
    }
    return named;
}

} // namespace tarquela::network
