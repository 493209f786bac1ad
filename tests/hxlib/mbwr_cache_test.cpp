// MBWR adapter: the kept saturation points and range limits answer only for
// the fluid, the composition and the coefficients they were found with.
#include "mbwr_support.h"

#include <string>
#include <vector>

#include "mbwr/mbwr_int.h"
#include "mixture/mixture_internal.h"

namespace {

struct Fluid {
    const char* what;
    const char* row;
    double fraction;  // of R290 in the user mixture HK0 (row "HK0")
    // Whether the fluid's lowest enthalpy lies below -130 and -115 kJ/kg.
    bool below130, below115;
};

// Pure fluids, a built-in mixture and two user mixtures of the same two
// components in other proportions, with their lowest enthalpies (at the
// lowest saturation temperature and 1e-4 Pa): R290 -180 kJ/kg, R600a -94,
// HK3 -112, HK0 -104 and -121, R1270 -150.
const Fluid kFluids[] = {
    {"R290", "R290", 0, true, true},
    {"R600a", "R600a", 0, false, false},
    {"HK3", "HK3", 0, false, false},
    {"HK0 30 % R290", "HK0", 0.3, false, false},
    {"HK0 70 % R290", "HK0", 0.7, false, true},
    {"R1270", "R1270", 0, true, true},
};

int selectFluid(const Fluid& f)
{
    if (std::string(f.row) == "HK0") {
        hxlibMixture.count = 2;
        hxlibMixture.index[0] = R_lookupRefrig("R290");
        hxlibMixture.index[1] = R_lookupRefrig("R600a");
        hxlibMixture.fraction[0] = f.fraction;
        hxlibMixture.fraction[1] = 1.0 - f.fraction;
    }
    return R_SelRefr(R_lookupRefrig(f.row));
}

// One temperature, one pressure and one enthalpy for every fluid, so that a
// kept point of one fluid lies exactly where the next fluid is asked.
constexpr double kT = 260.0, kP = 300000.0, kH = 150000.0;

struct Answers {
    std::vector<double> value;
    std::vector<int> status;
};

// The saturation and any-phase calls in a given order (0 or 1), each with
// the status it left.
Answers ask(int order)
{
    using Call = double (*)();
    const Call calls[] = {
        [] { return PsatliqT_MBWR(kT); },
        [] { return PsatgasT_MBWR(kT); },
        [] { return TsatliqP_MBWR(kP); },
        [] { return TsatgasP_MBWR(kP); },
        [] { return HsatliqT_MBWR(TsatliqP_MBWR(kP)); },
        [] { return HsatgasT_MBWR(TsatgasP_MBWR(kP)); },
        [] { return TxHP_MBWR(kH, kP); },
        [] { return TxHP_MBWR(0.5 * (HsatliqT_MBWR(kT) + HsatgasT_MBWR(kT)), PsatliqT_MBWR(kT)); },
        [] { return TxSP_MBWR(1500.0, kP); },
        // Enthalpies between the fluids' lowest ones (calls 9 and 10): some
        // fluids take them, some reject them as out of range.
        [] { return TxHP_MBWR(-130000.0, kP); },
        [] { return TxHP_MBWR(-115000.0, kP); },
    };
    constexpr int n = sizeof calls / sizeof calls[0];
    Answers a;
    a.value.assign(n, 0.0);
    a.status.assign(n, 0);
    for (int k = 0; k < n; ++k) {
        const int i = order == 0 ? k : n - 1 - k;
        hxlibStatus = 0;
        a.value[i] = calls[i]();
        a.status[i] = hxlibStatus;
    }
    return a;
}

}  // namespace

