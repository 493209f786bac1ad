#include "calc_inputs.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "BVShell.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "app_struct_get.h"
#include "calc_line.h"
#include "calc_march.h"
#include "calc_props.h"
#include "calc_run.h"
#include "calc_safety.h"
#include "calc_util.h"
#include "comp_size.h"

namespace {

// The member of that name; a missing one is asked about.
BVVar* member(BVStruct* s, const char* name) {
  BVVar* var = s ? s->lookupField(BVStr(name), 0) : nullptr;
  if (!var) rsrcAskExit("No variable with name %s found in struct %s", name, s ? s->getShortName() : "");
  return var;
}

// Stores the number with the range test skipped for this one assignment.
void storeForced(BVVar* var, double value) {
  BVVar::skipNextRangeCheck();
  var->setCValue(BVStr(utilDoubleToExactText(value)));
}

double getDouble(BVStruct* s, const char* name) { return struct_get_double(s, name); }

// A value of the member's type shown with its unit.
std::string shown(BVVar* var, double value) {
  std::string text = var->toDisplayText(utilDoubleToExactText(value));
  const char* unit = var->getUnit();
  if (unit && *unit) text += std::string(" ") + unit;
  return text;
}

// What a report calls the member: its description, else its name.
const char* reportName(BVVar* var, const char* name) {
  const char* descr = var->getDescrText();
  return descr && *descr ? descr : name;
}

// The member's limits as the reports show them: "low .. high".
std::string limitsText(BVVar* var, double low, double high) {
  return shown(var, low) + " .. " + shown(var, high);
}

// Sets the limits of a member that follow the refrigerant's range and moves
// its value into them. A value the user gave is not moved in silence.
void clampToRefrigerantRange(BVStruct* g, const char* name, double min, double max, bool given) {
  BVVar* var = member(g, name);
  if (!var) return;
  const double before = var->getCValueDouble();
  struct_set_limits(g, name, min, max, 1);
  const double after = var->getCValueDouble();
  if (!given || after == before) return;
  rsrcNotice("%s: the value %s lies outside the refrigerant's range %s and is set to %s",
             reportName(var, name), shown(var, before).c_str(), limitsText(var, min, max).c_str(),
             shown(var, after).c_str());
}

// An operating value that the calculation takes as given must lie within
// its member's limits; one that does not is reported and refused. A member
// without value passes: it enters the formulas as the undefined marker.
bool withinLimits(BVStruct* g, const char* name) {
  BVVar* var = member(g, name);
  if (!var) return false;
  const double value = struct_get_double(g, name);
  if (!is_defined(value) || (value >= var->getMin() && value <= var->getMax())) return true;
  rsrcNotice("%s: the value %s lies outside %s, nothing is calculated",
             reportName(var, name), shown(var, value).c_str(),
             limitsText(var, var->getMin(), var->getMax()).c_str());
  return false;
}

// True when every value that the input step works out into the system state
// and the line's inlet record is finite. Otherwise *shownBy is the member
// that shows the first that is not, or null when no member shows it.
bool workedOutFinite(const SystemState& S, const LineComponent& inlet, const char** shownBy) {
  struct Value {
    double value;
    const char* member;
  };
  std::vector<Value> values = {
      {S.m_line, "M_LINE"},     {S.q_evap, "Q_EVAP"},   {S.m_evap, "M_EVAP"},
      {S.m_compr, "M_COMPR"},   {S.nline, nullptr},     {S.t_evap, "T_EVAP"},
      {S.p_evap, "P_EVAP"},     {S.t_cond, "T_COND"},   {S.p_cond, "P_COND"},
      {S.t_hotgas, "T_HOTGAS"}, {S.dh_evap, nullptr},   {S.rec_vel, "REC_VEL"},
      {S.rec_size, "REC_SIZE"}, {S.base_vel, nullptr},  {S.base_size, nullptr},
      {S.base_dp, nullptr},     {S.base_opening, nullptr}, {inlet.mflux, nullptr}};
  for (double p : S.pts) values.push_back({p, nullptr});
  for (const FluidState* s : {&inlet.in, &inlet.out})
    for (double v : {s->h, s->p, s->t, s->x, s->rho, s->dv, s->vel}) values.push_back({v, nullptr});
  for (const Value& v : values) {
    if (std::isfinite(v.value)) continue;
    *shownBy = v.member;
    return false;
  }
  return true;
}

// Recommended velocities of the preferences when no preference structure
// holds them.
double preferredVelocity(const char* path, double fallback) {
  BVVar* var = BVVar::lookupGlobal(BVStr(path), 0);
  if (!var) return fallback;
  return var->getCValueDouble();
}

}  // namespace

