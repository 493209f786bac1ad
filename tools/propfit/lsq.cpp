/*
 * Solves the weighted system without ever forming normal equations: rows are multiplied by their
 * weights and columns normalised, Householder reflections turn R upper triangular while y goes
 * through the same reflections, and back substitution reads x from the top n rows. Q is never
 * stored. The false returns ahead of back substitution leave x untouched.
 */
#include "lsq.h"

#include <cmath>

bool solveLeastSquares(const std::vector<std::vector<double>>& A, const std::vector<double>& b,
                       const std::vector<double>& w, std::vector<double>& x)
{
    const size_t m = A.size();
    if (m == 0) return false;
    const size_t n = A[0].size();
    if (n == 0 || m < n) return false;
    std::vector<std::vector<double>> R(m, std::vector<double>(n));
    std::vector<double> y(m);
    for (size_t i = 0; i < m; ++i) {
        for (size_t j = 0; j < n; ++j) R[i][j] = w[i] * A[i][j];
        y[i] = w[i] * b[i];
    }
    // Scale every column to unit norm; undo on the solution.
    std::vector<double> scale(n, 1.0);
    for (size_t j = 0; j < n; ++j) {
        double s = 0.0;
        for (size_t i = 0; i < m; ++i) s += R[i][j] * R[i][j];
        s = std::sqrt(s);
        // A zero column belongs to an unknown that no weighted row depends on, and it could not be
        // normalised.
        if (s == 0.0) return false;
        scale[j] = s;
        for (size_t i = 0; i < m; ++i) R[i][j] /= s;
    }
    for (size_t k = 0; k < n; ++k) {
        double norm = 0.0;
        for (size_t i = k; i < m; ++i) norm += R[i][k] * R[i][k];
        norm = std::sqrt(norm);
        if (norm < 1e-13) return false;
        // Opposite signs make v[k] a sum of magnitudes, so nothing cancels: a column (3, 4) gives
        // alpha = -5, v = (8, 4), and reflects to (-5, 0).
        const double alpha = R[k][k] > 0 ? -norm : norm;
        std::vector<double> v(m, 0.0);
        v[k] = R[k][k] - alpha;
        for (size_t i = k + 1; i < m; ++i) v[i] = R[i][k];
        double vv = 0.0;
        for (size_t i = k; i < m; ++i) vv += v[i] * v[i];
        if (vv == 0.0) continue;
        for (size_t j = k; j < n; ++j) {
            double d = 0.0;
            for (size_t i = k; i < m; ++i) d += v[i] * R[i][j];
            d = 2.0 * d / vv;
            for (size_t i = k; i < m; ++i) R[i][j] -= d * v[i];
        }
        double d = 0.0;
        for (size_t i = k; i < m; ++i) d += v[i] * y[i];
        d = 2.0 * d / vv;
        for (size_t i = k; i < m; ++i) y[i] -= d * v[i];
    }
    x.assign(n, 0.0);
    for (size_t kk = n; kk-- > 0;) {
        double s = y[kk];
        for (size_t j = kk + 1; j < n; ++j) s -= R[kk][j] * x[j];
        if (std::fabs(R[kk][kk]) < 1e-14) return false;
        x[kk] = s / R[kk][kk];
    }
    // The columns were divided by scale, so the solution found belongs to x times scale.
    for (size_t j = 0; j < n; ++j) x[j] /= scale[j];
    return true;
}