// Each fluid's answers, found with that fluid alone selected, come back when
// the fluids are taken in turn and asked in another order: with the same
// status, and within the iterations' tolerances (a kept point answers a
// question a fresh iteration would answer within them), far closer than any
// two of the fluids are to each other.
TEST_F(MbwrTest, KeptPointsAnswerForTheirOwnFluidOnly)
{
    std::vector<Answers> own;
    for (const Fluid& f : kFluids) {
        ASSERT_EQ(selectFluid(f), 0) << f.what;
        own.push_back(ask(0));
        // Each fluid checks against its own range, whichever was asked before.
        EXPECT_EQ(own.back().status[9], f.below130 ? 0 : 10) << f.what;
        EXPECT_EQ(own.back().status[10], f.below115 ? 0 : 10) << f.what;
    }
    for (int round = 0; round < 2; ++round) {
        for (std::size_t k = 0; k < std::size(kFluids); ++k) {
            SCOPED_TRACE(kFluids[k].what);
            ASSERT_EQ(selectFluid(kFluids[k]), 0);
            const Answers again = ask(1 - round);
            for (std::size_t i = 0; i < again.value.size(); ++i) {
                EXPECT_NEAR(again.value[i], own[k].value[i], 1e-7 * std::fabs(own[k].value[i])) << "call " << i;
                EXPECT_EQ(again.status[i], own[k].status[i]) << "call " << i;
            }
        }
    }
    // Neighbours differ, so that an answer for the wrong fluid would show.
    for (std::size_t k = 1; k < own.size(); ++k)
        for (int i : {0, 2})
            EXPECT_GT(std::fabs(own[k].value[i] - own[k - 1].value[i]), 1e-4 * std::fabs(own[k].value[i]));
}

// A changed coefficient of the package is a fluid of its own: nothing kept
// for the old value answers for it.
TEST_F(MbwrTest, KeptPointsFollowChangedCoefficients)
{
    ASSERT_EQ(select("R290"), 0);
    const double p = PsatliqT_MBWR(kT), T = TsatliqP_MBWR(kP), hLow = HsatliqT_MBWR(T);
    TxHP_MBWR(kH, kP);
    const double omega = tpComp[3].omega;
    tpComp[3].omega = omega + 0.02;
    const double p2 = PsatliqT_MBWR(kT), T2 = TsatliqP_MBWR(kP);
    tpComp[3].omega = omega;
    // A larger acentric factor: a lower vapour pressure below the critical point.
    EXPECT_LT(p2, 0.99 * p);
    EXPECT_GT(T2, T + 0.1);
    EXPECT_EQ(PsatliqT_MBWR(kT), p);
    EXPECT_EQ(HsatliqT_MBWR(TsatliqP_MBWR(kP)), hLow);
    EXPECT_EQ(hxlibStatus, 0);
}

// The lowest bubble pressure (at the lowest saturation temperature) is kept
// for the fluid once found, and follows a changed coefficient; an iteration
// that fails there is not kept: it fails, and says so, at every call.
TEST_F(MbwrTest, LowestBubblePressureKeptOnlyWhenFound)
{
    ASSERT_EQ(select("R290"), 0);
    const double p = Psatmin_MBWR();
    EXPECT_EQ(hxlibStatus, 0);
    EXPECT_EQ(p, PsatliqT_MBWR(Tsatmin_MBWR()));
    PsatliqT_MBWR(kT);  // another point on the bubble line between
    EXPECT_EQ(Psatmin_MBWR(), p);
    const double omega = tpComp[3].omega;
    tpComp[3].omega = omega + 0.02;
    EXPECT_LT(Psatmin_MBWR(), 0.9 * p);
    tpComp[3].omega = omega;
    EXPECT_EQ(Psatmin_MBWR(), p);
    EXPECT_EQ(hxlibStatus, 0);

    // A critical temperature below the lowest saturation temperature: no
    // saturation there.
    const double Tc = tpComp[3].Tc;
    tpComp[3].Tc = 80.0;
    const std::string report = "err = 1\nrout = TP_Ch_BDP\nerrtext = Temperature above pseudo-critical temperature\n"
                               "err = 9\nrout = TP_budep\nerrtext = The k-values approaching unity, trivial solution\n\n";
    for (int call = 0; call < 2; ++call) {
        hxlibStatus = 0;
        testing::internal::CaptureStdout();
        Psatmin_MBWR();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), report) << call;
        EXPECT_EQ(hxlibStatus, 1) << call;
    }
    tpComp[3].Tc = Tc;
}