// ---- member limits and writes ---------------------------------------------------------------------

void struct_set_min(BVStruct* s, const char* name, double min, int clamp) {
  BVVar* var = member(s, name);
  if (!var) return;
  var->setMin(min);
  if (clamp && var->getCValueDouble() < min) storeForced(var, min);
}

void struct_set_max(BVStruct* s, const char* name, double max, int clamp) {
  BVVar* var = member(s, name);
  if (!var) return;
  var->setMax(max);
  if (clamp && var->getCValueDouble() > max) storeForced(var, max);
}

void struct_set_limits(BVStruct* s, const char* name, double min, double max, int clamp) {
  BVVar* var = member(s, name);
  if (!var) return;
  var->setMin(min);
  var->setMax(max);
  if (!clamp) return;
  if (var->getCValueDouble() < min) storeForced(var, min);
  if (var->getCValueDouble() > max) storeForced(var, max);
}

void struct_set_forced(BVStruct* s, const char* name, double value) {
  if (BVVar* var = member(s, name)) storeForced(var, value);
}

int struct_set_double(BVStruct* s, const char* name, double value, int report) {
  BVVar* var = member(s, name);
  if (!var) return 1;
  const int check = var->setCValue(BVStr(utilDoubleToExactText(value)));
  if (check != 0 && report) {
    const char* what = reportName(var, name);
    if (!is_defined(value) || !std::isfinite(value)) {
      rsrcNotice("%s could not be calculated", what);
    } else {
      rsrcNotice("%s: the calculated value %s lies outside %s and is not shown", what,
                 shown(var, value).c_str(),
                 limitsText(var, var->getMin(), var->getMax()).c_str());
    }
  }
  return check;
}

// ---- system quantities --------------------------------------------------------------------------------

double sat_temp_for_line(double p) {
  return calc_sys.line == 4 || calc_sys.line == 5 ? prop_TsatgasP(p) : prop_TsatliqP(p);
}

double sat_pressure_for_line(double t) {
  return calc_sys.line == 4 || calc_sys.line == 5 ? prop_PsatgasT(t) : prop_PsatliqT(t);
}

int line_is_circulated() { return calc_sys.line == 2 || calc_sys.line == 3 ? 1 : 0; }

double static_lift() {
  if (calc_sys.sys != 3) return calc_sys.dp_pump;
  const double v = prop_VsatliqT(calc_sys.t_evap);
  if (!positive(v)) return CALC_FAILURE_VALUE;
  return pa_to_bar(1.0 / v * 9.81 * calc_sys.dh_circ);
}

double capacity_to_mass_flow(double q) {
  if (!positive(calc_sys.dh_evap) || !positive(calc_sys.nline) || !is_defined(q))
    return CALC_FAILURE_VALUE;
  return calc_sys.nline * 3600.0 * q / calc_sys.dh_evap;
}

double mass_flow_to_capacity(double m) {
  if (!positive(calc_sys.dh_evap) || !positive(calc_sys.nline) || !is_defined(m))
    return CALC_FAILURE_VALUE;
  return m * calc_sys.dh_evap / (calc_sys.nline * 3600.0);
}

double rec_velocity() {
  switch (calc_sys.line) {
    case 1:
    case 2:
      return preferredVelocity("_PREF.PREF_RECVEL_LIQ", 1.0);
    case 3:
      return preferredVelocity("_PREF.PREF_RECVEL_WET", 12.0);
    case 4:
      return preferredVelocity("_PREF.PREF_RECVEL_DRY", 10.0);
    case 5:
      return preferredVelocity("_PREF.PREF_RECVEL_HOT", 15.0);
    default:
      return 1.0;
  }
}

void calc_recommended(const LineComponent& inlet, double* vel, double* size) {
  *vel = rec_velocity();
  *size = diameter_for_velocity(inlet, *vel);
}

