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
    // A sight read on three wires (three_wire.h): its half-intervals' difference, and
    // the mean of the three wires against the middle one.
    BacksightHalves,
    ForesightHalves,
    BacksightMean,
    ForesightMean,
    // A sight's typed (or imported) distance against the one its wires give, within the
    // two's resolution (three_wire.h: distanceTolerance) whatever the standard.
    BacksightWireDistance,
    ForesightWireDistance,
};
inline constexpr std::size_t kCheckCount = 16; // SetUpCheck keeps them as 16 bits

} // namespace tarquela
