/*
 * Writes the state of a calculation as readable text to DDSIM_FILE. ddsim_system starts the file
 * afresh or appends to it, and the other writers that open it append. Each of them opens and
 * closes the file itself and writes nothing if it cannot be opened. ddsim_state, ddsim_valve_data
 * and ddsim_value instead write to a stream the caller has open, which is how ddsim_component
 * builds its block. System values come from the shared calc_sys.
 */
#include "calc_ddsim.h"

#include <cmath>

#include "calc_debug.h"
#include "calc_line.h"
#include "calc_props.h"
#include "calc_util.h"
#include "hxlib.h"

namespace {

// The position in each table is the number stored in calc_sys, so the order must stay as it is,
// and the counts that ddsim_system passes to namedLine must match the table lengths.
const char* const kTaskNames[] = {"no_task", "series", "single", "safety"};
const char* const kSysNames[] = {"no_system", "dry_expansion", "flood_evaporator",
                                 "grav_flood_evaporator"};
const char* const kLineNames[] = {"no_line",        "liq_w_gas",  "liq_wo_gas",
                                  "wet_suction",    "dry_suction", "discharge",
                                  "bypass_defrost", "ext_safety", "press_control",
                                  "int_safety"};

// "<label><name>\n", or the label alone when the number names nothing.
void namedLine(std::FILE* f, const char* label, int number, const char* const* names,
               int count) {
  std::fputs(label, f);
  if (number >= 0 && number < count) std::fprintf(f, "%s\n", names[number]);
}

// The error and warning bits with their texts, in the order they are shown.
struct FlagText {
  int bit;
  const char* text;
};
// A flag that the error mask covers but this table lacks shows only the " err: " prefix, so a new
// flag needs an entry here.
const FlagText kErrorTexts[] = {
    {CALC_ERR_T_LOW, " t<min"},       {CALC_ERR_T_HIGH, " t>max"},
    {CALC_ERR_P_LOW, " p<min"},       {CALC_ERR_P_HIGH, " p>max"},
    {CALC_ERR_DP_LOW, " dp<min"},     {CALC_ERR_DP_HIGH, " dp>max"},
    {CALC_ERR_KV_LOW, " kv<min"},     {CALC_ERR_P_P_EVAP, " p<p_evap+dt_evap"},
    {CALC_ERR_M_CHOKE, " choked"},    {CALC_ERR_FLASH, " flashing"},
    {CALC_ERR_LINE, " not-fit-line"}, {CALC_ERR_REFRIG, " not-fit-refrigerant"},
};
const FlagText kWarningTexts[] = {
    {CALC_WARN_VEL_LOW, " vel<min"},
    {CALC_WARN_VEL_HIGH, " vel>max"},
    {CALC_WARN_DIFF_SIZE, " dn!=prev"},
};

// Errors come before warnings, with a comma between them only when both are present. A low
// temperature with a high velocity reads " err:  t<min, warn:  vel>max".
void flagLine(std::FILE* f, int err) {
  if (err == 0) {
    std::fputs(" err OK\n", f);
    return;
  }
  const bool errors = flag_test(err, CALC_ERROR_MASK);
  if (errors) {
    std::fputs(" err: ", f);
    for (const FlagText& e : kErrorTexts)
      if (flag_test(err, e.bit)) std::fputs(e.text, f);
  }
  if (flag_test(err, CALC_WARNING_MASK)) {
    if (errors) std::fputs(",", f);
    std::fputs(" warn: ", f);
    for (const FlagText& w : kWarningTexts)
      if (flag_test(err, w.bit)) std::fputs(w.text, f);
  }
  std::fputs("\n", f);
}

// Null for a type without a name; ddsim_component then prints the type's number instead.
const char* kindText(int typ) {
  switch (typ) {
    case COMP_VALVE: return "valve";
    case COMP_BEND: return "bend";
    case COMP_FITTING_UP: return "up_fitting";
    case COMP_FITTING_DOWN: return "down_fitting";
    case COMP_TUBE_HORIZONTAL: return "hor_tube";
    case COMP_TUBE_DOWN: return "down_tube";
    default: return nullptr;
  }
}

// Reynolds number of the record's flow with the inlet viscosity; 0 when the
// viscosity has no positive value.
double reynolds(const LineComponent& rec) {
  const double dv = rec.in.dv;
  // Written as a negated test so that a NaN viscosity also ends here.
  if (!(dv > 0)) return 0.0;
  // Diameter in metres times mass flux over viscosity: 50 mm, 100 kg/sm2 and 0.00001 Pa*s give
  // 500000.
  const double re = mm_to_m(rec.dia) * rec.mflux / dv;
  // A tiny viscosity can overflow the quotient, and an undefined flux can make it NaN; both are
  // shown as 0.
  return std::isfinite(re) ? re : 0.0;
}

}  // namespace

