#pragma once

// A seeded random booking session through a level book, as a surveyor's day with
// corrections looks: entries typed and added, the last one deleted, records inserted,
// removed and replaced anywhere in the run, header, bench-mark and closing changes, and
// now and then a mistyped reading that the book refuses.
//
// Each step is decided from the seed, the step's number and the run as it stands, so a
// session that stopped after step k and is resumed from its file at step k goes on
// exactly as the uninterrupted one: the crash test replays the same session in memory
// as its reference.

#include "run_document.h"

#include <cstdint>
#include <string>

namespace tarquela {

// The fixed clock both the session and its reference log corrections with.
inline constexpr const char* kSessionTime = "2026-12-13 22:40:05";

// Runs step `step` of session `seed` on `book` (whose clock reads kSessionTime).
void bookStep(RunDocument& book, std::uint64_t seed, int step);

} // namespace tarquela
