// The property layer: refrigerant selection and name mapping, units at the
// library boundary, the wrappers' conversions and failure values, and the
// debug log "dc_hx.txt".

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BVErrZel.h"
#include "calc_props.h"
#include "calc_records.h"
#include "calc_test_fluid.h"
#include "hxlib_core.h"

namespace {

// The hydrocarbon mixtures' model, reduced to its two selection routines.
struct MixtureSelection {
  int count = 0;
  std::vector<int> index;
  std::vector<double> fraction;
};
MixtureSelection g_mixture;

int selectMixture(int count, const int* index, const double* fraction) {
  g_mixture.count = count;
  g_mixture.index.assign(index, index + count);
  g_mixture.fraction.assign(fraction, fraction + count);
  return 0;
}
int selectMbwr(int) { return 0; }

class PropLayer : public CalcFluidTest {
 protected:
  void SetUp() override {
    CalcFluidTest::SetUp();
    savedMbwr_ = hxModelMBWR;
    hxModelMBWR.SelectMBWRMixture = selectMixture;
    hxModelMBWR.SelectMBWRConst = selectMbwr;
    g_mixture = MixtureSelection();
  }
  void TearDown() override {
    hxModelMBWR = savedMbwr_;
    CalcFluidTest::TearDown();
  }
  HxModelMBWR savedMbwr_{};
};

}  // namespace

TEST_F(PropLayer, NamesMapToTheirTableRows) {
  struct Case {
    const char* name;
    int number;
    int row;
  } cases[] = {
      {"r717", 717, 36},      // ammonia always runs on the Martin-Hou row
      {"R717", 717, 36},
      {"R600A/290", 3, 45},   // the built-in propane/isobutane mixture
      {"R744", 744, 41},      // the carbon-dioxide library
      {"R134a", 134, 17},
      {"RAdiver", 1600, 46},  // the user mixture; its number is that of R600a
      {"radiver", 1600, 46},
  };
  for (const Case& c : cases) {
    int number = 0;
    EXPECT_EQ(prop_select_refrigerant(c.name, &number), c.number) << c.name;
    EXPECT_EQ(number, c.number) << c.name;
    EXPECT_EQ(prop_refrig_number, c.number) << c.name;
    EXPECT_EQ(hxlibCurRefrig.index, c.row) << c.name;
    EXPECT_EQ(R_Status(), 0) << c.name;
  }
}

TEST_F(PropLayer, TheUserMixtureIsDefinedBeforeItIsSelected) {
  ASSERT_EQ(prop_select_refrigerant("RAdiver", nullptr), 1600);
  EXPECT_EQ(g_mixture.count, 2);
  EXPECT_EQ(g_mixture.index, (std::vector<int>{35, 23}));  // R600a, R290
  EXPECT_EQ(g_mixture.fraction, (std::vector<double>{0.5, 0.5}));
}

TEST_F(PropLayer, AnUnknownNameIsReportedAndNothingIsComputedWithIt) {
  const int before = BVErrZel::warningCount();
  int number = 0;
  EXPECT_EQ(prop_select_refrigerant("R999", &number), -1);
  EXPECT_EQ(number, -1);
  EXPECT_EQ(prop_refrig_number, -1);
  EXPECT_EQ(BVErrZel::warningCount(), before + 1);
  EXPECT_NE(readFile(dir_.file("briv.err")).find("Unknown refrigerant: R999"), std::string::npos);
  // The error row is current: the refrigerant of an earlier selection is not
  // used on.
  EXPECT_EQ(hxlibCurRefrig.index, 0);
  EXPECT_EQ(is_defined(prop_HsatliqT(0)), 0);
}

TEST_F(PropLayer, ARefrigerantWhoseModelCannotBeSelectedIsReported) {
  hxModelMH0 = HxModelMH0{};  // the Martin-Hou model is not plugged in
  const int before = BVErrZel::warningCount();
  EXPECT_EQ(prop_select_refrigerant("R717", nullptr), -1);
  EXPECT_EQ(BVErrZel::warningCount(), before + 1);
  EXPECT_NE(readFile(dir_.file("briv.err")).find("Refrigerant R717 could not be selected"),
            std::string::npos);
  EXPECT_EQ(is_defined(prop_HgasTP(20, 4)), 0);
}

