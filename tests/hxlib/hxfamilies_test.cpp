// Behaviour of the R_ families beyond plain dispatch: composed functions,
// the vapour-fraction phase rule, evaporation enthalpies by difference, the
// mixture viscosity route and its guard, the transport options, errors
// raised inside a model, trace lines and the volume inversions.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fake_models.h"
#include "hxlib.h"
#include "hxlib_core.h"

namespace {

using Fn = std::function<double(const std::vector<double>&)>;

// The value is captured by copy, so the returned function can stay in g_fakeFn after this call
// ends. It ignores its arguments; a test that cares about them reads g_fakeCalls instead.
Fn constant(double v) {
  return [v](const std::vector<double>&) { return v; };
}

// Puts the fake models behind the library, so a test sets what a model routine answers through
// g_fakeFn and reads the order and arguments of the calls from g_fakeCalls.
class Families : public HxFakeTest {
 protected:
  // Clears the log after selecting, so that index 0 is the first model call made by the test
  // itself. Selection also resets the correlation options, hence R_SetDVgasCorr and R_SetTCgasCorr
  // must follow select, while the caller's units survive it. A failed assertion leaves only this
  // helper, not the calling test.
  void select(int row) {
    ASSERT_EQ(R_SelRefr(row), 0);
    g_fakeCalls.clear();
  }
};

// ---- composed pressure forms ------------------------------------------------

TEST_F(Families, PressureFormsEqualTheTemperatureFunctionAtTheSaturationTemperature) {
  select(29);  // R410A, MH1
  // Liquid and gas get different saturation temperatures, so a form that took the wrong one would
  // give another result.
  g_fakeFn["TsatliqP_MH1"] = constant(250);
  g_fakeFn["TsatgasP_MH1"] = constant(256);
  for (const char* name : {"HsatliqT_MH1", "SsatliqT_MH1", "VsatliqT_MH1", "CPsatliqT_MH1",
                           "TCsatliqT_MH1", "DVsatliqT_MH1", "STsatliqT_MH1", "HsatgasT_MH1",
                           "SsatgasT_MH1", "VsatgasT_MH1", "CPsatgasT_MH1", "TCsatgasT_MH1",
                           "DVsatgasT_MH1"})
    g_fakeFn[name] = [](const std::vector<double>& a) { return a[0] * 0.37; };
  // Each row pairs a pressure form with the two public functions it must equal when chained, and
  // with the name and number the inner temperature function leaves behind.
  const struct {
    double (*form)(double);
    double (*temperature)(double);
    double (*property)(double);
    const char* last;
    int number;
  } cases[] = {
      {R_HsatliqP, R_TsatliqP, R_HsatliqT, "R_HsatliqT", 3050},
      {R_SsatliqP, R_TsatliqP, R_SsatliqT, "R_SsatliqT", 3060},
      {R_VsatliqP, R_TsatliqP, R_VsatliqT, "R_VsatliqT", 3070},
      {R_CPsatliqP, R_TsatliqP, R_CPsatliqT, "R_CPsatliqT", 3080},
      {R_TCsatliqP, R_TsatliqP, R_TCsatliqT, "R_TCsatliqT", 3090},
      {R_DVsatliqP, R_TsatliqP, R_DVsatliqT, "R_DVsatliqT", 3100},
      {R_STsatliqP, R_TsatliqP, R_STsatliqT, "R_STsatliqT", 3110},
      {R_HsatgasP, R_TsatgasP, R_HsatgasT, "R_HsatgasT", 5050},
      {R_SsatgasP, R_TsatgasP, R_SsatgasT, "R_SsatgasT", 5060},
      {R_VsatgasP, R_TsatgasP, R_VsatgasT, "R_VsatgasT", 5070},
      {R_CPsatgasP, R_TsatgasP, R_CPsatgasT, "R_CPsatgasT", 5080},
      {R_TCsatgasP, R_TsatgasP, R_TCsatgasT, "R_TCsatgasT", 5090},
      {R_DVsatgasP, R_TsatgasP, R_DVsatgasT, "R_DVsatgasT", 5100},
  };
  // Units are set so that both paths convert the pressure on entry and pass the temperature
  // through the caller's unit.
  R_SetPunit("bar");
  R_SetTunit("C");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last);
    const double direct = c.property(c.temperature(3.5));
    // Overwrites the name left by the direct call; otherwise the check of lastName below would
    // pass even if the composed form recorded nothing.
    hxlibRoutineName = "x";
    const double composed = c.form(3.5);
    EXPECT_EQ(composed, direct);  // bit for bit
    EXPECT_EQ(lastName(), c.last);
    EXPECT_EQ(R_LastRoutineNo(), c.number);
    // A depth of -1 is the empty call stack: the nested calls have taken off every entry they
    // made.
    EXPECT_EQ(CallDepth(), -1);
  }
}

