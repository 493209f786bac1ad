/*
 * Works out the operating point and minimum load of a check valve. kontra_kvdp sorts the record by
 * class, hands check_kv_of_dp to the solver as the valve's characteristic, and writes the results
 * back into the same record. For class 3 the spring law first turns a pressure drop into an
 * opening, which the polynomial then turns into kv.
 */
#include "calc_check.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app_struct_get.h"
#include "calc_march.h"
#include "calc_poly.h"
#include "calc_regulators.h"
#include "calc_run.h"
#include "calc_util.h"
#include "calc_valves.h"
#include "comp_class.h"

namespace {

// The spring data a large spring-loaded check valve needs.
bool springUsable(const LineComponent& rec) {
  return positive(rec.ak) && positive(rec.cfjed) && positive(rec.smax);
}

void appendLine(LineComponent& rec, const char* key, const char* unit, double value) {
  char line[CALC_INFO_SIZE];
  std::snprintf(line, sizeof line, "%s\t[%s]\t%g\n", ling_text(key), unit, value);
  str_append_bounded(rec.info, line, CALC_INFO_SIZE);
}

}  // namespace

// Spring force over cone area, with 10 joining the percentage and the step from N/mm2 to bar. With
// cfjed 2, smax 10, ak 1000 and op 50 the drop is 0.1 bar above dpopen.
double check_dp_of_opening(const LineComponent& rec, double op) {
  return op * rec.cfjed * rec.smax / (10.0 * rec.ak) + rec.dpopen;
}

double check_opening_of_dp(const LineComponent& rec, double dp) {
  return (dp - rec.dpopen) * 10.0 * rec.ak / (rec.cfjed * rec.smax);
}

void check_dp_range(const LineComponent& rec, double* lo, double* hi) {
  if (comp_check_class(&rec) == 3) {
    *lo = check_dp_of_opening(rec, 0.0);
    *hi = check_dp_of_opening(rec, 100.0);
  } else {
    *lo = rec.dpopen;
    *hi = rec.dpopen + CHECK_SMALL_BAND;
  }
}

// Rises from 0 at the opening pressure to kvmax at the top of the band and stays there, because x
// is clamped. With dpopen 0.04 and dp 0.06 it gives about 0.95 of kvmax.
double check_kv_small(const LineComponent& rec, double dp) {
  const double d0 = rec.dpopen < 0 ? 0.0 : rec.dpopen;
  double x = dp;
  if (x < d0) x = d0;
  if (x > d0 + CHECK_SMALL_BAND) x = d0 + CHECK_SMALL_BAND;
  // Prevents a division by zero when both the opening pressure and the drop are zero.
  if (!(x > 0)) return 0.0;
  return std::pow((x - d0) / CHECK_SMALL_BAND, 2.0 / 7.0) * rec.kvmax *
         std::sqrt(d0 + CHECK_SMALL_BAND) / std::sqrt(x);
}

double check_kv_of_dp(const LineComponent& rec, double dp) {
  switch (comp_check_class(&rec)) {
    case 3:
      if (dp < rec.dpopen) return 0.0;
      return valve_poly_tapered(rec, check_opening_of_dp(rec, dp), 0, 100, 1, 99, 0, rec.kvmax);
    case 2:
      return check_kv_small(rec, dp);
    default:
      return valve_poly_tapered(rec, dp, rec.dp0, rec.dp100, 1, 99, 0, rec.kvmax);
  }
}

double check_vel_rec(const LineComponent& rec) {
  const double rho = rec.in.rho;
  if (!positive(rho)) return 0.0;
  const double factor = is_defined(rec.kkontra) ? rec.kkontra : 0.0;
  // A density of 16 gives 8.5 m/s times kkontra; an undefined kkontra gives 0.
  const double v = (21.0 / std::pow(rho, 0.25) - 2.0) * factor;
  return v < 0 ? 0.0 : v;
}

double check_vel_min(const LineComponent& rec) {
  const double rho = rec.in.rho;
  if (!positive(rho)) return 0.0;
  // A density of 8 gives 2.05 m/s.
  const double v = 4.5 / std::cbrt(rho) - 0.2;
  return v < 0 ? 0.0 : v;
}

double check_vel_max(const LineComponent& rec) { return 3.0 * check_vel_rec(rec); }

void kontra_kvdp(LineComponent& rec, double p_out, int family) {
  const int cls = comp_check_class(&rec);
  if (cls == 0) return;
  if (cls == 3 && !springUsable(rec)) {
    // Without cone area, spring rate and stroke the spring law has no meaning.
    comp_flag_set(&rec, CALC_ERR_NO_CALC);
    return;
  }
  double lo = 0.0;
  double hi = 0.0;
  check_dp_range(rec, &lo, &hi);
  double x = rec.dp;
  double kv = rec.kvmax;
  const int status = solve_dpkv(rec, &x, &kv, 0.0, 2.0 * hi, p_out, family, check_kv_of_dp);
  rec.kv = kv;
  // The drop is stored only when the solver reports 0; kv is stored in either case.
  if (status == 0) rec.dp = x;

  const double m = calc_sys.m_line;
  if (comp_is_spring_check(&rec)) {
    rec.vel_minload = check_vel_min(rec);
    const double mMin = mass_flow_for_velocity(rec, rec.di, rec.vel_minload);
    const double vel = vel_in_diameter(rec, rec.di);
    rec.q_minrec = percent_of(mMin, m);
    log_min_load(rec, family, m, vel, mMin, rec.vel_minload, x);
  }
  if (comp_is_cuz(&rec)) {
    const double vel = vel_in_diameter(rec, rec.di);
    // The minimum load is 30 % of the flow at dp0 with full kv, and the velocity is scaled by the
    // same flow ratio.
    const double mMin = 0.3 * m_by_medium(rec, rec.dp0, rec.kvmax, p_out, family);
    rec.q_minrec = percent_of(mMin, m);
    rec.vel_minload = m > 0 ? vel * mMin / m : 0.0;
    log_min_load(rec, family, m, vel, mMin, rec.vel_minload, x);
  }
  appendLine(rec, "CHECK_DPOPEN", "bar", rec.dpopen);
  appendLine(rec, "CHECK_RECVEL", "m/s", check_vel_rec(rec));
  calc_iter_log("kontra_kvdp", 0, 25);
}
