// Every refrigerant of the application's list selected as the engine selects
// it, and every property function the engine calls asked at a subcooled
// liquid, a wet and a superheated state of it: each answers with status 0
// and a number, and the inverse functions find the states they were given.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc_props.h"
#include "hxlib_core.h"

namespace {

struct Offered {
  const char* name;
  double t;    // degC, an evaporating temperature inside the fluid's range
  int status;  // of the library's selection
};

// The application's 19 names in the order of its list, and R123A in the
// place it had: no reference data, so the library refuses it and the
// application does not offer it.
const Offered kOffered[] = {
    {"R12", -10, 0},   {"R22", -10, 0},   {"R134A", -10, 0}, {"R404A", -10, 0}, {"R407C", -10, 0},
    {"R502", -10, 0},  {"R507", -10, 0},  {"R717", -10, 0},  {"R23", -55, 0},   {"R123", 0, 0},
    {"R123A", -10, 6}, {"R124", -10, 0},  {"R125", -10, 0},  {"R508B", -85, 0}, {"R290", -10, 0},
    {"R600", -10, 0},  {"R600A", -10, 0}, {"R1270", -10, 0}, {"R410A", -10, 0}, {"R744", -40, 0},
};

class OfferedRefrigerant : public ::testing::TestWithParam<Offered> {
 protected:
  void SetUp() override { hxlibResetState(); }
  void TearDown() override { hxlibResetState(); }

  // Status 0 and a finite value.
  static void ok(const char* what, double v) {
    EXPECT_EQ(R_Status(), 0) << what;
    EXPECT_TRUE(std::isfinite(v)) << what << " " << v;
  }
};

std::string paramName(const ::testing::TestParamInfo<Offered>& info) {
  return info.param.name;
}

}  // namespace

TEST_P(OfferedRefrigerant, EveryFunctionTheEngineCallsAnswersAtLiquidWetAndGas) {
  const Offered& o = GetParam();
  const int number = prop_select_refrigerant(o.name, nullptr);
  if (o.status != 0) {
    // The engine reports the refrigerant as not valid.
    EXPECT_EQ(number, -1);
    EXPECT_EQ(R_Status(), o.status);
    return;
  }
  ASSERT_GT(number, 0);
  ASSERT_EQ(R_Status(), 0);
  const double t = o.t;

  // limits and constants
  for (auto [what, fn] : {std::pair{"MOLW", R_MOLW}, {"Pcrit", R_Pcrit}, {"Tsatmin", R_Tsatmin},
                          {"Tsatmax", R_Tsatmax}, {"Tgasmax", R_Tgasmax}, {"Psatmin", R_Psatmin},
                          {"Psatmax", R_Psatmax}})
    ok(what, fn());

  // saturation at t
  const double p = R_PsatliqT(t);
  ok("PsatliqT", p);
  const double pd = R_PsatgasT(t);
  ok("PsatgasT", pd);
  ok("TsatliqP", R_TsatliqP(p));
  EXPECT_NEAR(R_TsatliqP(p), t, 0.02);
  ok("TsatgasP", R_TsatgasP(pd));
  EXPECT_NEAR(R_TsatgasP(pd), t, 0.02);
  for (auto [what, fn] : {std::pair{"VsatliqT", R_VsatliqT}, {"VsatgasT", R_VsatgasT}, {"HsatliqT", R_HsatliqT},
                          {"HsatgasT", R_HsatgasT}, {"DHlqgsT", R_DHlqgsT}, {"DVsatliqT", R_DVsatliqT},
                          {"DVsatgasT", R_DVsatgasT}, {"STsatliqT", R_STsatliqT}})
    ok(what, fn(t));
  for (auto [what, fn] : {std::pair{"VsatliqP", R_VsatliqP}, {"HsatliqP", R_HsatliqP}, {"HsatgasP", R_HsatgasP}})
    ok(what, fn(p));

  // subcooled liquid: 5 K below t at the saturation pressure of t
  const double hLiq = R_HxTPX(t - 5, p, 0);
  ok("HxTPX liquid", hLiq);
  ok("VxTPX liquid", R_VxTPX(t - 5, p, 0));
  ok("DVxTPX liquid", R_DVxTPX(t - 5, p, 0));
  const double tLiq = R_TxHP(hLiq, p);
  ok("TxHP liquid", tLiq);
  EXPECT_NEAR(tLiq, t - 5, 0.05);

  // wet: 40 % vapour at t
  const double hWet = R_HlqgsTX(t, 0.4);
  ok("HlqgsTX", hWet);
  ok("HlqgsPX", R_HlqgsPX(p, 0.4));
  ok("HxTPX wet", R_HxTPX(t, p, 0.4));
  ok("VxTPX wet", R_VxTPX(t, p, 0.4));
  ok("DVxTPX wet", R_DVxTPX(t, p, 0.4));
  const double x = R_XlqgsTH(t, hWet);
  ok("XlqgsTH", x);
  EXPECT_NEAR(x, 0.4, 1e-6);
  ok("TxHP wet", R_TxHP(hWet, p));

  // superheated gas: 20 K above t at the dew pressure of t
  const double hGas = R_HgasTP(t + 20, pd);
  ok("HgasTP", hGas);
  ok("VgasTP", R_VgasTP(t + 20, pd));
  ok("CPgasTP", R_CPgasTP(t + 20, pd));
  ok("HxTPX gas", R_HxTPX(t + 20, pd, 1));
  ok("VxTPX gas", R_VxTPX(t + 20, pd, 1));
  ok("DVxTPX gas", R_DVxTPX(t + 20, pd, 1));
  const double s = R_SgasTP(t + 20, pd);
  ok("SgasTP", s);
  ok("HgasSP", R_HgasSP(s, 2 * pd));
  const double tGas = R_TgasHP(hGas, pd);
  ok("TgasHP", tGas);
  EXPECT_NEAR(tGas, t + 20, 0.01);
  const double tx = R_TxHP(hGas, pd);
  ok("TxHP gas", tx);
  EXPECT_NEAR(tx, t + 20, 0.01);
  if (std::string(o.name) == "R744") ok("KappaTP", R_KappaTP(t + 20, pd));
}

INSTANTIATE_TEST_SUITE_P(TheApplicationsList, OfferedRefrigerant, ::testing::ValuesIn(kOffered), paramName);