double discharge_temperature(double tSuction, double hSuction) {
  const double s = prop_SgasTP(tSuction, calc_sys.p_evap);
  const double hIs = prop_HgasSP(s, calc_sys.p_cond);
  if (!is_defined(s) || !is_defined(hIs) || !is_defined(hSuction)) return CALC_FAILURE_VALUE;
  const double h2 = (hIs - hSuction) / 0.7 + hSuction;
  return prop_TgasHP(h2, calc_sys.p_cond);
}

void calc_cycle_points(std::array<double, CALC_POINT_COUNT>& pts) {
  SystemState& S = calc_sys;
  pts[0] = prop_HsatgasP(S.p_evap);
  pts[12] = S.t_evap + S.dt_sheat;
  pts[1] = prop_HgasTP(pts[12], S.p_evap);
  if (pts[1] < pts[0]) pts[1] = pts[0];

  if (S.t_hotgas <= 0) {
    double t = discharge_temperature(pts[12], pts[1]);
    if (t > 140.0) t = 140.0;
    if (t < S.t_cond + 5.0) t = S.t_cond + 5.0;
    S.t_hotgas = t;
  }
  pts[13] = S.t_hotgas;
  pts[2] = prop_HgasTP(S.t_hotgas, S.p_cond);

  pts[14] = S.t_cond - S.dt_scool;
  double tLiquid = pts[14];
  if (S.dt_scool < 0.01) {
    // Carbon dioxide's liquid function fails exactly on the saturation line.
    const char* refrig = BVVar::lookupValue(BVStr("GLOBVAR.REFRIG"));
    std::string name = refrig ? refrig : "";
    for (char& c : name)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (name == "R744") tLiquid -= 0.01;
  }
  pts[5] = prop_HxTPX(tLiquid, S.p_cond, 0.0);

  pts[8] = prop_HsatliqP(S.p_evap);
  pts[18] = S.p_evap + static_lift();
  if (pts[18] > S.p_cond) pts[18] = S.p_cond;
  pts[10] = pts[8];
  pts[15] = S.t_evap;

  pts[17] = prop_PsatliqT(S.t_evap + S.dt_evap);
  if (pts[17] > S.p_cond) pts[17] = S.p_cond;
  if (pts[17] > pts[18]) pts[17] = pts[18];

  pts[19] = S.p_evap;
  pts[16] = S.t_evap;
  const double xc = S.ncirc >= 1 ? 1.0 / S.ncirc : 1.0;
  pts[11] = prop_HlqgsPX(pts[19], xc);
}

// ---- limits and change detection -------------------------------------------------------------------

void calc_set_input_limits(int safety) {
  if (safety) {
    safety_set_input_limits();
    return;
  }
  BVStruct* g = BVStruct::lookupGlobal(BVStr("GLOBVAR"));
  if (!g) return;
  double pmin = 0, pmax = 0, tmin = 0, tmax = 0, tgasmax = 0;
  calc_library_limits(&pmin, &pmax, &tmin, &tmax, &tgasmax);
  for (const char* name : {"Q_EVAP", "M_COMPR", "M_EVAP", "M_LINE"}) struct_set_min(g, name, 0, 0);
  struct_set_limits(g, "PART_LOAD", 0, 100, 0);
  for (const char* name : {"N_MULT", "N_CIRC"}) struct_set_min(g, name, 1.0, 0);
  // Of a temperature and its pressure the user gives one (by the flag); the
  // other is worked out from it, so only the given one is told of a clamp.
  // Without condensing conditions (T_COND without result) both are derived.
  const bool evapByPressure = str_equal(struct_get_string(g, "FLAG_TP_EVAP"), "PRESSURE");
  const bool condByPressure = str_equal(struct_get_string(g, "FLAG_TP_COND"), "PRESSURE");
  const bool condGiven = struct_var_valid(g, "T_COND") != 0;
  clampToRefrigerantRange(g, "T_EVAP", tmin, tmax, !evapByPressure);
  clampToRefrigerantRange(g, "T_COND", tmin, tmax, condGiven && !condByPressure);
  clampToRefrigerantRange(g, "P_EVAP", pmin, pmax, evapByPressure);
  clampToRefrigerantRange(g, "P_COND", pmin, pmax, condGiven && condByPressure);
  for (const char* name : {"DT_SCOOL", "DT_SHEAT"}) struct_set_limits(g, name, 0, 50, 0);
  for (const char* name : {"DT_EVAP", "DH_CIRC", "DP_PUMP"}) struct_set_min(g, name, 0, 0);
  // A discharge temperature above 0 is given; 0 or less asks for it to be worked out.
  BVVar* hotgas = member(g, "T_HOTGAS");
  clampToRefrigerantRange(g, "T_HOTGAS", tmin, tgasmax, hotgas && hotgas->getCValueDouble() > 0);
  for (const char* name : {"Q_COMPR", "F_HOTGAS"}) struct_set_min(g, name, 0, 0);
}

