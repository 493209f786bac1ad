// The library rows of the MH0 model that the program does not offer, reached
// by name through the R_ functions in degrees Celsius, bar and kJ/kg,
// against the reference property tables they were fitted to (the published
// reference equations of state and transport correlations of each fluid, as
// evaluated by CoolProp 8; see the accuracy report docs/property-accuracy.md).
// Each row gives its tolerance: the target of the line calculation (pressure
// 0.3 %, densities and enthalpy of vaporisation 1 %, enthalpy rise 1.5 %,
// transport 5 %) where the model's form reaches it, else the figure it
// reaches there.
//
// R500 is an R12/R152a blend: its one saturation pressure is the geometric
// mean of the tables' bubble and dew pressures. R14, R718 and R719 have
// reference states of their own (their records' offsets): they are compared
// through differences.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hxlib.h"
#include "hxlib_core.h"
#include "mh0_support.h"

namespace {

using Mh0LibraryRows = Mh0RFunctions;

std::string message()
{
    char buf[256];
    R_Message(buf, sizeof buf);
    return buf;
}

struct SatCase {
    const char* name;
    double t;                   // degC
    double p;                   // bar
    double rhoLiq, rhoVap;      // kg/m3
    double dh;                  // kJ/kg
    double tolRhoVap, tolDh;    // relative
};

// Saturation rows of the tables (saturation/<fluid>.csv).
const SatCase kSat[] = {
    {"R11", 0, 0.401968, 1534.10, 2.47969, 189.772, 0.01, 0.01},
    {"R11", 50, 2.36140, 1414.92, 12.9182, 171.166, 0.01, 0.01},
    {"R13", -60, 2.80147, 1435.11, 18.0159, 138.206, 0.01, 0.01},
    {"R13", 0, 19.7102, 1118.02, 134.193, 89.6834, 0.01, 0.01},
    {"R14", -80, 12.0505, 1300.82, 84.7080, 98.1819, 0.01, 0.01},
    {"R32", 0, 8.13101, 1055.26, 22.0910, 315.299, 0.01, 0.01},
    {"R32", 40, 24.7831, 893.039, 73.2680, 237.094, 0.01, 0.01},
    {"R113", 20, 0.366781, 1574.93, 2.87592, 152.847, 0.01, 0.01},
    {"R113", 80, 2.64963, 1424.56, 18.4167, 133.204, 0.01, 0.01},
    {"R114", 20, 1.82011, 1469.83, 13.5852, 129.984, 0.01, 0.01},
    {"R114", 80, 9.30687, 1261.57, 68.1349, 101.747, 0.01, 0.01},
    {"R141b", 0, 0.280980, 1281.15, 1.47094, 237.602, 0.01, 0.01},
    {"R141b", 60, 2.46209, 1163.19, 11.1869, 208.543, 0.01, 0.01},
    {"R143a", 0, 6.19673, 1024.29, 27.3058, 187.807, 0.01, 0.01},
    {"R143a", 40, 18.3141, 860.253, 89.0180, 137.145, 0.01, 0.01},
    {"R152a", 0, 2.63992, 959.113, 8.35888, 307.113, 0.01, 0.01},
    {"R152a", 40, 9.09268, 859.673, 28.2800, 259.934, 0.01, 0.01},
    // bubble 3.68463, dew 3.68101 bar; bubble 11.4645, dew 11.4625 bar
    {"R500", 0, 3.68282, 1223.17, 17.8747, 182.015, 0.01, 0.01},
    {"R500", 40, 11.4635, 1085.44, 55.7301, 150.446, 0.01, 0.01},
    {"R718", 100, 1.01418, 958.349, 0.598170, 2256.40, 0.01, 0.01},
    {"R718", 200, 15.5493, 864.658, 7.86099, 1939.74, 0.01, 0.01},
    // methanol's vapour associates: its density and enthalpy of
    // vaporisation are held within 2.5 % (accuracy report)
    {"R719", 20, 0.130317, 790.927, 0.175137, 1176.58, 0.025, 0.025},
    {"R719", 100, 3.53735, 710.950, 4.04206, 1022.06, 0.025, 0.025},
};

}  // namespace