// A pressure form runs two public routines in turn, so its status and message must belong to the
// inner routine that failed, not to R_HsatliqP.
TEST_F(Families, PressureFormKeepsTheStatusOfTheStepThatFailed) {
  select(29);
  g_fakeFn["TsatliqP_MH1"] = [](const std::vector<double>&) {
    hxlibStatus = 11;  // the saturation temperature fails
    return -1.0;
  };
  // The second step is not run on a failed temperature, so the failure
  // is not hidden behind a plausible value.
  EXPECT_EQ(R_HsatliqP(100), hxlibErrorValue);
  EXPECT_EQ(R_Status(), 11);
  EXPECT_EQ(message(), "Error in routine R_TsatliqP => 1. parameter abowe legal range");  // the table's own spelling
  // Removing the entry brings back the fake's default answer, so the first step now succeeds and
  // the second one can fail.
  g_fakeFn.erase("TsatliqP_MH1");
  g_fakeFn["HsatliqT_MH1"] = [](const std::vector<double>&) {
    hxlibStatus = 10;
    return -1.0;
  };
  R_HsatliqP(100);
  EXPECT_EQ(R_Status(), 10);
  EXPECT_EQ(message(), "Error in routine R_HsatliqT => 1. parameter below legal range");
}

// With h' = 100, h'' = 300, s' = 1 and s'' = 2 the mixing rule is easy to follow: h = 100 + 0.25 *
// 200 = 150, and the fraction at h = 200 is (200 - 100) / 200 = 0.5.
TEST_F(Families, TwoPhasePressureFunctionsFromTheSaturatedValues) {
  select(29);
  g_fakeFn["HsatliqT_MH1"] = constant(100);
  g_fakeFn["HsatgasT_MH1"] = constant(300);
  g_fakeFn["SsatliqT_MH1"] = constant(1);
  g_fakeFn["SsatgasT_MH1"] = constant(2);
  const double p = 500;
  EXPECT_DOUBLE_EQ(R_HlqgsPX(p, 0), R_HsatliqP(p));
  EXPECT_DOUBLE_EQ(R_HlqgsPX(p, 1), R_HsatgasP(p));
  EXPECT_DOUBLE_EQ(R_HlqgsPX(p, 0.25), 150);
  EXPECT_DOUBLE_EQ(R_HlqgsPX(p, 1.5), 400);  // extrapolates
  EXPECT_DOUBLE_EQ(R_XlqgsPH(p, 50), 0);
  EXPECT_DOUBLE_EQ(R_XlqgsPH(p, 100), 0);
  EXPECT_DOUBLE_EQ(R_XlqgsPH(p, 200), 0.5);
  // R_XlqgsPH limits its result to 0..1. At h = 350 the plain quotient would be 1.25, and 1 is
  // returned.
  EXPECT_DOUBLE_EQ(R_XlqgsPH(p, 300), 1);
  EXPECT_DOUBLE_EQ(R_XlqgsPH(p, 350), 1);
  EXPECT_DOUBLE_EQ(R_SlqgsPX(p, 0.5), 1.5);
  EXPECT_DOUBLE_EQ(R_SlqgsPH(p, 200), R_SlqgsPX(p, R_XlqgsPH(p, 200)));
  // R_SlqgsPH does not go through the limited R_XlqgsPH: (400 - 100) / 200 = 1.5 gives 1 + 1.5 * 1
  // = 2.5, whereas the limited fraction in the next check gives 2.
  EXPECT_DOUBLE_EQ(R_SlqgsPH(p, 400), 2.5);  // the unlimited fraction 1.5
  EXPECT_DOUBLE_EQ(R_SlqgsPX(p, R_XlqgsPH(p, 400)), 2);
  EXPECT_EQ(lastName().rfind("R_", 0), 0u);  // the last inner call's name
  EXPECT_EQ(CallDepth(), -1);

  // No wet region left (h' = h''): a fraction, never NaN.
  g_fakeFn["HsatgasT_MH1"] = constant(100);
  // The quotient would divide by zero here, so the side of the common value decides: below it the
  // fraction is 0, at or above it 1.
  EXPECT_EQ(R_XlqgsPH(p, 50), 0);
  EXPECT_EQ(R_XlqgsPH(p, 100), 1);
  EXPECT_EQ(R_XlqgsPH(p, 150), 1);
}