int calc_inputs_changed(int mask) {
  SystemState& S = calc_sys;
  CalcChangeCopies& C = calc_prev;
  int changed = 0;
  auto compare = [&](int bit, auto current, auto& copy) {
    if (!(mask & bit) || current == copy) return;
    copy = current;
    changed = 1;
  };
  compare(CHANGE_TASK, S.task, C.task);
  compare(CHANGE_SYS, S.sys, C.sys);
  compare(CHANGE_LINE, S.line, C.line);
  compare(CHANGE_RMED, S.rmed, C.rmed);
  compare(CHANGE_T_EVAP, S.t_evap, C.t_evap);
  compare(CHANGE_P_EVAP, S.p_evap, C.p_evap);
  compare(CHANGE_T_COND, S.t_cond, C.t_cond);
  compare(CHANGE_P_COND, S.p_cond, C.p_cond);
  return changed;
}

void calc_inputs_adopt() {
  CalcChangeCopies& C = calc_prev;
  C = CalcChangeCopies{};
  C.sys = calc_system_number();
  BVStruct* g = BVStruct::lookupGlobal(BVStr("GLOBVAR"));
  if (!g) return;
  BVVar* refrig = g->lookupField(BVStr("REFRIG"), 0);
  int number = -1;
  if (refrig && prop_try_select_refrigerant(refrig->getCValue(), &number) != 0) number = -1;
  C.rmed = number;
  C.t_evap = getDouble(g, "T_EVAP");
  C.p_evap = getDouble(g, "P_EVAP");
  C.t_cond = getDouble(g, "T_COND");
  C.p_cond = getDouble(g, "P_COND");
}

void calc_inputs_forget() { calc_prev = CalcChangeCopies{}; }

// ---- the input step ------------------------------------------------------------------------------------

