#include "network_checks.h"

#include "network_graph.h"
#include "standards.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace tarquela::network {
namespace {

double millimetres(Decimal metres) {
    return metres.toDouble() * 1000.0;
}

void judge(std::optional<double> lengthKm, double valueMm, const std::optional<Decimal>& constant,
           std::optional<double>& allowance, std::optional<bool>& within) {
    if (!lengthKm || !constant) {
        return;
    }
    allowance = constant->toDouble() * std::sqrt(*lengthKm);
    within = std::abs(valueMm) <= *allowance + 1e-9;
}

// A section of the graph: the marks it joins (low index first) and its observations.
struct Section {
    std::size_t low = 0;
    std::size_t high = 0;
    // Mean difference from low to high, in mm, and mean length.
    double differenceMm = 0;
    std::optional<double> lengthKm;
};

} // namespace

CheckAllowances checkAllowances(const AdjustmentSettings& settings) {
    CheckAllowances allowances;
    if (const StandardPreset* preset = findStandardPreset(settings.standard)) {
        const Standard standard = standardOf(*preset);
        allowances.forwardBack = standard[Limit::SectionDiscrepancy];
        allowances.loop = standard[Limit::LoopMisclosure];
        allowances.standard = std::string(preset->name);
        allowances.source = std::string(preset->source);
    } else {
        allowances.forwardBack = settings.forwardBackMmPerSqrtKm;
        allowances.loop = settings.loopMmPerSqrtKm;
    }
    return allowances;
}

std::vector<ForwardBackPair> forwardBackPairs(const Network& network) {
    // Observations grouped by the section they level, each in its direction.
    std::map<std::pair<std::string, std::string>,
             std::pair<std::vector<std::size_t>, std::vector<std::size_t>>>
        sections;
    for (std::size_t i = 0; i < network.observations.size(); ++i) {
        const Observation& observation = network.observations[i];
        if (observation.from == observation.to) {
            continue;
        }
        const auto forward = std::make_pair(observation.from, observation.to);
        const auto back = std::make_pair(observation.to, observation.from);
        if (auto found = sections.find(back); found != sections.end()) {
            found->second.second.push_back(i);
        } else {
            sections[forward].first.push_back(i);
        }
    }
    std::vector<ForwardBackPair> pairs;
    for (const auto& [points, directions] : sections) {
        const auto& [forwards, backs] = directions;
        for (std::size_t k = 0; k < std::min(forwards.size(), backs.size()); ++k) {
            ForwardBackPair pair;
            pair.forward = forwards[k];
            pair.back = backs[k];
            const Observation& forward = network.observations[pair.forward];
            const Observation& back = network.observations[pair.back];
            try {
                pair.discrepancyMm = millimetres(forward.difference + back.difference);
            } catch (const DecimalRangeError&) {
                pair.discrepancyMm = millimetres(forward.difference) + millimetres(back.difference);
            }
            if (forward.lengthKm && back.lengthKm) {
                pair.lengthKm = (forward.lengthKm->toDouble() + back.lengthKm->toDouble()) / 2;
            } else if (forward.lengthKm || back.lengthKm) {
                pair.lengthKm = (forward.lengthKm ? *forward.lengthKm : *back.lengthKm).toDouble();
            }
            judge(pair.lengthKm, pair.discrepancyMm, checkAllowances(network.settings).forwardBack,
                  pair.allowanceMm, pair.within);
            pairs.push_back(pair);
        }
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        const bool aOut = a.within == false;
        const bool bOut = b.within == false;
        if (aOut != bOut) {
            return aOut;
        }
        return a.forward < b.forward;
    });
    return pairs;
}

