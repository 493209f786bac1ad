// Ammonia model: range check, property functions, caches and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "nh3/vdi_internal.h"
#include "nh3_test_util.h"

namespace {

// Superheated ammonia from the reference equation of state (Gao et al. 2020)
// at the saturation pressure of tsat: t degC, p bar, density kg/m3, enthalpy
// above the saturated vapour kJ/kg, cp kJ/(kg K).
struct GasRef {
    double tsat, t, p, rho, dhSat, cp;
};
constexpr GasRef kGasRef[] = {
    {-40, -35, 0.7163327, 0.62868661, 1419.24123 - 1408.13611, 2.21002103},
    {-40, 55, 0.7163327, 0.44942596, 1613.01093 - 1408.13611, 2.16832873},
    {-20, 25, 1.9002610, 1.33205455, 1541.12670 - 1437.40654, 2.23406075},
    {0, 5, 4.2924780, 3.37366012, 1475.07822 - 1461.77320, 2.62784100},
    {0, 95, 4.2924780, 2.43741629, 1689.77440 - 1461.77320, 2.31562287},
    {20, 65, 8.5703977, 5.50530850, 1602.05880 - 1479.94066, 2.51674840},
    {40, 45, 15.545332, 11.6764679, 1507.24839 - 1490.10005, 3.34789119},
    {40, 135, 15.545332, 8.22178821, 1755.77661 - 1490.10005, 2.54208858},
};

}  // namespace

TEST_F(Nh3Test, SuperheatedGasAgreesWithReferenceTable)
{
    for (const GasRef& r : kGasRef) {
        SCOPED_TRACE(r.t);
        const double T = r.t + 273.15, p = r.p * 1e5;
        EXPECT_NEAR(rel(1.0 / VgasTP_VDI(T, p), r.rho), 0.0, 0.002);
        EXPECT_NEAR(HgasTP_VDI(T, p) - HsatgasP_VDI(p), r.dhSat, 1.0);
        EXPECT_NEAR(rel(CPgasTP_VDI(T, p), r.cp), 0.0, 0.02);
        EXPECT_EQ(hxlibStatus, 0);
    }
}

