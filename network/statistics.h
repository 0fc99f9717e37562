#pragma once

// Quantiles of the distributions an adjustment is tested with, from Boost.Math.

namespace tarquela::network {

// x with P(X ≤ x) = p.
double normalQuantile(double p);
double chiSquaredQuantile(double p, double degreesOfFreedom);
// Pope's τ with f degrees of freedom: τ = t √f / √(f − 1 + t²), t Student's with f − 1.
// f must be at least 2.
double tauQuantile(double p, double degreesOfFreedom);

} // namespace tarquela::network
