// The gas of every fitted MH0 record over the whole range its searches use:
// from the dew point up to the record's highest gas temperature (tsatmax +
// 200 K). The ideal-gas heat capacity stays positive there, the enthalpy at a
// fixed pressure rises with the temperature, and the temperature found again
// from that enthalpy is the one it came from. Published superheated states
// check the strongly superheated gas of ammonia and the low-pressure gas of
// R123.
#include <cmath>

#include "mh0_support.h"

namespace {

constexpr int kMh0R123 = 12;

using Mh0GasRange = Mh0Fixture;

}  // namespace

TEST_F(Mh0GasRange, EnthalpyRisesAndInvertsUpToTheHighestGasTemperature)
{
    for (const MH0ConstRecord& rec : mh0Records) {
        if (!rec.supplied || rec.id == 0) continue;
        SCOPED_TRACE(rec.name);
        select(rec.id);
        const double ttop = rec.tsatmax + 200.0;
        for (double t = rec.tsatmin - 1.0; t <= ttop; t += 5.0) {
            EXPECT_GT(CV0gas_MH0(t), 0.0) << "t=" << t;
            ASSERT_EQ(hxlibStatus, 0) << "t=" << t;
        }
        // dew pressures from the bottom, the middle and the top of the range
        const double span = rec.tsatmax - rec.tsatmin;
        for (double ts : {rec.tsatmin + 5.0, rec.tsatmin + 0.5 * span, rec.tsatmax - 10.0}) {
            const double p = Psat_MH0(ts);
            double hPrev = -1e300;
            for (double t = ts + 2.0; t <= ttop; t += 7.0) {
                const double h = Hgas_MH0(t, p);
                ASSERT_EQ(hxlibStatus, 0) << "ts=" << ts << " t=" << t;
                EXPECT_GT(h, hPrev) << "ts=" << ts << " t=" << t;
                hPrev = h;
                const double back = TgasH_MH0(h, p);
                // TgasH stops within 2 J/kg of the enthalpy
                EXPECT_NEAR(back, t, 0.05) << "ts=" << ts << " t=" << t;
                EXPECT_EQ(hxlibStatus, 0) << "ts=" << ts << " t=" << t;
            }
        }
    }
}

TEST_F(Mh0GasRange, R123GasFiveKelvinSuperheatedThroughTheRFunctions)
{
    // 0.33 bar is the dew pressure of R123 at about 1 degC; the gas 5 K
    // above it comes back from its enthalpy and its entropy.
    select(kMh0R123);
    const double p = 0.33e5;
    const double ts = Tsat_MH0(p);
    for (double dt : {5.0, 40.0, 150.0, 350.0}) {
        const double t = ts + dt;
        const double h = Hgas_MH0(t, p);
        EXPECT_NEAR(TxH_MH0(h, p), t, 0.05) << "dt=" << dt;
        const double s = Sgas_MH0(t, p);
        EXPECT_NEAR(HgasS_MH0(s, p), h, 0.002 * std::fabs(h)) << "dt=" << dt;
        EXPECT_EQ(hxlibStatus, 0) << "dt=" << dt;
    }
}

TEST_F(Mh0GasRange, PublishedStronglySuperheatedStates)
{
    // Reference equations of state (ammonia: Gao et al., J. Phys. Chem. Ref.
    // Data 2020; R123: Younglove and McLinden, J. Phys. Chem. Ref. Data 23
    // (1994)), IIR reference state; h in kJ/kg and rho in kg/m3 of the gas at
    // the dew pressure of Tsat. The enthalpy rise from the first state of
    // each pair within 1 %, the densities within 0.5 %.
    struct State {
        int id;
        double pBar, t, h, rho;
    };
    const State rows[][2] = {
        // ammonia near 12 bar (dew point 30 degC): 32 and 100 degC
        {{kMh0R717, 11.66536, 32.0, 1492.624, 8.94545}, {kMh0R717, 11.66536, 100.0, 1678.342, 6.76518}},
        // ammonia at the dew pressure of 40 degC: 45 and 140 degC
        {{kMh0R717, 15.54533, 45.0, 1507.248, 11.67647}, {kMh0R717, 15.54533, 140.0, 1768.474, 8.10255}},
        // R123 near 0.2 bar (dew point -10 degC): 2 and 30 K superheat
        {{kMh0R123, 0.2024695, -8.0, 376.720, 1.423527}, {kMh0R123, 0.2024695, 20.0, 395.010, 1.282117}},
    };
    for (const auto& pair : rows) {
        select(pair[0].id);
        double h[2];
        for (int i = 0; i < 2; ++i) {
            const State& s = pair[i];
            h[i] = Hgas_MH0(s.t, s.pBar * 1e5) * 1e-3;
            EXPECT_NEAR(1.0 / Vgas_MH0(s.t, s.pBar * 1e5), s.rho, 0.005 * s.rho) << record(s.id).name << " t=" << s.t;
            EXPECT_EQ(hxlibStatus, 0);
        }
        const double rise = pair[1].h - pair[0].h;
        EXPECT_NEAR(h[1] - h[0], rise, 0.01 * rise) << record(pair[0].id).name << " p=" << pair[0].pBar;
    }
}
