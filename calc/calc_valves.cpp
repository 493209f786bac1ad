/*
 * Works out pressure drop, kv, mass flow and load of a valve record for five flow families, with
 * valve_step as the driver. The by_medium functions choose the family's formulas; hot and dry gas
 * are tried as subcritical flow first and replaced by the critical form once the drop reaches the
 * critical pressure ratio. rec.dp is shared working storage: the kv formulas read it, and the
 * iterations and g_expansion overwrite it. A formula with an unusable input usually marks the
 * record and answers 0, so 0 alone does not tell a failure from no flow. Pressures are in bar and
 * flows in kg/h.
 */
#include "calc_valves.h"

#include <cmath>

#include "calc_check.h"
#include "calc_gas.h"
#include "calc_march.h"
#include "calc_props.h"
#include "calc_regulators.h"
#include "calc_run.h"
#include "calc_util.h"
#include "comp_class.h"

namespace {

// The pass limits guarantee that the loops end; when one runs out, the last values are used as
// they are.
constexpr int kDropPasses = 100;
constexpr int kExpansionPasses = 100;

// Marks the record as not calculable and answers 0.
double fail(LineComponent& rec) {
  comp_flag_set(&rec, CALC_ERR_NO_CALC);
  return 0.0;
}

// The line mass flow in kg/h, when it has a usable value.
bool lineFlow(double* m) {
  *m = calc_sys.m_line;
  // Zero flow is accepted, so callers that divide by the flow would need their own check. *m is
  // written even when the answer is false.
  return is_defined(*m) && std::isfinite(*m) && *m >= 0;
}

double inletKelvin(const LineComponent& rec) { return c_to_k(rec.in.t); }

// The outlet pressure of a drop, never taken below p_out; the drop follows.
void limitedOutlet(const LineComponent& rec, double p_out, double* dp, double* p2) {
  *p2 = rec.in.p - *dp;
  // With 20 bar at the inlet, a p_out of 12 and a drop of 10, the outlet is raised to 12 and the
  // drop becomes 8. If p_out lies above the inlet pressure the drop turns negative, which kv_hot
  // and m_hot catch with their dp > 0 tests.
  if (*p2 < p_out) {
    *p2 = p_out;
    *dp = rec.in.p - p_out;
  }
}

// Critical pressure ratio of the inlet gas; CALC_FAILURE_VALUE (and the
// record marked) when the isentropic exponent cannot be worked out.
double criticalRatio(LineComponent& rec) {
  const double kappa = gas_kappa(rec.in.t, rec.in.p);
  // The exponent below divides by kappa - 1, so a kappa of 1 or less has no ratio. For kappa 1.4
  // the ratio is (2 / 2.4)^3.5, about 0.528.
  if (!positive(kappa) || kappa <= 1.0) {
    fail(rec);
    return CALC_FAILURE_VALUE;
  }
  return std::pow(2.0 / (kappa + 1.0), kappa / (kappa - 1.0));
}

// Saturated-vapour density at the inlet temperature.
double vapourDensity(LineComponent& rec) {
  // Only the temperature is used, so for a wet mixture this is the density of its vapour part and
  // not of the mixture.
  const double v = prop_VsatgasT(rec.in.t);
  return positive(v) ? 1.0 / v : CALC_FAILURE_VALUE;
}

// Specific volume of the inlet gas expanded to the critical pressure at its
// enthalpy.
double criticalVolume(LineComponent& rec) {
  // Works on a copy because the volume call rewrites x for the new pressure. Without a critical
  // ratio gas_p_crit answers the inlet pressure, so the volume is then that of the unexpanded
  // inlet.
  FluidState s = rec.in;
  s.p = gas_p_crit(rec);
  const double v = state_specific_volume(s);
  return positive(v) ? v : CALC_FAILURE_VALUE;
}

// The pressure-drop iteration shared by the gas and wet families: at most
// 100 passes of dp := next(dp), ending when two drops agree within 0.001 bar.
template <typename Next>
double iterateDrop(LineComponent& rec, const char* routine, Next next) {
  int passes = 0;
  while (passes < kDropPasses) {
    // The first pass starts from whatever rec.dp holds, made positive and at least 1e-6, so an
    // earlier result serves as the first guess.
    const double drop = next(abs_dp(&rec));
    ++passes;
    // The comparison must precede the assignment, since rec.dp still holds the previous drop here.
    const bool done = dp_converged(rec.dp, drop);
    rec.dp = drop;
    if (done) break;
  }
  // The log receives the passes left over, which is 0 when the limit was used up.
  calc_iter_log(routine, kDropPasses - passes, kDropPasses);
  return rec.dp;
}

struct Orifice {
  double area, cd;
};

// The order is the flow order: stageDensities takes the pressure down from stage 0 to stage 2.
void orifices(const LineComponent& rec, Orifice stages[3]) {
  stages[0] = {rec.af, rec.cdf};
  stages[1] = {rec.ah, rec.cdh};
  stages[2] = {rec.ae, rec.cde};
}

bool orificesUsable(const Orifice stages[3]) {
  for (int i = 0; i < 3; ++i)
    if (!positive(stages[i].area) || !positive(stages[i].cd)) return false;
  return true;
}

// Densities of the three stages: the inlet state lowered by the drops of
// the stages before, at the inlet enthalpy. False when one has no value.
bool stageDensities(const LineComponent& rec, const double dp[3], double rho[3]) {
  FluidState s = rec.in;
  for (int i = 0; i < 3; ++i) {
    // The stage gets its own copy because state_density rewrites x.
    FluidState stage = s;
    rho[i] = state_density(stage);
    if (!positive(rho[i])) return false;
    // The drop is taken off after the density, so each stage sees the pressure in front of it: 12
    // bar with drops of 3 each gives densities at 12, 9 and 6 bar.
    s.p -= dp[i];
  }
  return true;
}

// Scales the drops so that they add up to total.
void scaleDrops(double dp[3], double total) {
  const double sum = dp[0] + dp[1] + dp[2];
  // Without a positive sum there are no proportions to keep, so the drops stay unchanged.
  // Otherwise drops of 1, 2 and 3 scaled to 12 become 2, 4 and 6.
  if (!(sum > 0)) return;
  for (int i = 0; i < 3; ++i) dp[i] *= total / sum;
}

}  // namespace

