// Mixture package: total properties, the reference state, the temperature
// from an enthalpy or entropy, K-value triviality and the messages of the
// property functions.

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "mixture_support.h"

namespace {

using MixtureProps = MixtureTest;

const TPComp kPropane = {0, 0, 0, 1, 0, 0, 0};
const TPComp kHalfHalf = {0, 0, 0, 0.5, 0, 0.5, 0};

double saturationPressure(int i, double T)
{
    TPComp x, y, z;
    mixPure(z, i);
    double p = TP_psat(i, T);
    TP_budep(T, &p, x, y, z, 1.0);
    return p;
}

// With the reference of the refrigeration tables (200 kJ/kg and 1 kJ/(kg K)
// for the saturated liquid at 0 degC) every component below its critical
// point has exactly those values there; nitrogen and methane have them as
// vapour at 1 bar.
TEST_F(MixtureProps, ReferenceStateOfEveryComponent)
{
    ASSERT_EQ(TP_hsref(3), 0);
    EXPECT_EQ(tpPkg.refcode, 3);
    for (int i = 0; i < TP_NC; ++i) {
        TPComp z;
        mixPure(z, i);
        const bool super = tpComp[i].Tc < 273.15;
        const double p = super ? 1e5 : saturationPressure(i, 273.15);
        const int phase = super ? 2 : 1;
        EXPECT_NEAR(rel(TP_enthalpy(273.15, p, z, phase), 200000.0 * tpComp[i].M), 0.0, 1e-9)
            << tpComp[i].code;
        EXPECT_NEAR(rel(TP_entropy(273.15, p, z, phase), 1000.0 * tpComp[i].M), 0.0, 1e-9)
            << tpComp[i].code;
    }
    EXPECT_EQ(output(), "");

    // Reference 2: zero there.
    ASSERT_EQ(TP_hsref(2), 0);
    const double p = saturationPressure(C3, 273.15);
    EXPECT_NEAR(TP_enthalpy(273.15, p, kPropane, 1), 0.0, 1e-6);
    EXPECT_NEAR(TP_entropy(273.15, p, kPropane, 1), 0.0, 1e-9);
    // Reference 1: no offsets at all.
    ASSERT_EQ(TP_hsref(1), 0);
    for (const TPComponent& c : tpComp) {
        EXPECT_EQ(c.href, 0.0);
        EXPECT_EQ(c.sref, 0.0);
    }
}

// Saturated propane at 0 degC against the reference tables (kJ/kg, kJ/(kg K),
// kg/m3). SRK carries the latent heat and the vapour within 2 %; its liquid
// density is known to be poor (7 % low) and is not compared.
TEST_F(MixtureProps, SaturatedPropaneAgainstTables)
{
    TP_hsref(3);
    const double T = 273.15, p = saturationPressure(C3, T), M = 44.097;
    const double hl = TP_enthalpy(T, p, kPropane, 1) / M / 1000.0;
    const double hv = TP_enthalpy(T, p, kPropane, 2) / M / 1000.0;
    const double sv = TP_entropy(T, p, kPropane, 2) / M / 1000.0;
    EXPECT_NEAR(rel(hv - hl, 574.8661 - 200.0), 0.0, 0.02);
    EXPECT_NEAR(rel(hv, 574.8661), 0.0, 0.02);
    EXPECT_NEAR(rel(sv, 2.372382), 0.0, 0.02);
    EXPECT_NEAR(rel(TP_density(T, p, kPropane, 2) * M, 10.35053), 0.0, 0.01);
    EXPECT_NEAR(rel(TP_cp(T, p, kPropane, 1) / M / 1000.0, 2.493159), 0.0, 0.05);
    EXPECT_NEAR(rel(TP_cp(T, p, kPropane, 2) / M / 1000.0, 1.738719), 0.0, 0.05);
}

TEST_F(MixtureProps, ReferenceCodeOutOfRange)
{
    TP_hsref(3);
    const double href = tpComp[C3].href;
    EXPECT_EQ(TP_hsref(4), 1);
    EXPECT_EQ(tpComp[C3].href, href);
    EXPECT_EQ(tpPkg.refcode, 3);
    EXPECT_EQ(output(), mixErrorText(1, "TP_hsref", "Parameter 'refcode' out of range\n"));
    EXPECT_EQ(TP_hsref(0), 1);
}

// A boiling point that does not converge is reported to the caller, and an
// offset that is no number is not kept: a later good call sets every
// component right again.
TEST_F(MixtureProps, FailedBoilingPointIsReported)
{
    tpPkg.checking = 0;  // no start estimate
    tpPkg.psatcode = 6;  // and a start pressure of 0
    EXPECT_EQ(TP_hsref(3), 1);
    EXPECT_NE(output().find("Error with TP_budep in TP_hsref\n"), std::string::npos);
    for (const TPComponent& c : tpComp) {
        EXPECT_TRUE(std::isfinite(c.href)) << c.code;
        EXPECT_TRUE(std::isfinite(c.sref)) << c.code;
    }
    TP_init(nullptr, TP_NC);
    ASSERT_EQ(TP_hsref(3), 0);
    const double p = saturationPressure(C3, 273.15);
    EXPECT_NEAR(rel(TP_enthalpy(273.15, p, kPropane, 1), 200000.0 * 44.097), 0.0, 1e-9);
}

TEST_F(MixtureProps, TemperatureFromEnthalpyOrEntropy)
{
    TP_hsref(3);
    const double p = 2.7e5;
    const struct {
        int opt, phase;
        double T;
    } rows[] = {{1, 1, 250.0}, {2, 1, 250.0}, {1, 2, 320.0}, {2, 2, 320.0}};
    for (const auto& r : rows) {
        const double spec = r.opt == 1 ? TP_enthalpy(r.T, p, kHalfHalf, r.phase)
                                       : TP_entropy(r.T, p, kHalfHalf, r.phase);
        double T = 300.0;
        EXPECT_EQ(TP_temp(r.opt, &T, p, kHalfHalf, r.phase, spec), 0);
        EXPECT_NEAR(T, r.T, 0.001) << r.opt << " " << r.phase;
    }
    // Above the pseudo-critical pressure there is one root at every temperature.
    const double h = TP_enthalpy(420.0, 6e6, kHalfHalf, 2);
    double T = 380.0;
    EXPECT_EQ(TP_temp(1, &T, 6e6, kHalfHalf, 2, h), 0);
    EXPECT_NEAR(T, 420.0, 0.001);
    EXPECT_EQ(output(), "");
}

TEST_F(MixtureProps, TemperatureSpecOfTheWrongPhase)
{
    TP_hsref(3);
    const double p = 2.7e5;
    const double hVapour = TP_enthalpy(320.0, p, kHalfHalf, 2);
    const double hLiquid = TP_enthalpy(250.0, p, kHalfHalf, 1);
    const std::string wrong = mixErrorText(1, "TP_temp", "Wrong phase according to parameter 'spec'");
    const struct {
        int opt, phase;
        double spec;
        std::string text;
    } rows[] = {
        {1, 1, hVapour, wrong},
        {1, 2, hLiquid, wrong},
        {3, 1, hLiquid, mixErrorText(1, "TP_temp", "illegal parameter 'opt'")},
        {1, 0, hLiquid, mixErrorText(1, "TP_temp", "illegal parameter 'phase'")},
    };
    for (const auto& r : rows) {
        double T = 300.0;
        EXPECT_EQ(TP_temp(r.opt, &T, p, kHalfHalf, r.phase, r.spec), 1);
        EXPECT_EQ(output(), r.text);
    }
}

// A temperature that cannot be reached inside the liquid bracket is not
// reported as found.
TEST_F(MixtureProps, TemperatureNotFoundIsReported)
{
    TP_hsref(3);
    const double hCold = TP_enthalpy(61.0, 2.7e5, kHalfHalf, 1);
    double T = 300.0;
    EXPECT_EQ(TP_temp(1, &T, 2.7e5, kHalfHalf, 1, hCold - 1e8), 1);
    EXPECT_EQ(output(),
              mixErrorText(3, "TP_dtemp", "Temperature out of range during iteration") +
                  "Error with TP_dentropy in TP_temp)\n");
}

TEST_F(MixtureProps, TemperatureIterationLimits)
{
    // The range guard: above 1000 K in two consecutive steps.
    const double hHot = TP_enthalpy(1100.0, 1e5, kPropane, 2);
    double T = 995.0;
    EXPECT_EQ(TP_dtemp(1, &T, 1e5, kPropane, 2, hHot, 0.0, 2000.0), 1);
    EXPECT_NEAR(T, 1015.0, 1e-9);
    EXPECT_EQ(output(), mixErrorText(3, "TP_dtemp", "Temperature out of range during iteration"));
    // Inside the bracket the answer is found.
    T = 995.0;
    const double h = TP_enthalpy(950.0, 1e5, kPropane, 2);
    EXPECT_EQ(TP_dtemp(1, &T, 1e5, kPropane, 2, h, 60.0, 1000.0), 0);
    EXPECT_NEAR(T, 950.0, 0.001);
}

// The level-2 trace shows the first step: a Newton step of about 25 K is cut to 10 K.
TEST_F(MixtureProps, TemperatureStepAtMostTenKelvin)
{
    char dir[] = "/tmp/velomar_dtemp_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    TP_setlog(2);
    TP_init(nullptr, TP_NC);
    const double h = TP_enthalpy(425.0, 1e5, kPropane, 2);
    double T = 400.0;
    EXPECT_EQ(TP_dtemp(1, &T, 1e5, kPropane, 2, h, 60.0, 1000.0), 0);
    TP_close();
    std::ifstream in("TPLOG");
    std::stringstream text;
    text << in.rdbuf();
    std::remove("TPLOG");
    EXPECT_EQ(chdir(cwd), 0);
    rmdir(dir);
    EXPECT_NE(text.str().find("TP_dtemp at iter 1 t = 410.000000 deltat = 10.000000\n"),
              std::string::npos)
        << text.str();
    EXPECT_NE(text.str().find("TP_dtemp at iter 2 t = 420.000000 deltat = 10.000000\n"),
              std::string::npos);
}

TEST_F(MixtureProps, TrivialKValues)
{
    TPKval K;
    // Same composition in both phases where there is one root (above the
    // pseudo-critical temperature): K = 1.
    int trivial = -1;
    EXPECT_EQ(TP_kvl(400.0, 1e6, kHalfHalf, kHalfHalf, K, &trivial, 0, 0, 0, 0), 0);
    EXPECT_EQ(trivial, 1);
    // Liquid and vapour roots: not trivial.
    EXPECT_EQ(TP_kvl(273.15, 2.7e5, kHalfHalf, kHalfHalf, K, &trivial, 0, 0, 0, 0), 0);
    EXPECT_EQ(trivial, 0);
    // With one active component the flag is left as it was.
    TP_init(nullptr, 1);
    const TPComp n2 = {1, 0, 0, 0, 0, 0, 0};
    trivial = 7;
    EXPECT_EQ(TP_kvl(300.0, 1e5, n2, n2, K, &trivial, 0, 0, 0, 0), 0);
    EXPECT_EQ(trivial, 7);
}

TEST_F(MixtureProps, DensityAndHeatCapacities)
{
    // A dilute gas: Z = 1 and the ideal-gas density.
    const TPComp n2 = {1, 0, 0, 0, 0, 0, 0};
    EXPECT_NEAR(rel(TP_density(1000.0, 1e-4, n2, 2), 1e-4 / (TP_R * 1000.0)), 0.0, 1e-9);
    EXPECT_NEAR(rel(TP_zfac(1000.0, 1e-4, n2, 2), 1.0), 0.0, 1e-9);
    // and cp - cv = R.
    EXPECT_NEAR(rel(TP_cp(400.0, 10.0, kPropane, 2) - TP_cv(400.0, 10.0, kPropane, 2), TP_R), 0.0,
                1e-5);

    // cv = (du/dT) at constant volume, u = h - p v, for a liquid and a vapour.
    const struct {
        double T, p;
        int phase;
    } rows[] = {{250.0, 5e5, 1}, {300.0, 5e5, 2}};
    for (const auto& r : rows) {
        const double v = 1.0 / TP_density(r.T, r.p, kHalfHalf, r.phase);
        auto u = [&](double T) {
            CB_mix(T, r.p, kHalfHalf);
            double p = 0.0, dpdv = 0.0;
            CB_press(T, v, &p, &dpdv);
            return TP_enthalpy(T, p, kHalfHalf, r.phase) - p * v;
        };
        const double dT = 1e-3;
        const double cv = (u(r.T + dT) - u(r.T - dT)) / (2 * dT);
        EXPECT_NEAR(rel(TP_cv(r.T, r.p, kHalfHalf, r.phase), cv), 0.0, 1e-6) << r.phase;
        // cp = dh/dT at constant pressure.
        const double cp = (TP_enthalpy(r.T + dT, r.p, kHalfHalf, r.phase) -
                           TP_enthalpy(r.T - dT, r.p, kHalfHalf, r.phase)) / (2 * dT);
        EXPECT_NEAR(rel(TP_cp(r.T, r.p, kHalfHalf, r.phase), cp), 0.0, 1e-6) << r.phase;
    }
}

// Total enthalpy and entropy: the ideal-gas partial quantities are added only for iN >= 2.
TEST_F(MixtureProps, TotalPropertiesAndTheirPartialQuantities)
{
    const double T = 300.0, p = 3e5;
    TPOut res, one, two, ig;
    CB_denthalpy(T, p, kHalfHalf, 2, res, 1, 1, 1);
    TP_denthalpy(T, p, kHalfHalf, 2, one, 1, 1, 1);
    TP_denthalpy(T, p, kHalfHalf, 2, two, 1, 1, 2);
    TP_hidmix(T, kHalfHalf, ig, 1, 1, 1);
    EXPECT_NEAR(one[0], res[0] + ig[0], 1e-6);
    EXPECT_NEAR(one[1], res[1] + ig[1], 1e-9);
    EXPECT_NEAR(one[2], res[2], 1e-12);
    EXPECT_EQ(one[3 + C3], res[3 + C3]);
    EXPECT_NEAR(two[3 + C3], res[3 + C3] + ig[3 + C3], 1e-6);
    // sum z_i h_i (partial) = h.
    EXPECT_NEAR(0.5 * two[3 + C3] + 0.5 * two[3 + IC4], two[0], 1e-6 * std::fabs(two[0]));

    TPOut sres, s2, sig;
    CB_dentropy(T, p, kHalfHalf, 2, sres, 1, 1, 1);
    TP_dentropy(T, p, kHalfHalf, 2, s2, 1, 1, 2);
    TP_sidmix(T, p, kHalfHalf, sig, 1, 1, 1);
    EXPECT_NEAR(s2[2], sres[2] - TP_R / p, 1e-12);
    EXPECT_NEAR(0.5 * s2[3 + C3] + 0.5 * s2[3 + IC4], s2[0], 1e-9 * std::fabs(s2[0]));
}

TEST_F(MixtureProps, IllegalSelectorAndPhaseMessages)
{
    TPOut out;
    TPKval K;
    int trivial = 0;
    double tpc, ppc, acf, zpc, vpc;
    const std::string flag = "flag 'thermo' have illegal value, called 'TP_init' ?";
    tpPkg.thermo = 4;
    EXPECT_EQ(TP_pseudo(kHalfHalf, &tpc, &ppc, &acf, &zpc, &vpc), 1);
    EXPECT_EQ(output(),
              mixErrorText(10, "TP_pseudo", "Flag 'thermo' have illegal value, called 'TP_init' ?"));
    EXPECT_EQ(TP_gres(300.0, 1e5, kHalfHalf, 2, out, 0, 0, 0), 1);
    EXPECT_EQ(output(), mixErrorText(10, "TP_gres", flag));
    EXPECT_EQ(TP_dzfac(300.0, 1e5, kHalfHalf, 2, out, 0, 0, 0), 1);
    EXPECT_EQ(output(), mixErrorText(10, "TP_dzfac", flag));
    EXPECT_EQ(TP_denthalpy(300.0, 1e5, kHalfHalf, 2, out, 0, 0, 0), 1);
    EXPECT_EQ(TP_dentropy(300.0, 1e5, kHalfHalf, 2, out, 0, 0, 0), 1);
    EXPECT_EQ(TP_kvl(300.0, 1e5, kHalfHalf, kHalfHalf, K, &trivial, 0, 0, 0, 0), 1);
    EXPECT_EQ(output(), "");

    tpPkg.thermo = 1;
    const std::string phase = mixErrorText(1, "TP_dzfac", "Parameter 'phase' have illegal value");
    EXPECT_EQ(TP_dzfac(300.0, 1e5, kHalfHalf, 0, out, 0, 0, 0), 1);
    EXPECT_EQ(output(), phase);
    TP_zfac(300.0, 1e5, kHalfHalf, 3);
    EXPECT_EQ(output(), phase + "Error with TP_dzfac in TP_zfac\n");
    TP_density(300.0, 1e5, kHalfHalf, 3);
    EXPECT_EQ(output(), phase + "Error with TP_dzfac in TP_density\n");
    TP_enthalpy(300.0, 1e5, kHalfHalf, 3);
    EXPECT_EQ(output(), mixErrorText(10, "CB__zfac", "Parameter 'phase' have illegal value\n") +
                            "OBS! Contact programmer (Error in CB_zfac)\n" +
                            "OBS! Contact programmer (Error in TP_denthalpy)\n" +
                            "Error with TP_denthalpy in TP_enthalpy)\n");
}

}  // namespace
