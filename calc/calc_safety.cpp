#include "calc_safety.h"

#include <cmath>
#include <cstdio>

#include "BVList.h"
#include "BVShell.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "BVUtil.h"
#include "app_struct_get.h"
#include "calc_app.h"
#include "calc_ddsim.h"
#include "calc_debug.h"
#include "calc_gas.h"
#include "calc_inputs.h"
#include "calc_line.h"
#include "calc_poly.h"
#include "calc_props.h"
#include "calc_run.h"
#include "calc_util.h"
#include "comp_class.h"

SafetyState safety_state;

namespace {


// The member of that name; a missing one is asked about as the getters do.
BVVar* member(BVStruct* s, const char* name) {
  BVVar* var = s ? s->lookupField(BVStr(name), 0) : nullptr;
  if (!var)
    rsrcAskExit("No variable with name %s found in struct %s", name,
                s ? s->getShortName() : "");
  return var;
}

// The ordinary assignment of a value text: a text the variable refuses, or
// one equal to its value, changes nothing.
void assignText(BVStruct* s, const char* name, const char* text) {
  if (BVVar* var = member(s, name)) var->setCValue(BVStr(text));
}

// Writes a double in the exact form; a value without meaning is not written.
// A forced write skips the variable's range test: the relieving conditions
// are clamped into this sizing's ranges, which become the variables' limits
// only afterwards, and the exact text of a value at a bound may lie a
// rounding step outside it.
void assignDouble(BVStruct* s, const char* name, double v, bool forced = false) {
  BVVar* var = member(s, name);
  if (!var || !usable(v)) return;
  if (forced) BVVar::skipNextRangeCheck();
  var->setCValue(BVStr(utilDoubleToExactText(v)));
}

void assignInt(BVStruct* s, const char* name, int v) { assignText(s, name, utilIntToText(v)); }

// Raises v to lo and then lowers it to hi, each only when that bound holds a
// value; an empty range therefore ends at its upper bound.
double clampInto(double v, double lo, double hi) {
  if (usable(lo) && v < lo) v = lo;
  if (usable(hi) && v > hi) v = hi;
  return v;
}

// (2 / (k + 1))^((k + 1) / (k - 1)), the term shared by C and Kb.
double criticalTerm(double k) { return std::pow(2.0 / (k + 1.0), (k + 1.0) / (k - 1.0)); }

// Specific volume of the gas at the record's inlet state; failure unless
// positive.
double inletVolume(const LineComponent& rec) {
  const double v = prop_VgasTP(rec.in.t, rec.in.p);
  return positive(v) ? v : CALC_FAILURE_VALUE;
}

// Specific volume of saturated vapour at the compressor's suction, 10 degC.
double suctionVolume() {
  const double p = prop_PsatliqT(SAFETY_SUCTION_TEMPERATURE);
  if (!positive(p)) return CALC_FAILURE_VALUE;
  const double v = prop_VgasTP(SAFETY_SUCTION_TEMPERATURE, p);
  return positive(v) ? v : CALC_FAILURE_VALUE;
}

double finiteOrFailure(double v) { return usable(v) ? v : CALC_FAILURE_VALUE; }

// The designed mass flow of the method chosen in SAFETY; reads only that
// method's members.
double designedMassFlow(BVStruct* safety) {
  SafetyState& st = safety_state;
  switch (st.method) {
    case SAFETY_METHOD_VESSEL_AREA:
      st.a_vessel = struct_get_double(safety, "A_VESSEL");
      st.heat_flux = SAFETY_FIRE_HEAT_FLUX;
      return safety_flow_fire(st.a_vessel, st.heat_flux, st.pmax);
    case SAFETY_METHOD_VESSEL:
      st.l_vessel = struct_get_double(safety, "L_VESSEL");
      st.d_vessel = struct_get_double(safety, "D_VESSEL");
      st.heat_flux = SAFETY_FIRE_HEAT_FLUX;
      return safety_flow_fire(vessel_surface_area(st.l_vessel, st.d_vessel), st.heat_flux,
                              st.pmax);
    case SAFETY_METHOD_COMPRESSOR:
      st.v_compr = struct_get_double(safety, "V_COMPR");
      st.rpm_compr = struct_get_double(safety, "RPM_COMPR");
      st.eta_vol = struct_get_double(safety, "ETA_VOL");
      return safety_flow_compressor(st.v_compr, st.rpm_compr, st.eta_vol);
    case SAFETY_METHOD_VOLUME_FLOW:
      st.vol_flow = struct_get_double(safety, "VOL_FLOW");
      return safety_flow_volume(st.vol_flow);
    default:
      return finiteOrFailure(struct_get_double(safety, "SF_MASS"));
  }
}

// A member's minimum and maximum from the bounds that hold a value, the
// value brought into them (the lower bound first).
void limitMember(BVStruct* s, const char* name, double lo, double hi) {
  if (usable(lo)) struct_set_min(s, name, lo, 1);
  if (usable(hi)) struct_set_max(s, name, hi, 1);
}

}  // namespace

