// Carbon-dioxide saturation and state functions: published saturation
// values, range failures and their messages, the single-phase and any-phase
// functions, the trace log and the message echo.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "co2_support.h"

namespace {

// Published saturation values of carbon dioxide (reference equation of state).
struct SatRef {
    double t;        // degC
    double pBar;     // saturation pressure
    double rhoLiq;   // kg/m3
    double rhoGas;   // kg/m3
    double dhVap;    // kJ/kg
    // Heat capacities and heats of vaporisation are tabulated in kJ, while the CO2_ functions
    // return J, so the test divides by 1000.
    double cpLiq;    // kJ/(kg K)
    double cpGas;
};
// The gas heat capacity climbs from 1.03 at -40 degC to 4.56 at 20 degC, where it passes the
// liquid value. This steep rise towards the critical point makes it the most sensitive column.
const SatRef kSat[] = {
    {-40.0, 10.04495728, 1116.425289, 26.12073293, 322.4193737, 2.011656539, 1.033284163},
    {-20.0, 19.69628002, 1031.659302, 51.69953611, 282.4430713, 2.165317357, 1.289332813},
    {0.0, 34.85140758, 927.4319519, 97.64733684, 230.8933407, 2.54231024, 1.864755433},
    {20.0, 57.29052581, 773.3865419, 194.2016012, 151.9968477, 4.263656141, 4.559882545},
};

}  // namespace

TEST_F(Co2Test, SaturationMatchesPublishedValues)
{
    for (const SatRef& r : kSat) {
        // The table is in bar and the CO2_ functions take Pa.
        const double p = r.pBar * 1e5;
        EXPECT_NEAR(relDev(CO2_Psat_t(r.t), p), 0.0, 0.001) << r.t;
        // An absolute bound in kelvin, because a relative one would divide by zero in the row at 0
        // degC.
        EXPECT_NEAR(CO2_Tsat_p(p), r.t, 0.05) << r.t;
        EXPECT_NEAR(relDev(1.0 / CO2_VsatLiq_t(r.t), r.rhoLiq), 0.0, 0.006) << r.t;
        EXPECT_NEAR(relDev(1.0 / CO2_VsatGas_t(r.t), r.rhoGas), 0.0, 0.01) << r.t;
        EXPECT_NEAR(relDev(CO2_DHlqgs_t(r.t) / 1000.0, r.dhVap), 0.0, 0.01) << r.t;
        // the heat capacities come from the equation of state at the fitted
        // saturated volumes
        EXPECT_NEAR(relDev(CO2_CPsatLiq_t(r.t) / 1000.0, r.cpLiq), 0.0, 0.07) << r.t;
        EXPECT_NEAR(relDev(CO2_CPsatGas_t(r.t) / 1000.0, r.cpGas), 0.0, 0.04) << r.t;
        EXPECT_EQ(co2LibraryStatus(), 0);
        EXPECT_EQ(CO2_GetResultState(), 0);
    }
}

TEST_F(Co2Test, SaturationAtPressureAgreesWithSaturationAtTemperature)
{
    for (double t : {-50.0, -5.0, 25.0}) {
        // The pressure comes from the library's own curve and not from a table, so the checks
        // below compare the two routes with each other and leave out any error against published
        // data.
        const double p = CO2_Psat_t(t);
        EXPECT_NEAR(CO2_Tsat_p(p), t, 1e-3);
        // The bounds on enthalpy and entropy match through dh = T ds: 0.02 J/(kg K) at 273 K is
        // about 5.5 J/kg.
        EXPECT_NEAR(CO2_HsatLiq_p(p), CO2_HsatLiq_t(t), 5.0);
        EXPECT_NEAR(CO2_HsatGas_p(p), CO2_HsatGas_t(t), 5.0);
        EXPECT_NEAR(CO2_SsatLiq_p(p), CO2_SsatLiq_t(t), 0.02);
        EXPECT_NEAR(CO2_SsatGas_p(p), CO2_SsatGas_t(t), 0.02);
        EXPECT_NEAR(relDev(CO2_VsatLiq_p(p), CO2_VsatLiq_t(t)), 0.0, 1e-5);
        EXPECT_NEAR(relDev(CO2_VsatGas_p(p), CO2_VsatGas_t(t)), 0.0, 1e-5);
    }
}

