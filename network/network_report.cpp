#include "network_report.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tarquela::network {
namespace {

std::string padded(std::string text, std::size_t width, bool right = true) {
    // Width in characters, not bytes: names and words may carry accents.
    std::size_t characters = 0;
    for (unsigned char c : text) {
        characters += (c & 0xC0) != 0x80;
    }
    if (characters >= width) {
        return text;
    }
    const std::string fill(width - characters, ' ');
    return right ? fill + text : text + fill;
}

std::string roleText(PointRole role) {
    switch (role) {
    case PointRole::Adjusted:
        return "compensado";
    case PointRole::Fixed:
        return "fijo";
    case PointRole::Weighted:
        return "fijo con peso";
    case PointRole::Held:
        return "fijado (mínimas restricciones)";
    }
    return "";
}

std::string optionalFixed(const std::optional<double>& value, int places) {
    return value ? fixedText(*value, places) : std::string("-");
}

} // namespace

std::string fixedText(double value, int places) {
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, places);
    std::string result(text, written.ptr);
    if (result.front() == '-' && result.find_first_not_of("-0.") == std::string::npos) {
        result.erase(0, 1);
    }
    return result;
}

std::string weightBasisText(WeightBasis basis) {
    switch (basis) {
    case WeightBasis::Length:
        return "por longitud (1/K)";
    case WeightBasis::SetUps:
        return "por estaciones (1/n)";
    case WeightBasis::Given:
        return "por desviaciones típicas dadas";
    }
    return "";
}

std::string verdictText(std::optional<bool> within) {
    if (!within) {
        return "";
    }
    return *within ? "cumple" : "no cumple";
}

ReportSections reportSections(const Network& network, std::string title,
                              std::vector<std::string> notes) {
    return ReportSections{std::move(title), std::move(notes), forwardBackPairs(network),
                          independentLoops(network), adjust(network)};
}

