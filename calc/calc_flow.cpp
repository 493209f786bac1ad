/*
 * Turns mass flux, vapour fraction, temperature and pressure into pressure gradients, static heads
 * and loss coefficients. flow_dpdl picks the single-phase or the Friedel route by vapour fraction,
 * and flow_dp_fitting multiplies that gradient by an equivalent tube length. Both static-head
 * functions share columnDensity and give a weight that is positive for a positive height, unlike
 * the negative friction drops. The code keeps no state of its own but depends on the refrigerant
 * selected in the property layer. Failures travel as CALC_FAILURE_VALUE, so intermediate results
 * are tested before they enter further arithmetic.
 */
#include "calc_flow.h"

#include <algorithm>
#include <cmath>

#include "calc_props.h"
#include "calc_records.h"
#include "calc_util.h"
#include "co2/co2.h"
#include "hxlib.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPiOver2000 = 0.0015707963267948967;

bool flowing(double G, double d) { return positive(G) && positive(d); }

double finiteOrFailure(double v) { return std::isfinite(v) ? v : CALC_FAILURE_VALUE; }

// Fanning friction factor of the two-phase route at Re (> 0).
double fanningTwoPhase(double Re, double d) {
  if (Re < 2000) return 16.0 / Re;
  if (Re <= 3000) {
    const double f3000 = 0.25 * flow_friction_turb(3000, d, 0);
    // 0.008 is 16 / 2000, so the blend meets the laminar branch at Re 2000, where the weight is 0,
    // and the turbulent value at 3000, where it is 1. The factor 0.25 turns Darcy into Fanning.
    return 0.008 + (f3000 - 0.008) * flow_blend_weight(2000, 3000, Re);
  }
  const double f = flow_friction_turb(Re, d, 0);
  return is_defined(f) ? 0.25 * f : CALC_FAILURE_VALUE;
}

// Density (kg/m3) of the fluid column for the static-head functions;
// CALC_FAILURE_VALUE when a property is missing. drift: the void fraction of
// upward flow is reduced from the homogeneous one by the slip of the gas.
double columnDensity(double G, double x, double t, double p, double d, bool drift) {
  // Superheated gas needs no liquid: above the critical temperature there
  // is none to ask for.
  if (x >= 1 && t > R_TsatliqP(p)) {
    const double v = R_VgasTP(t, p);
    return positive(v) ? 1.0 / v : CALC_FAILURE_VALUE;
  }
  const double vl = R_VsatliqT(t);
  if (!positive(vl)) return CALC_FAILURE_VALUE;
  const double rhol = 1.0 / vl;
  if (x <= 0) return rhol;
  const double vg = R_VsatgasT(t);
  if (!positive(vg)) return CALC_FAILURE_VALUE;
  const double r = rhol * vg;
  // Homogeneous void fraction from the density ratio r: x = 0.1 and r = 50 give 5 / 5.9 = 0.85, so
  // a small mass share of gas already fills most of the tube.
  const double beta = x * r / ((r - 1) * x + 1);
  double eps = beta;
  if (drift) {
    const double fr = (G / rhol) * (G / rhol) / (d * FLOW_G);
    const double c = prop_refrig_number == 717 ? 0.71 : 0.8;
    const double psat = R_PsatgasT(t);
    const double pcrit = R_Pcrit();
    if (!positive(psat) || !positive(pcrit)) return CALC_FAILURE_VALUE;
    // The slip factor shrinks to 0 as the saturation pressure nears the critical one, where gas
    // and liquid become alike.
    const double k = c * (1 - psat / pcrit);
    eps = beta - std::sqrt(std::max(0.0, 1 - beta)) * (k / std::pow(fr, 0.045)) * beta;
    // At small liquid Froude numbers the slip term outgrows the homogeneous
    // fraction; a column is never heavier than its liquid.
    if (!(eps > 0)) eps = 0;
  }
  // Mean density weighted by volume: the liquid share times its density plus the gas share times
  // its own.
  return (1 - eps) * rhol + eps / vg;
}

}  // namespace

double flow_dpdl(double G, double x, double t, double p, double d) {
  // The end points 0 and 1, and values beyond them, count as pure liquid or gas; the Friedel route
  // refuses fractions outside 0..1.
  if (x <= 0 || x >= 1) return flow_dpdl_single(G, x, t, p, d);
  return flow_dpdl_friedel(G, x, t, p, d);
}

