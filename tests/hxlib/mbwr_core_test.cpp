// The MBWR adapter: selection of a pure fluid or a mixture, what it refuses,
// limits and critical values, the log of the gas-temperature search, the
// two-phase functions, the saturated-liquid density, the pressure of the
// cubic at (T, v), and failures that must never pass as numbers.
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "fake_models.h"
#include "mbwr_support.h"

namespace {

std::vector<double> composition()
{
    return std::vector<double>(std::begin(mbwrZ), std::end(mbwrZ));
}

// Runs in a fresh temporary directory and returns to the old one.
class InTempDir {
public:
    InTempDir() : old_(getcwd(nullptr, 0)) { EXPECT_EQ(chdir(dir_.path().c_str()), 0); }
    ~InTempDir()
    {
        if (old_ && chdir(old_) != 0) ADD_FAILURE() << "cannot return to " << old_;
        std::free(old_);
    }
    std::string file(const char* name) const { return dir_.file(name); }

private:
    TempDir dir_;
    char* old_;
};

std::vector<std::string> lines(const std::string& path)
{
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace

TEST_F(MbwrTest, SelectionSetsTheCompositionByPackageIndex)
{
    // Package order: N2, C1, C2, C3, nC4, iC4, propylene.
    struct {
        const char* name;
        std::vector<double> z;
        double dipole;  // debye, mixtures only
    } cases[] = {
        {"R290", {0, 0, 0, 1, 0, 0, 0}, -1},
        {"R728", {1, 0, 0, 0, 0, 0, 0}, -1},
        {"R1270", {0, 0, 0, 0, 0, 0, 1}, -1},
        {"HK1", {0, 0, 0, 0.5, 0, 0.5, 0}, 0.5 * 0.132},
        {"HK2", {0, 0, 0.05, 0.95, 0, 0, 0}, 0.0},
        {"HK3", {0, 0, 0, 0.5, 0, 0.5, 0}, 0.5 * 0.132},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(select(c.name), 0);
        EXPECT_EQ(composition(), c.z);
        EXPECT_EQ(mbwrCount, 7);
        if (c.dipole >= 0) {
            EXPECT_NEAR(mbwrMixDipole, c.dipole, 1e-12);
        }
    }
    // A user mixture of isobutane (0.132 D) and propylene (0.4 D).
    const int idx[] = {35, 42};
    const double frac[] = {0.5, 0.5};
    ASSERT_EQ(SelectMBWRMixture(2, idx, frac), 0);
    EXPECT_NEAR(mbwrMixDipole, 0.266, 1e-12);
    EXPECT_EQ(composition(), (std::vector<double>{0, 0, 0, 0, 0, 0.5, 0.5}));
}

TEST_F(MbwrTest, RefusedSelectionsChangeNothing)
{
    const int r290 = 23, r600a = 35, r22 = 6, r134a = 17;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct {
        const char* why;
        int n;
        std::vector<int> idx;
        std::vector<double> frac;
    } cases[] = {
        {"one component", 1, {r290}, {1.0}},
        {"six components", 6, {r290, r600a, r290, r600a, r290, r600a}, {1, 1, 1, 1, 1, 1}},
        {"a negative fraction", 2, {r290, r600a}, {1.5, -0.5}},
        {"a fraction that is no number", 2, {r290, r600a}, {nan, 0.5}},
        {"fractions summing to zero", 2, {r290, r600a}, {0.0, 0.0}},
        {"no component with a record", 2, {r22, r134a}, {0.5, 0.5}},
    };
    ASSERT_EQ(select("R290"), 0);
    const std::vector<double> before = composition();
    const double tc = Tcrit_MBWR();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ErrorReset();
        EXPECT_EQ(SelectMBWRMixture(c.n, c.idx.data(), c.frac.data()), 6);
        EXPECT_EQ(hxlibStatus, 6);
        EXPECT_EQ(composition(), before);
        EXPECT_FALSE(MBWRIsMixture());
        EXPECT_EQ(Tcrit_MBWR(), tc);
    }
    ErrorReset();
    EXPECT_EQ(SelectMBWRConst(r22), 6);
    EXPECT_EQ(composition(), before);
    EXPECT_STREQ(mbwrCur->name, "R290");
}

TEST_F(MbwrTest, LimitsAndCriticalValues)
{
    ASSERT_EQ(select("R290"), 0);
    EXPECT_DOUBLE_EQ(Tsatmin_MBWR(), 90.0);
    EXPECT_DOUBLE_EQ(Tsatmax_MBWR(), 369.7);
    EXPECT_DOUBLE_EQ(Psatmax_MBWR(), 4160590.0);
    EXPECT_DOUBLE_EQ(Vcrit_MBWR(), 0.281 * 369.8 * 8314.3 / 4245500 / 44.097);
    EXPECT_DOUBLE_EQ(Tgasmax_MBWR(), 1000.0);
    EXPECT_DOUBLE_EQ(Pgasmax_MBWR(), 9e7);
    EXPECT_DOUBLE_EQ(MOLW_MBWR(), 44.097);
    // The bubble pressure at 90 K: positive, below the 2.9 kPa of propane
    // at -100 degC (Lemmon et al. 2009).
    EXPECT_GT(Psatmin_MBWR(), 0.0);
    EXPECT_LT(Psatmin_MBWR(), 2.9e3);
    EXPECT_EQ(hxlibStatus, 0);

    // A mixture's saturation functions hold only where each component's
    // do: the highest of the components' lowest temperatures.
    ASSERT_EQ(select("HK1"), 0);
    EXPECT_DOUBLE_EQ(Tsatmin_MBWR(), 113.15);  // isobutane
    ASSERT_EQ(select("HK2"), 0);
    EXPECT_DOUBLE_EQ(Tsatmin_MBWR(), 90.15);  // ethane
    // Pseudo-critical temperature between the components' (propane 369.8 K,
    // ethane 305.4 K), next to propane's.
    EXPECT_GT(Tcrit_MBWR(), 360.0);
    EXPECT_LT(Tcrit_MBWR(), 369.8);
    EXPECT_EQ(hxlibStatus, 0);
}

// A saturation temperature outside the row's range (beyond the bubble and
// dew iterations' 1e-3 K) is no saturation state of the row: every function
// that asks one at its pressure argument reports that argument out of range
// and returns -1. The cubic puts a pure fluid's critical point at its
// critical data (propane 369.8 K), and the row's range ends 0.1 K below it:
// the pressures of 0.3 and 0.05 K below lie inside and outside. Propane with
// a fifth of n-butane and a tenth of nitrogen has no liquid above the
// highest of its components' critical temperatures (n-butane, 152 degC), so
// that the 269 degC its bubble iteration finds at 30 bar from its start is
// no bubble point (the row's range ends at 87 degC).
TEST_F(MbwrTest, SaturationTemperatureOutsideTheRangeIsRefused)
{
    ASSERT_EQ(select("R290"), 0);
    const double inside = PsatliqT_MBWR(369.8 - 0.3), outside = PsatliqT_MBWR(369.8 - 0.05);
    ASSERT_EQ(hxlibStatus, 0);
    hxlibMixture = HxMixture{3, {R_lookupRefrig("R290"), R_lookupRefrig("R600"), R_lookupRefrig("R728")},
                             {0.7, 0.2, 0.1}};
    struct Case {
        const char* row;
        const char* call;
        std::function<double()> f;
        int status;  // 0: the saturation temperature inside the range is answered
    };
    const Case cases[] = {
        {"R290", "TsatliqP", [&] { return TsatliqP_MBWR(inside); }, 0},
        {"R290", "TsatgasP", [&] { return TsatgasP_MBWR(inside); }, 0},
        {"R290", "TsatliqP", [&] { return TsatliqP_MBWR(outside); }, 11},
        {"R290", "TsatgasP", [&] { return TsatgasP_MBWR(outside); }, 11},
        {"R290", "DHlqgsP", [&] { return DHlqgsP_MBWR(outside); }, 11},
        {"R290", "TxHP", [&] { return TxHP_MBWR(500000.0, outside); }, 21},
        {"R290", "TxSP", [&] { return TxSP_MBWR(2000.0, outside); }, 21},
        {"R290", "HxSP", [&] { return HxSP_MBWR(2000.0, outside); }, 21},
        {"HK0", "TsatliqP", [&] { return TsatliqP_MBWR(3e6); }, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.call);
        ASSERT_EQ(select(c.row), 0);
        hxlibStatus = 0;
        testing::internal::CaptureStdout();
        const double v = c.f();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(hxlibStatus, c.status);
        if (c.status != 0) {
            EXPECT_EQ(v, -1.0);
        }
    }
    ASSERT_EQ(select("R290"), 0);
    EXPECT_NEAR(TsatliqP_MBWR(inside), 369.5, 1e-3);
    // Without input checking the number stands.
    R_SetInputCheck(0);
    hxlibStatus = 0;
    testing::internal::CaptureStdout();
    EXPECT_NEAR(TsatliqP_MBWR(outside), 369.75, 1e-3);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(MbwrTest, GasTemperatureSearchLogsTwoEntriesPerCall)
{
    InTempDir dir;
    ASSERT_EQ(select("R290"), 0);
    const double v = VgasTP_MBWR(300.0, 1e5);
    EXPECT_NEAR(TgasVP_MBWR(v, 1e5), 300.0, 1e-4);
    EXPECT_NEAR(TgasVP_MBWR(VgasTP_MBWR(350.0, 5e5), 5e5), 350.0, 1e-4);
    EXPECT_EQ(hxlibStatus, 0);
    const std::vector<std::string> log = lines(dir.file("mbwr.log"));
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].rfind("Calling TgasVP_MBWR: Refr: R290, t= 120, t2=900, v= ", 0), 0u) << log[0];
    EXPECT_EQ(log[1].rfind("Calling TgasVP_MBWR: Refr: R290, Etter solve: nIter = ", 0), 0u) << log[1];
    EXPECT_NE(log[1].find("t = 300"), std::string::npos) << log[1];
    // A mixture's entries name the record the adapter keeps current.
    ASSERT_EQ(select("HK3"), 0);
    TgasVP_MBWR(VgasTP_MBWR(300.0, 1e5), 1e5);
    const std::vector<std::string> more = lines(dir.file("mbwr.log"));
    ASSERT_EQ(more.size(), 6u);
    EXPECT_NE(more[4].find("Refr: R1270"), std::string::npos) << more[4];
}