TEST_F(Mh0LibraryRows, SaturationAgainstTheReferenceTables)
{
    for (const SatCase& c : kSat) {
        SCOPED_TRACE(std::string(c.name) + " t=" + std::to_string(c.t));
        ASSERT_EQ(R_SelRefrByName(c.name), 0);
        EXPECT_LT(rel(R_PsatliqT(c.t), c.p), 0.003);
        EXPECT_NEAR(R_TsatliqP(c.p), c.t, 0.05);
        EXPECT_LT(rel(1.0 / R_VsatliqT(c.t), c.rhoLiq), 0.01);
        EXPECT_LT(rel(1.0 / R_VsatgasT(c.t), c.rhoVap), c.tolRhoVap);
        EXPECT_LT(rel(R_DHlqgsT(c.t), c.dh), c.tolDh);
        EXPECT_EQ(R_Status(), 0);
    }
}

TEST_F(Mh0LibraryRows, SuperheatedEnthalpyRiseAndDensity)
{
    // superheated_dense/<fluid>.csv: at the dew pressure p of tsat, the gas
    // 10 K and 60 K above it; rise = h(+60) - h(+10), density at +60.
    struct {
        const char* name;
        double p, t10, t60, rise, rho60, tolRise;
    } cases[] = {
        {"R11", 2.36140, 60, 110, 32.0965, 10.5608, 0.015},
        {"R13", 11.4216, -10, 40, 36.4614, 50.5426, 0.015},
        {"R32", 8.13101, 10, 60, 51.7446, 16.3978, 0.015},
        {"R113", 1.50196, 70, 120, 36.5042, 8.88171, 0.015},
        {"R114", 3.38377, 50, 100, 38.3269, 19.6723, 0.015},
        {"R141b", 6.77305, 110, 160, 48.8157, 23.8461, 0.015},
        {"R143a", 6.19673, 10, 60, 53.0110, 20.2764, 0.015},
        {"R152a", 5.12906, 30, 80, 60.3208, 12.2820, 0.015},
        {"R500", 3.68101, 10, 60, 38.7970, 13.8642, 0.015},
        {"R718", 4.76165, 160, 210, 108.998, 2.18625, 0.015},
        // methanol (see above): the form misses its associating vapour's heat
        // capacity by up to 40 % just above the dew point, this rise by 11 %
        {"R719", 3.53735, 110, 160, 105.792, 3.24763, 0.12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(R_SelRefrByName(c.name), 0);
        const double rise = R_HgasTP(c.t60, c.p) - R_HgasTP(c.t10, c.p);
        EXPECT_LT(rel(rise, c.rise), c.tolRise) << rise;
        EXPECT_LT(rel(1.0 / R_VgasTP(c.t60, c.p), c.rho60), 0.01);
        EXPECT_EQ(R_Status(), 0);
    }
}

TEST_F(Mh0LibraryRows, TransportAgainstTheReferenceCorrelations)
{
    // Pa s and W/(m K) on the saturation line (saturation/<fluid>.csv; R500:
    // the mixing-rule estimates of transport_estimates/R500_mix.csv).
    struct {
        const char* name;
        double t, dvLiq, dvGas, tcLiq, tcGas;
    } cases[] = {
        {"R11", 0, 5.64234e-4, 9.32362e-6, 0.0940953, 0.00741204},
        {"R13", -60, 2.27663e-4, 1.02689e-5, 0.0792914, 0.00723328},
        {"R14", -80, 1.09119e-4, 1.28722e-5, 0.0596392, 0.00946765},
        {"R32", 0, 1.52431e-4, 1.23447e-5, 0.154568, 0.0127505},
        {"R143a", 0, 1.42054e-4, 1.02332e-5, 0.0806957, 0.0132394},
        {"R152a", 40, 1.35345e-4, 1.18800e-5, 0.0945341, 0.0168643},
        {"R718", 100, 2.81582e-4, 1.22322e-5, 0.677211, 0.0245703},
        {"R719", 20, 5.84958e-4, 9.46511e-6, 0.201117, 0.0146968},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(R_SelRefrByName(c.name), 0);
        EXPECT_LT(rel(R_DVsatliqT(c.t), c.dvLiq), 0.05);
        EXPECT_LT(rel(R_DVsatgasT(c.t), c.dvGas), 0.05);
        EXPECT_LT(rel(R_TCsatliqT(c.t), c.tcLiq), 0.05);
        EXPECT_LT(rel(R_TCsatgasT(c.t), c.tcGas), 0.05);
        EXPECT_EQ(R_Status(), 0);
    }
}

TEST_F(Mh0LibraryRows, RowsWithoutTransportDataSayNotAvailable)
{
    // The tables hold no viscosity or conductivity of R113 and R114: the
    // liquid's answer status 1; the vapour's come from the dense-gas
    // correlations at the saturation pressure (predictions, no data).
    for (const char* name : {"R113", "R114"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(R_SelRefrByName(name), 0);
        R_DVsatliqT(40.0);
        EXPECT_EQ(R_Status(), 1);
        EXPECT_EQ(message(), "Error in routine R_DVsatliqT => Not available");
        R_TCsatliqT(40.0);
        EXPECT_EQ(R_Status(), 1);
        const double dvGas = R_DVsatgasT(40.0);
        EXPECT_EQ(R_Status(), 0);
        EXPECT_GT(dvGas, 5e-6);
        EXPECT_LT(dvGas, 2e-5);
        // the surface tension has data
        EXPECT_GT(R_STsatliqT(40.0), 0.0);
        EXPECT_EQ(R_Status(), 0);
    }
}

TEST_F(Mh0LibraryRows, OwnReferenceStatesAndTheirDifferences)
{
    // The record's offsets belong to the saturated liquid at tref; the
    // tables' differences between two saturated liquids hold whatever the
    // reference state (R14: -80 and -60 degC, R718: 0 and 100 degC, R719: 20
    // and 100 degC).
    struct {
        const char* name;
        double tref, href, sref, t1, t2, dh12, tol;
    } cases[] = {
        {"R14", -100, 199.42, 1.50661, -80, -60, 284.312772 - 258.550455, 0.01},
        {"R718", 0, 0.0, 0.0, 0, 100, 619.207751 - 200.0, 0.01},
        // methanol: the saturated liquid's enthalpy is the vapour's less the
        // enthalpy of vaporisation, and the vapour's carries the form's error
        {"R719", 0, 1137.87, 0.29878, 20, 100, 473.577621 - 249.021990, 0.035},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(R_SelRefrByName(c.name), 0);
        EXPECT_NEAR(R_HsatliqT(c.tref), c.href, 1e-3);
        EXPECT_NEAR(R_SsatliqT(c.tref), c.sref, 1e-5);
        EXPECT_LT(rel(R_HsatliqT(c.t2) - R_HsatliqT(c.t1), c.dh12), c.tol);
        EXPECT_EQ(R_Status(), 0);
    }
}

TEST_F(Mh0LibraryRows, NoneIsTheR11Record)
{
    ASSERT_EQ(SelectMH0Const(0), 0);
    const MH0ConstRecord* none = mh0Cur;
    ASSERT_EQ(SelectMH0Const(1), 0);
    const MH0ConstRecord* r11 = mh0Cur;
    EXPECT_STREQ(none->name, "None");
    EXPECT_TRUE(none->supplied);
    EXPECT_EQ(none->number, r11->number);
    EXPECT_EQ(none->tcrit, r11->tcrit);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(none->eosA[i], r11->eosA[i]) << i;
    EXPECT_EQ(none->h0const, r11->h0const);
}
