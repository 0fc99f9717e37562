#include "network_checks.h"

#include "network_graph.h"
#include "standards.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string_view>
#include <tuple>
#include <unordered_map>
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
    return forwardBackPairs(network, NetworkIndex(network));
}

std::vector<ForwardBackPair> forwardBackPairs(const Network& network, const NetworkIndex& index) {
    assert(index.size() == network.points.size() &&
           index.observations() == network.observations.size());
    // Each end numbered: the register's marks by their index, names outside the
    // register after them, so that observations naming such marks pair too.
    std::unordered_map<std::string_view, std::size_t> unregistered;
    const auto number = [&](std::size_t mark, const std::string& name) -> std::uint64_t {
        if (mark != NetworkIndex::kNone) {
            return mark;
        }
        return network.points.size() +
               unregistered.emplace(name, unregistered.size()).first->second;
    };
    // The observations sorted by the section they level, then by direction (from the
    // lower number or the higher) and by their order in the network: each section's
    // forwards then its backs, where the first direction found is the forward one.
    struct Levelled {
        std::uint64_t section = 0;
        bool up = false; // from the lower number to the higher
        std::size_t observation = 0;
    };
    std::vector<Levelled> levelled;
    levelled.reserve(network.observations.size());
    for (std::size_t i = 0; i < network.observations.size(); ++i) {
        const Observation& observation = network.observations[i];
        if (observation.from == observation.to) {
            continue;
        }
        const std::uint64_t a = number(index.from(i), observation.from);
        const std::uint64_t b = number(index.to(i), observation.to);
        levelled.push_back({(std::min(a, b) << 32) | std::max(a, b), a < b, i});
    }
    std::sort(levelled.begin(), levelled.end(), [](const Levelled& x, const Levelled& y) {
        return std::tie(x.section, x.up, x.observation) < std::tie(y.section, y.up, y.observation);
    });
    const std::optional<Decimal> allowance = checkAllowances(network.settings).forwardBack;
    std::vector<ForwardBackPair> pairs;
    std::vector<std::size_t> forwards;
    std::vector<std::size_t> backs;
    for (std::size_t first = 0; first < levelled.size();) {
        std::size_t split = first; // the first observation from the higher number
        while (split < levelled.size() && levelled[split].section == levelled[first].section &&
               !levelled[split].up) {
            ++split;
        }
        std::size_t last = split;
        while (last < levelled.size() && levelled[last].section == levelled[first].section) {
            ++last;
        }
        // The direction the section was first levelled in is its forward direction.
        const bool downFirst = split > first && (split == last || levelled[first].observation <
                                                                      levelled[split].observation);
        forwards.clear();
        backs.clear();
        for (std::size_t k = first; k < last; ++k) {
            ((k < split) == downFirst ? forwards : backs).push_back(levelled[k].observation);
        }
        first = last;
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
            judge(pair.lengthKm, pair.discrepancyMm, allowance, pair.allowanceMm, pair.within);
            pairs.push_back(pair);
        }
    }
    // Out of tolerance first, then in the order of the network.
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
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
    return independentLoops(network, NetworkIndex(network));
}

