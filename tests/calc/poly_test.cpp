// Valve characteristics: the polynomial, its clamped and tapered forms, and
// the two bisection solvers.

#include <gtest/gtest.h>

#include <cmath>

#include "calc_poly.h"
#include "calc_valves.h"
#include "engine_test_support.h"

namespace {

LineComponent poly(double k, double k1, double k2 = 0, double k3 = 0, double k4 = 0,
                   double k5 = 0) {
  LineComponent rec;
  rec.k = k;
  rec.k1 = k1;
  rec.k2 = k2;
  rec.k3 = k3;
  rec.k4 = k4;
  rec.k5 = k5;
  return rec;
}

// kv proportional to the pressure drop: 10 m3/h per bar.
double linearCurve(const LineComponent&, double dp) { return 10.0 * dp; }
// A curve that never reaches the kv the flow needs.
double tinyCurve(const LineComponent&, double) { return 1e-3; }

}  // namespace

TEST(ValvePoly, PolynomialAndItsClampedAndTaperedForms) {
  const LineComponent rec = poly(1, 2, 3, 4, 5, 6);
  // 1 + 2*2 + 3*4 + 4*8 + 5*16 + 6*32
  EXPECT_DOUBLE_EQ(valve_poly(rec, 2.0), 321.0);
  EXPECT_DOUBLE_EQ(valve_poly(rec, 0.0), 1.0);

  const LineComponent lin = poly(0, 1);
  EXPECT_DOUBLE_EQ(valve_poly_clamped(lin, 0.0, 0.0, 10.0, -5.0, 50.0), -5.0);  // x == lo
  EXPECT_DOUBLE_EQ(valve_poly_clamped(lin, 10.0, 0.0, 10.0, -5.0, 50.0), 10.0);  // x == hi
  EXPECT_DOUBLE_EQ(valve_poly_clamped(lin, 10.5, 0.0, 10.0, -5.0, 50.0), 50.0);

  // Tapered on [0, 100] with blends over the first and the last per cent:
  // the ends are ylo and yhi whatever the polynomial says there.
  const LineComponent c = poly(7, 0.5);
  EXPECT_DOUBLE_EQ(valve_poly_tapered(c, 0.0, 0, 100, 1, 99, 0, 80), 0.0);
  EXPECT_DOUBLE_EQ(valve_poly_tapered(c, 100.0, 0, 100, 1, 99, 0, 80), 80.0);
  EXPECT_DOUBLE_EQ(valve_poly_tapered(c, 1.0, 0, 100, 1, 99, 0, 80), 7.5);
  EXPECT_DOUBLE_EQ(valve_poly_tapered(c, 50.0, 0, 100, 1, 99, 0, 80), 32.0);
  // Half-way through the lower blend: half of ylo, half of the polynomial.
  EXPECT_DOUBLE_EQ(valve_poly_tapered(c, 0.5, 0, 100, 1, 99, 0, 80), 0.5 * 7.25);
  // Half-way through the upper blend: half of the polynomial, half of yhi.
  EXPECT_DOUBLE_EQ(valve_poly_tapered(c, 99.5, 0, 100, 1, 99, 0, 80),
                   0.5 * (7 + 0.5 * 99.5) + 0.5 * 80);

  // An empty range gives a defined value, not 0/0.
  const double y = valve_poly_tapered(c, 0.2, 0.2, 0.2, 1, 99, 0, 80);
  EXPECT_TRUE(std::isfinite(y));
  EXPECT_DOUBLE_EQ(lin_interp(3.0, 1.0, 1.0, 4.0, 9.0), 4.0);
  EXPECT_DOUBLE_EQ(lin_interp(2.0, 1.0, 3.0, 4.0, 8.0), 6.0);
}

class ValveSolvers : public EngineTest {};

TEST_F(ValveSolvers, InverseOfThePolynomialHalves100TimesAndLogsIt) {
  enableDump("dbg-itr.txt");
  const LineComponent lin = poly(0, 1);
  double x = -1;
  EXPECT_EQ(solve_poly(lin, &x, 40.0, 0.0, 100.0), 1);
  EXPECT_NEAR(x, 40.0, 1e-12);
  EXPECT_EQ(dump("dbg-itr.txt"), "Routine solve_poly 100 of 100\n");

  // A cubic opening curve, inverted where it is monotonic.
  const LineComponent cubic = poly(0.2, 0.01, 0.002, 0.00003);
  ASSERT_EQ(solve_poly(cubic, &x, 25.0, 0.0, 100.0), 1);
  EXPECT_NEAR(valve_poly(cubic, x), 25.0, 1e-9);

  // Out of reach: the end whose value lies nearer.
  EXPECT_EQ(solve_poly(lin, &x, 130.0, 0.0, 100.0), 0);
  EXPECT_EQ(x, 100.0);
  EXPECT_EQ(solve_poly(lin, &x, -30.0, 0.0, 100.0), 0);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(lineCount(dump("dbg-itr.txt")), 2);
}

TEST_F(ValveSolvers, OperatingPointMeetsTheKvTheFlowNeeds) {
  enableDump("dbg-itr.txt");
  // Liquid of 600 kg/m3 at 6000 kg/h: 10 m3/h.
  calc_sys.m_line = 6000.0;
  LineComponent rec;
  rec.kl = 1.0;
  rec.in.rho = 600.0;

  // The curve 10 dp (kv in m3/h, dp in bar) meets the liquid kv relation
  // kv = V sqrt(rho / 1000 / dp) where dp^1.5 = 10 / 10 * sqrt(0.6).
  const double expected = std::pow(std::sqrt(0.6), 2.0 / 3.0);
  double x = 0.5;
  double kv = 0;
  ASSERT_EQ(solve_dpkv(rec, &x, &kv, 0.0, 2.0, 0.0, VALVE_FAMILY_LIQUID, linearCurve), 0);
  EXPECT_NEAR(x, expected, 1e-6);
  EXPECT_NEAR(kv, 10.0 * std::sqrt(0.6 / x), 1e-6);
  EXPECT_DOUBLE_EQ(kv, linearCurve(rec, x));  // the curve at the last point evaluated
  const std::string log = dump("dbg-itr.txt");
  EXPECT_EQ(log.rfind("Routine solve_dpkv ", 0), 0u) << log;

  // A start outside the range: no search, the curve at the start.
  x = 2.5;
  EXPECT_EQ(solve_dpkv(rec, &x, &kv, 0.0, 2.0, 0.0, VALVE_FAMILY_LIQUID, linearCurve), 1);
  EXPECT_EQ(x, 2.5);
  EXPECT_DOUBLE_EQ(kv, 25.0);
  x = -0.1;
  EXPECT_EQ(solve_dpkv(rec, &x, &kv, 0.0, 2.0, 0.0, VALVE_FAMILY_LIQUID, linearCurve), -1);
  EXPECT_EQ(x, -0.1);
  EXPECT_EQ(lineCount(dump("dbg-itr.txt")), 1);

  // Ends that do not bracket a root: the valve is too small on the whole
  // range, the root lies beyond hi.
  x = 1.0;
  EXPECT_EQ(solve_dpkv(rec, &x, &kv, 0.0, 2.0, 0.0, VALVE_FAMILY_LIQUID, tinyCurve), 1);
  EXPECT_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(kv, 1e-3);
  // A valve that is too large on the whole range: the nearer end is lo.
  x = 3;
  EXPECT_EQ(solve_dpkv(rec, &x, &kv, 2.0, 4.0, 0.0, VALVE_FAMILY_LIQUID, linearCurve), -1);
  EXPECT_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(kv, 20.0);
}
