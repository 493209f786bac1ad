/*
 * Converts between the engine's units and the property library's, evaluates refrigerant state
 * points and turns a loss coefficient into a pressure change. The state functions build on each
 * other: enthalpy and pressure give the vapour fraction, that gives the phase, the phase chooses
 * the volume call, and density and velocity come from the volume. So h, p and t must be set first,
 * and x is rewritten along the way. A value that cannot be worked out travels on as
 * CALC_FAILURE_VALUE; dp_local_resistance instead marks its record and answers 0.
 */
#include "calc_util.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "calc_flow.h"
#include "calc_props.h"
#include "hxlib.h"

// ---- unit conversions -----------------------------------------------------------------

double unit_pressure(int direction, double v) { return direction == 1 ? v / 100000.0 : v * 100000.0; }
double unit_length(int direction, double v) { return direction == 1 ? v * 1000.0 : v / 1000.0; }
double unit_hour(int direction, double v) { return direction == 1 ? v * 3600.0 : v / 3600.0; }
double unit_hour2(int direction, double v) { return direction == 1 ? v * 3600.0 : v / 3600.0; }
double unit_kilo(int direction, double v) { return direction == 1 ? v / 1000.0 : v * 1000.0; }
double unit_kilo2(int direction, double v) { return direction == 1 ? v / 1000.0 : v * 1000.0; }

double pa_to_bar(double p) { return unit_pressure(1, p); }
double bar_to_pa(double p) { return unit_pressure(0, p); }
double m_to_mm(double l) { return unit_length(1, l); }
double mm_to_m(double l) { return unit_length(0, l); }
double per_s_to_per_h(double v) { return unit_hour(1, v); }
double per_h_to_per_s(double v) { return unit_hour(0, v); }
double unit_hour2_up(double v) { return unit_hour2(1, v); }
double unit_hour2_down(double v) { return unit_hour2(0, v); }
double unit_kilo_down(double v) { return unit_kilo(1, v); }
double unit_kilo_up(double v) { return unit_kilo(0, v); }
double j_to_kj(double h) { return unit_kilo2(1, h); }
double kj_to_j(double h) { return unit_kilo2(0, h); }

double gauge_to_abs(double p) { return p + 1.01325; }
double abs_to_gauge(double p) { return p - 1.01325; }
// The offset is 273.0, so 25 degC becomes 298.0 K. k_to_c must use the same offset, or a round
// trip would shift the temperature.
double c_to_k(double t) { return t + 273.0; }
double k_to_c(double t) { return t - 273.0; }

// ---- geometry and numbers ---------------------------------------------------------------

int sign(double v) { return v >= 0 ? 1 : -1; }

double circle_area(double d) { return (d / 2.0) * (d / 2.0) * CALC_PI; }

// The diameter comes in mm but the flux is per m2, hence the conversion: 20 mm gives 0.000314 m2,
// and a flux of 100 then carries 0.0314 kg/s.
double mass_flow_of_flux(double mflux, double diaMm) {
  return circle_area(mm_to_m(diaMm)) * mflux;
}

double flux_of_mass_flow(double m, double diaMm) {
  if (!(diaMm > 0)) return CALC_FAILURE_VALUE;
  return m / circle_area(mm_to_m(diaMm));
}

double product(double a, double b) { return a * b; }

double zeta_from_kv(double kv, double diaMm) {
  if (!(kv > 0)) return CALC_FAILURE_VALUE;
  const double d = mm_to_m(diaMm);
  return 1.5685e9 * d * d * d * d / (kv * kv);
}

double percent_of(double a, double b) {
  if (b == 0) return 100.0;
  const double r = 100.0 * a / b;
  // Only the upper side is capped: 150 of 100 gives 100, while -50 of 100 stays -50.
  return r > 100.0 ? 100.0 : r;
}

double abs_dp(const LineComponent* rec) {
  const double d = std::fabs(rec->dp);
  // The floor keeps the kv formulas, which divide by the square root of the drop, away from a
  // division by zero when the record has no drop yet.
  return d < 1e-6 ? 1e-6 : d;
}

