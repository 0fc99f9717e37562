#include "run_sections.h"

#include "reduction.h"
#include "sight_distances.h"

#include <optional>

namespace tarquela::network {
namespace {

// Where an entry stands among the set-ups, doubled so that it is a whole number: the
// bench mark before set-up 1 (0), a turning point between the set-up its foresight
// closes and the next (2s), an intermediate sight within its set-up (2s − 1).
long long position(const Entry& entry, const ReducedRecord& record) {
    switch (entry.kind) {
    case EntryKind::BenchMark:
        return 0;
    case EntryKind::TurningPoint:
        return 2LL * record.setUp;
    case EntryKind::IntermediateSight:
        return 2LL * record.setUp - 1;
    }
    return 0;
}

} // namespace

std::vector<Observation> runSections(const Run& original, std::size_t line,
                                     const std::function<bool(const std::string&)>& isNode) {
    Run run = original;
    if (!benchMarkElevation(run)) {
        run.benchMark.clear();
        run.benchMark.push_back('0');
    }
    std::vector<Observation> sections;
    if (checkRun(run) || run.entries.empty()) {
        return sections;
    }
    const Reduction reduction(run);
    const SightDistances distances = sightDistances(run);

    std::optional<std::size_t> previous;
    for (std::size_t i = 0; i < run.entries.size(); ++i) {
        if (!isNode(run.entries[i].point)) {
            continue;
        }
        if (previous) {
            const std::size_t first = *previous;
            Observation observation;
            observation.from = run.entries[first].point;
            observation.to = run.entries[i].point;
            observation.difference = reduction[i].elevation - reduction[first].elevation;
            const long long start = position(run.entries[first], reduction[first]) / 2;
            const long long end = (position(run.entries[i], reduction[i]) + 1) / 2;
            observation.setUps = static_cast<int>(end - start);
            // Set-ups start + 1 … end, numbered from 1.
            Decimal metres;
            bool known = end > start;
            for (long long s = start + 1; known && s <= end; ++s) {
                const auto index = static_cast<std::size_t>(s - 1);
                if (index >= distances.setUps.size() || !distances.setUps[index].back ||
                    !distances.setUps[index].fore) {
                    known = false;
                    break;
                }
                metres += *distances.setUps[index].back + *distances.setUps[index].fore;
            }
            if (known) {
                observation.lengthKm =
                    Decimal::mulDiv(metres, Decimal::of(1), Decimal::of(1000), metres.scale() + 3);
            }
            observation.field = FieldSource{line, first};
            sections.push_back(observation);
        }
        previous = i;
    }
    return sections;
}

} // namespace tarquela::network
