#include "calc_regulators.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "app_struct_get.h"
#include "calc_debug.h"
#include "calc_march.h"
#include "calc_poly.h"
#include "calc_util.h"
#include "calc_valves.h"
#include "comp_class.h"

namespace {

int typeIs(const LineComponent& rec, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (rec.type_id == name) return 1;
  return 0;
}

// printf into a string of any length.
template <typename... Args>
std::string format(const char* fmt, Args... args) {
  const int n = std::snprintf(nullptr, 0, fmt, args...);
  if (n <= 0) return std::string();
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(&out[0], out.size(), fmt, args...);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

// Truncates towards zero into the range of an int.
int truncInt(double v) {
  if (!(v > INT_MIN)) return INT_MIN;
  if (!(v < INT_MAX)) return INT_MAX;
  return static_cast<int>(v);
}

const char* familyCode(int family) {
  static const char* const kCodes[] = {"B2", "B3", "B4", "B5", "B6"};
  return family >= 1 && family <= 5 ? kCodes[family - 1] : "B?";
}

}  // namespace

int is_dul(const LineComponent& rec) { return typeIs(rec, {"DUL"}); }
int is_dup_dur(const LineComponent& rec) { return typeIs(rec, {"DUP", "DUR"}); }
int is_pressure_regulator(const LineComponent& rec) { return is_dul(rec) || is_dup_dur(rec); }
int is_main_valve(const LineComponent& rec) {
  return typeIs(rec, {"BQ", "BQ+CUZS", "OWD", "OWD+CUZS"});
}

int muv_valve_step(LineComponent& rec, double p_out, int family, double kv_in) {
  if (!comp_is_regulator(&rec)) return 0;
  rec.kv = kv_in;
  const char* label = ling_text("MUV_SOPEN");
  double op = rec.opening;
  if (use_given_opening == 0 || family == VALVE_FAMILY_EXPANSION) {
    if (family != VALVE_FAMILY_EXPANSION) {
      const double kvNeed = kv_by_medium(rec, calc_sys.base_dp, p_out, family);
      const double kv0 = valve_poly(rec, 0.0);
      const double kv100 = valve_poly(rec, 100.0);
      double kv = kvNeed;
      int end = -1;  // the end of the range the kv was moved to, if any
      if (kv < kv0) {
        // Set as far closed as its characteristic goes, the valve still
        // passes more than the drop asks for: its kv lies above the need.
        kv = kv0;
        end = 0;
        comp_flag_set(&rec, CALC_ERR_KV_LOW);
      }
      if (kv > kv100) {
        kv = kv100;
        end = 100;
      }
      rec.dp = dp_by_medium(rec, kv, p_out, family);
      rec.kv = kv;
      // At an end of its range the valve stands exactly there; the bisection
      // would stop a rounding step short of it.
      if (end >= 0)
        op = end;
      else
        solve_poly(rec, &op, kv, 0.0, 100.0);
    } else {
      op = 100.0;
    }
    rec.opening = op;
  } else if (!is_defined(op) || !std::isfinite(op)) {
    // Without an opening the valve's setting is unknown.
    comp_flag_set(&rec, CALC_ERR_NO_CALC);
    rec.sp_turn = "??";
    return 1;
  } else {
    const double kv = valve_poly(rec, op);
    rec.dp = dp_by_medium(rec, kv, p_out, family);
    rec.kv = kv;
  }
  muv_turns_text(rec, op);
  rec.info.clear();
  const std::string text =
      label_text == 1 ? format("%s\t[%%]\t%.1f", label, op) : format("\t%.1f", op);
  str_append_bounded(rec.info, text.c_str(), CALC_INFO_SIZE);
  return 1;
}

void muv_turns_text(LineComponent& rec, double op) {
  rec.sp_turn = "??";
  if (!is_defined(rec.maxomdr) || !(rec.maxomdr > 0) || !std::isfinite(op)) return;
  const double turns = (rec.maxomdr - 1.0) * op / 100.0 + 1.0;
  const int whole = truncInt(turns);
  const int quarters = truncInt(turns * 4.0) % 4;
  rec.sp_turn = quarters != 0 ? format("%d %d/4", whole, quarters) : format("%d", whole);
}

int regulator_step(LineComponent& rec, double p_out, int family) {
  if (!is_pressure_regulator(rec)) return 0;
  if (is_dul(rec)) rec.kvx_offset = gauge_to_abs(rec.kvx_pmax) - calc_sys.p_evap;
  if (rec.kvx_offset < 0) rec.kvx_offset = 0.0;
  double kv = 0.0;
  if (rec.kvx_offset <= rec.dp100) {
    kv = valve_poly(rec, rec.kvx_offset);
  } else {
    rec.kvx_offset = rec.dp100;
    kv = rec.kvmax;
  }
  rec.dp = dp_by_medium(rec, kv, p_out, family);
  rec.kv = kv;
  return 1;
}

double main_valve_kv_of_dp(const LineComponent& rec, double dp) {
  return valve_poly_tapered(rec, dp, rec.dp0, rec.dp100, 1, 99, 0, rec.kvmax);
}

void main_valve_step(LineComponent& rec, double p_out, int family) {
  if (!is_main_valve(rec)) return;
  double x = rec.dp;
  double kv = rec.kvmax;
  const int status =
      solve_dpkv(rec, &x, &kv, 0.0, 10.0 * rec.dp100, p_out, family, main_valve_kv_of_dp);
  rec.kv = kv;
  if (status == 0) rec.dp = x;

  const double m = calc_sys.m_line;
  const double vel = vel_in_diameter(rec, rec.di);
  const double mMin = 0.3 * m_by_medium(rec, rec.dp0, rec.kvmax, p_out, family);
  rec.q_minrec = percent_of(mMin, m);
  rec.vel_minload = m > 0 ? vel * mMin / m : 0.0;
  log_min_load(rec, family, m, vel, mMin, rec.vel_minload, rec.dp);
}

void log_min_load(const LineComponent& rec, int family, double m, double vel, double m_min,
                  double vel_min, double dp) {
  // Unlike the other dumps this log is kept always: created when missing.
  // A file that cannot be opened is not reported.
  std::FILE* log = std::fopen(calc_debug_path("ddminl.txt").c_str(), "a");
  if (!log) return;
  std::fprintf(log, "Min.load: %s %s G=%g (%g), Vel=%g (%g), Qmin=%g, Dp=%g, Rho=%g",
               rec.kompid.c_str(), familyCode(family), m, m_min, vel, vel_min, rec.q_minrec, dp,
               rec.in.rho);
  if (is_defined(rec.kvmin)) std::fprintf(log, ", Kv=%g", rec.kvmin);
  std::fputc('\n', log);
  std::fclose(log);
}
