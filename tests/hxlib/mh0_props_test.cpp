// MH0 property routines: the inversions return the state they were given,
// the two-phase rules mix the saturated states, the any-phase routines pick
// the phase.
#include <cmath>

#include "mh0_support.h"

using Mh0Props = Mh0Fixture;

TEST_F(Mh0Props, InversionsReturnTheStateTheyWereGiven)
{
    for (int id : {kMh0R717, kMh0R22}) {
        select(id);
        const char* name = record(id).name;
        for (double ts : {-30.0, 10.0, 40.0}) {
            const double p = Psat_MH0(ts);
            const double t = ts + 35.0;
            EXPECT_NEAR(TgasH_MH0(Hgas_MH0(t, p), p), t, 0.02) << name;
            EXPECT_NEAR(TgasS_MH0(Sgas_MH0(t, p), p), t, 0.05) << name;
            EXPECT_NEAR(TgasV_MH0(Vgas_MH0(t, p), p), t, 0.02) << name;
            EXPECT_NEAR(HgasS_MH0(Sgas_MH0(t, p), p) / Hgas_MH0(t, p), 1.0, 1e-4) << name;
            EXPECT_NEAR(PgasS_MH0(t, Sgas_MH0(t, p)) / p, 1.0, 1e-4) << name;
            EXPECT_NEAR(TgasSV_MH0(SgasV_MH0(t, Vgas_MH0(t, p)), Vgas_MH0(t, p)), t, 0.02) << name;
            EXPECT_NEAR(TliqH_MH0(Hliq_MH0(ts)), ts, 0.02) << name;
            EXPECT_NEAR(TliqS_MH0(Sliq_MH0(ts)), ts, 0.05) << name;
            EXPECT_NEAR(TsatgasS_MH0(Ssatgas_MH0(ts)), ts, 0.02) << name;
            EXPECT_NEAR(TsatgasV_MH0(Vsatgas_MH0(ts)), ts, 0.05) << name;
            EXPECT_EQ(hxlibStatus, 0) << name << " ts=" << ts;
        }
    }
}

TEST_F(Mh0Props, EntropyFromTemperatureAndEnthalpyInEveryPhase)
{
    select(kMh0R717);
    const double t = 20.0, p = Psat_MH0(t);
    // gas: the volume search starts inside the volume limits, so a valid
    // state reports no failure
    const double hg = Hgas_MH0(60.0, p);
    EXPECT_NEAR(SxTH_MH0(60.0, hg), Sgas_MH0(60.0, p), 0.5);
    EXPECT_EQ(hxlibStatus, 0);
    // wet
    const double hl = Hliq_MH0(t), hv = Hsatgas_MH0(t);
    const double sl = Sliq_MH0(t), sv = Ssatgas_MH0(t);
    EXPECT_NEAR(SxTH_MH0(t, 0.75 * hl + 0.25 * hv), 0.75 * sl + 0.25 * sv, 1e-6);
    EXPECT_DOUBLE_EQ(SxTH_MH0(t, hv), sv);
    // above the saturation range always the gas branch
    const double tHot = mh0Cur->tsatmax + 20.0;
    EXPECT_NEAR(SxTH_MH0(tHot, Hgas_MH0(tHot, 5e5)), Sgas_MH0(tHot, 5e5), 0.5);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Mh0Props, TwoPhaseRules)
{
    select(kMh0R22);
    const double t = 10.0;
    const double hl = Hliq_MH0(t), hg = Hsatgas_MH0(t);
    EXPECT_EQ(Xlqgs_MH0(t, hl - 1000.0), 0.0);
    EXPECT_EQ(Xlqgs_MH0(t, hg + 1000.0), 1.0);
    EXPECT_NEAR(Xlqgs_MH0(t, 0.5 * (hl + hg)), 0.5, 1e-9);
    EXPECT_GT(Hlqgs_MH0(t, 1.2), hg);
    EXPECT_NEAR(Hlqgs_MH0(t, 0.0), hl, 1e-6);
    EXPECT_EQ(Slqgs_MH0(t, 1.0), Ssatgas_MH0(t));
    EXPECT_EQ(Slqgs_MH0(t, 0.0), Sliq_MH0(t));
    // inside the wet region the given pressure does not count
    EXPECT_EQ(Hx_MH0(t, 2e5, 0.5), Hx_MH0(t, 9e5, 0.5));
    EXPECT_NEAR(Hx_MH0(t, 2e5, 0.5), 0.5 * (hl + hg), 1e-6);
    EXPECT_NEAR(Vx_MH0(t, 2e5, 0.5), 0.5 * (Vliq_MH0(t) + Vsatgas_MH0(t)), 1e-12);
}

TEST_F(Mh0Props, AnyPhaseRoutinesPickThePhase)
{
    select(kMh0R717);
    const double p = Psat_MH0(0.0);
    const double ts = Tsat_MH0(p);
    const double hl = Hliq_MH0(ts), hg = Hsatgas_MH0(ts);
    EXPECT_EQ(TxH_MH0(hg, p), ts);
    EXPECT_EQ(TxH_MH0(0.5 * (hl + hg), p), ts);
    EXPECT_NEAR(TxH_MH0(Hgas_MH0(30.0, p), p), 30.0, 0.02);
    EXPECT_NEAR(TxH_MH0(Hliq_MH0(-20.0), p), -20.0, 0.02);
    const double sl = Sliq_MH0(ts), sg = Sgas_MH0(ts, p);
    EXPECT_NEAR(HxS_MH0(0.5 * (sl + sg), p), 0.5 * (hl + hg), 1.0);
    EXPECT_NEAR(TxS_MH0(Sgas_MH0(30.0, p), p), 30.0, 0.05);
    const double vl = Vliq_MH0(0.0), vg = Vsatgas_MH0(0.0);
    EXPECT_NEAR(HxV_MH0(0.5 * (vl + vg), 0.0), 0.5 * (hl + hg), 1.0);
    EXPECT_NEAR(PxV_MH0(2.0 * vg, 0.0), Pgas_MH0(0.0, 2.0 * vg), 1e-6);
    EXPECT_EQ(PxV_MH0(0.5 * vg, 0.0), Psat_MH0(0.0));
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Mh0Props, HeatCapacities)
{
    select(kMh0R717);
    const double p = Psat_MH0(0.0);
    // below the saturation temperature of p: the 1 K difference at saturation
    const double ts = Tsat_MH0(p) + 0.5;
    const double pHigh = Psat_MH0(ts);
    EXPECT_EQ(CPgas_MH0(ts - 10.0, pHigh), Hgas_MH0(Tsat_MH0(pHigh) + 1.0, pHigh) - Hgas_MH0(Tsat_MH0(pHigh), pHigh));
    // published: ammonia gas at 1 bar and 50 degC about 2.16 kJ/(kg K);
    // saturated liquid at 0 degC about 4.62 kJ/(kg K)
    EXPECT_NEAR(CPgas_MH0(50.0, 1e5), 2160.0, 0.03 * 2160.0);
    EXPECT_NEAR(CPliq_MH0(0.0), 4617.0, 0.05 * 4617.0);
    // CPliq checks t + 2.5 against tsatmin - 1 .. tsatmax + 2.5
    hxlibStatus = 0;
    EXPECT_EQ(CPliq_MH0(mh0Cur->tsatmin - 3.6), -1.0);
    EXPECT_EQ(hxlibStatus, 10);
    hxlibStatus = 0;
    EXPECT_EQ(CPliq_MH0(mh0Cur->tsatmax + 0.1), -1.0);
    EXPECT_EQ(hxlibStatus, 11);
}
