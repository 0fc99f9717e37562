#include "adjustment.h"

#include "book_language.h"
#include "datum.h"
#include "network_graph.h"
#include "selected_inverse.h"
#include "source_text.h"
#include "statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarquela::network {
namespace {

constexpr std::size_t kNoUnknown = static_cast<std::size_t>(-1);
// Below this an observation is taken as uncontrolled: nothing else checks it.
constexpr double kUncontrolled = 1e-9;
// GNU Gama's grades of control, f in %: uncontrolled below 0.1, weakly controlled
// below 5 (manual, "Identification of weak network elements").
constexpr double kGamaUncontrolledPercent = 0.1;
constexpr double kGamaWeaklyControlledPercent = 5;

std::string joinedNames(const Network& network, const std::vector<std::size_t>& marks) {
    std::string text;
    for (std::size_t mark : marks) {
        text += (text.empty() ? "" : ", ") + network.points[mark].name;
    }
    return text;
}

std::string observationName(const Network& network, std::size_t index) {
    const Observation& observation = network.observations[index];
    return said(TARQUELA_TRANSLATE_NOOP("tarquela", "Observación %1 (%2 - %3)"),
                {std::to_string(index + 1), observation.from, observation.to});
}

// What the adjustment works with, once the network has been checked.
struct Setup {
    NetworkGraph graph;
    std::vector<PointRole> roles;                    // per mark
    std::vector<std::optional<Decimal>> approximate; // per mark, metres
    std::vector<std::size_t> unknown;                // per mark: its unknown, or kNoUnknown
    std::size_t unknowns = 0;
    std::vector<double> sigmaMm;      // per observation
    std::vector<double> misclosureMm; // per observation, l
    std::vector<std::string> held;
};

std::optional<AdjustmentRefusal> check(const Network& network, const NetworkIndex& index,
                                       Setup& setup) {
    std::string unknownPoint;
    if (!buildGraph(network, index, setup.graph, unknownPoint)) {
        return AdjustmentRefusal{
            said(TARQUELA_TRANSLATE_NOOP(
                     "tarquela", "El punto %1 no está en el registro de puntos, o está dos veces."),
                 {unknownPoint}),
            {unknownPoint}};
    }
    const NetworkGraph& graph = setup.graph;
    const std::size_t marks = network.points.size();

    setup.sigmaMm.reserve(network.observations.size());
    setup.misclosureMm.reserve(network.observations.size());
    for (std::size_t i = 0; i < network.observations.size(); ++i) {
        auto sigma = observationSigmaMm(network, i);
        if (const auto* reason = std::get_if<std::string>(&sigma)) {
            return AdjustmentRefusal{said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1: %2"),
                                          {observationName(network, i), *reason}),
                                     {}};
        }
        setup.sigmaMm.push_back(std::get<double>(sigma));
    }

    setup.roles.assign(marks, PointRole::Adjusted);
    for (std::size_t i = 0; i < marks; ++i) {
        const BenchMark& mark = network.points[i];
        if (graph.part[i] == NetworkGraph::kNone || !mark.fixed) {
            continue;
        }
        if (!mark.height) {
            return AdjustmentRefusal{
                said(TARQUELA_TRANSLATE_NOOP("tarquela", "El punto fijo %1 no tiene cota."),
                     {mark.name}),
                {mark.name}};
        }
        const bool weighted =
            network.settings.weightFixedPoints && mark.sigmaMm && mark.sigmaMm->coefficient() > 0;
        setup.roles[i] = weighted ? PointRole::Weighted : PointRole::Fixed;
    }

