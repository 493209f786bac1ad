// Ammonia model: limits, transport properties and surface tension.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "nh3_test_util.h"

namespace {

// Saturated ammonia, reference transport values (viscosity after Fenghour et
// al. 1995, conductivity after Tufeu et al. 1984): t degC, liquid and vapour
// viscosity Pa s, liquid and vapour conductivity W/(m K).
struct SatTransport {
    double t, muL, muG, kL, kG;
};
constexpr SatTransport kSatTransport[] = {
    {-40, 2.801751585e-4, 7.85880812e-6, 0.687071707, 0.02064121212},
    {-20, 2.140662551e-4, 8.449473731e-6, 0.621526107, 0.02176755847},
    {0, 1.701643321e-4, 9.055873366e-6, 0.5593525005, 0.02336502349},
    {20, 1.384885358e-4, 9.676290847e-6, 0.5002384569, 0.02551776767},
    {40, 1.141461147e-4, 1.032567989e-5, 0.4438411106, 0.02837671922},
};

// Superheated ammonia: t degC, p bar, viscosity Pa s, conductivity W/(m K).
struct GasTransport {
    double t, p, mu, k;
};
constexpr GasTransport kGasTransport[] = {
    {-35, 0.7163327, 8.019849177e-6, 0.02085020407},
    {55, 0.7163327, 1.121369031e-5, 0.02789893345},
    {25, 1.9002610, 1.006794075e-5, 0.0250379585},
    {95, 4.2924780, 1.270466269e-5, 0.03309041154},
    {65, 8.5703977, 1.147415639e-5, 0.02988976503},
    {135, 15.545332, 1.423855447e-5, 0.03994010861},
};

}  // namespace

TEST_F(Nh3Test, TransportCorrelationsAtTheirStatedPoints)
{
    EXPECT_NEAR(TCgasDiluteT_VDI(300.0), 0.0250, 0.0001);
    EXPECT_NEAR(DVsatliqT_VDI(300.0), 1.33e-4, 0.01e-4);
    EXPECT_NEAR(DVgasDiluteT_VDI(300.0), 1.03e-5, 0.01e-5);
    EXPECT_NEAR(STsatliqT_VDI(0.0), 0.0267, 0.0001);
}

// The liquid correlations agree with the reference within a few per cent over
// the refrigeration range; the vapour conductivity is the reference's own
// correlation; the corresponding-states viscosity of the vapour runs high by
// up to about 8 per cent.
TEST_F(Nh3Test, SaturatedTransportAgreesWithReference)
{
    for (const SatTransport& r : kSatTransport) {
        SCOPED_TRACE(r.t);
        const double T = r.t + 273.15;
        EXPECT_NEAR(rel(DVsatliqT_VDI(T), r.muL), 0.0, 0.04);
        EXPECT_NEAR(rel(DVsatgasT_VDI(T), r.muG), 0.0, 0.09);
        EXPECT_NEAR(rel(TCsatliqT_VDI(T), r.kL), 0.0, 0.08);
        EXPECT_NEAR(rel(TCsatgasT_VDI(T), r.kG), 0.0, 0.005);
    }
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Nh3Test, GasTransportAgreesWithReference)
{
    for (const GasTransport& r : kGasTransport) {
        SCOPED_TRACE(r.t);
        const double T = r.t + 273.15, p = r.p * 1e5;
        EXPECT_NEAR(rel(DVgasTP_VDI(T, p), r.mu), 0.0, 0.06);
        EXPECT_NEAR(rel(TCgasTP_VDI(T, p), r.k), 0.0, 0.005);
    }
    EXPECT_EQ(hxlibStatus, 0);
}

// The dense-fluid viscosity falls to the dilute-gas value of its own method
// as the density vanishes, and that value lies close to the model's dilute
// correlation.
TEST_F(Nh3Test, DenseViscosityTendsToTheDiluteGas)
{
    for (double T : {250.0, 300.0, 400.0}) {
        SCOPED_TRACE(T);
        const double thin = DVdenseVT_VDI(1e8, T);
        EXPECT_NEAR(rel(DVdenseVT_VDI(1e6, T), thin), 0.0, 1e-4);
        EXPECT_NEAR(rel(thin, DVgasDiluteT_VDI(T)), 0.0, 0.04);
        EXPECT_GT(DVdenseVT_VDI(5.0, T), thin);
    }
}

TEST_F(Nh3Test, CompressedLiquidViscosity)
{
    const double T = 280.0;
    const double ps = AuxSat_VDI(T).ps;
    EXPECT_NEAR(rel(DVliqTP_VDI(T, ps + 10.0), DVsatliqT_VDI(T)), 0.0, 1e-4);
    // Compression thickens the liquid.
    EXPECT_GT(DVliqTP_VDI(T, 5e7), DVliqTP_VDI(T, 1e7));
    EXPECT_GT(DVliqTP_VDI(T, 1e7), DVsatliqT_VDI(T));
    // At or below the vapour pressure the gas method serves.
    EXPECT_EQ(DVliqTP_VDI(T, 2e5), DVdenseVT_VDI(Vpt(2e5, T), T));
    EXPECT_EQ(DVliqTP_VDI(420.0, 2e7), DVdenseVT_VDI(Vpt(2e7, 420.0), 420.0));
    EXPECT_EQ(DVgasTP_VDI(T, 2e5), DVliqTP_VDI(T, 2e5));
}

// Surface tension vanishes at the critical temperature and stays 0 above it.
TEST_F(Nh3Test, SurfaceTensionEndsAtTheCriticalPoint)
{
    EXPECT_GT(STsatliqT_VDI(130.0), 0.0);
    EXPECT_LT(STsatliqT_VDI(130.0), STsatliqT_VDI(0.0));
    EXPECT_EQ(STsatliqT_VDI(405.403 - 273.15), 0.0);
    EXPECT_EQ(STsatliqT_VDI(140.0), 0.0);
}

// The saturated-vapour transport functions outside the saturation range give
// 0 with the status of the saturation function, not a value at infinite
// density.
TEST_F(Nh3Test, SaturatedVapourTransportOutsideTheSaturationRange)
{
    EXPECT_EQ(DVsatgasT_VDI(406.0), 0.0);
    EXPECT_EQ(hxlibStatus, 11);
    hxlibStatus = 0;
    EXPECT_EQ(TCsatgasT_VDI(190.0), 0.0);
    EXPECT_EQ(hxlibStatus, 10);
}

TEST_F(Nh3Test, HighestPressureAtTemperature)
{
    EXPECT_EQ(PmaxT_VDI(300.0), std::min(PvT_VDI(1.4, 300.0), 4e8));
    EXPECT_EQ(PmaxT_VDI(500.0), 4e8);
    EXPECT_EQ(PmaxT_VDI(210.0), PvT_VDI(1.3612, 210.0));
}
