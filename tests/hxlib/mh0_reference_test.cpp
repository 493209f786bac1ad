// The fitted MH0 records of ammonia (R717_MH) and R22 against published
// property values: saturation and superheated states from the reference
// equations of state (IIR reference state: saturated liquid at 0 degC has
// 200 kJ/kg and 1 kJ/(kg K)), transport properties from the reference
// correlations, surface tension from Mulero et al., J. Phys. Chem. Ref.
// Data 41 (2012) 043105.
#include <cmath>

#include "mh0_support.h"

namespace {

struct SatRef {
    int id;
    double t, pBar, rhoLiq, rhoVap, dhKJ;
};

// t degC, p bar, densities kg/m3, enthalpy of vaporisation kJ/kg.
const SatRef kSat[] = {
    {kMh0R717, -40, 0.7163, 689.8, 0.6436, 1389.2},
    {kMh0R717, -10, 2.906, 652.0, 2.391, 1296.2},
    {kMh0R717, 0, 4.292, 638.6, 3.456, 1261.8},
    {kMh0R717, 30, 11.665, 595.4, 9.046, 1144.6},
    {kMh0R717, 50, 20.33, 563.0, 15.77, 1051.0},
    {kMh0R22, -40, 1.0523, 1406.8, 4.873, 233.2},
    {kMh0R22, -10, 3.548, 1314.7, 15.32, 212.8},
    {kMh0R22, 0, 4.980, 1281.5, 21.23, 205.0},
    {kMh0R22, 30, 11.919, 1170.7, 50.70, 177.6},
    {kMh0R22, 50, 19.427, 1082.3, 85.95, 154.2},
};

struct GasRef {
    int id;
    double pBar, t, hKJ;
};

// Superheated gas up to 100 K above saturation at 0 and 40 degC.
const GasRef kGas[] = {
    {kMh0R717, 4.2925, 5, 1475.1},   {kMh0R717, 4.2925, 55, 1597.0},  {kMh0R717, 4.2925, 100, 1701.4},
    {kMh0R717, 15.545, 45, 1507.2},  {kMh0R717, 15.545, 95, 1652.4},  {kMh0R717, 15.545, 140, 1768.5},
    {kMh0R22, 4.9799, 5, 408.7},     {kMh0R22, 4.9799, 55, 445.0},    {kMh0R22, 4.9799, 100, 478.5},
    {kMh0R22, 15.336, 45, 421.1},    {kMh0R22, 15.336, 95, 464.7},    {kMh0R22, 15.336, 140, 502.2},
};

double rel(double model, double ref)
{
    return std::fabs(model - ref) / std::fabs(ref);
}

}  // namespace

using Mh0Reference = Mh0Fixture;

TEST_F(Mh0Reference, SaturationPressureAtTheIssuePoints)
{
    struct {
        int id;
        double t, pBar;
    } cases[] = {{kMh0R717, -10, 2.908}, {kMh0R717, 0, 4.294}, {kMh0R717, 30, 11.67}, {kMh0R22, 0, 4.976}};
    for (const auto& c : cases) {
        select(c.id);
        const double p = Psat_MH0(c.t);
        EXPECT_EQ(hxlibStatus, 0);
        EXPECT_LT(rel(p * 1e-5, c.pBar), 0.003) << record(c.id).name << " t=" << c.t << " p=" << p;
        // and back: the saturation temperature of that pressure
        EXPECT_NEAR(Tsat_MH0(c.pBar * 1e5), c.t, 0.1) << record(c.id).name;
    }
}

TEST_F(Mh0Reference, SaturatedDensitiesAndEnthalpyOfVaporisationWithinOnePercent)
{
    for (const SatRef& c : kSat) {
        select(c.id);
        const char* name = record(c.id).name;
        EXPECT_LT(rel(Psat_MH0(c.t) * 1e-5, c.pBar), 0.003) << name << " t=" << c.t;
        EXPECT_LT(rel(1.0 / Vliq_MH0(c.t), c.rhoLiq), 0.01) << name << " t=" << c.t;
        EXPECT_LT(rel(1.0 / Vsatgas_MH0(c.t), c.rhoVap), 0.01) << name << " t=" << c.t;
        EXPECT_LT(rel(DHlqgs_MH0(c.t) * 1e-3, c.dhKJ), 0.01) << name << " t=" << c.t;
        EXPECT_EQ(hxlibStatus, 0) << name << " t=" << c.t;
    }
}

