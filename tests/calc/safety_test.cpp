// Safety-valve sizing: the gas-flow formulas of EN ISO 4126 against the
// physics of an isentropic nozzle, the designed mass flows against their
// published forms, the relieving conditions, the choice of size, the results
// written back, the dump "ddsaf.txt", and sizes computed by hand for ammonia
// and carbon dioxide from published property values.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "BVErrZel.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "calc_props.h"
#include "calc_records.h"
#include "calc_run.h"
#include "calc_safety.h"
#include "calc_test_fluid.h"
#include "hxlib_core.h"
#include "safety_test_support.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The test fluid is an ideal gas with constant cp (calc_test_fluid.h).
double fluidKappa() { return g_fluid.cp / (g_fluid.cp - fluidR()); }
// m3/kg at t (degC) and p (bar).
double fluidV(double t, double pBar) { return fluidVgas(t, pBar * 1e5); }

// Mass flux (kg/(s m2)) of the isentropic nozzle of the ideal test gas from
// rest at (t0, p0 in Pa) to the pressure ratio r, from the energy balance:
// T = T0 r^(R/cp), u^2 / 2 = cp (T0 - T), rho = p / (R T).
double nozzleFlux(double t0, double p0, double r) {
  const double T0 = t0 + 273.15;
  const double T = T0 * std::pow(r, fluidR() / g_fluid.cp);
  const double u = std::sqrt(2 * g_fluid.cp * (T0 - T));
  return p0 * r / (fluidR() * T) * u;
}

// The largest nozzle flux over the pressure ratio (the choked flow), by
// golden-section search.
double chokedFlux(double t0, double p0) {
  double a = 0.2, b = 0.9;
  const double g = (std::sqrt(5.0) - 1) / 2;
  for (int i = 0; i < 200; ++i) {
    const double c = b - g * (b - a), d = a + g * (b - a);
    if (nozzleFlux(t0, p0, c) > nozzleFlux(t0, p0, d))
      b = d;
    else
      a = c;
  }
  return nozzleFlux(t0, p0, (a + b) / 2);
}

// A record standing for one size, at the relieving state of safety_state.
LineComponent sizeRecord(double ah, double cdh) {
  LineComponent r;
  r.typ = COMP_VALVE;
  r.ah = ah;
  r.cdh = cdh;
  r.k = 0.8;
  r.in.t = safety_state.temp;
  r.in.p = safety_state.pmax;
  return r;
}

void relieving(int family, double pset, double pback, double temp) {
  safety_state.family = family;
  safety_state.pset = pset;
  safety_state.pback = pback;
  safety_state.pmax = safety_pmax(pset, pback);
  safety_state.temp = temp;
}

}  // namespace

// ---- the formulas ------------------------------------------------------------------------

TEST(SafetyPressures, MaximumAndBackPressureByFamily) {
  const struct {
    int family;
    double pset, pback, pmax, pbackMax;
  } cases[] = {
      {1, 15, 1, 17.5, 15},  {2, 15, 1, 17.5, 9},  {3, 10, 2, 13, 3},
      {3, 25, 1, 28.5, 1},   {3, 20, 6, 28, 6},    {3, 19.999999, 0, 21.9999989, 5.9999997},
  };
  for (const auto& c : cases) {
    safety_state.family = c.family;
    EXPECT_NEAR(safety_pmax(c.pset, c.pback), c.pmax, 1e-9) << c.family << " " << c.pset;
    EXPECT_NEAR(safety_pback_max(c.pset), c.pbackMax, 1e-9) << c.family << " " << c.pset;
  }
}

TEST(SafetyVessel, SurfaceOfACylinderWithFlatEnds) {
  // pi L D + 2 pi D^2 / 4; the defaults 1.8 m by 0.6 m give 3.9584 m2.
  EXPECT_NEAR(vessel_surface_area(1.8, 0.6), kPi * 1.8 * 0.6 + kPi / 2 * 0.36, 1e-7);
  EXPECT_NEAR(vessel_surface_area(1.8, 0.6), 3.9584, 1e-4);
  EXPECT_EQ(vessel_surface_area(0, 0), 0.0);
}

TEST(SafetyMethods, KeysOfTheMassFlowMethods) {
  const struct {
    const char* key;
    int method;
  } cases[] = {
      {"VESSEL", SAFETY_METHOD_VESSEL},         {"VESSELAREA", SAFETY_METHOD_VESSEL_AREA},
      {"COMPRESSOR", SAFETY_METHOD_COMPRESSOR}, {"VOLUMEFLOW", SAFETY_METHOD_VOLUME_FLOW},
      {"MASSFLOW", SAFETY_METHOD_MASS_FLOW},    {"vessel", SAFETY_METHOD_MASS_FLOW},
      {"", SAFETY_METHOD_MASS_FLOW},            {nullptr, SAFETY_METHOD_MASS_FLOW},
  };
  for (const auto& c : cases)
    EXPECT_EQ(safety_method_of(c.key), c.method) << (c.key ? c.key : "null");
}

using SafetyFormulas = CalcFluidTest;

