// The MH0 records reached the way the program reaches them: selection by the
// library's refrigerant table and the R_ property functions, in degrees
// Celsius, bar and kJ/kg. Published values as in mh0_reference_test.cpp.
#include <gtest/gtest.h>

#include <cmath>

#include "hxlib.h"
#include "hxlib_core.h"
#include "marhou0/marhou0.h"
#include "mh0_support.h"

using Mh0Library = Mh0RFunctions;

TEST_F(Mh0Library, AmmoniaSaturationThroughTheRFunctions)
{
    ASSERT_EQ(R_SelRefrByName("R717_MH"), 0);
    struct {
        double t, p, rhoLiq, rhoVap, dh;
    } cases[] = {{-10, 2.908, 652.0, 2.391, 1296.2}, {0, 4.294, 638.6, 3.456, 1261.8}, {30, 11.67, 595.4, 9.046, 1144.6}};
    for (const auto& c : cases) {
        EXPECT_LT(rel(R_PsatliqT(c.t), c.p), 0.003) << "t=" << c.t;
        EXPECT_EQ(R_Status(), 0);
        EXPECT_NEAR(R_TsatliqP(c.p), c.t, 0.1);
        EXPECT_LT(rel(1.0 / R_VsatliqT(c.t), c.rhoLiq), 0.01);
        EXPECT_LT(rel(1.0 / R_VsatgasT(c.t), c.rhoVap), 0.01);
        EXPECT_LT(rel(R_DHlqgsT(c.t), c.dh), 0.01);
        EXPECT_EQ(R_Status(), 0);
    }
    EXPECT_NEAR(R_HsatliqT(0.0), 200.0, 1e-3);
    EXPECT_NEAR(R_SsatliqT(0.0), 1.0, 1e-5);
}

TEST_F(Mh0Library, R22SaturationPressureAtZero)
{
    ASSERT_EQ(R_SelRefr(6), 0);
    EXPECT_LT(rel(R_PsatliqT(0.0), 4.976), 0.003);
    EXPECT_EQ(R_Status(), 0);
}

TEST_F(Mh0Library, SuperheatedAmmoniaAndItsInversions)
{
    ASSERT_EQ(R_SelRefr(36), 0);
    const double p = 4.2925;
    EXPECT_LT(rel(R_HgasTP(55.0, p), 1597.0), 0.01);
    EXPECT_LT(rel(R_HgasTP(100.0, p), 1701.4), 0.01);
    // (p, h) back to t, in the gas and in the wet region
    const double h = R_HgasTP(55.0, p);
    EXPECT_NEAR(R_TxHP(h, p), 55.0, 0.05);
    EXPECT_NEAR(R_TxHP(800.0, p), R_TsatliqP(p), 1e-9);
    EXPECT_EQ(R_Status(), 0);
}

TEST_F(Mh0Library, UnfittedRowFailsBySelectionAndByStatus)
{
    EXPECT_EQ(R_SelRefr(13), 6);  // R123a: no coefficients (no reference data)
    R_PsatliqT(0.0);
    EXPECT_EQ(R_Status(), 1);
    char msg[128];
    R_Message(msg, sizeof msg);
    EXPECT_STREQ(msg, "Error in routine R_PsatliqT => Not available");
}
