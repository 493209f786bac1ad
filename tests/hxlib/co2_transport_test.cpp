// Carbon-dioxide transport properties: both correlation sets against
// published values, their branches, range failures and surface tension.
#include <cmath>
#include <functional>

#include "co2_support.h"

namespace {

// Published saturated transport properties of carbon dioxide (reference
// viscosity and thermal-conductivity correlations).
struct SatTransport {
    double t;        // degC
    double etaLiq;   // Pa s
    double etaGas;
    double lamLiq;   // W/(m K)
    double lamGas;
};
const SatTransport kSat[] = {
    {-40.0, 1.926982051e-4, 1.174440024e-5, 0.1567422882, 0.01275412068},
    {-20.0, 1.396887918e-4, 1.293196312e-5, 0.1328110033, 0.01550052469},
    {0.0, 1.004024325e-4, 1.456107167e-5, 0.1091488489, 0.02040062041},
    {20.0, 6.677398654e-5, 1.784158935e-5, 0.08526445007, 0.03532690548},
};

// Published gas-phase values at (t, p).
struct GasTransport {
    double t, pBar, eta, lam;
};
const GasTransport kGas[] = {
    {-35.0, 10.04495728, 1.200588582e-05, 0.01305304724},
    {5.0, 34.85140758, 1.475603056e-05, 0.01994092219},
    {45.0, 57.29052581, 1.765776331e-05, 0.02490706459},
    {120.0, 57.29052581, 2.051740606e-05, 0.02751682381},
};

}  // namespace

TEST_F(Co2Test, SecondSetMatchesPublishedValues)
{
    for (const SatTransport& r : kSat) {
        EXPECT_NEAR(relDev(CO2_DvSatLiq2_t(r.t), r.etaLiq), 0.0, 0.06) << r.t;
        EXPECT_NEAR(relDev(CO2_DvSatGas2_t(r.t), r.etaGas), 0.0, 0.02) << r.t;
        EXPECT_NEAR(relDev(CO2_TCsatLiq2_t(r.t), r.lamLiq), 0.0, 0.03) << r.t;
        EXPECT_NEAR(relDev(CO2_TCsatGas2_t(r.t), r.lamGas), 0.0, 0.09) << r.t;
    }
    for (const GasTransport& r : kGas) {
        EXPECT_NEAR(relDev(CO2_Dv_tp(r.t, r.pBar * 1e5), r.eta), 0.0, 0.015) << r.t;
        EXPECT_NEAR(relDev(CO2_Tc_tp(r.t, r.pBar * 1e5), r.lam), 0.0, 0.08) << r.t;
    }
    // dilute gas at 300 K
    EXPECT_NEAR(CO2_DvDilute_t(300.0), 15.02e-6, 0.1e-6);
    EXPECT_NEAR(CO2_TcDilute_t(300.0), 16.77e-3, 0.2e-3);
    EXPECT_EQ(co2LibraryStatus(), 0);
    EXPECT_EQ(CO2_GetResultState(), 0);
}

TEST_F(Co2Test, FirstSetMatchesPublishedValues)
{
    for (const SatTransport& r : kSat) {
        if (r.t > 0.0) continue;  // the saturated polynomials are checked below 20 degC
        EXPECT_NEAR(relDev(CO2_DvSatLiq_t(r.t), r.etaLiq), 0.0, 0.06) << r.t;
        EXPECT_NEAR(relDev(CO2_DvSatGas_t(r.t), r.etaGas), 0.0, 0.06) << r.t;
        EXPECT_NEAR(relDev(CO2_TCsatLiq_t(r.t), r.lamLiq), 0.0, 0.025) << r.t;
        EXPECT_NEAR(relDev(CO2_TCsatGas_t(r.t), r.lamGas), 0.0, 0.035) << r.t;
    }
    for (const GasTransport& r : kGas) {
        EXPECT_NEAR(relDev(CO2_DvGas_tp(r.t, r.pBar * 1e5), r.eta), 0.0, 0.07) << r.t;
        EXPECT_NEAR(relDev(CO2_TcGas_tp(r.t, r.pBar * 1e5), r.lam), 0.0, 0.2) << r.t;
    }
    // the liquid rule for compressed liquid, the dilute value at low pressure
    EXPECT_NEAR(relDev(CO2_TcGas_tp(0.0, 5e6), 0.1091488489), 0.0, 0.05);
    EXPECT_NEAR(CO2_DvGas_tp(26.85, 1e5), 15.02e-6, 0.3e-6);
    EXPECT_NEAR(relDev(CO2_Dvliq_t(-20.0), 1.396887918e-4), 0.0, 0.15);
}