// ---- the formulas -------------------------------------------------------------

double vessel_surface_area(double length, double diameter) {
  return 3.14159265 * length * diameter + 1.570796325 * diameter * diameter;
}

double safety_pmax(double pset, double pback) {
  if (safety_state.family == 3) return 1.1 * pset + pback;
  return 1.1 * pset + 1.0;
}

double safety_pback_max(double pset) {
  switch (safety_state.family) {
    case 1: return pset;
    case 2: return pset - 6.0;
    case 3: return pset < 20.0 ? 0.3 * pset : 26.0 - pset;
    default: return 0.0;
  }
}

double safety_kappa() {
  const double k = gas_kappa_ideal(SAFETY_KAPPA_TEMPERATURE);
  return usable(k) && k > 1.0 ? k : CALC_FAILURE_VALUE;
}

int safety_is_critical(const LineComponent&) {
  const double k = safety_kappa();
  const double pmax = safety_state.pmax;
  if (!usable(k) || !positive(pmax)) return 0;
  const double r = safety_state.pback / pmax;
  return r <= std::pow(2.0 / (k + 1.0), k / (k - 1.0)) ? 1 : 0;
}

double safety_discharge_coeff(const LineComponent& rec) {
  double kd = rec.cdh;
  if (safety_state.family == 1) {
    const double pset = safety_state.pset;
    if (!positive(pset)) return CALC_FAILURE_VALUE;
    kd = valve_poly(rec, safety_state.pback / pset);
  }
  return positive(kd) ? kd : CALC_FAILURE_VALUE;
}

double safety_flow_coeff_c(const LineComponent&) {
  const double k = safety_kappa();
  if (!usable(k)) return CALC_FAILURE_VALUE;
  return finiteOrFailure(3.948 * std::sqrt(k * criticalTerm(k)));
}

double safety_backpressure_factor(const LineComponent& rec) {
  const double k = safety_kappa();
  const double pmax = safety_state.pmax;
  if (!usable(k) || !positive(pmax)) return CALC_FAILURE_VALUE;
  if (safety_is_critical(rec)) return 1.0;
  const double r = safety_state.pback / pmax;
  if (!(r < 1.0)) return CALC_FAILURE_VALUE;  // no pressure difference, no flow
  const double flow = (2.0 * k / (k - 1.0)) *
                      (std::pow(r, 2.0 / k) - std::pow(r, (k + 1.0) / k));
  const double kb = std::sqrt(flow / (k * criticalTerm(k)));
  return positive(kb) ? kb : CALC_FAILURE_VALUE;
}

double safety_capacity(const LineComponent& rec) {
  const double c = safety_flow_coeff_c(rec);
  const double kd = safety_discharge_coeff(rec);
  const double kb = safety_backpressure_factor(rec);
  const double v = inletVolume(rec);
  const double pmax = safety_state.pmax;
  if (!usable(c) || !usable(kd) || !usable(kb) || !usable(v) || !positive(pmax) ||
      !usable(rec.ah))
    return CALC_FAILURE_VALUE;
  return finiteOrFailure(0.2883 * c * rec.ah * kd * kb * std::sqrt(pmax / v));
}

