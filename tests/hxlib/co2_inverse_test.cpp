// Carbon-dioxide inverse functions: round trips through the forward
// functions in every phase, the wet region, range failures and the solver
// limits.
#include <cmath>
#include <functional>

#include "co2_support.h"

namespace {

// The phase text appears in failure output and steers nothing; the bool handed to check decides
// which inverses are run.
struct State {
    double t;  // degC
    double p;  // Pa
    const char* phase;
};

// Supercritical states sit here because they take the same non-liquid branch. The last one is gas
// because 6 bar lies below the saturation pressure, which is already 6.8 bar at -50 degC.
const State kGas[] = {{-20.0, 1e6, "gas"}, {50.0, 3e6, "gas"}, {100.0, 1e7, "supercritical"},
                      {300.0, 5e7, "supercritical"}, {-45.0, 6e5, "gas near triple point"}};
// Each pressure lies above the saturation pressure of its temperature, e.g. 80 bar at 10 degC,
// where even 20 degC saturates at 57.3 bar. A lower pressure could move the state into the gas and
// break the liquid checks.
const State kLiquid[] = {{-30.0, 5e6, "liquid"}, {10.0, 8e6, "liquid"}, {-50.0, 3e7, "liquid"}};

}  // namespace

TEST_F(Co2Test, InverseFunctionsReturnTheStateTheyCameFrom)
{
    const auto check = [](const State& s, bool liquid) {
        const double h = CO2_H_tp(s.t, s.p);
        const double sv = CO2_S_tp(s.t, s.p);
        const double v = CO2_V_tp(s.t, s.p);
        const double u = CO2_U_tp(s.t, s.p);
        // Drops any status left by the four forward calls, so the zero expected at the end speaks
        // for the inverse calls.
        resetLibraryStatus();
        EXPECT_NEAR(CO2_T_hp(h, s.p), s.t, 0.01) << s.phase << " " << s.t;
        EXPECT_NEAR(CO2_T_sp(sv, s.p), s.t, 0.01) << s.phase << " " << s.t;
        EXPECT_NEAR(CO2_T_vp(v, s.p), s.t, 0.01) << s.phase << " " << s.t;
        EXPECT_NEAR(CO2_T_vu(v, u), s.t, 0.01) << s.phase << " " << s.t;
        EXPECT_NEAR(CO2_T_vh(v, h), s.t, 0.01) << s.phase << " " << s.t;
        // The pressures run from 6e5 to 5e7 Pa, so the bound is relative: 1e-4 allows 60 Pa at the
        // low end and 5000 Pa at the high end.
        EXPECT_NEAR(relDev(CO2_P_st(sv, s.t), s.p), 0.0, 1e-4) << s.phase << " " << s.t;
        EXPECT_NEAR(CO2_H_sp(sv, s.p), h, 20.0) << s.phase << " " << s.t;
        // At constant pressure dh = T ds, so 0.1 J/(kg K) at 323 K is about 32 J/kg, the same
        // order as the 20 J/kg allowed for the enthalpy above.
        EXPECT_NEAR(CO2_S_hp(h, s.p), sv, 0.1) << s.phase << " " << s.t;
        // The any-phase inverses must fall back to the single-phase answer here, since no state in
        // the two tables is wet.
        EXPECT_NEAR(CO2_TxHP(h, s.p), s.t, 0.01) << s.phase << " " << s.t;
        EXPECT_NEAR(CO2_TxSP(sv, s.p), s.t, 0.01) << s.phase << " " << s.t;
        if (liquid) {
            EXPECT_NEAR(CO2_Tliq_hp(h, s.p), s.t, 0.01) << s.phase << " " << s.t;
            EXPECT_NEAR(CO2_Tliq_sp(sv, s.p), s.t, 0.01) << s.phase << " " << s.t;
        } else {
            EXPECT_NEAR(CO2_Hgas_sp(sv, s.p), h, 20.0) << s.phase << " " << s.t;
            EXPECT_NEAR(CO2_Sgas_hp(h, s.p), sv, 0.1) << s.phase << " " << s.t;
            // the pressure from (t, h) is well conditioned in the gas only
            EXPECT_NEAR(relDev(CO2_P_ht(h, s.t), s.p), 0.0, 1e-3) << s.phase << " " << s.t;
            EXPECT_NEAR(CO2_S_th(s.t, h), sv, 1.0) << s.phase << " " << s.t;
        }
        EXPECT_EQ(co2LibraryStatus(), 0) << s.phase << " " << s.t;
        EXPECT_EQ(CO2_GetResultState(), 0) << s.phase << " " << s.t;
    };
    for (const State& s : kGas) check(s, false);
    for (const State& s : kLiquid) check(s, true);
}