std::vector<Loop> independentLoops(const Network& network, const NetworkIndex& index) {
    assert(index.size() == network.points.size() &&
           index.observations() == network.observations.size());
    if (index.duplicate()) {
        return {};
    }
    std::vector<Loop> loops;
    const CheckAllowances allowances = checkAllowances(network.settings);

    // One section per pair of marks, by the mean of its observations. Observations whose
    // points are not registered cannot be placed in the network.
    struct Placed {
        std::size_t low = 0;
        std::size_t high = 0;
        std::size_t observation = 0;
        bool fromLow = true;
    };
    std::vector<Placed> placed;
    placed.reserve(network.observations.size());
    for (std::size_t o = 0; o < network.observations.size(); ++o) {
        const Observation& observation = network.observations[o];
        const std::size_t a = index.from(o);
        const std::size_t b = index.to(o);
        if (a == NetworkIndex::kNone || b == NetworkIndex::kNone) {
            continue;
        }
        if (a == b) {
            // A run that closes on the mark it started from is a loop by itself.
            Loop loop;
            loop.marks = {a, a};
            loop.misclosureMm = millimetres(observation.difference);
            if (observation.lengthKm) {
                loop.lengthKm = observation.lengthKm->toDouble();
            }
            judge(loop.lengthKm, loop.misclosureMm, allowances.loop, loop.allowanceMm, loop.within);
            loops.push_back(loop);
            continue;
        }
        placed.push_back({std::min(a, b), std::max(a, b), o, a < b});
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& x, const Placed& y) {
        return std::tie(x.low, x.high, x.observation) < std::tie(y.low, y.high, y.observation);
    });
    std::vector<Section> sections;
    for (std::size_t first = 0; first < placed.size();) {
        std::size_t last = first;
        while (last < placed.size() && placed[last].low == placed[first].low &&
               placed[last].high == placed[first].high) {
            ++last;
        }
        Section section;
        section.low = placed[first].low;
        section.high = placed[first].high;
        Decimal sum;
        double sumDouble = 0;
        bool exact = true;
        double lengths = 0;
        bool allLengths = true;
        for (std::size_t k = first; k < last; ++k) {
            const Observation& observation = network.observations[placed[k].observation];
            const Decimal oriented =
                placed[k].fromLow ? observation.difference : observation.difference.negated();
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
        const double count = static_cast<double>(last - first);
        section.differenceMm = (exact ? millimetres(sum) : sumDouble) / count;
        if (allLengths) {
            section.lengthKm = lengths / count;
        }
        sections.push_back(section);
        first = last;
    }

    // A spanning forest, breadth first from each mark in register order: each mark's
    // parent and the section to it, kept together since the loops are walked up through
    // them. Each section the forest leaves out closes one loop with the forest's path
    // between its ends; on a network of marks levelled to their near neighbours these
    // loops are short (about 15 sections on average on 100,000 marks, bench/), so that
    // listing them takes time in proportion to the sections.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    struct TreeMark {
        std::size_t parent = kNone;
        std::size_t depth = kNone;
        double differenceMm = 0;        // from the parent to the mark
        std::optional<double> lengthKm; // of the section to the parent
    };
    std::vector<std::vector<std::size_t>> adjacent(network.points.size());
    for (std::size_t s = 0; s < sections.size(); ++s) {
        adjacent[sections[s].low].push_back(s);
        adjacent[sections[s].high].push_back(s);
    }
    std::vector<bool> inTree(sections.size(), false);
    std::vector<TreeMark> tree(network.points.size());
    std::vector<std::size_t> queue;
    for (std::size_t root = 0; root < network.points.size(); ++root) {
        if (tree[root].depth != kNone) {
            continue;
        }
        tree[root].depth = 0;
        queue.assign(1, root);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const std::size_t mark = queue[head];
            for (std::size_t s : adjacent[mark]) {
                const Section& section = sections[s];
                const std::size_t next = section.low == mark ? section.high : section.low;
                if (tree[next].depth == kNone) {
                    tree[next] = {mark, tree[mark].depth + 1,
                                  section.low == mark ? section.differenceMm
                                                      : -section.differenceMm,
                                  section.lengthKm};
                    inTree[s] = true;
                    queue.push_back(next);
                }
            }
        }
    }
    adjacent = {};

    std::vector<std::size_t> down; // marks from high up to the common ancestor
    for (std::size_t s = 0; s < sections.size(); ++s) {
        if (inTree[s]) {
            continue;
        }
        // The loop: from low up the tree to the common ancestor, down to high, and back
        // to low by the section itself.
        const Section& closing = sections[s];
        Loop loop;
        double misclosure = 0;
        std::optional<double> length = 0.0;
        const auto addLength = [&](const std::optional<double>& section) {
            if (length && section) {
                *length += *section;
            } else {
                length.reset();
            }
        };
        std::size_t a = closing.low;
        std::size_t b = closing.high;
        down.clear();
        while (a != b) {
            if (tree[a].depth >= tree[b].depth) {
                loop.marks.push_back(a);
                misclosure -= tree[a].differenceMm;
                addLength(tree[a].lengthKm);
                a = tree[a].parent;
            } else {
                down.push_back(b);
                misclosure += tree[b].differenceMm;
                addLength(tree[b].lengthKm);
                b = tree[b].parent;
            }
        }
        loop.marks.push_back(a);
        loop.marks.insert(loop.marks.end(), down.rbegin(), down.rend());
        misclosure -= closing.differenceMm;
        addLength(closing.lengthKm);
        loop.marks.push_back(closing.low);
        loop.misclosureMm = misclosure;
        loop.lengthKm = length;
        judge(loop.lengthKm, loop.misclosureMm, allowances.loop, loop.allowanceMm, loop.within);
        loops.push_back(std::move(loop));
    }
    return loops;
}