TEST_F(SafetyFormulas, FlowFunctionAndCriticalRatioOfAir) {
  // A gas with k = 1.4: C = 2.7032 (EN ISO 4126-7) and the critical pressure
  // ratio 0.5283.
  g_fluid.cp = 3.5 * fluidR();
  EXPECT_NEAR(safety_kappa(), 1.4, 1e-12);
  EXPECT_NEAR(safety_flow_coeff_c(LineComponent()), 2.7032, 2e-4);
  relieving(1, 10, 0, 20);
  const LineComponent r;
  for (const auto& [ratio, critical] : {std::pair{0.5280, 1}, {0.5287, 0}, {0.0, 1}, {0.9, 0}}) {
    safety_state.pback = ratio * safety_state.pmax;
    EXPECT_EQ(safety_is_critical(r), critical) << ratio;
  }
}

TEST_F(SafetyFormulas, BackPressureFactorIsTheNozzleFluxOverTheChokedFlux) {
  const double k = fluidKappa();
  const double rc = std::pow(2 / (k + 1), k / (k - 1));
  relieving(1, 9, 0, 60);  // pmax 10.9 bar
  const double p0 = safety_state.pmax * 1e5;
  const double choked = chokedFlux(60, p0);
  for (double r : {0.6, 0.7, 0.8, 0.9, 0.97}) {
    safety_state.pback = r * safety_state.pmax;
    const LineComponent rec = sizeRecord(100, 0.7);
    EXPECT_NEAR(safety_backpressure_factor(rec), nozzleFlux(60, p0, r) / choked, 1e-7) << r;
  }
  // Exactly at the critical ratio and below it the flow is choked.
  safety_state.pmax = 2.0;
  for (double r : {rc, 0.5 * rc, 0.0}) {
    safety_state.pback = 2.0 * r;
    EXPECT_EQ(safety_backpressure_factor(LineComponent()), 1.0) << r;
  }
  // No pressure difference, no flow: no factor and no area.
  safety_state.pback = safety_state.pmax;
  EXPECT_FALSE(is_defined(safety_backpressure_factor(LineComponent())));
  safety_state.pback = 1.5 * safety_state.pmax;
  EXPECT_FALSE(is_defined(safety_backpressure_factor(LineComponent())));
}

TEST_F(SafetyFormulas, CapacityAndAreaAreTheChokedNozzleFlow) {
  // Family 2: Kd is the size's cdh; relieving at 60 degC and 17.5 bar.
  relieving(2, 15, 1, 60);
  const LineComponent rec = sizeRecord(300, 0.7);
  const double p0 = 17.5e5;
  const double choked = chokedFlux(60, p0);
  // The same flux from the closed form k p rho (2/(k+1))^((k+1)/(k-1)).
  const double k = fluidKappa();
  EXPECT_NEAR(choked,
              std::sqrt(k * p0 / fluidV(60, 17.5) * std::pow(2 / (k + 1), (k + 1) / (k - 1))),
              1e-7 * choked);
  const double capacity = 300e-6 * 0.7 * choked * 3600;  // kg/h
  EXPECT_NEAR(safety_capacity(rec), capacity, 5e-4 * capacity);
  EXPECT_NEAR(safety_required_area(rec, capacity), 300, 300 * 5e-4);
  // Subcritical: the flux of the nozzle at the back pressure.
  safety_state.pback = 0.85 * safety_state.pmax;
  const double sub = 300e-6 * 0.7 * nozzleFlux(60, p0, 0.85) * 3600;
  EXPECT_NEAR(safety_capacity(rec), sub, 5e-4 * sub);
  EXPECT_NEAR(safety_required_area(rec, sub), 300, 300 * 5e-4);
}

TEST_F(SafetyFormulas, DischargeCoefficientByFamily) {
  LineComponent rec;
  rec.k = 0.3;
  rec.k1 = -0.5;
  rec.k2 = 0.2;
  rec.k5 = 0.0;
  rec.cdh = 0.65;
  const struct {
    int family;
    double pset, pback, cdh, kd;  // kd < -1e30: no coefficient
  } cases[] = {
      {1, 12, 3, 0.65, 0.3 - 0.5 * 0.25 + 0.2 * 0.0625},  // s = pback / pset
      {2, 12, 3, 0.65, 0.65},
      {3, 12, 3, 0.65, 0.65},
      {1, 0, 3, 0.65, CALC_FAILURE_VALUE},   // no set pressure to divide by
      {1, 12, 15, 0.65, CALC_FAILURE_VALUE},  // the polynomial is negative
      {2, 12, 3, 0.0, CALC_FAILURE_VALUE},
      {3, 12, 3, CALC_NO_VALUE, CALC_FAILURE_VALUE},
  };
  for (const auto& c : cases) {
    relieving(c.family, c.pset, c.pback, 60);
    rec.cdh = c.cdh;
    const double kd = safety_discharge_coeff(rec);
    if (is_defined(c.kd))
      EXPECT_NEAR(kd, c.kd, 1e-12) << c.family << " " << c.pback;
    else
      EXPECT_EQ(kd, CALC_FAILURE_VALUE) << c.family << " " << c.pback;
    // Without a coefficient there is neither area nor capacity.
    const LineComponent sized = [&] {
      LineComponent s = rec;
      s.in.t = 60;
      s.in.p = safety_state.pmax;
      s.ah = 100;
      return s;
    }();
    EXPECT_EQ(is_defined(safety_required_area(sized, 100)), is_defined(c.kd));
    EXPECT_EQ(is_defined(safety_capacity(sized)), is_defined(c.kd));
  }
}

