// Thermodynamic identities that every equation form of the MH0 model must
// satisfy: the Maxwell relation (ds/dv)_T = (dp/dT)_v, dh = T ds + v dp,
// Clapeyron's equation for the enthalpy of vaporisation, the analytic dp/dv
// and the ideal-gas limit of cv. The fitted ammonia and R22 records are
// checked directly; the SI forms and the English cp form through records
// that carry R22's equation of state converted into their units.
#include <cmath>
#include <string>

#include "mh0_support.h"

namespace {

constexpr double kPsia = 0.00014503768;   // psia per Pa
constexpr double kFt3lb = 16.01845;       // ft3/lb per m3/kg
constexpr double kLog = 2.302585;         // the vapour-pressure fits' ln 10

const MH0ConstRecord& r22()
{
    for (const MH0ConstRecord& r : mh0Records)
        if (r.id == kMh0R22) return r;
    return mh0Records[0];
}

// R22's equation of state with volume factor q (v_form = v_eng / q) and
// pressure factor cp (p_form = cp * p_psia), temperatures in K.
void convertEos(const MH0ConstRecord& e, MH0ConstRecord& r, double q, double cp)
{
    r.eosb = e.eosb / q;
    r.rgas = cp * e.rgas * 1.8 / q;
    for (int i = 1; i <= 4; ++i) {
        const double qi = std::pow(q, i + 1);
        r.eosA[i] = cp * e.eosA[i] / qi;
        r.eosB[i] = cp * 1.8 * e.eosB[i] / qi;
        r.eosC[i] = cp * e.eosC[i] / qi;
    }
    r.tcEos = e.tcEos / 1.8;
    r.eosAlpha = e.eosAlpha * q;
}

// SI molar form (number 23): K, m3/kmol, MPa.
MH0ConstRecord siMolarRecord()
{
    const MH0ConstRecord& e = r22();
    MH0ConstRecord r = e;
    r.number = 23;
    const double M = 8314.3 / e.rspec;
    const double q = kFt3lb / M;
    const double cp = 1e-6 / kPsia;
    convertEos(e, r, q, cp);
    r.pcrit = e.pcrit / 10.0;
    r.vcrit = e.vcrit * M;
    for (int i = 0; i < 7; ++i) r.rholiq[i] = e.rholiq[i] * kFt3lb / M;
    // log10 p[MPa] with T in K: the R22 fit rewritten term by term.
    const double l18 = std::log(1.8) / kLog;
    const double A = e.vp[0], B = e.vp[1], C = e.vp[2], D = e.vp[3], E = e.vp[4], F = e.vp[5];
    r.vp[0] = A + C * l18 - E * l18 + std::log(cp) / kLog;
    r.vp[1] = B / 1.8 + E * l18 * F / 1.8;
    r.vp[3] = 1.8 * D;
    r.vp[5] = F / 1.8;
    r.vp[6] = e.vp[6] / (1.8 * 1.8);
    r.vp[7] = e.vp[7] * 1.8 * 1.8;
    r.vp[8] = e.vp[8] * 1.8 * 1.8 * 1.8;
    // Ideal gas: cv0 = 40 + 0.05 T kJ/(kmol K); CV0gas reads cp0 per kg in t.
    for (double& g : r.cv0) g = 0.0;
    r.cv0[0] = 40.0;
    r.cv0[1] = 0.05;
    r.cv0x[0] = (40.0 + 0.05 * 273.15) / M + e.rspec / 1000.0;
    r.cv0x[1] = 0.05 / M;
    r.cv0x[2] = r.cv0x[3] = 0.0;
    r.h0const = r.hrconst = r.s0const = r.srconst = 0.0;
    return r;
}

// SI specific form (number 141): K, m3/kg, bar.
MH0ConstRecord siSpecificRecord()
{
    const MH0ConstRecord& e = r22();
    MH0ConstRecord r = e;
    r.number = 141;
    convertEos(e, r, kFt3lb, 1e-5 / kPsia);
    // A vapour-pressure curve of R22's shape (ln p/pc in x = 1 - T/Tc).
    const double vp[10] = {-7.0, 1.5, -2.5, -3.0, 1.5, 2.5, 5.0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) r.vp[i] = vp[i];
    const double rl[7] = {1.8, 0.5, 0.3, 0.0, 0, 0, 0};
    for (int i = 0; i < 7; ++i) r.rholiq[i] = rl[i];
    for (double& g : r.cv0) g = 0.0;
    r.cv0[0] = 0.3;    // cp0 in kJ/(kg K), T in K
    r.cv0[1] = 1e-3;
    r.h0const = r.hrconst = r.s0const = r.srconst = 0.0;
    return r;
}

// English cp form (a cp-form number), R22's equation of state.
MH0ConstRecord cpFormRecord()
{
    MH0ConstRecord r = r22();
    r.number = 134;
    r.cpForm = 0.18505;
    for (double& g : r.cv0) g = 0.0;
    r.cv0[0] = 0.08;   // cp0 in Btu/(lb R), T in R
    r.cv0[1] = 2e-4;
    r.cv0[5] = 5.0;
    r.hcpConst = r.scpConst = 0.0;
    return r;
}

struct Form {
    std::string name;
    MH0ConstRecord rec;
    double states[3][2];   // (t degC, p Pa) in the gas
};

std::vector<Form> forms()
{
    const double r22States[3][2] = {{0, 1e5}, {20, 3e5}, {60, 1e6}};
    std::vector<Form> out;
    out.push_back({"R717_MH", mh0Records[0], {{0, 1e5}, {20, 3e5}, {100, 2e6}}});
    for (const MH0ConstRecord& r : mh0Records)
        if (r.id == kMh0R717) out.back().rec = r;
    out.push_back({"R22", r22(), {}});
    out.push_back({"SI molar", siMolarRecord(), {}});
    out.push_back({"SI specific", siSpecificRecord(), {}});
    out.push_back({"English cp", cpFormRecord(), {}});
    for (size_t i = 1; i < out.size(); ++i)
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 2; ++j) out[i].states[k][j] = r22States[k][j];
    return out;
}

}  // namespace