// The same selection for a caller that reports on its own (the refrigerant
// tables): the library status, and no record.
TEST_F(PropLayer, TheQuietSelectionAnswersTheStatusWithoutARecord) {
  const int before = BVErrZel::warningCount() + BVErrZel::fatalCount();
  int number = 0;
  EXPECT_EQ(prop_try_select_refrigerant("R717", &number), 0);
  EXPECT_EQ(number, 717);
  EXPECT_EQ(prop_try_select_refrigerant("R999", &number), 6);
  EXPECT_EQ(number, -1);
  EXPECT_EQ(prop_refrig_number, -1);
  EXPECT_EQ(hxlibCurRefrig.index, 0);
  hxModelMH0 = HxModelMH0{};
  EXPECT_EQ(prop_try_select_refrigerant("R717", &number), 1);
  EXPECT_EQ(number, -1);
  EXPECT_EQ(BVErrZel::warningCount() + BVErrZel::fatalCount(), before);
}

// The library's own units stay as the engine set them even when an earlier
// call left an error recorded (which makes its unit setters refuse).
TEST_F(PropLayer, SelectionSetsTheLibraryUnitsAndChecks) {
  hxlibResetState();  // SI units: K, kPa, kJ/kg ...
  R_HgasTP(20, 400);  // no refrigerant: an error stays recorded
  ASSERT_NE(R_Status(), 0);
  ASSERT_EQ(prop_select_refrigerant("R717", nullptr), 717);
  EXPECT_STREQ(R_GetPunit(), "Pa");
  EXPECT_STREQ(R_GetHunit(), "J/kg");
  EXPECT_STREQ(R_GetSunit(), "J/kgK");
  EXPECT_STREQ(R_GetCPunit(), "J/kgK");
  EXPECT_STREQ(R_GetDVunit(), "Ns/m2");
  EXPECT_STREQ(R_GetTunit(), "C");
  EXPECT_EQ(hxlibInputCheck, 1);
  EXPECT_EQ(hxlibErrorValue, -1.23e30);
}

// Every wrapper converts bar and kJ/kg at the boundary; the expected values
// are the test fluid's closed forms (Pa, J/kg) brought to the engine's units.
TEST_F(PropLayer, WrappersWorkInTheEngineUnits) {
  const double p = 2.0;  // bar
  const double ts = fluidTsat(2e5);
  const double R = fluidR();
  struct Case {
    const char* what;
    double got, expected;
  } cases[] = {
      {"PsatgasT", prop_PsatgasT(0), 4.0},
      {"PsatliqT", prop_PsatliqT(10), fluidPsat(10) / 1e5},
      {"TsatgasP", prop_TsatgasP(4.0), 0.0},
      {"TsatliqP", prop_TsatliqP(p), ts},
      {"HsatliqT", prop_HsatliqT(10), fluidHliq(10) / 1e3},
      {"HsatgasT", prop_HsatgasT(10), fluidHgas(10) / 1e3},
      {"HsatliqP", prop_HsatliqP(p), fluidHliq(ts) / 1e3},
      {"HsatgasP", prop_HsatgasP(p), fluidHgas(ts) / 1e3},
      {"HgasTP", prop_HgasTP(50, p), fluidHgas(50) / 1e3},
      {"TgasHP", prop_TgasHP(fluidHgas(50) / 1e3, p), 50.0},
      {"TxHP", prop_TxHP((fluidHliq(ts) + 0.3 * g_fluid.latent) / 1e3, p), ts},
      {"HxTPX", prop_HxTPX(ts, p, 0.3), (fluidHliq(ts) + 0.3 * g_fluid.latent) / 1e3},
      {"HlqgsTX", prop_HlqgsTX(10, 0.3), (fluidHliq(10) + 0.3 * g_fluid.latent) / 1e3},
      {"HlqgsPX", prop_HlqgsPX(p, 0.3), (fluidHliq(ts) + 0.3 * g_fluid.latent) / 1e3},
      {"DHlqgsT", prop_DHlqgsT(10), g_fluid.latent / 1e3},
      {"SgasTP", prop_SgasTP(0, 4.0), 0.0},
      {"SgasTP2", prop_SgasTP(50, p), g_fluid.cp * std::log(323.15 / 273.15) - R * std::log(0.5)},
      {"VgasTP", prop_VgasTP(50, p), R * 323.15 / 2e5},
      {"VsatgasT", prop_VsatgasT(0), R * 273.15 / 4e5},
      {"VsatliqT", prop_VsatliqT(0), g_fluid.vl},
      {"VsatliqP", prop_VsatliqP(p), g_fluid.vl},
      {"VxTPX", prop_VxTPX(0, 4.0, 0.5), 0.5 * g_fluid.vl + 0.5 * R * 273.15 / 4e5},
      {"DVxTPX", prop_DVxTPX(0, 4.0, 0.0), g_fluid.mul},
      {"CPgasTP", prop_CPgasTP(50, p), g_fluid.cp},
      {"MOLW", prop_MOLW(), g_fluid.molw},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-9 * (1 + std::fabs(c.expected))) << c.what;

  // Isentropic step from (0 degC, 4 bar) to 8 bar: T2 = T1 (p2/p1)^(R/cp).
  const double s = prop_SgasTP(0, 4.0);
  const double t2 = 273.15 * std::pow(2.0, R / g_fluid.cp) - 273.15;
  EXPECT_NEAR(prop_HgasSP(s, 8.0), fluidHgas(t2) / 1e3, 1e-9);
}

