#include "calc_results.h"

#include <cmath>
#include <string>
#include <vector>

#include "BVList.h"
#include "BVShell.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "calc_app.h"
#include "calc_ddsim.h"
#include "calc_march.h"
#include "calc_props.h"
#include "calc_regulators.h"
#include "calc_util.h"
#include "comp_class.h"
#include "comp_size.h"

const int dn_series[CALC_DN_SERIES_COUNT] = {3,  4,  5,  6,  8,   10,  12,  15,  16,  18,  20,  22,
                                             25, 28, 32, 35, 40,  42,  50,  54,  65,  67,  76,  80,
                                             89, 100, 125, 150, 200, 250, 300, 350, 400, 450, 500};

namespace {

constexpr int kMarkResult = 0;
constexpr int kMarkNoResult = 2;
constexpr double kLiquidX = 0.001;

// A whole number of a size, kept inside the range of int.
int sizeNumber(double v) {
  if (!(v > 0)) return 0;
  if (v >= 2e9) return 2000000000;
  return static_cast<int>(v);
}

// The first standard size strictly greater than the diameter (mm). Past the
// largest one the diameter itself is the size, rounded up to the next whole
// millimetre above it, so that equal diameters still give equal sizes.
int sizeAbove(double d) {
  for (int size : dn_series)
    if (size > d) return size;
  return sizeNumber(std::floor(d)) + 1;
}

// The members of a state point at maximum load, with their prefix.
struct StateNames {
  const char *vel, *t, *p, *h, *x, *rho, *dv;
};
constexpr StateNames kInState = {"IN_VEL_MAXLOAD", "IN_T_MAXLOAD",   "IN_P_MAXLOAD", "IN_H_MAXLOAD",
                                 "IN_X_MAXLOAD",   "IN_RHO_MAXLOAD", "IN_DV_MAXLOAD"};
constexpr StateNames kOutState = {"OUT_VEL_MAXLOAD", "OUT_T_MAXLOAD",   "OUT_P_MAXLOAD",
                                  "OUT_H_MAXLOAD",   "OUT_X_MAXLOAD",   "OUT_RHO_MAXLOAD",
                                  "OUT_DV_MAXLOAD"};

// The member of that name; a missing one is asked about as the getters do.
BVVar* member(BVStruct& s, const char* name) {
  BVVar* var = s.findField(name);
  if (!var) rsrcAskExit("No variable with name %s found in struct %s", name, s.getShortName());
  return var;
}

void mark(BVStruct& s, const char* name, int value) {
  if (BVVar* var = s.findField(name)) var->setState(value);
}

void storeText(BVStruct& s, const char* name, const std::string& text) {
  if (BVVar* var = member(s, name)) var->setCValue(BVStr(text.c_str()));
}

// A result number, written past the member's range: a result the range
// refused would leave the previous calculation's value standing. A number
// that is no value is stored as the failure value and marked as no result.
// Answers whether the value was usable.
bool storeNumber(BVVar* var, double v) {
  if (!var) return false;
  const bool ok = usable(v);
  var->setComputedValue(ok ? v : CALC_FAILURE_VALUE);
  return ok;
}

// A result number whose mark only tells whether it has a value.
void storeResult(BVStruct& s, const char* name, double v) {
  BVVar* var = member(s, name);
  if (!var) return;
  var->setState(storeNumber(var, v) ? kMarkResult : kMarkNoResult);
}

// A result number with the mark that says whether it applies; a number
// without value never applies.
void storeMarked(BVStruct& s, const char* name, double v, int applies) {
  BVVar* var = member(s, name);
  if (!var) return;
  const bool ok = storeNumber(var, v);
  var->setState(ok && applies ? kMarkResult : kMarkNoResult);
}

// An error word, written past the range of the member.
void storeWord(BVStruct& s, const char* name, int v) {
  BVVar* var = member(s, name);
  if (!var) return;
  BVVar::skipNextRangeCheck();
  var->setCValue(BVStr(utilIntToText(v)));
}

void storeState(BVStruct& s, const StateNames& names, const FluidState& st) {
  storeResult(s, names.vel, st.vel);
  storeResult(s, names.t, st.t);
  storeResult(s, names.p, st.p);
  storeResult(s, names.h, st.h);
  storeResult(s, names.x, st.x);
  storeResult(s, names.rho, st.rho);
  storeResult(s, names.dv, st.dv);
}

// The load text of the maximum-load column and whether it applies.
std::string maxLoadInfo(const LineComponent& rec, int* applies) {
  *applies = 1;
  if (is_main_valve(rec)) {
    if (rec.dp < rec.dp0) return "dp<0";
    if (rec.dp < rec.dp100) return "NFO";
    return "";
  }
  if (comp_is_variant_b3(&rec)) return std::string(utilDoubleToText(rec.maxrec)) + "%";
  *applies = 0;
  return "-";
}

// ---- whole-line checks ------------------------------------------------------------------------

void checkFlashing(int n) {
  const SystemState& S = calc_sys;
  if (S.line != 1 && S.line != 2) return;
  const bool series = S.task == 1;
  const bool single = S.task == 2;
  bool seen = false;
  for (int i = 1; i < n; ++i) {
    LineComponent& rec = calc_comp[i];
    const bool expansion = comp_is_variant_b3(&rec) != 0;
    if (expansion) seen = true;
    const bool seriesCheck = series && !seen;
    const bool singleCheck = single && !expansion;
    const bool vapourIn = !x_is_liquid(rec.in.x);
    const bool flash = (((seriesCheck && i == 1) || singleCheck) && vapourIn) ||
                       ((seriesCheck || singleCheck) && !vapourIn && !x_is_liquid(rec.out.x));
    if (flash) comp_flag_set(&rec, CALC_ERR_FLASH);
  }
}

void checkRefrigerant(int n) {
  for (int i = 1; i < n; ++i) {
    LineComponent& rec = calc_comp[i];
    const int code = refrig_get_int(rec.type_id.c_str());
    if (code == 1) continue;
    comp_flag_set(&rec, CALC_ERR_REFRIG);
    rec.err_refrig |= code & 15;
  }
}

void checkSizeChanges(int n) {
  for (int i = 2; i < n; ++i)
    if (comp_dn(calc_comp[i - 1], 1) != comp_dn(calc_comp[i], 0))
      comp_flag_set(&calc_comp[i], CALC_WARN_DIFF_SIZE);
}

// The line's totals, and the components they leave out (empty and marked
// as no result when they leave out none).
void storeLineTotals(double dp, double dt, const std::string& leftOut) {
  BVStruct* g = BVStruct::lookupGlobal(BVStr("GLOBVAR"));
  if (!g) return;
  storeResult(*g, "DP_MAXLOAD", dp);
  storeResult(*g, "DT_MAXLOAD", dt);
  storeText(*g, "TOTAL_NOCALC", leftOut);
  mark(*g, "TOTAL_NOCALC", leftOut.empty() ? kMarkNoResult : kMarkResult);
}

void seriesStore(int n) {
  CalcAppServices* app = calc_app();
  const int rows = app->seriesCount();
  int first = 0;
  int last = 0;
  // A component without result adds nothing to the totals: it passes its
  // inlet state on, and at either end of the line it lies outside them.
  // The totals name every such component.
  std::string leftOut;
  for (int i = 0; i < rows && i + 1 < n; ++i) {
    const LineComponent& rec = calc_comp[i + 1];
    if (rec.nocalc == 0) {
      if (first == 0) first = i + 1;
      last = i + 1;
    } else {
      if (!leftOut.empty()) leftOut += ", ";
      leftOut += rec.kompid.empty() ? "#" + std::to_string(i + 1) : rec.kompid;
    }
    if (BVStruct* s = app->seriesAt(i)) calc_store_component(*s, rec);
  }
  double dp = 0.0;
  double dt = 0.0;
  series_dp_dt(calc_comp[first], calc_comp[last], &dp, &dt);
  storeLineTotals(dp, dt, leftOut);
}

void dumpRecords(int n) {
  if (!ddsim_system(0)) return;
  ddsim_line("\n--- Components ---\n -- Max Load --");
  for (int i = 1; i < n; ++i) ddsim_component(calc_comp[i], 1, 1);
}

int recordsInUse() {
  const int n = calc_sys.ncomp;
  return n < 0 ? 0 : (n < CALC_RECORD_ROOM ? n : CALC_RECORD_ROOM);
}

// The saturation temperature at p; CALC_FAILURE_VALUE when there is none.
double saturation(double p) {
  if (!usable(p) || !(p > 0)) return CALC_FAILURE_VALUE;
  const double t = prop_TsatliqP(p);
  return usable(t) ? t : CALC_FAILURE_VALUE;
}

}  // namespace

