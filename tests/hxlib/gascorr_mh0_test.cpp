// The gas viscosity and conductivity of the MH0 model: its dilute-gas fits
// with the extrapolation options, its refrigerant-specific correlations, the
// options of the R_ functions, and the fitted records against published
// low-pressure gas values.
#include <cmath>

#include "hxlib.h"
#include "mh0_support.h"

namespace {

using GasMh0 = Mh0Fixture;

using DiluteFn = double (*)(double);

struct DiluteCase {
    const char* name;
    DiluteFn fn;
    MHSatFit MH0ConstRecord::*fit;
};

const DiluteCase kDilute[] = {
    {"viscosity", DVgasDiluteT_MH0, &MH0ConstRecord::dvdil},
    {"conductivity", TCgasDiluteT_MH0, &MH0ConstRecord::tcdil},
};

double rel(double value, double expected)
{
    return (value - expected) / expected;
}

}  // namespace

TEST_F(GasMh0, DiluteFitsOutsideTheirRangeFollowTheExtrapolationOption)
{
    select(kMh0R22);
    for (const DiluteCase& d : kDilute) {
        const MHSatFit& fit = mh0Cur->*d.fit;
        for (int side = 0; side < 2; ++side) {
            const double lo = fit.tmin, hi = fit.tmax;
            const double T = side == 0 ? lo - 30.0 : hi + 30.0;
            const int status = side == 0 ? 10 : 11;
            // the fit itself, evaluated without the range check
            hxlibInputCheck = 0;
            hxlibStatus = 0;
            const double formula = d.fn(T);
            const double atLimit = d.fn(side == 0 ? lo : hi);
            const double x1 = side == 0 ? lo + 1 : hi - 2, x2 = side == 0 ? lo + 2 : hi - 1;
            const double line = d.fn(x1) + (T - x1) * (d.fn(x2) - d.fn(x1)) / (x2 - x1);
            EXPECT_EQ(hxlibStatus, 0);
            hxlibInputCheck = 1;
            struct {
                int option;
                double expected;
            } cases[] = {
                {HX_EXT_NONE, -1.0},
                {HX_EXT_LIMIT, atLimit},
                {HX_EXT_EXTRA, line},
                {HX_EXT_EXTEND, formula},
            };
            for (const auto& c : cases) {
                hxlibExtOption = c.option;
                hxlibStatus = 0;
                EXPECT_NEAR(d.fn(T), c.expected, 1e-12 * std::fabs(c.expected)) << d.name << " option " << c.option;
                EXPECT_EQ(hxlibStatus, status) << d.name << " option " << c.option;
            }
        }
    }
}

TEST_F(GasMh0, DiluteFitEdgeCasesOfTheRecord)
{
    for (const DiluteCase& d : kDilute) {
        // a negative flag hands over to Chung's dilute value, with no range
        // check (an empty range would fail it)
        MH0ConstRecord rec = record(kMh0R22);
        (rec.*d.fit) = MHSatFit{-1, 0, 0, 0, {0, 0, 0, 0, 0}};
        MH0UseRecord(&rec);
        hxlibStatus = 0;
        const double T = 400.0;
        EXPECT_EQ(d.fn(T), d.fn == DVgasDiluteT_MH0 ? DVgasDiluteChungT_MH0(T) : TCgasDiluteChungT_MH0(T)) << d.name;
        EXPECT_EQ(hxlibStatus, 0) << d.name;

        // a range narrower than 0.01 K is not extrapolated
        (rec.*d.fit) = (record(kMh0R22).*d.fit);
        (rec.*d.fit).tmin = 300.0;
        (rec.*d.fit).tmax = 300.005;
        hxlibExtOption = HX_EXT_EXTRA;
        EXPECT_EQ(d.fn(250.0), -1.0) << d.name;
        EXPECT_EQ(hxlibStatus, 10);
        // an unknown form has no value
        (rec.*d.fit) = (record(kMh0R22).*d.fit);
        (rec.*d.fit).form = 2;
        hxlibStatus = 0;
        EXPECT_EQ(d.fn(300.0), -1.0) << d.name;
    }
}