// Ammonia and carbon dioxide get the difference of two saturated enthalpies, converted once to the
// caller's unit, while the MH0 model has a routine of its own for it.
TEST_F(Families, EvaporationEnthalpyByDifferenceInTheCallersUnit) {
  R_SetHunit("J/kg");
  select(37);  // R717, kJ/kg
  g_fakeFn["HsatgasT_VDI"] = constant(1500);
  g_fakeFn["HsatliqT_VDI"] = constant(300);
  // The pressure routines answer differently from the temperature routines, which shows that
  // R_DHlqgsP uses them directly: (1400 - 350) * 1000 = 1.05e6 J/kg.
  g_fakeFn["HsatgasP_VDI"] = constant(1400);
  g_fakeFn["HsatliqP_VDI"] = constant(350);
  EXPECT_DOUBLE_EQ(R_DHlqgsT(250), 1.2e6);
  EXPECT_DOUBLE_EQ(R_DHlqgsP(200), 1.05e6);
  EXPECT_EQ(R_Status(), 0);

  R_SetHunit("kJ/kg");
  select(41);  // R744, J/kg
  g_fakeFn["CO2_HsatGas_t"] = constant(4.3e5);
  g_fakeFn["CO2_HsatLiq_t"] = constant(2.1e5);
  // The model works in J/kg and the caller in kJ/kg: (4.3e5 - 2.1e5) / 1000 = 220.
  EXPECT_DOUBLE_EQ(R_DHlqgsT(270), 220);

  select(6);  // R22, MH0: the saturation temperature first
  R_SetPunit("Pa");
  g_fakeFn["Tsat_MH0"] = constant(-12.5);
  R_DHlqgsP(3e5);
  // The order matters, because the saturation temperature from the first call is the argument of
  // the second. It must arrive as -12.5, without a detour through the caller's unit.
  ASSERT_EQ(fakeCallNames(), (std::vector<std::string>{"Tsat_MH0", "DHlqgs_MH0"}));
  EXPECT_EQ(g_fakeCalls[0].args, std::vector<double>{3e5});
  EXPECT_EQ(g_fakeCalls[1].args, std::vector<double>{-12.5});
}

// ---- phase by vapour fraction ----------------------------------------------------

TEST_F(Families, PhaseByVapourFractionForAmmoniaAndCarbonDioxide) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The field single names the routine for one phase; liq and gas name the two saturated routines
  // mixed in the wet region.
  struct Case {
    int row;
    double (*fn)(double, double, double);
    const char *single, *liq, *gas;
    bool transport;  // below the wet region: the saturated liquid
  };
  const Case cases[] = {
      {37, R_SxTPX, "SxTP_VDI", "SsatliqT_VDI", "SsatgasT_VDI", false},
      {37, R_VxTPX, "VxTP_VDI", "VsatliqT_VDI", "VsatgasT_VDI", false},
      {37, R_CPxTPX, "CPgasTP_VDI", "CPsatliqT_VDI", "CPsatgasT_VDI", false},
      {41, R_SxTPX, "CO2_S_tp", "CO2_SsatLiq_t", "CO2_SsatGas_t", false},
      {41, R_VxTPX, "CO2_V_tp", "CO2_VsatLiq_t", "CO2_VsatGas_t", false},
      {41, R_CPxTPX, "CO2_CP_tp", "CO2_CPsatLiq_t", "CO2_CPsatGas_t", false},
      {41, R_TCxTPX, "CO2_TcGas_tp", "CO2_TCsatLiq_t", "CO2_TCsatGas_t", true},
      {41, R_DVxTPX, "CO2_DvGas_tp", "CO2_DvSatLiq_t", "CO2_DvSatGas_t", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.single);
    // Units and options from the previous row must not carry over, since each model here needs its
    // own set.
    hxlibResetState();
    select(c.row);
    // Caller units equal to the model's, so that values pass unchanged.
    R_SetTunit(c.row == 41 ? "C" : "K");
    R_SetPunit("Pa");
    R_SetSunit(c.row == 41 ? "J/kgK" : "kJ/kgK");
    R_SetCPunit(c.row == 41 ? "J/kgK" : "kJ/kgK");
    // Three different answers let the result show which branch ran: 50 is the single-phase
    // routine, 10 the saturated liquid, and 15 the mixture 10 + 0.25 * (30 - 10).
    g_fakeFn[c.single] = constant(50);
    g_fakeFn[c.liq] = constant(10);
    g_fakeFn[c.gas] = constant(30);
    const double below = c.transport ? 10 : 50;
    // Exactly 1 belongs to the single phase, giving 50 and not the saturated gas value 30. NaN
    // ends in the same branch as 0 and raises no error.
    const struct {
      double x, value;
    } xs[] = {{1, 50}, {1.5, 50}, {0.25, 15}, {0, below}, {-0.5, below}, {nan, below}};
    for (const auto& x : xs) {
      EXPECT_DOUBLE_EQ(c.fn(20, 1e6, x.x), x.value) << x.x;
      EXPECT_EQ(R_Status(), 0);
    }
    // The pressure is not compared with anything: same value at any p.
    EXPECT_DOUBLE_EQ(c.fn(20, 1, 0.25), 15);
  }
}

