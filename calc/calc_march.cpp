/*
 * Takes the refrigerant state from record 0 through calc_comp and repeats the pass until the
 * pressures fit. calc_march clears a record's error bits, calc_component_step works out its
 * pressure drop, calc_outlet_state turns the drop into an outlet state and calc_check_limits adds
 * error and warning bits. These bits also steer the flow: a step that fails sets CALC_ERR_NO_CALC
 * in rec.err, and later steps read it there. p_ref carries the pressure behind the expansion valve
 * from one pass to the next.
 */
#include "calc_march.h"

#include <cmath>
#include <vector>

#include "calc_check.h"
#include "calc_flow.h"
#include "calc_line.h"
#include "calc_props.h"
#include "calc_util.h"
#include "calc_valves.h"
#include "comp_class.h"
#include "hxlib.h"

double p_ref = 0.0;
int label_text = 0;

namespace {

// Counts repeats after the first pass, so calc_march makes at most 21 passes and then keeps what
// the last one gave.
constexpr int kMaxExtraPasses = 20;
constexpr double kPressureTolerance = 1e-4;
constexpr double kDischargeTolerance = 1e-5;
// Above this inlet velocity (m/s) a bend, fitting or tube is not computed.
constexpr double kChokeVelocity = 120.0;
constexpr double kLiquidVelocityMax = 10.0;
constexpr double kGasVelocityMax = 100.0;

bool stateUsable(const FluidState& s) {
  return usable(s.h) && usable(s.p) && usable(s.t) && usable(s.x) && usable(s.rho) &&
         usable(s.dv) && usable(s.vel);
}

bool isFitting(const LineComponent& rec) {
  return rec.typ == COMP_FITTING_UP || rec.typ == COMP_FITTING_DOWN;
}

// The mass flux through the narrower end of a fitting, where it is narrower
// than the inlet.
double fittingFlux(const LineComponent& rec) {
  // Both diameters are in mm and cancel, so 100 mm narrowing to 50 mm gives four times the flux.
  // The division needs rad_do above zero, which both callers test first.
  return rec.mflux * rec.dia * rec.dia / (rec.rad_do * rec.rad_do);
}

// Replaces a value that is no finite number by the failure value and
// answers whether it had to.
bool replaceNonFinite(double& v) {
  if (std::isfinite(v)) return false;
  v = CALC_FAILURE_VALUE;
  return true;
}

// The last guard of a step: nothing that is not a finite number stays in
// the record; an element where one turned up has no result.
void guardFinite(LineComponent& rec) {
  bool bad = false;
  // The replacement stands before the || so that it runs for each value; the other way round, the
  // first bad value would stop the rest from being replaced.
  for (double* v : {&rec.dp, &rec.kv, &rec.kji, &rec.maxrec, &rec.q_minrec, &rec.vel_minload,
                    &rec.opening, &rec.kvx_offset})
    bad = replaceNonFinite(*v) || bad;
  for (FluidState* s : {&rec.in, &rec.out})
    for (double* v : {&s->h, &s->p, &s->t, &s->x, &s->rho, &s->dv, &s->vel})
      bad = replaceNonFinite(*v) || bad;
  if (bad) {
    if (!std::isfinite(rec.dp) || !is_defined(rec.dp)) rec.dp = 0.0;
    calc_reset_no_result(rec);
  }
}

// Pressure change (Pa, negative for a loss) of a bend, fitting or tube;
// CALC_FAILURE_VALUE when it cannot be worked out.
double pressureChange(LineComponent& rec) {
  const FluidState& in = rec.in;
  const double pPa = bar_to_pa(in.p);
  const double d = mm_to_m(rec.dia);
  switch (rec.typ) {
    case COMP_BEND:
      return dp_local_resistance(&rec, rec.mflux, rec.dia);
    case COMP_FITTING_UP:
    case COMP_FITTING_DOWN:
      if (rec.rad_do > 0 && rec.rad_do < rec.dia)
        return dp_local_resistance(&rec, fittingFlux(rec), rec.rad_do);
      return dp_local_resistance(&rec, rec.mflux, rec.dia);
    case COMP_TUBE_HORIZONTAL:
    case COMP_TUBE_UP:
    case COMP_TUBE_DOWN: {
      if (!usable(rec.len)) return CALC_FAILURE_VALUE;
      const double dpdl = flow_dpdl(rec.mflux, in.x, in.t, pPa, d);
      if (!usable(dpdl)) return CALC_FAILURE_VALUE;
      double change = dpdl * rec.len;
      // The change is negative for a loss, so the head of a rising tube is subtracted and that of
      // a falling tube added: -2000 Pa with a head of 5000 Pa gives -7000 Pa upwards and 3000 Pa
      // downwards.
      if (rec.typ == COMP_TUBE_UP) {
        const double head = flow_static_up(rec.mflux, in.x, in.t, pPa, d, rec.len);
        if (!usable(head)) return CALC_FAILURE_VALUE;
        change -= head;
      } else if (rec.typ == COMP_TUBE_DOWN) {
        const double head = flow_static_down(rec.mflux, in.x, in.t, pPa, d, rec.len);
        if (!usable(head)) return CALC_FAILURE_VALUE;
        change += head;
      }
      return change;
    }
    default:
      // A record of no known kind (its structure was missing).
      return CALC_FAILURE_VALUE;
  }
}

}  // namespace