TEST_F(GasMh0, RefrigerantSpecificCorrelations)
{
    // Spindler and Hahne serve R32 (8) and R125 (15) only; the records are
    // R22's under those ids, the polynomials the published ones
    const double t = 20.0, p = 5e5;
    MH0ConstRecord rec = record(kMh0R22);
    MH0UseRecord(&rec);
    const double rho = 1.0 / Vgas_MH0(t, p);
    struct {
        int id;
        double expected;
    } cases[] = {
        {8, 0.0109723 + 5.7755e-5 * t + 9.31033e-5 * rho + 6.37052e-8 * rho * rho - 1.50746e-10 * std::pow(rho, 3) +
                1.13899e-13 * std::pow(rho, 4)},
        {15, 0.0134765 + 7.17477e-5 * t + 1.31572e-5 * rho + 7.0481e-8 * rho * rho - 8.81454e-11 * std::pow(rho, 3) +
                 4.05117e-14 * std::pow(rho, 4)},
    };
    for (const auto& c : cases) {
        rec.id = c.id;
        EXPECT_NEAR(TCgasSpindlerHahneTP_MH0(t, p), c.expected, 1e-15) << c.id;
        EXPECT_EQ(hxlibStatus, 0);
    }
    rec.id = kMh0R22;
    EXPECT_EQ(TCgasSpindlerHahneTP_MH0(t, p), -9999.0);
    EXPECT_EQ(hxlibStatus, 1);
    ErrorReset();

    // R152a after Krauss and Stephan on the module's dilute values and density
    const double rr = Vcrit_MH0() * rho;
    const double e5 = -0.484846, e6 = 2.93007;
    const double dEta = -0.059935 * rr + 0.436912 * rr * rr - 0.239134 * std::pow(rr, 3) +
                        0.0890719 * std::pow(rr, 4) + e5 / (rr - e6) + e5 / e6;
    EXPECT_NEAR(DVgasR152aKraussStephanTP_MH0(t, p), DVgasDiluteT_MH0(t + 273.15) + 51.12e-6 * dEta, 1e-15);
    const double dLambda = -14.3802 * rr + 45.7801 * rr * rr - 58.9574 * std::pow(rr, 3) - 18.3107 / (rr - 1.0) -
                           18.3107;
    EXPECT_NEAR(TCgasR152aKraussStephanTP_MH0(t, p), TCgasDiluteT_MH0(t + 273.15) + 1.155e-3 * dLambda, 1e-15);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(GasMh0, R152aCorrelationsAtTheirPolesReportNotAvailable)
{
    // R22's equation under a critical volume that puts the gas state on the
    // pole of each correlation (the English form does not read it)
    const double t = 20.0, p = 5e5;
    MH0ConstRecord rec = record(kMh0R22);
    MH0UseRecord(&rec);
    const double v = Vgas_MH0(t, p);
    rec.vcrit = v;  // rr = 1
    ASSERT_EQ(Vgas_MH0(t, p), v);
    EXPECT_EQ(TCgasR152aKraussStephanTP_MH0(t, p), -1.0);
    EXPECT_EQ(hxlibStatus, 1);
    ErrorReset();
    rec.vcrit = 2.93007 * v;
    EXPECT_EQ(DVgasR152aKraussStephanTP_MH0(t, p), -1.0);
    EXPECT_EQ(hxlibStatus, 1);
}

namespace {

class GasLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        hxlibResetState();
        R_SetInputCheck(1);
        R_SetTunit("C");
        R_SetPunit("Pa");
        R_SetDVunit("Ns/m2");
        R_SetTCunit("W/mK");
    }
    void TearDown() override { hxlibResetState(); }
};

using TP = double (*)(double, double);

double reichenberg(double t, double p)
{
    return DVgasReichenberg_MH0(t, p, DVgasLowPres_MH0(t));
}

}  // namespace

