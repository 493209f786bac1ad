// The property routines of the MH1 and MH2 modules on the R22 fixture:
// every inversion returns its input, the range statuses and their order,
// the phase rules of the wet-region and any-phase routines, and no number
// that is not one.
#include <cmath>
#include <string>

#include "mh12_support.h"

using namespace mh12;

namespace {

using Mh12Props = Mh12Fixture;

// The routines of one module under common names.
struct Routines {
    // The members are filled by position from MH12_ROUTINES, and many neighbours share one
    // signature. Two of them swapped here or in the macro would still compile, and the tests would
    // then call the wrong routine under a right name. A new routine has to be added at the same
    // place in both.
    const char* name;
    // MH1 works in kPa and MH2 in bar, so the tests hold pressures in bar and multiply by this: 5
    // bar becomes 500 for MH1 and 5 for MH2.
    double pUnit;  // module pressure units in one bar
    double (*TsatliqP)(double);
    double (*TsatgasP)(double);
    double (*PsatliqT)(double);
    double (*PsatgasT)(double);
    double (*TsatliqH)(double);
    double (*TsatliqS)(double);
    double (*TsatgasS)(double);
    double (*TsatgasV)(double);
    double (*HsatliqT)(double);
    double (*SsatliqT)(double);
    double (*VsatliqT)(double);
    double (*CPsatliqT)(double);
    double (*HsatgasT)(double);
    double (*SsatgasT)(double);
    double (*VsatgasT)(double);
    double (*TgasHP)(double, double);
    double (*TgasSP)(double, double);
    double (*TgasVP)(double, double);
    double (*TgasSV)(double, double);
    double (*PgasTS)(double, double);
    double (*HgasTP)(double, double);
    double (*HgasSP)(double, double);
    double (*HgasTV)(double, double);
    double (*SgasTP)(double, double);
    double (*SgasTV)(double, double);
    double (*VgasTP)(double, double);
    double (*XlqgsTH)(double, double);
    double (*HlqgsTX)(double, double);
    double (*SlqgsTH)(double, double);
    double (*DHlqgsP)(double);
    double (*TxHP)(double, double);
    double (*TxSP)(double, double);
    double (*HxSP)(double, double);
    double (*HxVT)(double, double);
    double (*PxVT)(double, double);
    double (*HxTPX)(double, double, double);
    double (*VxTPX)(double, double, double);
    double (*SxTH)(double, double);
    // The conductivity routines take degrees Celsius, unlike the other temperature arguments in
    // this table, which are in kelvin.
    double (*TCxTX)(double, double);
    double (*TCsatliqT)(double);
    double (*TCsatgasT)(double);
};

// S is pasted onto each routine name and also turned into the text for name, while bar lands in
// pUnit. A module must therefore define every routine listed, with these exact signatures, before
// it can be added to kModules.
#define MH12_ROUTINES(S, bar)                                                                               \
    Routines                                                                                                \
    {                                                                                                       \
        #S, bar, TsatliqP_##S, TsatgasP_##S, PsatliqT_##S, PsatgasT_##S, TsatliqH_##S, TsatliqS_##S,       \
            TsatgasS_##S, TsatgasV_##S, HsatliqT_##S, SsatliqT_##S, VsatliqT_##S, CPsatliqT_##S,            \
            HsatgasT_##S, SsatgasT_##S, VsatgasT_##S, TgasHP_##S, TgasSP_##S, TgasVP_##S, TgasSV_##S,       \
            PgasTS_##S, HgasTP_##S, HgasSP_##S, HgasTV_##S, SgasTP_##S, SgasTV_##S, VgasTP_##S,             \
            XlqgsTH_##S, HlqgsTX_##S, SlqgsTH_##S, DHlqgsP_##S, TxHP_##S, TxSP_##S, HxSP_##S, HxVT_##S,     \
            PxVT_##S, HxTPX_##S, VxTPX_##S, SxTH_##S, TCxTX_##S, TCsatliqT_##S, TCsatgasT_##S               \
    }

const Routines kModules[] = {MH12_ROUTINES(MH1, 100.0), MH12_ROUTINES(MH2, 1.0)};

}  // namespace

