// The MH1 refrigerants R410A and R508B reached by name through the R_
// functions in degrees Celsius, bar and kJ/kg, against the reference tables
// their records were fitted to (IIR reference state: the bubble liquid at
// 0 degC has 200 kJ/kg and 1 kJ/(kg K)):
// - R410A: the pseudo-pure equation of state of Lemmon (Int. J. Thermophys.
//   24 (2003) 991) and its transport correlations (Geller);
// - R508B: the R23/R116 mixture (62.7/37.3 mol%) of the reference equations
//   of Penoncello et al. (R23) and Lemmon and Span (R116); its transport
//   properties are estimates from the components by mixing rules
//   (Grunberg-Nissan, Wilke, Filippov), its surface tension the
//   mole-fraction average of the components'.
// Tolerances are the records' targets: 0.3 % for saturation pressures, 1 %
// for liquid density, enthalpy of vaporisation and gas enthalpy, 5 % for
// the transport fits (R508B's: 2 % of the estimates they were fitted to).
#include <cmath>
#include <string>

#include "mh0_support.h"

namespace {

// The R_ functions in degrees Celsius, bar, kJ/kg, kJ/(kg K) and m3/kg, as
// the MH0 records' tests read them.
using Mh1Offered = Mh0RFunctions;

struct SatPoint {
    const char* name;
    double t;                   // degC
    double pBubble, pDew;       // bar
    double rhoLiq;              // kg/m3
    double dh;                  // kJ/kg, dew-point vapour less bubble-point liquid
};

const SatPoint kSat[] = {
    {"R410A", -40.0, 1.754984, 1.748498, 1312.923, 262.8355},
    {"R410A", 0.0, 8.007054, 7.980830, 1169.946, 221.3878},
    {"R410A", 40.0, 24.25642, 24.18609, 975.7157, 159.1225},
    {"R508B", -60.0, 3.973147, 3.961058, 1419.763, 146.4440},
    {"R508B", -20.0, 16.32685, 16.32601, 1178.642, 106.3346},
};

}  // namespace

TEST_F(Mh1Offered, SaturationAgainstReferenceValues)
{
    for (const SatPoint& c : kSat) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.t));
        ASSERT_EQ(R_SelRefrByName(c.name), 0);
        EXPECT_LT(rel(R_PsatliqT(c.t), c.pBubble), 0.003);
        EXPECT_LT(rel(R_PsatgasT(c.t), c.pDew), 0.003);
        EXPECT_LT(rel(1.0 / R_VsatliqT(c.t), c.rhoLiq), 0.01);
        EXPECT_LT(rel(R_DHlqgsT(c.t), c.dh), 0.01);
        EXPECT_EQ(R_Status(), 0);
    }
}

TEST_F(Mh1Offered, ReferenceStateAndSuperheatedGas)
{
    for (const char* name : {"R410A", "R508B"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(R_SelRefrByName(name), 0);
        EXPECT_NEAR(R_HsatliqT(0.0), 200.0, 1e-6);
        EXPECT_NEAR(R_SsatliqT(0.0), 1.0, 1e-6);
    }
    // R410A at 55 degC and the dew pressure of 0 degC (7.980830 bar):
    // 475.9648 kJ/kg.
    ASSERT_EQ(R_SelRefrByName("R410A"), 0);
    EXPECT_LT(rel(R_HgasTP(55.0, 7.980830), 475.9648), 0.01);
    EXPECT_EQ(R_Status(), 0);
}

TEST_F(Mh1Offered, SaturationTemperaturesRoundTripAndTheGlide)
{
    struct {
        const char* name;
        double t[4];
    } cases[] = {{"R410A", {-90.0, -40.0, 0.0, 60.0}}, {"R508B", {-90.0, -85.0, -60.0, 0.0}}};
    for (const auto& c : cases) {
        ASSERT_EQ(R_SelRefrByName(c.name), 0);
        for (double t : c.t) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(t));
            const double p = R_PsatliqT(t);
            EXPECT_NEAR(R_TsatliqP(p), t, 0.01);
            EXPECT_NEAR(R_TsatgasP(R_PsatgasT(t)), t, 0.01);
            // a blend boils before it is all vapour
            EXPECT_LT(R_TsatliqP(p), R_TsatgasP(p));
            EXPECT_EQ(R_Status(), 0);
        }
    }
}

TEST_F(Mh1Offered, R410ATransportAtZeroAgainstReferenceCorrelations)
{
    // Pa s, W/(m K) and N/m on the saturation line at 0 degC; the surface
    // tension is the blend's own correlation, fitted to measurements (Okada
    // et al., Int. J. Thermophys. 20 (1999)).
    ASSERT_EQ(R_SelRefrByName("R410A"), 0);
    EXPECT_LT(rel(R_DVsatliqT(0.0), 1.647293e-4), 0.05);
    EXPECT_LT(rel(R_DVsatgasT(0.0), 1.203002e-5), 0.05);
    EXPECT_LT(rel(R_TCsatliqT(0.0), 0.1034321), 0.05);
    EXPECT_LT(rel(R_TCsatgasT(0.0), 0.01245455), 0.05);
    EXPECT_LT(rel(R_STsatliqT(0.0), 0.008778031), 0.05);
    EXPECT_EQ(R_Status(), 0);
}

