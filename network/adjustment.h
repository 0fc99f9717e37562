#pragma once

// The least-squares adjustment of a levelling network by observation equations.
//
// Each observed height difference gives one equation, H_to − H_from = Δh + v, weighted
// p = σ₀²/σ² by the basis of the settings (σ = σ₀√K, σ₀√n or the given σ). The unknowns
// are corrections, in mm, to approximate heights carried exactly in decimal from the
// fixed marks along the observations, so that the misclosures l = Δh − (H⁰_to − H⁰_from)
// are exact and small, and the double-precision solution loses nothing to the size of
// the heights. The normal equations N x = Aᵀ P l are solved with a sparse LDLᵀ
// factorisation (Eigen's SimplicialLDLT, AMD ordering). Fixed marks are held, or, when
// the settings weigh them and they have a σ, enter as observations of their own heights.
//
// The statistics are those of a textbook adjustment report:
//   s₀ = √(vᵀPv / f), f = observations − unknowns; the χ² global test of vᵀPv/σ₀² at the
//   chosen confidence, two-tailed, or one-tailed at the significance Baarda's B-method
//   derives from α₀ and β₀; σ of every height, from s₀ or σ₀, with Q = N⁻¹
//   (its diagonal, selected_inverse.h); per observation the residual v, the redundancy
//   number r = p·q_vv (q_vv = 1/p − a Q aᵀ), Baarda's w = v/(σ₀√q_vv) (or Pope's
//   τ = v/(s₀√q_vv) when s₀ is used), its critical value at α₀ (normal, or τ), and the
//   minimal detectable bias ∇ = √λ₀ σ/√r, λ₀ = (z(1−α₀/2) + z(β₀))² (statistics.h).
//   Data snooping names every observation over its critical value, largest first: the
//   first is removed and the network adjusted again, one at a time, since one blunder
//   raises the w of the observations beside it. Each observation is graded as GNU Gama
//   grades it (manual, "Identification of weak network elements"): f = 100 (m_l − m_L)/m_l
//   = 100 (1 − √(1 − r)) %, uncontrolled below 0.1 %, weakly controlled below 5 %.

#include "network.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarquela::network {

enum class PointRole {
    Adjusted, // a free mark, adjusted
    Fixed,    // a fixed mark, held at its height
    Weighted, // a fixed mark weighted by its own σ
    Held,     // a free mark held to give a part without fixed marks its datum
};

struct AdjustedPoint {
    std::size_t mark = 0; // in the register
    PointRole role = PointRole::Adjusted;
    double heightM = 0;
    // Of the adjusted height (0 for a held mark).
    double sigmaMm = 0;
    // Weighted marks: adjusted − register height.
    double shiftMm = 0;
};

// How far the other observations check one (GNU Gama's grading by f).
enum class Control { Controlled, WeaklyControlled, Uncontrolled };

struct AdjustedObservation {
    double residualMm = 0;
    double adjustedM = 0; // Δh + v
    double sigmaMm = 0;   // a priori, from the weight
    double adjustedSigmaMm = 0;
    double redundancy = 0; // r, from 0 (uncontrolled) to 1
    // w (or τ) and ∇: nothing for an observation no other controls (r ≈ 0).
    std::optional<double> standardized;
    std::optional<double> minimalBiasMm;
    double controlPercent = 0; // Gama's f
    Control control = Control::Uncontrolled;
};

struct GlobalTest {
    double statistic = 0; // vᵀPv / σ₀², χ² with f degrees of freedom
    double lower = 0;     // 0 for the B-method's one-tailed test
    double upper = 0;
    bool passed = false;
    double significance = 0.05;
    bool byBMethod = false;
};

struct Adjustment {
    std::vector<AdjustedPoint> points;             // marks the observations reach, register order
    std::vector<AdjustedObservation> observations; // as the network's
    std::size_t unknowns = 0;
    int degreesOfFreedom = 0;
    double weightedSquareSum = 0; // vᵀPv, mm²
    double sigma0Mm = 0;          // a priori
    std::optional<double> s0Mm;   // a posteriori; nothing without redundancy
    std::optional<GlobalTest> globalTest;
    double confidence = 0.95; // of the global test when given
    // Data snooping: α₀, β₀, λ₀ and the critical value of the standardized residuals,
    // and whether they are Pope's studentized residuals (τ) rather than Baarda's w.
    double snoopingSignificance = 0.001;
    double snoopingPower = 0.80;
    double noncentrality = 0;
    double criticalValue = 0;
    bool studentized = false;
    // The observations over the critical value, the largest |w| first; the first is the
    // likely blunder, to be removed before the network is adjusted again.
    std::vector<std::size_t> flagged;
    std::optional<std::size_t> likelyBlunder;
    // Marks held only to give a part of the network its datum.
    std::vector<std::string> heldPoints;
};

// Why a network cannot be adjusted, in Spanish, with the points at fault.
struct AdjustmentRefusal {
    std::string reason;
    std::vector<std::string> points;
};

std::variant<Adjustment, AdjustmentRefusal> adjust(const Network& network);
// The same through `marks`, the network's index (network.h).
std::variant<Adjustment, AdjustmentRefusal> adjust(const Network& network, const NetworkIndex& marks);

// σ of observation `index` in mm by the settings' weight basis, or why there is none.
std::variant<double, std::string> observationSigmaMm(const Network& network, std::size_t index);

} // namespace tarquela::network
