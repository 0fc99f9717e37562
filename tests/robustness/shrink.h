#pragma once

// Shortening a failing command list to one a person can read: commands are dropped,
// in halves, then quarters, down to one at a time, for as long as the run still fails.
// The commands may be the level book's or anything that drives it, such as the main
// window's keys and clicks.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tarquela::check {

// A list no command of which can be dropped without the failure going away (or the
// shortest found within `maxRuns` tries of `stillFails`, a predicate on such a list).
template <class Step, class Predicate>
std::vector<Step> shrink(std::vector<Step> commands, const Predicate& stillFails,
                         std::size_t maxRuns = 20000) {
    std::size_t runs = 0;
    for (std::size_t chunk = std::max<std::size_t>(commands.size() / 2, 1);;) {
        bool dropped = false;
        for (std::size_t start = 0; start < commands.size() && runs < maxRuns;) {
            std::vector<Step> candidate;
            candidate.reserve(commands.size());
            const auto from = commands.begin() + static_cast<long>(start);
            const auto to =
                commands.begin() + static_cast<long>(std::min(start + chunk, commands.size()));
            candidate.insert(candidate.end(), commands.begin(), from);
            candidate.insert(candidate.end(), to, commands.end());
            ++runs;
            if (stillFails(candidate)) {
                commands = std::move(candidate);
                dropped = true;
            } else {
                start += chunk;
            }
        }
        if (runs >= maxRuns || (chunk == 1 && !dropped)) {
            return commands;
        }
        chunk = std::max<std::size_t>(chunk / 2, 1);
    }
}

} // namespace tarquela::check
