/*
 * Owns the one set of records a calculation works on, and the operations on their flag words. The
 * march, the valve steps and the result stage share these globals, so only one calculation can use
 * them at a time. Bits are only ever added here; an element's flags go back to zero when the
 * records are cleared.
 */
#include "calc_records.h"

#include "BVErrZel.h"
#include "BVUtil.h"

// A row missing here would leave a zero bit with a null key at the end. CALC_ERR_NO_CALC has no
// row.
const CalcFlagKey calc_err_keys[CALC_ERR_KEY_COUNT] = {
    {CALC_ERR_T_LOW, "ERR_T_LOW"},         {CALC_ERR_T_HIGH, "ERR_T_HIGH"},
    {CALC_ERR_P_LOW, "ERR_P_LOW"},         {CALC_ERR_P_HIGH, "ERR_P_HIGH"},
    {CALC_ERR_DP_LOW, "ERR_DP_LOW"},       {CALC_ERR_DP_HIGH, "ERR_DP_HIGH"},
    {CALC_ERR_KV_LOW, "ERR_KV_LOW"},       {CALC_ERR_P_P_EVAP, "ERR_P_P_EVAP"},
    {CALC_ERR_M_CHOKE, "ERR_M_CHOKE"},     {CALC_ERR_FLASH, "ERR_FLASH"},
    {CALC_ERR_LINE, "ERR_LINE"},           {CALC_ERR_REFRIG, "ERR_REFRIG"},
    {CALC_WARN_VEL_LOW, "WARN_VEL_LOW"},   {CALC_WARN_VEL_HIGH, "WARN_VEL_HIGH"},
    {CALC_WARN_DIFF_SIZE, "WARN_DIFF_SIZE"},
};

const CalcFlagKey calc_lib_keys[CALC_LIB_KEY_COUNT] = {
    {CALC_LIB_T_LOW, "ERR_LIB_T_LOW"},
    {CALC_LIB_T_HIGH, "ERR_LIB_T_HIGH"},
    {CALC_LIB_P_LOW, "ERR_LIB_P_LOW"},
    {CALC_LIB_P_HIGH, "ERR_LIB_P_HIGH"},
};

SystemState calc_sys;
LineComponent calc_comp[CALC_RECORD_ROOM];
CalcChangeCopies calc_prev;
int use_given_opening = 1;

void calc_clear_records() {
  for (LineComponent& rec : calc_comp) rec = LineComponent();
  // The rest of calc_sys, the inputs included, stays as it was.
  calc_sys.ncomp = 0;
}

LineComponent* calc_record(int i) {
  if (i < 0 || i >= CALC_RECORD_ROOM) return nullptr;
  return &calc_comp[i];
}

int calc_line_fits(int listed) {
  // With 98 components the last is record 98, and the march still writes record 99, the last one.
  if (listed >= 0 && listed <= CALC_MAX_LINE_COMPONENTS) return 1;
  std::string count = utilIntToText(listed);
  bvWarning("calc_line_fits", "Too many components in the line: %s (at most %s)", count.c_str(),
            utilIntToText(CALC_MAX_LINE_COMPONENTS));
  return 0;
}

int flag_test(int flags, int mask) {
  if (mask == 0) return flags != 0 ? 1 : 0;
  return (flags & mask) != 0 ? 1 : 0;
}

int flag_or(int flags, int bits) { return flags | bits; }

int comp_flag_set(LineComponent* rec, int bits) {
  rec->err = flag_or(rec->err, bits);
  return rec->err;
}

int comp_flag_set_if_defined(LineComponent* rec, int bits, double limit) {
  if (is_defined(limit)) rec->err = flag_or(rec->err, bits);
  return rec->err;
}

int comp_any_flag(const LineComponent* rec, int mask) {
  // The range bits share their values with the temperature and pressure errors, so mask 0x10 finds
  // either.
  return flag_test(rec->err | rec->err_refrig, mask);
}

// Drops the low four bits, which the refrigerant check also puts into err_refrig.
int comp_lib_flags(const LineComponent* rec) { return rec->err_refrig & CALC_LIB_RANGE_MASK; }

// Weights a candidate's deviation in the single task's ranking: 0x10 with 0x800 gives 4, a choke
// bit alone leaves 1.
double limit_error_factor(int flags) {
  static const int kLimitBits[] = {CALC_ERR_T_LOW,  CALC_ERR_T_HIGH,  CALC_ERR_P_LOW,
                                   CALC_ERR_P_HIGH, CALC_ERR_DP_LOW,  CALC_ERR_DP_HIGH,
                                   CALC_ERR_KV_LOW};
  double factor = 1.0;
  for (int bit : kLimitBits)
    if (flags & bit) factor *= 2.0;
  return factor;
}

int comp_is_inlet(const LineComponent* rec) { return rec->typ >= COMP_INLET_MIN ? 1 : 0; }


// A NaN becomes 0 too, but positive infinity passes through.
double defined_or_zero(double v) { return is_defined(v) ? v : 0.0; }