// Each forward routine makes the input of its inverse, so no reference numbers are needed: the
// test shows that the pairs agree with each other, not that the values are right for the
// refrigerant.
TEST_F(Mh12Props, InversionsReturnTheirInput)
{
    for (const Routines& m : kModules) {
        SCOPED_TRACE(m.name);
        for (double T : {210.0, 260.0, 330.0}) {
            // The liquid and the gas lines have their own pressure curves, so each inverse is fed
            // from its own line; crossing them would give another temperature wherever the blend
            // has a glide.
            EXPECT_NEAR(m.TsatliqP(m.PsatliqT(T)), T, 0.01) << T;
            EXPECT_NEAR(m.TsatgasP(m.PsatgasT(T)), T, 0.01) << T;
            EXPECT_NEAR(m.TsatliqH(m.HsatliqT(T)), T, 0.01) << T;
            EXPECT_NEAR(m.TsatliqS(m.SsatliqT(T)), T, 0.01) << T;
            EXPECT_NEAR(m.TsatgasS(m.SsatgasT(T)), T, 0.01) << T;
            EXPECT_NEAR(m.TsatgasV(m.VsatgasT(T)), T, 0.01) << T;
            EXPECT_EQ(hxlibStatus, 0) << T;
        }
        // Three superheated states from low to high pressure. The pressure column is scaled by
        // pUnit below, so 20 bar reaches MH1 as 2000 and MH2 as 20.
        const double gas[][2] = {{250.0, 0.5}, {320.0, 5.0}, {420.0, 20.0}};  // K, bar
        for (const auto& g : gas) {
            const double T = g[0], p = g[1] * m.pUnit;
            const double h = m.HgasTP(T, p), s = m.SgasTP(T, p), v = m.VgasTP(T, p);
            EXPECT_NEAR(m.TgasHP(h, p), T, 0.01) << T;
            EXPECT_NEAR(m.TgasSP(s, p), T, 0.01) << T;
            EXPECT_NEAR(m.TgasVP(v, p), T, 0.01) << T;
            // Entropy and volume alone fix the state here; no pressure is passed, so this search
            // takes a different path from the three above.
            EXPECT_NEAR(m.TgasSV(s, v), T, 0.01) << T;
            // The error is relative because the same state is a hundred times larger as a number
            // in kPa than in bar, and one absolute tolerance would judge the two modules
            // differently.
            EXPECT_LT(rel(m.PgasTS(T, s), p), 1e-4) << T;
            EXPECT_NEAR(m.HgasSP(s, p), h, 0.01) << T;
            // The temperature is given here, not searched for, so the limits are much tighter than
            // the 0.01 K above. What remains is the error of the volume found by VgasTP.
            EXPECT_NEAR(m.HgasTV(T, v), h, 1e-6) << T;
            EXPECT_NEAR(m.SgasTV(T, v), s, 1e-8) << T;
            EXPECT_NEAR(m.SxTH(T, h), s, 1e-6) << T;
            // In the gas the any-phase routines have to give the same temperature as the gas
            // routines.
            EXPECT_NEAR(m.TxHP(h, p), T, 0.01) << T;
            EXPECT_NEAR(m.TxSP(s, p), T, 0.01) << T;
            EXPECT_EQ(hxlibStatus, 0) << T;
        }
    }
}

TEST_F(Mh12Props, GasJustAboveItsDewPointIsFound)
{
    // A flooded evaporator's suction gas is saturated vapour, and a gas a
    // fraction of a kelvin above its dew point is still a gas: the
    // temperature searches from (h, p), (s, p) and (v, p) find it, at low
    // and high pressure.
    for (const Routines& m : kModules) {
        for (double pBar : {0.5, 5.0, 20.0}) {
            const double p = pBar * m.pUnit;
            // The dew temperature comes from the module itself, so a superheat of 0.0 lies on the
            // module's own dew line, apart from the rounding of that inversion. The state may thus
            // fall a hair to either side of the line, and the searches must cope with both.
            const double tDew = m.TsatgasP(p);
            for (double superheat : {0.0, 0.05, 0.3, 1.5, 5.0}) {
                // A failure then reads, for example, "MH1 5.000000 bar +0.300000".
                SCOPED_TRACE(std::string(m.name) + " " + std::to_string(pBar) + " bar +" + std::to_string(superheat));
                const double T = tDew + superheat;
                const double h = m.HgasTP(T, p), s = m.SgasTP(T, p);
                EXPECT_NEAR(m.TgasHP(h, p), T, 0.01);
                EXPECT_NEAR(m.TgasSP(s, p), T, 0.01);
                EXPECT_NEAR(m.TxHP(h, p), T, 0.01);
                EXPECT_NEAR(m.TxSP(s, p), T, 0.01);
                EXPECT_NEAR(m.TgasVP(m.VgasTP(T, p), p), T, 0.01);
                EXPECT_EQ(hxlibStatus, 0);
                // Cleared so that a failure at one superheat is not counted again at the next.
                hxlibStatus = 0;
            }
        }
    }
}