TEST_F(SafetyFormulas, FailedPropertiesOrNoFlowGiveNoArea) {
  relieving(2, 15, 1, 60);
  const LineComponent rec = sizeRecord(300, 0.7);
  ASSERT_TRUE(is_defined(safety_required_area(rec, 100)));
  for (double qm : {0.0, -5.0, CALC_NO_VALUE, std::nan("")})
    EXPECT_EQ(safety_required_area(rec, qm), CALC_FAILURE_VALUE) << qm;
  for (const char* failing : {"Vgas", "CPgas", "Molw", "Psat"}) {
    g_fluid.failing = {failing};
    EXPECT_EQ(safety_required_area(rec, 100), CALC_FAILURE_VALUE) << failing;
    EXPECT_EQ(safety_capacity(rec), CALC_FAILURE_VALUE) << failing;
  }
}

TEST_F(SafetyFormulas, DesignedMassFlowsFollowTheirPublishedForms) {
  // Fire: 3600 q A / r with q = 10 kW/m2 and the latent heat r (kJ/kg) at the
  // saturation temperature of the relieving pressure.
  const double latent = g_fluid.latent / 1e3;
  EXPECT_NEAR(safety_flow_fire(3.9584, 10, 17.5), 3600 * 10 * 3.9584 / latent, 1e-9);
  // Compressor: swept volume x 60 x speed x volumetric efficiency over the
  // specific volume of saturated vapour at 10 degC; a volume flow the same.
  const double vSat = fluidVsatGas(10);
  EXPECT_NEAR(safety_flow_compressor(0.001, 1000, 0.85), 0.001 * 60 * 1000 * 0.85 / vSat, 1e-9);
  EXPECT_NEAR(safety_flow_volume(40), 40 / vSat, 1e-9);
  // What cannot be worked out is no flow.
  g_fluid.failing = {"DHlqgs"};
  EXPECT_EQ(safety_flow_fire(4, 10, 17.5), CALC_FAILURE_VALUE);
  g_fluid.failing = {"Psat"};
  EXPECT_EQ(safety_flow_compressor(0.001, 1000, 0.85), CALC_FAILURE_VALUE);
  EXPECT_EQ(safety_flow_volume(40), CALC_FAILURE_VALUE);
  g_fluid.failing = {};
  g_fluid.latent = 0;
  EXPECT_EQ(safety_flow_fire(4, 10, 17.5), CALC_FAILURE_VALUE);
}

TEST_F(SafetyFormulas, RelievingStateIsSuperheatedOrSaturatedVapour) {
  relieving(1, 15, 1, 60);
  LineComponent rec = sizeRecord(100, 0.7);
  rec.err = CALC_ERR_NO_CALC;
  rec.err_refrig = CALC_LIB_T_HIGH;
  rec.sf_fits = 1;
  safety_init_record(rec);
  EXPECT_EQ(rec.err, 0);
  EXPECT_EQ(rec.err_refrig, 0);
  EXPECT_EQ(rec.sf_fits, 0);
  EXPECT_EQ(rec.in.t, 60);
  EXPECT_EQ(rec.in.p, 17.5);
  EXPECT_EQ(rec.in.x, 1.0);
  EXPECT_NEAR(rec.in.h, fluidHgas(60) / 1e3, 1e-9);
  EXPECT_NEAR(rec.in.rho, 1 / fluidV(60, 17.5), 1e-9);
  EXPECT_EQ(rec.in.dv, g_fluid.mug);
  EXPECT_EQ(rec.in.vel, 0);
  // Without a gas state there is no density to report.
  g_fluid.failing = {"Vgas"};
  safety_init_record(rec);
  EXPECT_FALSE(is_defined(rec.in.rho));
}

// ---- the sizing ------------------------------------------------------------------------------

using SafetySizing = SafetyFluidTest;

namespace {

// Relieving at 60 degC and 17.5 bar (set pressure 15 bar gauge), choked, Kd
// 0.8: the area for 200 kg/h and the capacity of an area, by hand.
double areaFor(double qm) {
  return qm / 3600 / (0.8 * chokedFlux(60, 17.5e5)) * 1e6;
}
double capacityOf(double ah) { return ah * 1e-6 * 0.8 * chokedFlux(60, 17.5e5) * 3600; }

}  // namespace

