#pragma once
// Valve characteristics given as a polynomial of degree five (coefficients
// k .. k5 of the record, constant term first), its clamped and tapered
// forms, and two bisection solvers: the inverse of the polynomial, and the
// operating pressure drop at which a valve's kv curve meets the kv that the
// line's mass flow needs.
//
// The argument of the polynomial depends on the valve type: the opening in
// per cent (regulating valves, large spring-loaded check valves), the
// pressure drop in bar (main and servo valves, non-return valves) or the
// set-point offset in bar (pressure regulators).

#include "calc_records.h"

// A valve's kv (m3/h) at a pressure drop (bar).
using ValveKvCurve = double (*)(const LineComponent& rec, double dp);

double valve_poly(const LineComponent& rec, double x);
// ylo when x <= lo, yhi when x > hi, the polynomial in between.
double valve_poly_clamped(const LineComponent& rec, double x, double lo, double hi, double ylo,
                          double yhi);
// The straight line through (x0, y0) and (x1, y1) at x; y0 when x0 == x1.
double lin_interp(double x, double x0, double x1, double y0, double y1);
// The clamped polynomial blended linearly into ylo over the first pct1 per
// cent of [lo, hi] and into yhi over the part above pct2 per cent.
double valve_poly_tapered(const LineComponent& rec, double x, double lo, double hi, double pct1,
                          double pct2, double ylo, double yhi);

// x in [lo, hi] with valve_poly(x) == y, by 100 halvings: answers 1 and the
// point in *x. When the ends do not bracket y: 0, and *x the end whose value
// lies nearer to y.
int solve_poly(const LineComponent& rec, double* x, double y, double lo, double hi);

// The pressure drop x in [lo, hi] at which curve(rec, x) equals the kv the
// line's flow needs at x (kv_by_medium). *x holds the starting point on
// entry. Answers 0 when the search ran (*x the last point evaluated, *kv the
// curve there); -1 or 1 when the start lies below lo or above hi (nothing
// searched, *kv the curve at the start) or when the ends do not bracket a
// root (*x the nearer end lo or the end hi).
int solve_dpkv(LineComponent& rec, double* x, double* kv, double lo, double hi, double p_out,
               int family, ValveKvCurve curve);