// ---- dispatch ----------------------------------------------------------------------------

double dp_by_medium(LineComponent& rec, double kv, double p_out, int family) {
  switch (family) {
    case VALVE_FAMILY_LIQUID:
      return dp_liquid(rec, kv);
    case VALVE_FAMILY_EXPANSION:
      return dp_expansion(rec, p_out);
    case VALVE_FAMILY_HOT_GAS: {
      const double dp = dp_subcrit_hot(rec, kv, p_out);
      // A choked valve cannot use more than the critical drop: at 10 bar and a ratio of 0.528, a
      // computed drop of 6 is answered as 4.72. rec.dp still holds the iterated value, so the
      // caller has to store the answer.
      return gas_is_choked(rec, dp) ? gas_dp_crit(rec) : dp;
    }
    case VALVE_FAMILY_DRY_GAS: {
      const double dp = dp_subcrit_dry(rec, kv);
      return gas_is_choked(rec, dp) ? gas_dp_crit(rec) : dp;
    }
    case VALVE_FAMILY_WET:
      // Wet flow has no critical form here, so its drop is not tested for choking.
      return dp_subcrit_wet(rec, kv);
    default:
      return 0.0;
  }
}

double kv_by_medium(LineComponent& rec, double dp, double p_out, int family) {
  // The kv formulas take their drop from rec.dp, so dp is lent to the record and the old value put
  // back at the end. A return from inside the switch would leave the wrong drop behind.
  const double saved = rec.dp;
  rec.dp = dp;
  double kv = 0.0;
  double used = 0.0;
  switch (family) {
    case VALVE_FAMILY_LIQUID:
      kv = kv_liquid(rec);
      break;
    case VALVE_FAMILY_EXPANSION:
      kv = rec.kv;
      break;
    case VALVE_FAMILY_HOT_GAS:
      kv = kv_hot(rec, p_out, &used);
      // The choke test uses the drop kv_hot really worked with, which can be smaller than dp when
      // p_out limits the outlet.
      if (gas_is_choked(rec, used)) kv = kv_hot_crit(rec);
      break;
    case VALVE_FAMILY_DRY_GAS:
      kv = kv_dry(rec, &used);
      if (gas_is_choked(rec, used)) kv = kv_dry_crit(rec);
      break;
    case VALVE_FAMILY_WET:
      kv = kv_wet(rec);
      break;
    default:
      break;
  }
  rec.dp = saved;
  return kv;
}