TEST_F(SafetySizing, SizesTheValveThroughTheCalculationEntry) {
  sizes_.add("QAT-15", "QAT", 15);
  sizes_.add("QAT-25", "QAT", 30);
  sizes_.add("QAT-40", "QAT", 60);
  RestoreValues task({"GLOBVAR.KEY_TASK"});
  input("GLOBVAR.KEY_TASK", "TASK_SAFETY");
  const int fatals = BVErrZel::fatalCount();
  ASSERT_EQ(calc_run(1), 1);
  // Every member read and written as its type wants, none missing.
  EXPECT_EQ(BVErrZel::fatalCount(), fatals);
  EXPECT_TRUE(shell_.questions.empty());

  const double area = areaFor(200);
  ASSERT_GT(area, 15);
  ASSERT_LT(area, 30);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(calc_comp[i].sf_area_min, area, 5e-4 * area) << i;
    EXPECT_EQ(calc_comp[i].sf_fits, i > 1 ? 1 : 0) << i;
    EXPECT_EQ(calc_comp[i].err, 0) << i;
  }
  EXPECT_EQ(calc_sys.ncomp, 4);
  EXPECT_EQ(calc_sys.line, 7);  // calculated as an external safety line
  EXPECT_EQ(calc_sys.rmed, 717);
  EXPECT_EQ(calc_sys.m_compr, 200);
  EXPECT_EQ(safety_state.standard, "PREN_378_5");

  EXPECT_EQ(number("DIM_MASS"), 200);
  EXPECT_EQ(number("PMAX"), 17.5);
  EXPECT_EQ(number("PSET"), 15);
  EXPECT_EQ(number("PSET_MIN"), 10);
  EXPECT_EQ(number("PSET_MAX"), 20);
  EXPECT_EQ(number("PBACK"), 1);
  EXPECT_NEAR(number("PBACK_MIN"), fluidPsat(g_fluid.tmin) / 1e5, 1e-9);
  EXPECT_EQ(number("PBACK_MAX"), 15);
  EXPECT_EQ(number("SF_TEMP"), 60);
  EXPECT_NEAR(number("SF_TEMP_MIN"), fluidTsat(17.5e5), 1e-9);
  EXPECT_EQ(number("SF_TEMP_MAX"), g_fluid.tgasmax);
  EXPECT_EQ(value("SELECT"), "1");
  EXPECT_NEAR(number("SF_CAPACITY"), capacityOf(30), 5e-4 * capacityOf(30));
  EXPECT_EQ(value("SF_ERR_R"), "6");  // no component database: code 6

  // Density and viscosity of the relieving state go to the chosen size only.
  BVStruct* chosen = sizes_.at(1);
  EXPECT_NEAR(std::stod(chosen->getFieldValue("IN_RHO_MAXLOAD")), 1 / fluidV(60, 17.5), 1e-9);
  EXPECT_EQ(std::stod(chosen->getFieldValue("IN_DV_MAXLOAD")), g_fluid.mug);
  EXPECT_STREQ(sizes_.at(0)->getFieldValue("IN_RHO_MAXLOAD"), "-9999");
  EXPECT_STREQ(sizes_.at(2)->getFieldValue("IN_DV_MAXLOAD"), "-9999");
}

TEST_F(SafetySizing, RelievingConditionsAreClampedWrittenBackAndBecomeLimits) {
  const double tsat = fluidTsat(17.5e5);
  const double pbackMin = fluidPsat(g_fluid.tmin) / 1e5;
  const struct {
    double pset, pback, temp, maxt;  // maxt < -1e30: none given
    double psetOut, pbackOut, tempOut;
  } cases[] = {
      {15, 1, 60, CALC_NO_VALUE, 15, 1, 60},
      {5, 1, 60, CALC_NO_VALUE, 10, 1, 60},     // raised to DP0
      {30, 1, 60, CALC_NO_VALUE, 20, 1, 60},    // lowered to DP100
      {15, 18, 60, CALC_NO_VALUE, 15, 15, 60},  // family 1: pback at most pset
      {15, 0, 60, CALC_NO_VALUE, 15, pbackMin, 60},
      {15, 1, 20, CALC_NO_VALUE, 15, 1, tsat},  // never below saturation
      {15, 1, 250, CALC_NO_VALUE, 15, 1, g_fluid.tgasmax},
      {15, 1, 250, 150, 15, 1, 150},            // the type's MAXT
  };
  for (const auto& c : cases) {
    sizes_.clear();
    BVStruct* s = sizes_.add("QAT-25", "QAT", 30);
    if (is_defined(c.maxt)) SafetySizes::set(s, "MAXT", c.maxt);
    input("PSET", c.pset);
    input("PBACK", c.pback);
    input("SF_TEMP", c.temp);
    ASSERT_EQ(calc_safety(), 1);
    EXPECT_NEAR(number("PSET"), c.psetOut, 1e-9) << c.pset;
    EXPECT_NEAR(number("PBACK"), c.pbackOut, 1e-9) << c.pback;
    EXPECT_NEAR(number("SF_TEMP"), c.tempOut, 1e-9) << c.temp;
    EXPECT_NEAR(number("PMAX"), 1.1 * c.psetOut + 1, 1e-9);
    // The ranges stay on the inputs: a later value outside is refused.
    BVVar* pset = BVVar::lookupGlobal(BVStr("SAFETY.PSET"), 1);
    EXPECT_EQ(pset->getMin(), 10);
    EXPECT_EQ(pset->getMax(), 20);
    EXPECT_NE(pset->setCValue(BVStr("25")), 0);
    EXPECT_NEAR(BVVar::lookupGlobal(BVStr("SAFETY.SF_TEMP"), 1)->getMin(),
                fluidTsat((1.1 * c.psetOut + 1) * 1e5), 1e-9);
  }
}

