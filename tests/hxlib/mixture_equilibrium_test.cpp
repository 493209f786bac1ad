// Mixture package: bubble and dew points, the pseudo-pure saturation
// estimates, the flash and the phase ordering.

#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "mixture_support.h"

namespace {

using MixtureEquilibrium = MixtureTest;

const TPComp kPropane = {0, 0, 0, 1, 0, 0, 0};
const TPComp kIsobutane = {0, 0, 0, 0, 0, 1, 0};
const TPComp kHalfHalf = {0, 0, 0, 0.5, 0, 0.5, 0};

double sum(const TPComp& z)
{
    double s = 0.0;
    for (double v : z) s += v;
    return s;
}

// Propane saturation pressures from the reference tables (bar); SRK with
// Soave's alpha stays within 2 % of them from -40 to 60 degC.
TEST_F(MixtureEquilibrium, PurePropaneVapourPressure)
{
    const struct {
        double T, p;
    } rows[] = {{233.15, 1.111212}, {253.15, 2.445183}, {273.15, 4.744575},
                {293.15, 8.364609}, {313.15, 13.694204}, {333.15, 21.167529}};
    for (const auto& r : rows) {
        double p = TP_psat(C3, r.T);
        TPComp x, y;
        ASSERT_EQ(TP_budep(r.T, &p, x, y, kPropane, 1.0), 0) << r.T;
        EXPECT_NEAR(rel(p / 1e5, r.p), 0.0, 0.02) << r.T;
    }
    EXPECT_EQ(output(), "");
}

TEST_F(MixtureEquilibrium, PurePropaneAtZeroCelsius)
{
    double pDew = 2e5, pBubble = 8e5;
    TPComp x, y;
    ASSERT_EQ(TP_budep(273.15, &pDew, x, y, kPropane, 1.0), 0);
    for (int i = 0; i < TP_NC; ++i) {
        EXPECT_DOUBLE_EQ(x[i], kPropane[i]);
        EXPECT_DOUBLE_EQ(y[i], kPropane[i]);
    }
    ASSERT_EQ(TP_budep(273.15, &pBubble, x, y, kPropane, 0.0), 0);
    // A pure fluid has one saturation pressure, whatever the vapour fraction.
    EXPECT_NEAR(rel(pBubble, pDew), 0.0, 1e-5);
    // Tables: 4.7446 bar; SRK lies about 0.5 % above.
    EXPECT_NEAR(rel(pDew, 474457.5), 0.005, 0.005);
    // Liquid and vapour roots have the same residual Gibbs energy there.
    TPOut gl, gv;
    TP_gres(273.15, pDew, kPropane, 1, gl, 0, 0, 0);
    TP_gres(273.15, pDew, kPropane, 2, gv, 0, 0, 0);
    EXPECT_NEAR(gl[0], gv[0], 1e-4 * TP_R * 273.15);
    EXPECT_LT(TP_zfac(273.15, pDew, kPropane, 1), 0.05);
    EXPECT_GT(TP_zfac(273.15, pDew, kPropane, 2), 0.8);

    // And back: the saturation temperature at that pressure.
    for (double w : {0.0, 1.0}) {
        double T = 250.0;
        ASSERT_EQ(TP_budet(&T, pDew, x, y, kPropane, w), 0);
        EXPECT_NEAR(T, 273.15, 0.001) << w;
    }
    EXPECT_EQ(output(), "");
}

TEST_F(MixtureEquilibrium, PropaneIsobutaneBubbleAndDew)
{
    const double T = 273.15;
    double pC3 = 4e5, pIC4 = 2e5, pBubble = 3e5, pDew = 3e5, pHalf = 3e5;
    TPComp x, y, xb, yb, xd, yd;
    ASSERT_EQ(TP_budep(T, &pC3, x, y, kPropane, 1.0), 0);
    ASSERT_EQ(TP_budep(T, &pIC4, x, y, kIsobutane, 1.0), 0);
    ASSERT_EQ(TP_budep(T, &pBubble, xb, yb, kHalfHalf, 0.0), 0);
    ASSERT_EQ(TP_budep(T, &pDew, xd, yd, kHalfHalf, 1.0), 0);
    ASSERT_EQ(TP_budep(T, &pHalf, x, y, kHalfHalf, 0.5), 0);
    EXPECT_LT(pIC4, pDew);
    EXPECT_LT(pDew, pHalf);
    EXPECT_LT(pHalf, pBubble);
    EXPECT_LT(pBubble, pC3);
    for (const TPComp* c : {&xb, &yb, &xd, &yd, &x, &y}) EXPECT_NEAR(sum(*c), 1.0, 1e-12);
    // The first bubble is richer in propane, the last drop poorer.
    EXPECT_NEAR(xb[C3], 0.5, 1e-6);
    EXPECT_GT(yb[C3], 0.6);
    EXPECT_NEAR(yd[C3], 0.5, 1e-6);
    EXPECT_LT(xd[C3], 0.4);
    // Mass balance of the half-evaporated feed.
    for (int i : {C3, IC4}) EXPECT_NEAR(0.5 * x[i] + 0.5 * y[i], kHalfHalf[i], 1e-5);

    // At the bubble point sum z_i K_i = 1 with the K-values of that state.
    TPKval K;
    int trivial = -1;
    ASSERT_EQ(TP_kvl(T, pBubble, xb, yb, K, &trivial, 0, 0, 0, 0), 0);
    EXPECT_EQ(trivial, 0);
    EXPECT_NEAR(0.5 * K[C3] + 0.5 * K[IC4], 1.0, 1e-5);
    for (int i : {C3, IC4}) EXPECT_NEAR(yb[i], K[i] * xb[i], 1e-5);

    // Bubble and dew temperatures at those pressures are the 273.15 K again.
    double Tb = 240.0, Td = 300.0;
    ASSERT_EQ(TP_budet(&Tb, pBubble, x, y, kHalfHalf, 0.0), 0);
    ASSERT_EQ(TP_budet(&Td, pDew, x, y, kHalfHalf, 1.0), 0);
    EXPECT_NEAR(Tb, T, 0.001);
    EXPECT_NEAR(Td, T, 0.001);
    EXPECT_EQ(output(), "");
}

TEST_F(MixtureEquilibrium, ArgumentErrors)
{
    const TPComp short9 = {0, 0, 0, 0.5, 0, 0.4, 0};
    const struct {
        bool temperature;
        double T, p;
        const TPComp* z;
        double w;
        const char* routine;
        const char* text;
    } rows[] = {
        {false, 273.15, 3e5, &kHalfHalf, 1.5, "TP_budep", "Parameter 'w' have illegal value\n"},
        {false, 273.15, 3e5, &kHalfHalf, -0.1, "TP_budep", "Parameter 'w' have illegal value\n"},
        {false, 50.0, 3e5, &kHalfHalf, 0.0, "TP_budep", "Temperature out of range\n"},
        {false, 1001.0, 3e5, &kHalfHalf, 0.0, "TP_budep", "Temperature out of range\n"},
        {true, 273.15, 9.1e7, &kHalfHalf, 0.0, "TP_budet", "Pressure out of range\n"},
        {true, 273.15, 0.0, &kHalfHalf, 0.0, "TP_budet", "Pressure out of range\n"},
        {true, 273.15, 3e5, &short9, 0.0, "TP_budet", "'z' does not sum to one\n"},
        {false, 273.15, 3e5, &short9, 1.0, "TP_budep", "'z' does not sum to one\n"},
    };
    for (const auto& r : rows) {
        double T = r.T, p = r.p;
        TPComp x = {}, y = {};
        const int rc = r.temperature ? TP_budet(&T, p, x, y, *r.z, r.w)
                                     : TP_budep(T, &p, x, y, *r.z, r.w);
        EXPECT_EQ(rc, 1);
        EXPECT_EQ(output(), mixErrorText(1, r.routine, r.text)) << r.text;
        EXPECT_EQ(T, r.T);  // left as passed in
        EXPECT_EQ(p, r.p);
    }
    // Without the start estimate the caller's phase compositions must sum to one.
    tpPkg.checking = 0;
    TPComp x = {0, 0, 0, 0.5, 0, 0.4, 0}, y = {0, 0, 0, 0.5, 0, 0.5, 0};
    double p = 3e5;
    EXPECT_EQ(TP_budep(273.15, &p, x, y, kHalfHalf, 0.0), 1);
    EXPECT_EQ(output(), mixErrorText(1, "TP_budep", "'x' does not sum to one\n"));
    x[IC4] = 0.5;
    y[C3] = 0.6;
    EXPECT_EQ(TP_budep(273.15, &p, x, y, kHalfHalf, 0.0), 1);
    EXPECT_EQ(output(), mixErrorText(1, "TP_budep", "'y' does not sum to one\n"));
}

// The pressure steps as the level-3 trace shows them.
TEST_F(MixtureEquilibrium, PressureStepAtMostHalvesOrDoubles)
{
    char dir[] = "/tmp/velomar_budep_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string log = std::string(dir) + "/TPLOG";
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    TP_setlog(3);
    TP_init(nullptr, TP_NC);
    for (int k = 1; k <= 6; ++k) TP_setinteraction(k - 1, 0, k, kMixKijN2[k - 1]);
    tpPkg.checking = 0;
    // Phase compositions near the dew point; starts far above and far below it.
    double pHigh = 8e5, pLow = 0.1e5;
    TPComp xa = {0, 0, 0, 0.2673, 0, 0.7327, 0}, ya = {0, 0, 0, 0.5, 0, 0.5, 0};
    TPComp xb = {0, 0, 0, 0.2673, 0, 0.7327, 0}, yb = {0, 0, 0, 0.5, 0, 0.5, 0};
    EXPECT_EQ(TP_budep(273.15, &pHigh, xa, ya, kHalfHalf, 1.0), 0);
    EXPECT_EQ(TP_budep(273.15, &pLow, xb, yb, kHalfHalf, 1.0), 0);
    TP_close();
    EXPECT_EQ(chdir(cwd), 0);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(log.c_str());
    rmdir(dir);
    EXPECT_NEAR(rel(pHigh, pLow), 0.0, 1e-5);
    EXPECT_NE(text.str().find("TP_budep at iteration 1 p = 400000.000000 f = "), std::string::npos)
        << text.str();
    EXPECT_NE(text.str().find("TP_budep at iteration 1 p = 20000.000000 f = "), std::string::npos);
}

TEST_F(MixtureEquilibrium, PseudoPureSaturation)
{
    double tpc = 0, ppc = 0, acf = 0, zpc = 0, vpc = 0;
    ASSERT_EQ(TP_pseudo(kPropane, &tpc, &ppc, &acf, &zpc, &vpc), 0);
    // For a pure fluid the pseudo-pure saturation is the saturation itself.
    double pSat = 4e5;
    TPComp x, y;
    TP_budep(273.15, &pSat, x, y, kPropane, 1.0);
    double T = 0.0;
    EXPECT_EQ(TP_puretsat(&T, pSat, kPropane, tpc, ppc), 0);
    EXPECT_NEAR(T, 273.15, 0.01);
    double p = 0.0;
    EXPECT_EQ(TP_purepsat(273.15, &p, kPropane, tpc, ppc), 0);
    EXPECT_NEAR(rel(p, pSat), 0.0, 1e-3);
    EXPECT_EQ(tpPkg.rootmode, 1);  // restored
    EXPECT_EQ(output(), "");

    // Close to the pseudo-critical point the critical values are the answer.
    EXPECT_EQ(TP_puretsat(&T, ppc - 1000.0, kPropane, tpc, ppc), 0);
    EXPECT_EQ(T, tpc);
    EXPECT_EQ(TP_purepsat(tpc - 0.01, &p, kPropane, tpc, ppc), 1);
    EXPECT_EQ(p, ppc);
    EXPECT_EQ(output(), "");
    // Beyond it there is no saturation.
    T = 200.0;
    EXPECT_EQ(TP_puretsat(&T, ppc + 1.0, kPropane, tpc, ppc), 1);
    EXPECT_EQ(T, 200.0);
    EXPECT_EQ(output(), mixErrorText(1, "TP_puretsat", "Pressure above pseudo critical pressure"));
    EXPECT_EQ(TP_purepsat(tpc + 1.0, &p, kPropane, tpc, ppc), 1);
    EXPECT_EQ(output(),
              mixErrorText(1, "TP_purepsat", "Temperature above pseudo critical temperature"));
}

// When no estimate can be made, the iteration starts from the caller's value.
TEST_F(MixtureEquilibrium, StartEstimateAbovePseudoCriticalPoint)
{
    double tpc = 0, ppc = 0, acf = 0, zpc = 0, vpc = 0;
    TP_pseudo(kHalfHalf, &tpc, &ppc, &acf, &zpc, &vpc);
    TPComp x = {}, y = {};
    double p = 3e6;
    EXPECT_EQ(TP_Ch_BDP(tpc + 1.0, &p, x, y, kHalfHalf, 0.0), 0);
    EXPECT_EQ(p, 3e6);
    EXPECT_EQ(output(), mixErrorText(1, "TP_Ch_BDP", "Temperature above pseudo-critical temperature"));
    double T = 400.0;
    EXPECT_EQ(TP_Ch_BDT(&T, ppc + 1e5, x, y, kHalfHalf, 0.0), 0);
    EXPECT_EQ(T, 400.0);
    EXPECT_EQ(output(), mixErrorText(1, "TP_Ch_BDT", "Pressure above pseudo-critical temperature"));
    for (int i = 0; i < TP_NC; ++i) {
        EXPECT_EQ(x[i], kHalfHalf[i]);
        EXPECT_EQ(y[i], kHalfHalf[i]);
    }
    // Below the estimates are the pseudo-pure saturation values.
    EXPECT_EQ(TP_Ch_BDP(273.15, &p, x, y, kHalfHalf, 0.0), 0);
    double pBubble = 3e5, pDew = 3e5;
    TP_budep(273.15, &pBubble, x, y, kHalfHalf, 0.0);
    TP_budep(273.15, &pDew, x, y, kHalfHalf, 1.0);
    EXPECT_GT(p, pDew);
    EXPECT_LT(p, pBubble);
}

// What the package keeps between calls (pseudo-critical points, mixing
// rules) changes no answer: with the keeping on, every bubble and dew point
// of pure feeds and mixtures, from the low end to past the pseudo-critical
// point (where the start estimates report), comes out bit for bit as with
// nothing kept, its phase compositions, step count and printed lines too,
// whichever feed and question came before.
TEST_F(MixtureEquilibrium, KeptValuesChangeNoAnswer)
{
    const TPComp feeds[] = {{0, 0, 0, 1, 0, 0, 0},      {0, 0, 0, 0, 0, 1, 0},        {0, 0, 0, 0.5, 0, 0.5, 0},
                            {0, 0, 0.05, 0.95, 0, 0, 0}, {0, 0, 0.2, 0.5, 0.3, 0, 0}, {0.1, 0, 0, 0.7, 0.2, 0, 0}};
    struct Answer {
        int rc, iter;
        double value;
        double x[TP_NC], y[TP_NC];
        std::string printed;
        // Bit for bit (a failed iteration's numbers may be no numbers).
        bool operator==(const Answer& o) const
        {
            return rc == o.rc && iter == o.iter && std::memcmp(&value, &o.value, sizeof value) == 0 &&
                   std::memcmp(x, o.x, sizeof x) == 0 && std::memcmp(y, o.y, sizeof y) == 0 && printed == o.printed;
        }
    };
    struct Question {
        const TPComp* z;
        double T, w;
        bool temperature;  // TP_budet at the pressure of TP_budep's answer
    };
    std::vector<Question> questions;
    for (const TPComp& z : feeds) {
        double tpc = 0, ppc = 0, acf = 0, zpc = 0, vpc = 0;
        ASSERT_EQ(TP_pseudo(z, &tpc, &ppc, &acf, &zpc, &vpc), 0);
        for (double Tr : {0.3, 0.6, 0.9, 0.99, 1.01})
            for (double w : {0.0, 1.0})
                for (bool temperature : {false, true}) questions.push_back({&z, Tr * tpc, w, temperature});
    }
    auto ask = [&](const Question& q) {
        Answer a = {};
        double p = 2e5;
        output();
        a.rc = TP_budep(q.T, &p, a.x, a.y, *q.z, q.w);
        a.iter = tpPkg.iter;
        a.value = p;
        if (q.temperature) {
            double T = 273.15;
            a.rc = TP_budet(&T, p, a.x, a.y, *q.z, q.w);
            a.iter = tpPkg.iter;
            a.value = T;
        }
        a.printed = output();
        return a;
    };
    TP_setkeeping(0);
    std::vector<Answer> plain;
    for (const Question& q : questions) plain.push_back(ask(q));
    TP_setkeeping(1);
    // In order, then backwards, then again in order: each time from what
    // the others left kept.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t k = 0; k < questions.size(); ++k) {
            const std::size_t i = round == 1 ? questions.size() - 1 - k : k;
            SCOPED_TRACE(testing::Message() << "question " << i << ", round " << round);
            EXPECT_TRUE(ask(questions[i]) == plain[i]);
        }
    }
    // Past the pseudo-critical point the start estimates report.
    int reported = 0;
    for (const Answer& a : plain) reported += !a.printed.empty();
    EXPECT_GT(reported, 0);
}

