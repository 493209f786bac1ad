// Carbon-dioxide model adapter: initialisation, settings, limits and the
// any-phase entry points.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "co2_support.h"

TEST_F(Co2Test, InitialisationStoresTheSaturationLimits)
{
    EXPECT_NEAR(CO2_Psatmin(), 5.545e5, 0.001e5);
    // 218.15 K is -55 degC. The stored pressure is the plain result of the fit, so equality is
    // exact; the same point given in degrees below needs a tolerance.
    EXPECT_EQ(CO2_Psatmin(), CO2_SatFits(218.15).p);
    EXPECT_EQ(CO2_Sat.T, 303.15);  // the last state the initialisation evaluated
    EXPECT_EQ(CO2_Psatmax(), CO2_Psat_t(30.0));
    EXPECT_NEAR(relDev(CO2_Psatmax(), 72.137e5), 0.0, 0.001);  // published 72.137 bar at 30 degC
    EXPECT_EQ(CO2_Pgasmax(), 1.2e8);
    EXPECT_NEAR(CO2_Psat_t(-55.0), CO2_Psatmin(), 1e-6 * CO2_Psatmin());
}

TEST_F(Co2Test, InitialisationResetsEverySetting)
{
    // Each setting is first moved away from the value expected after CO2_Init, so one that the
    // initialisation left alone would fail its check.
    CO2_SetErrorLevel(1);
    CO2_SetEosMode(0);
    CO2_SetUnitBasis(1);
    CO2_SetShowMessages(1);
    CO2_SetLog(1);
    CO2_SetCelsius(0);
    CO2_Sat.T = 250.0;
    CO2_Init(2, 0);
    EXPECT_EQ(CO2_ErrorLevel, 2);
    EXPECT_EQ(CO2_EosMode, 2);
    EXPECT_EQ(CO2_UnitBasis, 0);
    EXPECT_EQ(CO2_ShowMessages, 0);
    EXPECT_EQ(CO2_LogOn, 0);
    EXPECT_EQ(CO2_TempOffset, 273.15);
    EXPECT_EQ(CO2_Sat.T, 303.15);
}

TEST_F(Co2Test, ConstantsAndLimits)
{
    EXPECT_NEAR(CO2_Tcrit(), 31.05, 1e-12);
    EXPECT_EQ(CO2_TcritK(), 304.2);
    EXPECT_EQ(CO2_Pcrit(), 7.3825e6);
    EXPECT_NEAR(CO2_RhoCrit(), 468.0, 1e-3);
    EXPECT_EQ(CO2_MOLW(), 44.009);
    EXPECT_NEAR(CO2_Ttriple(), -56.57, 1e-12);
    EXPECT_EQ(CO2_Ptriple(), 518500.0);
    EXPECT_NEAR(CO2_Tsatmin(), -55.0, 1e-12);
    EXPECT_NEAR(CO2_Tsatmax(), 30.0, 1e-12);
    EXPECT_NEAR(CO2_Tgasmax(), 1126.85, 1e-9);
    EXPECT_NEAR(CO2_DVTliqmax(), 30.0, 1e-12);
    EXPECT_NEAR(CO2_TCTgasmax(), 1126.85, 1e-9);
    EXPECT_DOUBLE_EQ(CO2_Vmin(), 0.7658e-3);
    // the most dilute gas: lowest saturation pressure at 1400 K, nearly ideal
    EXPECT_NEAR(relDev(CO2_Vmax(), 188.92272 * 1400.0 / CO2_Psatmin()), 0.0, 2e-3);
    // densest liquid: below the gas limit only near the lowest temperature
    EXPECT_NEAR(CO2_PmaxT(218.0), CO2_P_vT(0.7658, 218.0), 1.0);
    // The limit is the lower of two pressures: that of the liquid at 0.7658 dm3/kg, the smallest
    // volume, and 1.2e8 Pa. At 250 K the second one is answered.
    EXPECT_LT(CO2_PmaxT(218.0), 1.2e8);
    EXPECT_EQ(CO2_PmaxT(250.0), 1.2e8);
    EXPECT_EQ(CO2_GetResultState(), 0);

    // in kelvin the temperatures lose the offset
    CO2_SetCelsius(0);
    EXPECT_EQ(CO2_Tsatmax(), 303.15);
    EXPECT_EQ(CO2_Tcrit(), 304.2);
}