double m_by_medium(LineComponent& rec, double dp, double kv, double p_out, int family) {
  switch (family) {
    case VALVE_FAMILY_LIQUID:
      return m_liquid(rec, dp, kv);
    case VALVE_FAMILY_HOT_GAS:
      return gas_is_choked(rec, dp) ? m_hot_crit(rec, kv) : m_hot(rec, dp, kv, p_out);
    case VALVE_FAMILY_DRY_GAS:
      return gas_is_choked(rec, dp) ? m_dry_crit(rec, kv) : m_dry(rec, dp, kv);
    case VALVE_FAMILY_WET:
      return m_wet(rec, dp, kv);
    // The expansion family ends here too and gets 0; its flow comes from g_expansion through
    // m_max_by_medium.
    default:
      return 0.0;
  }
}

double m_max_by_medium(LineComponent& rec, double p_out, int family) {
  if (family == VALVE_FAMILY_EXPANSION) return g_expansion(rec, p_out);
  // Leaving before gas_dp_crit spares a liquid valve the gas exponent, whose failure would mark
  // the record. After this test the default branch below stands for the wet family alone.
  if (family < VALVE_FAMILY_HOT_GAS || family > VALVE_FAMILY_WET) return 0.0;
  // The greatest flow is that of the fully open valve, kvmax, at the critical drop, since a larger
  // drop no longer raises the flow of a choked gas.
  const double dpCrit = gas_dp_crit(rec);
  switch (family) {
    case VALVE_FAMILY_HOT_GAS:
      return m_hot(rec, dpCrit, rec.kvmax, p_out);
    case VALVE_FAMILY_DRY_GAS:
      return m_dry(rec, dpCrit, rec.kvmax);
    default:
      return m_wet(rec, dpCrit, rec.kvmax);
  }
}

// ---- critical flow -------------------------------------------------------------------------

int gas_is_choked(LineComponent& rec, double dp) {
  const double p1 = rec.in.p;
  if (!(p1 > 0)) return 0;
  const double r = criticalRatio(rec);
  // A missing ratio answers "not choked", but criticalRatio has already marked the record.
  if (!is_defined(r)) return 0;
  // At 10 bar and a ratio of 0.528, a drop of 5 leaves 0.5 and is choked, while a drop of 4 leaves
  // 0.6 and is not.
  return (p1 - dp) / p1 <= r ? 1 : 0;
}

double gas_dp_crit(LineComponent& rec) {
  const double p1 = rec.in.p;
  if (!(p1 > 0)) return 0.0;
  const double r = criticalRatio(rec);
  return is_defined(r) ? p1 * (1.0 - r) : 0.0;
}

double gas_p_crit(LineComponent& rec) {
  const double p1 = rec.in.p;
  if (!(p1 > 0)) return p1;
  const double r = criticalRatio(rec);
  // Falls back to the inlet pressure, matching the zero drop of gas_dp_crit: both then mean no
  // expansion.
  return is_defined(r) ? r * p1 : p1;
}

// ---- liquid -----------------------------------------------------------------------------------

double kv_liquid(LineComponent& rec) {
  double m = 0;
  const double rho = rec.in.rho;
  if (!lineFlow(&m) || !positive(rec.kl) || !positive(rho)) return fail(rec);
  // kv_liquid, dp_liquid and m_liquid are one equation solved for different unknowns and must
  // change together. With kl 1, density 1000, a drop of 1 bar and 2000 kg/h, kv is 2000 / 1000 =
  // 2; dp_liquid turns that kv back into 1 bar.
  return m / (rec.kl * std::sqrt(1000.0 * rho * abs_dp(&rec)));
}