TEST_F(PropLayer, VapourFractionOfAState) {
  const double p = 2.0;
  const double ts = fluidTsat(2e5);
  const double hl = fluidHliq(ts) / 1e3;
  const double hg = fluidHgas(ts) / 1e3;
  EXPECT_EQ(prop_XlqgsHP(hg, p), 1.0);
  EXPECT_EQ(prop_XlqgsHP(hg + 50, p), 1.0);
  EXPECT_EQ(prop_XlqgsHP(hl, p), 0.0);
  EXPECT_EQ(prop_XlqgsHP(hl - 50, p), 0.0);
  EXPECT_NEAR(prop_XlqgsHP(hl + 0.4 * (hg - hl), p), 0.4, 1e-12);
  EXPECT_EQ(is_defined(prop_XlqgsHP(CALC_NO_VALUE, p)), 0);
}

// A failed call answers the failure value itself, never the failure value
// scaled into a plausible number nor the model's stray value.
TEST_F(PropLayer, AFailedCallKeepsItsFailureValue) {
  g_fluid.failing = {"Hgas", "Psat", "Tsat", "Vgas", "Hliq", "Hsatgas", "Hlqgs"};
  const double values[] = {
      prop_HgasTP(50, 2),  prop_PsatgasT(0),    prop_TsatgasP(4),   prop_VgasTP(50, 2),
      prop_HsatliqT(0),    prop_HsatgasP(4),    prop_HlqgsTX(0, 0.5), prop_XlqgsHP(300, 4),
  };
  for (double v : values) EXPECT_EQ(v, CALC_FAILURE_VALUE);
  EXPECT_EQ(prop_check_status("R_HgasSP", -1.0), 0);
  prop_CPgasTP(50, 2);
  EXPECT_EQ(prop_check_status("R_CPgasTP", 2200.0), 1);
}

TEST_F(PropLayer, DebugLogIsWrittenOnlyWhenItExists) {
  const std::string log = dir_.file("dc_hx.txt");
  ASSERT_EQ(R_SetOutputDirectory(dir_.path().c_str()), 0);

  // Without the file nothing is created.
  hxModelMH0.Hgas_MH0 = nullptr;
  prop_select_refrigerant("R717", nullptr);
  prop_HgasTP(20, 4);
  EXPECT_FALSE(std::ifstream(log).good());
  EXPECT_EQ(hxlibTraceLevel, 0);

  writeFile(log, "");
  prop_select_refrigerant("r717", nullptr);
  EXPECT_EQ(prop_debug_log, 1);
  EXPECT_EQ(hxlibTraceLevel, 2);  // the library's own trace is on too
  prop_HgasTP(20, 4);             // not served: status 1
  prop_HsatgasT(0);               // succeeds: not logged
  prop_select_refrigerant("R717", nullptr);
  EXPECT_EQ(readFile(log), "Refrig: R717_MH\nR_HgasTP err(1) -1.23e+30\nRefrig: R717_MH\n");

  // Deleting the file switches the log and the trace off again.
  std::remove(log.c_str());
  prop_select_refrigerant("R717", nullptr);
  EXPECT_EQ(prop_debug_log, 0);
  EXPECT_EQ(hxlibTraceLevel, 0);
  prop_HgasTP(20, 4);
  EXPECT_FALSE(std::ifstream(log).good());
}