TEST_F(Co2Test, RangeFailuresSetStatusAndMessage)
{
    struct Case {
        const char* name;
        std::function<double()> call;
        int status;
        const char* message;
    };
    // Messages quote kelvin and bar whatever the caller's units are: 31.1 degC appears as 304.25
    // and 7.3825e6 Pa as 73.825. The first case lies exactly on the critical pressure, which
    // already counts as outside. The blank at the end of the SsatGas_t text is part of the
    // message.
    const Case cases[] = {
        {"HsatLiq_p", [] { return CO2_HsatLiq_p(7.3825e6); }, 21,
         "Trykk er utenfor gyldig omr\xE5" "de i HsatLiq_p. P = 73.825 bar"},
        {"SsatGas_p", [] { return CO2_SsatGas_p(900.0); }, 20,
         "Trykket 0.009 bar er utenfor gyldig omr\xE5" "de i SsatGas_p!"},
        {"Tsat_p", [] { return CO2_Tsat_p(8e6); }, 21, "Trykk 80 (bar) er utenfor gyldig omr\xE5" "de i Tsat_P!"},
        {"VsatLiq_t", [] { return CO2_VsatLiq_t(31.1); }, 11,
         "Temperatur 304.25 (K) er utenfor gyldig omr\xE5" "de VsatLiq_t!"},
        {"SsatGas_t", [] { return CO2_SsatGas_t(-56.0); }, 10,
         "Temperatur 217.15 (K) er utenfor gyldig omr\xE5" "de i SsatGas_t! "},
        {"Psat_t", [] { return CO2_Psat_t(40.0); }, 11, "Temperatur 313.15 (K) er utenfor gyldig omr\xE5" "de i Psat_T!"},
        {"H_tp", [] { return CO2_H_tp(-60.0, 1e6); }, 10, "Utenfor gyldig omr\xE5" "de i H_tp!"},
        {"V_tp", [] { return CO2_V_tp(20.0, 1.3e8); }, 21, "Utenfor gyldig omr\xE5" "de i V_tp!"},
        {"S_tp", [] { return CO2_S_tp(20.0, 500.0); }, 20, "Verdier p\xE5 \"T\" er utenfor gyldig-omr\xE5" "de!"},
        {"Sliq_tp", [] { return CO2_Sliq_tp(1200.0, 1e6); }, 11,
         "Verdier p\xE5 \"T\" er utenfor gyldig-omr\xE5" "de i Sliq_tp"},
        {"H_vt", [] { return CO2_H_vt(0.01, 1200.0); }, 11, "Verdier p\xE5 \"T\" er utenfor gyldig-omr\xE5" "de!"},
    };
    for (const Case& c : cases) {
        resetLibraryStatus();
        // Failure gives -1 whether the function returns an enthalpy, entropy, volume, temperature
        // or pressure.
        EXPECT_EQ(c.call(), -1.0) << c.name;
        EXPECT_EQ(co2LibraryStatus(), c.status) << c.name;
        // The variable is read directly, as CO2_GetMessage would reset the result state before the
        // next line looks at it.
        EXPECT_EQ(CO2_Message, c.message) << c.name;
        EXPECT_EQ(CO2_GetResultState(), -1) << c.name;
    }
    // inside the range they succeed
    resetLibraryStatus();
    EXPECT_GT(CO2_HsatLiq_p(5e6), 0.0);
    // 30 degC is the upper end of the saturation range and still belongs to it.
    EXPECT_GT(CO2_VsatLiq_t(30.0), 0.0);
    EXPECT_EQ(co2LibraryStatus(), 0);
    EXPECT_EQ(CO2_GetResultState(), 0);
}

