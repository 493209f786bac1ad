// The MH1 and MH2 models reached the way the program reaches them: the
// refrigerant table's rows, and every R_ function the two models serve, in
// the caller's units (degrees Celsius, J/kg, J/(kg K), and bar for
// MH1, kPa for MH2, so that every argument and result is converted).
#include <cmath>
#include <string>
#include <vector>

#include "mh12_support.h"

using namespace mh12;

namespace {

// Sets the library to units that differ from the models' own where that is possible, so that a
// forgotten conversion shows up as a wrong number: degrees Celsius against kelvin, joules against
// kilojoules. The pressure unit is left to each test, because the two models differ in theirs.
class Mh12Library : public Mh12Fixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, so the unit choices below are the last word before a
        // test body runs.
        Mh12Fixture::SetUp();
        R_SetInputCheck(1);
        R_SetTunit("C");
        // The models give kJ/kg, so enthalpies, and likewise entropies and heat capacities, carry
        // a factor of 1000 in the expected values.
        R_SetHunit("J/kg");
        R_SetSunit("J/kgK");
        R_SetCPunit("J/kgK");
        // Volumes and conductivities are compared without a factor, since these are the models'
        // own units.
        R_SetVunit("m3/kg");
        R_SetTCunit("W/mK");
        R_SetDVunit("Ns/m2");
        R_SetSTunit("N/m");
        // A unit name that was refused would make the comparisons that follow meaningless. A fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_EQ(R_Status(), 0);
    }

    static std::string message()
    {
        char text[256];
        R_Message(text, sizeof text);
        return text;
    }
};

// One comparison made by EVERY_R_FUNCTION. The macro evaluates both sides while it builds the
// list, so the units, the refrigerant and the model's record have to be in place before it is
// expanded; expectRows only compares finished numbers.
struct Row {
    const char* name;
    double value;     // through the R_ function
    double expected;  // the model routine, converted by hand
};