int calc_read_inputs(int plantType) {
  SystemState& S = calc_sys;
  S.sys = plantType;
  calc_iter_log(nullptr, 0, 0);

  BVStruct* g = BVStruct::lookupGlobal(BVStr("GLOBVAR"));
  S.line = calc_line_number();
  if (S.line == 0 || !g) return 0;

  const std::string refrig = struct_get_string(g, "REFRIG");
  int number = 0;
  const int selected = prop_select_refrigerant(refrig.c_str(), &number);
  S.rmed = number;
  if (selected < 0) {
    rsrcNotice("Refrigerant %s is not valid", refrig.c_str());
    return 0;
  }

  // A calculation that is refused leaves the system state and the inlet
  // record as the previous calculation left them (but for the keys above).
  const SystemState before = S;
  const LineComponent inletBefore = calc_comp[0];
  auto refuse = [&]() {
    const int task = S.task, sys = S.sys, line = S.line, rmed = S.rmed;
    S = before;
    S.task = task;
    S.sys = sys;
    S.line = line;
    S.rmed = rmed;
    calc_comp[0] = inletBefore;
    return 0;
  };

  calc_set_input_limits(0);

  S.q_evap = getDouble(g, "Q_EVAP");
  S.m_compr = getDouble(g, "M_COMPR");
  S.m_evap = getDouble(g, "M_EVAP");
  S.m_line = getDouble(g, "M_LINE");
  S.nmult = getDouble(g, "N_MULT");
  S.ncirc = getDouble(g, "N_CIRC");
  S.t_evap = getDouble(g, "T_EVAP");
  S.p_evap = getDouble(g, "P_EVAP");
  S.t_cond = getDouble(g, "T_COND");
  S.p_cond = getDouble(g, "P_COND");

  if (calc_inputs_changed(CHANGE_SYS)) struct_set_double(g, "DT_SHEAT", S.sys == 1 ? 5.0 : 0.0, 0);

  S.dt_scool = struct_var_valid(g, "DT_SCOOL") ? getDouble(g, "DT_SCOOL") : 0.0;
  S.dt_sheat = struct_var_valid(g, "DT_SHEAT") ? getDouble(g, "DT_SHEAT") : 0.0;
  S.dh_circ = getDouble(g, "DH_CIRC");
  S.dp_pump = getDouble(g, "DP_PUMP");
  S.t_hotgas = getDouble(g, "T_HOTGAS");

  if (calc_inputs_changed(CHANGE_RMED | CHANGE_T_EVAP | CHANGE_P_EVAP | CHANGE_T_COND |
                          CHANGE_P_COND))
    S.t_hotgas = 0.0;
  S.dt_evap = 0.0;

  S.flag_mq = str_equal(struct_get_string(g, "FLAG_MQ"), "MASSFLOW");
  S.flag_tp_evap = str_equal(struct_get_string(g, "FLAG_TP_EVAP"), "PRESSURE");
  S.flag_tp_cond = str_equal(struct_get_string(g, "FLAG_TP_COND"), "PRESSURE");

  // The operating values taken as given lie within their limits. Of the
  // flows and the capacity only the given one counts: the others are worked
  // out below.
  const char* givenFlow = !S.flag_mq ? "Q_EVAP" : line_is_circulated() ? "M_EVAP" : "M_COMPR";
  for (const char* name : {givenFlow, "N_MULT", "N_CIRC", "DH_CIRC", "DP_PUMP"})
    if (!withinLimits(g, name)) return refuse();
  for (const char* name : {"DT_SCOOL", "DT_SHEAT"})
    if (struct_var_valid(g, name) && !withinLimits(g, name)) return refuse();

  if (S.flag_tp_evap)
    S.t_evap = sat_temp_for_line(S.p_evap);
  else
    S.p_evap = sat_pressure_for_line(S.t_evap);
  if (S.flag_tp_cond)
    S.t_cond = sat_temp_for_line(S.p_cond);
  else
    S.p_cond = sat_pressure_for_line(S.t_cond);

  if (!struct_var_valid(g, "T_COND")) {
    // No condensing conditions given: just above the evaporator.
    const double lift = static_lift();
    if (S.t_cond <= S.t_evap) {
      S.t_cond = S.t_evap + 1.0;
      S.p_cond = sat_pressure_for_line(S.t_cond);
    }
    if (S.p_cond <= S.p_evap + lift) {
      S.p_cond = S.p_evap + 1.1 * lift;
      S.t_cond = sat_temp_for_line(S.p_cond);
    }
  }

  // A discharge temperature of 0 or less is worked out by the cycle points.
  const bool hotgasComputed = !(S.t_hotgas > 0);
  calc_cycle_points(S.pts);
  S.dh_evap = calc_evap_dh(line_is_circulated());
  S.nline = line_is_circulated() ? S.ncirc : S.nmult;

  if (!S.flag_mq) {
    S.m_line = capacity_to_mass_flow(S.q_evap);
    if (line_is_circulated())
      S.m_evap = S.m_line;
    else
      S.m_compr = S.m_line;
  } else {
    S.m_line = line_is_circulated() ? S.m_evap : S.m_compr;
    S.q_evap = mass_flow_to_capacity(S.m_line);
  }

  // Operating data that give no valid result: evaporating at or above the
  // condensing conditions given, or nothing flowing. Nothing is sized on
  // them; the operating point is shown as worked out, so that the pages
  // show what the data come to.
  const bool condGiven = struct_var_valid(g, "T_COND") != 0;
  int noResult = CALC_RESULT_VALID;
  if (condGiven && !(S.t_evap < S.t_cond && S.p_evap < S.p_cond))
    noResult = CALC_NO_RESULT_EVAP_COND;
  else if (is_defined(S.m_line) && !(S.m_line > 0))
    noResult = CALC_NO_RESULT_NO_FLOW;
  if (noResult != CALC_RESULT_VALID) {
    calc_set_no_valid_result(noResult);
    for (const auto& [name, value] : {std::pair{"T_EVAP", S.t_evap}, {"P_EVAP", S.p_evap},
                                      {"T_COND", S.t_cond}, {"P_COND", S.p_cond}})
      if (std::isfinite(value) && is_defined(value)) struct_set_forced(g, name, value);
    if (noResult == CALC_NO_RESULT_NO_FLOW) {
      for (const auto& [name, value] : {std::pair{"Q_EVAP", S.q_evap}, {"M_EVAP", S.m_evap},
                                        {"M_COMPR", S.m_compr}, {"M_LINE", S.m_line}})
        struct_set_double(g, name, value, 0);
    }
    calc_prev.t_evap = getDouble(g, "T_EVAP");
    calc_prev.p_evap = getDouble(g, "P_EVAP");
    calc_prev.t_cond = getDouble(g, "T_COND");
    calc_prev.p_cond = getDouble(g, "P_COND");
    return refuse();
  }

  calc_line_inlet(calc_comp[0], S.sys, S.line);
  calc_recommended(calc_comp[0], &S.rec_vel, &S.rec_size);
  use_given_opening = 1;

  if (S.task == 2) {
    S.cva = 2;
    S.base_vel = S.rec_vel;
    S.base_size = S.rec_size;
    S.base_dp = 0.5;
    const char* based = BVVar::lookupValue(BVStr("SINGLEVAR.KEY_BASED"));
    if (str_equal(based, "BASE_VEL"))
      S.cva = 0;
    else if (str_equal(based, "BASE_SIZE") || str_equal(based, "BASE_DN"))
      S.cva = 1;
    BVStruct* single = BVStruct::lookupGlobal(BVStr("SINGLEVAR"));
    if (single && S.cva == 0) {
      S.base_vel = getDouble(single, "BASE_VEL");
      if (!is_defined(S.base_vel)) S.base_vel = S.rec_vel;
    } else if (single && S.cva == 1) {
      S.base_size = getSizeFromDN(struct_get_string(single, "BASE_DN"));
      if (S.base_size < 0) S.base_size = 20.0;
    } else if (single && S.cva == 2) {
      S.base_dp = getDouble(single, "BASE_DP");
      if (!is_defined(S.base_dp)) S.base_dp = 0.5;
    }
    if (S.cva == 2) use_given_opening = 0;
  }

  // Values within their limits can still be too large together (a huge
  // capacity times a huge circulation rate): no infinity goes on.
  const char* shownBy = nullptr;
  if (!workedOutFinite(S, calc_comp[0], &shownBy)) {
    if (BVVar* var = shownBy ? member(g, shownBy) : nullptr)
      rsrcNotice("%s could not be calculated", reportName(var, shownBy));
    else
      rsrcNotice("The operating point could not be calculated");
    return refuse();
  }

  // The derived values, where the pages show them. Flows and capacity go
  // through the range test; one that fails it is reported, not dropped in
  // silence.
  struct_set_double(g, "Q_EVAP", S.q_evap, 1);
  struct_set_double(g, "M_EVAP", S.m_evap, 1);
  struct_set_double(g, "M_COMPR", S.m_compr, 1);
  struct_set_forced(g, "T_EVAP", S.t_evap);
  struct_set_forced(g, "P_EVAP", S.p_evap);
  struct_set_forced(g, "T_COND", S.t_cond);
  struct_set_forced(g, "P_COND", S.p_cond);
  struct_set_double(g, "REC_SIZE", S.rec_size, 0);
  struct_set_double(g, "REC_VEL", S.rec_vel, 0);
  struct_set_double(g, "DESIGN_VEL", S.rec_vel, 0);
  struct_set_double(g, "M_LINE", S.m_line, 1);
  // A discharge temperature worked out anew is written back whatever the
  // line: left behind, the value of other operating data (or of another
  // refrigerant) would count as given when the discharge line comes next.
  if (S.line == 5 || hotgasComputed) struct_set_double(g, "T_HOTGAS", S.t_hotgas, 0);

  // The next calculation reads back what was just written: compare it with
  // that, so that a derived pressure or temperature coming back does not
  // count as a change and throw away a discharge temperature typed since.
  calc_prev.t_evap = getDouble(g, "T_EVAP");
  calc_prev.p_evap = getDouble(g, "P_EVAP");
  calc_prev.t_cond = getDouble(g, "T_COND");
  calc_prev.p_cond = getDouble(g, "P_COND");
  return 1;
}
