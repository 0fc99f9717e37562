// The selected inverse against Eigen's dense inverse of the same matrix.

#include "selected_inverse.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace tarquela::network {
namespace {

// The normal matrix of a random levelling network: 60 marks in a chain (so it is
// connected) with 90 more sections between random marks and random weights, one mark
// weighted to the datum. Every entry on the diagonal and at every section's pair must
// equal the dense inverse's.
TEST(SelectedInverse, MatchesTheDenseInverseOnTheDiagonalAndAtEverySection) {
    constexpr int n = 60;
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> mark(0, n - 1);
    std::uniform_real_distribution<double> weight(0.2, 5.0);
    std::vector<std::pair<int, int>> sections;
    for (int i = 1; i < n; ++i) {
        sections.emplace_back(i - 1, i);
    }
    while (sections.size() < 150) {
        const int a = mark(random);
        const int b = mark(random);
        if (a != b) {
            sections.emplace_back(a, b);
        }
    }
    Eigen::MatrixXd dense = Eigen::MatrixXd::Zero(n, n);
    std::vector<Eigen::Triplet<double>> triplets;
    for (const auto& [a, b] : sections) {
        const double p = weight(random);
        dense(a, a) += p;
        dense(b, b) += p;
        dense(a, b) -= p;
        dense(b, a) -= p;
        triplets.emplace_back(a, a, p);
        triplets.emplace_back(b, b, p);
        triplets.emplace_back(std::max(a, b), std::min(a, b), -p);
    }
    dense(7, 7) += 1.0;
    triplets.emplace_back(7, 7, 1.0);
    NormalMatrix normal(n, n);
    normal.setFromTriplets(triplets.begin(), triplets.end());
    NormalFactor factor(normal);
    ASSERT_EQ(factor.info(), Eigen::Success);

    const SelectedInverse selected(factor);
    const Eigen::MatrixXd inverse = dense.inverse();
    for (int a = 0; a < n; ++a) {
        EXPECT_NEAR(selected.at(a, a), inverse(a, a), 1e-9 * inverse(a, a)) << a;
    }
    for (const auto& [a, b] : sections) {
        EXPECT_NEAR(selected.at(a, b), inverse(a, b), 1e-9 * inverse(a, a)) << a << "," << b;
        EXPECT_EQ(selected.at(a, b), selected.at(b, a));
    }
}

} // namespace
} // namespace tarquela::network