// ---- small relations ---------------------------------------------------------------------

int comp_is_valve(const LineComponent& rec) { return rec.typ == COMP_VALVE ? 1 : 0; }

int calc_is_series() { return calc_sys.task == 1 ? 1 : 0; }

double line_mass_flow() { return calc_sys.m_line; }

double line_mass_flux(const LineComponent& rec) {
  const double m = calc_sys.m_line;
  if (!usable(m) || !(m >= 0) || !usable(rec.dia) || !(rec.dia > 0)) return 0.0;
  const double r = rec.dia / 2000.0;
  return (m / 3600.0) / (CALC_PI * r * r);
}

double vel_in_diameter(const LineComponent& rec, double d_mm) {
  const double m = calc_sys.m_line;
  const double rho = rec.in.rho;
  if (!usable(m) || !usable(rho) || !(rho > 0) || !usable(d_mm) || !(d_mm > 0)) return 0.0;
  return m / (rho * 3600.0 * CALC_PI * (d_mm / 2.0) * (d_mm / 2.0) * 1e-6);
}

// Solves vel_in_diameter for the diameter; the area is in mm2 here, so the root comes out in mm.
// Zero mass flow is allowed and gives 0.
double diameter_for_velocity(const LineComponent& rec, double v) {
  const double m = calc_sys.m_line;
  const double rho = rec.in.rho;
  if (!usable(m) || !(m >= 0) || !usable(rho) || !(rho > 0) || !usable(v) || !(v > 0)) return 0.0;
  const double area = m / (rho * 3600.0 * v * 1e-6);
  return std::sqrt(4.0 * area / CALC_PI);
}

double mass_flow_for_velocity(const LineComponent& rec, double d_mm, double v) {
  const double rho = rec.in.rho;
  if (!usable(rho) || !(rho > 0) || !usable(d_mm) || !usable(v)) return 0.0;
  return rho * 3600.0 * CALC_PI * (d_mm / 2.0) * (d_mm / 2.0) * 1e-6 * v;
}

double calc_evap_dh(int latent) {
  if (latent) return prop_DHlqgsT(calc_sys.t_evap);
  return calc_sys.pts[1] - calc_sys.pts[5];
}

int vel_below_min(LineComponent& rec) {
  if (comp_is_spring_check(&rec)) return rec.in.vel < check_vel_min(rec) ? 1 : 0;
  // A non-return valve has its lower limit in its minimum load: below the
  // velocity at that load it hardly lifts off its seat.
  if (comp_is_cuz(&rec)) return rec.vel_minload > 0 && rec.in.vel < rec.vel_minload ? 1 : 0;
  return 0;
}

int vel_above_max(LineComponent& rec) {
  if (comp_is_spring_check(&rec)) return rec.in.vel > check_vel_max(rec) ? 1 : 0;
  const double limit = state_phase(rec.in) == PHASE_LIQUID ? kLiquidVelocityMax : kGasVelocityMax;
  return rec.in.vel > limit ? 1 : 0;
}

// ---- states ----------------------------------------------------------------------------------