TEST_F(Mh1Offered, R508BTransportFollowsTheEstimates)
{
    // The estimates (Pa s, W/(m K), N/m) over the fits' range, the duty's
    // -85 degC among them: every saturated property the line calculation
    // reads stays within 2 % of them.
    struct {
        double t, dvLiq, stLiq, tcLiq, tcGas, dvGas;
    } cases[] = {
        {-100.0, 4.977936e-4, 0.01797792, 0.1041848, 0.006346058, 8.397637e-6},
        {-85.0, 3.733601e-4, 0.01539721, 0.09542618, 0.007239012, 9.162347e-6},
        {-60.0, 2.483816e-4, 0.01120548, 0.08261675, 0.008929934, 1.041500e-5},
        {-20.0, 1.367388e-4, 0.004986541, 0.06388954, 0.01286068, 1.270052e-5},
        {0.0, 9.682934e-5, 0.002291648, 0.05396311, 0.01665373, 1.476137e-5},
    };
    ASSERT_EQ(R_SelRefrByName("R508B"), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_LT(rel(R_DVsatliqT(c.t), c.dvLiq), 0.02);
        EXPECT_LT(rel(R_STsatliqT(c.t), c.stLiq), 0.02);
        EXPECT_LT(rel(R_TCsatliqT(c.t), c.tcLiq), 0.02);
        EXPECT_LT(rel(R_TCsatgasT(c.t), c.tcGas), 0.02);
        EXPECT_LT(rel(R_DVsatgasT(c.t), c.dvGas), 0.02);
        EXPECT_EQ(R_Status(), 0);
    }
    // the wet region mixes the two
    const double wet = R_DVxTPX(-85.0, R_PsatliqT(-85.0), 0.5);
    EXPECT_EQ(R_Status(), 0);
    EXPECT_NEAR(wet, 0.5 * (R_DVsatliqT(-85.0) + R_DVsatgasT(-85.0)), 1e-15);
}

TEST_F(Mh1Offered, SaturatedVapourNearTheCriticalPoint)
{
    // Saturated-vapour density, kg/m3, of the reference tables up to a few
    // kelvin below the critical point (R410A 71.3, R508B 11.4 degC). The
    // gas volume is iterated from the ideal gas at the dew pressure: here
    // the vapour root lies close to the end of the gas branch.
    struct {
        const char* name;
        double t, rhoVap;
    } cases[] = {
        {"R410A", 55.0, 167.0446}, {"R410A", 60.0, 200.9537}, {"R410A", 65.0, 249.8915},
        {"R508B", 0.0, 222.4558},  {"R508B", 5.0, 282.1270},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.t));
        ASSERT_EQ(R_SelRefrByName(c.name), 0);
        EXPECT_LT(rel(1.0 / R_VsatgasT(c.t), c.rhoVap), 0.005);
        EXPECT_EQ(R_Status(), 0);
    }
}

TEST_F(Mh1Offered, GasJustAboveItsDewPointIsFound)
{
    // The suction gas of a flooded evaporator is saturated vapour; a gas a
    // fraction of a kelvin above its dew point is still a gas.
    struct {
        const char* name;
        double tDew;
    } cases[] = {{"R410A", -10.0}, {"R410A", 40.0}, {"R508B", -85.0}};
    for (const auto& c : cases) {
        ASSERT_EQ(R_SelRefrByName(c.name), 0);
        const double p = R_PsatgasT(c.tDew);
        EXPECT_NEAR(R_TxHP(R_HsatgasT(c.tDew), p), c.tDew, 0.01) << c.name;
        for (double superheat : {0.05, 0.3, 0.9, 5.0}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.tDew) + " +" + std::to_string(superheat));
            const double h = R_HgasTP(c.tDew + superheat, p);
            EXPECT_NEAR(R_TxHP(h, p), c.tDew + superheat, 0.01);
            EXPECT_NEAR(R_TgasHP(h, p), c.tDew + superheat, 0.01);
            EXPECT_EQ(R_Status(), 0);
        }
    }
}

TEST_F(Mh1Offered, SaturationRangeEndsAtTheLowestTabulatedTemperature)
{
    // Both records are fitted down to -100 degC, where the tables end (the
    // given tsatmin of R508B lies 3 K lower): they answer there and refuse
    // below.
    for (const char* name : {"R410A", "R508B"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(R_SelRefrByName(name), 0);
        EXPECT_NEAR(R_Tsatmin(), -100.0, 1e-9);
        R_PsatliqT(-100.0);
        EXPECT_EQ(R_Status(), 0);
        R_PsatliqT(-100.5);
        EXPECT_EQ(R_Status(), 10);
    }
}
