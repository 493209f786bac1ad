// MBWR adapter: the kept saturation points and range limits answer only for
// the fluid, the composition and the coefficients they were found with, and
// only the question they were found for.
#include "mbwr_support.h"

#include <cstring>
#include <functional>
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

// Each fluid's answers, found with that fluid alone selected, come back bit
// for bit with the same status when the fluids are taken in turn and asked
// in another order (a kept answer is the iteration's own answer to the same
// question).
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
                EXPECT_EQ(again.value[i], own[k].value[i]) << "call " << i;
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

// A property at the bubble or dew temperature just found at p is worked out
// at that temperature (its bubble or dew pressure solved for), never taken
// from the point found: the iteration at the temperature may end otherwise.
// Each question gets, right after the call before it, the answer, status
// and printed lines it gets with nothing kept. Propane with a fifth of
// n-butane and a tenth of nitrogen at its bubble pressure at -138 degC (whose
// bubble temperature iteration ends far above the row's range, and whose dew
// point lies above the pseudo-critical temperature), and the pure fluids
// near their critical points.
TEST_F(MbwrTest, AQuestionGetsItsOwnAnswerWhateverWasAskedBefore)
{
    struct Case {
        const char* row;
        double T;  // K: the call before asks the bubble pressure there ...
        // ... and the question is asked at that pressure
        std::function<double(double p)> question;
    };
    const double hWet = 423564.34;
    const Case cases[] = {
        {"HK0", 135.15, [](double p) { return TsatliqP_MBWR(p); }},
        {"HK0", 135.15, [&](double p) { return TxHP_MBWR(hWet, p); }},
        {"HK0", 135.15, [](double p) { return HsatliqT_MBWR(TsatliqP_MBWR(p)); }},
        {"R170", 305.3, [](double p) { return HsatliqT_MBWR(TsatliqP_MBWR(p)); }},
        {"R170", 305.3, [](double p) { return TxHP_MBWR(HsatliqT_MBWR(305.3) - 1000.0, p); }},
        {"R1270", 364.8, [](double p) { return HsatgasT_MBWR(TsatgasP_MBWR(p)); }},
        {"R1270", 364.8, [](double p) { return TxHP_MBWR(HsatgasT_MBWR(364.8) + 1000.0, p); }},
    };
    struct Answer {
        double value;
        int status;
        std::string printed;
    };
    // The call before, then the question: its answer.
    auto answer = [](const Case& c) {
        hxlibMixture = HxMixture{3, {R_lookupRefrig("R290"), R_lookupRefrig("R600"), R_lookupRefrig("R728")},
                                 {0.7, 0.2, 0.1}};
        EXPECT_EQ(select(c.row), 0);
        testing::internal::CaptureStdout();
        const double p = PsatliqT_MBWR(c.T);
        testing::internal::GetCapturedStdout();
        testing::internal::CaptureStdout();
        hxlibStatus = 0;
        Answer a{c.question(p), hxlibStatus, ""};
        a.printed = testing::internal::GetCapturedStdout();
        return a;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        MBWRSetKeeping(false);
        const Answer plain = answer(c);
        MBWRSetKeeping(true);
        const Answer kept = answer(c);
        EXPECT_EQ(std::memcmp(&kept.value, &plain.value, sizeof plain.value), 0) << kept.value << " " << plain.value;
        EXPECT_EQ(kept.status, plain.status);
        EXPECT_EQ(kept.printed, plain.printed);
    }
    MBWRSetKeeping(true);
}
