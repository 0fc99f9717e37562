#include "reduction.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace tarquela {

Reduction::Reduction(const Run& run) {
    update(run, 0);
}

void Reduction::tryFrom(const Run& run, std::size_t first, std::vector<ReducedRecord>& tail) const {
    assert(first <= records_.size());
    tail.clear();
    if (first >= run.entries.size()) {
        return;
    }
    // The state before entry `first`: the set-up in force and the sums so far.
    ReducedRecord state;
    std::int32_t setUp = 0; // the set-up in force
    if (first > 0) {
        state = records_[first - 1];
        setUp = state.setUp + (run.entries[first - 1].kind == EntryKind::TurningPoint ? 1 : 0);
    }
    tail.reserve(run.entries.size() - first);
    const Decimal benchMark = benchMarkElevation(run).value_or(Decimal{});
    for (std::size_t i = first; i < run.entries.size(); ++i) {
        const Entry& entry = run.entries[i];
        ReducedRecord record = state;
        switch (entry.kind) {
        case EntryKind::BenchMark:
            setUp = 1;
            record.elevation = benchMark;
            record.height = benchMark + entry.back.reading;
            record.sumBacksights = state.sumBacksights + entry.back.reading;
            break;
        case EntryKind::TurningPoint:
            record.elevation = state.height - entry.fore.reading;
            record.height = record.elevation + entry.back.reading;
            record.sumBacksights = state.sumBacksights + entry.back.reading;
            record.sumForesights = state.sumForesights + entry.fore.reading;
            break;
        case EntryKind::IntermediateSight:
            record.elevation = state.height - entry.fore.reading;
            break;
        }
        record.setUp = setUp;
        record.readingPlaces = static_cast<std::int8_t>(std::max<int>(
            {state.readingPlaces, entry.hasBacksight() ? entry.back.reading.scale() : 0,
             entry.kind != EntryKind::BenchMark ? entry.fore.reading.scale() : 0}));
        tail.push_back(record);
        state = record;
        // A turning point's backsight is read from the next set-up.
        if (entry.kind == EntryKind::TurningPoint) {
            ++setUp;
        }
    }
}

void Reduction::replaceFrom(std::size_t first, const std::vector<ReducedRecord>& tail) {
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(first), records_.end());
    records_.insert(records_.end(), tail.begin(), tail.end());
}

void Reduction::update(const Run& run, std::size_t first) {
    std::vector<ReducedRecord> tail;
    tryFrom(run, first, tail);
    replaceFrom(first, tail);
}

Decimal Reduction::sumBacksights() const {
    return records_.empty() ? Decimal{} : records_.back().sumBacksights;
}

Decimal Reduction::sumForesights() const {
    return records_.empty() ? Decimal{} : records_.back().sumForesights;
}

std::optional<Decimal> elevationDifference(const Run& run, const Reduction& reduction) {
    const auto benchMark = benchMarkElevation(run);
    if (reduction.empty() || !benchMark) {
        return std::nullopt;
    }
    return reduction.back().elevation - *benchMark;
}

} // namespace tarquela
