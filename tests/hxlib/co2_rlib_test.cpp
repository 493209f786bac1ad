// Carbon dioxide through the property library: R744 selected with
// R_SelRefr, every value read through the R_ functions in the caller's
// units, failures seen in R_Status.
#include <cmath>

#include <gtest/gtest.h>

#include "co2/co2.h"
#include "hxlib.h"
#include "hxlib_core.h"

namespace {

// Puts the library, whose units and selected refrigerant are global, into a known state before
// each test. Pressures are in bar and energies in kJ unless a test changes the units itself.
class Co2LibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come first: the settings below build on the reset state and would be lost if it ran
        // after them.
        hxlibResetState();
        // A value no property can take, so an exact comparison shows that a failed call handed
        // back the error value.
        hxlibErrorValue = -1.23e30;
        R_SetTunit("C");
        R_SetPunit("bar");
        R_SetHunit("kJ/kg");
        R_SetSunit("kJ/kgK");
        R_SetCPunit("kJ/kgK");
        R_SetDVunit("Pas");
        // A fatal check, so the test body is skipped when R744 cannot be selected, instead of
        // comparing values of another refrigerant.
        ASSERT_EQ(R_SelRefrByName("R744"), 0);
        ASSERT_EQ(R_Status(), 0);
    }
    // Keeps the units and the refrigerant chosen here from reaching tests that run later in the
    // same process.
    void TearDown() override { hxlibResetState(); }
};

// Signed relative deviation, e.g. 34.90 against 34.85 gives 0.0014; b must not be zero. The tests
// compare it with 0.0 in EXPECT_NEAR, which bounds it on both sides.
double relDev(double a, double b) { return a / b - 1.0; }

// Published saturation properties of carbon dioxide (reference equation of
// state and transport correlations).
struct SatRef {
    // Pressure, heat of vaporisation and viscosity are in the units the fixture selects and
    // compare directly. Densities are in kg/m3 and are set against the reciprocal of the library's
    // volumes.
    double t, pBar, rhoLiq, rhoGas, dhVap, etaLiq, etaGas, lamLiq, lamGas;
};
// The last row lies about 2 K below the critical temperature, where the two densities close up to
// 630 and 311 kg/m3. The tolerances of the saturation test have to hold there too.
const SatRef kSat[] = {
    {-50.0, 6.823416148, 1154.560981, 17.92482881, 339.7328143, 2.270689155e-4, 1.122103888e-5, 0.1689891769,
     0.01171980222},
    {-40.0, 10.04495728, 1116.425289, 26.12073293, 322.4193737, 1.926982051e-4, 1.174440024e-5, 0.1567422882,
     0.01275412068},
    {-20.0, 19.69628002, 1031.659302, 51.69953611, 282.4430713, 1.396887918e-4, 1.293196312e-5, 0.1328110033,
     0.01550052469},
    {0.0, 34.85140758, 927.4319519, 97.64733684, 230.8933407, 1.004024325e-4, 1.456107167e-5, 0.1091488489,
     0.02040062041},
    {20.0, 57.29052581, 773.3865419, 194.2016012, 151.9968477, 6.677398654e-5, 1.784158935e-5, 0.08526445007,
     0.03532690548},
    {28.9782, 70.4738148, 629.9998152, 311.4550501, 78.8623651, 4.734012145e-5, 2.280141324e-5, 0.08574665655,
     0.07544377693},
};

}  // namespace

TEST_F(Co2LibraryTest, SaturationMatchesPublishedValues)
{
    // the figures everybody checks first
    EXPECT_NEAR(relDev(R_PsatliqT(0.0), 34.85), 0.0, 0.001);
    EXPECT_NEAR(relDev(R_PsatliqT(-20.0), 19.70), 0.0, 0.001);
    EXPECT_NEAR(relDev(R_PsatgasT(-40.0), 10.05), 0.0, 0.001);

    for (const SatRef& r : kSat) {
        EXPECT_NEAR(relDev(R_PsatliqT(r.t), r.pBar), 0.0, 0.0012) << r.t;
        // Temperatures are compared by difference, since the row at 0 degC would make a relative
        // deviation divide by zero.
        EXPECT_NEAR(R_TsatgasP(r.pBar), r.t, 0.05) << r.t;
        EXPECT_NEAR(relDev(1.0 / R_VsatliqT(r.t), r.rhoLiq), 0.0, 0.006) << r.t;
        EXPECT_NEAR(relDev(1.0 / R_VsatgasT(r.t), r.rhoGas), 0.0, 0.015) << r.t;
        EXPECT_NEAR(relDev(R_DHlqgsT(r.t), r.dhVap), 0.0, 0.015) << r.t;
        // The same heat of vaporisation reached from the pressure, so the saturation temperature
        // found on the way is tested as well.
        EXPECT_NEAR(relDev(R_DHlqgsP(r.pBar), r.dhVap), 0.0, 0.015) << r.t;
        EXPECT_NEAR(relDev(R_DVsatliqT(r.t), r.etaLiq), 0.0, 0.06) << r.t;
        EXPECT_NEAR(relDev(R_DVsatgasT(r.t), r.etaGas), 0.0, 0.025) << r.t;
        EXPECT_NEAR(relDev(R_TCsatliqT(r.t), r.lamLiq), 0.0, 0.035) << r.t;
        EXPECT_NEAR(relDev(R_TCsatgasT(r.t), r.lamGas), 0.0, 0.09) << r.t;
        EXPECT_EQ(R_Status(), 0) << r.t;
    }
}