void discharge_inlet_state(FluidState& dst, const FluidState& ref, double dp, double mflux) {
  FluidState s;
  s.p = ref.p + dp;
  s.t = calc_sys.t_hotgas;
  s.h = prop_HgasTP(s.t, s.p);
  state_complete(s, mflux);
  dst = s;
}

// Enthalpy, pressure and temperature stay as they are, so the next record in series still has an
// inlet state to start from; only the drop and the velocities are cleared.
void calc_reset_no_result(LineComponent& rec) {
  rec.dp = 0.0;
  rec.in.vel = 0.0;
  rec.out.vel = 0.0;
  rec.nocalc = 1;
  comp_flag_set(&rec, CALC_ERR_NO_CALC);
}

// ---- the component step --------------------------------------------------------------------------

double calc_component_zeta(LineComponent& rec) {
  double zeta = rec.kji;
  if (rec.typ == COMP_BEND) {
    const int angle = static_cast<int>(rec.angle);
    zeta = flow_zeta_bend(rec.mflux, rec.in.t, mm_to_m(rec.dia), mm_to_m(rec.rad_do), angle);
    // Gas above the critical temperature has no saturated liquid whose
    // viscosity could stand for the flow: its own viscosity does.
    if (!usable(zeta) && rec.in.x >= 1 && usable(rec.in.dv) && rec.in.dv > 0 &&
        rec.in.t >= R_Tsatmax())
      zeta = flow_zeta_bend_re(rec.mflux * mm_to_m(rec.dia) / rec.in.dv, rec.rad_do / rec.dia,
                               angle);
  } else if (isFitting(rec)) {
    zeta = flow_zeta_reducer(mm_to_m(rec.dia), mm_to_m(rec.rad_do), mm_to_m(rec.len));
  } else {
    return rec.kji;
  }
  // A zero coefficient alone would read as an element without loss, so the flag goes with it;
  // calc_outlet_state sees the flag and gives the record no result.
  if (!usable(zeta)) {
    comp_flag_set(&rec, CALC_ERR_NO_CALC);
    zeta = 0.0;
  }
  rec.kji = zeta;
  return zeta;
}

// The caller has to clear rec.err first, as a CALC_ERR_NO_CALC left from an earlier pass would
// make calc_outlet_state skip the element. The inlet record returns early and keeps its states.
void calc_component_step(LineComponent& rec) {
  calc_component_zeta(rec);
  rec.dp = 0.0;
  if (comp_is_inlet(&rec)) return;
  if (!(rec.mflux > 0)) {
    // Nothing flows: there is no pressure drop to work out.
    comp_flag_set(&rec, CALC_ERR_NO_CALC);
  } else if (comp_is_valve(rec)) {
    valve_step(rec);
  } else {
    const double change = pressureChange(rec);
    if (usable(change)) {
      // The change is in Pa and negative for a loss, dp is in bar and positive: -25000 Pa becomes
      // 0.25 bar.
      rec.dp = -(change / 100000.0);
    } else {
      rec.dp = 0.0;
      comp_flag_set(&rec, CALC_ERR_NO_CALC);
    }
  }
  calc_outlet_state(rec);
  guardFinite(rec);
}

