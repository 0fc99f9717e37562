#pragma once

// The checks a levelling standard makes of each set-up (standard_check.h), on their own
// so that a window's header can name them without the checks' whole machinery.

#include <cstddef>
#include <cstdint>

namespace tarquela {

enum class CheckKind : std::uint8_t {
    BacksightLength,
    ForesightLength,
    SetUpImbalance,
    AccumulatedImbalance,
    BacksightLowest,
    ForesightLowest,
    BacksightHighest,
    ForesightHighest,
    StationDifference,    // recorded by the instrument
    RecordedBalance,      // the instrument's running distance balance
};
inline constexpr std::size_t kCheckCount = 10;

} // namespace tarquela