class Mh0Identity : public Mh0Fixture {
protected:
    void SetUp() override
    {
        Mh0Fixture::SetUp();
        hxlibInputCheck = 0;   // the converted records keep R22's limits
        all = forms();
    }
    std::vector<Form> all;
};

TEST_F(Mh0Identity, MaxwellRelationHolds)
{
    for (const Form& f : all) {
        MH0UseRecord(&f.rec);
        for (const auto& st : f.states) {
            const double t = st[0], v = Vgas_MH0(t, st[1]);
            const double dt = 0.01, dv = 1e-4 * v;
            const double dsdv = (SgasV_MH0(t, v + dv) - SgasV_MH0(t, v - dv)) / (2 * dv);
            const double dpdt = (Pgas_MH0(t + dt, v) - Pgas_MH0(t - dt, v)) / (2 * dt);
            // The English forms' unit factors agree to within 1e-3.
            EXPECT_NEAR(dsdv / dpdt, 1.0, 1e-3) << f.name << " t=" << t << " v=" << v;
        }
    }
}

TEST_F(Mh0Identity, EnthalpyChangeIsTdsPlusVdp)
{
    for (const Form& f : all) {
        MH0UseRecord(&f.rec);
        for (const auto& st : f.states) {
            const double t = st[0], v = Vgas_MH0(t, st[1]), T = t + 273.15;
            // along an isotherm and along an isochore
            const double steps[2][2] = {{0.0, 1e-3 * v}, {0.05, 0.0}};
            for (const auto& d : steps) {
                const double dh = HgasV_MH0(t + d[0], v + d[1]) - HgasV_MH0(t - d[0], v - d[1]);
                const double ds = SgasV_MH0(t + d[0], v + d[1]) - SgasV_MH0(t - d[0], v - d[1]);
                const double dp = Pgas_MH0(t + d[0], v + d[1]) - Pgas_MH0(t - d[0], v - d[1]);
                // relative to the terms, which nearly cancel along an isotherm
                const double scale = std::fabs(T * ds) + std::fabs(v * dp);
                EXPECT_NEAR(dh, T * ds + v * dp, 1e-3 * scale)
                    << f.name << " t=" << t << " v=" << v << (d[0] > 0 ? " isochore" : " isotherm");
            }
        }
    }
}

TEST_F(Mh0Identity, PressureDerivativeMatchesTheEquation)
{
    for (const Form& f : all) {
        MH0UseRecord(&f.rec);
        for (const auto& st : f.states) {
            const double t = st[0], v = Vgas_MH0(t, st[1]), dv = 1e-5 * v;
            const double num = (Pgas_MH0(t, v + dv) - Pgas_MH0(t, v - dv)) / (2 * dv);
            EXPECT_NEAR(dpdvgas_MH0(t, v) / num, 1.0, 1e-5) << f.name << " t=" << t;
        }
    }
}