void calc_outlet_state(LineComponent& rec) {
  bool skip = flag_test(rec.err, CALC_ERR_LINE | CALC_ERR_NO_CALC);
  // A load above 100 per cent is flagged but still computed; above 120 there is no result. So 110
  // can keep its outlet state, while 130 cannot.
  if (rec.maxrec > 100) comp_flag_set(&rec, CALC_ERR_M_CHOKE);
  if (rec.maxrec > 120) skip = true;
  // Copying the inlet first carries h over unchanged, so the step is isenthalpic, and it leaves a
  // skipped element with its inlet state as the outlet for the next record.
  rec.out = rec.in;
  if (skip) {
    calc_reset_no_result(rec);
    return;
  }
  if (!(rec.in.p > 0)) {
    rec.out.p = 0.0;
    comp_flag_set(&rec, CALC_ERR_P_LOW);
    calc_reset_no_result(rec);
    return;
  }
  rec.out.p = rec.in.p - rec.dp;
  if (!(rec.out.p > 0)) {
    rec.out.p = 0.0;
    comp_flag_set(&rec, CALC_ERR_P_LOW);
  }
  if (pressure_range_flags(rec.out.p) != 0) {
    calc_reset_no_result(rec);
  } else {
    // Worked out in copies, so that a failed property call cannot leave a half-updated state in
    // the record.
    FluidState out = rec.out;
    out.t = prop_TxHP(out.h, out.p);
    out.x = prop_XlqgsHP(out.h, out.p);
    out.rho = state_density(out);
    out.dv = state_viscosity(out);
    FluidState in = rec.in;
    in.vel = state_velocity(in, rec.mflux);
    const double flux = isFitting(rec) && rec.rad_do > 0 ? fittingFlux(rec) : rec.mflux;
    out.vel = state_velocity(out, flux);
    if (!stateUsable(out) || !usable(in.vel)) {
      // A property call failed: the state behind the element is unknown.
      calc_reset_no_result(rec);
    } else {
      rec.out = out;
      rec.in.vel = in.vel;
      if (!comp_is_valve(rec) && rec.in.vel > kChokeVelocity) {
        calc_reset_no_result(rec);
        comp_flag_set(&rec, CALC_ERR_M_CHOKE | CALC_WARN_VEL_HIGH);
      }
    }
  }
  calc_check_limits(rec);
  // An element without result also counts as choked here; on an expansion valve calc_march reads
  // that bit and damps its pressure search.
  if (flag_test(rec.err, CALC_ERR_NO_CALC))
    comp_flag_set(&rec, CALC_ERR_M_CHOKE | CALC_ERR_NO_CALC_MARK);
}

void calc_check_state_limits(LineComponent& rec, const FluidState& s, int is_valve) {
  if (is_valve) {
    if (is_defined(rec.maxt) && s.t > rec.maxt) comp_flag_set(&rec, CALC_ERR_T_HIGH);
    if (is_defined(rec.mint) && s.t < rec.mint) comp_flag_set(&rec, CALC_ERR_T_LOW);
    if (is_defined(rec.maxp) && s.p > gauge_to_abs(rec.maxp)) comp_flag_set(&rec, CALC_ERR_P_HIGH);
    if (is_defined(rec.minp) && s.p < gauge_to_abs(rec.minp)) comp_flag_set(&rec, CALC_ERR_P_LOW);
  }
  if (calc_sys.line == 2 && s.p < 0.99 * calc_sys.pts[17]) comp_flag_set(&rec, CALC_ERR_P_P_EVAP);
  // One per cent of slack: with an evaporating pressure of 2.00 bar the flag comes below 1.98 bar.
  if (calc_sys.line == 1 && s.p < 0.99 * calc_sys.p_evap) comp_flag_set(&rec, CALC_ERR_P_P_EVAP);
}

void calc_check_limits(LineComponent& rec) {
  const int valve = comp_is_valve(rec);
  calc_check_state_limits(rec, rec.in, valve);
  // A valve is judged at its inlet only, every other element at both ends.
  if (!valve) calc_check_state_limits(rec, rec.out, 0);
  if (valve) {
    if (is_defined(rec.maxdp) && rec.dp > rec.maxdp) comp_flag_set(&rec, CALC_ERR_DP_HIGH);
    if (is_defined(rec.mindp) && rec.dp < rec.mindp) comp_flag_set(&rec, CALC_ERR_DP_LOW);
    if (is_defined(rec.dp0) && rec.dp < rec.dp0) comp_flag_set(&rec, CALC_ERR_DP_LOW);
    if (is_defined(rec.kvmin) && rec.kv < rec.kvmin) comp_flag_set(&rec, CALC_ERR_KV_LOW);
    if (comp_is_bqfl(&rec) && rec.dp < 1.2) comp_flag_set(&rec, CALC_ERR_DP_LOW);
  }
  if (rec.out.p < 0) comp_flag_set(&rec, CALC_ERR_P_LOW);
  if (vel_below_min(rec)) comp_flag_set(&rec, CALC_WARN_VEL_LOW);
  if (vel_above_max(rec)) comp_flag_set(&rec, CALC_WARN_VEL_HIGH);
  rec.err_refrig |= state_range_flags(rec.out);
}

// ---- the march ---------------------------------------------------------------------------------------