double dp_liquid(LineComponent& rec, double kv) {
  double m = 0;
  const double rho = rec.in.rho;
  if (!lineFlow(&m) || !positive(rec.kl) || !positive(rho) || !positive(kv)) return fail(rec);
  const double kvk = kv * rec.kl;
  return m * m / (1000.0 * rho * kvk * kvk);
}

double m_liquid(LineComponent& rec, double dp, double kv) {
  const double rho = rec.in.rho;
  if (!positive(rec.kl) || !positive(rho) || !is_defined(kv)) return fail(rec);
  // No drop means no flow and is a valid result, so the record is not marked.
  if (!(dp > 0)) return 0.0;
  return rec.kl * kv * std::sqrt(1000.0 * rho * dp);
}

// ---- hot gas ------------------------------------------------------------------------------------

double kv_hot(LineComponent& rec, double p_out, double* dpEff) {
  double m = 0;
  double dp = abs_dp(&rec);
  double p2 = 0;
  limitedOutlet(rec, p_out, &dp, &p2);
  *dpEff = dp;
  const double rhoN = normal_gas_density();
  const double T = inletKelvin(rec);
  if (!lineFlow(&m) || !positive(rec.khg) || !(dp > 0) || !(p2 > 0) || !positive(rhoN) ||
      !(T > 0))
    return fail(rec);
  return (m / 514.0) * std::sqrt(T / (rhoN * dp * p2)) / rec.khg;
}

double m_hot(LineComponent& rec, double dp, double kv, double p_out) {
  double p2 = 0;
  // dp is this function's own copy, so limiting it does not change the caller's drop.
  limitedOutlet(rec, p_out, &dp, &p2);
  const double rhoN = normal_gas_density();
  const double T = inletKelvin(rec);
  if (!positive(rec.khg) || !(p2 > 0) || !positive(rhoN) || !(T > 0) || !is_defined(kv))
    return fail(rec);
  if (!(dp > 0)) return 0.0;
  return 514.0 * kv * rec.khg / std::sqrt(T / (dp * rhoN * p2));
}

double kv_hot_crit(LineComponent& rec) {
  double m = 0;
  const double p1 = rec.in.p;
  const double rhoN = normal_gas_density();
  const double T = inletKelvin(rec);
  if (!lineFlow(&m) || !positive(rec.khg) || !(p1 > 0) || !positive(rhoN) || !(T > 0))
    return fail(rec);
  // The critical form follows from kv_hot with drop and outlet pressure both half of p1: the root
  // of their product is p1 / 2, which turns 514 into 257. The drop no longer appears.
  return m / (257.0 * p1) * std::sqrt(T / rhoN) / rec.khg;
}

double m_hot_crit(LineComponent& rec, double kv) {
  const double p1 = rec.in.p;
  const double rhoN = normal_gas_density();
  const double T = inletKelvin(rec);
  if (!positive(rec.khg) || !(p1 > 0) || !positive(rhoN) || !(T > 0) || !is_defined(kv))
    return fail(rec);
  return 257.0 * p1 * kv * rec.khg / std::sqrt(T / rhoN);
}

double dp_subcrit_hot(LineComponent& rec, double kv, double p_out) {
  double m = 0;
  const double rhoN = normal_gas_density();
  const double T = inletKelvin(rec);
  if (!lineFlow(&m) || !positive(rec.khg) || !positive(kv) || !positive(rhoN) || !(T > 0)) {
    // Clears the drop of an earlier run, which would otherwise stay in the record as if it were
    // this result.
    rec.dp = 0.0;
    return fail(rec);
  }
  bool failed = false;
  const double kvk = 514.0 * kv * rec.khg;
  // The drop depends on the outlet pressure and that on the drop, so the equation is solved by
  // repetition. Each pass holds p2 fixed and solves the m_hot formula for the drop.
  iterateDrop(rec, "dp_subcrit_hot", [&](double dp) {
    double p2 = 0;
    limitedOutlet(rec, p_out, &dp, &p2);
    if (!(p2 > 0)) {
      // The flag stays set even if a later pass finds a valid outlet, so one bad pass discards the
      // whole result.
      failed = true;
      return 0.0;
    }
    return T * m * m / (rhoN * p2 * kvk * kvk);
  });
  if (failed) {
    rec.dp = 0.0;
    return fail(rec);
  }
  return rec.dp;
}