class MixtureFlash : public MixtureTest {
 protected:
    void SetUp() override
    {
        MixtureTest::SetUp();
        TP_hsref(3);
        tpPkg.checking = 0;
    }
    // A state between the bubble (3.13 bar) and dew (2.40 bar) pressures.
    static constexpr double T0 = 273.15, P0 = 2.7e5;
    TPJac jac = {};
};

TEST_F(MixtureFlash, IsothermalTwoPhase)
{
    TPComp x = {}, y = {};
    double T = T0, w = 0.5;
    int phase = -1;
    ASSERT_EQ(TP_flash(1, &T, P0, x, y, kHalfHalf, &w, &phase, 0.0, jac), 0);
    EXPECT_EQ(phase, 0);
    EXPECT_GT(w, 0.0);
    EXPECT_LT(w, 1.0);
    EXPECT_EQ(T, T0);
    for (int i = 0; i < TP_NC; ++i) EXPECT_NEAR((1 - w) * x[i] + w * y[i], kHalfHalf[i], 1e-8);
    // The phases are in equilibrium: y = K x with K of the phases found.
    TPKval K;
    int trivial = 0;
    TP_kvl(T, P0, x, y, K, &trivial, 0, 0, 0, 0);
    for (int i : {C3, IC4}) EXPECT_NEAR(y[i], K[i] * x[i], 1e-5);
    EXPECT_NEAR(jac[0], 0.0, 1e-5);
    EXPECT_EQ(output(), "");
}