TEST_F(Co2Test, SettingsReturnTheirArgumentAndIgnoreInvalidValues)
{
    // The return value is the argument even when it is refused, so it does not tell whether the
    // setting took: 2 comes back here while the basis stays 0.
    EXPECT_EQ(CO2_SetUnitBasis(2), 2);
    EXPECT_EQ(CO2_UnitBasis, 0);
    EXPECT_EQ(CO2_SetCelsius(5), 5);
    EXPECT_EQ(CO2_TempOffset, 273.15);
    EXPECT_EQ(CO2_SetErrorLevel(3), 3);
    EXPECT_EQ(CO2_ErrorLevel, 3);
}

TEST_F(Co2Test, MolarUnitBasisGivesValuesPerKilomole)
{
    // Reference values are taken per kilogram before the switch, because the unit basis is global
    // and acts on the calls after it.
    const double h = CO2_HsatLiq_t(-10.0);
    const double v = CO2_VsatGas_t(-10.0);
    const double hv = CO2_H_vt(0.02, 20.0);
    const double thp = CO2_T_hp(4.5e5, 2e6);
    CO2_SetUnitBasis(1);
    EXPECT_NEAR(CO2_HsatLiq_t(-10.0), h * 44.009, 1e-6 * std::fabs(h * 44.009));
    EXPECT_NEAR(CO2_VsatGas_t(-10.0), v * 44.009, 1e-12);
    EXPECT_NEAR(CO2_Vcrit(), 0.094036318768, 1e-12);
    // Arguments are molar as well: 0.02 m3/kg goes in as 0.88018 m3/kmol. Temperature is not
    // scaled, so CO2_T_hp has to give the same number in both bases.
    EXPECT_NEAR(CO2_H_vt(0.02 * 44.009, 20.0), hv * 44.009, 1e-6 * std::fabs(hv * 44.009));
    EXPECT_NEAR(CO2_T_hp(4.5e5 * 44.009, 2e6), thp, 1e-6);
}

TEST_F(Co2Test, EnthalpyFromTemperaturePressureAndQuality)
{
    const double t = -10.0;
    const double p = CO2_Psat_t(t);
    // One percent above the saturation pressure the state is liquid, one percent below it is gas;
    // the quality 0.5 counts on the saturation line between them.
    EXPECT_EQ(CO2_HxTPX(t, p * 1.01, 0.0), CO2_H_tp(t, p * 1.01));
    EXPECT_EQ(CO2_HxTPX(t, p, 0.5), CO2_Hlqgs_tx(t, 0.5));
    EXPECT_EQ(CO2_HxTPX(t, p * 0.99, 1.0), CO2_H_tp(t, p * 0.99));
    // above the critical pressure the quality plays no part
    EXPECT_EQ(CO2_HxTPX(40.0, 8e6, 0.5), CO2_H_tp(40.0, 8e6));
    EXPECT_EQ(CO2_GetResultState(), 0);
}

TEST_F(Co2Test, TemperatureFromEnthalpyOrEntropyInAnyPhase)
{
    const double p = CO2_Psat_t(-10.0);
    const double hl = CO2_HsatLiq_p(p);
    const double hg = CO2_HsatGas_p(p);
    // Midway between the saturated values the state is two-phase, where the pressure alone fixes
    // the temperature.
    EXPECT_EQ(CO2_TxHP(0.5 * (hl + hg), p), CO2_Tsat_p(p));
    EXPECT_EQ(CO2_TxSP(0.5 * (CO2_SsatLiq_p(p) + CO2_SsatGas_p(p)), p), CO2_Tsat_p(p));

    // exactly on the saturated-liquid enthalpy the single-phase solver runs
    std::remove("co2lib.log");
    // hl was computed before logging starts, and logging covers one call, so the log shows which
    // solver CO2_TxHP chose. Removing the old file first keeps earlier lines out.
    CO2_SetLog(1);
    CO2_TxHP(hl, p);
    CO2_SetLog(0);
    std::ifstream in("co2lib.log");
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("CO2_T_hp("), std::string::npos) << log.str();
    EXPECT_EQ(log.str().find("CO2_Tsat_p("), std::string::npos) << log.str();
    std::remove("co2lib.log");
}