// ---- dry gas --------------------------------------------------------------------------------------

double kv_dry(LineComponent& rec, double* dpEff) {
  double m = 0;
  const double dp = abs_dp(&rec);
  *dpEff = dp;
  const double rho = rec.in.rho;
  if (!lineFlow(&m) || !positive(rec.kts) || !positive(rho)) return fail(rec);
  return m * 1.0 / std::sqrt(1000.0 * rho * dp) / rec.kts;
}

double m_dry(LineComponent& rec, double dp, double kv) {
  const double rho = rec.in.rho;
  if (!positive(rec.kts) || !positive(rho) || !is_defined(kv)) return fail(rec);
  if (!(dp > 0)) return 0.0;
  return std::sqrt(1000.0 * rho * dp) * kv / 1.0 * rec.kts;
}

double kv_dry_crit(LineComponent& rec) {
  double m = 0;
  const double p1 = rec.in.p;
  const double v = criticalVolume(rec);
  if (!lineFlow(&m) || !positive(rec.kts) || !(p1 > 0) || !positive(v)) return fail(rec);
  // This is kv_dry with the density 1 / v at the critical pressure and a drop of half of p1, which
  // turns 1000 dp into 500 p1.
  return std::sqrt(v / (500.0 * p1)) * m / rec.kts;
}

double m_dry_crit(LineComponent& rec, double kv) {
  const double p1 = rec.in.p;
  const double v = criticalVolume(rec);
  if (!positive(rec.kts) || !(p1 > 0) || !positive(v) || !is_defined(kv)) return fail(rec);
  return kv / std::sqrt(v / (500.0 * p1)) * rec.kts;
}

double dp_subcrit_dry(LineComponent& rec, double kv) {
  double m = 0;
  const double rho = rec.in.rho;
  if (!lineFlow(&m) || !positive(rec.kts) || !positive(rho) || !positive(kv)) {
    rec.dp = 0.0;
    return fail(rec);
  }
  const double kvk = kv * rec.kts;
  // The formula does not depend on the drop, so a second pass repeats the first value and the
  // iteration ends after two passes at most.
  return iterateDrop(rec, "dp_subcrit_dry",
                     [&](double) { return m * m / (1000.0 * rho * kvk * kvk); });
}

// ---- wet ------------------------------------------------------------------------------------------

double wet_circ_factor(double n) {
  // The two ranges have their own base and exponent: n = 5 gives 9^0.631, about 4.00, and n = 6
  // gives 104^0.3155, about 4.33. For n of 0.5 or less the base is not positive and the power
  // would have no usable value.
  const double base = n > 5 ? 23.0 * n - 34.0 : 2.0 * n - 1.0;
  if (!(base > 0)) return CALC_FAILURE_VALUE;
  return n > 5 ? std::pow(base, 0.3155) : std::pow(base, 0.631);
}

double wet_dp_factor(double p1, double dp) {
  // Stands in for a zero inlet pressure to avoid dividing by it, and leaves the factor close to 1
  // for ordinary drops.
  const double p = p1 == 0 ? 1000.0 : p1;
  double r = dp / p;
  // Capping the ratio at 1 limits the factor to 2.23. At 10 bar and a drop of 5 it is 1 + 1.23 x
  // 0.25 = 1.3075.
  if (r > 1.0) r = 1.0;
  return 1.0 + 1.23 * r * r;
}

double kv_wet(LineComponent& rec) {
  double m = 0;
  const double n = calc_sys.ncirc;
  const double fc = wet_circ_factor(n);
  const double rhog = vapourDensity(rec);
  const double dp = abs_dp(&rec);
  if (!lineFlow(&m) || !positive(rec.kvs) || !positive(n) || !positive(fc) || !positive(rhog))
    return fail(rec);
  return wet_dp_factor(rec.in.p, dp) * m * std::sqrt(fc) / std::sqrt(1000.0 * rhog * dp) / n /
         rec.kvs;
}