// R_SlqgsTX holds the fraction within 0..1, unlike R_HlqgsPX, which extrapolates. Without the
// limit, 1.5 would give 1 + 1.5 * 4 = 7 and -0.5 would give -1.
TEST_F(Families, WetEntropyOfAmmoniaLimitsTheFraction) {
  select(37);
  g_fakeFn["SsatliqT_VDI"] = constant(1);
  g_fakeFn["SsatgasT_VDI"] = constant(5);
  EXPECT_DOUBLE_EQ(R_SlqgsTX(250, 1), R_SsatgasT(250));
  EXPECT_DOUBLE_EQ(R_SlqgsTX(250, 0), R_SsatliqT(250));
  EXPECT_DOUBLE_EQ(R_SlqgsTX(250, 1.5), 5);
  EXPECT_DOUBLE_EQ(R_SlqgsTX(250, -0.5), 1);
  EXPECT_DOUBLE_EQ(R_SlqgsTX(250, 0.5), 3);
}

// ---- mixture viscosity and its guard ------------------------------------------------

TEST_F(Families, MixtureGasViscosityAtTheDewPressure) {
  R_SetDVunit("mPas");
  select(43);  // HK1
  g_fakeFn["PsatgasT_MBWR"] = constant(2e5);
  // No option is set here: selection leaves Brule and Starling as the default, so this is the
  // routine that runs.
  g_fakeFn["DVgasBruleStarling_MBWR"] = constant(1.1e-5);
  const double viaSat = R_DVsatgasT(280);
  EXPECT_EQ(R_Status(), 0);
  EXPECT_EQ(lastName(), "R_DVgasTP");
  EXPECT_EQ(R_LastRoutineNo(), 6150);
  // The model's own saturated viscosity must stay untouched on this route.
  for (const std::string& n : fakeCallNames()) EXPECT_NE(n, "DVsatgasT_MBWR");
  EXPECT_EQ(viaSat, R_DVgasTP(280, R_PsatgasT(280)));
  EXPECT_DOUBLE_EQ(viaSat, 1.1e-5 * 1e6);
}

// Option 0 makes R_DVgasTP ask for the saturated viscosity, and for a mixture R_DVsatgasT asks
// R_DVgasTP. Without a guard the two would call each other without end.
TEST_F(Families, OptionZeroWithAMixtureIsRefusedInsteadOfLooping) {
  select(44);  // HK2
  R_SetDVgasCorr(0);
  EXPECT_EQ(R_DVsatgasT(280), 0);
  EXPECT_EQ(R_Status(), 1);
  EXPECT_EQ(message(), "Error in routine R_DVsatgasT => Not available");
  // The loop can be entered from the other side as well, and it must be refused there and leave
  // the call stack empty.
  R_DVgasTP(280, 1e5);
  EXPECT_EQ(R_Status(), 1);
  EXPECT_EQ(CallDepth(), -1);

  // The guard is released again: with a pressure correlation it works.
  R_SetDVgasCorr(5);
  g_fakeFn["DVgasBruleStarling_MBWR"] = constant(1e-5);
  R_SetDVunit("Pas");
  EXPECT_DOUBLE_EQ(R_DVsatgasT(280), 1e-5);
  EXPECT_EQ(R_Status(), 0);
}

// ---- transport options ------------------------------------------------------------------