    const auto defects = partsWithoutDatum(network, graph);
    if (!defects.empty() && !network.settings.holdOnePointWhenFree) {
        std::vector<std::size_t> all;
        std::string parts;
        for (const auto& part : defects) {
            all.insert(all.end(), part.begin(), part.end());
            parts += (parts.empty() ? "" : "; ") + joinedNames(network, part);
        }
        AdjustmentRefusal refusal{
            said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                         "La red no tiene ningún punto fijo que le dé la cota en: "
                                         "%1."),
                 {parts}),
            {}};
        for (std::size_t mark : all) {
            refusal.points.push_back(network.points[mark].name);
        }
        return refusal;
    }
    for (const auto& part : defects) {
        // Minimal constraints: the first mark of the part that has a height is held.
        const auto known = std::find_if(part.begin(), part.end(), [&](std::size_t mark) {
            return network.points[mark].height.has_value();
        });
        if (known == part.end()) {
            AdjustmentRefusal refusal{
                said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                             "Ningún punto de %1 tiene cota para fijar la red."),
                     {joinedNames(network, part)}),
                {}};
            for (std::size_t mark : part) {
                refusal.points.push_back(network.points[mark].name);
            }
            return refusal;
        }
        setup.roles[*known] = PointRole::Held;
        setup.held.push_back(network.points[*known].name);
    }

    // Approximate heights, exactly, outward from the marks that give the datum.
    setup.approximate.assign(marks, std::nullopt);
    std::vector<std::size_t> queue;
    for (std::size_t i = 0; i < marks; ++i) {
        if (graph.part[i] != NetworkGraph::kNone && setup.roles[i] != PointRole::Adjusted) {
            setup.approximate[i] = network.points[i].height;
            queue.push_back(i);
        }
    }
    try {
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const std::size_t mark = queue[head];
            for (std::size_t o : graph.incident[mark]) {
                const std::size_t next = graph.other(o, mark);
                if (setup.approximate[next]) {
                    continue;
                }
                const Decimal difference = network.observations[o].difference;
                setup.approximate[next] = graph.from[o] == mark
                                              ? *setup.approximate[mark] + difference
                                              : *setup.approximate[mark] - difference;
                queue.push_back(next);
            }
        }
        for (std::size_t o = 0; o < network.observations.size(); ++o) {
            const Decimal l = network.observations[o].difference -
                              (*setup.approximate[graph.to[o]] - *setup.approximate[graph.from[o]]);
            setup.misclosureMm.push_back(l.toDouble() * 1000.0);
        }
    } catch (const DecimalRangeError&) {
        return AdjustmentRefusal{
            said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                         "Las cotas de la red salen del rango de cálculo exacto.")),
            {}};
    }

    setup.unknown.assign(marks, kNoUnknown);
    for (std::size_t i = 0; i < marks; ++i) {
        if (graph.part[i] != NetworkGraph::kNone &&
            (setup.roles[i] == PointRole::Adjusted || setup.roles[i] == PointRole::Weighted)) {
            setup.unknown[i] = setup.unknowns++;
        }
    }
    return std::nullopt;
}

} // namespace

std::variant<double, std::string> observationSigmaMm(const Network& network, std::size_t index) {
    const AdjustmentSettings& settings = network.settings;
    const Observation& observation = network.observations[index];
    const double sigma0 = settings.aprioriSigmaMm.toDouble();
    if (!(sigma0 > 0)) {
        return said(TARQUELA_TRANSLATE_NOOP(
            "tarquela", "la desviación típica a priori debe ser mayor que cero."));
    }
    double sigma = 0;
    if (settings.weights == WeightBasis::Given && observation.sigmaMm) {
        sigma = observation.sigmaMm->toDouble();
    } else if (settings.weights == WeightBasis::SetUps) {
        if (!observation.setUps) {
            return said(TARQUELA_TRANSLATE_NOOP("tarquela", "no tiene número de estaciones."));
        }
        sigma = sigma0 * std::sqrt(static_cast<double>(*observation.setUps));
    } else {
        if (!observation.lengthKm) {
            return said(
                settings.weights == WeightBasis::Given
                    ? TARQUELA_TRANSLATE_NOOP("tarquela", "no tiene desviación típica ni longitud.")
                    : TARQUELA_TRANSLATE_NOOP("tarquela", "no tiene longitud."));
        }
        sigma = sigma0 * std::sqrt(observation.lengthKm->toDouble());
    }
    if (!(sigma > 0) || !std::isfinite(sigma)) {
        return said(TARQUELA_TRANSLATE_NOOP(
            "tarquela", "su desviación típica sería nula: no se le puede dar peso."));
    }
    return sigma;
}

std::variant<Adjustment, AdjustmentRefusal> adjust(const Network& network) {
    return adjust(network, NetworkIndex(network));
}