TEST_F(Mh12Props, WetRegionAndAnyPhase)
{
    for (const Routines& m : kModules) {
        SCOPED_TRACE(m.name);
        const double T = 270.0;
        const double hl = m.HsatliqT(T), hg = m.HsatgasT(T);
        ASSERT_LT(hl, hg);
        // Outside the wet region the vapour fraction is cut off at exactly 0 or 1, with no
        // extrapolation and no error status.
        EXPECT_EQ(m.XlqgsTH(T, hl - 10.0), 0.0);
        EXPECT_EQ(m.XlqgsTH(T, hg + 10.0), 1.0);
        // The lever rule: (h - hl) / (hg - hl) with h = 0.25 hl + 0.75 hg gives 0.75.
        EXPECT_NEAR(m.XlqgsTH(T, 0.25 * hl + 0.75 * hg), 0.75, 1e-12);
        EXPECT_EQ(m.HlqgsTX(T, 1.0), hg);
        EXPECT_EQ(m.HlqgsTX(T, 0.0), hl);
        EXPECT_NEAR(m.SlqgsTH(T, 0.5 * (hl + hg)), 0.5 * (m.SsatliqT(T) + m.SsatgasT(T)), 1e-12);

        // With x = 1 the gas at (T, p) itself, not the saturated vapour.
        const double p = 0.5 * m.PsatgasT(T);
        // Half the dew pressure puts the state well into the superheated gas, where its enthalpy
        // differs from that of the saturated vapour. The EXPECT_NE below makes sure the two can be
        // told apart.
        EXPECT_EQ(m.HxTPX(T, p, 1.0), m.HgasTP(T, p));
        EXPECT_NE(m.HxTPX(T, p, 1.0), hg);
        // For a fraction between 0 and 1 the pressure argument does not enter: p is half the dew
        // pressure, yet the vapour share is taken at the dew pressure of T.
        EXPECT_NEAR(m.VxTPX(T, p, 0.4), 0.6 * m.VsatliqT(T) + 0.4 * m.VgasTP(T, m.PsatgasT(T)), 1e-15);

        // At one pressure the temperature glides from the bubble to the dew
        // temperature, linear in the enthalpy.
        const double ps = m.PsatgasT(T);
        const double Tl = m.TsatliqP(ps), Tg = m.TsatgasP(ps);
        // Without a clear glide, a routine that returned one constant temperature would pass the
        // checks below, so at least half a kelvin is demanded first.
        ASSERT_LT(Tl, Tg - 0.5);
        const double hb = m.HsatliqT(Tl), hd = m.HsatgasT(Tg);
        // The two ends are taken at their own temperatures, hb at Tl and hd at Tg. Halfway in
        // enthalpy is halfway in temperature, and a tenth of the way up gives 0.9 Tl + 0.1 Tg.
        EXPECT_NEAR(m.TxHP(0.5 * (hb + hd), ps), 0.5 * (Tl + Tg), 1e-9);
        EXPECT_NEAR(m.TxHP(0.9 * hb + 0.1 * hd, ps), 0.9 * Tl + 0.1 * Tg, 1e-9);
        EXPECT_NEAR(m.DHlqgsP(ps), hd - hb, 1e-9);
        // below the bubble line no subcooled value: the saturated liquid
        const double sb = m.SsatliqT(Tl);
        EXPECT_EQ(m.HxSP(sb - 0.1, ps), hb);

        // by volume: the lever rule between the saturated volumes
        const double vl = m.VsatliqT(T), vg = m.VsatgasT(T);
        // Here the temperature is fixed and the pressure varies: the vapour fraction (v - vl) /
        // (vg - vl) is 0.5, and both the enthalpy and the pressure are weighted with it, the
        // pressure between its bubble and dew values.
        EXPECT_NEAR(m.HxVT(0.5 * (vl + vg), T), 0.5 * (hl + hg), 1e-9);
        EXPECT_NEAR(m.PxVT(0.5 * (vl + vg), T), 0.5 * (m.PsatliqT(T) + m.PsatgasT(T)), 1e-9);
        // A volume smaller than the liquid's gives the saturated liquid, and one larger than the
        // vapour's goes to the gas routine.
        EXPECT_EQ(m.HxVT(0.9 * vl, T), hl);
        EXPECT_NEAR(m.HxVT(2.0 * vg, T), m.HgasTV(T, 2.0 * vg), 1e-12);

        // the entropy at (T, h): at the liquid end, in the wet region
        EXPECT_NEAR(m.SxTH(T, hl), m.SsatliqT(T), 1e-12);
        EXPECT_NEAR(m.SxTH(T, hl - 5.0), m.SsatliqT(T), 1e-12);
        EXPECT_NEAR(m.SxTH(T, 0.5 * (hl + hg)), 0.5 * (m.SsatliqT(T) + m.SsatgasT(T)), 1e-12);

        const double t = T - kT0;
        EXPECT_EQ(m.TCxTX(t, 0.0), m.TCsatliqT(t));
        EXPECT_EQ(m.TCxTX(t, 1.0), m.TCsatgasT(t));
        EXPECT_NEAR(m.TCxTX(t, 0.5), 0.5 * (m.TCsatliqT(t) + m.TCsatgasT(t)), 1e-15);
        EXPECT_EQ(hxlibStatus, 0);
    }
}

