// R404A and R407C through the R_ functions (degrees Celsius, bar, kJ/kg)
// against published reference values: the blends' pseudo-pure equations of
// state (Lemmon, Int. J. Thermophys. 24 (2003) 991) and transport
// correlations (Geller et al., Int. J. Thermophys. 22 (2001)), IIR
// reference state (bubble liquid at 0 degC: 200 kJ/kg). Tolerances say what
// the cubic model does: pressures and the liquid density are fitted (0.3 %),
// the enthalpy of vaporisation comes from the Peng-Robinson departures
// (3 % at 40 degC), the saturated enthalpies within 6 kJ/kg of the tables
// (the cubic equation's liquid heat capacity is up to some 15 % off between
// -40 and 0 degC), the transport from fits (2 %, the given R404A liquid
// conductivity 5 %, the given R407C vapour viscosity 7 %).
#include <gtest/gtest.h>

#include <cmath>

#include "hxlib.h"
#include "hxlib_core.h"
#include "mh0_support.h"

namespace {

using Prsv1Reference = Mh0RFunctions;

struct BlendPoint {
    const char* name;
    double t;                // degC
    double pBubble, pDew;    // bar
    double rhoLiq;           // kg/m3
    double hLiq, hVap;       // kJ/kg, bubble liquid and dew vapour at t
};

const BlendPoint kPoints[] = {
    {"R404A", -40.0, 1.35289, 1.30980, 1286.96, 147.130, 343.481},
    {"R404A", -25.0, 2.53734, 2.47512, 1238.58, 166.403, 352.297},
    {"R404A", 0.0, 6.10181, 6.00273, 1149.98, 200.000, 365.818},
    {"R404A", 40.0, 18.2954, 18.1495, 964.602, 260.154, 380.455},
    {"R407C", -40.0, 1.20252, 0.85674, 1369.46, 145.465, 387.669},
    {"R407C", -25.0, 2.29927, 1.73470, 1321.87, 165.472, 396.260},
    {"R407C", 0.0, 5.67890, 4.60724, 1236.18, 200.000, 409.380},
    {"R407C", 40.0, 17.4886, 15.4119, 1067.75, 260.374, 424.434},
};

}  // namespace

TEST_F(Prsv1Reference, SaturationAgainstReferenceValues)
{
    for (const BlendPoint& c : kPoints) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.t);
        ASSERT_EQ(R_SelRefrByName(c.name), 0);
        EXPECT_LT(rel(R_PsatliqT(c.t), c.pBubble), 0.003);
        EXPECT_LT(rel(R_PsatgasT(c.t), c.pDew), 0.003);
        EXPECT_LT(rel(1.0 / R_VsatliqT(c.t), c.rhoLiq), 0.003);
        EXPECT_LT(rel(R_DHlqgsT(c.t), c.hVap - c.hLiq), 0.03);
        EXPECT_NEAR(R_HsatliqT(c.t), c.hLiq, 6.0);
        EXPECT_NEAR(R_HsatgasT(c.t), c.hVap, 6.0);
        EXPECT_EQ(R_Status(), 0);
    }
}

TEST_F(Prsv1Reference, SuperheatedAndTransportAtZero)
{
    struct {
        const char* name;
        double pDew0, h20;                 // bar; kJ/kg at 20 degC and that pressure
        double dvLiq, dvGas, tcLiq, tcGas;  // Pa s, W/(m K), saturated at 0 degC
        double tcLiqTol, dvGasTol;
    } cases[] = {
        {"R404A", 6.00273, 385.411, 1.76673e-4, 1.14601e-5, 0.0766512, 0.0124842, 0.05, 0.02},
        {"R407C", 4.60724, 428.000, 2.06868e-4, 1.12133e-5, 0.0951961, 0.0117887, 0.02, 0.07},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(R_SelRefrByName(c.name), 0);
        EXPECT_NEAR(R_HsatliqT(0.0), 200.0, 1e-6);
        EXPECT_LT(rel(R_HgasTP(20.0, c.pDew0), c.h20), 0.01);
        EXPECT_LT(rel(R_DVsatliqT(0.0), c.dvLiq), 0.02);
        EXPECT_LT(rel(R_DVsatgasT(0.0), c.dvGas), c.dvGasTol);
        EXPECT_LT(rel(R_TCsatliqT(0.0), c.tcLiq), c.tcLiqTol);
        EXPECT_LT(rel(R_TCsatgasT(0.0), c.tcGas), 0.02);
        EXPECT_EQ(R_Status(), 0);
    }
}

TEST_F(Prsv1Reference, R407CWetTemperatureAtFiveBarLiesInTheGlide)
{
    // Reference: bubble -3.85 degC, dew 2.36 degC at 5 bar.
    ASSERT_EQ(R_SelRefrByName("R407C"), 0);
    const double tb = R_TsatliqP(5.0), td = R_TsatgasP(5.0);
    EXPECT_NEAR(tb, -3.85, 0.1);
    EXPECT_NEAR(td, 2.36, 0.1);
    const double h = 0.5 * (R_HsatliqP(5.0) + R_HsatgasP(5.0));
    const double t = R_TxHP(h, 5.0);
    EXPECT_GT(t, tb + 1.0);
    EXPECT_LT(t, td - 1.0);
    EXPECT_EQ(R_Status(), 0);
}

TEST_F(Prsv1Reference, GasTransportByOption)
{
    // Superheated R404A at 20 degC and the dew pressure of 0 degC: the
    // reference viscosity 1.2190e-5 Pa s and conductivity 0.013844 W/(m K);
    // the correlations are predictive (Chung et al. and Brule-Starling
    // within 12 %, Ely-Hanley within 15 %).
    ASSERT_EQ(R_SelRefrByName("R404A"), 0);
    const double t = 20.0, p = 6.00273;
    struct {
        int option;
        double tol;
    } visc[] = {{1, 0.12}, {2, 0.12}, {3, 0.12}, {4, 0.12}, {5, 0.12}};
    for (const auto& c : visc) {
        R_SetDVgasCorr(c.option);
        EXPECT_LT(rel(R_DVgasTP(t, p), 1.2190e-5), c.tol) << c.option;
        EXPECT_EQ(R_Status(), 0) << c.option;
    }
    struct {
        int option;
        double tol;
    } cond[] = {{1, 0.03}, {2, 0.12}, {3, 0.15}};
    for (const auto& c : cond) {
        R_SetTCgasCorr(c.option);
        EXPECT_LT(rel(R_TCgasTP(t, p), 0.013844), c.tol) << c.option;
        EXPECT_EQ(R_Status(), 0) << c.option;
    }
    // Not served by this model.
    R_SetTCgasCorr(4);
    EXPECT_EQ(R_TCgasTP(t, p), -9999.0);
    EXPECT_EQ(R_Status(), 1);
}