TEST_F(Co2Test, AnyPhaseInversesMixInTheWetRegion)
{
    // The pressure is derived from the temperature, so both saturated states belong to one tie
    // line and every mixture between them keeps t and p.
    const double t = -10.0;
    const double p = CO2_Psat_t(t);
    const double hl = CO2_HsatLiq_p(p);
    const double hg = CO2_HsatGas_p(p);
    const double sl = CO2_SsatLiq_p(p);
    const double sg = CO2_SsatGas_p(p);

    // Lever rule: the entropy is built for a vapour fraction of 0.75, since (s - sl) / (sg - sl) =
    // 0.75, and the enthalpy must come back with the same weights.
    EXPECT_NEAR(CO2_H_sp(0.25 * sl + 0.75 * sg, p), 0.25 * hl + 0.75 * hg, 1e-3);
    EXPECT_NEAR(CO2_S_hp(0.5 * (hl + hg), p), 0.5 * (sl + sg), 1e-6);
    // The next two calls sit exactly on the edges of the wet region, where the mixture has to meet
    // the saturated value without a jump.
    EXPECT_NEAR(CO2_H_sp(sg, p), hg, 1e-6 * hg);
    EXPECT_NEAR(CO2_S_hp(hl, p), sl, 1e-6 * sl);
    // This function gets t, while sl and sg were taken at p. The wider bound leaves room for the
    // small difference between the two routes.
    EXPECT_NEAR(CO2_S_th(t, 0.5 * (hl + hg)), 0.5 * (sl + sg), 0.05);
    EXPECT_NEAR(CO2_TxHP(0.5 * (hl + hg), p), t, 1e-3);
    EXPECT_NEAR(CO2_TxSP(0.5 * (sl + sg), p), t, 1e-3);
    EXPECT_EQ(co2LibraryStatus(), 0);
}

TEST_F(Co2Test, EnthalpyFromEntropyAtTheCriticalPressure)
{
    // no wet region at the critical pressure: the single-phase state, also
    // for entropies of hot gas
    for (double t : {40.0, 290.0}) {
        // Both temperatures are above the critical 31.05 degC; 290 degC puts the entropy far from
        // the critical point.
        const double s = CO2_S_tp(t, CO2_P_CRIT);
        EXPECT_NEAR(CO2_H_sp(s, CO2_P_CRIT), CO2_H_tp(t, CO2_P_CRIT), 50.0) << t;
    }
    // 10 degC is the cold side of the critical point, so the entropy is tested on a dense state.
    // The bound of 0.2 at 283 K is worth about 57 J/kg, in line with the 50 above.
    const double h = CO2_H_tp(10.0, CO2_P_CRIT);
    EXPECT_NEAR(CO2_S_hp(h, CO2_P_CRIT), CO2_S_tp(10.0, CO2_P_CRIT), 0.2);
    EXPECT_EQ(co2LibraryStatus(), 0);
}