TEST_F(MixtureFlash, IsenthalpicAndIsentropic)
{
    TPComp x = {}, y = {};
    double T = T0, w = 0.5;
    int phase = -1;
    ASSERT_EQ(TP_flash(1, &T, P0, x, y, kHalfHalf, &w, &phase, 0.0, jac), 0);
    const double H = (1 - w) * TP_enthalpy(T0, P0, x, 1) + w * TP_enthalpy(T0, P0, y, 2);
    const double S = (1 - w) * TP_entropy(T0, P0, x, 1) + w * TP_entropy(T0, P0, y, 2);
    const struct {
        int opt;
        double spec, start;
    } rows[] = {{2, H, T0 + 8.0}, {3, S, T0 - 8.0}};
    for (const auto& r : rows) {
        double T2 = r.start, w2 = 0.5;
        TPComp x2 = {}, y2 = {};
        ASSERT_EQ(TP_flash(r.opt, &T2, P0, x2, y2, kHalfHalf, &w2, &phase, r.spec, jac), 0);
        EXPECT_EQ(phase, 0);
        EXPECT_NEAR(T2, T0, 0.001) << r.opt;
        EXPECT_NEAR(w2, w, 1e-5) << r.opt;
    }
    EXPECT_EQ(output(), "");
}

TEST_F(MixtureFlash, SinglePhaseFeed)
{
    const struct {
        double T;
        int phase;
    } rows[] = {{250.0, 1}, {300.0, 2}};
    for (const auto& r : rows) {
        TPComp x = {}, y = {};
        double T = r.T, w = 0.5;
        int phase = -1;
        EXPECT_EQ(TP_flash(1, &T, P0, x, y, kHalfHalf, &w, &phase, 0.0, jac), 0);
        EXPECT_EQ(phase, r.phase);
        EXPECT_EQ(output(),
                  "In FL_method2, noutside >= 5\nOBS! Contact programmer (Error in TP_flash)\n");
    }
}

