// The ammonia model behind the library's R_ functions: row "R717", selected
// with the units the calculation engine sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fake_models.h"
#include "hxlib.h"
#include "hxlib_core.h"
#include "nh3/vdi_internal.h"

namespace {

double rel(double value, double reference) { return value / reference - 1.0; }

class Nh3Library : public HxLibTest {
 protected:
    void SetUp() override
    {
        HxLibTest::SetUp();
        ::testing::internal::CaptureStdout();
        ASSERT_EQ(R_SelRefr(R_lookupRefrig("R717")), 0);
        ASSERT_STREQ(R_getEOSName(), "VDI");
        R_SetPunit("Pa");
        R_SetHunit("J/kg");
        R_SetSunit("J/kgK");
        R_SetCPunit("J/kgK");
        R_SetDVunit("Ns/m2");
        R_SetTunit("C");
        hxlibErrorValue = -1.23e30;
    }

    void TearDown() override
    {
        const std::string out = ::testing::internal::GetCapturedStdout();
        if (HasFailure()) std::fputs(out.c_str(), stdout);
        HxLibTest::TearDown();
    }
};

}  // namespace

TEST_F(Nh3Library, SaturationThroughTheLibrary)
{
    EXPECT_NEAR(rel(R_PsatliqT(-10.0), 290800.0), 0.0, 0.001);
    EXPECT_NEAR(rel(R_PsatgasT(0.0), 429400.0), 0.0, 0.001);
    EXPECT_NEAR(1.0 / R_VsatliqT(0.0), 638.6, 0.3);
    EXPECT_NEAR(rel(R_DHlqgsT(0.0), 1262000.0), 0.0, 0.003);
    EXPECT_EQ(R_Status(), 0);
    EXPECT_NEAR(R_TsatliqP(429400.0), 0.0, 0.01);
    EXPECT_NEAR(rel(R_DHlqgsP(429400.0), 1262000.0), 0.0, 0.003);
    EXPECT_EQ(R_Status(), 0);
}

// A line calculation's state points: superheated suction gas from its
// enthalpy, and the reference value of its viscosity (Fenghour et al. 1995:
// 1.0768e-5 Pa s at 45 degC and 4.2925 bar).
TEST_F(Nh3Library, GasStatePointsThroughTheLibrary)
{
    const double p = 429248.0;
    const double h = R_HgasTP(45.0, p);
    EXPECT_NEAR(h - R_HsatgasP(p), 1573.57587e3 - 1461.77320e3, 1000.0);
    EXPECT_NEAR(R_TxHP(h, p), 45.0, 0.001);
    EXPECT_NEAR(R_TgasHP(h, p), 45.0, 0.001);
    EXPECT_NEAR(rel(R_DVgasTP(45.0, p), 1.076502881e-5), 0.0, 0.06);
    EXPECT_STREQ(R_getDVgasCorrName(), "Chung et al.");
    EXPECT_NEAR(rel(R_TCgasTP(45.0, p), 0.02723327287), 0.0, 0.005);
    EXPECT_STREQ(R_getTCgasCorrName(), "Tufeu et al.");
    EXPECT_EQ(R_Status(), 0);
}

TEST_F(Nh3Library, FailuresReachTheStatusWord)
{
    R_HgasTP(-120.0, 100000.0);
    EXPECT_EQ(R_Status(), 10);
    EXPECT_EQ(message(), "Error in routine R_HgasTP => 1. parameter below legal range");
    R_HgasTP(20.0, 50.0);
    EXPECT_EQ(R_Status(), 20);
    R_PsatliqT(140.0);
    EXPECT_EQ(R_Status(), 11);
    R_TxHP(1.5e6, 50.0);
    EXPECT_EQ(R_Status(), 20);
    R_HsatliqP(11333400.0);  // composed: the temperature call fails first
    EXPECT_NE(R_Status(), 0);
    R_HgasTP(20.0, 200000.0);
    EXPECT_EQ(R_Status(), 0);
}

TEST_F(Nh3Library, LimitsInTheCallersUnits)
{
    EXPECT_NEAR(R_DVTliqmin(), -75.0, 1e-9);
    EXPECT_NEAR(R_Vcrit(), 0.00443957, 1e-12);
    EXPECT_NEAR(R_Pcrit(), 11333400.0, 1e-6);
    EXPECT_NEAR(R_MOLW(), 17.031, 1e-12);
    R_SetTunit("K");
    EXPECT_NEAR(R_DVTliqmin(), 198.15, 1e-9);
    EXPECT_EQ(R_Status(), 0);
}

// dp/dv is a derivative: its value follows the pressure unit, and it matches
// the difference quotient of the pressure.
TEST_F(Nh3Library, PressureDerivativeFollowsThePressureUnit)
{
    const double v = 0.3;
    const double dpdv = R_dPgasdvTV(20.0, v);
    const double diff = (R_PgasTV(20.0, v * 1.000001) - R_PgasTV(20.0, v * 0.999999)) / (2e-6 * v);
    EXPECT_NEAR(rel(dpdv, diff), 0.0, 1e-5);
    EXPECT_LT(dpdv, 0.0);
    R_SetPunit("bar");
    EXPECT_NEAR(rel(R_dPgasdvTV(20.0, v), 1e-5 * dpdv), 0.0, 1e-12);
    EXPECT_EQ(R_Status(), 0);
}

// Selecting the row writes the coefficient set again and empties the caches.
TEST_F(Nh3Library, SelectionStartsTheModelAfresh)
{
    const double h = R_HsatliqT(-5.0);
    nh3::coef.a[1] *= 1.01;
    ASSERT_NE(R_HsatliqT(-5.0), h);
    ASSERT_EQ(R_SelRefr(R_lookupRefrig("R717")), 0);
    EXPECT_EQ(R_HsatliqT(-5.0), h);
    EXPECT_NEAR(R_STsatliqT(0.0), 0.0267, 0.0001);
    EXPECT_EQ(R_Status(), 0);
}
