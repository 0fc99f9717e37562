#pragma once

// Which standard the job is run to (standards.h), as the run keeps it and its file
// stores it: a preset's name, kCustomStandard with its limits as the surveyor typed
// them, or nothing chosen. Texts are kept as typed ("5,0" stays "5,0"); standards.h reads
// them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tarquela {

// The limits a standard may set, in the order they are listed.
enum class Limit : std::uint8_t {
    SightLength,          // m, the longest sight
    SetUpImbalance,       // m, the largest |back − fore| distance of one set-up
    AccumulatedImbalance, // m, the largest |Σ back − Σ fore| along the section
    MinimumReading,       // m, the lowest staff reading (the line of sight's clearance)
    MaximumReading,       // m, the highest staff reading
    StationDifference,    // mm, the two height differences of a double-read set-up apart
    SectionDiscrepancy,   // C in C mm √K, forward against back levelling of a section
    LoopMisclosure,       // C in C mm √K, the misclosure of a loop
};
inline constexpr std::size_t kLimitCount = 8;

inline constexpr std::size_t indexOf(Limit limit) {
    return static_cast<std::size_t>(limit);
}

struct StandardSettings {
    // A preset's name, kCustomStandard, or empty: none chosen.
    std::string name;
    // The limits of the custom standard as typed, indexed by Limit; blank sets nothing.
    std::array<std::string, kLimitCount> custom;
    friend bool operator==(const StandardSettings&, const StandardSettings&) = default;
};

} // namespace tarquela
