// PRSV1 property functions: range widenings, argument order of the checks,
// the wet-region rules and clamps, the any-phase functions, the reference
// state and limit fields, and the heat-capacity trace lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "prsv1_support.h"

TEST_F(Prsv1Fixture, PressureRangesWidenedByFunction)
{
    select(kPrsvR404A);
    const double top = prsv1Cur->psatmax;
    const double s = SgasTP_PRSV1(400.0, 2000.0);
    struct {
        const char* name;
        std::function<double(double)> f;  // of the pressure
        double widening;
        int highStatus;
    } cases[] = {
        {"TsatliqP", TsatliqP_PRSV1, 10.0, 11},
        {"TsatgasP", TsatgasP_PRSV1, 250.0, 11},
        {"HgasTP", [](double p) { return HgasTP_PRSV1(400.0, p); }, 250.0, 21},
        {"DHlqgsP", DHlqgsP_PRSV1, 100.0, 11},
        {"SgasTP", [](double p) { return SgasTP_PRSV1(400.0, p); }, 100.0, 21},
        {"VgasTP", [](double p) { return VgasTP_PRSV1(400.0, p); }, 100.0, 21},
        {"HgasSP", [s](double p) { return HgasSP_PRSV1(s, p); }, 250.0, 21},
        {"TxHP", [](double p) { return TxHP_PRSV1(400.0, p); }, 100.0, 21},
    };
    for (const auto& c : cases) {
        hxlibStatus = 0;
        c.f(top + c.widening - 0.5);
        EXPECT_NE(hxlibStatus, c.highStatus) << c.name << " inside";
        hxlibStatus = 0;
        EXPECT_EQ(c.f(top + c.widening + 0.5), -1.0) << c.name;
        EXPECT_EQ(hxlibStatus, c.highStatus) << c.name;
    }
    // HgasSP: 100 kPa below psatmin but 250 above psatmax.
    hxlibInputCheck = 1;
    EXPECT_EQ(Check_Range_PRSV1("t", 2, prsv1Cur->psatmin - 99.0, prsv1Cur->psatmin - 100.0, top + 250.0), 0);
}