int ddsim_system(int append) {
  // Mode "w" discards the earlier contents, while "a" keeps them and a blank line sets off the new
  // block.
  std::FILE* f = calc_debug_open_existing(DDSIM_FILE, append ? "a" : "w");
  if (!f) return 0;
  const SystemState& s = calc_sys;
  if (append) std::fputs("\n", f);
  std::fputs("--- System ---\n", f);
  namedLine(f, " task  ", s.task, kTaskNames, 4);
  namedLine(f, " sys   ", s.sys, kSysNames, 4);
  namedLine(f, " line  ", s.line, kLineNames, 10);
  std::fprintf(f, " rmed   %d\n", s.rmed);
  std::fprintf(f, " recdn  %d\n", s.recdn);
  std::fprintf(f, " cva    %d\n", s.cva);
  std::fprintf(f, " ncirc  %g [-]\n", s.ncirc);
  std::fprintf(f, " nmult  %g [-]\n", s.nmult);
  std::fprintf(f, " m_compr %g [kg/h]\n", s.m_compr);
  std::fprintf(f, " m_evap %g [kg/h]\n", s.m_evap);
  std::fprintf(f, " q_evap %g [kW]\n", s.q_evap);
  std::fprintf(f, " t_evap %g [C]\n", s.t_evap);
  std::fprintf(f, " p_evap %g [bar] %g [Pa]\n", s.p_evap, bar_to_pa(s.p_evap));
  std::fprintf(f, " t_cond %g [C]\n", s.t_cond);
  std::fprintf(f, " p_cond %g [bar] %g [Pa]\n", s.p_cond, bar_to_pa(s.p_cond));
  std::fprintf(f, " dt_scool %g [C]\n", s.dt_scool);
  std::fprintf(f, " dt_sheat %g [C]\n", s.dt_sheat);
  std::fprintf(f, " dh_evap %g [kJ/kg] %g [J/kg]\n", s.dh_evap, kj_to_j(s.dh_evap));
  std::fprintf(f, " dt_evap %g [C]\n", s.dt_evap);
  std::fprintf(f, " dh_circ %g [m]\n", s.dh_circ);
  std::fprintf(f, " dp_pump %g [bar]\n", s.dp_pump);
  std::fprintf(f, " ncomp  %d\n", s.ncomp);
  std::fprintf(f, " intsize %d\n", 4);
  std::fclose(f);
  return 1;
}

void ddsim_line(const char* text) {
  std::FILE* f = calc_debug_open_existing(DDSIM_FILE, "a");
  if (!f) return;
  std::fprintf(f, "%s\n", text ? text : "");
  std::fclose(f);
}

