// Mixture package, cubic core: equation constants, mixing rules, the cubic
// solver and the choice of root, and every analytic derivative against
// central differences.

#include <algorithm>
#include <functional>
#include <vector>

#include "mixture_support.h"

namespace {

using MixtureCubic = MixtureTest;

TEST_F(MixtureCubic, EquationConstants)
{
    // SRK and PR critical constants as published with the equations.
    const struct {
        int thermo;
        double m1, m2, omegaA, omegaB, Zc;
    } rows[] = {{1, 0.0, -1.0, 0.42748, 0.08664, 1.0 / 3.0},
                {2, 0.0, -1.0, 0.42748, 0.08664, 1.0 / 3.0},
                {5, std::sqrt(2.0) - 1.0, -1.0 - std::sqrt(2.0), 0.45724, 0.07780, 0.30740}};
    for (const auto& r : rows) {
        const CBVariant& v = tpPkg.variants[r.thermo - 1];
        EXPECT_NEAR(v.m1, r.m1, 1e-12) << v.name;
        EXPECT_NEAR(v.m2, r.m2, 1e-12) << v.name;
        EXPECT_NEAR(v.omegaA, r.omegaA, 5e-6) << v.name;
        EXPECT_NEAR(v.omegaB, r.omegaB, 5e-6) << v.name;
        EXPECT_NEAR(v.Zc, r.Zc, 5e-6) << v.name;
    }
    EXPECT_STREQ(tpPkg.variants[0].name, "SRK");
    EXPECT_STREQ(tpPkg.variants[3].name, "NOT IMPL");
    EXPECT_STREQ(tpPkg.variants[4].name, "PR");
    EXPECT_EQ(output(), "");
}

TEST_F(MixtureCubic, NitrogenAtItsCriticalPointHasTheTripleRoot)
{
    TPComp z;
    mixPure(z, N2);
    TPOut out;
    for (int phase = 1; phase <= 2; ++phase) {
        ASSERT_EQ(CB_zfac(126.161, 3394400.0, z, phase, out, 0, 0, 0), 0);
        EXPECT_NEAR(tpPkg.mix.A, tpPkg.variants[0].omegaA, 1e-12);
        EXPECT_NEAR(tpPkg.mix.B, tpPkg.variants[0].omegaB, 1e-12);
        // A triple root is found only to the cube root of the rounding error.
        EXPECT_NEAR(out[0], 1.0 / 3.0, 1e-5);
    }
    // (Z - 1/3)^3: Z^2 coefficient -1, Z coefficient A - B - B^2 = 1/3, constant -A B = -1/27.
    const double A = tpPkg.mix.A, B = tpPkg.mix.B;
    EXPECT_NEAR(A - B - B * B, 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(A * B, 1.0 / 27.0, 1e-6);
}

// a = sum_ij z_i z_j sqrt(a_i a_j)(1 - k_ij) with Soave's a_i, worked out here
// from the component data.
double soaveA(int i, double T)
{
    const TPComponent& c = tpComp[i];
    const double m = 0.48 + 1.574 * c.omega - 0.176 * c.omega * c.omega;
    const double alpha = std::pow(1.0 + m * (1.0 - std::sqrt(T / c.Tc)), 2);
    return 0.42748023 * std::pow(TP_R * c.Tc, 2) / c.Pc * alpha;
}

double kij(int i, int j)
{
    if (i == j || (i != N2 && j != N2)) return 0.0;
    return kMixKijN2[std::max(i, j) - 1];
}

TEST_F(MixtureCubic, MixingRules)
{
    const TPComp z = {0.1, 0.05, 0, 0.45, 0, 0.4, 0};
    const double T = 280.0, p = 5e5;
    ASSERT_EQ(CB_mix(T, p, z), 0);
    double a = 0.0, b = 0.0;
    for (int i = 0; i < TP_NC; ++i) {
        b += z[i] * 0.08664035 * TP_R * tpComp[i].Tc / tpComp[i].Pc;
        for (int j = 0; j < TP_NC; ++j)
            a += z[i] * z[j] * std::sqrt(soaveA(i, T) * soaveA(j, T)) * (1.0 - kij(i, j));
    }
    EXPECT_NEAR(rel(tpPkg.mix.a, a), 0.0, 1e-7);
    EXPECT_NEAR(rel(tpPkg.mix.b, b), 0.0, 1e-7);
    EXPECT_NEAR(rel(tpPkg.mix.A, a * p / std::pow(TP_R * T, 2)), 0.0, 1e-7);
    EXPECT_NEAR(rel(tpPkg.mix.B, b * p / (TP_R * T)), 0.0, 1e-7);
    // a_i' = 2 sum_j z_j a_ij: the derivative of n^2 a by n_i over n.
    for (int i = 0; i < TP_NC; ++i) {
        double ai = 0.0;
        for (int j = 0; j < TP_NC; ++j)
            ai += 2.0 * z[j] * std::sqrt(soaveA(i, T) * soaveA(j, T)) * (1.0 - kij(i, j));
        EXPECT_NEAR(rel(tpPkg.mix.ai[i], ai), 0.0, 1e-7) << i;
    }

    // With only nitrogen and methane active, every record but {0, 1} is
    // skipped and the inactive fractions are not read.
    TP_init(nullptr, 2);
    const TPComp z2 = {0.3, 0.7, 5, 5, 5, 5, 5};
    ASSERT_EQ(CB_mix(T, p, z2), 0);
    const double a2 = 0.09 * soaveA(N2, T) + 0.49 * soaveA(C1, T) +
                      2 * 0.21 * std::sqrt(soaveA(N2, T) * soaveA(C1, T)) * (1 - 0.028);
    EXPECT_NEAR(rel(tpPkg.mix.a, a2), 0.0, 1e-7);

    // Variants without coefficients are refused and leave the block alone.
    tpPkg.thermo = 3;
    EXPECT_EQ(CB_mix(350.0, p, z2), 1);
    EXPECT_NEAR(rel(tpPkg.mix.a, a2), 0.0, 1e-7);
}

// The mixing rules answer afresh for every input that changes: composition,
// pressure, an interaction parameter, a critical temperature, the variant;
// and give the same parameters again for the same inputs.
TEST_F(MixtureCubic, MixingRulesFollowEveryInput)
{
    const double T = 280.0, p = 5e5;
    const TPComp mix = {0.1, 0.05, 0, 0.45, 0, 0.4, 0}, propane = {0, 0, 0, 1, 0, 0, 0};
    auto a = [&](const TPComp& z, double pressure) {
        EXPECT_EQ(CB_mix(T, pressure, z), 0);
        return tpPkg.mix.a;
    };
    const double aMix = a(mix, p), aPropane = a(propane, p);
    EXPECT_NEAR(rel(aPropane, soaveA(3, T)), 0.0, 1e-7);
    EXPECT_GT(std::fabs(aMix - aPropane), 1e-3 * aPropane);
    EXPECT_EQ(a(mix, p), aMix);
    EXPECT_EQ(a(mix, 2 * p), aMix);
    EXPECT_NEAR(rel(tpPkg.mix.A, aMix * 2 * p / std::pow(TP_R * T, 2)), 0.0, 1e-12);

    TP_setinteraction(0, 0, 1, 0.1);  // nitrogen-methane, 0.028 before
    EXPECT_GT(std::fabs(a(mix, p) - aMix), 1e-6 * aMix);
    TP_setinteraction(0, 0, 1, 0.028);
    EXPECT_EQ(a(mix, p), aMix);

    tpComp[3].Tc += 1.0;
    EXPECT_NEAR(rel(a(propane, p), soaveA(3, T)), 0.0, 1e-7);
    EXPECT_GT(std::fabs(a(propane, p) - aPropane), 1e-4 * aPropane);
    tpComp[3].Tc -= 1.0;
    EXPECT_EQ(a(propane, p), aPropane);

    tpPkg.thermo = 5;  // Peng-Robinson
    EXPECT_GT(std::fabs(a(propane, p) - aPropane), 1e-3 * aPropane);
    tpPkg.thermo = 1;
    EXPECT_EQ(a(propane, p), aPropane);
}

TEST_F(MixtureCubic, PressureAtTwiceTheCovolume)
{
    const TPComp z = {0, 0, 0, 0.5, 0, 0.5, 0};
    const double T = 300.0;
    CB_mix(T, 1e5, z);
    const double a = tpPkg.mix.a, b = tpPkg.mix.b;
    double p = 0.0, dpdv = 0.0;
    ASSERT_EQ(CB_press(T, 2 * b, &p, &dpdv), 0);
    EXPECT_NEAR(rel(p, TP_R * T / b - a / (6 * b * b)), 0.0, 1e-12);
    EXPECT_NEAR(rel(dpdv, -TP_R * T / (b * b) + 5 * a / (36 * b * b * b)), 0.0, 1e-12);
}

TEST_F(MixtureCubic, CubicSolver)
{
    // (Z - 0.1)(Z - 0.5)(Z - 0.9)
    const double c2 = -1.5, c1 = 0.59, c0 = -0.045;
    const struct {
        double start, root;
        int result, ifail;
    } rows[] = {{0.0, 0.1, 0, 0}, {1.0, 0.9, 0, 0}, {0.45, 0.5, 1, 2}};
    for (const auto& r : rows) {
        double Z = r.start;
        int ifail = -1;
        EXPECT_EQ(CB_cubic(c2, c1, c0, &Z, &ifail), r.result) << r.start;
        EXPECT_EQ(ifail, r.ifail) << r.start;
        EXPECT_NEAR(Z, r.root, 1e-12) << r.start;
    }
}

// Both roots are roots of the equation itself: p(T, Z R T/p) = p.
TEST_F(MixtureCubic, RootsSatisfyTheEquationOfState)
{
    const struct {
        TPComp z;
        double T, p;
    } rows[] = {{{0, 0, 0, 1, 0, 0, 0}, 250.0, 5e5},
                {{0, 0, 0, 1, 0, 0, 0}, 300.0, 5e5},
                {{0, 0, 0, 0.5, 0, 0.5, 0}, 273.15, 2e5},
                {{0.1, 0, 0, 0.5, 0, 0.4, 0}, 280.0, 5e5}};
    for (int thermo : {1, 5}) {
        tpPkg.thermo = thermo;
        for (const auto& r : rows) {
            for (int phase = 1; phase <= 2; ++phase) {
                TPOut out;
                ASSERT_EQ(CB_zfac(r.T, r.p, r.z, phase, out, 0, 0, 0), 0);
                double p = 0.0, dpdv = 0.0;
                CB_press(r.T, out[0] * TP_R * r.T / r.p, &p, &dpdv);
                EXPECT_NEAR(rel(p, r.p), 0.0, 1e-8) << thermo << " " << r.T << " " << phase;
                EXPECT_NEAR(rel(dpdv, tpPkg.der.Pv), 0.0, 1e-10);
            }
        }
    }
    EXPECT_EQ(output(), "");
}

// Propane: 300 K, 20 bar is compressed liquid with a single root; 350 K,
// 10 bar superheated vapour with a single root; 250 K and 300 K at 5 bar
// have three roots (liquid stable at 250 K, vapour at 300 K).
TEST_F(MixtureCubic, RootSelection)
{
    TPComp z;
    mixPure(z, C3);
    TPOut out;
    auto zfac = [&](double T, double p, int phase) {
        EXPECT_EQ(CB_zfac(T, p, z, phase, out, 0, 0, 0), 0);
        return out[0];
    };
    // Turning points of the SRK cubic Z^3 - Z^2 + (A - B - B^2) Z - A B.
    auto turning = [&](int sign) {
        const double A = tpPkg.mix.A, B = tpPkg.mix.B;
        const double D = 4.0 - 12.0 * (A - B - B * B);
        return (2.0 + sign * std::sqrt(D)) / 6.0;
    };

    const double liquid = zfac(300.0, 2e6, 1);
    EXPECT_LT(liquid, 0.15);
    EXPECT_NEAR(zfac(300.0, 2e6, 2), liquid, 1e-12);  // root mode 1: the one root
    EXPECT_EQ(tpPkg.substitute[1], 0);
    tpPkg.rootmode = 2;
    const double vapour = zfac(300.0, 2e6, 2);
    EXPECT_NEAR(vapour, std::max(turning(+1), 1.001 * tpPkg.mix.B), 1e-12);
    EXPECT_EQ(tpPkg.substitute[1], 1);
    EXPECT_NEAR(zfac(300.0, 2e6, 1), liquid, 1e-12);
    EXPECT_EQ(tpPkg.substitute[0], 0);
    // On the vapour side the liquid request is substituted.
    const double gas = zfac(350.0, 1e6, 2);
    EXPECT_GT(gas, 0.7);
    EXPECT_NEAR(zfac(350.0, 1e6, 1), std::max(turning(-1), 1.001 * tpPkg.mix.B), 1e-12);
    EXPECT_EQ(tpPkg.substitute[0], 1);
    tpPkg.rootmode = 1;
    EXPECT_NEAR(zfac(350.0, 1e6, 1), gas, 1e-12);
    EXPECT_EQ(tpPkg.substitute[0], 0);

    // Three roots: mode 1 answers each phase, mode 3 the stable root for both.
    for (double T : {250.0, 300.0}) {
        tpPkg.rootmode = 1;
        const double zl = zfac(T, 5e5, 1), zv = zfac(T, 5e5, 2);
        EXPECT_LT(zl, 0.05);
        EXPECT_GT(zv, 0.8);
        CB_mix(T, 5e5, z);
        const double stable = CB_gibbs(T, 5e5, zl) < CB_gibbs(T, 5e5, zv) ? zl : zv;
        EXPECT_EQ(stable, T < 273.0 ? zl : zv);
        tpPkg.rootmode = 3;
        EXPECT_NEAR(zfac(T, 5e5, 1), stable, 1e-12) << T;
        EXPECT_NEAR(zfac(T, 5e5, 2), stable, 1e-12) << T;
    }
    EXPECT_EQ(output(), "");
}

TEST_F(MixtureCubic, IllegalPhaseAndOutOfRangeVolume)
{
    TPComp z;
    mixPure(z, C3);
    TPOut out;
    EXPECT_EQ(CB_zfac(300.0, 1e5, z, 3, out, 0, 0, 0), 1);
    EXPECT_EQ(output(), mixErrorText(10, "CB__zfac", "Parameter 'phase' have illegal value\n"));

    // A compressibility below B puts v inside the co-volume.
    CB_mix(300.0, 1e5, z);
    tpPkg.der.Pv = 0.0;
    EXPECT_EQ(CB_deriv(300.0, 1e5, 0.5 * tpPkg.mix.B), 1);
    EXPECT_EQ(output(), mixErrorText(10, "CB_deriv",
                                     "Parameter completely out of range, check TP_log-file\n"));
    EXPECT_NE(tpPkg.der.Pv, 0.0);  // the pressure entries come first and stay written
}

TEST_F(MixtureCubic, FugacityCoefficientIsCappedAtExp30)
{
    // Nitrogen infinitely dilute in liquid n-butane at a vanishing pressure.
    TPComp z;
    mixPure(z, NC4);
    TPOut zo;
    CB_zfac(200.0, 1e-6, z, 1, zo, 0, 0, 0);
    TPFug phi;
    CB_fug(200.0, 1e-6, zo[0], phi, 0, 0, 0);
    EXPECT_DOUBLE_EQ(phi[N2], std::exp(30.0));
    EXPECT_LT(phi[NC4], std::exp(30.0));
}

TEST_F(MixtureCubic, PseudoCriticalPoint)
{
    // A pure component's pseudo-critical point is its own critical point.
    TPComp z;
    mixPure(z, C3);
    double tpc = 0, ppc = 0, acf = 0, zpc = 0, vpc = 0;
    ASSERT_EQ(CB_pseudo(z, &tpc, &ppc, &acf, &zpc, &vpc), 0);
    EXPECT_NEAR(tpc, 369.8, 1e-6);
    EXPECT_NEAR(rel(ppc, 4245500.0), 0.0, 1e-6);
    EXPECT_NEAR(zpc, 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(rel(vpc, TP_R * 369.8 / (3.0 * 4245500.0)), 0.0, 1e-6);
    EXPECT_DOUBLE_EQ(acf, 0.152);

    // A mixture: a/b equals the critical ratio at tpc.
    const TPComp m = {0.1, 0, 0, 0.5, 0, 0.4, 0};
    ASSERT_EQ(CB_pseudo(m, &tpc, &ppc, &acf, &zpc, &vpc), 0);
    EXPECT_GT(tpc, 126.161);
    EXPECT_LT(tpc, 408.1);
    CB_mix(tpc, ppc, m);
    const CBVariant& v = tpPkg.variants[0];
    EXPECT_NEAR(rel(tpPkg.mix.a / tpPkg.mix.b, v.omegaA * TP_R * tpc / v.omegaB), 0.0, 1e-9);
    EXPECT_NEAR(acf, 0.1 * 0.04 + 0.5 * 0.152 + 0.4 * 0.176, 1e-12);
}

// --- analytic derivatives against central differences ------------------------

struct PhaseState {
    const char* name;
    TPComp z;
    double T, p;
    int phase;
};

void PrintTo(const PhaseState& s, std::ostream* os) { *os << s.name; }

const PhaseState kStates[] = {
    {"propane liquid", {0, 0, 0, 1, 0, 0, 0}, 250.0, 5e5, 1},
    {"propane vapour", {0, 0, 0, 1, 0, 0, 0}, 300.0, 5e5, 2},
    {"propane/isobutane liquid", {0, 0, 0, 0.5, 0, 0.5, 0}, 250.0, 3e5, 1},
    {"propane/isobutane vapour", {0, 0, 0, 0.5, 0, 0.5, 0}, 300.0, 3e5, 2},
    {"nitrogen/propane/isobutane vapour", {0.1, 0, 0, 0.5, 0, 0.4, 0}, 280.0, 5e5, 2},
    {"nitrogen/propane/isobutane liquid", {0.02, 0, 0, 0.5, 0, 0.48, 0}, 230.0, 5e5, 1},
};

class MixtureDerivatives : public MixtureTest,
                           public ::testing::WithParamInterface<PhaseState> {
 protected:
    // |analytic - numeric| within 1e-6 of the derivative, or of scale where
    // the derivative itself is near zero.
    static void expectDerivative(double analytic, double numeric, double scale,
                                 const std::string& what)
    {
        EXPECT_NEAR(analytic, numeric, 1e-6 * std::max(std::fabs(numeric), scale)) << what;
    }

    // The fractions after adding dn moles of component i to one mole of z.
    static void perturbed(const TPComp& z, int i, double dn, TPComp& out)
    {
        for (int k = 0; k < TP_NC; ++k) out[k] = z[k] / (1.0 + dn);
        out[i] += dn / (1.0 + dn);
    }
};

constexpr double kDT = 1e-3;   // K
constexpr double kDP = 1e-5;   // relative
constexpr double kDN = 1e-6;   // kmol per kmol

TEST_P(MixtureDerivatives, CompressibilityFactor)
{
    const PhaseState& s = GetParam();
    TPOut out, hi, lo;
    ASSERT_EQ(CB_zfac(s.T, s.p, s.z, s.phase, out, 1, 1, 1), 0);
    // The phase asked for is the one found.
    if (s.phase == 1) {
        EXPECT_LT(out[0], 0.1);
    } else {
        EXPECT_GT(out[0], 0.8);
    }
    CB_zfac(s.T + kDT, s.p, s.z, s.phase, hi, 0, 0, 0);
    CB_zfac(s.T - kDT, s.p, s.z, s.phase, lo, 0, 0, 0);
    expectDerivative(out[1], (hi[0] - lo[0]) / (2 * kDT), out[0] / s.T, "dZ/dT");
    const double dp = kDP * s.p;
    CB_zfac(s.T, s.p + dp, s.z, s.phase, hi, 0, 0, 0);
    CB_zfac(s.T, s.p - dp, s.z, s.phase, lo, 0, 0, 0);
    expectDerivative(out[2], (hi[0] - lo[0]) / (2 * dp), out[0] / s.p, "dZ/dp");
    for (int i = 0; i < TP_NC; ++i) {
        TPComp zp, zm;
        perturbed(s.z, i, kDN, zp);
        perturbed(s.z, i, -kDN, zm);
        CB_zfac(s.T, s.p, zp, s.phase, hi, 0, 0, 0);
        CB_zfac(s.T, s.p, zm, s.phase, lo, 0, 0, 0);
        expectDerivative(out[3 + i], (hi[0] - lo[0]) / (2 * kDN), out[0],
                         "n dZ/dn_" + std::to_string(i));
    }
}

TEST_P(MixtureDerivatives, AttractionParameter)
{
    const PhaseState& s = GetParam();
    CB_mix(s.T, s.p, s.z);
    const double aT = tpPkg.mix.aT, aTT = tpPkg.mix.aTT, a = tpPkg.mix.a;
    CB_mix(s.T + kDT, s.p, s.z);
    const double aHi = tpPkg.mix.a, aTHi = tpPkg.mix.aT;
    CB_mix(s.T - kDT, s.p, s.z);
    expectDerivative(aT, (aHi - tpPkg.mix.a) / (2 * kDT), a / s.T, "a_T");
    expectDerivative(aTT, (aTHi - tpPkg.mix.aT) / (2 * kDT), a / (s.T * s.T), "a_TT");
}

TEST_P(MixtureDerivatives, FugacityCoefficients)
{
    const PhaseState& s = GetParam();
    auto lnphi = [&](double T, double p, const TPComp& z, TPFug& out, int d) {
        TPOut zo;
        CB_zfac(T, p, z, s.phase, zo, 0, 0, 0);
        CB_fug(T, p, zo[0], out, d, d, d);
        return zo[0];
    };
    TPFug f, hi, lo;
    lnphi(s.T, s.p, s.z, f, 1);

    // sum z_i ln phi_i = G_res / RT
    double sum = 0.0;
    for (int i = 0; i < TP_NC; ++i) sum += s.z[i] * std::log(f[i]);
    TPOut g;
    CB_gres(s.T, s.p, s.z, s.phase, g, 0, 0, 0);
    EXPECT_NEAR(sum, g[0] / (TP_R * s.T), 1e-10);

    const double dp = kDP * s.p;
    lnphi(s.T + kDT, s.p, s.z, hi, 0);
    lnphi(s.T - kDT, s.p, s.z, lo, 0);
    for (int i = 0; i < TP_NC; ++i)
        expectDerivative(f[TP_NC + i], (std::log(hi[i]) - std::log(lo[i])) / (2 * kDT), 1.0 / s.T,
                         "d ln phi/dT " + std::to_string(i));
    lnphi(s.T, s.p + dp, s.z, hi, 0);
    lnphi(s.T, s.p - dp, s.z, lo, 0);
    for (int i = 0; i < TP_NC; ++i)
        expectDerivative(f[2 * TP_NC + i], (std::log(hi[i]) - std::log(lo[i])) / (2 * dp),
                         1.0 / s.p, "d ln phi/dp " + std::to_string(i));
    for (int j = 0; j < TP_NC; ++j) {
        TPComp zp, zm;
        perturbed(s.z, j, kDN, zp);
        perturbed(s.z, j, -kDN, zm);
        lnphi(s.T, s.p, zp, hi, 0);
        lnphi(s.T, s.p, zm, lo, 0);
        for (int i = 0; i < TP_NC; ++i)
            expectDerivative(f[3 * TP_NC + j * TP_NC + i],
                             (std::log(hi[i]) - std::log(lo[i])) / (2 * kDN), 1.0,
                             "n d ln phi_" + std::to_string(i) + "/dn_" + std::to_string(j));
    }
}

// Residual Gibbs energy, enthalpy and entropy: T and p derivatives of the
// molar value, and the partial molar values d(n X)/dn_i.
TEST_P(MixtureDerivatives, ResidualFunctions)
{
    const PhaseState& s = GetParam();
    using Fn = int (*)(double, double, const TPComp&, int, TPOut&, int, int, int);
    const struct {
        const char* name;
        Fn fn;
    } functions[] = {{"G", CB_gres}, {"H", CB_denthalpy}, {"S", CB_dentropy}};
    const double RT = TP_R * s.T;
    for (const auto& fn : functions) {
        const double unit = fn.fn == CB_dentropy ? TP_R : RT;  // size of the quantity
        TPOut out, hi, lo;
        ASSERT_EQ(fn.fn(s.T, s.p, s.z, s.phase, out, 1, 1, 1), 0);
        fn.fn(s.T + kDT, s.p, s.z, s.phase, hi, 0, 0, 0);
        fn.fn(s.T - kDT, s.p, s.z, s.phase, lo, 0, 0, 0);
        expectDerivative(out[1], (hi[0] - lo[0]) / (2 * kDT), unit / s.T,
                         std::string(fn.name) + " by T");
        const double dp = kDP * s.p;
        fn.fn(s.T, s.p + dp, s.z, s.phase, hi, 0, 0, 0);
        fn.fn(s.T, s.p - dp, s.z, s.phase, lo, 0, 0, 0);
        expectDerivative(out[2], (hi[0] - lo[0]) / (2 * dp), unit / s.p,
                         std::string(fn.name) + " by p");
        for (int i = 0; i < TP_NC; ++i) {
            TPComp zp, zm;
            perturbed(s.z, i, kDN, zp);
            perturbed(s.z, i, -kDN, zm);
            fn.fn(s.T, s.p, zp, s.phase, hi, 0, 0, 0);
            fn.fn(s.T, s.p, zm, s.phase, lo, 0, 0, 0);
            const double numeric = ((1 + kDN) * hi[0] - (1 - kDN) * lo[0]) / (2 * kDN);
            expectDerivative(out[3 + i], numeric, unit,
                             std::string(fn.name) + " partial " + std::to_string(i));
        }
    }
    // G = H - T S, term by term.
    TPOut g, h, sr;
    CB_gres(s.T, s.p, s.z, s.phase, g, 1, 1, 1);
    CB_denthalpy(s.T, s.p, s.z, s.phase, h, 1, 1, 1);
    CB_dentropy(s.T, s.p, s.z, s.phase, sr, 1, 1, 1);
    EXPECT_NEAR(g[0], h[0] - s.T * sr[0], 1e-9 * RT);
    for (int i = 0; i < TP_NC; ++i) EXPECT_NEAR(g[3 + i], h[3 + i] - s.T * sr[3 + i], 1e-9 * RT);
}

INSTANTIATE_TEST_SUITE_P(States, MixtureDerivatives, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<PhaseState>& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             std::replace(n.begin(), n.end(), '/', '_');
                             return n;
                         });

}  // namespace