double normal_gas_density() {
  constexpr double kNormalPa = 101320.0;
  constexpr double kNormalK = 273.15;
  constexpr double kGasConstant = 8314.3;  // J/(kmol K), as the property library
  const double v = prop_VgasTP(0.0, pa_to_bar(kNormalPa));
  if (v > 0) return 1.0 / v;
  // The normal state can lie outside the refrigerant's model (below its
  // lowest pressure): the normal density is then that of the ideal gas,
  // which is what a normal density stands for. Without a molar mass there
  // is none, and no valve result is built on it.
  const double molw = prop_MOLW();
  if (!(molw > 0)) return CALC_FAILURE_VALUE;
  // Density is p M / (R T) with M in kg/kmol to match the gas constant; a molar mass of 44 gives
  // about 1.96 kg/m3.
  return kNormalPa * molw / (kGasConstant * kNormalK);
}

// ---- state points ----------------------------------------------------------------------

void state_update_x(FluidState& s) { s.x = prop_XlqgsHP(s.h, s.p); }

int state_phase(FluidState& s) {
  state_update_x(s);
  // The check comes before the comparisons because a failure value would otherwise be sorted into
  // one of the phases.
  if (!is_defined(s.x)) return PHASE_UNKNOWN;
  // A band of 0.0001 at both ends counts as single phase, so x = 0.00005 is liquid and x = 0.99995
  // is vapour.
  if (s.x < 0.0001) return PHASE_LIQUID;
  if (s.x > 1 - 0.0001) return PHASE_VAPOUR;
  return PHASE_TWO_PHASE;
}

double state_specific_volume(FluidState& s) {
  switch (state_phase(s)) {
    // For liquid the pressure matters only in choosing the phase; the volume is that of saturated
    // liquid at the temperature.
    case PHASE_LIQUID: return prop_VsatliqT(s.t);
    case PHASE_TWO_PHASE: return prop_VxTPX(s.t, s.p, s.x);
    case PHASE_VAPOUR: return prop_VgasTP(s.t, s.p);
    default: return CALC_FAILURE_VALUE;
  }
}

double state_density(FluidState& s) {
  const double v = state_specific_volume(s);
  if (!is_defined(v) || !(v > 0)) return CALC_FAILURE_VALUE;
  return 1.0 / v;
}

// Reads x as it stands, unlike density and velocity, which refresh it; x must be current before
// the call.
double state_viscosity(const FluidState& s) { return prop_DVxTPX(s.t, s.p, s.x); }

double state_velocity(FluidState& s, double mflux) {
  const double v = state_specific_volume(s);
  if (!is_defined(v)) return CALC_FAILURE_VALUE;
  return mflux * v;
}

void state_complete(FluidState& s, double mflux) {
  // x comes first because the viscosity call reads it from the state.
  s.x = prop_XlqgsHP(s.h, s.p);
  s.rho = state_density(s);
  s.dv = state_viscosity(s);
  s.vel = state_velocity(s, mflux);
}

// ---- local resistance --------------------------------------------------------------------

double dp_local_resistance(LineComponent* rec, double mflux, double diaMm) {
  const double zeta = rec->kji;
  if (!(mflux > 0) || !(diaMm > 0) || !is_defined(zeta) || !std::isfinite(zeta)) {
    comp_flag_set(rec, CALC_ERR_NO_CALC);
    return 0.0;
  }
  // A copy, because the density and velocity calls rewrite x and the record's inlet state must
  // stay as it is.
  FluidState s = rec->in;
  const double pPa = bar_to_pa(s.p);
  const double d = mm_to_m(diaMm);
  double dp = 0.0;
  // Strictly between 0 and 1 the two-phase fitting correlation applies; at 0, at 1 and beyond, the
  // single-phase formula does.
  if (s.x > 0 && s.x < 1) {
    dp = flow_dp_fitting(mflux, s.x, s.t, pPa, d, zeta);
  } else {
    const double rho = state_density(s);
    const double v = state_velocity(s, mflux);
    // Loss is zeta times the dynamic pressure, with a minus sign: zeta 2, 50 kg/m3 and 10 m/s give
    // -5000 Pa.
    dp = (is_defined(rho) && is_defined(v)) ? -zeta * rho / 2.0 * v * v : CALC_FAILURE_VALUE;
  }
  if (!is_defined(dp) || !std::isfinite(dp)) {
    comp_flag_set(rec, CALC_ERR_NO_CALC);
    return 0.0;
  }
  return dp;
}

