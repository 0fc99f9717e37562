#pragma once

// Entries of the inverse of a sparse normal matrix without forming the inverse.
//
// The standard deviations of the adjusted heights need only the diagonal of N⁻¹, and
// the redundancy numbers only its entries at the pairs of points that an observation
// joins. Every one of those lies on the sparsity pattern of N's Cholesky factor L, and
// the inverse restricted to that pattern follows from L and D alone, column by column
// from the last (Takahashi, Fagan and Chen, 1973): with N = L D Lᵀ (L unit lower),
//   Z_ij = −Σ_k L_kj Z_ik            (i > j, both on the pattern of column j)
//   Z_jj = 1/D_j − Σ_k L_kj Z_kj
// where k runs over the rows of column j. Each Z_ik needed there is kept in column
// min(i, k), on its pattern (the rows of a column of L below any of its rows r are rows
// of column r), so it is found by walking that column once. The work is of the order of
// the factorisation's, where a dense inverse would cost n² memory and n³ time.

#include <Eigen/SparseCholesky>

#include <vector>

namespace tarquela::network {

using NormalMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
using NormalFactor = Eigen::SimplicialLDLT<NormalMatrix, Eigen::Lower, Eigen::AMDOrdering<int>>;

class SelectedInverse {
public:
    // `factor` must have factorised its matrix successfully.
    explicit SelectedInverse(const NormalFactor& factor);

    // (N⁻¹)_ab for unknowns a and b in N's own numbering. (a, b) must be on the
    // pattern of the factor: the diagonal, or a pair that N itself couples.
    double at(int a, int b) const;

private:
    // Z_ij in the factor's (permuted) numbering, i > j on the pattern.
    double permuted(int i, int j) const;

    const int* columnStart_ = nullptr;
    const int* rows_ = nullptr;
    std::vector<int> permutation_; // N's unknown a is the factor's permutation_[a]
    std::vector<double> diagonal_; // Z_jj
    std::vector<double> lower_;    // Z_ij beside L_ij
};

} // namespace tarquela::network