std::string reportText(const Network& network, const ReportSections& sections) {
    const AdjustmentSettings& settings = network.settings;
    std::string out = "Red de nivelación: " + sections.title + "\n\n";
    for (const std::string& note : sections.notes) {
        out += "Atención: " + note + "\n";
    }
    if (!sections.notes.empty()) {
        out += "\n";
    }
    std::size_t fixed = 0;
    for (const BenchMark& mark : network.points) {
        fixed += mark.fixed;
    }
    out += "Puntos: " + std::to_string(network.points.size()) + " (" + std::to_string(fixed) +
           " fijos). Observaciones: " + std::to_string(network.observations.size()) + ".\n\n";

    out += "Registro de puntos\n";
    out += padded("Punto", 12, false) + padded("Cota (m)", 14) + padded("σ (mm)", 9) + "  Fijo  " +
           "Datum / época / fuente\n";
    for (const BenchMark& mark : network.points) {
        out += padded(mark.name, 12, false) +
               padded(mark.height ? mark.height->exactText() : std::string("-"), 14) +
               padded(mark.sigmaMm ? mark.sigmaMm->exactText() : std::string("-"), 9) +
               (mark.fixed ? "  sí    " : "  no    ") + mark.datum +
               (mark.epoch.empty() ? "" : " / " + mark.epoch) +
               (mark.source.empty() ? "" : " / " + mark.source) + "\n";
    }

    const CheckAllowances allowances = checkAllowances(settings);
    const auto allowanceText = [](const std::optional<Decimal>& constant) {
        return constant ? "tolerancia " + constant->text() + " mm √K"
                        : std::string("sin tolerancia");
    };
    if (!allowances.standard.empty()) {
        out += "\nNorma: " + allowances.standard + ". Fuente: " + allowances.source + "\n";
    }
    out += "\nIda y vuelta (" + allowanceText(allowances.forwardBack) + ")\n";
    if (sections.pairs.empty()) {
        out += "  Ningún tramo se niveló en los dos sentidos.\n";
    } else {
        out += padded("De", 10, false) + padded("A", 10, false) + padded("K (km)", 9) +
               padded("Ida (m)", 12) + padded("Vuelta (m)", 12) + padded("Dif. (mm)", 11) +
               padded("Tol. (mm)", 11) + "  Veredicto\n";
        for (const ForwardBackPair& pair : sections.pairs) {
            const Observation& forward = network.observations[pair.forward];
            const Observation& back = network.observations[pair.back];
            out += padded(forward.from, 10, false) + padded(forward.to, 10, false) +
                   padded(optionalFixed(pair.lengthKm, 3), 9) +
                   padded(forward.difference.exactText(), 12) +
                   padded(back.difference.exactText(), 12) +
                   padded(fixedText(pair.discrepancyMm, 2), 11) +
                   padded(optionalFixed(pair.allowanceMm, 2), 11) + "  " +
                   verdictText(pair.within) + "\n";
        }
    }

    out += "\nCircuitos (" + allowanceText(allowances.loop) + ")\n";
    if (sections.loops.empty()) {
        out += "  La red no forma circuitos.\n";
    }
    for (std::size_t i = 0; i < sections.loops.size(); ++i) {
        const Loop& loop = sections.loops[i];
        std::string path;
        for (const std::string& point : loop.points) {
            path += (path.empty() ? "" : "-") + point;
        }
        out += "  " + std::to_string(i + 1) + ". " + path + ": cierre " +
               fixedText(loop.misclosureMm, 2) + " mm, K " + optionalFixed(loop.lengthKm, 3) +
               " km, tolerancia " + optionalFixed(loop.allowanceMm, 2) + " mm" +
               (loop.within ? ", " + verdictText(loop.within) : std::string()) + "\n";
    }

    out += "\nCompensación por mínimos cuadrados\n";
    if (const auto* refusal = std::get_if<AdjustmentRefusal>(&sections.adjustment)) {
        out += "  La red no se puede compensar: " + refusal->reason + "\n";
        return out;
    }
    const Adjustment& adjustment = std::get<Adjustment>(sections.adjustment);
    const std::string unit = settings.weights == WeightBasis::Length   ? " mm/√km"
                             : settings.weights == WeightBasis::SetUps ? " mm/√estación"
                                                                       : " mm";
    out += "  Pesos " + weightBasisText(settings.weights) + ", σ₀ a priori " +
           settings.aprioriSigmaMm.text() + unit + ".\n";
    out += "  Observaciones " + std::to_string(network.observations.size()) + ", incógnitas " +
           std::to_string(adjustment.unknowns) + ", grados de libertad " +
           std::to_string(adjustment.degreesOfFreedom) + ".\n";
    if (!adjustment.heldPoints.empty()) {
        std::string held;
        for (const std::string& name : adjustment.heldPoints) {
            held += (held.empty() ? "" : ", ") + name;
        }
        out += "  Sin punto fijo: se mantiene la cota de " + held + " (mínimas restricciones).\n";
    }
    out += "  vᵀPv = " + fixedText(adjustment.weightedSquareSum, 4) +
           " mm²; s₀ = " + optionalFixed(adjustment.s0Mm, 2) + " mm.\n";
    const std::string level = fixedText(adjustment.confidence * 100, 1) + " %";
    if (adjustment.globalTest) {
        const GlobalTest& test = *adjustment.globalTest;
        out += "  Prueba global χ² al " + level + ": vᵀPv/σ₀² = " + fixedText(test.statistic, 3) +
               ", límites " + fixedText(test.lower, 3) + " y " + fixedText(test.upper, 3) + ": " +
               (test.passed ? "cumple" : "no cumple") + ".\n";
    } else {
        out += "  Sin redundancia: la prueba global no se puede hacer.\n";
    }
    out += "  Las desviaciones típicas se calculan con " +
           std::string(settings.aposterioriSigma && adjustment.s0Mm ? "s₀ (a posteriori)"
                                                                    : "σ₀ (a priori)") +
           ".\n";

    out += "\nCotas compensadas\n";
    out += padded("Punto", 12, false) + padded("Cota (m)", 14) + padded("σ (mm)", 9) + "  Papel\n";
    for (const AdjustedPoint& point : adjustment.points) {
        out += padded(network.points[point.mark].name, 12, false) +
               padded(fixedText(point.heightM, 5), 14) + padded(fixedText(point.sigmaMm, 2), 9) +
               "  " + roleText(point.role) + "\n";
    }

    const std::string wName = adjustment.studentized ? "τ" : "w";
    out += "\nObservaciones\n";
    out += padded("N.º", 5) + "  " + padded("De", 10, false) + padded("A", 10, false) +
           padded("Desnivel (m)", 14) + padded("σ (mm)", 9) + padded("v (mm)", 10) +
           padded("r", 7) + padded(wName, 8) + padded("∇ (mm)", 10) + "\n";
    for (std::size_t o = 0; o < adjustment.observations.size(); ++o) {
        const Observation& observation = network.observations[o];
        const AdjustedObservation& adjusted = adjustment.observations[o];
        out += padded(std::to_string(o + 1), 5) + "  " + padded(observation.from, 10, false) +
               padded(observation.to, 10, false) + padded(observation.difference.exactText(), 14) +
               padded(fixedText(adjusted.sigmaMm, 2), 9) +
               padded(fixedText(adjusted.residualMm, 2), 10) +
               padded(fixedText(adjusted.redundancy, 3), 7) +
               padded(optionalFixed(adjusted.standardized, 2), 8) +
               padded(optionalFixed(adjusted.minimalBiasMm, 2), 10) +
               (adjustment.likelyBlunder == o ? "  <- error grosero probable" : "") + "\n";
    }
    out += "\nDetección de errores groseros (" + wName + ", valor crítico " +
           fixedText(adjustment.criticalValue, 2) + " al " + level + "): ";
    if (adjustment.likelyBlunder) {
        const std::size_t o = *adjustment.likelyBlunder;
        const Observation& observation = network.observations[o];
        out += "la observación " + std::to_string(o + 1) + " (" + observation.from + " - " +
               observation.to + "), " + wName + " = " +
               fixedText(*adjustment.observations[o].standardized, 2) +
               ", es el error grosero probable.\n";
    } else {
        out += "ninguna observación supera el valor crítico.\n";
    }
    return out;
}

std::string heightsText(const Network& network, const Adjustment& adjustment) {
    std::string out;
    for (const AdjustedPoint& point : adjustment.points) {
        if (point.role != PointRole::Adjusted && point.role != PointRole::Weighted) {
            continue;
        }
        out += network.points[point.mark].name + "\t" + fixedText(point.heightM, 5) + "\t" +
               fixedText(point.sigmaMm, 2) + "\n";
    }
    out += "s0\t" + (adjustment.s0Mm ? fixedText(*adjustment.s0Mm, 2) : std::string("-")) + "\t" +
           std::to_string(adjustment.degreesOfFreedom) + "\n";
    return out;
}

} // namespace tarquela::network