// The tens digit of a range status names the argument, 1 for the first and 2 for the second, and
// the last digit the side, 0 for too low and 1 for too high: a pressure above psatmax in HgasTP(T,
// p) gives 21, a temperature above tgasmax gives 11. Where both arguments are out of range, the
// status shows which one is checked first.
TEST_F(Mh12Props, RangeStatuses)
{
    const MH1ConstRecord& r1 = mh1Fixture();
    const MH2ConstRecord& r2 = mh2Fixture();
    struct Case {
        const char* what;
        // The call is stored and made later, so that the loop can clear the status just before it.
        std::function<double()> call;
        int status;  // 0: accepted
    } cases[] = {
        {"VsatgasT_MH2 below tsatmin", [&] { return VsatgasT_MH2(r2.tsatmin - 1.0); }, 10},
        {"VsatgasT_MH1 below tsatmin", [&] { return VsatgasT_MH1(r1.tsatmin - 1.0); }, 10},
        {"SgasTV_MH2 above vmax", [&] { return SgasTV_MH2(300.0, r2.vmax + 0.1); }, 21},
        {"SgasTV_MH1 above vmax", [&] { return SgasTV_MH1(300.0, r1.vmax + 0.1); }, 21},
        {"HgasTP_MH2 at psatmax", [&] { return HgasTP_MH2(400.0, r2.psatmax); }, 0},
        {"HgasTP_MH2 above psatmax", [&] { return HgasTP_MH2(400.0, r2.psatmax + 0.001); }, 21},
        {"HgasTP_MH2 above tgasmax", [&] { return HgasTP_MH2(r2.tgasmax + 0.1, 5.0); }, 11},
        // MH1's gas enthalpy takes 100 kPa more on either side, its entropy not
        {"HgasTP_MH1 100 kPa above", [&] { return HgasTP_MH1(400.0, r1.psatmax + 100.0); }, 0},
        {"HgasTP_MH1 beyond", [&] { return HgasTP_MH1(400.0, r1.psatmax + 100.5); }, 21},
        {"SgasTP_MH1 50 kPa above", [&] { return SgasTP_MH1(400.0, r1.psatmax + 50.0); }, 21},
        {"HgasTP_MH1 below psatmin", [&] { return HgasTP_MH1(300.0, 1.0); }, 0},
        // ... but no pressure at or below zero, which has no gas
        {"HgasTP_MH1 at zero", [&] { return HgasTP_MH1(300.0, 0.0); }, 20},
        {"HgasTP_MH1 negative", [&] { return HgasTP_MH1(300.0, r1.psatmin - 100.0); }, 20},
        // the any-phase temperatures check the pressure first
        {"TxHP_MH2 both out", [&] { return TxHP_MH2(1e4, r2.psatmax + 1.0); }, 21},
        {"TxSP_MH1 both out", [&] { return TxSP_MH1(-5.0, r1.psatmin - 1.0); }, 20},
        {"HxSP_MH2 both out", [&] { return HxSP_MH2(-5.0, r2.psatmax + 1.0); }, 10},
        {"TgasHP_MH1 enthalpy", [&] { return TgasHP_MH1(r1.hgasmin - 1.0, 300.0); }, 10},
        {"TsatliqH_MH2 enthalpy", [&] { return TsatliqH_MH2(r2.hliqmax + 1.0); }, 11},
        {"HxVT_MH1 volume", [&] { return HxVT_MH1(r1.vmin / 2, 300.0); }, 10},
        {"HxVT_MH2 temperature", [&] { return HxVT_MH2(0.05, r2.tgasmax + 1.0); }, 21},
    };
    for (const Case& c : cases) {
        hxlibStatus = 0;
        const double v = c.call();
        EXPECT_EQ(hxlibStatus, c.status) << c.what;
        // A refused call answers exactly -1.0, so an accepted one must be finite and must not be
        // mistaken for it.
        if (c.status != 0)
            EXPECT_EQ(v, -1.0) << c.what;
        else
            EXPECT_TRUE(std::isfinite(v) && v != -1.0) << c.what;
    }
}