TEST_F(SafetySizing, SmallestPositiveMarginWinsAndTiesKeepTheFirst) {
  const double area = areaFor(200);
  const struct {
    std::vector<double> ah;
    const char* select;
  } cases[] = {
      {{60, 30, 30}, "1"},  // equal margins: the first listed
      {{30, 15, 60}, "0"},
      {{10, 15}, "-1"},     // nothing fits
      {{area * 4, area * 2}, "1"},
  };
  for (const auto& c : cases) {
    sizes_.clear();
    for (double ah : c.ah) sizes_.add("QAT", "QAT", ah);
    ASSERT_EQ(calc_safety(), 1);
    EXPECT_EQ(value("SELECT"), c.select) << c.ah[0];
    const int s = std::stoi(c.select);
    if (s >= 0)
      EXPECT_NEAR(number("SF_CAPACITY"), capacityOf(c.ah[s]), 5e-4 * capacityOf(c.ah[s]));
    else
      EXPECT_EQ(number("SF_CAPACITY"), 0);
    // The chosen size, or the first when none fits, gets the density.
    BVStruct* target = sizes_.at(s >= 0 ? s : 0);
    EXPECT_NEAR(std::stod(target->getFieldValue("IN_RHO_MAXLOAD")), 1 / fluidV(60, 17.5), 1e-9);
  }
}

TEST_F(SafetySizing, AnAreaEqualToTheRequiredOneDoesNotFit) {
  sizes_.add("QAT-25", "QAT", 1000);
  ASSERT_EQ(calc_safety(), 1);
  const double area = calc_comp[1].sf_area_min;
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", area);
  SafetySizes::set(sizes_.at(0), "AH", text);
  ASSERT_EQ(calc_safety(), 1);
  EXPECT_EQ(calc_comp[1].sf_area_min, area);
  EXPECT_EQ(calc_comp[1].sf_fits, 0);
  EXPECT_EQ(value("SELECT"), "-1");
  EXPECT_EQ(number("SF_CAPACITY"), 0);
}

TEST_F(SafetySizing, SecondFamilyNeverProtectsAVessel) {
  for (const char* type : {"QEN", "QAT+QEN", "QEN+QAT"}) {
    for (const char* method : {"VESSEL", "VESSELAREA", "MASSFLOW"}) {
      sizes_.clear();
      sizes_.add("S1", type, 15);
      sizes_.add("S2", type, 60);
      input("FLAG_SF_MASS", method);
      ASSERT_EQ(calc_safety(), 1);
      EXPECT_EQ(safety_state.family, 2);
      EXPECT_EQ(calc_comp[2].sf_fits, 1) << type << " " << method;
      const bool vessel = std::string(method) != "MASSFLOW";
      EXPECT_EQ(value("SELECT"), vessel ? "-2" : "1") << type << " " << method;
      EXPECT_EQ(number("SF_CAPACITY") > 0, !vessel) << type << " " << method;
      // Family 2: pback at most pset - 6; pmax 1.1 pset + 1.
      EXPECT_EQ(number("PBACK_MAX"), 9);
      EXPECT_EQ(number("PMAX"), 17.5);
    }
  }
  // A vessel of 1.8 m by 0.6 m in a fire: 36000 x 3.9584 / latent heat.
  input("FLAG_SF_MASS", "VESSEL");
  ASSERT_EQ(calc_safety(), 1);
  EXPECT_NEAR(number("DIM_MASS"), 36000 * vessel_surface_area(1.8, 0.6) / 1200, 1e-9);
  input("FLAG_SF_MASS", "VESSELAREA");
  input("A_VESSEL", 4.0);
  ASSERT_EQ(calc_safety(), 1);
  EXPECT_NEAR(number("DIM_MASS"), 36000 * 4.0 / 1200, 1e-9);
}

TEST_F(SafetySizing, ThirdFamilyAddsTheBackPressure) {
  sizes_.add("RYM-25", "RYM", 60);
  SafetySizes::set(sizes_.at(0), "DP100", 30.0);
  const struct {
    double pset, pback, pbackMax, pmax;
  } cases[] = {{10, 2, 3, 13}, {25, 3, 1, 28.5}, {20, 6, 6, 28}};
  for (const auto& c : cases) {
    input("PSET", c.pset);
    input("PBACK", c.pback);
    ASSERT_EQ(calc_safety(), 1);
    EXPECT_NEAR(number("PBACK_MAX"), c.pbackMax, 1e-9) << c.pset;
    EXPECT_NEAR(number("PBACK"), std::min(c.pback, c.pbackMax), 1e-9) << c.pset;
    EXPECT_NEAR(number("PMAX"), c.pmax, 1e-9) << c.pset;
    // Kd is the size's cdh (0.7).
    EXPECT_NEAR(safety_discharge_coeff(calc_comp[1]), 0.7, 1e-12);
  }
}