// A flash whose iteration ends without an answer is not reported as done.
TEST_F(MixtureFlash, FailedIterationIsReported)
{
    TPComp x = {}, y = {};
    double T = T0, w = 0.5;
    int phase = 7;
    const double H = TP_enthalpy(T0, P0, kHalfHalf, 1);
    EXPECT_EQ(TP_flash(2, &T, P0, x, y, kHalfHalf, &w, &phase, -10.0 * std::fabs(H), jac), 1);
    EXPECT_EQ(phase, 7);
    EXPECT_EQ(output(), "In FL_method2, temperature out of range\n"
                        "OBS! Contact programmer (Error in TP_flash)\n");
}

TEST_F(MixtureFlash, ArgumentsAndCheckingFlag)
{
    const TPComp short9 = {0, 0, 0, 0.5, 0, 0.4, 0};
    const struct {
        int opt;
        double T, p;
        const TPComp* z;
        std::string text;
    } rows[] = {
        {0, T0, P0, &kHalfHalf,
         mixErrorText(1, "TP_flash", "Parameter 'opt' have illegal value") +
             "In TP_flash, 'opt' have illegal value\n"},
        {1, 50.0, P0, &kHalfHalf, "In TP_flash, temperature out of range with 'opt' = 1\n"},
        {2, T0, 1e8, &kHalfHalf, "In TP_flash, pressure out of range\n"},
        {1, T0, P0, &short9, "In TP_flash, 'z' does not sum to one\n"},
    };
    for (const auto& r : rows) {
        TPComp x = {}, y = {};
        double T = r.T, w = 0.5;
        int phase = 0;
        EXPECT_EQ(TP_flash(r.opt, &T, r.p, x, y, *r.z, &w, &phase, 0.0, jac), 1);
        EXPECT_EQ(output(), r.text);
    }

    // With the checking flag set nothing is flashed.
    tpPkg.checking = 1;
    for (int phaseIn : {0, 1, 2}) {
        TPComp x = {0.1}, y = {0.2};
        double T = T0, w = 0.5;
        int phase = phaseIn;
        EXPECT_EQ(TP_flash(1, &T, P0, x, y, kHalfHalf, &w, &phase, 0.0, jac), 1);
        EXPECT_EQ(T, T0);
        EXPECT_EQ(w, 0.5);
        EXPECT_EQ(x[0], 0.1);
        EXPECT_EQ(y[0], 0.2);
        EXPECT_EQ(x[C3], 0.0);
        EXPECT_EQ(output(), phaseIn ? "In TP_flash, '*phase' = 0\n" : "");
    }
}

TEST_F(MixtureEquilibrium, PhaseOrder)
{
    // At 2.7 bar and 0 degC isobutane is liquid and propane vapour.
    const double T0 = 273.15, P0 = 2.7e5;
    double T = T0;
    TPComp x = {0, 0, 0, 1, 0, 0, 0}, y = {};
    tpPkg.rootmode = 2;
    ASSERT_EQ(TP_phaseorder(&T, P0, x, y, kIsobutane), 0);
    EXPECT_EQ(x[IC4], 1.0);
    EXPECT_EQ(y[C3], 1.0);
    EXPECT_EQ(tpPkg.rootmode, 2);
    TPComp x2 = {0, 0, 0, 0, 0, 1, 0}, y2 = {};
    ASSERT_EQ(TP_phaseorder(&T, P0, x2, y2, kPropane), 0);
    EXPECT_EQ(x2[IC4], 1.0);
    EXPECT_EQ(y2[C3], 1.0);
}

}  // namespace