double m_wet(LineComponent& rec, double dp, double kv) {
  const double n = calc_sys.ncirc;
  const double fc = wet_circ_factor(n);
  const double rhog = vapourDensity(rec);
  if (!positive(rec.kvs) || !positive(n) || !positive(fc) || !positive(rhog) || !is_defined(kv))
    return fail(rec);
  if (!(dp > 0)) return 0.0;
  // The inverse of kv_wet: the factors that multiply the flow there divide it here, so both must
  // be changed together.
  return std::sqrt(1000.0 * rhog * dp) * kv / (std::sqrt(fc) * wet_dp_factor(rec.in.p, dp)) * n *
         rec.kvs;
}

double dp_subcrit_wet(LineComponent& rec, double kv) {
  double m = 0;
  const double n = calc_sys.ncirc;
  const double fc = wet_circ_factor(n);
  const double rhog = vapourDensity(rec);
  if (!lineFlow(&m) || !positive(rec.kvs) || !positive(n) || !positive(fc) || !positive(rhog) ||
      !positive(kv)) {
    rec.dp = 0.0;
    return fail(rec);
  }
  const double p1 = rec.in.p;
  // The drop factor itself contains the drop, so the equation has no direct solution and is
  // repeated until it settles.
  return iterateDrop(rec, "dp_subcrit_wet", [&](double dp) {
    // 1 / (1000 rhog a^2) with a = kv n kvs / (sqrt(fc) f(p1, dp) m).
    const double inv = std::sqrt(fc) * wet_dp_factor(p1, dp) * m / (kv * n * rec.kvs);
    return inv * inv / (1000.0 * rhog);
  });
}

// ---- expansion ------------------------------------------------------------------------------------

double orifice_m(double area, double cd, double rho, double dp) {
  const double rd = rho * dp;
  // A zero or negative drop gives no flow; this also keeps a negative number out of the square
  // root.
  if (!(rd > 0)) return 0.0;
  return area * cd * 1.61 * std::sqrt(rd);
}

double orifice_dp(double m, double area, double cd, double rho) {
  const double a = area * cd * 1.61;
  if (!(a > 0) || !(rho > 0)) return CALC_FAILURE_VALUE;
  // orifice_m solved for the drop: with area x cd x 1.61 = 100, a flow of 1000 and density 50, the
  // drop is 10 x 10 / 50 = 2 bar.
  const double r = m / a;
  return r * r / rho;
}

int flows_converged(double m1, double m2, double m3) {
  const double mean = (m1 + m2 + m3) / 3.0;
  // A zero mean cannot serve as divisor. Three zero flows count as agreed, which ends the loop at
  // once when there is no pressure difference.
  if (mean == 0) return m1 == 0 && m2 == 0 && m3 == 0 ? 1 : 0;
  for (double m : {m1, m2, m3})
    if (!(std::fabs(mean - m) / std::fabs(mean) <= 0.001)) return 0;
  return 1;
}

int dp_converged(double a, double b) { return std::fabs(a - b) <= 0.001 ? 1 : 0; }

double g_expansion(LineComponent& rec, double p_out) {
  Orifice stages[3];
  orifices(rec, stages);
  // Answers 0 without marking the record and without touching rec.dp; dp_expansion sets the error
  // when it sees no capacity.
  if (!orificesUsable(stages) || !(rec.in.p > 0)) return 0.0;
  double total = rec.in.p - p_out;
  if (!(total > 0)) total = 0.0;
  // The stages are in series and must carry the same flow. Starting from equal shares, each pass
  // computes the three flows, takes their mean, finds the drops that mean would need and scales
  // them back to the total.
  double dp[3] = {total / 3.0, total / 3.0, total / 3.0};
  double mean = 0.0;
  int passes = 0;
  while (passes < kExpansionPasses) {
    ++passes;
    double rho[3];
    if (!stageDensities(rec, dp, rho)) {
      fail(rec);
      mean = 0.0;
      break;
    }
    double m[3];
    for (int i = 0; i < 3; ++i) m[i] = orifice_m(stages[i].area, stages[i].cd, rho[i], dp[i]);
    mean = (m[0] + m[1] + m[2]) / 3.0;
    for (int i = 0; i < 3; ++i) dp[i] = orifice_dp(mean, stages[i].area, stages[i].cd, rho[i]);
    scaleDrops(dp, total);
    if (flows_converged(m[0], m[1], m[2])) break;
  }
  calc_iter_log("g_expansion", kExpansionPasses - passes, kExpansionPasses);
  // Overwrites the record's drop, so a caller that needs its own value must set it after this
  // call.
  rec.dp = dp[0] + dp[1] + dp[2];
  return mean;
}