std::vector<Link> fixedLinks(const Network& network) {
    return fixedLinks(network, NetworkIndex(network));
}

std::vector<Link> fixedLinks(const Network& network, const NetworkIndex& index) {
    assert(index.size() == network.points.size() &&
           index.observations() == network.observations.size());
    const auto fixedMark = [&](std::size_t mark) -> const BenchMark* {
        if (mark == NetworkIndex::kNone) {
            return nullptr;
        }
        const BenchMark& found = network.points[mark];
        return found.fixed && found.height ? &found : nullptr;
    };
    const std::optional<Decimal> allowance = checkAllowances(network.settings).loop;
    std::vector<Link> links;
    // The stretch being followed: from a fixed mark along one run's sections in turn.
    std::optional<Link> open;
    Decimal sum;
    double sumDouble = 0;
    bool exact = true;
    std::size_t openFrom = NetworkIndex::kNone; // the register index of the link's start
    const Observation* previous = nullptr;
    const auto start = [&](std::size_t mark, const Observation& observation) {
        open = Link{};
        open->from = network.points[mark].name;
        openFrom = mark;
        if (observation.field) {
            open->line = observation.field->line;
        }
        open->lengthKm = 0.0;
        sum = Decimal();
        sumDouble = 0;
        exact = true;
    };
    for (std::size_t o = 0; o < network.observations.size(); ++o) {
        const Observation& observation = network.observations[o];
        const bool continues = open && previous && previous->field && observation.field &&
                               previous->field->line == observation.field->line &&
                               previous->to == observation.from;
        if (!continues) {
            open.reset();
            if (fixedMark(index.from(o))) {
                start(index.from(o), observation);
            }
        }
        previous = &observation;
        if (!open) {
            continue;
        }
        open->observations.push_back(o);
        sumDouble += millimetres(observation.difference);
        if (exact) {
            try {
                sum += observation.difference;
            } catch (const DecimalRangeError&) {
                exact = false;
            }
        }
        if (open->lengthKm && observation.lengthKm) {
            *open->lengthKm += observation.lengthKm->toDouble();
        } else {
            open->lengthKm.reset();
        }
        const BenchMark* end = fixedMark(index.to(o));
        if (!end) {
            continue;
        }
        if (index.to(o) != openFrom) {
            Link& link = *open;
            link.to = observation.to;
            const Decimal& from = *network.points[openFrom].height;
            try {
                link.misclosureMm = exact ? millimetres(sum - (*end->height - from))
                                          : sumDouble - millimetres(*end->height - from);
            } catch (const DecimalRangeError&) {
                link.misclosureMm = sumDouble - (millimetres(*end->height) - millimetres(from));
            }
            judge(link.lengthKm, link.misclosureMm, allowance, link.allowanceMm, link.within);
            links.push_back(std::move(link));
        }
        // The run goes on from this fixed mark: the next stretch starts here.
        start(index.to(o), observation);
        if (!observation.field) {
            open.reset();
        }
    }
    return links;
}

} // namespace tarquela::network