TEST_F(Prsv1Fixture, ChecksInTheirOrder)
{
    select(kPrsvR404A);
    const PRSV1ConstRecord& r = *prsv1Cur;
    struct {
        const char* name;
        std::function<double()> f;
        int status;
    } cases[] = {
        // both arguments out of range: TxHP and TxSP report the pressure,
        // HxSP the entropy
        {"TxHP", [&r] { return TxHP_PRSV1(r.hmax + 100.0, r.psatmax + 500.0); }, 21},
        {"TxSP", [&r] { return TxSP_PRSV1(r.smax + 1.0, r.psatmax + 500.0); }, 21},
        {"HxSP", [&r] { return HxSP_PRSV1(r.smax + 1.0, r.psatmax + 500.0); }, 11},
        {"SgasTV low", [&r] { return SgasTV_PRSV1(300.0, r.vgasmin * 0.9); }, 20},
        {"SgasTV high", [&r] { return SgasTV_PRSV1(300.0, r.vmax * 1.1); }, 21},
        {"HxVT", [&r] { return HxVT_PRSV1(r.vmax * 2.0, r.tgasmax + 10.0); }, 11},
        {"PgasTV", [&r] { return PgasTV_PRSV1(r.tgasmax + 2.0, r.vmax * 2.0); }, 11},
        {"HsatliqT", [&r] { return HsatliqT_PRSV1(r.tsatmax + 1.5); }, 11},
        {"PsatliqT", [&r] { return PsatliqT_PRSV1(r.tsatmin - 1.5); }, 10},
    };
    for (const auto& c : cases) {
        hxlibStatus = 0;
        EXPECT_EQ(c.f(), -1.0) << c.name;
        EXPECT_EQ(hxlibStatus, c.status) << c.name;
    }
    // The saturation pressures reach up to the critical temperature, the
    // other saturated functions 1 K beyond tsatmax.
    hxlibStatus = 0;
    EXPECT_GT(PsatliqT_PRSV1(r.tcrit), r.psatmax);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Prsv1Fixture, WetRegionRules)
{
    select(kPrsvR404A);
    const double T = 260.0;
    const double hl = HsatliqT_PRSV1(T), hg = HsatgasT_PRSV1(T);
    ASSERT_LT(hl, hg);
    EXPECT_EQ(HlqgsTX_PRSV1(T, 1.2), hg);
    EXPECT_EQ(HlqgsTX_PRSV1(T, -0.1), hl);
    EXPECT_NEAR(HlqgsTX_PRSV1(T, 0.25), 0.75 * hl + 0.25 * hg, 1e-9);
    EXPECT_NEAR(DHlqgsT_PRSV1(T), hg - hl, 1e-9);
    // x = 0 does not read the pressure.
    EXPECT_EQ(HxTPX_PRSV1(T, 100.0, 0.0), HxTPX_PRSV1(T, 2000.0, 0.0));
    EXPECT_EQ(HxTPX_PRSV1(T, 100.0, 0.0), hl);
    // The vapour fraction stays within 0..1.
    struct {
        double h, x;
    } cases[] = {{hl - 50.0, 0.0}, {hl, 0.0}, {0.5 * (hl + hg), 0.5}, {hg, 1.0}, {hg + 50.0, 1.0}};
    for (const auto& c : cases) EXPECT_NEAR(XlqgsTH_PRSV1(T, c.h), c.x, 1e-12) << c.h;
    EXPECT_EQ(XlqgsTH_PRSV1(prsv1Cur->tsatmax + 5.0, hl), -1.0);
    EXPECT_EQ(hxlibStatus, 11);
    hxlibStatus = 0;
    // The entropy at (T, h) by the same lever rule.
    EXPECT_NEAR(SlqgsTH_PRSV1(T, 0.5 * (hl + hg)), 0.5 * (SsatliqT_PRSV1(T) + SsatgasT_PRSV1(T)), 1e-12);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Prsv1Fixture, TwoPhaseTemperatureLiesOnTheGlide)
{
    // R407C at 500 kPa: bubble and dew several kelvin apart; the wet
    // temperature is interpolated by the enthalpy fraction.
    select(kPrsvR407C);
    const double p = 500.0;
    const double Tb = TsatliqP_PRSV1(p), Td = TsatgasP_PRSV1(p);
    EXPECT_GT(Td - Tb, 5.0);
    const double hl = HsatliqT_PRSV1(Tb), hg = HsatgasT_PRSV1(Td);
    EXPECT_NEAR(TxHP_PRSV1(hl + 0.25 * (hg - hl), p), 0.75 * Tb + 0.25 * Td, 1e-9);
    // Beyond the dew point the gas solve, below the bubble point the liquid.
    EXPECT_NEAR(TxHP_PRSV1(HgasTP_PRSV1(Td + 20.0, p), p), Td + 20.0, 0.01);
    EXPECT_NEAR(TxHP_PRSV1(HsatliqT_PRSV1(Tb - 20.0), p), Tb - 20.0, 0.01);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Prsv1Fixture, EntropyFromTemperatureAndEnthalpy)
{
    select(kPrsvR404A);
    // Superheated: the volume search on h(T, v), then s(T, v).
    const double T = 300.0, p = 500.0;
    EXPECT_NEAR(SxTH_PRSV1(T, HgasTP_PRSV1(T, p)), SgasTP_PRSV1(T, p), 1e-4);
    // Above tsatmax every enthalpy takes the search.
    const double T2 = prsv1Cur->tsatmax + 30.0;
    EXPECT_NEAR(SxTH_PRSV1(T2, HgasTP_PRSV1(T2, 1000.0)), SgasTP_PRSV1(T2, 1000.0), 1e-4);
    EXPECT_EQ(hxlibStatus, 0);
    // A liquid enthalpy above tsatmax has no gas volume: the search fails.
    EXPECT_EQ(SxTH_PRSV1(T2, prsv1Cur->hmin + 1.0), -1.0);
    EXPECT_EQ(hxlibStatus, 1);
}

TEST_F(Prsv1Fixture, SaturatedPropertiesAreSmoothAndMonotone)
{
    // -60..60 degC in 1 K steps. A second difference is the change of the
    // slope per kelvin: for the enthalpies the change of the heat capacity,
    // well below 0.2 kJ/(kg K) per K this far from the critical point; the
    // steps that each component's 0.7 Tc once put into the liquid (about
    // 2 kJ/kg) show as second differences of that size. Monotone: liquid
    // enthalpy and entropy rise, vapour entropy and liquid density fall,
    // vapour density rises (the vapour enthalpy passes a maximum near the
    // critical point and is not checked for a direction).
    struct Prop {
        const char* name;
        double (*f)(double);
        double maxSecond;
        int direction;  // +1 rising, -1 falling, 0 either
    };
    const Prop props[] = {
        {"HsatliqT", HsatliqT_PRSV1, 0.2, +1},
        {"HsatgasT", HsatgasT_PRSV1, 0.2, 0},
        {"SsatliqT", SsatliqT_PRSV1, 0.0006, +1},
        {"SsatgasT", SsatgasT_PRSV1, 0.0006, -1},
        {"rho liquid", [](double T) { return 1.0 / VsatliqT_PRSV1(T); }, 1.0, -1},
        {"rho vapour", [](double T) { return 1.0 / VsatgasT_PRSV1(T); }, 1.0, +1},
    };
    for (int id : {kPrsvR404A, kPrsvR407C}) {
        select(id);
        for (const Prop& p : props) {
            SCOPED_TRACE(testing::Message() << prsv1Cur->name << " " << p.name);
            std::vector<double> y;
            for (int t = -60; t <= 60; ++t) y.push_back(p.f(t + 273.15));
            ASSERT_EQ(hxlibStatus, 0);
            for (size_t k = 1; k < y.size(); ++k) {
                const double step = y[k] - y[k - 1];
                if (p.direction != 0) {
                    EXPECT_GT(p.direction * step, 0.0) << "at " << -60 + static_cast<int>(k);
                }
                if (k + 1 < y.size()) {
                    EXPECT_LT(std::fabs(y[k + 1] - 2.0 * y[k] + y[k - 1]), p.maxSecond)
                        << "at " << -60 + static_cast<int>(k);
                }
            }
        }
    }
}