TEST_F(MbwrTest, TwoPhaseValuesExtrapolateInTheVapourFraction)
{
    ASSERT_EQ(select("R290"), 0);
    const double T = 263.15;
    const double hl = HsatliqT_MBWR(T), hg = HsatgasT_MBWR(T);
    EXPECT_NEAR(HlqgsTX_MBWR(T, 1.5), hg + 0.5 * (hg - hl), 1e-6);
    EXPECT_NEAR(XlqgsTH_MBWR(T, hg + 0.25 * (hg - hl)), 1.25, 1e-12);
    EXPECT_NEAR(DHlqgsT_MBWR(T), hg - hl, 1e-9);
    EXPECT_NEAR(SlqgsTX_MBWR(T, 0.0), SsatliqT_MBWR(T), 1e-9);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(MbwrTest, HK1AndHK3AreOneMixture)
{
    const std::vector<std::function<double()>> props = {
        [] { return PsatliqT_MBWR(263.15); },        [] { return PsatgasT_MBWR(263.15); },
        [] { return HsatliqT_MBWR(263.15); },        [] { return VsatliqT_MBWR(263.15); },
        [] { return HgasTP_MBWR(300.0, 2e5); },      [] { return TxHP_MBWR(550e3, 2e5); },
        [] { return DVsatliqT_MBWR(-10.0); },        [] { return TCsatgasT_MBWR(-10.0); },
        [] { return DVgasBruleStarling_MBWR(300, 2e5); },
    };
    std::vector<double> hk1, hk3;
    ASSERT_EQ(select("HK1"), 0);
    for (const auto& f : props) hk1.push_back(f());
    ASSERT_EQ(select("HK3"), 0);
    for (const auto& f : props) hk3.push_back(f());
    EXPECT_EQ(hk1, hk3);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(MbwrTest, SaturatedLiquidDensityFromTheFits)
{
    // The cubic's liquid root is far too light; the fits give the reference
    // density (Lemmon et al. 2009: propane 528.59 kg/m3 at 0 degC; Buecker
    // and Wagner 2006: isobutane 580.58 kg/m3).
    ASSERT_EQ(select("R290"), 0);
    const double vPropane = VsatliqT_MBWR(273.15);
    EXPECT_LT(rel(1.0 / vPropane, 528.59), 0.002);
    EXPECT_GT(rel(1.0 / (TP_density(273.15, PsatliqT_MBWR(273.15), mbwrZ, 1) * 44.097), 528.59), 0.05);
    ASSERT_EQ(select("R600a"), 0);
    const double vIsobutane = VsatliqT_MBWR(273.15);
    EXPECT_LT(rel(1.0 / vIsobutane, 580.58), 0.002);

    // The equimolar mixture: the mole-fraction sum of the molar volumes.
    ASSERT_EQ(select("HK1"), 0);
    const double M = 0.5 * 44.097 + 0.5 * 58.124;
    EXPECT_NEAR(VsatliqT_MBWR(273.15), (0.5 * 44.097 * vPropane + 0.5 * 58.124 * vIsobutane) / M, 1e-15);
    // Ethane has no fit: HK2 takes the cubic's liquid root.
    ASSERT_EQ(select("HK2"), 0);
    const double rootVolume = 1.0 / (TP_density(273.15, PsatliqT_MBWR(273.15), mbwrZ, 1) * MOLW_MBWR());
    EXPECT_DOUBLE_EQ(VsatliqT_MBWR(273.15), rootVolume);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(MbwrTest, PressureAtTemperatureAndVolumeDoesNotDependOnThePreviousCall)
{
    ASSERT_EQ(select("HK2"), 0);
    const double T = 300.0, v = VgasTP_MBWR(T, 5e5);
    const double p = PgasTV_MBWR(T, v);
    EXPECT_LT(rel(p, 5e5), 1e-6);
    const double dpdv = dPgasdvTV_MBWR(T, v);
    // The package's last evaluation at another temperature and composition
    // phase does not reach the result.
    HgasTP_MBWR(450.0, 3e6);
    PsatliqT_MBWR(200.0);
    EXPECT_EQ(PgasTV_MBWR(T, v), p);
    EXPECT_EQ(dPgasdvTV_MBWR(T, v), dpdv);
    // dp/dv per specific volume, against a central difference.
    const double dv = 1e-6 * v;
    EXPECT_LT(rel(dpdv, (PgasTV_MBWR(T, v + dv) - PgasTV_MBWR(T, v - dv)) / (2 * dv)), 1e-5);
    EXPECT_LT(dpdv, 0.0);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(MbwrTest, SearchesThatFindNoRootReportIt)
{
    ASSERT_EQ(select("R290"), 0);
    // Below the saturated liquid at the lowest temperature, above the
    // saturated vapour's entropy, above the gas's entropy at 1e-4 Pa.
    struct {
        const char* what;
        std::function<double()> call;
    } cases[] = {
        {"TsatliqH", [] { return TsatliqH_MBWR(-1e7); }},
        {"TsatgasS", [] { return TsatgasS_MBWR(1e7); }},
        {"PgasTS", [] { return PgasTS_MBWR(300.0, 1e7); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hxlibStatus = 0;
        const double v = c.call();
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(hxlibStatus, 1);
    }
    // The same searches with reachable targets succeed.
    hxlibStatus = 0;
    EXPECT_NEAR(TgasHP_MBWR(HgasTP_MBWR(320.0, 1e5), 1e5), 320.0, 1e-3);
    EXPECT_NEAR(TsatliqH_MBWR(HsatliqT_MBWR(250.0)), 250.0, 1e-3);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(MbwrTest, NoFunctionReturnsANonNumberAsAValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    using F1 = double (*)(double);
    using F2 = double (*)(double, double);
    using F3 = double (*)(double, double, double);
    const F1 one[] = {TsatliqP_MBWR, TsatgasP_MBWR, PsatliqT_MBWR, PsatgasT_MBWR, HsatliqT_MBWR,
                      SsatliqT_MBWR, VsatliqT_MBWR, CPsatliqT_MBWR, HsatgasT_MBWR, SsatgasT_MBWR,
                      VsatgasT_MBWR, CPsatgasT_MBWR, TsatliqH_MBWR, TsatliqS_MBWR, TsatgasS_MBWR,
                      DHlqgsT_MBWR, DHlqgsP_MBWR, TCsatliqT_MBWR, DVsatliqT_MBWR, STsatliqT_MBWR,
                      TCsatgasT_MBWR, DVsatgasT_MBWR, CV0gasT_MBWR, DVgasLowPres_MBWR,
                      TCgasDiluteChungT_MBWR, TCgasDiluteElyHanleyT_MBWR};
    const F2 two[] = {HlqgsTX_MBWR, XlqgsTH_MBWR, SlqgsTX_MBWR, SlqgsTH_MBWR, TgasHP_MBWR, TgasSP_MBWR,
                      TgasSV_MBWR, PgasTV_MBWR, dPgasdvTV_MBWR, PgasTS_MBWR, HgasTP_MBWR, HgasSP_MBWR,
                      HgasTV_MBWR, SgasTP_MBWR, SgasTV_MBWR, VgasTP_MBWR, CPgasTP_MBWR, TxHP_MBWR,
                      TxSP_MBWR, HxSP_MBWR, HxVT_MBWR, SxVT_MBWR, PxVT_MBWR, SxHP_MBWR, TCxTX_MBWR,
                      DVxTX_MBWR, DVgasLucas_MBWR, DVgasJossiStielThodos_MBWR, DVgasChung_MBWR,
                      DVgasBruleStarling_MBWR, TCgasChung_MBWR, TCgasElyHanleyTP_MBWR};
    const F3 three[] = {HxTPX_MBWR, SxTPX_MBWR, VxTPX_MBWR, CPxTPX_MBWR, DVgasReichenberg_MBWR};
    const double bad[] = {nan, inf, -inf, 0.0, -50.0};
    for (int check = 0; check <= 1; ++check) {
        R_SetInputCheck(check);
        for (const char* fluid : {"R290", "HK2"}) {
            ASSERT_EQ(select(fluid), 0);
            for (double b : bad) {
                SCOPED_TRACE(std::string(fluid) + " input " + std::to_string(b) + " checks " + std::to_string(check));
                const bool number = std::isfinite(b);
                for (F1 f : one) {
                    hxlibStatus = 0;
                    const double v = f(b);
                    EXPECT_TRUE(std::isfinite(v));
                    if (!number && check) {
                        EXPECT_NE(hxlibStatus, 0);
                    }
                }
                for (F2 f : two) {
                    for (auto [a, c] : {std::pair{b, 1e5}, std::pair{300.0, b}}) {
                        hxlibStatus = 0;
                        const double v = f(a, c);
                        EXPECT_TRUE(std::isfinite(v));
                        if (!number && check) {
                            EXPECT_NE(hxlibStatus, 0);
                        }
                    }
                }
                for (F3 f : three) {
                    hxlibStatus = 0;
                    EXPECT_TRUE(std::isfinite(f(b, 1e5, 0.5)));
                    if (!number && check) {
                        EXPECT_NE(hxlibStatus, 0);
                    }
                }
            }
        }
    }
}

TEST_F(MbwrTest, AnyPhaseFunctionsFindTheStatesTheyWereGiven)
{
    // Propane at 2 bar (bubble point near -25 degC): a subcooled liquid on
    // its saturation line, a wet state and a superheated gas.
    ASSERT_EQ(select("R290"), 0);
    const double p = 2e5, Tsat = TsatliqP_MBWR(p);
    const double Tliq = Tsat - 20.0, Tgas = Tsat + 40.0;
    struct {
        const char* what;
        double T, h, s;
    } states[] = {
        {"liquid", Tliq, HsatliqT_MBWR(Tliq), SsatliqT_MBWR(Tliq)},
        {"wet", Tsat, HlqgsTX_MBWR(Tsat, 0.3), SlqgsTX_MBWR(Tsat, 0.3)},
        {"gas", Tgas, HgasTP_MBWR(Tgas, p), SgasTP_MBWR(Tgas, p)},
    };
    for (const auto& st : states) {
        SCOPED_TRACE(st.what);
        EXPECT_NEAR(TxHP_MBWR(st.h, p), st.T, 2e-3);
        EXPECT_NEAR(TxSP_MBWR(st.s, p), st.T, 2e-3);
        // Below the saturated liquid's entropy: the saturated liquid at the
        // bubble point, no subcooled value (as the other models).
        EXPECT_NEAR(HxSP_MBWR(st.s, p), st.T == Tliq ? HsatliqT_MBWR(Tsat) : st.h, 5.0);
    }
    // (v, T): the gas and the wet state at Tsat.
    const double vg = VgasTP_MBWR(Tgas, p);
    EXPECT_NEAR(PxVT_MBWR(vg, Tgas), p, 1e-6 * p);
    EXPECT_NEAR(HxVT_MBWR(vg, Tgas), HgasTP_MBWR(Tgas, p), 1e-3);
    const double vl = VsatliqT_MBWR(Tsat), vv = VsatgasT_MBWR(Tsat);
    EXPECT_NEAR(HxVT_MBWR(vl + 0.3 * (vv - vl), Tsat), HlqgsTX_MBWR(Tsat, 0.3), 1e-6);
    EXPECT_NEAR(SxVT_MBWR(vl + 0.3 * (vv - vl), Tsat), SlqgsTX_MBWR(Tsat, 0.3), 1e-9);
    // Entropy from (T, h): wet and superheated.
    EXPECT_NEAR(SxHP_MBWR(Tsat, HlqgsTX_MBWR(Tsat, 0.3)), SlqgsTX_MBWR(Tsat, 0.3), 1e-9);
    EXPECT_NEAR(SxHP_MBWR(Tgas, HgasTP_MBWR(Tgas, p)), SgasTP_MBWR(Tgas, p), 1e-2);
    EXPECT_EQ(hxlibStatus, 0);
}