TEST_F(GasLibrary, EachOptionReachesItsCorrelation)
{
    ASSERT_EQ(R_SelRefr(6), 0);  // R22
    const double t = 20.0, p = 3e5;
    const struct {
        int option;
        TP fn;
        const char* name;
    } viscosity[] = {
        {1, reichenberg, "Reichenberg"},
        {2, DVgasLucas_MH0, "Lucas"},
        {3, DVgasBruleStarling_MH0, "Jossi,Stiel,Thodos"},
        {4, DVgasChung_MH0, "Chung et al."},
        {5, DVgasBruleStarling_MH0, "Brule and Starling"},
    };
    for (const auto& c : viscosity) {
        R_SetDVgasCorr(c.option);
        EXPECT_DOUBLE_EQ(R_DVgasTP(t, p), c.fn(t, p)) << c.option;
        EXPECT_STREQ(R_getDVgasCorrName(), c.name);
        EXPECT_EQ(R_Status(), 0);
    }
    const struct {
        int option;
        TP fn;
    } conductivity[] = {{1, TCgasStielThodos_MH0}, {2, TCgasChung_MH0}, {3, TCgasElyHanleyTP_MH0}};
    for (const auto& c : conductivity) {
        R_SetTCgasCorr(c.option);
        EXPECT_DOUBLE_EQ(R_TCgasTP(t, p), c.fn(t, p)) << c.option;
        EXPECT_EQ(R_Status(), 0);
    }
    // no Krauss-Stephan for R22, and Spindler-Hahne serves R32 and R125 only
    for (int option : {4, 5}) {
        R_SetTCgasCorr(option);
        EXPECT_EQ(R_TCgasTP(t, p), -9999.0) << option;
        EXPECT_EQ(R_Status(), 1);
    }
    // the dilute values
    EXPECT_DOUBLE_EQ(R_DVgasDiluteT(t), DVgasDiluteT_MH0(t + 273.15));
    EXPECT_DOUBLE_EQ(R_TCgasDiluteT(t), TCgasDiluteT_MH0(t + 273.15));
}

TEST_F(GasLibrary, SelectingARefrigerantRestoresTheDefaultCorrelations)
{
    ASSERT_EQ(R_SelRefr(6), 0);
    R_SetDVgasCorr(2);
    R_SetTCgasCorr(1);
    ASSERT_EQ(R_SelRefrByName("R717_MH"), 0);
    EXPECT_STREQ(R_getDVgasCorrName(), "Brule and Starling");
    EXPECT_STREQ(R_getTCgasCorrName(), "Ely and Hanley");
    EXPECT_DOUBLE_EQ(R_DVgasTP(10.0, 2e5), DVgasBruleStarling_MH0(10.0, 2e5));
    EXPECT_DOUBLE_EQ(R_TCgasTP(10.0, 2e5), TCgasElyHanleyTP_MH0(10.0, 2e5));
}

namespace {

// Published low-pressure gas values (reference correlations: R22 viscosity
// Bell 2016, conductivity McLinden et al. 2000; ammonia viscosity Fenghour
// et al. 1995, conductivity Tufeu et al. 1984), at the dew pressure of -40
// and -20 degC and 5, 45 and 95 K above it.
struct GasPoint {
    double t, pBar, eta, lambda;
};

const GasPoint kR22[] = {
    {-35, 1.052313, 1.095009e-05, 0.007962736}, {5, 1.052313, 1.284317e-05, 0.01024485},
    {55, 1.052313, 1.517633e-05, 0.01351841},   {-15, 2.453126, 1.190805e-05, 0.009141213},
    {25, 2.453126, 1.378838e-05, 0.01155461},   {75, 2.453126, 1.609477e-05, 0.01498927},
};

// R23 (its record in the SI molar form, critical volume in m3/kmol) at the
// dew pressure of -40 and -20 degC (reference correlations of Shan et al.
// 2000).
const GasPoint kR23[] = {
    {-35, 7.0652885, 1.204904e-05, 0.01147698},  {5, 7.0652885, 1.400498e-05, 0.01345836},
    {55, 7.0652885, 1.634969e-05, 0.01602619},   {-15, 13.952879, 1.331737e-05, 0.01380542},
    {25, 13.952879, 1.513449e-05, 0.01555974},   {75, 13.952879, 1.736870e-05, 0.01795717},
};

const GasPoint kAmmonia[] = {
    {-35, 0.7163327, 8.019849e-06, 0.02085020}, {5, 0.7163327, 9.381321e-06, 0.02324653},
    {55, 0.7163327, 1.121369e-05, 0.02789893},  {-15, 1.900261, 8.624454e-06, 0.02205373},
    {25, 1.900261, 1.006794e-05, 0.02503796},   {75, 1.900261, 1.195602e-05, 0.03032827},
};

}  // namespace

