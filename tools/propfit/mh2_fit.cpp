// Fitting the MH2 records to reference tables, through the module's own
// routines on a trial record (MH2UseRecord). Every coefficient group is
// affine in its coefficients (after a logarithm where the form is
// exponential) and is fitted by evaluating the model with one coefficient at
// a time (fitAffineSlots); the record's shape (names, critical data, the
// equation's b and k, the limits tsatmin, tsatmax and tgasmax, the forms,
// ranges and sizes of the transport fits, the given ideal gas where kept) is
// read from the compiled record, so that a refit reproduces the file.
#include "mh2_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>

#include "fit.h"
#include "marhou2/marhou2.h"
#include "mh2_fluids.h"
#include "recordtool.h"

namespace {

constexpr double kT0 = 273.15;
// Saturation rows this far beyond tsatmin and tsatmax (K) still shape the
// saturation fits, so that they do not bend away just short of the limits.
constexpr double kBelowTsatmin = 5.0;
constexpr double kBeyondTsatmax = 3.0;
// Weight of a transport estimate marked as near a component's critical point.
constexpr double kNearCriticalWeight = 0.3;
// Reduced density up to which a saturated vapour counts as dilute enough for
// the dilute-gas fits.
constexpr double kDiluteMaxReducedDensity = 0.15;

struct Data {
    FitData fit;                       // saturation rows around tsatmin .. tsatmax, gas grid
    std::vector<double> nearCritical;  // degC: estimates within 30 K of a component's critical point
    double tcTable = 0, pcTable = 0;   // the tables' critical point, K and kPa
};

bool loadData(const std::string& refdir, const Mh2FitConfig& cfg, const MH2ConstRecord& rec, Data& d,
              std::string& error)
{
    FluidConfig tables{};
    tables.record = cfg.record;
    tables.table = cfg.table;
    tables.transportTable = cfg.transportTable;
    tables.stTable = cfg.stTable;
    if (!loadFitData(refdir, tables, rec.tsatmin - kT0 - kBelowTsatmin, rec.tsatmax - kT0 + kBeyondTsatmax, d.fit,
                     error))
        return false;
    if (!readNearCritical(refdir + "/transport_estimates/" + cfg.transportTable + ".csv", d.nearCritical, error))
        return false;
    return readCriticalPoint(refdir + "/fluid_constants.csv", cfg.table, d.tcTable, d.pcTable, error);
}

double satT(const FitData& d, size_t row)
{
    return d.sat.at(row, "T_C");
}

bool inCommonRange(double t)
{
    return t >= -50.0 && t <= 50.0;
}

// The acentric factor from the tables (for the gas correlations).
bool setAcentric(const Data& d, MH2ConstRecord& rec, std::string& error)
{
    return acentricFromTables(d.fit, d.tcTable, d.pcTable, rec.acentric, error);
}

// ---- saturation -------------------------------------------------------------------------

// Bubble, dew and mid temperature (cubics in ln p), saturated-liquid density
// and enthalpy. The liquid enthalpy's variable is zero at 0 degC (hliqofs),
// where the tables' reference state puts the bubble liquid at 200 kJ/kg: e0
// is that value and the other coefficients are fitted.
bool fitSaturation(const FitData& d, MH2ConstRecord& rec, std::string& err)
{
    std::vector<double> T, pb, pd, pm, wt, rho, wrho, hl, wh;
    for (size_t r : d.satRows) {
        const double t = satT(d, r);
        T.push_back(t + kT0);
        pb.push_back(d.sat.at(r, "p_liq_bar"));
        pd.push_back(d.sat.at(r, "p_vap_bar"));
        pm.push_back(std::sqrt(pb.back() * pd.back()));
        wt.push_back(inCommonRange(t) ? 3.0 : 1.0);
        rho.push_back(d.sat.at(r, "rho_liq_kg_m3"));
        wrho.push_back(1.0 / rho.back());
        hl.push_back(d.sat.at(r, "h_liq_kJ_kg"));
        wh.push_back(1.0);
    }
    rec.hliqofs = std::cbrt(1.0 - kT0 / rec.tcrit);
    rec.hliq[0] = 200.0;
    // The density with 1 kg/m3 added to the model's and taken off again:
    // affine in the coefficients, and a number even where they are all zero.
    const auto density = [&rec](double K) {
        rec.rholiq[0] += 1.0;
        const double rho = 1.0 / VsatliqT_MH2(K);
        rec.rholiq[0] -= 1.0;
        return rho - 1.0;
    };
    return fitAffineSlots("bubble temperature", coefficientSlots(rec.tliqp, 4), evaluateAt(pb, TsatliqP_MH2), T, wt, err) &&
           fitAffineSlots("dew temperature", coefficientSlots(rec.tgasp, 4), evaluateAt(pd, TsatgasP_MH2), T, wt, err) &&
           fitAffineSlots("mid temperature", coefficientSlots(rec.tmidp, 4), evaluateAt(pm, TsatmidP), T, wt, err) &&
           fitAffineSlots("saturated-liquid density", coefficientSlots(rec.rholiq, 5), evaluateAt(T, density), rho, wrho, err) &&
           fitAffineSlots("saturated-liquid enthalpy", coefficientSlots(rec.hliq + 1, 5), evaluateAt(T, HsatliqT_MH2), hl, wh, err);
}

// ---- equation of state with the ideal gas ------------------------------------------------

struct GasPoint {
    double T, v, p, h;  // K, m3/kg, bar, kJ/kg
    bool saturated;
};

// The gas enthalpy at (T, v) from its parts, affine in every coefficient.
double enthalpyTV(double T, double v)
{
    return H0gasT_MH2(T) + HresTVP_MH2(T, v, EosPTV_MH2(T, v));
}

// The equation of state, the ideal-gas heat capacity (unless given) and the
// enthalpy constant fitted together to the saturated vapour up to tsatmax and
// the dense superheated grid, as the MH0 and MH1 gas fits do.
bool fitGas(const Mh2FitConfig& cfg, const FitData& d, MH2ConstRecord& rec, std::string& err)
{
    std::vector<GasPoint> pts;
    for (size_t r : d.satRows) {
        const double t = satT(d, r);
        if (t + kT0 > rec.tsatmax) continue;
        pts.push_back({t + kT0, 1.0 / d.sat.at(r, "rho_vap_kg_m3"), d.sat.at(r, "p_vap_bar"),
                       d.sat.at(r, "h_vap_kJ_kg"), true});
    }
    struct Rise {
        size_t row, base;
    };
    std::vector<Rise> rises;
    size_t base = 0;
    for (size_t i = 0; i < d.supRows.size(); ++i) {
        const size_t r = d.supRows[i];
        pts.push_back({d.sup.at(r, "T_C") + kT0, 1.0 / d.sup.at(r, "rho_kg_m3"), d.sup.at(r, "p_bar"),
                       d.sup.at(r, "h_kJ_kg"), false});
        if (i == 0 || d.sup.at(r, "Tsat_C") != d.sup.at(d.supRows[base], "Tsat_C"))
            base = i;
        else
            rises.push_back({pts.size() - 1, pts.size() - 1 - (i - base)});
    }
    std::vector<double*> slots;
    for (double* c : {rec.eosA, rec.eosB, rec.eosC})
        for (int i = 0; i < 4; ++i) slots.push_back(c + i);
    if (!cfg.keepIdealGas)
        for (int i = 0; i < 4; ++i) slots.push_back(rec.cp0 + i);
    slots.push_back(&rec.href);
    const auto eval = [pts, rises] {
        std::vector<double> y;
        for (const GasPoint& q : pts) y.push_back(EosPTV_MH2(q.T, q.v));
        for (const GasPoint& q : pts) y.push_back(enthalpyTV(q.T, q.v));
        for (const Rise& r : rises)
            y.push_back(enthalpyTV(pts[r.row].T, pts[r.row].v) - enthalpyTV(pts[r.base].T, pts[r.base].v));
        return y;
    };
    std::vector<double> p, h, rise, target, weight;
    std::vector<bool> saturated;
    for (const GasPoint& q : pts) {
        p.push_back(q.p);
        h.push_back(q.h);
        saturated.push_back(q.saturated);
    }
    for (const Rise& r : rises) rise.push_back(pts[r.row].h - pts[r.base].h);
    jointGasTargets(p, h, saturated, rise, target, weight);
    for (int pass = 0; pass < 4; ++pass) {
        if (!fitAffineSlots("equation of state with the ideal gas", slots, eval, target, weight, err)) return false;
        for (size_t i = 0; i < pts.size(); ++i)
            weight[i] = jointGasPressureWeight(pts[i].v, pts[i].p, EosdPdvTV_MH2(pts[i].T, pts[i].v), pts[i].saturated);
    }
    return true;
}

// The entropy constant: the saturated (bubble) liquid at 0 degC has 1 kJ/(kg K).
void pinEntropy(MH2ConstRecord& rec)
{
    rec.sref = 0.0;
    for (int pass = 0; pass < 2; ++pass) rec.sref += 1.0 - SsatliqT_MH2(kT0);
}

// ---- transport ---------------------------------------------------------------------------

// One saturated fit of the record's form, over its range (degC), to the rows
// that hold a value: `value` is the model in the rows' unit at t in degC;
// exponential forms are fitted in ln, the others with relative weights.
bool fitTransport(const char* name, const Data& d, MHSatFit& f, const std::function<double(double)>& value,
                  const std::vector<std::pair<double, double>>& rows, bool exponential, std::string& err)
{
    std::vector<double> ts, target, weight;
    for (const auto& q : rows) {
        if (q.first < f.tmin - 1e-9 || q.first > f.tmax + 1e-9 || !std::isfinite(q.second)) continue;
        const double w = isMarked(d.nearCritical, q.first) ? kNearCriticalWeight : 1.0;
        ts.push_back(q.first);
        target.push_back(exponential ? std::log(q.second) : q.second);
        weight.push_back(exponential ? w : w / q.second);
    }
    if (ts.size() < static_cast<size_t>(f.n)) {
        err = std::string(name) + ": too few reference values in its range";
        return false;
    }
    const auto model = [value, exponential](double t) { return exponential ? std::log(value(t)) : value(t); };
    return fitAffineSlots(name, coefficientSlots(f.c, f.n), evaluateAt(ts, model), target, weight, err);
}

std::vector<std::pair<double, double>> column(const FitData& d, const char* name, double scale = 1.0)
{
    std::vector<std::pair<double, double>> out;
    for (size_t r : d.satRows) out.emplace_back(satT(d, r), scale * d.sat.at(r, name));
    return out;
}

// The saturated vapour rows dilute enough for the dilute-gas fits: degC,
// bar, viscosity (cP) and conductivity.
struct DiluteRow {
    double t, p, eta, lambda;
};

std::vector<DiluteRow> diluteRows(const FitData& d, const MH2ConstRecord& rec)
{
    std::vector<DiluteRow> out;
    for (size_t r : d.satRows) {
        if (d.sat.at(r, "rho_vap_kg_m3") / rec.rhocrit > kDiluteMaxReducedDensity) continue;
        out.push_back({satT(d, r), d.sat.at(r, "p_vap_bar"), 1000.0 * d.sat.at(r, "visc_vap_Pa_s"),
                       d.sat.at(r, "cond_vap_W_mK")});
    }
    return out;
}

bool fitTransports(const Data& d, MH2ConstRecord& rec, std::string& err)
{
    const FitData& f = d.fit;
    bool ok = true;
    // tcliq: form 1 (in the reduced mid temperature) or 0 (in t), both affine
    if (rec.tcliq.form == 0 || rec.tcliq.form == 1)
        ok = ok && fitTransport("liquid conductivity", d, rec.tcliq, TCsatliqT_MH2, column(f, "cond_liq_W_mK"),
                                false, err);
    if (rec.tcgas.form == 0)
        ok = ok && fitTransport("vapour conductivity", d, rec.tcgas, TCsatgasT_MH2, column(f, "cond_vap_W_mK"),
                                false, err);
    // the liquid viscosity in cP
    if (rec.dvliq.form == 0)
        ok = ok && fitTransport("liquid viscosity", d, rec.dvliq, DVsatliqT_MH2,
                                column(f, "visc_liq_Pa_s", 1000.0), true, err);
    // the vapour viscosity takes kelvin
    if (rec.dvgas.form == 0 || rec.dvgas.form == 1)
        ok = ok && fitTransport("vapour viscosity", d, rec.dvgas, [](double t) { return DVsatgasT_MH2(t + kT0); },
                                column(f, "visc_vap_Pa_s"), rec.dvgas.form == 0, err);
    if (rec.stliq.form == 0)
        ok = ok && fitTransport("surface tension", d, rec.stliq, STsatliqT_MH2, f.sigma, false, err);
    if (!ok) return false;
    // Dilute-gas values: the viscosity is the low-density saturated vapour's
    // itself (this model's Brule-Starling and Chung values rest on the
    // critical data alone; below 0.15 of the critical density the vapour lies
    // within about 2 % of its zero-density value), the conductivity through
    // Stiel and Thodos, who add an excess of the density alone.
    const std::vector<DiluteRow> rows = diluteRows(f, rec);
    if (rec.dvdil.form == 0) {
        std::vector<double> target, w;
        std::vector<DiluteRow> used;
        for (const DiluteRow& q : rows)
            if (std::isfinite(q.eta) && q.t >= rec.dvdil.tmin - 1e-9 && q.t <= rec.dvdil.tmax + 1e-9) {
                used.push_back(q);
                target.push_back(q.eta);
                w.push_back(1.0 / q.eta);
            }
        if (!fitAffineSlots(
                "dilute-gas viscosity", coefficientSlots(rec.dvdil.c, rec.dvdil.n),
                [used] {
                    std::vector<double> y;
                    for (const DiluteRow& q : used) y.push_back(DVgasDiluteT_MH2(q.t + kT0));
                    return y;
                },
                target, w, err))
            return false;
    }
    if (rec.tcdil.form == 0) {
        std::vector<double> Ts, target, w;
        for (double& c : rec.tcdil.c) c = 0.0;
        rec.tcdil.c[0] = 1.0;
        for (const DiluteRow& q : rows) {
            if (!std::isfinite(q.lambda) || q.t < rec.tcdil.tmin - 1e-9 || q.t > rec.tcdil.tmax + 1e-9) continue;
            const double excess = TCgasStielThodos_MH2(q.t + kT0, q.p) - TCgasDiluteT_MH2(q.t + kT0);
            Ts.push_back(q.t + kT0);
            target.push_back(q.lambda - excess);
            w.push_back(1.0 / q.lambda);
        }
        if (!fitAffineSlots("dilute-gas conductivity", coefficientSlots(rec.tcdil.c, rec.tcdil.n), evaluateAt(Ts, TCgasDiluteT_MH2),
                            target, w, err))
            return false;
    }
    return true;
}

// ---- limits ------------------------------------------------------------------------------

// The limits that follow from the fitted model. The saturation pressures are
// solved between psatmin and psatmax: they enclose the dew pressure at
// tsatmin and the bubble pressure at tsatmax; the enthalpy, entropy and
// volume limits lie 2 K inside tsatmin and tsatmax, where the solves reach.
bool setLimits(const FitData& d, MH2ConstRecord& rec, std::string& err)
{
    (void)d;
    // dew pressure at tsatmin and bubble pressure at tsatmax, from the fits
    // themselves: the temperature fits solved by bisection in ln p
    const auto solveP = [](double (*tOfP)(double), double T) {
        double lo = std::log(1e-3), hi = std::log(1e3);
        for (int i = 0; i < 200; ++i) {
            const double mid = 0.5 * (lo + hi);
            (tOfP(std::exp(mid)) < T ? lo : hi) = mid;
        }
        return std::exp(0.5 * (lo + hi));
    };
    rec.psatmin = std::floor(1000.0 * 0.99 * solveP(TsatgasP_MH2, rec.tsatmin)) / 1000.0;
    rec.psatmax = std::ceil(1000.0 * 1.01 * solveP(TsatliqP_MH2, rec.tsatmax)) / 1000.0;
    if (!(rec.psatmin > 0.0) || !(rec.psatmax > rec.psatmin)) {
        err = "the saturation temperatures are not monotonic in the pressure";
        return false;
    }
    const double lo = rec.tsatmin + 2.0, hi = rec.tsatmax - 2.0;
    rec.hmin = HsatliqT_MH2(lo);
    rec.hliqmax = HsatliqT_MH2(hi);
    rec.hgasmin = std::min(HsatgasT_MH2(lo), HsatgasT_MH2(hi));
    rec.hmax = HgasTP_MH2(rec.tgasmax, rec.psatmin);
    rec.smin = SsatliqT_MH2(lo);
    rec.sliqmax = SsatliqT_MH2(hi);
    rec.sgasmin = SsatgasT_MH2(hi);
    rec.sgasmax = SsatgasT_MH2(lo);
    rec.smax = SgasTP_MH2(rec.tgasmax, rec.psatmin);
    rec.vmin = VsatliqT_MH2(lo);
    rec.vgasmin = VsatgasT_MH2(rec.tsatmax - 1.0);
    rec.vsatgasmax = VsatgasT_MH2(lo);
    rec.vmax = VgasTP_MH2(rec.tgasmax, rec.psatmin);
    return true;
}

// Every saturation state from tsatmin to tsatmax must be there, with range
// checks on: the saturated vapour a gas volume of the equation, a positive
// enthalpy of vaporisation, and the saturation temperatures of the pressure
// limits.
bool checkRecord(const MH2ConstRecord& rec, std::string& error)
{
    const int32_t savedCheck = hxlibInputCheck;
    hxlibInputCheck = 1;
    MH2UseRecord(&rec);
    std::string bad;
    for (double T = rec.tsatmin; T <= rec.tsatmax + 1e-9; T += 0.25) {
        hxlibStatus = 0;
        const double v = VsatgasT_MH2(T), h = DHlqgsT_MH2(T), s = SsatliqT_MH2(T);
        const bool vapour = v > rec.vcrit && EosdPdvTV_MH2(T, v) < 0.0;
        if (hxlibStatus != 0 || !vapour || !(h > 0.0) || !std::isfinite(s)) {
            bad = "no saturated vapour at " + shortestNumber(T) + " K";
            break;
        }
    }
    for (double p : {rec.psatmin, rec.psatmax}) {
        hxlibStatus = 0;
        TsatliqP_MH2(p);
        TsatgasP_MH2(p);
        if (bad.empty() && hxlibStatus != 0) bad = "no saturation temperature at " + shortestNumber(p) + " bar";
    }
    hxlibStatus = 0;
    hxlibInputCheck = savedCheck;
    MH2UseRecord(nullptr);
    if (bad.empty()) return true;
    error = bad + " (lower tsatmax in the record's shape)";
    return false;
}

// ---- the record --------------------------------------------------------------------------

// Clears every value the fit produces, so that a fit starts from the
// record's shape alone and reproduces itself.
void clearFitted(MH2ConstRecord& rec, const Mh2FitConfig& cfg)
{
    const MH2ConstRecord shape = rec;
    MH2ConstRecord r{};
    r.id = shape.id;
    r.name = shape.name;
    r.number = shape.number;
    r.composition = shape.composition;
    r.molw = shape.molw;
    r.tcrit = shape.tcrit;
    r.pcrit = shape.pcrit;
    r.rhocrit = shape.rhocrit;
    r.vcrit = shape.vcrit;
    r.rgas = shape.rgas;
    r.rgas0 = shape.rgas0;
    r.dipole = shape.dipole;
    r.tsatmin = shape.tsatmin;
    r.tsatmax = shape.tsatmax;
    r.tgasmax = shape.tgasmax;
    r.eosb = shape.eosb;
    r.eosk = shape.eosk;
    if (cfg.keepIdealGas) std::copy(shape.cp0, shape.cp0 + 4, r.cp0);
    for (MHSatFit MH2ConstRecord::*f : {&MH2ConstRecord::tcliq, &MH2ConstRecord::tcgas, &MH2ConstRecord::dvliq,
                                        &MH2ConstRecord::dvgas, &MH2ConstRecord::stliq, &MH2ConstRecord::tcdil,
                                        &MH2ConstRecord::dvdil}) {
        const MHSatFit& s = shape.*f;
        r.*f = MHSatFit{s.form, s.tmin, s.tmax, s.n, {}};
    }
    rec = r;
}

bool fitRecord(const Mh2FitConfig& cfg, const Data& d, MH2ConstRecord& rec, std::string& error)
{
    const int32_t savedCheck = hxlibInputCheck;
    hxlibInputCheck = 0;
    clearFitted(rec, cfg);
    rec.supplied = true;
    MH2UseRecord(&rec);
    bool ok = setAcentric(d, rec, error) && fitSaturation(d.fit, rec, error) && fitGas(cfg, d.fit, rec, error);
    // The saturation pressures are solved within the pressure limits: those
    // first, then the entropy constant, then the limits again with it.
    if (ok) ok = setLimits(d.fit, rec, error);
    if (ok) {
        pinEntropy(rec);
        ok = setLimits(d.fit, rec, error) && fitTransports(d, rec, error);
    }
    hxlibInputCheck = savedCheck;
    MH2UseRecord(nullptr);
    if (ok) ok = checkRecord(rec, error);
    if (!ok) rec.supplied = false;
    return ok;
}

// ---- deviations --------------------------------------------------------------------------

DeviationReport deviations(const Mh2FitConfig& cfg, const Data& data, const MH2ConstRecord& rec)
{
    const FitData& d = data.fit;
    DeviationReport rep;
    rep.record = rec.name;
    rep.table = cfg.table;
    rep.tlo = std::max(d.tlo, rec.tsatmin - kT0);
    rep.thi = std::min(d.thi, rec.tsatmax - kT0);
    rep.wlo = std::max(-60.0, rep.tlo);
    rep.whi = std::min(rep.thi, std::round(10.0 * (data.tcTable - kT0 - 10.0)) / 10.0);
    rep.superheatMax = 100.0;
    for (size_t r : d.satRows)
        if (satT(d, r) >= rep.tlo - 1e-9 && satT(d, r) <= rep.thi + 1e-9) ++rep.satRows;
    rep.supRows = d.supRows.size();
    const int32_t savedCheck = hxlibInputCheck;
    const int32_t savedExt = hxlibExtOption;
    hxlibInputCheck = 1;
    hxlibExtOption = HX_EXT_EXTRA;
    MH2UseRecord(&rec);
    const auto col = [&d](const char* c) { return [&d, c](size_t r) { return d.sat.at(r, c); }; };
    const auto sigma = [&d](size_t r) {
        for (const auto& q : d.sigma)
            if (std::fabs(q.first - d.sat.at(r, "T_C")) < 1e-6) return q.second;
        return std::nan("");
    };
    const auto K = [](double (*f)(double)) { return [f](double t) { return f(t + kT0); }; };
    const auto Kbar = [](double (*f)(double, double)) { return [f](double t, double p) { return f(t + kT0, p); }; };
    const double tlo = rep.tlo, thi = rep.thi;
    compareSaturation(
        d,
        {{"bubble pressure", K(PsatliqT_MH2), col("p_liq_bar"), true, false, tlo, thi},
         {"dew pressure", K(PsatgasT_MH2), col("p_vap_bar"), true, false, tlo, thi},
         {"saturated-liquid density", [](double t) { return 1.0 / VsatliqT_MH2(t + kT0); }, col("rho_liq_kg_m3"), true,
          false, tlo, thi},
         {"saturated-vapour density", [](double t) { return 1.0 / VsatgasT_MH2(t + kT0); }, col("rho_vap_kg_m3"), true,
          false, tlo, thi},
         {"enthalpy of vaporisation", K(DHlqgsT_MH2),
          [&d](size_t r) { return d.sat.at(r, "h_vap_kJ_kg") - d.sat.at(r, "h_liq_kJ_kg"); }, true, false, tlo, thi},
         {"saturated-vapour enthalpy", K(HsatgasT_MH2), col("h_vap_kJ_kg"), true, false, tlo, thi},
         {"saturated-liquid enthalpy (kJ/kg)", K(HsatliqT_MH2), col("h_liq_kJ_kg"), false, false, tlo, thi},
         {"saturated-liquid entropy (kJ/kgK)", K(SsatliqT_MH2), col("s_liq_kJ_kgK"), false, false, tlo, thi},
         {"saturated-vapour entropy (kJ/kgK)", K(SsatgasT_MH2), col("s_vap_kJ_kgK"), false, false, tlo, thi},
         {"saturated-liquid cp", K(CPsatliqT_MH2), col("cp_liq_kJ_kgK"), true, false, tlo, thi},
         {"saturated-vapour cp", K(CPsatgasT_MH2), col("cp_vap_kJ_kgK"), true, false, tlo, thi},
         {"liquid viscosity", [](double t) { return DVsatliqT_MH2(t) / 1000.0; }, col("visc_liq_Pa_s"), true, true,
          rec.dvliq.tmin, rec.dvliq.tmax},
         {"vapour viscosity", [](double t) { return DVsatgasT_MH2(t + kT0); }, col("visc_vap_Pa_s"), true, true,
          rec.dvgas.tmin, rec.dvgas.tmax},
         {"liquid conductivity", TCsatliqT_MH2, col("cond_liq_W_mK"), true, true, rec.tcliq.tmin, rec.tcliq.tmax},
         {"vapour conductivity", TCsatgasT_MH2, col("cond_vap_W_mK"), true, true, rec.tcgas.tmin, rec.tcgas.tmax},
         {"surface tension (vs its source)", STsatliqT_MH2, sigma, true, false, rec.stliq.tmin, rec.stliq.tmax}},
        rep);
    compareSuperheated(d,
                       {{"superheated density", "rho_kg_m3",
                         [](double t, double p) { return 1.0 / VgasTP_MH2(t + kT0, p); }, true},
                        {"superheated enthalpy", "h_kJ_kg", Kbar(HgasTP_MH2), true},
                        {"superheated entropy (kJ/kgK)", "s_kJ_kgK", Kbar(SgasTP_MH2), false},
                        {"superheated cp", "cp_kJ_kgK", Kbar(CPgasTP_MH2), true}},
                       rep);
    compareEnthalpyRise(d, Kbar(HgasTP_MH2), rep);
    MH2UseRecord(nullptr);
    hxlibInputCheck = savedCheck;
    hxlibExtOption = savedExt;
    std::sort(rep.badAt.begin(), rep.badAt.end());
    return rep;
}

// ---- record source ---------------------------------------------------------------------

std::string fittedNote(const Mh2FitConfig& cfg, const MH2ConstRecord& r)
{
    return std::string(r.name) + ": fitted by tools/propfit (--model mh2) to the reference tables \"" + cfg.table +
           "\". " + cfg.shapeNote + " " + cfg.note + " " + mh2TransportNote() +
           " Fitted: the bubble, dew and mid temperatures, the saturated liquid's density and enthalpy, the "
           "equation of state together with " +
           (cfg.keepIdealGas ? "the enthalpy constant href (the given ideal-gas heat capacity kept)"
                             : "the ideal-gas heat capacity cp0 and the enthalpy constant href") +
           " to the saturated vapour and the superheated gas; href and sref put the tables' reference state (the "
           "bubble liquid at 0 degC: 200 kJ/kg, 1 kJ/(kg K)); the transport fits in their forms and ranges; the "
           "surface tension to " +
           cfg.stSource + ". The limits follow from the model.";
}

void emitRecord(std::ostringstream& o, const MH2ConstRecord& r)
{
    const Mh2FitConfig* cfg = findMh2FitConfig(r.name);
    if (cfg != nullptr && r.supplied) o << commentBlock(fittedNote(*cfg, r));
    emitRecordHead(o, "MH2ConstRecord", r);
    emitValue(o, "rgas0", r.rgas0);
    emitRecordBody(o, r);
    emitArray(o, "tliqp", r.tliqp, 4);
    emitArray(o, "tgasp", r.tgasp, 4);
    emitArray(o, "tmidp", r.tmidp, 4);
    emitArray(o, "rholiq", r.rholiq, 5);
    emitSaturatedFits(o, "MHSatFit", r);
    emitSatFit(o, "tcdil", "MHSatFit", r.tcdil);
    emitSatFit(o, "dvdil", "MHSatFit", r.dvdil);
    emitRecordEnd(o, r);
}

const BlendModel<MH2ConstRecord, Mh2FitConfig, Data>& model()
{
    static const BlendModel<MH2ConstRecord, Mh2FitConfig, Data> m = {
        mh2Records, kMH2RecordCount, mh2FitConfigs, findMh2FitConfig, loadData, fitRecord, deviations, emitRecord,
        // The record source's head.
        "// Coefficient records of the MH2 property model, in refrigerant-table order\n"
        "// (\"None\" first, a copy of R407A for an index the model does not know).\n"
        "// Generated by tools/propfit (--model mh2): the shapes (names, critical\n"
        "// data, gas constants, the equation's b and k, tsatmin, tsatmax and\n"
        "// tgasmax, the forms, ranges and sizes of the transport fits) are edited\n"
        "// here, every other value comes from the fit. See tools/README.md.\n"
        "#include \"marhou2.h\"\n\n",
        "MH2ConstRecord", "mh2Records", "kMH2RecordCount"};
    return m;
}

}  // namespace

int mh2Command(const std::string& refdir, const std::string& record, bool all, bool fit, const std::string& out)
{
    return blendModelCommand(model(), refdir, record, all, fit, out);
}

bool mh2Reports(const std::string& refdir, std::vector<DeviationReport>& reports, std::vector<std::string>& notes,
                std::string& error)
{
    return blendModelReports(model(), refdir, reports, notes, error);
}

std::string mh2Summary(const std::vector<DeviationReport>& reports)
{
    return targetSummary(
        "Summary of the MH2 records (working range, largest deviation in %)",
        "The MH2 model's blends R407A and R407B (`hxlib/src/marhou2/mh2_records.cpp`), against their "
        "full-mixture tables, whose transport properties are the estimates of `transport_estimates/`; the "
        "working range ends at the record's tsatmax where that lies lower than 10 K below the critical point.",
        reports);
}