TEST_F(Nh3Test, RangeCheckLevels)
{
    struct Case {
        double T, p;
        int level;
    };
    const Case cases[] = {
        {300.0, 1e5, 0},    {195.0, 1e5, 2},      {195.7, 1e5, 0},    {523.3, 1e5, 1},
        {300.0, 3e5, 0},    {223.15, 3e5, 1},     {195.9, 3e5, 2},    {743.2, 1e6, 2},
        {300.0, 50.0, 2},   {300.0, 5000.0, 1},   {300.0, 4.1e8, 2},  {300.0, 1.5e8, 1},
        {300.0, 2.5e8, 1},  {400.0, 2.5e8, 0},    {590.0, 1.1e8, 0},  {600.0, 1.1e8, 1},
        {580.0, 6e5, 1},    {570.0, 6e5, 0},      {NAN, 1e5, 2},      {300.0, NAN, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        SCOPED_TRACE(c.p);
        EXPECT_EQ(Check_VDI(c.T, c.p), c.level < 2 ? 1 : 0);
        EXPECT_EQ(Level_VDI(), c.level);
    }
    InitVDI(1, 0);
    EXPECT_EQ(Check_VDI(223.15, 3e5), 0);
    EXPECT_EQ(Check_VDI(300.0, 1e5), 1);
}

// A state outside the valid range gives 0.0, the family's notice and the range
// code of the offending argument of the R_ function served.
TEST_F(Nh3Test, FailuresReportTheOffendingArgument)
{
    struct Case {
        const char* what;
        std::function<double()> call;
        int status;
        const char* notice;
    };
    const Case cases[] = {
        {"HsatliqP at the critical pressure", [] { return HsatliqP_VDI(11333400.0); }, 11,
         NH3_INVALID_NO_MARK},
        {"HsatgasP at the critical pressure", [] { return HsatgasP_VDI(11333400.0); }, 11,
         NH3_INVALID},
        {"TsatP above the critical pressure", [] { return TsatP_VDI(2e7); }, 11, NH3_INVALID},
        {"PsatT at its limit", [] { return PsatT_VDI(405.4); }, 11, NH3_INVALID},
        {"HsatliqT too cold", [] { return HsatliqT_VDI(190.0); }, 10, NH3_INVALID},
        {"SsatgasT too cold", [] { return SsatgasT_VDI(190.0); }, 10, "utenfor gyldig-omr"},
        {"HsatliqP too low", [] { return HsatliqP_VDI(50.0); }, 10, ""},
        {"HgasTP too cold", [] { return HgasTP_VDI(190.0, 1e5); }, 10, NH3_INVALID},
        {"HgasTP too hot", [] { return HgasTP_VDI(800.0, 1e5); }, 11, NH3_INVALID},
        {"HgasTP pressure too low", [] { return HgasTP_VDI(300.0, 50.0); }, 20, NH3_INVALID},
        {"CPgasTP pressure too high", [] { return CPgasTP_VDI(300.0, 5e8); }, 21, NH3_INVALID},
        {"VxTP pressure too high", [] { return VxTP_VDI(300.0, 5e8); }, 21, NH3_INVALID},
        {"TgasHP pressure too low", [] { return TgasHP_VDI(1500.0, 50.0); }, 20, NH3_INVALID},
        {"TxHP pressure too low", [] { return TxHP_VDI(1500.0, 50.0); }, 20, ""},
        {"HgasSP pressure too low", [] { return HgasSP_VDI(6.0, 50.0); }, 20,
         NH3_INVALID_NO_MARK},
        {"HxVT temperature (argument 2) too cold", [] { return HxVT_VDI(100.0, 190.0); }, 20,
         "utenfor gyldig-omr"},
        {"HxVT non-positive volume", [] { return HxVT_VDI(0.0, 300.0); }, 10, ""},
        {"PgasTV too cold", [] { return PgasTV_VDI(190.0, 0.1); }, 10, NH3_INVALID},
        {"PgasTV non-positive volume", [] { return PgasTV_VDI(300.0, -1.0); }, 20, ""},
        {"SxTH too hot", [] { return SxTH_VDI(800.0, 2000.0); }, 11, "utenfor gyldig-omr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitVDI(2, 0);
        hxlibStatus = 0;
        output();
        EXPECT_EQ(c.call(), 0.0);
        EXPECT_EQ(hxlibStatus, c.status);
        const std::string text = output();
        if (*c.notice) {
            EXPECT_NE(text.find(c.notice), std::string::npos) << text;
        }
    }
}

// Outside the table range but inside the valid range a value comes, with the
// family's notice and no failure.
TEST_F(Nh3Test, TableRangeNoticesKeepTheValue)
{
    const double T = 223.15, p = 300000.0;  // -50 degC, compressed liquid
    EXPECT_GT(VgasTP_VDI(T, p), 0.0);
    EXPECT_NE(output().find(NH3_TABLE), std::string::npos);
    EXPECT_NEAR(1.0 / VgasTP_VDI(T, p), 702.0, 2.0);
    EXPECT_GT(HgasTP_VDI(T, p), HsatliqT_VDI(T));
    EXPECT_NE(HsatliqP_VDI(8000.0), 0.0);
    EXPECT_NE(output().find("Trykk utenfor tabellomr\xe5" "de\n"), std::string::npos);
    EXPECT_NE(SsatliqP_VDI(8000.0), 0.0);
    EXPECT_NE(output().find("Trykket utenfor tabellomr\xe5" "de\n"), std::string::npos);
    EXPECT_EQ(hxlibStatus, 0);
}

// Below the triple point (about 6 kPa) no liquid can stand beside the gas;
// the saturation functions say so instead of returning a state that is not
// in equilibrium.
TEST_F(Nh3Test, SaturationBelowTheTriplePointIsNotAvailable)
{
    HsatliqP_VDI(3000.0);
    EXPECT_EQ(hxlibStatus, 1);
    hxlibStatus = 0;
    TsatP_VDI(3000.0);
    EXPECT_EQ(hxlibStatus, 1);
    hxlibStatus = 0;
    TsatP_VDI(7000.0);
    EXPECT_EQ(hxlibStatus, 0);
}

// A saturation value comes from the saturation state of its own key, however
// other calls moved the shared state in between.
TEST_F(Nh3Test, SaturationCachesFollowTheirKeys)
{
    const double hT = HsatliqT_VDI(260.0);
    const double hP = HsatliqP_VDI(500000.0);
    InitVDI(2, 0);
    const double tsat = TsatP_VDI(500000.0);
    const double hAtTsat = HsatliqT_VDI(tsat);
    InitVDI(2, 0);

    HgasTP_VDI(300.0, 500000.0);
    EXPECT_NEAR(HsatliqP_VDI(500000.0), hAtTsat, 1e-6);
    EXPECT_EQ(HsatliqT_VDI(260.0), hT);
    EXPECT_EQ(HsatliqP_VDI(500000.0), hP);
    EXPECT_EQ(HsatliqT_VDI(260.0), hT);
    HxVT_VDI(100.0, 280.0);  // equilibrium at another temperature
    EXPECT_EQ(HsatliqT_VDI(260.0), hT);
    TsatP_VDI(200000.0);     // equilibrium at another pressure
    EXPECT_EQ(HsatliqP_VDI(500000.0), hP);
    EXPECT_EQ(HsatgasT_VDI(260.0) - HsatliqT_VDI(260.0),
              HsatgasT_VDI(260.0) - HsatliqT_VDI(260.0));
    // The saturation temperature takes the state of its own pressure only.
    HsatliqP_VDI(500000.0);
    EXPECT_EQ(TsatP_VDI(500000.0), tsat);
    HsatliqP_VDI(500000.0);
    EXPECT_LT(TsatP_VDI(200000.0), tsat - 10.0);
}

TEST_F(Nh3Test, WetStateFunctions)
{
    const double T = 270.0;
    const double hl = HsatliqT_VDI(T), hg = HsatgasT_VDI(T);
    EXPECT_EQ(HlqgsTX_VDI(T, 0.0), hl);
    EXPECT_EQ(HlqgsTX_VDI(T, 1.0), hg);
    EXPECT_NEAR(XlqgsTH_VDI(T, 0.5 * (hl + hg)), 0.5, 1e-12);
    EXPECT_NEAR(XlqgsTH_VDI(T, hg + 0.2 * (hg - hl)), 1.2, 1e-12);  // not bounded
    EXPECT_EQ(XlqgsTH_VDI(405.5, -1000.0), 1.0);
    const double p = PsatT_VDI(T);
    EXPECT_EQ(HxTPX_VDI(T, p, 0.3), HlqgsTX_VDI(T, 0.3));
    EXPECT_EQ(HxTPX_VDI(T, 1e5, 1.0), HgasTP_VDI(T, 1e5));
    EXPECT_EQ(HxTPX_VDI(T, 1e6, 0.0), HgasTP_VDI(T, 1e6));
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Nh3Test, AnyPhaseFunctionsOfVolumeAndTemperature)
{
    const double T = 280.0;
    const double p = SatT_VDI(T);
    const VDISatState s = SatState_VDI();
    const double v = s.vl + 0.25 * (s.vg - s.vl);
    const double hl = HvT_VDI(s.vl, T), hg = HvT_VDI(s.vg, T);
    EXPECT_NEAR(HxVT_VDI(v, T), 0.75 * hl + 0.25 * hg, 1e-9);
    EXPECT_NEAR(SxVT_VDI(v, T), 0.75 * SvT_VDI(s.vl, T) + 0.25 * SvT_VDI(s.vg, T), 1e-12);
    EXPECT_EQ(PxVT_VDI(v, T), p);
    EXPECT_EQ(HxVT_VDI(s.vl, T), hl);
    EXPECT_EQ(HxVT_VDI(s.vg, T), hg);
    EXPECT_EQ(HxVT_VDI(2.0 * s.vg, T), HvT_VDI(2.0 * s.vg, T));
    EXPECT_EQ(PxVT_VDI(5.0, 420.0), PvT_VDI(5.0, 420.0));
    EXPECT_EQ(HgasTV_VDI(T, 0.001 * 2.0 * s.vg), HvT_VDI(2.0 * s.vg, T));
    EXPECT_EQ(hxlibStatus, 0);
}

// dp/dv of the gas in Pa per m3/kg, against differences of the pressure and
// against the ideal gas, -p/v.
TEST_F(Nh3Test, PressureDerivativeByVolume)
{
    for (double v : {0.5, 0.05, 0.0016}) {
        SCOPED_TRACE(v);
        const double T = 300.0, dv = 1e-6 * v;
        const double diff = (PgasTV_VDI(T, v + dv) - PgasTV_VDI(T, v - dv)) / (2 * dv);
        EXPECT_NEAR(rel(dPgasdvTV_VDI(T, v), diff), 0.0, 1e-5);
    }
    const double v = 1000.0;
    EXPECT_NEAR(rel(dPgasdvTV_VDI(300.0, v), -PgasTV_VDI(300.0, v) / v), 0.0, 1e-4);
    EXPECT_EQ(hxlibStatus, 0);
}

// Inverse functions give back the state they were computed from.
TEST_F(Nh3Test, InverseFunctionsRoundTripGasStates)
{
    struct State {
        double T, p;
    };
    const State states[] = {
        {250.0, 1e5}, {300.0, 2e5}, {350.0, 1.5e6}, {450.0, 5e6}, {420.0, 2e7}, {560.0, 3000.0},
    };
    for (const State& st : states) {
        SCOPED_TRACE(st.T);
        SCOPED_TRACE(st.p);
        const double T = st.T, p = st.p;
        const double h = HgasTP_VDI(T, p), s = SgasTP_VDI(T, p), v = VgasTP_VDI(T, p);
        EXPECT_NEAR(TgasHP_VDI(h, p), T, 1e-3);
        EXPECT_NEAR(TgasSP_VDI(s, p), T, 1e-3);
        EXPECT_NEAR(TxHP_VDI(h, p), T, 1e-3);
        EXPECT_NEAR(TxSP_VDI(s, p), T, 1e-3);
        EXPECT_NEAR(HgasSP_VDI(s, p), h, 0.01);
        EXPECT_NEAR(HxSP_VDI(s, p), h, 0.01);
        EXPECT_NEAR(SxHP_VDI(h, p), s, 1e-5);
        EXPECT_NEAR(SxTH_VDI(T, h), s, 1e-4);
        EXPECT_NEAR(TgasVP_VDI(v, p), T, 0.1);
        EXPECT_NEAR(rel(PgasTS_VDI(T, s), p), 0.0, 1e-3);
        EXPECT_EQ(hxlibStatus, 0);
    }
}

TEST_F(Nh3Test, AnyPhaseInversesInLiquidAndWetStates)
{
    for (double T : {250.0, 300.0}) {
        SCOPED_TRACE(T);
        const double p = 3e6;
        const double h = HgasTP_VDI(T, p), s = SgasTP_VDI(T, p);
        EXPECT_NEAR(TxHP_VDI(h, p), T, 1e-3);
        EXPECT_NEAR(TxSP_VDI(s, p), T, 1e-3);
        EXPECT_NEAR(HxSP_VDI(s, p), h, 0.01);
        EXPECT_NEAR(SxHP_VDI(h, p), s, 1e-5);
    }
    const double p = 400000.0;
    const double tsat = TsatP_VDI(p);
    const double hl = HsatliqP_VDI(p), hg = HsatgasP_VDI(p);
    const double sl = SsatliqP_VDI(p), sg = SsatgasP_VDI(p);
    EXPECT_EQ(TxHP_VDI(0.4 * hl + 0.6 * hg, p), tsat);
    EXPECT_EQ(TxSP_VDI(0.4 * sl + 0.6 * sg, p), tsat);
    EXPECT_NEAR(HxSP_VDI(0.4 * sl + 0.6 * sg, p), 0.4 * hl + 0.6 * hg, 1e-9);
    EXPECT_NEAR(SxHP_VDI(0.4 * hl + 0.6 * hg, p), 0.4 * sl + 0.6 * sg, 1e-12);
    EXPECT_NEAR(SxTH_VDI(tsat, 0.4 * hl + 0.6 * hg), 0.4 * sl + 0.6 * sg, 1e-4);
    EXPECT_EQ(hxlibStatus, 0);
}

// Inverse searches that end without a root say so, rather than hand back the
// end of their bracket as an answer; a root beyond the valid range is a range
// failure of the given value.
TEST_F(Nh3Test, InverseSearchesReportWhatTheyFound)
{
    // More entropy than the gas has at the lowest pressure: no root.
    PgasTS_VDI(300.0, SgasTP_VDI(300.0, 100.0) + 0.5);
    EXPECT_EQ(hxlibStatus, 1);

    hxlibStatus = 0;
    const double T = TgasHP_VDI(HgasTP_VDI(700.0, 1e5) + 1500.0, 1e5);
    EXPECT_GT(T, 743.15);
    EXPECT_EQ(hxlibStatus, 11);

    // A wet enthalpy has the saturation temperature: the search ends on the
    // phase step.
    hxlibStatus = 0;
    const double p = 400000.0;
    EXPECT_NEAR(TgasHP_VDI(0.5 * (HsatliqP_VDI(p) + HsatgasP_VDI(p)), p), TsatP_VDI(p), 0.1);
    EXPECT_NEAR(TxHP_VDI(HsatgasP_VDI(p), p), TsatP_VDI(p), 0.1);
    EXPECT_NEAR(TxHP_VDI(HsatliqP_VDI(p), p), TsatP_VDI(p), 0.1);
    EXPECT_EQ(hxlibStatus, 0);
}
