#pragma once

// Shortening a failing command list to one a person can read: commands are dropped,
// in halves, then quarters, down to one at a time, for as long as the run still fails.

#include "book_commands.h"

#include <functional>
#include <vector>

namespace tarquela::check {

using StillFails = std::function<bool(const std::vector<Command>&)>;

// A list no command of which can be dropped without the failure going away (or the
// shortest found within `maxRuns` tries of `stillFails`).
std::vector<Command> shrink(std::vector<Command> commands, const StillFails& stillFails,
                            std::size_t maxRuns = 20000);

} // namespace tarquela::check