TEST_F(SafetySizing, NothingIsSizedWithoutRefrigerantOrSafetyValve) {
  writeFile(dir_.file("ddsaf.txt"), "old");
  const std::string before = value("DIM_MASS") + value("PSET") + value("SELECT");
  // No size, or a first size that is no safety valve: only the dump's head.
  for (const char* type : {"", "NAJ", "qat"}) {
    sizes_.clear();
    if (*type) sizes_.add("X", type, 600);
    if (*type) sizes_.add("Y", "QAT", 600);
    calc_sys.line = 3;
    EXPECT_EQ(calc_safety(), 0) << type;
    EXPECT_EQ(calc_sys.line, 3);
    EXPECT_EQ(value("DIM_MASS") + value("PSET") + value("SELECT"), before) << type;
    EXPECT_EQ(readFile(dir_.file("ddsaf.txt")), "\n --- new valve ---\n");
  }
  // A refrigerant the library does not know: a notice and nothing else.
  sizes_.clear();
  sizes_.add("Y", "QAT", 600);
  writeFile(dir_.file("ddsaf.txt"), "old");
  input("GLOBVAR.REFRIG", "R999");
  EXPECT_EQ(calc_safety(), 0);
  ASSERT_EQ(shell_.notices.size(), 1u);
  EXPECT_EQ(shell_.notices[0], "Refrigerant R999 is not valid");
  EXPECT_EQ(value("DIM_MASS") + value("PSET") + value("SELECT"), before);
  EXPECT_EQ(readFile(dir_.file("ddsaf.txt")), "old");
}

TEST_F(SafetySizing, FailuresAndZeroFlowNeverReachTheStructures) {
  const struct {
    const char* failing;
    double massFlow;
  } cases[] = {{"Vgas", 200}, {"CPgas", 200}, {"Molw", 200}, {"", 0}, {"", CALC_NO_VALUE}};
  for (const auto& c : cases) {
    sizes_.clear();
    sizes_.add("S1", "QAT", 15);
    sizes_.add("S2", "QAT", 60);
    input("SELECT", "1");
    input("SF_CAPACITY", 99.0);
    if (is_defined(c.massFlow))
      input("SF_MASS", c.massFlow);
    else
      BVVar::lookupGlobal(BVStr("SAFETY.SF_MASS"), 1)->setFlags(0);  // holds no value
    g_fluid.failing.clear();
    if (*c.failing) g_fluid.failing = {c.failing};
    calc_set_no_valid_result(CALC_RESULT_VALID);
    EXPECT_EQ(calc_safety(), 1) << c.failing;
    BVVar::lookupGlobal(BVStr("SAFETY.SF_MASS"), 1)->setFlags(113);
    // No flow is told as what it is; a failure is not.
    EXPECT_EQ(calc_no_valid_result(), c.massFlow == 0 ? CALC_NO_RESULT_NO_FLOW : CALC_RESULT_VALID)
        << c.failing;
    for (int i = 1; i <= 2; ++i) {
      EXPECT_TRUE(flag_test(calc_comp[i].err, CALC_ERR_NO_CALC)) << c.failing << " " << i;
      EXPECT_EQ(calc_comp[i].sf_fits, 0);
      EXPECT_FALSE(is_defined(calc_comp[i].sf_area_min));
    }
    EXPECT_EQ(value("SELECT"), "-1") << c.failing;
    EXPECT_EQ(number("SF_CAPACITY"), 0) << c.failing;
    // Every number written is finite and every result reads as a number.
    std::vector<BVStruct*> all = {BVStruct::lookupGlobal(BVStr("SAFETY")), sizes_.at(0),
                                  sizes_.at(1)};
    for (BVStruct* s : all)
      for (int f = 0; f < s->getFieldCount(); ++f) {
        const std::string text = s->getFieldAt(f)->getCValue();
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        if (end != text.c_str()) {
          EXPECT_TRUE(std::isfinite(v)) << s->getFieldAt(f)->getName();
        }
        EXPECT_EQ(text.find("nan"), std::string::npos) << s->getFieldAt(f)->getName();
        EXPECT_EQ(text.find("inf"), std::string::npos) << s->getFieldAt(f)->getName();
      }
  }
  // The designed flow that cannot be worked out is shown as none.
  EXPECT_EQ(number("DIM_MASS"), 0);
}

