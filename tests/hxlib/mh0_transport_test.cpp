// MH0 transport and surface-tension routines: the temperature fits with the
// extrapolation options, the wet-region mixtures and the hand-over to the
// dense-gas correlations.
#include <cmath>

#include "mh0_support.h"

using Mh0Transport = Mh0Fixture;

namespace {

// R22's liquid-viscosity fit as published with the record, Pa s, t degC.
double r22LiquidViscosity(double t)
{
    const double T = t + 273.15;
    return 1e-6 * std::exp(-0.9402 + 2626.3 / T - 248220.0 / (T * T));
}

}  // namespace

TEST_F(Mh0Transport, R22LiquidViscosityFitAndItsExtrapolation)
{
    select(kMh0R22);
    EXPECT_NEAR(DVsatliqT_MH0(0.0), r22LiquidViscosity(0.0), 1e-12);
    EXPECT_NEAR(DVsatliqT_MH0(0.0), 2.1e-4, 0.05e-4);
    EXPECT_EQ(hxlibStatus, 0);

    // 50 degC lies above the fit's 313 K
    const double v1 = r22LiquidViscosity(37.85), v2 = r22LiquidViscosity(38.85);
    struct {
        int option;
        double expected;
    } cases[] = {
        {HX_EXT_EXTRA, v1 + (50.0 - 37.85) * (v2 - v1)},
        {HX_EXT_LIMIT, r22LiquidViscosity(39.85)},
        {HX_EXT_EXTEND, r22LiquidViscosity(50.0)},
        {HX_EXT_NONE, -1.0},
    };
    for (const auto& c : cases) {
        hxlibExtOption = c.option;
        hxlibStatus = 0;
        EXPECT_NEAR(DVsatliqT_MH0(50.0), c.expected, 1e-12) << "option " << c.option;
        EXPECT_EQ(hxlibStatus, 11) << "option " << c.option;
    }
    // with checking off: the fit itself, no status
    hxlibInputCheck = 0;
    hxlibExtOption = HX_EXT_NONE;
    hxlibStatus = 0;
    EXPECT_NEAR(DVsatliqT_MH0(50.0), r22LiquidViscosity(50.0), 1e-12);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Mh0Transport, WetRegionMixesTheSaturatedValues)
{
    select(kMh0R717);
    const double t = 10.0;
    EXPECT_EQ(DVx_MH0(t, 1.0), DVsatgasT_MH0(t));
    EXPECT_EQ(DVx_MH0(t, 0.0), DVsatliqT_MH0(t));
    EXPECT_EQ(TCx_MH0(t, 1.0), TCsatgasT_MH0(t));
    EXPECT_NEAR(TCx_MH0(t, 0.25), 0.75 * TCsatliqT_MH0(t) + 0.25 * TCsatgasT_MH0(t), 1e-15);
    EXPECT_NEAR(DVx_MH0(t, 0.5), 0.5 * (DVsatliqT_MH0(t) + DVsatgasT_MH0(t)), 1e-15);
    // outside the older vapour range: 0.0, not the failure value
    EXPECT_EQ(DVx_MH0(mh0Cur->dvgasTmax + 1.0, 0.5), 0.0);
    EXPECT_EQ(hxlibStatus, 11);
}

TEST_F(Mh0Transport, OlderCorrelationsServeWhereTheirRangesHold)
{
    // The older correlations stay within a few per cent of the published
    // values (ammonia at 0 degC: liquid 1.702e-4 Pa s and 0.5594 W/(m K),
    // vapour 9.056e-6 Pa s and 0.02337 W/(m K)).
    select(kMh0R717);
    EXPECT_NEAR(DVliq_MH00(0.0) / 1.702e-4, 1.0, 0.03);
    EXPECT_NEAR(DVgas_MH00(0.0) / 9.056e-6, 1.0, 0.03);
    EXPECT_NEAR(TCliq_MH00(0.0) / 0.5594, 1.0, 0.03);
    EXPECT_NEAR(TCgas_MH00(0.0) / 0.02337, 1.0, 0.05);
    EXPECT_EQ(hxlibStatus, 0);
    hxlibExtOption = HX_EXT_LIMIT;
    EXPECT_EQ(DVgas_MH00(mh0Cur->dvgasTmax + 5.0), DVgas_MH00(mh0Cur->dvgasTmax));
}

TEST_F(Mh0Transport, VapourFitsMarkedDenseGasHandOverAtTheSaturationPressure)
{
    MH0ConstRecord rec = record(kMh0R22);
    rec.dvgasFit.form = -2;
    rec.tcgasFit.form = -2;
    MH0UseRecord(&rec);
    EXPECT_EQ(DVsatgasT_MH0(10.0), DVgasBruleStarling_MH0(10.0, Psat_MH0(10.0)));
    EXPECT_EQ(TCsatgasT_MH0(-5.0), TCgasElyHanleyTP_MH0(-5.0, Psat_MH0(-5.0)));
    EXPECT_EQ(hxlibStatus, 0);
}