TEST_F(Mh0Reference, SuperheatedEnthalpyWithinOnePercentUpTo100KSuperheat)
{
    for (const GasRef& c : kGas) {
        select(c.id);
        const double h = Hgas_MH0(c.t, c.pBar * 1e5);
        EXPECT_EQ(hxlibStatus, 0);
        EXPECT_LT(rel(h * 1e-3, c.hKJ), 0.01) << record(c.id).name << " t=" << c.t << " p=" << c.pBar;
    }
}

TEST_F(Mh0Reference, ReferenceStateIsTheSaturatedLiquidAtZero)
{
    for (int id : {kMh0R717, kMh0R22}) {
        select(id);
        EXPECT_NEAR(Hliq_MH0(0.0), 200000.0, 1.0) << record(id).name;
        EXPECT_NEAR(Sliq_MH0(0.0), 1000.0, 0.01) << record(id).name;
    }
}

TEST_F(Mh0Reference, TransportFitsWithinThreePercent)
{
    struct {
        int id;
        double t;
        double (*f)(double);
        double ref;
        const char* what;
    } cases[] = {
        {kMh0R717, -40, DVsatliqT_MH0, 2.802e-4, "liquid viscosity"},
        {kMh0R717, 0, DVsatliqT_MH0, 1.702e-4, "liquid viscosity"},
        {kMh0R717, 30, DVsatliqT_MH0, 1.256e-4, "liquid viscosity"},
        {kMh0R717, -40, DVsatgasT_MH0, 7.859e-6, "vapour viscosity"},
        {kMh0R717, 30, DVsatgasT_MH0, 9.995e-6, "vapour viscosity"},
        {kMh0R717, -40, TCsatliqT_MH0, 0.6871, "liquid conductivity"},
        {kMh0R717, 30, TCsatliqT_MH0, 0.4717, "liquid conductivity"},
        {kMh0R717, -40, TCsatgasT_MH0, 0.02064, "vapour conductivity"},
        {kMh0R717, 30, TCsatgasT_MH0, 0.02685, "vapour conductivity"},
        {kMh0R22, 0, DVsatgasT_MH0, 1.265e-5, "vapour viscosity"},
        {kMh0R22, 30, DVsatgasT_MH0, 1.423e-5, "vapour viscosity"},
        {kMh0R22, 0, TCsatliqT_MH0, 0.09559, "liquid conductivity"},
        {kMh0R22, 30, TCsatliqT_MH0, 0.08230, "liquid conductivity"},
        {kMh0R22, 0, TCsatgasT_MH0, 0.01019, "vapour conductivity"},
        {kMh0R22, 30, TCsatgasT_MH0, 0.01269, "vapour conductivity"},
    };
    for (const auto& c : cases) {
        select(c.id);
        EXPECT_LT(rel(c.f(c.t), c.ref), 0.03) << record(c.id).name << " " << c.what << " t=" << c.t;
        EXPECT_EQ(hxlibStatus, 0);
    }
}

TEST_F(Mh0Reference, SurfaceTensionFollowsThePublishedCorrelation)
{
    // sigma in N/m: ammonia 34.1 mN/m at -33 degC and 21.6 mN/m at 20 degC;
    // R22 11.8 mN/m at 0 degC and 8.1 mN/m at 25 degC.
    struct {
        int id;
        double t, sigma;
    } cases[] = {{kMh0R717, -33, 0.0341}, {kMh0R717, 20, 0.0216}, {kMh0R22, 0, 0.0118}, {kMh0R22, 25, 0.0081}};
    for (const auto& c : cases) {
        select(c.id);
        EXPECT_LT(rel(STliq_MH0(c.t), c.sigma), 0.04) << record(c.id).name << " t=" << c.t;
    }
}