TEST_F(Co2Test, ValuesOnALimitAreComputedWithTheTableMessage)
{
    // exactly on the highest gas pressure: the volume is computed and the
    // table message stands, with status 0
    const double v = CO2_V_tp(100.0, 1.2e8);
    EXPECT_GT(v, 0.0007);
    EXPECT_EQ(CO2_Message, "Utenfor tabellomr\xE5" "de");
    EXPECT_EQ(co2LibraryStatus(), 0);
    EXPECT_EQ(CO2_GetResultState(), 0);

    // exactly on the lowest temperature, in kelvin
    CO2_SetCelsius(0);
    // Removes the message left by the volume call, so the text checked below must come from the
    // saturation functions.
    CO2_Message.clear();
    const double h = CO2_HsatLiq_t(218.0);
    // A point just inside the range serves as reference: the value on the limit has to join it
    // without a jump.
    EXPECT_NEAR(h, CO2_HsatLiq_t(218.0001), 50.0);
    // Repeated because the comparison above ended with a call at 218.0001, and the message to be
    // read must belong to the call on the limit.
    CO2_HsatLiq_t(218.0);
    EXPECT_EQ(CO2_Message, "Temperatur utenfor tabellomr\xE5" "de");
    EXPECT_EQ(co2LibraryStatus(), 0);
    EXPECT_EQ(CO2_GetResultState(), 0);
}

TEST_F(Co2Test, SinglePhaseVariantsGiveTheSameValue)
{
    const double pWet = CO2_Psat_t(0.0);
    // The last pair lies exactly on the saturation line, where liquid and gas variants could part;
    // they still have to agree to the last bit. The first element names the pair type, and the
    // braced ones after it are converted to it.
    for (const auto& tp : {std::pair<double, double>{-20.0, 5e6}, {50.0, 2e6}, {0.0, pWet}}) {
        const double t = tp.first;
        const double p = tp.second;
        EXPECT_EQ(CO2_H_tp(t, p), CO2_Hgas_tp(t, p));
        EXPECT_EQ(CO2_H_tp(t, p), CO2_Hliq_tp(t, p));
        EXPECT_EQ(CO2_S_tp(t, p), CO2_Sgas_tp(t, p));
        EXPECT_EQ(CO2_S_tp(t, p), CO2_Sliq_tp(t, p));
        EXPECT_EQ(CO2_V_tp(t, p), CO2_Vgas_tp(t, p));
        EXPECT_EQ(CO2_V_tp(t, p), CO2_Vliq_tp(t, p));
        // h = u + p v
        EXPECT_NEAR(CO2_H_tp(t, p), CO2_U_tp(t, p) + p * CO2_V_tp(t, p), 1e-3 * std::fabs(p * CO2_V_tp(t, p)));
        // The heat capacity at constant pressure includes the work of expansion, so it must be the
        // larger one.
        EXPECT_GT(CO2_CP_tp(t, p), CO2_Cv_tp(t, p));
    }
}

TEST_F(Co2Test, AnyPhaseFunctionsMixInTheWetRegion)
{
    const double t = -10.0;
    const double vl = CO2_VsatLiq_t(t);
    const double vg = CO2_VsatGas_t(t);
    // Volume is linear in the vapour fraction, so the midpoint is a mixture with half its mass as
    // vapour.
    const double mid = 0.5 * (vl + vg);

    EXPECT_EQ(CO2_P_vt(mid, t), CO2_Psat_t(t));
    // A volume exactly on the edge counts as wet: the results equal the saturated values exactly,
    // with no small difference from the equation of state.
    EXPECT_EQ(CO2_P_vt(vl, t), CO2_Psat_t(t));
    EXPECT_EQ(CO2_S_vt(vl, t), CO2_SsatLiq_t(t));
    EXPECT_EQ(CO2_H_vt(vg, t), CO2_HsatGas_t(t));
    EXPECT_NEAR(CO2_H_vt(mid, t), 0.5 * (CO2_HsatLiq_t(t) + CO2_HsatGas_t(t)), 1e-6);
    // Heat capacity is weighted by the vapour fraction in the same way as enthalpy.
    EXPECT_NEAR(CO2_CP_vt(mid, t), 0.5 * (CO2_CPsatLiq_t(t) + CO2_CPsatGas_t(t)), 1e-6);

    // outside the wet region and above the critical temperature: the gas values
    EXPECT_EQ(CO2_H_vt(2.0 * vg, t), CO2_Hgas_vt(2.0 * vg, t));
    EXPECT_EQ(CO2_U_vt(2.0 * vg, t), CO2_Ugas_vt(2.0 * vg, t));
    // 40 degC is above the critical temperature, so no saturated volumes exist to compare with.
    EXPECT_EQ(CO2_CV_vt(0.003, 40.0), CO2_Cvgas_vt(0.003, 40.0));
    EXPECT_EQ(CO2_P_vt(0.003, 40.0), CO2_Pgas_vt(0.003, 40.0));
    EXPECT_EQ(CO2_GetResultState(), 0);
}

