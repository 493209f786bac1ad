/*
 * Evaluates a valve's polynomial characteristic and finds operating points on it by bisection. The
 * clamped form calls valve_poly and the tapered form blends the clamped one, while solve_poly and
 * solve_dpkv halve an interval whose ends must give opposite signs.
 */
#include "calc_poly.h"

#include <cmath>

#include "calc_run.h"
#include "calc_util.h"
#include "calc_valves.h"

namespace {
constexpr int kSolverPasses = 100;
constexpr double kKvTolerance = 1e-6;
}  // namespace

// Horner form: with k 1, k1 2, k2 3 and the rest 0, x = 2 gives 1 + 2 * (2 + 2 * 3) = 17.
double valve_poly(const LineComponent& rec, double x) {
  return rec.k + x * (rec.k1 + x * (rec.k2 + x * (rec.k3 + x * (rec.k4 + x * rec.k5))));
}

double valve_poly_clamped(const LineComponent& rec, double x, double lo, double hi, double ylo,
                          double yhi) {
  if (x <= lo) return ylo;
  if (x > hi) return yhi;
  return valve_poly(rec, x);
}

double lin_interp(double x, double x0, double x1, double y0, double y1) {
  if (x1 == x0) return y0;
  return (y1 - y0) * (x - x0) / (x1 - x0) + y0;
}

double valve_poly_tapered(const LineComponent& rec, double x, double lo, double hi, double pct1,
                          double pct2, double ylo, double yhi) {
  double y = valve_poly_clamped(rec, x, lo, hi, ylo, yhi);
  if (pct1 > 0) {
    const double xa = lo + (hi - lo) * pct1 / 100.0;
    // Here y is the polynomial at x itself, so the blend meets it without a jump at xa. With lo 0,
    // hi 50 and pct1 10, xa is 5, and x = 2.5 gives the mean of ylo and the polynomial at 2.5.
    if (lo <= x && x <= xa) y = lin_interp(x, lo, xa, ylo, y);
  }
  if (pct2 > 0) {
    const double xb = lo + (hi - lo) * pct2 / 100.0;
    if (xb <= x && x <= hi) y = lin_interp(x, xb, hi, y, yhi);
  }
  return y;
}

int solve_poly(const LineComponent& rec, double* x, double y, double lo, double hi) {
  double xm = (lo + hi) / 2.0;
  double fLo = valve_poly(rec, lo) - y;
  double fHi = valve_poly(rec, hi) - y;
  for (int pass = 0; pass < kSolverPasses; ++pass) {
    const double fm = valve_poly(rec, xm) - y;
    // Each halving keeps the ends on opposite signs, so this can only hold in the first pass.
    if (sign(fLo) == sign(fHi)) {
      *x = std::fabs(fLo) < std::fabs(fHi) ? lo : hi;
      return 0;
    }
    if (sign(fm) == sign(fLo)) {
      lo = xm;
      fLo = fm;
      xm += (hi - xm) / 2.0;
    } else {
      hi = xm;
      fHi = fm;
      xm += (lo - xm) / 2.0;
    }
  }
  calc_iter_log("solve_poly", 0, kSolverPasses);
  *x = xm;
  return 1;
}

int solve_dpkv(LineComponent& rec, double* x, double* kv, double lo, double hi, double p_out,
               int family, ValveKvCurve curve) {
  int status = 0;
  if (*x < lo) status = -1;
  if (*x > hi) status = 1;
  if (status != 0) {
    *kv = curve(rec, *x);
    return status;
  }
  double fLo = curve(rec, lo) - kv_by_medium(rec, lo, p_out, family);
  double fHi = curve(rec, hi) - kv_by_medium(rec, hi, p_out, family);
  double xm = *x;
  int left = kSolverPasses;
  while (left > 0) {
    *x = xm;
    *kv = curve(rec, xm);
    const double f = *kv - kv_by_medium(rec, xm, p_out, family);
    --left;
    if (sign(fLo) == sign(fHi)) {
      if (std::fabs(fLo) < std::fabs(fHi)) {
        xm = lo;
        status = -1;
      } else {
        xm = hi;
        status = 1;
      }
      *x = xm;
      *kv = curve(rec, xm);
      return status;
    }
    if (sign(f) == sign(fLo)) {
      lo = xm;
      fLo = f;
      xm += (hi - xm) / 2.0;
    } else {
      hi = xm;
      fHi = f;
      xm += (lo - xm) / 2.0;
    }
    // Ends the search with *x and *kv from the point just tested, not from the xm already moved
    // on. Running out of passes also returns 0.
    if (std::fabs(f) <= kKvTolerance) break;
  }
  calc_iter_log("solve_dpkv", left, kSolverPasses);
  return 0;
}