// withData adds the geometry and, for valves only, the valve data; withInlet adds the inlet state.
// Flow results, outlet state and flags are written in either case.
void ddsim_component(const LineComponent& rec, int withData, int withInlet) {
  std::FILE* f = calc_debug_open_existing(DDSIM_FILE, "a");
  if (!f) return;
  std::fputs("\ntyp    ", f);
  if (const char* kind = kindText(rec.typ))
    std::fprintf(f, "%s\n", kind);
  else
    std::fprintf(f, "%d\n", rec.typ);
  std::fprintf(f, " id    %s %s\n", rec.type_id.c_str(), rec.kompid.c_str());
  if (withData) {
    std::fprintf(f, " dia   %g [mm]    %g [m]\n", rec.dia, mm_to_m(rec.dia));
    std::fprintf(f, " len   %g [m]\n", rec.len);
    std::fprintf(f, " kji   %g [-]\n", rec.kji);
    if (rec.typ == COMP_VALVE) ddsim_valve_data(f, rec);
  }
  // The record holds mass flux, not mass flow, so the flow is recovered from the flux and the
  // diameter before it is printed per second and per hour.
  const double mflow = mass_flow_of_flux(rec.mflux, rec.dia);
  std::fprintf(f, " kv    %g [m3/h]\n", rec.kv);
  std::fprintf(f, " dp    %g [bar]   %g [Pa]\n", rec.dp, bar_to_pa(rec.dp));
  std::fprintf(f, " mflux %g [kg/sm2]\n", rec.mflux);
  std::fprintf(f, " mflow %g [kg/s]  %g [kg/h]\n", mflow, per_s_to_per_h(mflow));
  std::fprintf(f, " re    %g [-]\n", reynolds(rec));
  if (withInlet) ddsim_state(f, rec.in, "In ");
  ddsim_state(f, rec.out, "Out");
  flagLine(f, rec.err);
  std::fclose(f);
}

int ddsim_state(std::FILE* file, const FluidState& s, const char* label) {
  if (!file) return 0;
  const char* name = label ? label : "";
  if (s.p < 0) {
    std::fprintf(file, "%s p  %g [bar]   %g [Pa] # Pressure too low \n", name, s.p, bar_to_pa(s.p));
    std::fprintf(file, "    h  %g [kJ/kg] %g [J/kg]\n", s.h, kj_to_j(s.h));
    std::fputs("    t  ?? [C]\n", file);
    std::fputs("    x  ?? [-]\n", file);
    std::fputs("   rho ?? [kg/m3]\n", file);
    return 0;
  }
  std::fprintf(file, "%s p  %g [bar]   %g [Pa]\n", name, s.p, bar_to_pa(s.p));
  std::fprintf(file, "    h  %g [kJ/kg] %g [J/kg]\n", s.h, kj_to_j(s.h));
  std::fprintf(file, "    t  %g [C]\n", s.t);
  std::fprintf(file, "    x  %g [-]\n", s.x);
  std::fprintf(file, "   rho %g [kg/m3]\n", s.rho);
  std::fprintf(file, "   dv  %g [Pa*s] %g [uPa*s]\n", s.dv, s.dv * 1e6);
  std::fprintf(file, "   vel %g [m/s]\n", s.vel);
  return 1;
}

void ddsim_valve_data(std::FILE* file, const LineComponent& rec) {
  if (!file) return;
  struct Value {
    const char* name;
    const char* unit;
    double value;
  };
  // Short names are padded to five characters so that the values line up.
  const Value values[] = {
      {"maxdp", "bar", rec.maxdp},    {"mindp", "bar", rec.mindp},   {"maxp ", "bar", rec.maxp},
      {"minp ", "bar", rec.minp},     {"maxt ", "C", rec.maxt},      {"mint ", "C", rec.mint},
      {"maxta", "C", rec.maxta},      {"minta", "C", rec.minta},     {"kvmin", "m3/h", rec.kvmin},
      {"kvmax", "m3/h", rec.kvmax},   {"dp0  ", "bar", rec.dp0},     {"dp100", "bar", rec.dp100},
      {"k    ", "-", rec.k},          {"k1   ", "-", rec.k1},        {"k2   ", "-", rec.k2},
      {"k3   ", "-", rec.k3},         {"k4   ", "-", rec.k4},        {"k5   ", "-", rec.k5},
      {"kl   ", "-", rec.kl},         {"kts  ", "-", rec.kts},       {"kvs  ", "-", rec.kvs},
      {"khg  ", "-", rec.khg},        {"di   ", "mm", rec.di},       {"smax ", "mm", rec.smax},
      {"ak   ", "mm2", rec.ak},       {"af   ", "mm2", rec.af},      {"ah   ", "mm2", rec.ah},
      {"ae   ", "mm2", rec.ae},       {"cdf  ", "-", rec.cdf},       {"cdh  ", "-", rec.cdh},
      {"cde  ", "-", rec.cde},        {"keglenr", "-", rec.keglenr}, {"maske", "um", rec.maske},
      {"cfjed", "N/mm", rec.cfjed},   {"maxomdr", "-", rec.maxomdr},
  };
  std::fputs(" valve data\n", file);
  if (rec.dn > 0) std::fprintf(file, "  dn    DN%d\n", rec.dn);
  // Undefined values are skipped, so a name absent from the output means the record has no value
  // for it.
  for (const Value& v : values)
    if (is_defined(v.value)) ddsim_value(file, v.name, v.unit, v.value);
}