TEST_F(Families, GasViscosityByOption) {
  const struct {
    int row;
    // A correlation that a model lacks may fall back to another: option 3 is Jossi-Stiel-Thodos
    // for PRSV1 and MBWR, Brule-Starling for MH0 and MH2, and the Reichenberg pair for MH1.
    // Options 6 and 7 have no route.
    const char* calls[8];  // options 0..7; "" = refused with -9999
  } cases[] = {
      {6, {"Tsat_MH0,DVsatgasT_MH0", "DVgasLowPres_MH0,DVgasReichenberg_MH0",
           "DVgasLucas_MH0", "DVgasBruleStarling_MH0", "DVgasChung_MH0",
           "DVgasBruleStarling_MH0", "", ""}},
      {29, {"TsatgasP_MH1,DVsatgasT_MH1", "DVgasLowPres_MH1,DVgasReichenberg_MH1",
            "DVgasLucas_MH1", "DVgasLowPres_MH1,DVgasReichenberg_MH1", "DVgasChung_MH1",
            "DVgasBruleStarling_MH1", "", ""}},
      {25, {"TsatgasP_MH2,DVsatgasT_MH2", "DVgasDiluteT_MH2,DVgasReichenberg_MH2",
            "DVgasLucas_MH2", "DVgasBruleStarling_MH2", "DVgasBruleStarling_MH2",
            "DVgasBruleStarling_MH2", "", ""}},
      {24, {"TsatgasP_PRSV1,DVsatgasT_PRSV1", "DVgasLowPres_PRSV1,DVgasReichenberg_PRSV1",
            "DVgasLucas_PRSV1", "DVgasJossiStielThodos_PRSV1", "DVgasChung_PRSV1",
            "DVgasBruleStarling_PRSV1", "", ""}},
      {23, {"TsatgasP_MBWR,DVsatgasT_MBWR", "DVgasLowPres_MBWR,DVgasReichenberg_MBWR",
            "DVgasLucas_MBWR", "DVgasJossiStielThodos_MBWR", "DVgasChung_MBWR",
            "DVgasBruleStarling_MBWR", "", ""}},
  };
  // A unit that needs a factor lets the check below tell a raw -9999 from a converted one.
  R_SetDVunit("cP");
  for (const auto& c : cases) {
    for (int option = 0; option <= 7; ++option) {
      SCOPED_TRACE(std::to_string(c.row) + " option " + std::to_string(option));
      select(c.row);
      R_SetDVgasCorr(option);
      const double v = R_DVgasTP(300, 200);
      std::vector<std::string> want;
      if (*c.calls[option]) {
        std::string s = c.calls[option];
        // Splits the list at its commas, with a as the start of a name and b as its end. For
        // "Tsat_MH0,DVsatgasT_MH0" the pieces are 0..8 and 9..22; then a becomes 23, past the
        // size, and the loop ends.
        for (std::size_t a = 0, b; a <= s.size(); a = b + 1) {
          b = s.find(',', a);
          if (b == std::string::npos) b = s.size();
          want.push_back(s.substr(a, b - a));
        }
      }
      EXPECT_EQ(fakeCallNames(), want);
      if (want.empty()) {
        EXPECT_EQ(v, -9999);  // unconverted
        EXPECT_EQ(R_Status(), 1);
      } else {
        EXPECT_EQ(R_Status(), 0);
      }
    }
  }
}

// Reichenberg gets the result of the low-pressure routine as its third argument. Both steps must
// also receive temperature and pressure in the units of their own model.
TEST_F(Families, ReichenbergTakesTheLowPressureValue) {
  R_SetTunit("K");
  select(24);  // PRSV1: the low-pressure viscosity takes degrees Celsius
  R_SetDVgasCorr(1);
  g_fakeFn["DVgasLowPres_PRSV1"] = constant(7e-6);
  R_DVgasTP(300, 150);
  ASSERT_EQ(g_fakeCalls.size(), 2u);
  // 300 K less 273.15 is 26.85; the subtraction is not exact in binary, hence the tolerance.
  EXPECT_NEAR(g_fakeCalls[0].args[0], 26.85, 1e-9);
  // The same model takes kelvin here, so the temperature and the pressure arrive exactly as given.
  EXPECT_EQ(g_fakeCalls[1].args, (std::vector<double>{300, 150, 7e-6}));

  select(6);  // MH0: degrees Celsius and Pa throughout
  R_SetDVgasCorr(1);
  R_DVgasTP(300, 150);
  EXPECT_NEAR(g_fakeCalls[0].args[0], 26.85, 1e-9);
  // The caller's default pressure unit is kPa, so 150 reaches this model as 150000 Pa.
  EXPECT_NEAR(g_fakeCalls[1].args[1], 150000, 1e-6);
  // A fake without an entry in g_fakeFn answers 2.0, and that value must be passed on.
  EXPECT_EQ(g_fakeCalls[1].args[2], 2.0);
}

