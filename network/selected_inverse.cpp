#include "selected_inverse.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tarquela::network {

SelectedInverse::SelectedInverse(const NormalFactor& factor) {
    const NormalMatrix& l = factor.matrixL().nestedExpression();
    const auto& d = factor.vectorD();
    const int n = static_cast<int>(l.cols());
    columnStart_ = l.outerIndexPtr();
    rows_ = l.innerIndexPtr();
    const double* values = l.valuePtr();
    if (!l.isCompressed()) {
        throw std::logic_error("the factor is not compressed");
    }

    permutation_.resize(static_cast<std::size_t>(n));
    for (int a = 0; a < n; ++a) {
        permutation_[static_cast<std::size_t>(a)] = factor.permutationP().indices()(a);
    }
    diagonal_.assign(static_cast<std::size_t>(n), 0.0);
    lower_.assign(static_cast<std::size_t>(columnStart_[n]), 0.0);

    // Column j's rows, by their place in it, for the walk down the columns they name.
    std::vector<int> place(static_cast<std::size_t>(n), -1);
    std::vector<double> sums;
    for (int j = n - 1; j >= 0; --j) {
        const int begin = columnStart_[j];
        const int m = columnStart_[j + 1] - begin;
        sums.assign(static_cast<std::size_t>(m), 0.0);
        for (int a = 0; a < m; ++a) {
            place[static_cast<std::size_t>(rows_[begin + a])] = a;
        }
        // Z_ij = −Σ_k L_kj Z_ik over the rows i, k of column j: the term k = i from the
        // diagonal, and each pair i < k once, from column i, where Z_ki is kept.
        for (int a = 0; a < m; ++a) {
            const int i = rows_[begin + a];
            const double lij = values[begin + a];
            sums[static_cast<std::size_t>(a)] += lij * diagonal_[static_cast<std::size_t>(i)];
            for (int q = columnStart_[i]; q < columnStart_[i + 1]; ++q) {
                const int b = place[static_cast<std::size_t>(rows_[q])];
                if (b < 0) {
                    continue;
                }
                const double zki = lower_[static_cast<std::size_t>(q)];
                sums[static_cast<std::size_t>(a)] += values[begin + b] * zki;
                sums[static_cast<std::size_t>(b)] += lij * zki;
            }
        }
        double sum = 0;
        for (int a = 0; a < m; ++a) {
            place[static_cast<std::size_t>(rows_[begin + a])] = -1;
            lower_[static_cast<std::size_t>(begin + a)] = -sums[static_cast<std::size_t>(a)];
            sum += values[begin + a] * lower_[static_cast<std::size_t>(begin + a)];
        }
        diagonal_[static_cast<std::size_t>(j)] = 1.0 / d(j) - sum;
    }
}

double SelectedInverse::permuted(int i, int j) const {
    const int* first = rows_ + columnStart_[j];
    const int* last = rows_ + columnStart_[j + 1];
    const int* found = std::lower_bound(first, last, i);
    if (found == last || *found != i) {
        throw std::logic_error("entry off the pattern of the factor");
    }
    return lower_[static_cast<std::size_t>(found - rows_)];
}

double SelectedInverse::at(int a, int b) const {
    int i = permutation_[static_cast<std::size_t>(a)];
    int j = permutation_[static_cast<std::size_t>(b)];
    if (i == j) {
        return diagonal_[static_cast<std::size_t>(i)];
    }
    if (i < j) {
        std::swap(i, j);
    }
    return permuted(i, j);
}

} // namespace tarquela::network