TEST_F(Co2Test, InverseRangeFailuresReturnZeroOfTheSolvedVariable)
{
    // The status tells which input failed and how: 10 and 11 are a temperature too low and too
    // high, 20 and 21 the same for pressure. The result is 0 K (-273.15 in degC) for a
    // temperature, 0 for a pressure and -1 for enthalpy or entropy.
    struct Case {
        const char* name;
        std::function<double()> call;
        double result;
        int status;
        const char* message;
    };
    // The literals are split after \xE5 because a hex escape swallows all hex digits that follow
    // it, and the "de" of the next syllable would count as two more.
    const Case cases[] = {
        {"T_hp", [] { return CO2_T_hp(4e5, 1.3e8); }, -273.15, 21, "Utenfor gyldig omr\xE5" "de i T_hp!"},
        {"T_sp", [] { return CO2_T_sp(2000.0, 500.0); }, -273.15, 20, "Utenfor gyldig omr\xE5" "de i T_sp!"},
        {"T_vp", [] { return CO2_T_vp(0.01, 1.3e8); }, -273.15, 21, "Utenfor gyldig omr\xE5" "de i T_vp!"},
        {"Tliq_sp", [] { return CO2_Tliq_sp(1000.0, 1.3e8); }, -273.15, 21, "Utenfor gyldig omr\xE5" "de Tliq_sp!"},
        {"Tliq_hp", [] { return CO2_Tliq_hp(2e5, 1.3e8); }, -273.15, 21,
         "Utenfor gyldig omr\xE5" "de i Tliq_hp! p: 1300"},
        {"P_st", [] { return CO2_P_st(2000.0, -60.0); }, 0.0, 10, "Utenfor gyldig omr\xE5" "de i P_St!"},
        {"P_ht", [] { return CO2_P_ht(4e5, 1200.0); }, 0.0, 11, "Utenfor gyldig omr\xE5" "de i P_ht!"},
        {"H_sp", [] { return CO2_H_sp(2000.0, 1.3e8); }, -1.0, 21, "Utenfor gyldig omr\xE5" "de i H_sp"},
        {"S_th", [] { return CO2_S_th(-60.0, 4e5); }, -1.0, 10,
         "Verdier p\xE5 \"T\" er utenfor gyldig-omr\xE5" "de!"},
        // the gas variants solve first and then check the state they found
        {"Hgas_sp", [] { return CO2_Hgas_sp(2000.0, 1.3e8); }, -1.0, 21, "Utenfor gyldig omr\xE5" "de i Hgas_sp"},
        {"Sgas_hp", [] { return CO2_Sgas_hp(4e5, 500.0); }, -1.0, 20, "Utenfor gyldig omr\xE5" "de i Sgas_hp"},
    };
    for (const Case& c : cases) {
        resetLibraryStatus();
        EXPECT_DOUBLE_EQ(c.call(), c.result) << c.name;
        EXPECT_EQ(co2LibraryStatus(), c.status) << c.name;
        // Read from the variable and not through CO2_GetMessage, because that call clears the
        // result state checked next.
        EXPECT_EQ(CO2_Message, c.message) << c.name;
        EXPECT_EQ(CO2_GetResultState(), -1) << c.name;
    }
}

TEST_F(Co2Test, TemperatureFromVolumeAndEnergyHasNoRangeFailure)
{
    // its range pair is fixed, so only the solver can complain
    for (const auto& vu : {std::pair<double, double>{0.05, 4e5}, {1.0, -1e9}, {1e-4, 1e9}}) {
        resetLibraryStatus();
        CO2_T_vu(vu.first, vu.second);
        EXPECT_EQ(co2LibraryStatus(), 0);
    }
}

TEST_F(Co2Test, LiquidTemperatureBelowTheLowestEnthalpy)
{
    // 17000 / 44.009 = 386.285 J/kg is under the lowest enthalpy, so the fixed 223.58 K comes
    // back, here as -49.57 degC. The message is set but the status stays 0, unlike in the range
    // failures.
    EXPECT_DOUBLE_EQ(CO2_Tliq_hp(17000.0 / 44.009, 5e6), 223.58 - 273.15);
    EXPECT_EQ(CO2_Message, "H under minste entalpi i T_Hp. H = 386.285");
    EXPECT_EQ(co2LibraryStatus(), 0);
}

TEST_F(Co2Test, FrictionHeatsTheOutletAboveTheIsentrope)
{
    const double t1 = 0.0;
    const double p1 = 2e6;
    const double p2 = 4e6;
    // Compression at constant entropy from 20 to 40 bar gives the lowest outlet temperature, the
    // reference for both friction cases.
    const double ts = CO2_T_sp(CO2_S_tp(t1, p1), p2);
    // no friction: the isentropic outlet
    EXPECT_NEAR(CO2_T2Fric(5.0, 5.0, 1.0, t1, p1, p2), ts, 1e-3);
    EXPECT_TRUE(CO2_Message.empty()) << CO2_Message;
    // friction work raises the outlet entropy: (s2 - s1) c (T1 + T2) = 2 (a - b)
    const double t2 = CO2_T2Fric(2000.0, 0.0, 1.0, t1, p1, p2);
    EXPECT_GT(t2, ts + 0.5);
    const double s2 = CO2_S_tp(t2, p2);
    // With a = 2000, b = 0 and c = 1 the right side is 2 * 2000 = 4000. The temperatures are in
    // degC, so their sum needs 273.15 twice to become kelvin.
    EXPECT_NEAR((s2 - CO2_S_tp(t1, p1)) * (t1 + t2 + 2 * 273.15), 4000.0, 5.0);
}