TEST_F(Families, GasConductivityByOption) {
  const struct {
    int row;
    // An empty string stands for a refusal with -9999 and status 1. Spindler-Hahne is offered by
    // MH0 alone, and MBWR has no Stiel-Thodos.
    const char* calls[6];  // options 0..5
  } cases[] = {
      {6, {"Tsat_MH0,TCsatgasT_MH0", "TCgasStielThodos_MH0", "TCgasChung_MH0",
           "TCgasElyHanleyTP_MH0", "", "TCgasSpindlerHahneTP_MH0"}},
      {29, {"TsatgasP_MH1,TCsatgasT_MH1", "TCgasStielThodos_MH1", "TCgasChung_MH1",
            "TCgasElyHanleyTP_MH1", "", ""}},
      {25, {"TsatgasP_MH2,TCsatgasT_MH2", "TCgasStielThodos_MH2", "TCgasChung_MH2",
            "TCgasElyHanleyTP_MH2", "", ""}},
      {24, {"TsatgasP_PRSV1,TCsatgasT_PRSV1", "TCgasStielThodos_PRSV1", "TCgasChung_PRSV1",
            "TCgasElyHanleyTP_PRSV1", "", ""}},
      {23, {"TsatgasP_MBWR,TCsatgasT_MBWR", "", "TCgasChung_MBWR", "TCgasElyHanleyTP_MBWR",
            "", ""}},
  };
  R_SetTCunit("Btu/hr-ft-F");
  for (const auto& c : cases) {
    for (int option = 0; option <= 5; ++option) {
      SCOPED_TRACE(std::to_string(c.row) + " option " + std::to_string(option));
      select(c.row);
      R_SetTCgasCorr(option);
      const double v = R_TCgasTP(300, 200);
      const std::string want = c.calls[option];
      std::string got;
      // Joins the calls with commas to match the table; an empty result also proves that a refused
      // option reached no model.
      for (const std::string& n : fakeCallNames()) got += (got.empty() ? "" : ",") + n;
      EXPECT_EQ(got, want);
      if (want.empty()) {
        EXPECT_EQ(v, -9999);
        EXPECT_EQ(R_Status(), 1);
      }
    }
  }
}

TEST_F(Families, CorrelationFailureValuePassesUnconverted) {
  R_SetTCunit("Btu/hr-ft-F");
  select(6);  // R22: Spindler-Hahne serves R32 and R125 only
  R_SetTCgasCorr(5);
  g_fakeFn["TCgasSpindlerHahneTP_MH0"] = [](const std::vector<double>&) {
    // Raising the error, rather than only setting a status, is what makes the caller skip the unit
    // conversion.
    ErrorRaise(HXERR_AVAIL);
    return -9999.0;
  };
  EXPECT_EQ(R_TCgasTP(300, 100), -9999);
  EXPECT_EQ(R_Status(), 1);
}