TEST_F(SafetySizing, DumpOfTheSizing) {
  sizes_.add("QAT-15", "QAT", 15);
  sizes_.add("QAT-25", "QAT", 30);
  sizes_.add("QAT-40", "QAT", 60);
  // Without the file nothing is written or created.
  ASSERT_EQ(calc_safety(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_.file("ddsaf.txt")));
  EXPECT_FALSE(std::filesystem::exists(dir_.file("ddsim.txt")));

  writeFile(dir_.file("ddsaf.txt"), "earlier run\n");
  ASSERT_EQ(calc_safety(), 1);
  ASSERT_EQ(calc_safety(), 1);  // rewritten, not appended
  const double area = areaFor(200);
  const double rho = 1 / fluidV(60, 17.5);
  // Numbers agree to 5e-4 of their size; the margin is a difference of
  // areas, so to 5e-4 of the area.
  const struct {
    const char* format;
    std::vector<double> numbers;
    double scale = 0;
  } expected[] = {
      {"", {}},
      {" --- new valve ---", {}},
      {" pset    %g [baro]", {15}},
      {" psetmin %g [baro]", {10}},
      {" psetmax %g [baro]", {20}},
      {" pback    %g [bar]", {1}},
      {" pbackmin %g [bar]", {fluidPsat(g_fluid.tmin) / 1e5}},
      {" pbackmax %g [bar]", {15}},
      {" pmax    %g [bar]", {17.5}},
      {" massflow %g [kg/h]", {200}},
      {" temp     %g [C]", {60}},
      {" tempmin  %g [C]", {fluidTsat(17.5e5)}},
      {" tempmax  %g [C]", {g_fluid.tgasmax}},
      {" min rec flow area[%d] %g [mm2] (f045)", {1, area}},
      {" valve[%d] Ah %g [mm2]", {1, 15}},
      {" min rec flow area[%d] %g [mm2] (f045)", {2, area}},
      {" valve[%d] Ah %g [mm2]", {2, 30}},
      {" min rec flow area[%d] %g [mm2] (f045)", {3, area}},
      {" valve[%d] Ah %g [mm2]", {3, 60}},
      {"fits: nr.%d diff.area %g [mm2]", {2, 30 - area}, 30},
      {" rho    %g [kg/m3]", {rho}},
      {" dv     %g [Pa*s]", {g_fluid.mug}},
      {" select %d []", {1}},
      {" massf cap %g [kg/h]", {capacityOf(30)}},
      {" err    %d []", {6}},
      {"", {}},
  };
  std::istringstream in(readFile(dir_.file("ddsaf.txt")));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), std::size(expected));
  for (size_t i = 0; i < lines.size(); ++i) {
    std::vector<double> numbers;
    ASSERT_TRUE(matchFormat(lines[i], expected[i].format, &numbers))
        << "line " << i << ": \"" << lines[i] << "\"";
    ASSERT_EQ(numbers.size(), expected[i].numbers.size());
    for (size_t j = 0; j < numbers.size(); ++j)
      EXPECT_NEAR(numbers[j], expected[i].numbers[j],
                  5e-4 * std::max(std::abs(expected[i].numbers[j]), expected[i].scale))
          << lines[i];
  }

  // No fit, and the calculation dump behind the sizing.
  writeFile(dir_.file("ddsim.txt"), "earlier\n");
  input("SF_MASS", 2000.0);  // needs 241 mm2
  ASSERT_EQ(calc_safety(), 1);
  const std::string saf = readFile(dir_.file("ddsaf.txt"));
  EXPECT_NE(saf.find("\nno fit: imin 0 []\n rho "), std::string::npos);
  EXPECT_NE(saf.find("\n select -1 []\n massf cap 0 [kg/h]\n"), std::string::npos);
  const std::string sim = readFile(dir_.file("ddsim.txt"));
  EXPECT_EQ(sim.rfind("--- System ---\n task  safety\n sys   no_system\n line  ext_safety\n", 0),
            0u);
  EXPECT_NE(sim.find(" m_compr 2000 [kg/h]\n"), std::string::npos);
  EXPECT_NE(sim.find(" ncomp  4\n intsize 4\n\n--- Components ---\n\n\ntyp    valve\n"
                     " id    QAT QAT-15\n"),
            std::string::npos);
  size_t blocks = 0;
  for (size_t at = sim.find("typ    valve"); at != std::string::npos;
       at = sim.find("typ    valve", at + 1))
    ++blocks;
  EXPECT_EQ(blocks, 3u);
  EXPECT_NE(sim.find("  ah    60 [mm2]\n"), std::string::npos);
  EXPECT_NE(sim.find("In  p  17.5 [bar]"), std::string::npos);
  EXPECT_EQ(sim.find("earlier"), std::string::npos);
}

// ---- ammonia and carbon dioxide against published property values --------------------

namespace {

// Published reference values (the reference equations of state of ammonia
// and carbon dioxide): the relieving state on a superheated isobar, the
// latent heat at its saturation temperature, saturated vapour at 10 degC,
// and the gas cp at 25 degC on three isobars near 80 % of the saturation
// pressure at 25 degC, where the sizing takes its isentropic exponent.
struct PublishedFluid {
  const char* name;
  double molarMass;             // kg/kmol
  double pRelieving;            // bar: saturation pressure of tSat
  double tSat;                  // degC
  double hLiqSat, hVapSat;      // kJ/kg at tSat
  double tRelieving;            // degC
  double rhoRelieving;          // kg/m3 at (tRelieving, pRelieving)
  double rhoVap10;              // kg/m3, saturated vapour at 10 degC
  double pSat25;                // bar
  double cpP[3], cp25[3];       // bar, kJ/(kg K) at 25 degC
  bool choked;                  // back pressure 1.01325 bar, else equal to pset
  double latentTolerance;       // share: what the model's latent heat can do
};

const PublishedFluid kFluids[] = {
    {"R717", 17.03052, 15.54533228, 40, 390.446317, 1490.100054, 65, 10.56049845, 4.865737147,
     10.02694973, {1.900261001, 4.292477987, 8.570397707}, {2.23406075, 2.447274441, 2.936783228},
     true, 0.005},
    {"R744", 44.0098, 57.29052581, 20, 255.8685447, 407.8653924, 45, 132.0097191, 135.1564932,
     64.34244251, {19.69628002, 34.85140758, 57.29052581}, {1.020359692, 1.272636601, 2.747371212},
     false, 0.01},
};

// The quadratic through three points, at x.
double quadratic(const double* x, const double* y, double at) {
  double sum = 0;
  for (int i = 0; i < 3; ++i) {
    double l = 1;
    for (int j = 0; j < 3; ++j)
      if (j != i) l *= (at - x[j]) / (x[i] - x[j]);
    sum += y[i] * l;
  }
  return sum;
}

class SafetyPublished : public SafetyTest, public ::testing::WithParamInterface<PublishedFluid> {
 protected:
  void SetUp() override {
    SafetyTest::SetUp();
    const PublishedFluid& f = GetParam();
    input("GLOBVAR.REFRIG", f.name);
    BVStruct* s = sizes_.add("QAT-50", "QAT", 2000);
    SafetySizes::set(s, "DP100", 60.0);
    pset_ = (f.pRelieving - 1.0) / 1.1;  // family 1: pmax = 1.1 pset + 1
    input("PSET", pset_);
    input("PBACK", f.choked ? 1.01325 : pset_);
    input("SF_TEMP", f.tRelieving);
  }
  double pset_ = 0;
};

}  // namespace