TEST_F(Co2LibraryTest, RefrigerationCycleInEngineUnits)
{
    // The R_ functions convert with the units in force at the time of the call, so all of these
    // must be set before the first property is read.
    R_SetPunit("Pa");
    R_SetHunit("J/kg");
    R_SetSunit("J/kgK");
    R_SetCPunit("J/kgK");
    R_SetDVunit("Ns/m2");

    const double pEvap = R_PsatliqT(-10.0);
    const double pCond = R_PsatliqT(25.0);
    const double h0 = R_HsatgasP(pEvap);
    const double h1 = R_HgasTP(-5.0, pEvap);  // 5 K superheat
    // 24.99 degC is just under the 25 degC that belongs to pCond, which keeps the state on the
    // liquid side; the last argument is the vapour fraction.
    const double h5 = R_HxTPX(24.99, pCond, 0.0);  // liquid leaving the condenser
    EXPECT_EQ(R_Status(), 0);

    // published: saturated vapour cp about 1.5 kJ/(kg K) at -10 degC
    EXPECT_NEAR((h1 - h0) / 5.0, 1530.0, 80.0);
    EXPECT_NEAR(R_TgasHP(h1, pEvap), -5.0, 0.01);
    // throttled to the evaporator: wet, at the saturation temperature, with
    // the published quality (274.78 - 176.52) / (435.14 - 176.52) = 0.380
    EXPECT_NEAR(R_TxHP(h5, pEvap), -10.0, 1e-3);
    EXPECT_NEAR(R_XlqgsTH(-10.0, h5), 0.380, 0.006);
    // Quality and enthalpy must be exact inverses at one temperature: h5 goes to about 0.380 and
    // back to h5.
    EXPECT_NEAR(R_HlqgsTX(-10.0, R_XlqgsTH(-10.0, h5)), h5, 1e-3);
    EXPECT_NEAR(R_HlqgsPX(pEvap, 0.0), R_HsatliqP(pEvap), 1.0);
    // liquid density in the line and the heat of vaporisation
    EXPECT_NEAR(1.0 / R_VxTPX(24.99, pCond, 0.0), 710.5, 5.0);
    // Matches the enthalpies quoted above, 435.14 - 176.52 = 258.62 kJ/kg; the bound is about 1 %.
    EXPECT_NEAR(R_DHlqgsT(-10.0), 258615.0, 2600.0);
    EXPECT_EQ(R_Status(), 0);

    // two-phase viscosity of the first correlation set, by vapour fraction
    const double etaLiq = R_DVxTPX(-10.0, pEvap, 0.0);
    const double etaGas = R_DVxTPX(-10.0, pEvap, 1.0);
    EXPECT_NEAR(relDev(etaLiq, 1.188026129e-4), 0.0, 0.06);
    EXPECT_NEAR(relDev(etaGas, 1.365891525e-5), 0.0, 0.08);
    // For the mixture the test asks merely that the viscosity lies strictly between the liquid and
    // the gas value.
    EXPECT_LT(R_DVxTPX(-10.0, pEvap, 0.5), etaLiq);
    EXPECT_GT(R_DVxTPX(-10.0, pEvap, 0.5), etaGas);
    // isentropic exponent, unconverted: nearly ideal gas at low pressure
    EXPECT_NEAR(R_KappaTP(26.85, 1000.0), 1.288, 0.002);
    // 26.85 degC is 300 K. The ideal-gas speed of sound confirms the pair of numbers: sqrt(1.288 *
    // 188.92 * 300) = 270.2 m/s.
    EXPECT_NEAR(R_wxTP(26.85, 1000.0), 270.2, 0.6);
    EXPECT_EQ(R_Status(), 0);
}