std::variant<Adjustment, AdjustmentRefusal> adjust(const Network& network, const NetworkIndex& marks) {
    if (network.observations.empty()) {
        return AdjustmentRefusal{
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "La red no tiene observaciones que compensar.")),
            {}};
    }
    Setup setup;
    if (auto refusal = check(network, marks, setup)) {
        return *refusal;
    }
    const NetworkGraph& graph = setup.graph;
    const AdjustmentSettings& settings = network.settings;
    const double sigma0 = settings.aprioriSigmaMm.toDouble();
    const std::size_t m = network.observations.size();
    const int u = static_cast<int>(setup.unknowns);

    std::vector<double> weight(m);
    for (std::size_t o = 0; o < m; ++o) {
        weight[o] = (sigma0 * sigma0) / (setup.sigmaMm[o] * setup.sigmaMm[o]);
    }
    // Weighted fixed marks: an observation of the height itself, whose misclosure is 0
    // since the approximate height is the register's.
    std::vector<double> markWeight(network.points.size(), 0.0);
    std::size_t markObservations = 0;
    for (std::size_t i = 0; i < network.points.size(); ++i) {
        if (setup.roles[i] == PointRole::Weighted && graph.part[i] != NetworkGraph::kNone) {
            const double sigma = network.points[i].sigmaMm->toDouble();
            markWeight[i] = (sigma0 * sigma0) / (sigma * sigma);
            ++markObservations;
        }
    }

    // Normal equations.
    std::vector<Eigen::Triplet<double>> triplets;
    triplets.reserve(3 * m + network.points.size());
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(u);
    for (std::size_t o = 0; o < m; ++o) {
        const std::size_t a = setup.unknown[graph.from[o]];
        const std::size_t b = setup.unknown[graph.to[o]];
        if (graph.from[o] == graph.to[o]) {
            continue; // a loop closed on one mark: no unknown in it
        }
        const double p = weight[o];
        const double pl = p * setup.misclosureMm[o];
        if (a != kNoUnknown) {
            triplets.emplace_back(static_cast<int>(a), static_cast<int>(a), p);
            rhs(static_cast<int>(a)) -= pl;
        }
        if (b != kNoUnknown) {
            triplets.emplace_back(static_cast<int>(b), static_cast<int>(b), p);
            rhs(static_cast<int>(b)) += pl;
        }
        if (a != kNoUnknown && b != kNoUnknown) {
            // Lower triangle only: the factorisation reads no more.
            triplets.emplace_back(static_cast<int>(std::max(a, b)),
                                  static_cast<int>(std::min(a, b)), -p);
        }
    }
    for (std::size_t i = 0; i < network.points.size(); ++i) {
        if (markWeight[i] > 0) {
            const int a = static_cast<int>(setup.unknown[i]);
            triplets.emplace_back(a, a, markWeight[i]);
        }
    }

    Eigen::VectorXd x = Eigen::VectorXd::Zero(u);
    NormalFactor factor;
    std::optional<SelectedInverse> inverse;
    if (u > 0) {
        NormalMatrix normal(u, u);
        normal.setFromTriplets(triplets.begin(), triplets.end());
        factor.compute(normal);
        bool sound = factor.info() == Eigen::Success;
        if (sound) {
            const auto& d = factor.vectorD();
            const double largest = d.cwiseAbs().maxCoeff();
            sound = (d.array() > largest * 1e-13).all();
        }
        if (!sound) {
            return AdjustmentRefusal{
                said(TARQUELA_TRANSLATE_NOOP(
                    "tarquela", "Las ecuaciones normales de la red no tienen solución única.")),
                {}};
        }
        x = factor.solve(rhs);
        inverse.emplace(factor);
    }

    Adjustment result;
    result.unknowns = setup.unknowns;
    result.sigma0Mm = sigma0;
    result.heldPoints = setup.held;
    result.confidence = settings.confidence.toDouble();
    result.snoopingSignificance = settings.snoopingSignificance.toDouble();
    result.snoopingPower = settings.snoopingPower.toDouble();
    result.noncentrality = baardaNoncentrality(result.snoopingSignificance, result.snoopingPower);
    const auto cofactor = [&](std::size_t a, std::size_t b) {
        return inverse->at(static_cast<int>(a), static_cast<int>(b));
    };
    const auto correction = [&](std::size_t mark) {
        const std::size_t a = setup.unknown[mark];
        return a == kNoUnknown ? 0.0 : x(static_cast<int>(a));
    };

    // Residuals and vᵀPv.
    std::vector<double> residual(m);
    double pvv = 0;
    for (std::size_t o = 0; o < m; ++o) {
        residual[o] = correction(graph.to[o]) - correction(graph.from[o]) - setup.misclosureMm[o];
        pvv += weight[o] * residual[o] * residual[o];
    }
    for (std::size_t i = 0; i < network.points.size(); ++i) {
        if (markWeight[i] > 0) {
            pvv += markWeight[i] * correction(i) * correction(i);
        }
    }
    result.weightedSquareSum = pvv;
    result.degreesOfFreedom = static_cast<int>(m + markObservations) - u;
    const double alpha0 = result.snoopingSignificance;
    if (result.degreesOfFreedom > 0) {
        const double f = result.degreesOfFreedom;
        result.s0Mm = std::sqrt(pvv / f);
        GlobalTest test;
        test.statistic = pvv / (sigma0 * sigma0);
        if (settings.globalTestByBMethod) {
            // One-tailed: only too large a vᵀPv says the model is wrong.
            test.byBMethod = true;
            test.upper = bMethodCriticalValue(result.noncentrality, result.snoopingPower, f);
            test.significance = chiSquaredUpperTail(test.upper, f);
            test.passed = test.statistic <= test.upper;
        } else {
            const double alpha = 1.0 - result.confidence;
            test.significance = alpha;
            test.lower = chiSquaredQuantile(alpha / 2, f);
            test.upper = chiSquaredQuantile(1 - alpha / 2, f);
            test.passed = test.statistic >= test.lower && test.statistic <= test.upper;
        }
        result.globalTest = test;
    }
    // Studentized residuals need s₀ with at least two degrees of freedom (τ with f − 1).
    result.studentized = settings.aposterioriSigma && result.degreesOfFreedom >= 2;
    result.criticalValue = result.studentized
                               ? tauQuantile(1 - alpha0 / 2, result.degreesOfFreedom)
                               : normalQuantile(1 - alpha0 / 2);
    const double sqrtLambda0 = std::sqrt(result.noncentrality);
    const double sigmaOfResults = settings.aposterioriSigma && result.s0Mm ? *result.s0Mm : sigma0;
    const double sigmaOfTests = result.studentized ? *result.s0Mm : sigma0;

    result.points.reserve(network.points.size());
    for (std::size_t i = 0; i < network.points.size(); ++i) {
        if (graph.part[i] == NetworkGraph::kNone) {
            continue;
        }
        AdjustedPoint point;
        point.mark = i;
        point.role = setup.roles[i];
        point.heightM = setup.approximate[i]->toDouble() + correction(i) / 1000.0;
        if (setup.unknown[i] != kNoUnknown) {
            point.sigmaMm = sigmaOfResults *
                            std::sqrt(std::max(0.0, cofactor(setup.unknown[i], setup.unknown[i])));
        }
        if (point.role == PointRole::Weighted) {
            point.shiftMm = correction(i);
        }
        result.points.push_back(point);
    }

    result.observations.reserve(m);
    for (std::size_t o = 0; o < m; ++o) {
        AdjustedObservation adjusted;
        const std::size_t a = setup.unknown[graph.from[o]];
        const std::size_t b = setup.unknown[graph.to[o]];
        double qAdjusted = 0;
        if (graph.from[o] != graph.to[o]) {
            if (a != kNoUnknown) {
                qAdjusted += cofactor(a, a);
            }
            if (b != kNoUnknown) {
                qAdjusted += cofactor(b, b);
            }
            if (a != kNoUnknown && b != kNoUnknown) {
                qAdjusted -= 2 * cofactor(a, b);
            }
        }
        const double q = 1.0 / weight[o];
        const double qResidual = std::max(0.0, q - qAdjusted);
        adjusted.residualMm = residual[o];
        adjusted.adjustedM = network.observations[o].difference.toDouble() + residual[o] / 1000.0;
        adjusted.sigmaMm = setup.sigmaMm[o];
        adjusted.adjustedSigmaMm = sigmaOfResults * std::sqrt(std::max(0.0, qAdjusted));
        adjusted.redundancy = std::clamp(weight[o] * qResidual, 0.0, 1.0);
        adjusted.controlPercent = 100 * (1 - std::sqrt(1 - adjusted.redundancy));
        adjusted.control = adjusted.controlPercent < kGamaUncontrolledPercent
                               ? Control::Uncontrolled
                           : adjusted.controlPercent < kGamaWeaklyControlledPercent
                               ? Control::WeaklyControlled
                               : Control::Controlled;
        if (adjusted.redundancy > kUncontrolled) {
            const double w = residual[o] / (sigmaOfTests * std::sqrt(qResidual));
            adjusted.standardized = w;
            adjusted.minimalBiasMm =
                sqrtLambda0 * setup.sigmaMm[o] / std::sqrt(adjusted.redundancy);
            if (std::abs(w) > result.criticalValue) {
                result.flagged.push_back(o);
            }
        }
        result.observations.push_back(adjusted);
    }
    std::sort(result.flagged.begin(), result.flagged.end(), [&](std::size_t a, std::size_t b) {
        return std::abs(*result.observations[a].standardized) >
               std::abs(*result.observations[b].standardized);
    });
    if (!result.flagged.empty()) {
        result.likelyBlunder = result.flagged.front();
    }
    return result;
}

} // namespace tarquela::network