// ---- small relations ----------------------------------------------------------------------------

int x_is_liquid(double x) { return x <= kLiquidX ? 1 : 0; }

int dbl_equal(double a, double b) { return a == b ? 1 : 0; }

int comp_dn(const LineComponent& rec, int outlet) {
  const bool fitting = rec.typ == COMP_FITTING_UP || rec.typ == COMP_FITTING_DOWN;
  if (outlet && fitting) {
    if (rec.dn2 > 0) return sizeNumber(rec.dn2);
    return sizeAbove(rec.rad_do);
  }
  if (rec.dn1 > 0) return sizeNumber(rec.dn1);
  return sizeAbove(rec.dia > 0 ? rec.dia : rec.di);
}

double comp_dt_sat(const LineComponent& rec) {
  if (rec.nocalc == 1) return 0.0;
  const double tIn = saturation(rec.in.p);
  const double tOut = saturation(rec.out.p);
  if (!usable(tIn) || !usable(tOut)) return CALC_FAILURE_VALUE;
  return tIn - tOut;
}

void series_dp_dt(const LineComponent& first, const LineComponent& last, double* dp, double* dt) {
  *dp = first.in.p - last.out.p;
  if (!usable(*dp)) *dp = CALC_FAILURE_VALUE;
  const double tIn = saturation(first.in.p);
  const double tOut = saturation(last.out.p);
  *dt = usable(tIn) && usable(tOut) ? tIn - tOut : CALC_FAILURE_VALUE;
}

