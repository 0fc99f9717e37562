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

    for (int j = n - 1; j >= 0; --j) {
        const int begin = columnStart_[j];
        const int end = columnStart_[j + 1];
        // Off the diagonal first: each needs only later columns, already done.
        for (int p = begin; p < end; ++p) {
            const int i = rows_[p];
            double sum = 0;
            for (int q = begin; q < end; ++q) {
                const int k = rows_[q];
                const double zik = i == k ? diagonal_[static_cast<std::size_t>(i)]
                                          : permuted(std::max(i, k), std::min(i, k));
                sum += values[q] * zik;
            }
            lower_[static_cast<std::size_t>(p)] = -sum;
        }
        double sum = 0;
        for (int p = begin; p < end; ++p) {
            sum += values[p] * lower_[static_cast<std::size_t>(p)];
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
