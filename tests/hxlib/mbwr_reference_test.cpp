// R290, R600, R600a and R1270 through the R_ functions (degC, bar, kJ/kg)
// against the reference equations of state and transport correlations of the
// fluids (Lemmon et al. 2009 propane, Buecker and Wagner 2006 butanes,
// Lemmon et al. 2013 propylene; the viscosity and conductivity correlations
// of Vogel, Perkins and Huber; values on the saturation line). The cubic
// equation behind the adapter reaches the saturation pressure within about
// 2.5 % and the enthalpy of vaporisation within about 4.5 %; the fitted
// liquid density within 1 %, the transport fits within 5 %.
#include "mbwr_support.h"

namespace {

struct Ref {
    const char* name;
    double t;        // degC
    double p;        // bar
    double rhoLiq;   // kg/m3
    double dh;       // kJ/kg
    double dvLiq, dvGas;  // Pa s
    double tcLiq, tcGas;  // W/(m K)
};

const Ref kRef[] = {
    {"R290", -20, 2.4452, 554.45, 400.77, 0.0001547, 6.887e-06, 0.1169, 0.01363},
    {"R290", 0, 4.7446, 528.59, 374.87, 0.0001256, 7.447e-06, 0.1062, 0.01574},
    {"R290", 40, 13.694, 467.46, 307.07, 8.284e-05, 8.892e-06, 0.08704, 0.02143},
    {"R600", -20, 0.45213, 621.73, 402.39, 0.0002503, 6.285e-06, 0.1244, 0.01246},
    {"R600", 0, 1.0323, 600.73, 385.27, 0.0002025, 6.768e-06, 0.1154, 0.01419},
    {"R600", 40, 3.7849, 554.92, 345.44, 0.0001376, 7.786e-06, 0.09876, 0.01821},
    {"R600a", -20, 0.72477, 602.88, 372.31, 0.0002519, 6.38e-06, 0.1066, 0.01245},
    {"R600a", 0, 1.5696, 580.58, 354.34, 0.0001986, 6.864e-06, 0.09858, 0.0143},
    {"R600a", 40, 5.3121, 531.19, 311.52, 0.0001294, 7.913e-06, 0.08401, 0.01852},
    {"R1270", -20, 3.0562, 574.38, 405.74, 0.0001461, 7.148e-06, 0.1332, 0.01289},
    {"R1270", 0, 5.8409, 546.13, 377.59, 0.0001203, 7.816e-06, 0.1237, 0.01499},
    {"R1270", 40, 16.484, 478.59, 303.35, 8.218e-05, 9.796e-06, 0.1034, 0.02207},
};

class MbwrReference : public MbwrTest {
protected:
    void SetUp() override
    {
        MbwrTest::SetUp();
        R_SetTunit("C");
        R_SetPunit("bar");
        R_SetHunit("kJ/kg");
        R_SetVunit("m3/kg");
    }
};

}  // namespace

TEST_F(MbwrReference, SaturationLiquidDensityAndTransportAgainstReferenceValues)
{
    for (const Ref& r : kRef) {
        SCOPED_TRACE(std::string(r.name) + " at " + std::to_string(r.t));
        ASSERT_EQ(select(r.name), 0);
        EXPECT_LT(rel(R_PsatliqT(r.t), r.p), 0.025);
        EXPECT_NEAR(R_PsatgasT(r.t), R_PsatliqT(r.t), 1e-9 * r.p);  // pure: one pressure
        EXPECT_LT(rel(R_DHlqgsT(r.t), r.dh), 0.045);
        EXPECT_LT(rel(1.0 / R_VsatliqT(r.t), r.rhoLiq), 0.01);
        EXPECT_LT(rel(R_DVsatliqT(r.t), r.dvLiq), 0.05);
        EXPECT_LT(rel(R_DVsatgasT(r.t), r.dvGas), 0.05);
        EXPECT_LT(rel(R_TCsatliqT(r.t), r.tcLiq), 0.05);
        EXPECT_LT(rel(R_TCsatgasT(r.t), r.tcGas), 0.05);
        // The reference state of the tables: 200 kJ/kg for the saturated
        // liquid at 0 degC.
        if (r.t == 0) {
            EXPECT_NEAR(R_HsatliqT(0.0), 200.0, 1e-6);
        }
        EXPECT_EQ(R_Status(), 0);
    }
}

TEST_F(MbwrReference, NitrogenAndTheLowTemperatureStart)
{
    // Nitrogen has no tables; its saturation comes from the cubic alone.
    // Below 100 K the bubble pressure starts from 1000 Pa. Reference:
    // Span et al. (2000): 1.3687 bar at 80 K, normal boiling point 77.355 K.
    ASSERT_EQ(select("R728"), 0);
    EXPECT_LT(rel(R_PsatliqT(80 - 273.15), 1.3687), 0.025);
    EXPECT_NEAR(R_TsatliqP(1.01325), 77.355 - 273.15, 0.5);
    EXPECT_EQ(R_Status(), 0);
}
