// The MH0 refrigerants the program offers (and the two library rows with
// fitted records), reached by name through the R_ functions in degrees
// Celsius, bar and kJ/kg, against published reference values: the normal
// boiling point and the saturation state at 0 degC from the fluids' reference
// equations of state (IIR reference state: saturated liquid at 0 degC has
// 200 kJ/kg), and transport properties from their reference correlations.
//
// R502, R507 and R410A are blends. Their single saturation pressure lies
// between the bubble and the dew pressure (their geometric mean); their
// normal boiling point is the mean of the bubble and dew points. The R502
// values are those of the R22/R115 mixture model (63.0/37.0 mol%), which
// puts the normal boiling point 0.9 K above the published -45.4 degC of the
// commercial azeotrope; the record follows the mixture model.
#include <gtest/gtest.h>

#include <cmath>

#include "hxlib.h"
#include "hxlib_core.h"
#include "mh0_support.h"

namespace {

using Mh0Offered = Mh0RFunctions;

struct SatPoint {
    const char* name;            // as the program offers it
    double pBubble0, pDew0;      // bar at 0 degC
    double tNbp;                 // degC at 1.01325 bar
    double rhoLiq0;              // kg/m3 at 0 degC
    double dh0;                  // kJ/kg at 0 degC
    double h55;                  // kJ/kg, gas at 55 degC and the dew pressure of 0 degC
};

const SatPoint kSat[] = {
    {"R12", 3.0815, 3.0815, -29.752, 1396.1, 152.81, 387.90},
    {"R22", 4.9799, 4.9799, -40.810, 1281.5, 205.05, 445.00},
    {"R134A", 2.9280, 2.9280, -26.074, 1294.8, 198.60, 448.01},
    {"R502", 5.5715, 5.5431, -44.547, 1332.1, 148.18, 389.57},
    {"R507", 6.2439, 6.2397, -46.741, 1156.3, 162.06, 415.43},
    {"R23", 24.947, 24.947, -82.018, 1035.1, 137.64, 399.82},
    {"R123", 0.32645, 0.32645, 27.823, 1526.1, 181.44, 418.93},
    {"R124", 1.6303, 1.6303, -11.963, 1437.0, 160.02, 401.68},
    {"R125", 6.7052, 6.7052, -48.089, 1319.8, 133.16, 381.23},
    {"R290_MH", 4.7446, 4.7446, -42.114, 528.59, 374.87, 673.73},
    {"R410A_MH", 8.0071, 7.9808, -51.403, 1169.9, 221.39, 475.96},
};

}  // namespace

TEST_F(Mh0Offered, SaturationAndGasAgainstReferenceValues)
{
    for (const SatPoint& c : kSat) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(R_SelRefrByName(c.name), 0);
        const double p0 = R_PsatliqT(0.0);
        EXPECT_LT(rel(p0, std::sqrt(c.pBubble0 * c.pDew0)), 0.002) << p0;
        EXPECT_NEAR(R_PsatgasT(0.0), p0, 1e-12);
        EXPECT_NEAR(R_TsatliqP(1.01325), c.tNbp, 0.1);
        EXPECT_LT(rel(1.0 / R_VsatliqT(0.0), c.rhoLiq0), 0.002);
        EXPECT_LT(rel(R_DHlqgsT(0.0), c.dh0), 0.005);
        EXPECT_NEAR(R_HsatliqT(0.0), 200.0, 1e-3);
        EXPECT_LT(rel(R_HgasTP(55.0, c.pDew0), c.h55), 0.005);
        EXPECT_EQ(R_Status(), 0);
    }
}

TEST_F(Mh0Offered, TransportAtZeroAgainstReferenceCorrelations)
{
    // Pa s and W/(m K) at 0 degC on the saturation line.
    struct {
        const char* name;
        double dvLiq, dvGas, tcLiq, tcGas;
    } cases[] = {
        {"R12", 2.488e-4, 1.065e-5, 0.07583, 0.008845},
        {"R134A", 2.665e-4, 1.073e-5, 0.09202, 0.011514},
        {"R507", 1.819e-4, 1.133e-5, 0.07515, 0.012444},
        {"R23", 9.253e-5, 1.494e-5, 0.07855, 0.017294},
        {"R123", 5.646e-4, 9.838e-6, 0.08369, 0.007743},
        {"R125", 2.037e-4, 1.189e-5, 0.06984, 0.012501},
        {"R290_MH", 1.256e-4, 7.447e-6, 0.10617, 0.015742},
        {"R410A_MH", 1.647e-4, 1.203e-5, 0.10343, 0.012455},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(R_SelRefrByName(c.name), 0);
        EXPECT_LT(rel(R_DVsatliqT(0.0), c.dvLiq), 0.03);
        EXPECT_LT(rel(R_DVsatgasT(0.0), c.dvGas), 0.03);
        EXPECT_LT(rel(R_TCsatliqT(0.0), c.tcLiq), 0.03);
        EXPECT_LT(rel(R_TCsatgasT(0.0), c.tcGas), 0.03);
        EXPECT_EQ(R_Status(), 0);
    }
}

TEST_F(Mh0Offered, BlendPressureLiesBetweenBubbleAndDew)
{
    // bar: bubble and dew pressure of the blend's tables at -40 and 40 degC.
    struct {
        const char* name;
        double t, bubble, dew;
    } cases[] = {
        {"R502", -40.0, 1.2591, 1.2352}, {"R502", 40.0, 16.464, 16.448},
        {"R410A_MH", -40.0, 1.7550, 1.7485}, {"R410A_MH", 40.0, 24.256, 24.186},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(R_SelRefrByName(c.name), 0);
        const double p = R_PsatliqT(c.t);
        EXPECT_GT(p, c.dew) << c.name << " t=" << c.t;
        EXPECT_LT(p, c.bubble) << c.name << " t=" << c.t;
    }
}

TEST_F(Mh0Offered, R502TransportFollowsTheMixingRuleEstimates)
{
    // The blend's reference tables have no transport properties; its record
    // rests on estimates from its components (R22 and R115 on their own
    // saturation curves, combined by the mixing rules of Grunberg-Nissan,
    // Wilke and Filippov). Pa s and W/(m K) of those estimates.
    struct {
        double t, dvLiq, dvGas, tcLiq;
    } cases[] = {
        {-40.0, 3.00699e-4, 1.02716e-5, 0.0842208},
        {0.0, 1.79222e-4, 1.20344e-5, 0.0697951},
        {40.0, 1.09296e-4, 1.40916e-5, 0.0560352},
    };
    ASSERT_EQ(R_SelRefrByName("R502"), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_LT(rel(R_DVsatliqT(c.t), c.dvLiq), 0.03);
        EXPECT_LT(rel(R_DVsatgasT(c.t), c.dvGas), 0.03);
        EXPECT_LT(rel(R_TCsatliqT(c.t), c.tcLiq), 0.03);
        EXPECT_EQ(R_Status(), 0);
    }
    // the wet region mixes the two
    const double wet = R_DVxTPX(0.0, R_PsatliqT(0.0), 0.5);
    EXPECT_EQ(R_Status(), 0);
    EXPECT_NEAR(wet, 0.5 * (R_DVsatliqT(0.0) + R_DVsatgasT(0.0)), 1e-12);
}