TEST_F(Co2Test, GasFunctionsOfVolumeHaveNoRangeCheck)
{
    const double p = CO2_Pgas_vt(0.5, 2000.0);
    // Ideal-gas estimate: 188.92 * 2273.15 / 0.5 is about 8.59e5 Pa. The factors 500 and 1e6
    // express the same with volume in dm3/kg and pressure in MPa. At so low a density the real gas
    // must agree within 1 %.
    EXPECT_NEAR(p, 0.18892272 * 2273.15 / 500.0 * 1e6, 0.01 * p);
    EXPECT_EQ(CO2_GetResultState(), 0);
    EXPECT_EQ(co2LibraryStatus(), 0);
    // At 2000 degC no reference value is at hand, so these calls just have to give finite numbers.
    // H_vt, by contrast, already refuses 1200 degC.
    EXPECT_TRUE(std::isfinite(CO2_Hgas_vt(0.5, 2000.0)));
    EXPECT_TRUE(std::isfinite(CO2_Sgas_vt(0.5, 2000.0)));
    EXPECT_TRUE(std::isfinite(CO2_Cpgas_vt(0.5, 2000.0)));
}

TEST_F(Co2Test, TraceLogAppendsOneLinePerCall)
{
    // The log is appended to, so a file left by an earlier run would spoil the exact comparison.
    std::remove("co2lib.log");
    CO2_Pgas_vt(0.01, 26.85);  // log off: nothing written
    CO2_SetLog(1);
    const double p = CO2_Pgas_vt(0.01, 26.85);
    const double h = CO2_HsatLiq_t(0.0);
    // Switched off before the file is read, and so that later tests do not write to it.
    CO2_SetLog(0);

    std::ifstream in("co2lib.log");
    std::stringstream got;
    got << in.rdbuf();
    char expect[160];
    // Arguments are logged in kelvin, 26.85 degC as 300 and 0 degC as 273.15. The blank before the
    // first bracket and its absence in the second line are part of the format.
    std::snprintf(expect, sizeof expect, "CO2_Pgas_vt (0.01, 300) = %g\nCO2_HsatLiq_t(273.15) = %g\n", p, h);
    EXPECT_EQ(got.str(), expect);
    std::remove("co2lib.log");
}

TEST_F(Co2Test, MessagesAreEchoedOnlyWhenSwitchedOn)
{
    testing::internal::CaptureStdout();
    CO2_VsatGas_t(40.0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    CO2_SetShowMessages(1);
    // Reading the captured text ends the capture, so a new one is needed for the second call.
    testing::internal::CaptureStdout();
    CO2_VsatGas_t(40.0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Temperatur 313.15 (K) er utenfor gyldig omr\xE5" "de i VsatGas_t!\n");
    // The stored message lacks the line break, which is added when it is echoed.
    EXPECT_STREQ(CO2_GetMessage(), "Temperatur 313.15 (K) er utenfor gyldig omr\xE5" "de i VsatGas_t!");
    EXPECT_EQ(CO2_GetResultState(), 0);  // reading the message clears the state
}
