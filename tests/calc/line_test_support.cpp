/*
 * Drives catalogue-filled components through input reading, line build and march, while isolating
 * each test from process-wide state. SetUp saves the listed variables before overwriting them, and
 * TearDown writes them back, so a variable a test changes must be in that list. Structures made by
 * comp reach the engine through lists_, installed as the application service while the test runs.
 */
#include "line_test_support.h"

#include <cmath>

#include "BVStruct.h"
#include "BVVar.h"
#include "calc_inputs.h"
#include "calc_line.h"
#include "calc_march.h"
#include "calc_run.h"
#include "hxlib_core.h"

namespace {

// Every global input a test may change; put back after each test.
const char* const kTouched[] = {
    "GLOBVAR.KEY_TASK", "GLOBVAR.FLAG_MQ", "GLOBVAR.FLAG_TP_EVAP", "GLOBVAR.FLAG_TP_COND",
    "GLOBVAR.Q_EVAP", "GLOBVAR.M_COMPR", "GLOBVAR.M_EVAP", "GLOBVAR.M_LINE", "GLOBVAR.N_MULT",
    "GLOBVAR.N_CIRC", "GLOBVAR.T_EVAP", "GLOBVAR.P_EVAP", "GLOBVAR.T_COND", "GLOBVAR.P_COND",
    "GLOBVAR.DT_SCOOL", "GLOBVAR.DT_SHEAT", "GLOBVAR.DH_CIRC", "GLOBVAR.DP_PUMP",
    "GLOBVAR.T_HOTGAS", "GLOBVAR.REC_SIZE", "GLOBVAR.REC_VEL", "GLOBVAR.DESIGN_VEL",
    "GLOBVAR.DP_MAXLOAD", "GLOBVAR.DT_MAXLOAD", "SINGLEVAR.KEY_BASED", "SINGLEVAR.BASE_VEL",
    "SINGLEVAR.BASE_DP", "SINGLEVAR.BASE_DN", "SINGLEVAR.BASE_SIZE", "SINGLEVAR.DPOPEN",
};

}  // namespace

void EngineLine::SetUp() {
  CompDbTest::SetUp();
  hxlibResetState();
  globals_ = new EngineGlobals();
  calc_prev = CalcChangeCopies();
  calc_forget_single_key();
  // Must run before the first glob or select below, otherwise the test defaults would be saved as
  // the originals.
  for (const char* path : kTouched) keep_.emplace_back(path, BVVar::lookupValue(BVStr(path)));
  previousApp_ = calc_set_app(&lists_);
  db_ = loadFrom(VELOMAR_DATA_DIR);
  glob("KEY_TASK", "TASK_SERIES");
  select("SYSTEM_FLOOD", "LINE_LIQUID_WITHOUT");
  glob("FLAG_MQ", "LOAD");
  glob("FLAG_TP_EVAP", "TEMP");
  glob("FLAG_TP_COND", "TEMP");
  glob("Q_EVAP", "100");
  glob("N_MULT", "1");
  glob("N_CIRC", "3");
  glob("T_EVAP", "-10");
  glob("T_COND", "25");
  // With T_COND at 25, liquid subcooled by 5 K enters the expansion valve at 20 degC.
  glob("DT_SCOOL", "5");
  glob("DP_PUMP", "2");
  glob("T_HOTGAS", "0");
}

void EngineLine::TearDown() {
  calc_set_app(previousApp_);
  for (const auto& [path, value] : keep_) {
    // Repeated for each variable because the skip covers just the next assignment.
    BVVar::skipNextRangeCheck();
    BVVar::lookupGlobal(BVStr(path.c_str()), 0)->setCValueNoAction(BVStr(value.c_str()));
  }
  calc_forget_single_key();
  delete globals_;
  hxlibResetState();
  CompDbTest::TearDown();
}

void EngineLine::glob(const char* name, const char* text) {
  BVVar::skipNextRangeCheck();
  BVVar::lookupGlobal(BVStr((std::string("GLOBVAR.") + name).c_str()), 1)
      ->setCValueNoAction(BVStr(text));
}

BVStruct* EngineLine::comp(const char* kompid) {
  // The counter keeps names distinct, so one KOMPID can appear twice in a line as separate
  // structures.
  BVStruct* s = newComponent((std::string("TEST_") + std::to_string(++made_)).c_str());
  QVCompType::assignStruct(kompid, s);
  return s;
}

void EngineLine::single(std::initializer_list<BVStruct*> structs) {
  // Drops the alternatives of an earlier call; the series list stays untouched.
  lists_.array.clear();
  for (BVStruct* s : structs) lists_.array.append(s);
}

void EngineLine::calculate() {
  calc_sys.task = calc_task_number();
  // A failed assertion leaves only this function: the caller continues with the records of the
  // previous calculation.
  ASSERT_EQ(calc_read_inputs(calc_system_number()), 1);
  calc_build_line();
  calc_march(1);
}

bool finiteRecord(const LineComponent& r) {
  // Covers results and both end states; catalogue coefficients such as kl may legitimately hold no
  // value.
  for (double v : {r.dp, r.kv, r.kji, r.mflux, r.maxrec, r.q_minrec, r.vel_minload, r.in.p,
                   r.in.h, r.in.t, r.in.x, r.in.rho, r.in.dv, r.in.vel, r.out.p, r.out.h,
                   r.out.t, r.out.x, r.out.rho, r.out.dv, r.out.vel})
    if (!std::isfinite(v)) return false;
  return true;
}