// ---- property-library range -----------------------------------------------------------------

void calc_library_limits(double* pmin, double* pmax, double* tmin, double* tmax,
                         double* tgasmax) {
  *pmin = pa_to_bar(R_Psatmin());
  *pmax = pa_to_bar(R_Psatmax());
  *tmin = R_Tsatmin();
  *tmax = R_Tsatmax();
  *tgasmax = R_Tgasmax();
}

double temp_limit(int upper) { return upper ? R_Tgasmax() : R_Tsatmin(); }

double pressure_limit(int upper) {
  return upper ? pa_to_bar(R_Psatmax()) : pa_to_bar(R_Psatmin());
}

// The bits are joined, so one state can report several limits at once. A value exactly on a limit
// is still in range.
int state_range_flags(const FluidState& s) {
  int flags = 0;
  if (pa_to_bar(R_Psatmin()) > s.p) flags = flag_or(flags, CALC_LIB_P_LOW);
  if (pa_to_bar(R_Psatmax()) < s.p) flags = flag_or(flags, CALC_LIB_P_HIGH);
  if (R_Tsatmin() > s.t) flags = flag_or(flags, CALC_LIB_T_LOW);
  // Vapour may be superheated up to the gas limit, while anything with x below 1 is held to the
  // highest saturation temperature.
  if ((s.x >= 1 && R_Tgasmax() < s.t) || (s.x < 1 && R_Tsatmax() < s.t))
    flags = flag_or(flags, CALC_LIB_T_HIGH);
  return flags;
}

int pressure_range_flags(double p) {
  int flags = 0;
  if (pa_to_bar(R_Psatmin()) > p) flags = flag_or(flags, CALC_LIB_P_LOW);
  if (pa_to_bar(R_Psatmax()) < p) flags = flag_or(flags, CALC_LIB_P_HIGH);
  return flags;
}

// ---- texts --------------------------------------------------------------------------------

int str_equal(const char* a, const char* b) {
  if (!a || !b) return 0;
  return std::strcmp(a, b) == 0 ? 1 : 0;
}

int str_append_bounded(char* dst, const char* src, std::size_t size) {
  if (!dst || !src || size == 0) return 0;
  const std::size_t used = std::strlen(dst);
  // Leaves before the subtraction below, which is unsigned and would wrap to a huge room when the
  // text already fills the buffer.
  if (used + 1 >= size) return 0;
  std::size_t room = size - used - 1;
  std::size_t n = 0;
  while (n < room && src[n] != '\0') {
    dst[used + n] = src[n];
    ++n;
  }
  // The terminator always fits because room leaves one place for it: size 8 holding "abcde" takes
  // 2 characters of "xyz" and becomes "abcdexy".
  dst[used + n] = '\0';
  return static_cast<int>(n);
}

int str_append_bounded(std::string& dst, const char* src, std::size_t size) {
  if (!src || size == 0) return 0;
  if (dst.size() + 1 >= size) return 0;
  const std::size_t room = size - dst.size() - 1;
  const std::size_t n = std::min(room, std::strlen(src));
  dst.append(src, n);
  return static_cast<int>(n);
}

double text_to_double(const char* text) {
  if (!text) return 0.0;
  // Text after the number is ignored, so "12.5 bar" gives 12.5 where the C locale's decimal sign
  // is a point.
  return std::strtod(text, nullptr);
}