// ---- one record into its structure ------------------------------------------------------------

void calc_store_component(BVStruct& s, const LineComponent& rec) {
  const bool single = calc_sys.task == 2;
  storeText(s, "INFO", rec.info);
  storeResult(s, "KV", rec.kv);
  storeResult(s, "KJI", rec.kji);
  storeWord(s, "ERR", rec.err);
  storeWord(s, "ERR_REFRIG", rec.err_refrig);
  storeText(s, "SP_TURN", rec.sp_turn);
  storeResult(s, "DP_MAXLOAD", rec.dp);
  storeResult(s, "DT_MAXLOAD", comp_dt_sat(rec));

  const bool opened = is_defined(rec.opening) && std::isfinite(rec.opening) &&
                      comp_is_regulator(&rec);
  const int openMark = opened ? kMarkResult : kMarkNoResult;
  for (const char* name : {"OPEN_USED", "OPENING", "SP_TURN"}) mark(s, name, openMark);
  if (single) {
    const double opening = is_defined(rec.opening) ? rec.opening : 0.0;
    for (const char* name : {"OPEN_USED", "OPENING"})
      if (BVVar* var = member(s, name)) storeNumber(var, opening);
  }

  int applies = 0;
  storeText(s, "INFO_MAXREC", maxLoadInfo(rec, &applies));
  mark(s, "INFO_MAXREC", applies ? kMarkResult : kMarkNoResult);
  storeMarked(s, "Q_MINREC", rec.q_minrec, rec.q_minrec > 0);
  storeMarked(s, "IN_VEL_MINLOAD", rec.vel_minload, rec.vel_minload > 0);
  storeState(s, kInState, rec.in);
  storeState(s, kOutState, rec.out);
}

void calc_store_no_results() {
  // Zero, marked as no result: the pages and the report show such a value
  // as one that does not apply, never a number of before.
  auto none = [](BVStruct& s, const char* name) { storeMarked(s, name, 0.0, 0); };
  auto clear = [&none](BVStruct& s) {
    storeText(s, "INFO", "");
    for (const char* name : {"KV", "KJI", "DP_MAXLOAD", "DT_MAXLOAD", "Q_MINREC", "IN_VEL_MINLOAD"})
      none(s, name);
    storeWord(s, "ERR", 0);
    storeWord(s, "ERR_REFRIG", 0);
    storeText(s, "INFO_MAXREC", "-");
    mark(s, "INFO_MAXREC", kMarkNoResult);
    mark(s, "OPEN_USED", kMarkNoResult);
    for (const StateNames& state : {kInState, kOutState})
      for (const char* name : {state.vel, state.t, state.p, state.h, state.x, state.rho, state.dv})
        none(s, name);
  };
  if (calc_sys.task == 1) {
    CalcAppServices* app = calc_app();
    for (int i = 0; i < app->seriesCount(); ++i)
      if (BVStruct* s = app->seriesAt(i)) clear(*s);
    if (BVStruct* g = BVStruct::lookupGlobal(BVStr("GLOBVAR"))) {
      none(*g, "DP_MAXLOAD");
      none(*g, "DT_MAXLOAD");
      // No total, so none that leaves a component out.
      storeText(*g, "TOTAL_NOCALC", "");
      mark(*g, "TOTAL_NOCALC", kMarkNoResult);
    }
  } else if (calc_sys.task == 2) {
    // No size is proposed: the task's array keeps none of its sizes.
    if (BVList<BVStruct*>* array = getStructArr()) {
      for (int i = 0; i < array->count(); ++i)
        if (BVStruct* s = (*array)[i]) clear(*s);
      array->clear();
    }
  }
}