TEST_F(Mh0Identity, EnthalpyOfVaporisationFollowsClapeyron)
{
    for (const Form& f : all) {
        MH0UseRecord(&f.rec);
        for (double t : {-40.0, 0.0, 40.0}) {
            const double T = t + 273.15, dt = 0.01;
            const double dpdT = (Psat_MH0(t + dt) - Psat_MH0(t - dt)) / (2 * dt);
            const double expected = T * (Vsatgas_MH0(t) - Vliq_MH0(t)) * dpdT;
            EXPECT_NEAR(DHlqgs_MH0(t) / expected, 1.0, 1e-5) << f.name << " t=" << t;
            EXPECT_GT(DHlqgs_MH0(t), 0.0) << f.name;
        }
    }
}

TEST_F(Mh0Identity, IdealGasHeatCapacityIsTheLowDensityLimit)
{
    for (const Form& f : all) {
        MH0UseRecord(&f.rec);
        const double v = f.rec.vmax;
        for (double t : {20.0, 80.0}) {
            const double dt = 0.05;
            auto u = [v](double tt) { return HgasV_MH0(tt, v) - Pgas_MH0(tt, v) * v; };
            const double cv = (u(t + dt) - u(t - dt)) / (2 * dt);
            EXPECT_NEAR(CV0gas_MH0(t) / cv, 1.0, 2e-3) << f.name << " t=" << t;
        }
    }
}

TEST_F(Mh0Identity, SiMolarFormReproducesTheEnglishPressures)
{
    // The same equation of state in other units gives the same gas.
    const MH0ConstRecord si = siMolarRecord();
    for (double t : {-20.0, 30.0, 90.0}) {
        for (double v : {0.01, 0.05, 0.5}) {
            MH0UseRecord(&r22());
            const double pEng = Pgas_MH0(t, v);
            const double satEng = Psat_MH0(t);
            const double vlEng = Vliq_MH0(t);
            MH0UseRecord(&si);
            EXPECT_NEAR(Pgas_MH0(t, v) / pEng, 1.0, 1e-9) << "t=" << t << " v=" << v;
            EXPECT_NEAR(Psat_MH0(t) / satEng, 1.0, 1e-9) << "t=" << t;
            EXPECT_NEAR(Vliq_MH0(t) / vlEng, 1.0, 1e-9) << "t=" << t;
        }
    }
}

TEST_F(Mh0Identity, SixthTermWithoutCPrimeKeepsTheIdentities)
{
    // The sixth term X6 exp(-alpha v') with c' = 0 (R11's form): it acts in
    // the dense gas only, and enthalpy and entropy must carry it as the
    // pressure does. R22's equation with a large sixth term added.
    MH0ConstRecord r = r22();
    r.eosCprime = 0.0;
    r.eosA[5] = 1e14;
    r.eosB[5] = -1e11;
    const double states[2][2] = {{120.0, 0.0028}, {150.0, 0.003}};
    for (const auto& st : states) {
        const double t = st[0], v = st[1], T = t + 273.15;
        MH0UseRecord(&r22());
        const double pWithout = Pgas_MH0(t, v);
        MH0UseRecord(&r);
        // the term is large here
        EXPECT_GT(std::fabs(Pgas_MH0(t, v) - pWithout), 0.05 * pWithout) << "t=" << t;
        const double dt = 0.01, dv = 1e-4 * v;
        const double dsdv = (SgasV_MH0(t, v + dv) - SgasV_MH0(t, v - dv)) / (2 * dv);
        const double dpdt = (Pgas_MH0(t + dt, v) - Pgas_MH0(t - dt, v)) / (2 * dt);
        EXPECT_NEAR(dsdv / dpdt, 1.0, 1e-3) << "t=" << t;
        const double dh = HgasV_MH0(t, v + dv) - HgasV_MH0(t, v - dv);
        const double ds = SgasV_MH0(t, v + dv) - SgasV_MH0(t, v - dv);
        const double dp = Pgas_MH0(t, v + dv) - Pgas_MH0(t, v - dv);
        EXPECT_NEAR(dh, T * ds + v * dp, 1e-3 * (std::fabs(T * ds) + std::fabs(v * dp))) << "t=" << t;
    }
}