TEST_F(Prsv1Fixture, LiquidVolumeFromTheDensityFit)
{
    select(kPrsvR404A);
    // The saturated-liquid volume comes from the fit, the liquid root of the
    // equation of state (which the enthalpy uses) lies a little apart.
    for (double T : {200.0, 250.0, 300.0}) {
        const double fit = VsatliqT_PRSV1(T);
        const double eos = EosVTP_PRSV1(T, PbubT_PRSV1(T), 1);
        EXPECT_DOUBLE_EQ(fit, 1.0 / RholiqT_PRSV1(T));
        EXPECT_GT(rel(eos, fit), 1e-4) << T;
        EXPECT_LT(rel(eos, fit), 0.15) << T;
    }
}

TEST_F(Prsv1Fixture, ReferenceStateAndLimitFields)
{
    for (int id : {kPrsvR404A, kPrsvR407C}) {
        select(id);
        const PRSV1ConstRecord& r = *prsv1Cur;
        // The bubble liquid at 0 degC, as the reference tables (IIR).
        EXPECT_NEAR(HsatliqT_PRSV1(273.15), 200.0, 1e-6);
        EXPECT_NEAR(SsatliqT_PRSV1(273.15), 1.0, 1e-8);
        // The limit fields are the model's own values.
        EXPECT_EQ(r.psatmin, PbubT_PRSV1(r.tsatmin));
        EXPECT_EQ(r.psatmax, PdewT_PRSV1(r.tsatmax));
        EXPECT_NEAR(r.hmin, HsatliqT_PRSV1(r.tsatmin), 1e-9);
        EXPECT_NEAR(r.sgasmin, SsatgasT_PRSV1(r.tsatmax), 1e-9);
        EXPECT_NEAR(r.hmax, HgasTP_PRSV1(r.tgasmax, r.psatmin), 1e-9);
        EXPECT_NEAR(r.vmax, VgasTP_PRSV1(r.tgasmax, r.psatmin), 1e-12);
        EXPECT_EQ(r.hgasmax, r.hmax);
        EXPECT_EQ(hxlibStatus, 0);
        // The accessors hand the fields over unchanged.
        EXPECT_EQ(Pgasmax_PRSV1(), r.psatmax);
        EXPECT_EQ(Vcrit_PRSV1(), r.vcrit);
        EXPECT_EQ(ConstRecordLimits_PRSV1().dvgasMax, r.dvgas.tmax);
    }
}

TEST_F(Prsv1Fixture, HeatCapacityTraceLines)
{
    select(kPrsvR404A);
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    hxlibTraceFile = f;
    hxlibTraceLevel = 2;
    const double T = 250.0, p = 150.0;
    CPsatliqT_PRSV1(T);
    CPsatgasT_PRSV1(T);
    CPgasTP_PRSV1(T, p);
    hxlibTraceLevel = 1;
    CPgasTP_PRSV1(T, p);  // level 1: no lines
    hxlibTraceFile = nullptr;
    hxlibTraceLevel = 0;
    std::rewind(f);
    std::string text;
    char buf[256];
    while (std::fgets(buf, sizeof buf, f) != nullptr) text += buf;
    std::fclose(f);

    auto line = [](const char* format, double v) {
        char b[128];
        std::snprintf(b, sizeof b, format, v);
        return std::string(b);
    };
    const double vl = EosVTP_PRSV1(T, PbubT_PRSV1(T), 1), vg = EosVTP_PRSV1(T, PdewT_PRSV1(T), 2);
    const double vp = EosVTP_PRSV1(T, p, 2);
    std::string want;
    want += "CPsatliqT -> t     = 250.00\n" + line("             pbub  = %.5f\n", PbubT_PRSV1(T)) +
            line("             v     = %.5f\n", vl) + line("             cpid  = %.5f\n", CP0gasT_PRSV1(T)) +
            line("             cpres = %.5f\n", CPresTV_PRSV1(T, vl));
    want += "CPsatgasT -> t     = 250.00\n" + line("             pdew  = %.5f\n", PdewT_PRSV1(T)) +
            line("             v     = %.5f\n", vg) + line("             cpid  = %.5f\n", CP0gasT_PRSV1(T)) +
            line("             cpres = %.5f\n", CPresTV_PRSV1(T, vg));
    want += "CPgasTP -> t     = 250.00\n           p     = 150.00\n" + line("           v     = %.5f\n", vp) +
            line("           cpid  = %.5f\n", CP0gasT_PRSV1(T)) + line("           cpres = %.5f\n", CPresTV_PRSV1(T, vp));
    EXPECT_EQ(text, want);
}