double safety_required_area(const LineComponent& rec, double qm) {
  if (!positive(qm)) return CALC_FAILURE_VALUE;
  const double c = safety_flow_coeff_c(rec);
  const double kd = safety_discharge_coeff(rec);
  const double kb = safety_backpressure_factor(rec);
  const double v = inletVolume(rec);
  const double pmax = safety_state.pmax;
  if (!positive(c) || !usable(kd) || !usable(kb) || !usable(v) || !positive(pmax))
    return CALC_FAILURE_VALUE;
  const double area = 3.469 * qm / (c * kd * kb) * std::sqrt(v / pmax);
  return positive(area) ? area : CALC_FAILURE_VALUE;
}

void safety_init_record(LineComponent& rec) {
  rec.err = 0;
  rec.err_refrig = 0;
  rec.sf_fits = 0;
  FluidState& s = rec.in;
  s.t = safety_state.temp;
  s.p = safety_state.pmax;
  s.x = 1.0;
  s.h = prop_HsatgasT(s.t);
  const double hGas = prop_HgasTP(s.t, s.p);
  if (usable(hGas) && (!usable(s.h) || hGas > s.h)) s.h = hGas;
  s.vel = 0.0;
  if (!usable(s.h) || !usable(s.t) || !positive(s.p)) {
    // No state to take density and viscosity from.
    s.h = usable(s.h) ? s.h : CALC_FAILURE_VALUE;
    s.rho = CALC_FAILURE_VALUE;
    s.dv = CALC_FAILURE_VALUE;
    return;
  }
  const double rho = state_density(s);
  const double dv = state_viscosity(s);
  s.rho = positive(rho) ? rho : CALC_FAILURE_VALUE;
  s.dv = positive(dv) ? dv : CALC_FAILURE_VALUE;
}

double safety_flow_fire(double area, double heatFlux, double pmax) {
  if (!usable(area) || !usable(heatFlux) || !usable(pmax)) return CALC_FAILURE_VALUE;
  const double tsat = prop_TsatliqP(pmax);
  if (!usable(tsat)) return CALC_FAILURE_VALUE;
  const double hfg = prop_DHlqgsT(tsat);
  if (!positive(hfg)) return CALC_FAILURE_VALUE;
  return finiteOrFailure(3600.0 * heatFlux * area / hfg);
}

double safety_flow_compressor(double v, double rpm, double eta) {
  if (!usable(v) || !usable(rpm) || !usable(eta)) return CALC_FAILURE_VALUE;
  const double vSat = suctionVolume();
  if (!usable(vSat)) return CALC_FAILURE_VALUE;
  return finiteOrFailure(v * 60.0 * rpm * eta / vSat);
}

double safety_flow_volume(double volumeFlow) {
  if (!usable(volumeFlow)) return CALC_FAILURE_VALUE;
  const double vSat = suctionVolume();
  if (!usable(vSat)) return CALC_FAILURE_VALUE;
  return finiteOrFailure(volumeFlow / vSat);
}

int safety_method_of(const char* key) {
  if (str_equal(key, "VESSEL")) return SAFETY_METHOD_VESSEL;
  if (str_equal(key, "VESSELAREA")) return SAFETY_METHOD_VESSEL_AREA;
  if (str_equal(key, "COMPRESSOR")) return SAFETY_METHOD_COMPRESSOR;
  if (str_equal(key, "VOLUMEFLOW")) return SAFETY_METHOD_VOLUME_FLOW;
  return SAFETY_METHOD_MASS_FLOW;
}

