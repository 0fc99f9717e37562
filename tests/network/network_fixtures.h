#pragma once

// Networks the tests share, written as a surveyor would type them.

#include "network.h"
#include "run_builder.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarquela::network::test {

inline BenchMark fixedMark(std::string name, std::string_view height) {
    BenchMark mark;
    mark.name = std::move(name);
    mark.height = reading(height);
    mark.fixed = true;
    return mark;
}

inline BenchMark freeMark(std::string name) {
    BenchMark mark;
    mark.name = std::move(name);
    return mark;
}

// A height difference with its length in km (empty: none) and σ in mm (empty: none).
inline Observation levelled(std::string from, std::string to, std::string_view difference,
                            std::string_view lengthKm = {}, std::string_view sigmaMm = {}) {
    Observation observation;
    observation.from = std::move(from);
    observation.to = std::move(to);
    observation.difference = reading(difference);
    if (!lengthKm.empty()) {
        observation.lengthKm = reading(lengthKm);
    }
    if (!sigmaMm.empty()) {
        observation.sigmaMm = reading(sigmaMm);
    }
    return observation;
}

// GNU Gama's sample 1D vertical adjustment, as published with its results
// (http://www.vrmapper.com/gama/1doutput.html, "Sample 1D vertical least square
// adjustment / Differential levels measured forward and reverse for each leg / One known
// elevation for point 1a"): a loop 1a-4-3-2-1a, every leg levelled forward and back,
// σ of each height difference 5 mm, a-priori σ₀ 5 mm.
inline Network gamaSample1D() {
    Network network;
    network.points = {fixedMark("1a", "1000.000"), freeMark("4"), freeMark("3"), freeMark("2")};
    network.observations = {
        levelled("1a", "4", "-1.225", {}, "5.0"), levelled("4", "3", "-0.848", {}, "5.0"),
        levelled("3", "2", "1.342", {}, "5.0"),   levelled("2", "1a", "0.720", {}, "5.0"),
        levelled("1a", "2", "-0.724", {}, "5.0"), levelled("2", "3", "-1.335", {}, "5.0"),
        levelled("3", "4", "0.842", {}, "5.0"),   levelled("4", "1a", "1.231", {}, "5.0"),
    };
    network.settings.weights = WeightBasis::Given;
    network.settings.aprioriSigmaMm = reading("5");
    // The published report states its σ with the a-priori σ₀.
    network.settings.aposterioriSigma = false;
    return network;
}

} // namespace tarquela::network::test