// One state for every function: saturation at 0 degC, gas at 60 degC and
// 2 bar. pc is that pressure in the caller's unit, pm in the model's, pout
// the caller's units in one model unit; dv the viscosities' factor to
// N s/m2 (MH2's are in cP).
#define EVERY_R_FUNCTION(S, pc, pm, pout, dv, dvsatgasT)                                                       \
    [&] {                                                                                                     \
        const double t = 0.0, T = 273.15, tg = 60.0, Tg = 333.15;                                             \
        const double hl = HsatliqT_##S(T), sl = SsatliqT_##S(T), hg = HgasTP_##S(Tg, pm);                     \
        const double sg = SgasTP_##S(Tg, pm), vg = VgasTP_##S(Tg, pm);                                         \
        const double hw = 0.5 * (hl + HsatgasT_##S(T)), vw = 0.5 * (VsatliqT_##S(T) + VsatgasT_##S(T));       \
        const HxRecordLimits lim = ConstRecordLimits_##S();                                                    \
        return std::vector<Row>{                                                                              \
            {"R_Tsatmin", R_Tsatmin(), Tsatmin_##S() - 273.15},                                               \
            {"R_Tsatmax", R_Tsatmax(), Tsatmax_##S() - 273.15},                                               \
            {"R_Tgasmax", R_Tgasmax(), Tgasmax_##S() - 273.15},                                               \
            {"R_Vmin", R_Vmin(), Vmin_##S()},                                                          \
            {"R_Vmax", R_Vmax(), Vmax_##S()},                                                          \
            {"R_Psatmin", R_Psatmin(), Psatmin_##S() * pout},                                                 \
            {"R_Psatmax", R_Psatmax(), Psatmax_##S() * pout},                                                 \
            {"R_Pgasmax", R_Pgasmax(), Pgasmax_##S() * pout},                                                 \
            {"R_PmaxT", R_PmaxT(tg), Pgasmax_##S() * pout},                                                   \
            {"R_MOLW", R_MOLW(), MOLW_##S()},                                                                 \
            {"R_Tcrit", R_Tcrit(), Tcrit_##S() - 273.15},                                                     \
            {"R_Pcrit", R_Pcrit(), Pcrit_##S() * pout},                                                       \
            {"R_Vcrit", R_Vcrit(), Vcrit_##S()},                                                       \
            {"R_DVTliqmin", R_DVTliqmin(), lim.dvliqMin},                                                     \
            {"R_DVTliqmax", R_DVTliqmax(), lim.dvliqMax},                                                     \
            {"R_DVTgasmin", R_DVTgasmin(), lim.dvgasMin},                                                     \
            {"R_DVTgasmax", R_DVTgasmax(), lim.dvgasMax},                                                     \
            {"R_TCTliqmin", R_TCTliqmin(), lim.tcliqMin},                                                     \
            {"R_TCTliqmax", R_TCTliqmax(), lim.tcliqMax},                                                     \
            {"R_TCTgasmin", R_TCTgasmin(), lim.tcgasMin},                                                     \
            {"R_TCTgasmax", R_TCTgasmax(), lim.tcgasMax},                                                     \
            {"R_STTliqmin", R_STTliqmin(), lim.stMin},                                                        \
            {"R_STTliqmax", R_STTliqmax(), lim.stMax},                                                        \
            {"R_TsatliqP", R_TsatliqP(pc), TsatliqP_##S(pm) - 273.15},                                        \
            {"R_TsatliqH", R_TsatliqH(1000 * hl), TsatliqH_##S(hl) - 273.15},                                 \
            {"R_TsatliqS", R_TsatliqS(1000 * sl), TsatliqS_##S(sl) - 273.15},                                 \
            {"R_PsatliqT", R_PsatliqT(t), PsatliqT_##S(T) * pout},                                            \
            {"R_HsatliqT", R_HsatliqT(t), 1000 * hl},                                                         \
            {"R_SsatliqT", R_SsatliqT(t), 1000 * sl},                                                         \
            {"R_VsatliqT", R_VsatliqT(t), VsatliqT_##S(T)},                                            \
            {"R_CPsatliqT", R_CPsatliqT(t), 1000 * CPsatliqT_##S(T)},                                         \
            {"R_TCsatliqT", R_TCsatliqT(t), TCsatliqT_##S(t)},                                                \
            {"R_DVsatliqT", R_DVsatliqT(t), DVsatliqT_##S(t) * dv},                                           \
            {"R_STsatliqT", R_STsatliqT(t), STsatliqT_##S(t)},                                                \
            {"R_HlqgsTX", R_HlqgsTX(t, 0.3), 1000 * HlqgsTX_##S(T, 0.3)},                                     \
            {"R_XlqgsTH", R_XlqgsTH(t, 1000 * hw), XlqgsTH_##S(T, hw)},                                       \
            {"R_DHlqgsT", R_DHlqgsT(t), 1000 * DHlqgsT_##S(T)},                                               \
            {"R_DHlqgsP", R_DHlqgsP(pc), 1000 * DHlqgsP_##S(pm)},                                             \
            {"R_SlqgsTX", R_SlqgsTX(t, 0.3), 1000 * SlqgsTX_##S(T, 0.3)},                                     \
            {"R_SlqgsTH", R_SlqgsTH(t, 1000 * hw), 1000 * SlqgsTH_##S(T, hw)},                                \
            {"R_TsatgasP", R_TsatgasP(pc), TsatgasP_##S(pm) - 273.15},                                        \
            {"R_TsatgasS", R_TsatgasS(1000 * SsatgasT_##S(T)), TsatgasS_##S(SsatgasT_##S(T)) - 273.15},       \
            {"R_PsatgasT", R_PsatgasT(t), PsatgasT_##S(T) * pout},                                            \
            {"R_HsatgasT", R_HsatgasT(t), 1000 * HsatgasT_##S(T)},                                            \
            {"R_SsatgasT", R_SsatgasT(t), 1000 * SsatgasT_##S(T)},                                            \
            {"R_VsatgasT", R_VsatgasT(t), VsatgasT_##S(T)},                                            \
            {"R_CPsatgasT", R_CPsatgasT(t), 1000 * CPsatgasT_##S(T)},                                         \
            {"R_TCsatgasT", R_TCsatgasT(t), TCsatgasT_##S(t)},                                                \
            {"R_DVsatgasT", R_DVsatgasT(t), dvsatgasT},                                                       \
            {"R_TgasHP", R_TgasHP(1000 * hg, pc), TgasHP_##S(hg, pm) - 273.15},                               \
            {"R_TgasSP", R_TgasSP(1000 * sg, pc), TgasSP_##S(sg, pm) - 273.15},                               \
            {"R_TgasVP", R_TgasVP(vg, pc), TgasVP_##S(vg, pm) - 273.15},                               \
            {"R_TgasSV", R_TgasSV(1000 * sg, vg), TgasSV_##S(sg, vg) - 273.15},                        \
            {"R_PgasTV", R_PgasTV(tg, vg), PgasTV_##S(Tg, vg) * pout},                                 \
            {"R_dPgasdvTV", R_dPgasdvTV(tg, vg), dPgasdvTV_##S(Tg, vg) * pout},                        \
            {"R_PgasTS", R_PgasTS(tg, 1000 * sg), PgasTS_##S(Tg, sg) * pout},                                 \
            {"R_HgasTP", R_HgasTP(tg, pc), 1000 * hg},                                                        \
            {"R_HgasSP", R_HgasSP(1000 * sg, pc), 1000 * HgasSP_##S(sg, pm)},                                 \
            {"R_HgasTV", R_HgasTV(tg, vg), 1000 * HgasTV_##S(Tg, vg)},                                 \
            {"R_SgasTP", R_SgasTP(tg, pc), 1000 * sg},                                                        \
            {"R_SgasTV", R_SgasTV(tg, vg), 1000 * SgasTV_##S(Tg, vg)},                                 \
            {"R_VgasTP", R_VgasTP(tg, pc), vg},                                                        \
            {"R_CPgasTP", R_CPgasTP(tg, pc), 1000 * CPgasTP_##S(Tg, pm)},                                     \
            {"R_TxHP", R_TxHP(1000 * hg, pc), TxHP_##S(hg, pm) - 273.15},                                     \
            {"R_TxSP", R_TxSP(1000 * sg, pc), TxSP_##S(sg, pm) - 273.15},                                     \
            {"R_HxSP", R_HxSP(1000 * sg, pc), 1000 * HxSP_##S(sg, pm)},                                       \
            {"R_HxVT", R_HxVT(vw, t), 1000 * HxVT_##S(vw, T)},                                         \
            {"R_SxVT", R_SxVT(vw, t), 1000 * SxVT_##S(vw, T)},                                         \
            {"R_PxVT", R_PxVT(vw, t), PxVT_##S(vw, T) * pout},                                         \
            {"R_HxTPX", R_HxTPX(t, pc, 0.4), 1000 * HxTPX_##S(T, pm, 0.4)},                                   \
            {"R_SxTH", R_SxTH(tg, 1000 * hg), 1000 * SxTH_##S(Tg, hg)},                                       \
            {"R_SxTPX", R_SxTPX(t, pc, 0.4), 1000 * SxTPX_##S(T, pm, 0.4)},                                   \
            {"R_VxTPX", R_VxTPX(t, pc, 0.4), VxTPX_##S(T, pm, 0.4)},                                   \
            {"R_CPxTPX", R_CPxTPX(tg, pc, 1.0), 1000 * CPxTPX_##S(Tg, pm, 1.0)},                              \
            {"R_TCxTPX", R_TCxTPX(t, pc, 0.4), TCxTX_##S(t, 0.4)},                                            \
            {"R_DVxTPX", R_DVxTPX(t, pc, 0.4), DVxTX_##S(t, 0.4)},                                            \
            {"R_TCgasTP", R_TCgasTP(tg, pc), TCgasElyHanleyTP_##S(Tg, pm)},                                   \
            {"R_DVgasTP", R_DVgasTP(tg, pc), DVgasBruleStarling_##S(Tg, pm) * dv},                            \
        };                                                                                                    \
    }()

void expectRows(const char* model, const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        // The relative part lets one rule serve values of very different size: 200000 J/kg may be
        // off by 0.0002, a viscosity near 1e-5 by little more than 1e-12. The absolute part keeps
        // the limit above zero when the expected value is 0.
        EXPECT_NEAR(r.value, r.expected, 1e-9 * std::fabs(r.expected) + 1e-12) << model << " " << r.name;
        // Both sides may come from the same model routine and fail alike, and would then agree. So
        // a value must also be finite and must not be the -1.0 that marks a failure.
        EXPECT_TRUE(std::isfinite(r.value) && r.value != -1.0) << model << " " << r.name;
    }
}

}  // namespace

// Unlike the two tests after it, this one leaves the selected rows' own constants in place, so it
// judges the fitted numbers and not only the conversions.
TEST_F(Mh12Library, R407AAndR407BAgainstTheirReferenceTables)
{
    // The MH2 blends through the R_ functions in degrees Celsius, bar and
    // kJ/kg, against the full-mixture tables they were fitted to
    // (saturation/R407A_mix.csv and R407B_mix.csv: bubble and dew pressure,
    // bubble liquid density and enthalpy, dew vapour enthalpy; IIR reference
    // state) and the mixing-rule transport estimates of transport_estimates/
    // at 0 degC. Tolerances: pressure 0.3 %, densities and the enthalpy of
    // vaporisation (dew vapour less bubble liquid) 1 %, the gas's enthalpy
    // rise at the dew pressure of 0 degC from 10 to 60 K superheat 1.5 %,
    // transport 5 %.
    R_SetPunit("bar");
    // Replaces the J/kg of SetUp, because the table values below are in kJ/kg.
    R_SetHunit("kJ/kg");
    // Temperatures are in degrees Celsius, pressures in bar, the density in kg/m3. Bubble and dew
    // pressure lie far apart, 2.97 against 2.34 bar for R407A at -20 degC, so exchanging the
    // liquid and the gas curve could not pass the 0.3 % limit.
    struct {
        int row;
        double t, pBubble, pDew, rhoLiq, hLiq, hVap;
    } sat[] = {
        {kRowR407A, -20, 2.97435, 2.34299, 1321.10, 172.716, 385.951},
        {kRowR407A, 40, 18.3696, 16.4507, 1070.65, 259.675, 410.595},
        {kRowR407B, -20, 3.17551, 2.73081, 1364.47, 174.086, 354.695},
        {kRowR407B, 40, 19.3014, 18.1048, 1085.39, 257.288, 379.046},
    };
    for (const auto& c : sat) {
        SCOPED_TRACE(std::to_string(c.row) + " t=" + std::to_string(c.t));
        // Fatal, since without the row every later number would belong to some other refrigerant.
        ASSERT_EQ(R_SelRefr(c.row), 0);
        EXPECT_LT(rel(R_PsatliqT(c.t), c.pBubble), 0.003);
        EXPECT_LT(rel(R_PsatgasT(c.t), c.pDew), 0.003);
        // The inverse is fed the table's pressure, not the routine's own, so the error of the fit
        // is included. That is why 0.1 K is allowed here and not the 0.01 K of a plain round trip.
        EXPECT_NEAR(R_TsatliqP(c.pBubble), c.t, 0.1);
        // The library gives a specific volume, the table a density: 1321.10 kg/m3 corresponds to
        // about 0.000757 m3/kg.
        EXPECT_LT(rel(1.0 / R_VsatliqT(c.t), c.rhoLiq), 0.01);
        // Taking the difference removes the zero point of the enthalpy scale. For R407A at -20
        // degC it is 385.951 - 172.716 = 213.235 kJ/kg, so about 2.1 kJ/kg of error is allowed.
        EXPECT_LT(rel(R_HsatgasT(c.t) - R_HsatliqT(c.t), c.hVap - c.hLiq), 0.01);
        EXPECT_EQ(R_Status(), 0);
    }
    // The pressure is the dew pressure at 0 degC, so a gas temperature in degrees Celsius is also
    // its superheat in kelvin: h10 belongs to 10 degC and h60 to 60 degC.
    struct {
        int row;
        double p, h10, h60, dvLiq, dvGas, tcLiq, tcGas;
    } gas[] = {
        {kRowR407A, 4.98339, 405.482, 451.065, 2.02593e-4, 1.16493e-5, 0.0846151, 0.0117783},
        {kRowR407B, 5.67726, 373.926, 418.603, 2.03074e-4, 1.17871e-5, 0.0753378, 0.0120137},
    };
    for (const auto& c : gas) {
        SCOPED_TRACE(c.row);
        ASSERT_EQ(R_SelRefr(c.row), 0);
        // Again a difference, free of the zero point: 451.065 - 405.482 = 45.583 kJ/kg for R407A,
        // with about 0.68 kJ/kg allowed.
        EXPECT_LT(rel(R_HgasTP(60.0, c.p) - R_HgasTP(10.0, c.p), c.h60 - c.h10), 0.015);
        // The zero point itself is tested here: the IIR reference state puts the saturated liquid
        // at 0 degC at 200 kJ/kg. The enthalpy differences above would not notice a shifted scale.
        EXPECT_NEAR(R_HsatliqT(0.0), 200.0, 0.01);
        // These viscosities are in N s/m2, the unit chosen in SetUp, although MH2 computes the
        // liquid's in cP; a missing factor of 1000 would fail at once.
        EXPECT_LT(rel(R_DVsatliqT(0.0), c.dvLiq), 0.05);
        EXPECT_LT(rel(R_DVsatgasT(0.0), c.dvGas), 0.05);
        EXPECT_LT(rel(R_TCsatliqT(0.0), c.tcLiq), 0.05);
        EXPECT_LT(rel(R_TCsatgasT(0.0), c.tcGas), 0.05);
        EXPECT_EQ(R_Status(), 0);
    }
}

// Each expected value is the model routine called in its own units and converted by hand. Two
// states cover the functions: saturation at 0 degC, with wet points midway in enthalpy and in
// volume, and gas at 60 degC and 2 bar. The limits of the transport formulas are compared without
// the 273.15 shift, since the record already holds them in degrees Celsius.
TEST_F(Mh12Library, EveryFunctionOfMH1InTheCallersUnits)
{
    // MH1 computes in kPa, so bar makes every pressure pass through a factor of 100.
    R_SetPunit("bar");
    // The row only directs the R_ functions to the MH1 model. Its own constants play no part, as
    // the fixture's record takes their place next.
    R_SelRefr(kRowR410A);
    // Has to come after the selection and before the rows are built, so that the R_ functions and
    // the direct MH1 calls compute from the same record.
    MH1UseRecord(&mh1Fixture());
    // MH1: kPa, N s/m2, the saturated-vapour viscosity at t in degC
    const std::vector<Row> rows = EVERY_R_FUNCTION(MH1, 2.0, 200.0, 0.01, 1.0, DVsatgasT_MH1(0.0));
    // Worked through for pressure: the caller's 2.0 bar is the model's 200 kPa, and a result in
    // kPa times 0.01 is in bar. The viscosity factor is 1.0 because MH1 already answers in N s/m2.
    expectRows("MH1", rows);
}

// The mirror image of the MH1 test: the same physical states, but with the pressure conversion
// running the other way.
TEST_F(Mh12Library, EveryFunctionOfMH2InTheCallersUnits)
{
    // MH2 computes in bar, so here kPa is the unit that forces a conversion: 200 kPa in, 2.0 bar
    // to the model, and results times 100 on the way out.
    R_SetPunit("kPa");
    R_SelRefr(kRowR407B);
    // As with MH1, the fixture's record replaces the one of the selected row before anything is
    // computed.
    MH2UseRecord(&mh2Fixture());
    // MH2: bar, cP, the saturated-vapour viscosity at T in K
    const std::vector<Row> rows = EVERY_R_FUNCTION(MH2, 200.0, 2.0, 100.0, 0.001, DVsatgasT_MH2(273.15));
    // The factor 0.001 turns cP into N s/m2 for the liquid's and the gas's viscosity. The
    // saturated vapour's value and the wet-region viscosity are compared without it, so those two
    // MH2 routines already answer in N s/m2. The vapour value is handed to the macro ready-made
    // because MH1 wants its temperature in degrees Celsius and MH2 in kelvin.
    expectRows("MH2", rows);
}