TEST_F(Mh12Props, SaturationPressureFormulaOfMH1)
{
    // At T = Tc (1 - ofs) the variable of the polynomial vanishes:
    // p = pc exp(c0 / Tr).
    const MH1ConstRecord& r = mh1Fixture();
    // The gas curve below is tested at the same reduced temperature, so both curves have to use
    // pliqofs as their offset.
    const double Tr = 1.0 - r.pliqofs;
    EXPECT_NEAR(PsatliqT_MH1(r.tcrit * Tr), r.pcrit * std::exp(r.pliq[0] / Tr), 1e-9);
    EXPECT_NEAR(PsatgasT_MH1(r.tcrit * Tr), r.pcrit * std::exp(r.pgas[0] / Tr), 1e-9);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Mh12Props, EntropyAtAnEnthalpyNoGasReaches)
{
    // At 300 K no gas of the volume or pressure range has 599 kJ/kg: the
    // searches fail and say so (MH2's failed pressure then fails the
    // entropy's own pressure check).
    hxlibStatus = 0;
    EXPECT_EQ(SxTH_MH1(300.0, 599.0), -1.0);
    // Status 1 is a search that found no solution, as opposed to the two-digit range statuses.
    EXPECT_EQ(hxlibStatus, 1);
    hxlibStatus = 0;
    EXPECT_EQ(SxTH_MH2(300.0, 599.0), -1.0);
    // The failed search hands on -1.0 as a pressure, which the entropy routine refuses as a second
    // argument that is too low, hence 20 and not 1.
    EXPECT_EQ(hxlibStatus, 20);
}

TEST_F(Mh12Props, LiquidAboveTheCriticalTemperatureHasNoValue)
{
    // With the range check off, the status 11 expected below has to come from the liquid formulas
    // themselves.
    hxlibInputCheck = 0;
    const double Tc = mh1Fixture().tcrit;
    for (auto fn : {HsatliqT_MH1, VsatliqT_MH1, CPsatliqT_MH1, HsatliqT_MH2, VsatliqT_MH2, CPsatliqT_MH2}) {
        hxlibStatus = 0;
        EXPECT_EQ(fn(Tc + 5.0), -1.0);
        EXPECT_EQ(hxlibStatus, 11);
    }
    // the heat capacity's slope is infinite at Tc itself
    for (auto fn : {CPsatliqT_MH1, CPsatliqT_MH2}) {
        hxlibStatus = 0;
        EXPECT_EQ(fn(Tc), -1.0);
        EXPECT_EQ(hxlibStatus, 11);
    }
    // The enthalpy, unlike the heat capacity, still has a finite value at Tc.
    hxlibStatus = 0;
    EXPECT_TRUE(std::isfinite(HsatliqT_MH2(Tc)));
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Mh12Props, WithoutInputCheckingEveryArgumentIsComputed)
{
    hxlibInputCheck = 0;
    for (const Routines& m : kModules) {
        hxlibStatus = 0;
        // Thirty kelvin above the gas limit, so the first enthalpy is an extrapolation and the
        // second lies at the limit itself. Only the direction of change is tested, as there is no
        // reference value out there.
        const double T = mh1Fixture().tgasmax + 30.0;
        EXPECT_GT(m.HgasTP(T, 2.0 * m.pUnit), m.HgasTP(T - 30.0, 2.0 * m.pUnit)) << m.name;
        EXPECT_LT(m.HsatliqT(mh1Fixture().tsatmin - 3.0), m.HsatliqT(mh1Fixture().tsatmin)) << m.name;
        EXPECT_GT(m.SgasTV(300.0, 8.0), m.SgasTV(300.0, 4.0)) << m.name;
        EXPECT_EQ(hxlibStatus, 0) << m.name;
    }
}