void ddsim_value(std::FILE* file, const char* name, const char* unit, double value) {
  if (!file) return;
  std::fprintf(file, "  %s %g [%s]\n", name ? name : "", value, unit ? unit : "");
}

// Follows the refrigerant from condensing to evaporating pressure at constant enthalpy, writing
// steps + 1 rows. With p_cond 10, p_evap 2 and 4 steps the pressures are 10, 8, 6, 4 and 2 bar.
void ddsim_expansion(int steps) {
  std::FILE* f = calc_debug_open_existing(DDSIM_FILE, "a");
  if (!f) return;
  const SystemState& sys = calc_sys;
  // Zero or negative steps become one, which avoids dividing by zero and leaves just the two end
  // points.
  const int n = steps > 0 ? steps : 1;
  FluidState s;
  s.t = sys.t_cond - sys.dt_scool;
  // The subcooled liquid is given the enthalpy of saturated liquid at its own temperature; this
  // value then holds for every row.
  s.h = prop_HsatliqT(s.t);
  std::fputs("Expansion\n", f);
  for (int i = 0; i <= n; ++i) {
    // The pressure difference is multiplied by i before the division, so the arithmetic stays in
    // floating point and no integer quotient is formed.
    s.p = sys.p_cond - (sys.p_cond - sys.p_evap) * i / n;
    // The first row keeps the subcooled temperature that fixed the enthalpy; later rows derive it
    // from enthalpy and pressure.
    if (i > 0) s.t = prop_TxHP(s.h, s.p);
    s.x = prop_XlqgsHP(s.h, s.p);
    // The density is taken from the whole state, so p, t and x of this row must be set first.
    const double rho = state_density(s);
    std::fprintf(f, "h %g [kJ/kg]", s.h);
    std::fprintf(f, ", p %g [bar]", s.p);
    std::fprintf(f, ", t %g [C]", s.t);
    std::fprintf(f, ", x %g [-]", s.x);
    std::fprintf(f, ", rho %g [kg/m3]\n", rho);
  }
  std::fclose(f);
}

// Builds four lines of the dry expansion system in turn, dry suction, discharge, liquid with gas
// and liquid without gas, and logs the first component of each. The file is checked first so that
// no line is built when there is nowhere to write.
void ddsim_inlet_test() {
  if (!calc_debug_file_exists(DDSIM_FILE)) return;
  SystemState& s = calc_sys;
  // The selections are shared with the rest of the calculation, so they are saved here and put
  // back after the loop.
  const int sys = s.sys;
  const int line = s.line;
  s.sys = 1;
  const int lines[] = {4, 5, 1, 2};
  for (int i = 0; i < 4; ++i) {
    s.line = lines[i];
    calc_build_line();
    // The inlet state is left out for the first line only.
    ddsim_component(calc_comp[0], 1, i > 0 ? 1 : 0);
  }
  s.sys = sys;
  s.line = line;
}

// Checks the two saturation functions against each other: each temperature from 20 to 200 in steps
// of 20 is turned into a pressure and back, so t should return nearly unchanged in the second half
// of the row.
void ddsim_saturation(const char* title) {
  std::FILE* f = calc_debug_open_existing(DDSIM_FILE, "a");
  if (!f) return;
  std::fprintf(f, "%s", title ? title : "");
  for (int t = 20; t <= 200; t += 20) {
    const double p = prop_PsatliqT(t);
    // The status is read straight after each property call, so that each code belongs to the call
    // before it.
    const int status1 = R_Status();
    const double t2 = prop_TsatliqP(p);
    const int status2 = R_Status();
    std::fprintf(f, " 1:t %g p %g err %d, 2: t %g err %d\n", static_cast<double>(t), p, status1,
                 t2, status2);
  }
  std::fclose(f);
}