TEST_P(SafetyPublished, RequiredAreaIsTheIsoFormulaByHand) {
  const PublishedFluid& f = GetParam();
  ASSERT_EQ(calc_safety(), 1);
  ASSERT_NEAR(number("PMAX"), f.pRelieving, 1e-9);
  // The isentropic exponent cp / (cp - R) at 25 degC and 80 % of the
  // saturation pressure, cp interpolated in pressure between published
  // values (at the subcritical ratio of the carbon-dioxide case C Kb hardly
  // depends on it).
  const double cp = quadratic(f.cpP, f.cp25, 0.8 * f.pSat25);
  const double R = 8.314462618 / f.molarMass;
  const double k = cp / (cp - R);
  // EN ISO 4126-1: A = Qm / (0.2883 C Kd Kb sqrt(p0 / v0)), with C and Kb of
  // EN ISO 4126-7, p0 in bar absolute, v0 in m3/kg, A in mm2, Qm in kg/h.
  const double C = 3.948 * std::sqrt(k * std::pow(2 / (k + 1), (k + 1) / (k - 1)));
  const double r = (f.choked ? 1.01325 : pset_) / f.pRelieving;
  const double rc = std::pow(2 / (k + 1), k / (k - 1));
  const double Kb =
      r <= rc ? 1.0
              : std::sqrt(2 * k / (k - 1) * (std::pow(r, 2 / k) - std::pow(r, (k + 1) / k)) /
                          (k * std::pow(2 / (k + 1), (k + 1) / (k - 1))));
  EXPECT_EQ(Kb == 1.0, f.choked);
  const double Kd = 0.8;
  const double v0 = 1 / f.rhoRelieving;
  const double area = 200 / (0.2883 * C * Kd * Kb * std::sqrt(f.pRelieving / v0));
  EXPECT_NEAR(calc_comp[1].sf_area_min, area, 0.005 * area);
  // The capacity of the chosen size by the same formula.
  const double capacity = 0.2883 * C * 2000 * Kd * Kb * std::sqrt(f.pRelieving / v0);
  EXPECT_EQ(value("SELECT"), "0");
  EXPECT_NEAR(number("SF_CAPACITY"), capacity, 0.005 * capacity);
  EXPECT_NEAR(std::stod(sizes_.at(0)->getFieldValue("IN_RHO_MAXLOAD")), f.rhoRelieving,
              0.005 * f.rhoRelieving);
}

TEST_P(SafetyPublished, DesignedMassFlowByEveryMethod) {
  const PublishedFluid& f = GetParam();
  const double hfg = f.hVapSat - f.hLiqSat;
  const double vessel = 1.8 * 0.6 * kPi + 0.36 * kPi / 2;
  // The fire cases follow the model's latent heat, which for carbon dioxide
  // lies 0.8 % above the reference value at 20 degC.
  const struct {
    const char* method;
    double qm;  // kg/h
    double tolerance;
  } cases[] = {
      {"VESSEL", 3600 * 10 * vessel / hfg, f.latentTolerance},  // 10 kW/m2 on its surface
      {"VESSELAREA", 3600 * 10 * 4 / hfg, f.latentTolerance},   // the default 4 m2
      {"COMPRESSOR", 0.001 * 60 * 1000 * 0.85 * f.rhoVap10, 0.005},
      {"VOLUMEFLOW", 40 * f.rhoVap10, 0.005},
      {"MASSFLOW", 200, 1e-12},
  };
  for (const auto& c : cases) {
    input("FLAG_SF_MASS", c.method);
    ASSERT_EQ(calc_safety(), 1) << c.method;
    EXPECT_NEAR(number("DIM_MASS"), c.qm, c.tolerance * c.qm) << f.name << " " << c.method;
  }
}

INSTANTIATE_TEST_SUITE_P(Refrigerants, SafetyPublished, ::testing::ValuesIn(kFluids),
                         [](const auto& info) { return std::string(info.param.name); });