// These models ignore the option asked for, so the library replaces it with the one really used,
// and the name getters then tell the caller the truth.
TEST_F(Families, ModelsThatChooseTheirCorrelationStoreTheOption) {
  const struct {
    int row;
    double (*fn)(double, double);
    bool viscosity;
    const char* name;
    const char* routine;
  } cases[] = {
      {37, R_DVgasTP, true, "Chung et al.", "DVgasTP_VDI"},
      {41, R_DVgasTP, true, "Sengers and Wakemen et al.", "CO2_Dv_tp"},
      {20, R_DVgasTP, true, "Krauss and Stephan", "DVgasR152aKraussStephanTP_MH0"},
      {37, R_TCgasTP, false, "Tufeu et al.", "TCgasTP_VDI"},
      {41, R_TCgasTP, false, "Sengers and Wakeman et al.", "CO2_Tc_tp"},
      {20, R_TCgasTP, false, "Krauss and Stephan", "TCgasR152aKraussStephanTP_MH0"},
      {37, R_DVliqTP, true, "Chung et al.", "DVliqTP_VDI"},
      {41, R_DVliqTP, true, "Sengers and Wakemen et al.", "CO2_Dv_tp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.routine);
    select(c.row);
    // Both options start at 1, so a name left over from before the call would not match the table.
    R_SetDVgasCorr(1);
    R_SetTCgasCorr(1);
    c.fn(300, 100);
    EXPECT_EQ(fakeCallNames(), std::vector<std::string>{c.routine});
    EXPECT_STREQ(c.viscosity ? R_getDVgasCorrName() : R_getTCgasCorrName(), c.name);
    EXPECT_EQ(R_Status(), 0);
  }
  select(41);
  R_SetDVgasCorr(1);
  // A wet state is computed from the saturated values, yet carbon dioxide still stores its option.
  // R22 keeps the one the caller set, as the next block shows.
  R_DVxTPX(20, 1e6, 0.5);
  EXPECT_STREQ(R_getDVgasCorrName(), "Sengers and Wakemen et al.");
  select(6);
  R_SetDVgasCorr(1);
  R_DVxTPX(20, 1e6, 0.5);
  EXPECT_STREQ(R_getDVgasCorrName(), "Reichenberg");

  // Option 0 still takes the saturated route for ammonia.
  select(37);
  R_SetDVgasCorr(0);
  R_DVgasTP(300, 100);
  EXPECT_EQ(fakeCallNames(), (std::vector<std::string>{"TsatP_VDI", "DVsatgasT_VDI"}));
  // 100 kPa from the caller becomes 100000 Pa for the saturation temperature.
  EXPECT_EQ(g_fakeCalls[0].args, std::vector<double>{100000});
}

// R32 has one viscosity route for options 1 to 5: density from the gas volume, then a polynomial
// in density added to the dilute value.
TEST_F(Families, ViscosityOfR32FromItsDensityPolynomial) {
  R_SetTunit("C");
  R_SetPunit("Pa");
  select(8);
  g_fakeFn["Vgas_MH0"] = constant(0.05);          // 20 kg/m3
  g_fakeFn["DVgasDiluteT_MH0"] = constant(1.2e-5);
  for (int option = 1; option <= 5; ++option) {
    R_SetDVgasCorr(option);
    g_fakeCalls.clear();
    // 1e-6 * (12 + 20 * (0.04013 + 20 * (6.102e-4 + 20 * (-1.724e-6
    //   + 20 * (2.16e-9 - 9.07e-13 * 20))))) Pa s
    EXPECT_NEAR(R_DVgasTP(20, 2e5), 1.30332306976e-5, 1e-16) << option;
    ASSERT_EQ(fakeCallNames(), (std::vector<std::string>{"Vgas_MH0", "DVgasDiluteT_MH0"}));
    // The dilute routine takes kelvin, so 20 degrees Celsius arrives as 293.15.
    EXPECT_NEAR(g_fakeCalls[1].args[0], 293.15, 1e-9);
  }
}

TEST_F(Families, DiluteConductivityOfMBWRDependsOnTheOption) {
  select(23);
  R_SetTCgasCorr(2);
  R_TCgasDiluteT(300);
  EXPECT_EQ(fakeCallNames(), std::vector<std::string>{"TCgasDiluteChungT_MBWR"});
  for (int option : {0, 1, 4, 5}) {
    g_fakeCalls.clear();
    R_SetTCgasCorr(option);
    EXPECT_EQ(R_TCgasDiluteT(300), -9999);
    EXPECT_EQ(R_Status(), 1);
    // The refusal comes before any model call, so no dilute routine may appear in the log.
    EXPECT_TRUE(g_fakeCalls.empty());
  }
}

// ---- failures inside a model -------------------------------------------------------

TEST_F(Families, LibraryErrorInsideTheModelLeavesTheValueUnconverted) {
  R_SetHunit("J/kg");
  select(37);
  g_fakeFn["HgasTP_VDI"] = [](const std::vector<double>&) {
    ErrorRaise(HXERR_REFRIG);
    return 5.0;
  };
  EXPECT_EQ(R_HgasTP(300, 1e5), 5.0);
  EXPECT_EQ(R_Status(), 6);

  // A range status alone: the value is converted and the status stays.
  g_fakeFn["HgasTP_VDI"] = [](const std::vector<double>&) {
    // The tens digit is the parameter and the last digit the side: 21 is the second parameter
    // above its range, while 10 is the first one below it.
    hxlibStatus = 21;
    return 5.0;
  };
  EXPECT_EQ(R_HgasTP(300, 1e5), 5000.0);
  EXPECT_EQ(R_Status(), 21);
  EXPECT_EQ(message(), "Error in routine R_HgasTP => 2. parameter abowe legal range");
}

// The fake gives the same slope for any volume, so only the conversion of the result is tested:
// -4e6 Pa / 1e5 = -40 bar.
TEST_F(Families, PressureDerivativeIsConvertedAsAPressure) {
  select(37);
  g_fakeFn["dPgasdvTV_VDI"] = constant(-4e6);
  R_SetPunit("Pa");
  const double pa = R_dPgasdvTV(300, 0.1);
  R_SetPunit("bar");
  R_SetVunit("ft3/lb");  // the volume unit does not enter the result
  const double bar = R_dPgasdvTV(300, 0.1 / 0.0624352);
  EXPECT_DOUBLE_EQ(pa, -4e6);
  EXPECT_DOUBLE_EQ(bar, -40);
}

// ---- trace --------------------------------------------------------------------------------

TEST_F(Families, TraceLinesOfThePublicCalls) {
  TempDir dir;
  ASSERT_EQ(R_SetOutputDirectory(dir.path().c_str()), 0);
  select(37);
  // The trace is switched on after the selection, which therefore leaves no line in the log.
  ASSERT_EQ(R_SetPrint(2), 0);
  R_SetTunit("K");  // setters write nothing
  // Arguments are logged in the caller's unit, before conversion, so the line shows 100000 and not
  // the pascals the model receives.
  R_TsatliqP(100000);
  R_HxTPX(250, 2e5, 0.5);
  R_Tsatmin();
  R_PmaxT(300);
  R_KappaTP(10, 3e6);
  // The composed form writes no line of its own, only those of its two inner calls. R_HlqgsPX does
  // write one, and then evaluates the gas side before the liquid side.
  R_HsatliqP(5);
  R_HlqgsPX(5, 0.5);
  // This call still writes its own line, so it closes the expected text.
  R_SetPrint(0);
  EXPECT_EQ(readFile(dir.file("hxlib.log")),
            "R_TsatliqP -> p = 100000.000000\n"
            "R_HxTPX -> t,p,x = 250.000000 200000.000000 0.500000\n"
            "R_Tsatmin ->\n"
            "R_PmaxT ->\n"
            "R_kappaTP -> t,p = 10.000000 3000000.000000\n"
            "R_TsatliqP -> p = 5.000000\n"
            "R_HsatliqT -> t = 2.000000\n"
            "R_HlqgsPX -> p,x = 5.000000 0.500000\n"
            "R_TsatgasP -> p = 5.000000\n"
            "R_HsatgasT -> t = 2.000000\n"
            "R_TsatliqP -> p = 5.000000\n"
            "R_HsatliqT -> t = 2.000000\n"
            "R_SetPrint -> 0\n");
}

// ---- carbon-dioxide-only functions --------------------------------------------------------

TEST_F(Families, CarbonDioxideOnlyFunctionsMakeNoStackEntry) {
  select(6);
  EXPECT_EQ(R_KappaTP(10, 3e6), -1);
  EXPECT_EQ(R_Status(), 1);
  EXPECT_EQ(lastName(), "R_kappaTP");
  EXPECT_EQ(R_LastRoutineNo(), 6130);

  select(41);
  R_SetTunit("F");
  R_SetPunit("bar");
  g_fakeFn["CO2_W_tp"] = constant(230);
  EXPECT_EQ(R_wxTP(50, 30), 230);  // as the model gives it
  // The fake notes the top of the call stack as it runs; -1 means that no entry was made for
  // R_wxTP.
  EXPECT_EQ(g_fakeCalls.back().top, -1);
  // (50 - 32) / 1.8 = 10 degrees Celsius, and 30 bar = 3e6 Pa.
  EXPECT_NEAR(g_fakeCalls.back().args[0], 10, 1e-9);
  EXPECT_NEAR(g_fakeCalls.back().args[1], 3e6, 1e-6);
}

// ---- volume inversions -------------------------------------------------------------------

double liquidVolume(const std::vector<double>& a) { return 0.001 + 1e-5 * (a[0] - 200); }
// Falls with temperature while the liquid volume rises, so the two inversions have to work in both
// directions.
double gasVolume(const std::vector<double>& a) { return 10.0 / a[0]; }

TEST_F(Families, SaturationTemperatureFromTheSaturatedVolumes) {
  select(29);
  // These limits bound the range searched; both expected temperatures lie inside it.
  g_fakeFn["Tsatmin_MH1"] = constant(200);
  g_fakeFn["Tsatmax_MH1"] = constant(300);
  g_fakeFn["VsatliqT_MH1"] = liquidVolume;
  g_fakeFn["VsatgasT_MH1"] = gasVolume;
  // 0.001 + 1e-5 * (203 - 200) = 0.00103 for the liquid and 10 / 250 = 0.04 for the gas. The
  // inverse has to meet them only within 0.01.
  EXPECT_NEAR(TsatliqV(0.00103), 203, 0.01);
  EXPECT_NEAR(TsatgasV(0.04), 250, 0.01);
}

}  // namespace
