#include "shrink.h"

namespace tarquela::check {

std::vector<Command> shrink(std::vector<Command> commands, const StillFails& stillFails,
                            std::size_t maxRuns) {
    std::size_t runs = 0;
    for (std::size_t chunk = std::max<std::size_t>(commands.size() / 2, 1);;) {
        bool dropped = false;
        for (std::size_t start = 0; start < commands.size() && runs < maxRuns;) {
            std::vector<Command> candidate;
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
