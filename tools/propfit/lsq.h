// Weighted linear least squares by Householder QR with column scaling.
#pragma once

#include <vector>

// Minimises sum_i (w_i (A_i . x - b_i))^2. A is row-major, rows x cols.
// Returns false when the system is rank-deficient or has no rows.
bool solveLeastSquares(const std::vector<std::vector<double>>& A, const std::vector<double>& b,
                       const std::vector<double>& w, std::vector<double>& x);