std::vector<Loop> independentLoops(const Network& network) {
    NetworkGraph graph;
    std::string unknown;
    Network known = network;
    // Observations whose points are not registered cannot be placed in the graph.
    std::erase_if(known.observations, [&](const Observation& observation) {
        return !network.find(observation.from) || !network.find(observation.to);
    });
    if (!buildGraph(known, graph, unknown)) {
        return {};
    }
    std::vector<Loop> loops;
    const Network& net = known;
    const CheckAllowances allowances = checkAllowances(network.settings);

    // One section per pair of marks, by the mean of its observations.
    std::map<std::pair<std::size_t, std::size_t>, std::vector<std::size_t>> bySection;
    for (std::size_t o = 0; o < net.observations.size(); ++o) {
        const std::size_t a = graph.from[o];
        const std::size_t b = graph.to[o];
        if (a == b) {
            // A run that closes on the mark it started from is a loop by itself.
            Loop loop;
            loop.points = {net.points[a].name, net.points[a].name};
            loop.misclosureMm = millimetres(net.observations[o].difference);
            if (net.observations[o].lengthKm) {
                loop.lengthKm = net.observations[o].lengthKm->toDouble();
            }
            judge(loop.lengthKm, loop.misclosureMm, allowances.loop, loop.allowanceMm, loop.within);
            loops.push_back(loop);
            continue;
        }
        bySection[{std::min(a, b), std::max(a, b)}].push_back(o);
    }
    std::vector<Section> sections;
    std::vector<std::vector<std::size_t>> adjacent(net.points.size());
    for (const auto& [marks, observations] : bySection) {
        Section section;
        section.low = marks.first;
        section.high = marks.second;
        Decimal sum;
        double sumDouble = 0;
        bool exact = true;
        double lengths = 0;
        bool allLengths = true;
        for (std::size_t o : observations) {
            const Observation& observation = net.observations[o];
            const Decimal oriented = graph.from[o] == section.low
                                         ? observation.difference
                                         : observation.difference.negated();
            sumDouble += millimetres(oriented);
            if (exact) {
                try {
                    sum += oriented;
                } catch (const DecimalRangeError&) {
                    exact = false;
                }
            }
            if (observation.lengthKm) {
                lengths += observation.lengthKm->toDouble();
            } else {
                allLengths = false;
            }
        }
        const double count = static_cast<double>(observations.size());
        section.differenceMm = (exact ? millimetres(sum) : sumDouble) / count;
        if (allLengths) {
            section.lengthKm = lengths / count;
        }
        adjacent[section.low].push_back(sections.size());
        adjacent[section.high].push_back(sections.size());
        sections.push_back(section);
    }

    // A spanning forest, breadth first from each mark in register order.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> parentSection(net.points.size(), kNone);
    std::vector<std::size_t> depth(net.points.size(), kNone);
    std::vector<bool> inTree(sections.size(), false);
    std::vector<std::size_t> queue;
    for (std::size_t root = 0; root < net.points.size(); ++root) {
        if (depth[root] != kNone) {
            continue;
        }
        depth[root] = 0;
        queue.assign(1, root);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const std::size_t mark = queue[head];
            for (std::size_t s : adjacent[mark]) {
                const std::size_t next =
                    sections[s].low == mark ? sections[s].high : sections[s].low;
                if (depth[next] == kNone) {
                    depth[next] = depth[mark] + 1;
                    parentSection[next] = s;
                    inTree[s] = true;
                    queue.push_back(next);
                }
            }
        }
    }
    const auto parentOf = [&](std::size_t mark) {
        const Section& s = sections[parentSection[mark]];
        return s.low == mark ? s.high : s.low;
    };
    // The difference from `mark` to `next` along section s.
    const auto along = [&](std::size_t s, std::size_t mark) {
        return sections[s].low == mark ? sections[s].differenceMm : -sections[s].differenceMm;
    };

    for (std::size_t s = 0; s < sections.size(); ++s) {
        if (inTree[s]) {
            continue;
        }
        // The loop: low up the tree to the common ancestor, down to high, back by s.
        std::size_t a = sections[s].low;
        std::size_t b = sections[s].high;
        std::vector<std::size_t> up;   // marks from low upward
        std::vector<std::size_t> down; // marks from high upward
        std::vector<std::size_t> upSections;
        std::vector<std::size_t> downSections;
        up.push_back(a);
        down.push_back(b);
        while (a != b) {
            if (depth[a] >= depth[b]) {
                upSections.push_back(parentSection[a]);
                a = parentOf(a);
                up.push_back(a);
            } else {
                downSections.push_back(parentSection[b]);
                b = parentOf(b);
                down.push_back(b);
            }
        }
        Loop loop;
        double misclosure = 0;
        std::optional<double> length = 0.0;
        const auto addLength = [&](std::size_t section) {
            if (length && sections[section].lengthKm) {
                *length += *sections[section].lengthKm;
            } else {
                length.reset();
            }
        };
        for (std::size_t k = 0; k < upSections.size(); ++k) {
            loop.points.push_back(net.points[up[k]].name);
            misclosure += along(upSections[k], up[k]);
            addLength(upSections[k]);
        }
        // Down from the common ancestor to high: the upward walk from high, reversed.
        for (std::size_t k = downSections.size(); k-- > 0;) {
            loop.points.push_back(net.points[down[k + 1]].name);
            misclosure += along(downSections[k], down[k + 1]);
            addLength(downSections[k]);
        }
        loop.points.push_back(net.points[sections[s].high].name);
        misclosure += along(s, sections[s].high);
        addLength(s);
        loop.points.push_back(net.points[sections[s].low].name);
        loop.misclosureMm = misclosure;
        loop.lengthKm = length;
        judge(loop.lengthKm, loop.misclosureMm, allowances.loop, loop.allowanceMm, loop.within);
        loops.push_back(loop);
    }
    return loops;
}

} // namespace tarquela::network