int flow_props_single(double t, double p, double x, double* rho, double* mu) {
  double v = 0;
  double eta = 0;
  if (prop_refrig_number != 744) {
    if (x <= 0) {
      v = R_VsatliqT(t);
      eta = R_DVsatliqT(t);
    } else {
      // At or below the saturation temperature the saturated volume is used, since a (t, p) gas
      // call would lie on or past the phase boundary. The viscosity is the saturated gas's at t
      // even for superheated gas.
      v = t <= R_TsatgasP(p) ? R_VsatgasT(t) : R_VgasTP(t, p);
      eta = R_DVsatgasT(t);
    }
  } else {
    // Carbon dioxide goes to its own library. Above the critical pressure the
    // saturation tests below fail, so such states take the (t, p) functions.
    if (x > 0) {
      if (t <= R_TsatgasP(p)) {
        v = CO2_VsatGas_t(t);
        eta = CO2_DvSatGas_t(t);
      } else {
        v = CO2_V_tp(t, p);
        eta = CO2_Dv_tp(t, p);
      }
    } else {
      if (p <= R_PsatgasT(t)) {
        v = CO2_VsatLiq_t(t);
        eta = CO2_DvSatLiq_t(t);
      } else {
        v = CO2_V_tp(t, p);
        eta = CO2_Dv_tp(t, p);
      }
    }
  }
  // One unusable property fails both, so a caller cannot combine a good density with a bad
  // viscosity. Either out pointer may be null.
  if (!positive(v) || !positive(eta)) {
    if (rho) *rho = CALC_FAILURE_VALUE;
    if (mu) *mu = CALC_FAILURE_VALUE;
    return 0;
  }
  if (rho) *rho = 1.0 / v;
  if (mu) *mu = eta;
  return 1;
}

double flow_friction_single(double Re) {
  if (!positive(Re)) return CALC_FAILURE_VALUE;
  if (Re < 2200) return 64.0 / Re;
  if (Re < 100000) return 0.3164 / std::pow(Re, 0.25);
  if (Re < 1000000) return 0.18 / std::pow(Re, 0.2);
  return 0.117 / std::pow(Re, 1.0 / 6.0);
}

double flow_dpdl_single(double G, double x, double t, double p, double d) {
  if (!flowing(G, d)) return CALC_FAILURE_VALUE;
  double rho = 0;
  double mu = 0;
  if (!flow_props_single(t, p, x, &rho, &mu)) return CALC_FAILURE_VALUE;
  const double v = G / rho;
  const double Re = G * d / mu;
  double f = 0;
  if (Re < 2000) {
    f = 64.0 / Re;
  } else if (Re <= 3000) {
    // 0.032 is 64 / 2000, and the sine runs from 0 at Re 2000 to 1 at 3000, so the factor has no
    // step at either end. At Re 2500 the weight is 0.707 and f is 0.032 + (0.0427 - 0.032) * 0.707
    // = 0.0396.
    const double f3000 = flow_friction_single(3000);
    f = 0.032 + (f3000 - 0.032) * std::sin(Re * kPiOver2000 - kPi);
  } else {
    f = flow_friction_single(Re);
  }
  return finiteOrFailure(-f * rho * v * v / (2 * d));
}

double flow_friction_turb(double Re, double d, double e) {
  if (!positive(Re) || !positive(d)) return CALC_FAILURE_VALUE;
  // For a smooth tube (e = 0) Y is positive only above Re 10, so lower values fail here instead of
  // reaching the logarithm. Re 3000 gives Y = 0.00396 and f = 0.0433.
  const double Y = 0.2698 * e / d - (4.793 / Re) * std::log10(0.2 * e / d + 10 / Re);
  if (!positive(Y)) return CALC_FAILURE_VALUE;
  const double l = 2 * std::log10(Y);
  const double f = 1 / (l * l);
  return positive(f) ? f : CALC_FAILURE_VALUE;
}

double flow_blend_weight(double a, double b, double Re) {
  // An empty interval becomes a step at b, which avoids dividing by zero. Re is not clamped
  // otherwise, so the caller must keep it between a and b.
  if (!(b > a)) return Re >= b ? 1.0 : 0.0;
  return std::sin((Re - a) * kHalfPi / (b - a));
}