TEST_F(Co2LibraryTest, FailuresReachTheStatusWord)
{
    // The call is a plain function pointer, so the lambdas in the tables cannot capture anything.
    struct Case {
        const char* name;
        double (*call)();
        int status;
    };
    // Inputs are in degC and bar: 1300 bar is over the 1200 bar limit, and 0.005 bar is 500 Pa.
    // Status 10 and 11 stand for temperature too low and too high, 20 and 21 for pressure.
    const Case cases[] = {
        {"R_PsatliqT above the critical temperature", [] { return R_PsatliqT(40.0); }, 11},
        {"R_TsatliqP above the critical pressure", [] { return R_TsatliqP(80.0); }, 21},
        {"R_HgasTP below the lowest temperature", [] { return R_HgasTP(-60.0, 10.0); }, 10},
        {"R_VgasTP above the highest pressure", [] { return R_VgasTP(20.0, 1300.0); }, 21},
        {"R_TgasHP above the highest pressure", [] { return R_TgasHP(400.0, 1300.0); }, 21},
        {"R_DVsatliqT above the critical temperature", [] { return R_DVsatliqT(35.0); }, 11},
        {"R_KappaTP below the lowest pressure", [] { return R_KappaTP(20.0, 0.005); }, 20},
    };
    for (const Case& c : cases) {
        const double v = c.call();
        EXPECT_EQ(R_Status(), c.status) << c.name;
        EXPECT_FALSE(std::isnan(v)) << c.name;
        // the next good call clears the status
        R_PsatliqT(0.0);
        EXPECT_EQ(R_Status(), 0) << c.name;
    }
    // Pressure forms built from the saturation temperature: a failed inner
    // call is not hidden by the next one.
    const Case composed[] = {
        {"R_HsatgasP above the critical pressure", [] { return R_HsatgasP(80.0); }, 21},
        {"R_HsatliqP above the critical pressure", [] { return R_HsatliqP(80.0); }, 21},
        {"R_HlqgsPX above the critical pressure", [] { return R_HlqgsPX(80.0, 0.5); }, 21},
    };
    for (const Case& c : composed) {
        // Exact equality on purpose: the error value set in the fixture has to pass through
        // without unit conversion.
        EXPECT_EQ(c.call(), hxlibErrorValue) << c.name;
        EXPECT_EQ(R_Status(), c.status) << c.name;
    }
    // surface tension vanishes above the critical temperature
    EXPECT_EQ(R_STsatliqT(35.0), 0.0);
    EXPECT_EQ(R_Status(), 0);
}

TEST_F(Co2LibraryTest, PressureDerivativeWithRespectToVolume)
{
    // Above the critical temperature there is no wet region, so the pressure is smooth in v and
    // can be differenced.
    const double t = 40.0;
    const double v = 0.01;
    const double dv = 1e-6;
    // Central difference: its error falls with the square of dv, and a step of 1e-4 of v is small
    // enough for the 1e-5 bound below.
    const double fd = (R_PgasTV(t, v + dv) - R_PgasTV(t, v - dv)) / (2 * dv);
    const double dpdv = R_dPgasdvTV(t, v);
    // At constant temperature the pressure of a stable gas falls as the volume grows.
    EXPECT_LT(dpdv, 0.0);
    EXPECT_NEAR(relDev(dpdv, fd), 0.0, 1e-5);
    R_SetPunit("Pa");
    // 1 bar is 1e5 Pa and the volume unit is untouched, so the derivative scales by exactly that
    // factor.
    EXPECT_NEAR(relDev(R_dPgasdvTV(t, v), dpdv * 1e5), 0.0, 1e-12);
    EXPECT_EQ(R_Status(), 0);
}

TEST_F(Co2LibraryTest, LimitsInTheCallersUnits)
{
    EXPECT_NEAR(R_Tsatmin(), -55.0, 1e-9);
    EXPECT_NEAR(R_Tsatmax(), 30.0, 1e-9);
    EXPECT_NEAR(R_Tcrit(), 31.05, 1e-9);
    EXPECT_NEAR(R_Pcrit(), 73.825, 1e-9);
    EXPECT_NEAR(R_Psatmin(), 5.545, 0.001);
    // The highest saturation pressure is tied to the highest saturation temperature of 30 degC,
    // not to the critical point at 31.05 degC.
    EXPECT_NEAR(R_Psatmax(), R_PsatliqT(30.0), 1e-9);
    EXPECT_NEAR(R_Pgasmax(), 1200.0, 1e-9);
    // -55.15 degC is 218 K. The direct call takes kelvin and gives Pa, hence the division by 1e5
    // to reach bar.
    EXPECT_NEAR(R_PmaxT(-55.15), CO2_PmaxT(218.0) / 1e5, 1e-6);
    EXPECT_EQ(R_PmaxT(0.0), 1200.0);
    EXPECT_EQ(R_MOLW(), 44.009);
    EXPECT_DOUBLE_EQ(R_Vmin(), 0.7658e-3);
    EXPECT_NEAR(R_TCTliqmax(), 30.0, 1e-9);
    EXPECT_NEAR(R_STTliqmin(), -55.0, 1e-9);
    EXPECT_EQ(R_Status(), 0);
}
