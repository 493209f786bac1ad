// MBWR transport: the saturated fits with the extrapolation option, the
// fluids without data, a mixture's combination of its components' fits, and
// the gas viscosity and conductivity correlations over a record's constants
// or a mixture's pseudo-critical ones.
#include <string>

#include "mbwr_support.h"
#include "mixture/mixture_internal.h"

namespace {

using MbwrTransport = MbwrTest;

}  // namespace

TEST_F(MbwrTransport, SurfaceTensionOfPropaneFromItsConstant)
{
    // 51.2084 mN/m (1 - T/Tc)^(11/9) at 0 degC: 0.00993283 N/m by hand
    // (Mulero et al. 2012 give 0.01013 N/m).
    ASSERT_EQ(select("R290"), 0);
    EXPECT_NEAR(STsatliqT_MBWR(0.0), 0.00993283, 1e-8);
    EXPECT_LT(rel(STsatliqT_MBWR(0.0), 0.01013), 0.03);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(MbwrTransport, FluidsWithoutDataAnswerNotAvailable)
{
    using Fit = double (*)(double);
    const Fit fits[] = {TCsatliqT_MBWR, TCsatgasT_MBWR, DVsatliqT_MBWR, DVsatgasT_MBWR, STsatliqT_MBWR};
    for (const char* name : {"R50", "R170", "R728", "HK2"}) {  // HK2: its ethane
        ASSERT_EQ(select(name), 0);
        for (int check = 1; check >= 0; --check) {
            R_SetInputCheck(check);
            for (Fit f : fits) {
                SCOPED_TRACE(std::string(name) + " checks " + std::to_string(check));
                hxlibStatus = 0;
                EXPECT_EQ(f(-150.0), -1.0);
                EXPECT_EQ(hxlibStatus, 1);
            }
        }
        R_SetInputCheck(1);
    }
    // The same through the library: "Not available".
    R_SetTunit("C");
    ASSERT_EQ(select("R728"), 0);
    R_DVsatgasT(-190.0);
    EXPECT_EQ(R_Status(), 1);
}

TEST_F(MbwrTransport, OutsideItsRangeAFitFollowsTheExtrapolationOption)
{
    ASSERT_EQ(select("R290"), 0);
    const HxRecordLimits lim = ConstRecordLimits_MBWR();
    const double lo = lim.dvliqMin;  // -100 degC, the lowest tabulated temperature
    EXPECT_DOUBLE_EQ(lo, -100.0);
    const double t = lo - 10.0;
    const double at1 = DVsatliqT_MBWR(lo + 1), at2 = DVsatliqT_MBWR(lo + 2);
    struct {
        int option;
        double expected;
    } cases[] = {
        {HX_EXT_NONE, -1.0},
        {HX_EXT_LIMIT, DVsatliqT_MBWR(lo)},
        {HX_EXT_EXTRA, at1 + (at2 - at1) * (t - (lo + 1))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        hxlibExtOption = c.option;
        hxlibStatus = 0;
        EXPECT_NEAR(DVsatliqT_MBWR(t), c.expected, 1e-12);
        EXPECT_EQ(hxlibStatus, 10);
    }
    // Evaluated anyway: the fit's own form beyond its range; with input
    // checking off as well, and then without a status.
    hxlibExtOption = HX_EXT_EXTEND;
    hxlibStatus = 0;
    const double extended = DVsatliqT_MBWR(t);
    EXPECT_EQ(hxlibStatus, 10);
    EXPECT_GT(extended, at1);  // a liquid's viscosity rises as it cools
    hxlibExtOption = HX_EXT_NONE;
    R_SetInputCheck(0);
    hxlibStatus = 0;
    EXPECT_EQ(DVsatliqT_MBWR(t), extended);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(MbwrTransport, AMixtureCombinesItsComponentsFitsAtTheSameTemperature)
{
    // Saturated values of the pure fluids at -10 degC.
    ASSERT_EQ(select("R290"), 0);
    const double dvl3 = DVsatliqT_MBWR(-10), dvg3 = DVsatgasT_MBWR(-10), tcl3 = TCsatliqT_MBWR(-10),
                 tcg3 = TCsatgasT_MBWR(-10), st3 = STsatliqT_MBWR(-10);
    ASSERT_EQ(select("R600a"), 0);
    const double dvl5 = DVsatliqT_MBWR(-10), dvg5 = DVsatgasT_MBWR(-10), tcl5 = TCsatliqT_MBWR(-10),
                 tcg5 = TCsatgasT_MBWR(-10), st5 = STsatliqT_MBWR(-10);
    ASSERT_EQ(select("R1270"), 0);
    const double dvl6 = DVsatliqT_MBWR(-10);

    ASSERT_EQ(select("HK1"), 0);  // propane and isobutane, half and half by moles
    const double w3 = 0.5 * 44.097 / (0.5 * 44.097 + 0.5 * 58.124);  // mass fraction of propane
    EXPECT_NEAR(DVsatliqT_MBWR(-10), std::sqrt(dvl3 * dvl5), 1e-15);
    EXPECT_NEAR(DVsatgasT_MBWR(-10), std::sqrt(dvg3 * dvg5), 1e-17);
    EXPECT_NEAR(TCsatliqT_MBWR(-10), w3 * tcl3 + (1 - w3) * tcl5, 1e-14);
    EXPECT_NEAR(TCsatgasT_MBWR(-10), w3 * tcg3 + (1 - w3) * tcg5, 1e-15);
    EXPECT_NEAR(STsatliqT_MBWR(-10), 0.5 * (st3 + st5), 1e-15);
    EXPECT_NE(DVsatliqT_MBWR(-10), dvl6);  // not propylene's
    // The wet-region mix of the combined values.
    EXPECT_NEAR(DVxTX_MBWR(-10, 0.25), 0.75 * std::sqrt(dvl3 * dvl5) + 0.25 * std::sqrt(dvg3 * dvg5), 1e-15);
    EXPECT_EQ(hxlibStatus, 0);
    // The range the components share: isobutane's ends 38 K above propane's.
    const HxRecordLimits lim = ConstRecordLimits_MBWR();
    EXPECT_DOUBLE_EQ(lim.dvliqMin, -100.0);
    EXPECT_NEAR(lim.dvliqMax, 94.74, 0.01);
}

TEST_F(MbwrTransport, GasCorrelationsOverThePropaneRecord)
{
    // Hand-worked from the correlations' published forms with propane's
    // record (Tc 369.8 K, Pc 4.2455 MPa, M 44.097, w 0.152, Zc 0.281,
    // Vc = R Zc Tc / (M Pc)), at 300 K and 1 bar with the gas volume
    // 0.55703113 m3/kg and the ideal-gas cv 1494.7096 J/(kg K) that the
    // package gives there.
    ASSERT_EQ(select("R290"), 0);
    const double T = 300.0, p = 1e5;
    EXPECT_NEAR(VgasTP_MBWR(T, p), 0.55703113, 1e-8);
    EXPECT_NEAR(CV0gasT_MBWR(T), 1494.709561, 1e-5);
    EXPECT_LT(rel(DVgasLowPres_MBWR(T), 8.40771680e-06), 1e-8);
    EXPECT_LT(rel(DVgasJossiStielThodos_MBWR(T, p), 8.73837826e-06), 1e-7);
    EXPECT_LT(rel(DVgasBruleStarling_MBWR(T, p), 8.26905434e-06), 1e-7);
    EXPECT_LT(rel(TCgasDiluteElyHanleyT_MBWR(T), 0.0188633728), 1e-7);
    EXPECT_EQ(hxlibStatus, 0);
    // Against measurements: propane at 300 K and 0.1 MPa, 8.26 uPa s (Vogel
    // et al. 1998) and 18.3 mW/(m K) (Marsh et al. 2002).
    EXPECT_LT(rel(DVgasBruleStarling_MBWR(T, p), 8.26e-6), 0.03);
    EXPECT_LT(rel(TCgasChung_MBWR(T, p), 0.0183), 0.05);
    EXPECT_LT(rel(TCgasElyHanleyTP_MBWR(T, p), 0.0183), 0.08);
}

TEST_F(MbwrTransport, GasCorrelationsOfAMixtureUseThePseudoCriticalConstants)
{
    ASSERT_EQ(select("HK1"), 0);
    double tc, pc, w, zc, vc;
    ASSERT_EQ(TP_pseudo(mbwrZ, &tc, &pc, &w, &zc, &vc), 0);
    // Lucas's low-pressure viscosity over (tc, pc, M) by hand.
    const double M = 0.5 * 44.097 + 0.5 * 58.124, T = 300.0;
    const double Tr = T / tc;
    const double L = 0.807 * std::pow(Tr, 0.618) - 0.357 * std::exp(-0.449 * Tr) + 0.340 * std::exp(-4.058 * Tr) + 0.018;
    const double xi = std::pow(tc, 1.0 / 6) * std::pow(8314.3, 1.0 / 6) * std::cbrt(6.023e26) /
                      (std::pow(pc, 2.0 / 3) * std::sqrt(M));
    EXPECT_LT(rel(DVgasLowPres_MBWR(T), L / xi), 1e-12);
    EXPECT_EQ(hxlibStatus, 0);

    // With no equation of state selected the package has no pseudo-critical
    // constants: its code, 1, stands in the status word.
    const int thermo = tpPkg.thermo;
    tpPkg.thermo = 0;
    hxlibStatus = 0;
    DVgasLowPres_MBWR(T);
    EXPECT_EQ(hxlibStatus, 1);
    hxlibStatus = 0;
    Tcrit_MBWR();
    EXPECT_EQ(hxlibStatus, 1);
    tpPkg.thermo = thermo;
}

TEST_F(MbwrTransport, TheLibraryRefusesConductivityOption1)
{
    R_SetTunit("C");
    R_SetPunit("Pa");
    ASSERT_EQ(select("R290"), 0);
    R_SetTCgasCorr(1);
    R_TCgasTP(20.0, 1e5);
    EXPECT_EQ(R_Status(), 1);
    for (int option : {2, 3}) {
        R_SetTCgasCorr(option);
        const double v = R_TCgasTP(20.0, 1e5);
        EXPECT_EQ(R_Status(), 0) << option;
        EXPECT_GT(v, 0.01);
        EXPECT_LT(v, 0.03);
    }
}