double flow_dpdl_friedel(double G, double x, double t, double p, double d) {
  (void)p;  // saturation values at t only
  if (!flowing(G, d) || !(x >= 0 && x <= 1)) return CALC_FAILURE_VALUE;
  const double vl = R_VsatliqT(t);
  const double mul = R_DVsatliqT(t);
  const double sigma = R_STsatliqT(t);
  const double vg = R_VsatgasT(t);
  const double mug = R_DVsatgasT(t);
  if (!positive(vl) || !positive(mul) || !positive(sigma) || !positive(vg) || !positive(mug))
    return CALC_FAILURE_VALUE;

  // Both factors take the whole mass flux, once with the liquid's viscosity and once with the
  // gas's.
  const double flo = fanningTwoPhase(G * d / mul, d);
  const double fgo = fanningTwoPhase(G * d / mug, d);
  if (!positive(flo) || !positive(fgo)) return CALC_FAILURE_VALUE;

  const double dpdlLo = -4 * flo * G * G * vl / (2 * d);
  const double R = vg / vl;
  const double M = mug / mul;
  // Beyond this test 1 - M is raised to a fractional power, which a negative base would turn into
  // a NaN.
  if (!(M < 1)) return CALC_FAILURE_VALUE;  // outside the correlation: gas as viscous as liquid
  const double vh = (1 - x) * vl + x * vg;
  const double Fr = (G * vh) * (G * vh) / (d * FLOW_G);
  const double We = (G * vh) * G * d / sigma;
  const double E = (1 - x) * (1 - x) + x * x * R * (fgo / flo);
  const double F = std::pow(x, 0.78) * std::pow(1 - x, 0.224);
  const double H = std::pow(R, 0.91) * std::pow(M, 0.19) * std::pow(1 - M, 0.7);
  // F is 0 at both ends of the vapour range. At x = 0 phi2 is therefore 1 and the all-liquid
  // gradient remains; at x = 1 it is R * fgo / flo, which turns that gradient into the all-gas
  // one.
  const double phi2 = E + 3.24 * F * H / (std::pow(Fr, 0.045) * std::pow(We, 0.035));
  return finiteOrFailure(phi2 * dpdlLo);
}

double flow_dp_fitting(double G, double x, double t, double p, double d, double zeta) {
  if (!flowing(G, d) || !is_defined(zeta) || !std::isfinite(zeta)) return CALC_FAILURE_VALUE;
  if (x < 0) x = 0;
  const double mul = R_DVsatliqT(t);
  if (!positive(mul)) return CALC_FAILURE_VALUE;
  double Re = G * d / mul;
  double lambda = 0;
  if (Re < 2000) {
    lambda = 64.0 / Re;
  } else if (Re <= 100000) {
    lambda = 0.3164 / std::pow(Re, 0.25);
  } else {
    if (Re > 3000000) Re = 3000000;
    lambda = 0.0032 + 0.221 / std::pow(Re, 0.237);
  }
  // Length of straight tube with the same loss: zeta 0.5, d 0.05 and lambda 0.02 give 1.25 m.
  // Lambda comes from the flow taken as liquid, whatever x is.
  const double leq = zeta * d / lambda;
  const double dpdl = flow_dpdl(G, x, t, p, d);
  if (!is_defined(dpdl)) return CALC_FAILURE_VALUE;
  return finiteOrFailure(dpdl * leq);
}

double flow_static_up(double G, double x, double t, double p, double d, double L) {
  if (!flowing(G, d)) return CALC_FAILURE_VALUE;
  const double rho = columnDensity(G, x, t, p, d, true);
  if (!is_defined(rho)) return CALC_FAILURE_VALUE;
  return finiteOrFailure(rho * FLOW_G * L);
}

double flow_static_down(double G, double x, double t, double p, double d, double L) {
  if (!flowing(G, d)) return CALC_FAILURE_VALUE;
  // No slip here, so in the same two-phase state a downward column counts as lighter than an
  // upward one.
  const double rho = columnDensity(G, x, t, p, d, false);
  if (!is_defined(rho)) return CALC_FAILURE_VALUE;
  return finiteOrFailure(rho * FLOW_G * L);
}

double flow_zeta_bend(double G, double t, double d, double r, int angle) {
  if (!flowing(G, d)) return CALC_FAILURE_VALUE;
  const double mul = R_DVsatliqT(t);
  if (!positive(mul)) return CALC_FAILURE_VALUE;
  return flow_zeta_bend_re(G * d / mul, r / d, angle);
}