void calc_march(int labelText) {
  label_text = labelText;
  const bool discharge = calc_sys.line == 5;
  const bool series = calc_is_series() != 0;
  p_ref = calc_sys.p_evap;
  double alpha = 0.9;
  double pTarget = 0.0;

  calc_line_fluxes();
  int n = calc_sys.ncomp;
  // Record i + 1 receives an inlet even after the last component, so one record of the array has
  // to stay free.
  if (n > CALC_RECORD_ROOM - 1) n = CALC_RECORD_ROOM - 1;
  if (n < 1) return;

  const FluidState ref = calc_comp[0].out;
  // Holds one inlet per component in the single task; on the discharge line in series, entry n - 1
  // holds the line inlet instead.
  std::vector<FluidState> saved(static_cast<std::size_t>(n) + 1, ref);
  // A record the line build could not fill stays without result; one that
  // failed in a pass is judged again in the next, as its error bits are,
  // so a record the converged pass computed is not lost to the first guess
  // of the outer iterations.
  std::vector<int> built(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) built[static_cast<std::size_t>(i)] = calc_comp[i].nocalc;
  int pressureDone = 1;
  int lineDone = 1;
  int passes = 0;
  int k = 0;

  for (;;) {
    const double pOld = p_ref;
    int singleDone = 1;
    for (int i = 0; i < n; ++i) {
      LineComponent& rec = calc_comp[i];
      rec.err = 0;
      rec.err_refrig = 0;
      rec.nocalc = built[static_cast<std::size_t>(i)];
      rec.info.clear();
      calc_component_step(rec);
      if (rec.variant == VALVE_FAMILY_EXPANSION) {
        // With several expansion valves the last one counts. One at the very end has no loss
        // behind it, so there is no pressure to search for.
        k = i;
        pressureDone = i == n - 1 ? 1 : 0;
      }
      if (series) {
        calc_comp[i + 1].in = rec.out;
      } else {
        calc_comp[i + 1].in = saved[i + 1];
        pressureDone = 1;
      }
      if (!series && discharge) {
        // The drop found in this pass raises the inlet of the next: with ref at 12 bar and an
        // outlet of 11.6 bar the next inlet is 12.4 bar. The component is done once its outlet
        // meets ref.
        const double dpi = saved[i].p - rec.out.p;
        discharge_inlet_state(saved[i], ref, dpi, calc_comp[0].mflux);
        if (std::fabs((rec.out.p - ref.p) / ref.p) > kDischargeTolerance) singleDone = 0;
      }
    }

    if (!pressureDone) {
      const LineComponent& valve = calc_comp[k];
      // After a choke alpha stays at 0.1 for the remaining passes, and pTarget keeps its earlier
      // value while the valve is choked.
      if (flag_test(valve.err, CALC_ERR_M_CHOKE))
        alpha = 0.1;
      else
        pTarget = valve.out.p - calc_comp[n - 1].out.p + calc_sys.p_evap;
      // The target is p_evap plus the loss behind the valve: valve outlet 3.0, line end 2.8 and
      // p_evap 2.5 bar give 2.7 bar. It is still 0 when the valve chokes in the first pass, and
      // p_evap stands in.
      if (pTarget <= 0) pTarget = calc_sys.p_evap;
      // Moves only part of the way: from 2.5 towards 2.7 bar with alpha 0.9 gives 2.68 bar.
      p_ref = alpha * pTarget + (1.0 - alpha) * pOld;
      if (std::fabs((pOld - p_ref) / p_ref) < kPressureTolerance) pressureDone = 1;
    }

    lineDone = singleDone;
    if (series && discharge) {
      lineDone = 1;
      const int j = n - 1;
      // The drop of the whole line, from this pass's inlet to the last outlet. The raised inlet
      // goes into both states of record 0, because the step leaves that record alone and record 1
      // starts from its out.
      const double dpj = saved[j].p - calc_comp[j].out.p;
      discharge_inlet_state(saved[j], ref, dpj, calc_comp[0].mflux);
      calc_comp[0].out = saved[j];
      calc_comp[0].in = saved[j];
      if (std::fabs((calc_comp[j].out.p - ref.p) / ref.p) > kDischargeTolerance) lineDone = 0;
    }

    if (pressureDone && lineDone) break;
    if (++passes > kMaxExtraPasses) break;
  }
}