double dp_expansion(LineComponent& rec, double p_out) {
  const double cap = g_expansion(rec, p_out);
  double m = 0;
  // An unusable line flow counts as zero here, so the load becomes 0 percent.
  if (!lineFlow(&m)) m = 0.0;
  m *= expansion_flow_factor;
  double total = rec.in.p - p_out;
  if (!(total > 0)) total = 0.0;

  // How the whole drop divides over the three stages at the line's flow.
  Orifice stages[3];
  orifices(rec, stages);
  if (orificesUsable(stages)) {
    double dp[3] = {total / 3.0, total / 3.0, total / 3.0};
    int passes = 0;
    while (passes < kExpansionPasses) {
      ++passes;
      double rho[3];
      if (!stageDensities(rec, dp, rho)) break;
      for (int i = 0; i < 3; ++i) dp[i] = orifice_dp(m, stages[i].area, stages[i].cd, rho[i]);
      scaleDrops(dp, total);
      double flows[3];
      for (int i = 0; i < 3; ++i)
        flows[i] = orifice_m(stages[i].area, stages[i].cd, rho[i], dp[i]);
      if (flows_converged(flows[0], flows[1], flows[2])) break;
    }
    calc_iter_log("dp_expansion", kExpansionPasses - passes, kExpansionPasses);
  }

  // An expansion valve takes up the whole difference to p_out whatever the flow. It is set here
  // because g_expansion has changed rec.dp.
  rec.dp = total;
  rec.kv = rec.kvmax;
  rec.maxrec = 0.0;
  // Tested before the divisions by cap below.
  if (!(cap > 0)) {
    comp_flag_set(&rec, CALC_ERR_NO_CALC);
  } else {
    // Not capped at 100: a flow of 120 against a capacity of 100 gives 120 percent, and the choke
    // error is set as well.
    rec.maxrec = 100.0 * m / cap;
    // Passes on the kv the flow needs, the used share of kvmax: a load of 0.8 with kvmax 5 gives
    // 4.
    if (is_defined(rec.kvmax)) muv_valve_step(rec, p_out, VALVE_FAMILY_EXPANSION, m / cap * rec.kvmax);
    if (m > cap) comp_flag_set(&rec, CALC_ERR_M_CHOKE);
  }
  return rec.dp;
}

// ---- the valve step --------------------------------------------------------------------------------

void valve_step(LineComponent& rec) {
  rec.variant = comp_variant(&rec);
  const int family = rec.variant;
  if (family < VALVE_FAMILY_LIQUID || family > VALVE_FAMILY_WET) {
    rec.dp = 0.0;
    comp_flag_set(&rec, CALC_ERR_LINE);
    return;
  }
  // Expansion valves discharge to p_ref, the other families are measured against the evaporating
  // pressure.
  const double p_out = family == VALVE_FAMILY_EXPANSION ? p_ref : calc_sys.p_evap;
  // The drop is computed for the fully open valve.
  rec.kv = rec.kvmax;
  rec.maxrec = 0.0;
  rec.dp = dp_by_medium(rec, rec.kv, p_out, family);
  // dp_expansion fills in the load itself, so a value other than 0 is kept. The other families
  // leave it at 0 and get it here.
  if (rec.maxrec == 0) {
    const double cap = m_max_by_medium(rec, p_out, family);
    double m = 0;
    // Without a capacity, as for liquid valves, the load stays 0; the test also prevents a
    // division by zero.
    rec.maxrec = cap > 0 && lineFlow(&m) ? 100.0 * m / cap : 0.0;
  }
  // These steps come last because they are handed a record whose drop, kv and load are already
  // set.
  muv_valve_step(rec, p_out, family, rec.kv);
  main_valve_step(rec, p_out, family);
  regulator_step(rec, p_out, family);
  kontra_kvdp(rec, p_out, family);
}