double flow_zeta_bend_re(double Re, double rd, int angle) {
  if (!positive(Re) || !std::isfinite(rd)) return CALC_FAILURE_VALUE;

  // An angle other than 45, 90 or 180 leaves kb at 0, so the friction term kf alone makes up the
  // coefficient.
  double kb = 0;
  if (angle == 45) {
    if (rd < 0.5)
      kb = 0.3;
    else if (rd <= 0.9)
      kb = 0.92 - 1.8 * rd + rd * rd + 2.88877e-10 * rd * rd * rd;
    else if (rd <= 10)
      kb = 0.11785392 - 0.021972976 * rd + 0.005371201 * rd * rd - 0.000298155 * rd * rd * rd;
    else
      kb = 0.14;
  } else if (angle == 90) {
    if (rd >= 1 && rd <= 6) {
      const double L = std::log(rd);
      kb = 0.250228 - 0.219131 * L + 0.142567 * L * L - 0.0198242 * L * L * L;
    } else {
      kb = 0.25;
    }
  } else if (angle == 180) {
    const double L = rd > 0 ? std::log(rd) : 0.0;
    if (rd >= 1 && rd <= 2.5)
      kb = 0.261782 - 0.153976 * L + 0.0932535 * L * L;
    else if (rd > 2.5 && rd <= 4.5)
      kb = 0.25592 - 0.211791 * L + 0.160372 * L * L;
    else
      kb = 0.25;
  }

  // Reynolds correction.
  const double L = std::log(Re);
  const double rd2 = std::min(rd, 2.0);
  const double a = 11.1374 - 1.39915 * L + 0.0465857 * L * L;
  const double b = (9.91575 - 1.19321 * L + 0.0392471 * L * L) / a;
  const double c = (9.85094 - 1.19671 * L + 0.0405508 * L * L) / a;
  // A and B shape a parabola in rd2 that gives the correction a at radius ratio 1, a * b at 1.5
  // and a * c at 2. That is why b and c are divided by a above, and why rd2 is capped at 2.
  const double q = 2.25 - b;
  const double B = (2 * q - (4 * b - 2.25 * c)) / 0.75;
  const double A = (1.25 * (4 - c) - 3 * q) / 0.25;
  double kre = a * (A * rd2 + B + (1 - A - B) * rd2 * rd2);
  kre = std::min(std::max(kre, 1.0), 2.6);

  // Friction along the bend.
  const double kf = 0.675003 - 0.0957176 * L + 0.00272867 * L * L + 4.95752e-5 * L * L * L;

  return finiteOrFailure(kb * kre + kf);
}

double flow_zeta_reducer(double d1, double d2, double L) {
  if (!positive(d1) || !positive(d2)) return CALC_FAILURE_VALUE;
  if (d1 >= d2) {
    const double r = (d2 / d1) * (d2 / d1);
    double k = 0.614452 + 0.0001225582 * r - 1.371936 * r * r + 0.750764 * r * r * r;
    if (L > 0 && k > 0.6) k = 0.6;
    return k;
  }
  const double r = (d1 / d2) * (d1 / d2);
  const double k = 1.00957 - 2.01762 * r + 1.292681 * r * r - 0.274762 * r * r * r;
  // Without a length, or with an area ratio of about 4 or more, the enlargement counts as sudden.
  if (!(L > 0 && r > 0.2499)) return k;

  // Diffuser.
  double a = L / (d1 / 2);
  double s = 1 / r;
  if (a > 20) a = 10;
  if (s > 4) s = 4;
  double kd = -0.935864588 + 0.065453454 * a - 0.011151516 * a * a +
              0.004600365 * a * a * a - 0.000222187 * a * a * a * a + 1.586567093 * s -
              0.898457946 * s * s + 0.250475353 * s * s * s - 0.025183879 * s * s * s * s -
              0.07083016 * a * s - 0.006736131 * a * a * s + 0.014680249 * a * s * s +
              0.000592718 * a * a * s * s;
  kd = std::min(std::max(kd, 0.06), 0.55);
  // A diffuser is not rated worse than the sudden step: at the upper clamp or above k, the sudden
  // value is returned. The exact comparison works because std::min hands back the constant itself.
  if (kd == 0.55 || kd > k) return k;
  return kd;
}
