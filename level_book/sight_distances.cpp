#include "sight_distances.h"

namespace tarquela {
namespace {

std::optional<Decimal> sumOf(const std::optional<Decimal>& a, const std::optional<Decimal>& b) {
    if (!a || !b) {
        return std::nullopt;
    }
    return *a + *b;
}

} // namespace

bool hasSightDistances(const Run& run) {
    for (const Entry& entry : run.entries) {
        const bool minus = entry.kind != EntryKind::BenchMark;
        if ((entry.hasBacksight() && entry.back.distance) || (minus && entry.fore.distance)) {
            return true;
        }
    }
    return false;
}

SightDistances sightDistances(const Run& run) {
    SightDistances result;
    std::optional<SetUpDistances> open; // the set-up the instrument stands at
    bool readFromOpen = false;          // a minus sight has been read from it
    std::optional<Decimal> cumulative = Decimal{};
    std::optional<Decimal> length = Decimal{};

    const auto close = [&](SetUpDistances setUp) {
        if (setUp.back && setUp.fore) {
            setUp.balance = *setUp.back - *setUp.fore;
        }
        cumulative = sumOf(cumulative, setUp.balance);
        setUp.cumulativeBalance = cumulative;
        length = sumOf(length, sumOf(setUp.back, setUp.fore));
        result.setUps.push_back(setUp);
    };

    for (std::size_t i = 0; i < run.entries.size(); ++i) {
        const Entry& entry = run.entries[i];
        if (entry.kind == EntryKind::IntermediateSight) {
            readFromOpen = true;
            continue;
        }
        if (entry.kind == EntryKind::TurningPoint && open) {
            open->closing = i;
            open->fore = entry.fore.distance;
            close(*open);
        }
        open = SetUpDistances{};
        open->setUp = static_cast<std::int32_t>(result.setUps.size()) + 1;
        open->opening = i;
        open->back = entry.back.distance;
        readFromOpen = false;
    }
    // A set-up still open at the end counts only when something was read from it.
    if (open && readFromOpen) {
        close(*open);
    }
    result.length = result.setUps.empty() ? std::nullopt : length;
    return result;
}

} // namespace tarquela