TEST_F(GasMh0, FittedRecordsCarryThePublishedAcentricFactors)
{
    // The corresponding-states correlations read the acentric factor as it
    // stands, whatever the record's equation form and its units. Published
    // values of the reference equations of state (R410A and R507A: their
    // pseudo-pure fluid models).
    const struct {
        int id;
        const char* name;
        double omega;
    } cases[] = {
        {2, "R12", 0.17948},   {6, "R22", 0.22082},       {7, "R23", 0.2630},  {12, "R123", 0.28192},
        {14, "R124", 0.28810}, {15, "R125", 0.3052},      {17, "R134a", 0.32684}, {22, "R290_MH", 0.1521},
        {28, "R410A_MH", 0.296}, {32, "R507", 0.286}, {36, "R717_MH", 0.25601},
    };
    for (const auto& c : cases) {
        const MH0ConstRecord& r = record(c.id);
        ASSERT_STREQ(r.name, c.name);
        EXPECT_NEAR(r.acentric, c.omega, 0.005) << c.name;
    }
}

TEST_F(GasLibrary, R22LowPressureGasWithTheDefaultCorrelations)
{
    ASSERT_EQ(R_SelRefr(6), 0);
    for (const GasPoint& g : kR22) {
        const double p = g.pBar * 1e5;
        EXPECT_NEAR(rel(R_DVgasTP(g.t, p), g.eta), 0, 0.05) << g.t << " C " << g.pBar << " bar";
        EXPECT_NEAR(rel(R_TCgasTP(g.t, p), g.lambda), 0, 0.05) << g.t << " C " << g.pBar << " bar";
        // the dilute values lie close below at such densities
        EXPECT_NEAR(rel(R_DVgasDiluteT(g.t), g.eta), 0, 0.03) << g.t;
        EXPECT_NEAR(rel(R_TCgasDiluteT(g.t), g.lambda), 0, 0.03) << g.t;
        EXPECT_EQ(R_Status(), 0);
    }
}

TEST_F(GasLibrary, R23LowPressureGas)
{
    ASSERT_EQ(R_SelRefr(7), 0);
    for (const GasPoint& g : kR23) {
        const double p = g.pBar * 1e5;
        EXPECT_NEAR(rel(R_DVgasTP(g.t, p), g.eta), 0, 0.05) << g.t << " C " << g.pBar << " bar";
        // Chung's dilute value rests on the critical constants, the acentric
        // factor and the dipole moment alone (the table's density adds up to
        // about 2 % at these pressures)
        EXPECT_NEAR(rel(DVgasDiluteChungT_MH0(g.t + 273.15), g.eta), 0, 0.10) << g.t;
        // Ely and Hanley run high for this small polar molecule, the more so
        // the warmer the gas (about 25 % at 95 K superheat); Stiel and Thodos
        // over the fitted dilute value holds
        EXPECT_NEAR(rel(R_TCgasTP(g.t, p), g.lambda), 0.12, 0.16) << g.t << " C " << g.pBar << " bar";
        R_SetTCgasCorr(1);
        EXPECT_NEAR(rel(R_TCgasTP(g.t, p), g.lambda), 0, 0.05) << g.t << " C " << g.pBar << " bar";
        R_SetTCgasCorr(3);
        EXPECT_EQ(R_Status(), 0);
    }
}

TEST_F(GasLibrary, AmmoniaLowPressureGas)
{
    ASSERT_EQ(R_SelRefrByName("R717_MH"), 0);
    for (const GasPoint& g : kAmmonia) {
        const double p = g.pBar * 1e5;
        EXPECT_NEAR(rel(R_DVgasTP(g.t, p), g.eta), 0, 0.05) << g.t << " C " << g.pBar << " bar";
        // Ely and Hanley's corresponding states with methane miss ammonia's
        // hydrogen bonds (up to about 20 % high); Stiel and Thodos over the
        // fitted dilute value holds.
        EXPECT_NEAR(rel(R_TCgasTP(g.t, p), g.lambda), 0, 0.25) << g.t << " C " << g.pBar << " bar";
        R_SetTCgasCorr(1);
        EXPECT_NEAR(rel(R_TCgasTP(g.t, p), g.lambda), 0, 0.05) << g.t << " C " << g.pBar << " bar";
        R_SetTCgasCorr(3);
        EXPECT_EQ(R_Status(), 0);
    }
}