TEST_F(Mh12Props, NoRoutineAnswersNaNOrInfinityAsASuccess)
{
    // Arguments no caller should send, with and without input checking:
    // each routine answers a number or reports a failure.
    using F1 = double (*)(double);
    using F2 = double (*)(double, double);
    // A failure message gives only the index in this array, counted from 0: routine 17 is
    // TsatmidP. The index shifts when an entry is inserted.
    const F1 one[] = {TsatliqP_MH1, TsatgasP_MH1, PsatliqT_MH1, PsatgasT_MH1, HsatliqT_MH1, SsatliqT_MH1,
                      VsatliqT_MH1, CPsatliqT_MH1, HsatgasT_MH1, SsatgasT_MH1, CPsatgasT_MH1, TsatgasV_MH1,
                      TCsatliqT_MH1, DVsatgasT_MH1, DVgasLowPres_MH1, TCgasDiluteT_MH1, CV0gasT_MH1,
                      TsatmidP, TsatliqP_MH2, TsatgasP_MH2, PsatliqT_MH2, PsatgasT_MH2, HsatliqT_MH2,
                      SsatliqT_MH2, SsatliqP_MH2, VsatliqT_MH2, CPsatliqT_MH2, HsatgasT_MH2, HsatgasP_MH2,
                      CPsatgasP_MH2, TsatgasV_MH2, TCsatliqT_MH2, DVsatgasT_MH2, DVgasDiluteT_MH2,
                      TCgasDiluteT_MH2, CV0gasT_MH2};
    const F2 two[] = {HgasTP_MH1, SgasTP_MH1, VgasTP_MH1, CPgasTP_MH1, PgasTV_MH1, HgasTV_MH1, SgasTV_MH1,
                      TgasHP_MH1, TgasVP_MH1, TxHP_MH1, SxTH_MH1, HxVT_MH1, XlqgsTH_MH1, TCgasChung_MH1,
                      TCgasElyHanleyTP_MH1, DVgasBruleStarling_MH1, DVgasLucas_MH1, HgasTP_MH2, SgasTP_MH2,
                      VgasTP_MH2, CPgasTP_MH2, PgasTV_MH2, HgasTV_MH2, SgasTV_MH2, TgasHP_MH2, TgasVP_MH2,
                      TxHP_MH2, SxTH_MH2, HxVT_MH2, XlqgsTH_MH2, TCgasChung_MH2, TCgasStielThodos_MH2,
                      DVgasBruleStarling_MH2, DVgasLucas_MH2};
    const double odd[] = {0.0, -5.0, 1e9, NAN, INFINITY};
    for (int check : {1, 0}) {
        hxlibInputCheck = check;
        for (size_t i = 0; i < std::size(one); ++i)
            for (double a : odd) {
                hxlibStatus = 0;
                const double v = one[i](a);
                // An infinite answer is tolerated if a status goes with it; NaN is refused by the
                // next check even then.
                EXPECT_TRUE(std::isfinite(v) || hxlibStatus != 0) << "routine " << i << " at " << a;
                EXPECT_FALSE(std::isnan(v)) << "routine " << i << " at " << a;
            }
        for (size_t i = 0; i < std::size(two); ++i)
            for (double a : odd)
                for (double b : {0.0, -1.0, double(NAN)}) {
                    hxlibStatus = 0;
                    const double v = two[i](a, b);
                    EXPECT_TRUE(std::isfinite(v) || hxlibStatus != 0) << "routine " << i << " at " << a << ", " << b;
                    EXPECT_FALSE(std::isnan(v)) << "routine " << i << " at " << a << ", " << b;
                }
    }
}