void safety_set_input_limits() {
  BVStruct* safety = BVStruct::lookupGlobal(BVStr("SAFETY"));
  if (!safety) return;
  const SafetyState& st = safety_state;
  limitMember(safety, "PSET", st.pset_min, st.pset_max);
  limitMember(safety, "PBACK", st.pback_min, st.pback_max);
  limitMember(safety, "SF_TEMP", st.temp_min, st.temp_max);
}

// ---- the sizing ------------------------------------------------------------------

int calc_safety() {
  SafetyState& st = safety_state;

  // 1. The refrigerant.
  BVStruct* globvar = BVStruct::lookupGlobal(BVStr("GLOBVAR"));
  const std::string refrig = struct_get_string(globvar, "REFRIG");
  const int number = prop_select_refrigerant(refrig.c_str(), nullptr);
  calc_sys.rmed = number;
  if (number < 0) {
    rsrcNotice("Refrigerant %s is not valid", refrig.c_str());
    return 0;
  }

  // 2. The sizes' records and the dump.
  calc_build_line();
  st.family = 0;
  std::FILE* dump = calc_debug_open_existing(SAFETY_DUMP_FILE, "w");
  if (dump) std::fputs("\n --- new valve ---\n", dump);

  // 3. The family of the first size decides the formulas.
  const int ncomp = calc_sys.ncomp;
  if (ncomp >= 2) st.family = safety_valve_family(&calc_comp[1]);
  if (st.family == 0) {
    if (dump) std::fclose(dump);
    return 0;
  }
  const LineComponent& first = calc_comp[1];

  // 4. Method and standard.
  BVStruct* safety = BVStruct::lookupGlobal(BVStr("SAFETY"));
  st.method = safety_method_of(struct_get_string(safety, "FLAG_SF_MASS"));
  st.standard = struct_get_string(safety, "SF_STANDARD");
  if (st.standard.size() > SAFETY_STANDARD_MAX) st.standard.resize(SAFETY_STANDARD_MAX);

  // 5. Pressures.
  st.pset_min = first.dp0;
  st.pset_max = first.dp100;
  st.pset = clampInto(struct_get_double(safety, "PSET"), st.pset_min, st.pset_max);
  st.pback_min = pressure_limit(0);
  st.pback_max = safety_pback_max(st.pset);
  st.pback = clampInto(struct_get_double(safety, "PBACK"), st.pback_min, st.pback_max);
  st.pmax = safety_pmax(st.pset, st.pback);
  if (dump) {
    std::fprintf(dump, " pset    %g [baro]\n", st.pset);
    std::fprintf(dump, " psetmin %g [baro]\n", st.pset_min);
    std::fprintf(dump, " psetmax %g [baro]\n", st.pset_max);
    std::fprintf(dump, " pback    %g [bar]\n", st.pback);
    std::fprintf(dump, " pbackmin %g [bar]\n", st.pback_min);
    std::fprintf(dump, " pbackmax %g [bar]\n", st.pback_max);
    std::fprintf(dump, " pmax    %g [bar]\n", st.pmax);
  }

  // 6. The designed mass flow.
  const double qm = designedMassFlow(safety);
  calc_sys.m_compr = qm;
  // No flow at all is told as such; no valve is chosen for it (it needs
  // no area).
  if (usable(qm) && !(qm > 0)) calc_set_no_valid_result(CALC_NO_RESULT_NO_FLOW);

  // 7. Temperatures, and the relieving conditions written back.
  st.temp_min = prop_TsatliqP(st.pmax);
  if (!usable(st.temp_min)) st.temp_min = CALC_FAILURE_VALUE;
  st.temp_max = is_defined(first.maxt) ? first.maxt : temp_limit(1);
  st.temp = clampInto(struct_get_double(safety, "SF_TEMP"), st.temp_min, st.temp_max);
  // A designed flow that cannot be worked out is shown as none.
  assignDouble(safety, "DIM_MASS", usable(qm) ? qm : 0.0);
  assignDouble(safety, "PMAX", st.pmax);
  assignDouble(safety, "PSET", st.pset, true);
  assignDouble(safety, "PSET_MIN", st.pset_min);
  assignDouble(safety, "PSET_MAX", st.pset_max);
  assignDouble(safety, "PBACK", st.pback, true);
  assignDouble(safety, "PBACK_MIN", st.pback_min);
  assignDouble(safety, "PBACK_MAX", st.pback_max);
  assignDouble(safety, "SF_TEMP", st.temp, true);
  assignDouble(safety, "SF_TEMP_MIN", st.temp_min);
  assignDouble(safety, "SF_TEMP_MAX", st.temp_max);
  if (dump) {
    std::fprintf(dump, " massflow %g [kg/h]\n", qm);
    std::fprintf(dump, " temp     %g [C]\n", st.temp);
    std::fprintf(dump, " tempmin  %g [C]\n", st.temp_min);
    std::fprintf(dump, " tempmax  %g [C]\n", st.temp_max);
  }

  // 8. Every size's required area; the smallest positive margin wins.
  int selected = 0;
  double best = 1e30;
  for (int i = 1; i < ncomp; ++i) {
    LineComponent& rec = calc_comp[i];
    safety_init_record(rec);
    rec.sf_area_min = safety_required_area(rec, qm);
    if (dump) {
      std::fprintf(dump, " min rec flow area[%d] %g [mm2] (f045)\n", i, rec.sf_area_min);
      std::fprintf(dump, " valve[%d] Ah %g [mm2]\n", i, rec.ah);
    }
    if (!usable(rec.sf_area_min) || !usable(rec.ah)) {
      comp_flag_set(&rec, CALC_ERR_NO_CALC);
      continue;
    }
    const double margin = rec.ah - rec.sf_area_min;
    if (margin > 0) {
      rec.sf_fits = 1;
      if (margin < best) {
        best = margin;
        selected = i;
      }
    }
  }

  // 9. A second-family valve never protects a vessel.
  const bool vessel =
      st.method == SAFETY_METHOD_VESSEL || st.method == SAFETY_METHOD_VESSEL_AREA;
  if (vessel && st.family == 2) selected = -1;
  if (dump) {
    if (selected >= 1)
      std::fprintf(dump, "fits: nr.%d diff.area %g [mm2]\n", selected, best);
    else
      std::fprintf(dump, "no fit: imin %d []\n", selected);
  }

  // 10. Results.
  const double rho = first.in.rho;
  const double dv = first.in.dv;
  const int code = refrig_get_int(first.type_id.c_str());
  double capacity = 0.0;
  BVList<BVStruct*>* sizes = getStructArr();
  const int sizeCount = sizes ? sizes->count() : 0;
  int target = 0;
  if (selected >= 1) {
    capacity = safety_capacity(calc_comp[selected]);
    if (!usable(capacity)) capacity = 0.0;
    target = selected - 1;
  }
  if (target < sizeCount && sizes->getAt(target)) {
    BVStruct* size = sizes->getAt(target);
    assignDouble(size, "IN_RHO_MAXLOAD", rho);
    assignDouble(size, "IN_DV_MAXLOAD", dv);
  }
  assignInt(safety, "SELECT", selected - 1);
  assignDouble(safety, "SF_CAPACITY", capacity);
  assignInt(safety, "SF_ERR_R", code);
  if (dump) {
    std::fprintf(dump, " rho    %g [kg/m3]\n", rho);
    std::fprintf(dump, " dv     %g [Pa*s]\n", dv);
    std::fprintf(dump, " select %d []\n", selected - 1);
    std::fprintf(dump, " massf cap %g [kg/h]\n", capacity);
    std::fprintf(dump, " err    %d []\n", code);
    std::fputs("\n", dump);
    std::fclose(dump);
  }

  // 11. The ranges become the inputs' limits.
  calc_set_input_limits(1);

  // 12. The calculation dump.
  if (ddsim_system(0)) {
    ddsim_line("\n--- Components ---\n");
    for (int i = 1; i < ncomp; ++i) ddsim_component(calc_comp[i], 1, 1);
  }
  return 1;
}
