#pragma once

// How the surveyor closes a run: on which turning point, against which known elevation,
// to which tolerance, and how the misclosure is shared out. This is data the run keeps
// (and its file will store) exactly as chosen or typed; closing.h computes from it. A
// default-constructed value means "nothing chosen yet": the run closes on its last
// record, on the bench mark's elevation when that record bears the bench mark's name (a
// loop), with no tolerance chosen, by set-ups, adjusting turning points and intermediate
// sights.

#include <cstdint>
#include <optional>
#include <string>

namespace tarquela {

// What the allowable misclosure grows with: √K, K the length levelled in km, or √n, n the
// number of instrument set-ups.
enum class ToleranceBasis : std::uint8_t { Kilometres, SetUps };

// How the misclosure is shared along the run: equally per set-up, or in proportion to
// the distance levelled (only when every set-up has its sight distances recorded).
enum class AdjustmentMethod : std::uint8_t { BySetUps, ByDistance };

// Which records take a correction. An intermediate sight takes the one of its set-up.
enum class AdjustedPoints : std::uint8_t { TurningPoints, TurningPointsAndIntermediates };

struct ClosingSettings {
    // The record (numbered as the book numbers them, the bench mark being 1) the run
    // closes on; nothing: the last record, whatever it is as the book grows.
    std::optional<int> closingRecord;
    // The closing point's known elevation as typed; nothing: the bench mark's elevation
    // when the closing point bears the bench mark's name, and none otherwise. A blank
    // text is the surveyor saying there is no known elevation: the run stays open.
    std::optional<std::string> knownElevation;

    // A preset's name (tolerance_presets.h), kCustomTolerance, or empty: none chosen.
    std::string tolerance;
    // The constant in mm and its basis when the tolerance is kCustomTolerance.
    std::string customConstant;
    ToleranceBasis customBasis = ToleranceBasis::Kilometres;
    // The run's length in km as typed; nothing or blank: the sum of the recorded sight
    // distances, when every set-up has them.
    std::optional<std::string> lengthKm;

    AdjustmentMethod method = AdjustmentMethod::BySetUps;
    // A surveyor closing a run expects every point of it adjusted.
    AdjustedPoints points = AdjustedPoints::TurningPointsAndIntermediates;

    friend bool operator==(const ClosingSettings&, const ClosingSettings&) = default;
};

} // namespace tarquela