// ---- the single task's ranking ----------------------------------------------------------------

void single_basis_value(const LineComponent& rec, double* value, double* second, int basis,
                        int want_second) {
  switch (basis) {
    case 0:
      *value = rec.in.vel;
      break;
    case 1: {
      const std::string text = "DN" + std::to_string(sizeNumber(rec.dn1));
      *value = getSizeFromDN(text.c_str());
      break;
    }
    case 2:
      *value = rec.dp;
      if (want_second) *second = rec.opening;
      break;
    default:
      break;
  }
}

double candidate_key(double dev, unsigned bits) {
  const double w = limit_error_factor(static_cast<int>(bits & CALC_ERROR_MASK));
  if (w > 1) return (dev == 0 ? 1e-8 : dev) * w;
  return dev;
}

int candidate_after(const SingleCandidate& a, const SingleCandidate& b, int use_second,
                    int plain) {
  const double ka = plain ? a.dev : candidate_key(a.dev, a.bits);
  const double kb = plain ? b.dev : candidate_key(b.dev, b.bits);
  if (use_second && dbl_equal(ka, kb)) return a.second > b.second ? 1 : 0;
  return ka > kb ? 1 : 0;
}

void calc_single_results(int plain) {
  const SystemState& S = calc_sys;
  const int use_second = use_given_opening == 0 ? 1 : 0;
  double target = S.base_size;
  if (S.cva == 0) target = S.base_vel;
  if (S.cva == 2) target = S.base_dp;
  const double targetOpening = S.base_opening;
  // No pressure drop or no velocity is no basis to size on: every size would
  // meet it through the engine's least drop of 1e-6 bar, the largest best.
  const bool noBasis = (S.cva == 0 || S.cva == 2) && !(target > 0);

  std::vector<SingleCandidate> c;
  bool expansion = false;
  const int n = noBasis ? 0 : recordsInUse();
  for (int i = 1; i < n; ++i) {
    const LineComponent& rec = calc_comp[i];
    if (rec.nocalc != 0) continue;
    SingleCandidate k;
    k.index = i;
    single_basis_value(rec, &k.value, &k.second, S.cva, use_second);
    k.diff = k.value - target;
    k.dev = std::fabs(k.diff);
    if (use_second) k.second = std::fabs(k.second - targetOpening);
    k.bits = static_cast<unsigned>(rec.err | rec.err_refrig);
    if (comp_is_variant_b3(&rec)) expansion = true;
    c.push_back(k);
  }
  const int count = static_cast<int>(c.size());

  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (candidate_after(c[i], c[j], use_second, plain)) std::swap(c[i], c[j]);

  // An overloaded expansion valve gives way to the first one that copes.
  if (expansion && count > 1 && calc_comp[c[0].index].maxrec > 100) {
    for (int j = 1; j < count; ++j) {
      if (calc_comp[c[j].index].maxrec <= 100) {
        for (int k = j; k > 0; --k) std::swap(c[k], c[k - 1]);
        break;
      }
    }
  }

  // The third proposal lies on the other side of the target from the second.
  if (count > 2 && c[0].value != c[1].value) {
    const int side = sign(c[1].diff);
    for (int j = 2; j < count; ++j) {
      if (sign(c[j].diff) != side) {
        std::swap(c[j], c[2]);
        break;
      }
    }
  }

  BVList<BVStruct*>* array = getStructArr();
  if (!array) return;
  std::vector<BVStruct*> kept;
  for (int pos = 0; pos < 3 && pos < count; ++pos) {
    const int at = c[pos].index - 1;
    if (at < 0 || at >= array->count()) continue;
    BVStruct* s = (*array)[at];
    kept.push_back(s);
    if (s) calc_store_component(*s, calc_comp[c[pos].index]);
  }
  array->clear();
  for (BVStruct* s : kept) array->append(s);
}

// ---- the stage --------------------------------------------------------------------------------

void calc_check_flashing() { checkFlashing(recordsInUse()); }

void calc_check_refrigerant() { checkRefrigerant(recordsInUse()); }

void calc_check_size_changes() { checkSizeChanges(recordsInUse()); }

void calc_series_results() {
  calc_march(1);
  const SystemState& S = calc_sys;
  const int n = recordsInUse();
  calc_check_flashing();
  calc_check_refrigerant();
  if (S.task == 1) calc_check_size_changes();
  if (S.task == 2)
    calc_single_results(0);
  else if (S.task == 1)
    seriesStore(n);
  dumpRecords(n);
}