TEST_F(Co2Test, FirstSetBranchesAtTheirSwitchTemperatures)
{
    // 20 degC: the gas conductivity polynomial hands over to the dense-gas
    // rule at the saturated-gas volume, and both stay near the published 0.0353
    EXPECT_NEAR(CO2_TCsatGas_t(19.9), 0.0353, 0.003);
    EXPECT_NEAR(CO2_TCsatGas_t(20.1), 0.0353, 0.003);
    CO2_SatState(20.1 + 273.15);
    EXPECT_DOUBLE_EQ(CO2_TCsatGas_t(20.1), CO2_TcDense(CO2_Sat.vGas, 20.1 + 273.15));
    // 30 degC: the liquid viscosity cubic hands over to the exponential rule
    EXPECT_NEAR(CO2_DvSatLiq_t(29.9), 4.5e-5, 0.3e-5);
    EXPECT_DOUBLE_EQ(CO2_DvSatLiq_t(30.5), CO2_Dvliq_t(30.5));
    // the dense-gas conductivity leaves the correlation's range above 2.8
    // times the critical density and says so on standard output
    testing::internal::CaptureStdout();
    CO2_TcDense(0.7, 300.0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Utenfor gyldig omr\xE5" "de for konduktivitet!\n\n");
}

TEST_F(Co2Test, SaturatedTransportFailsAtTheCriticalTemperature)
{
    struct Case {
        const char* name;
        double (*f)(double);
        const char* message;
    };
    const Case cases[] = {
        {"TCsatGas_t", CO2_TCsatGas_t, "Utenfor gyldig omr\xE5" "de i TCsatgas_t!"},
        {"TCsatLiq_t", CO2_TCsatLiq_t, "Utenfor gyldig omr\xE5" "de i TCsatlic_t!"},
        {"DvSatGas_t", CO2_DvSatGas_t, "Utenfor gyldig omr\xE5" "de i DVsatGas_t!"},
        {"DvSatLiq_t", CO2_DvSatLiq_t, "Utenfor gyldig omr\xE5" "de i DVsatliq_t!"},
        {"Dvliq_t", CO2_Dvliq_t, "Utenfor gyldig omr\xE5" "de i DVliq_t!"},
        {"TCsatGas2_t", CO2_TCsatGas2_t, "Utenfor gyldig omr\xE5" "de i TCsatgas2_t!"},
        {"TCsatLiq2_t", CO2_TCsatLiq2_t, "Utenfor gyldig omr\xE5" "de i TCsatliq2_t!"},
        {"DvSatGas2_t", CO2_DvSatGas2_t, "Utenfor gyldig omr\xE5" "de i DVsatGas2_t!"},
        {"DvSatLiq2_t", CO2_DvSatLiq2_t, "Utenfor gyldig omr\xE5" "de i DVsatLiq2_t!"},
    };
    for (const Case& c : cases) {
        resetLibraryStatus();
        EXPECT_EQ(c.f(31.1), -1.0) << c.name;
        EXPECT_EQ(co2LibraryStatus(), 11) << c.name;
        EXPECT_EQ(CO2_Message, c.message) << c.name;
    }
}

TEST_F(Co2Test, SaturatedLiquidViscosityAboveTheCriticalTemperatureLeavesTheCacheIntact)
{
    const double v = CO2_V_tp(40.0, 5e6);
    EXPECT_EQ(CO2_DvSatLiq2_t(35.0), -1.0);
    EXPECT_EQ(co2LibraryStatus(), 11);
    EXPECT_TRUE(std::isfinite(CO2_Sat.vGas));
    // a supercritical gas below the critical pressure starts its volume
    // solve from the cached saturated-gas volume
    CO2_VolCache = CO2VolCache();
    EXPECT_NEAR(relDev(CO2_V_tp(40.0, 5e6), v), 0.0, 1e-6);
}

TEST_F(Co2Test, SurfaceTensionVanishesAtTheCriticalPoint)
{
    // published: about 4.5 mN/m at 0 degC and 12.7 mN/m at -40 degC; the
    // correlation runs about 20 % high
    EXPECT_NEAR(relDev(CO2_ST_t2x(0.0), 4.5e-3), 0.0, 0.25);
    EXPECT_NEAR(relDev(CO2_ST_t2x(-40.0), 12.7e-3), 0.0, 0.25);
    EXPECT_GT(CO2_ST_t2x(31.0), 0.0);
    EXPECT_NEAR(CO2_ST_t2x(31.05), 0.0, 1e-12);
    EXPECT_EQ(CO2_ST_t2x(40.0), 0.0);
    EXPECT_EQ(co2LibraryStatus(), 0);
}
