// Fitting the MH1 records to reference tables, through the module's own
// routines on a trial record (MH1UseRecord). Every coefficient group is
// affine in its coefficients (after a logarithm where the form is
// exponential) and is fitted by evaluating the model with one coefficient at
// a time (fitAffineSlots); the record's shape (names, critical data, the
// equation's b and k, the offsets, the forms and ranges of the transport
// fits, the given ideal gas where kept) is read from the compiled record, so
// that a refit reproduces the file.
#include "mh1_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "fit.h"
#include "marhou1/marhou1.h"
#include "mh1_fluids.h"
#include "recordtool.h"

namespace {

constexpr double kT0 = 273.15;
// Saturation rows this far above tsatmax (K) still shape the saturation
// fits, so that they do not bend away just short of it.
constexpr double kBeyondTsatmax = 3.0;
// Weight of a transport estimate marked as near a component's critical point.
constexpr double kNearCriticalWeight = 0.3;

struct Data {
    FitData fit;                       // saturation rows tsatmin .. tsatmax + kBeyondTsatmax, gas grid
    std::vector<double> nearCritical;  // degC: estimates within 30 K of a component's critical point
    double tcTable = 0, pcTable = 0;   // the tables' critical point, K and kPa
    double tlowest = 0;                // the lowest tabulated saturation temperature, degC
};

bool loadData(const std::string& refdir, const Mh1FitConfig& cfg, const MH1ConstRecord& rec, Data& d,
              std::string& error)
{
    FluidConfig tables{};
    tables.record = cfg.record;
    tables.table = cfg.table;
    tables.lowTable = cfg.lowTable;
    tables.transportTable = cfg.transportTable;
    tables.stTable = cfg.stTable;
    if (!loadFitData(refdir, tables, rec.tsatmin - kT0 - 1e-6, rec.tsatmax - kT0 + kBeyondTsatmax, d.fit, error))
        return false;
    if (cfg.transportTable != nullptr &&
        !readNearCritical(refdir + "/transport_estimates/" + cfg.transportTable + ".csv", d.nearCritical, error))
        return false;
    d.tlowest = 1e300;
    for (size_t r = 0; r < d.fit.sat.rows.size(); ++r) d.tlowest = std::min(d.tlowest, d.fit.sat.at(r, "T_C"));
    return readCriticalPoint(refdir + "/fluid_constants.csv", cfg.table, d.tcTable, d.pcTable, error);
}

double satT(const FitData& d, size_t row)
{
    return d.sat.at(row, "T_C");
}

// Where the program works most: the saturation fits weight it more.
bool inCommonRange(double t)
{
    return t >= -50.0 && t <= 50.0;
}

bool setAcentric(const Data& d, MH1ConstRecord& rec, std::string& error)
{
    return acentricFromTables(d.fit, d.tcTable, d.pcTable, rec.acentric, error);
}

// ---- saturation -------------------------------------------------------------------------

// Bubble and dew pressure (ln p), saturated-liquid density and enthalpy. The
// liquid enthalpy's variable is zero at 0 degC (hliqofs), where the tables'
// reference state puts the bubble liquid at 200 kJ/kg: e0 is that value and
// the other coefficients are fitted.
bool fitSaturation(const FitData& d, MH1ConstRecord& rec, std::string& err)
{
    std::vector<double> T, lpb, lpd, wp, rho, wrho, hl, wh;
    for (size_t r : d.satRows) {
        const double t = satT(d, r);
        T.push_back(t + kT0);
        lpb.push_back(std::log(100.0 * d.sat.at(r, "p_liq_bar")));
        lpd.push_back(std::log(100.0 * d.sat.at(r, "p_vap_bar")));
        wp.push_back(inCommonRange(t) ? 3.0 : 1.0);
        rho.push_back(d.sat.at(r, "rho_liq_kg_m3"));
        wrho.push_back(1.0 / rho.back());
        hl.push_back(d.sat.at(r, "h_liq_kJ_kg"));
        wh.push_back(1.0);
    }
    rec.hliqofs = std::cbrt(1.0 - kT0 / rec.tcrit);
    rec.hliq[0] = 200.0;
    // The density with rhocrit added to the model's and taken off again:
    // affine in the coefficients, and a number even where they are all zero.
    const auto density = [&rec](double K) {
        rec.rholiq[0] += 1.0;
        const double rho = 1.0 / VsatliqT_MH1(K);
        rec.rholiq[0] -= 1.0;
        return rho - rec.rhocrit;
    };
    return fitAffineSlots("bubble pressure", coefficientSlots(rec.pliq, 6), evaluateAt(T, [](double K) { return std::log(PsatliqT_MH1(K)); }),
                          lpb, wp, err) &&
           fitAffineSlots("dew pressure", coefficientSlots(rec.pgas, 6), evaluateAt(T, [](double K) { return std::log(PsatgasT_MH1(K)); }),
                          lpd, wp, err) &&
           fitAffineSlots("saturated-liquid density", coefficientSlots(rec.rholiq, 5), evaluateAt(T, density), rho,
                          wrho, err) &&
           fitAffineSlots("saturated-liquid enthalpy", coefficientSlots(rec.hliq + 1, 5), evaluateAt(T, HsatliqT_MH1), hl, wh, err);
}

// ---- equation of state with the ideal gas ------------------------------------------------

struct GasPoint {
    double T, v, p, h;  // K, m3/kg, kPa, kJ/kg
    bool saturated;
};

// The equation of state, the ideal-gas heat capacity (unless given) and the
// enthalpy constant fitted together to the saturated vapour up to tsatmax and
// the dense superheated grid: the pressure at the tabulated (T, v), the
// enthalpy there and the enthalpy rise at one pressure from the least
// superheated row of each saturation temperature (weighed as the MH0 gas
// fit). The model is affine in all of them at the tables' volumes; the
// density weights follow the slope of the previous pass.
bool fitGas(const Mh1FitConfig& cfg, const FitData& d, MH1ConstRecord& rec, std::string& err)
{
    std::vector<GasPoint> pts;
    for (size_t r : d.satRows) {
        const double t = satT(d, r);
        if (t + kT0 > rec.tsatmax) continue;
        pts.push_back({t + kT0, 1.0 / d.sat.at(r, "rho_vap_kg_m3"), 100.0 * d.sat.at(r, "p_vap_bar"),
                       d.sat.at(r, "h_vap_kJ_kg"), true});
    }
    struct Rise {
        size_t row, base;
    };
    std::vector<Rise> rises;
    size_t base = 0;
    for (size_t i = 0; i < d.supRows.size(); ++i) {
        const size_t r = d.supRows[i];
        pts.push_back({d.sup.at(r, "T_C") + kT0, 1.0 / d.sup.at(r, "rho_kg_m3"), 100.0 * d.sup.at(r, "p_bar"),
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
        for (const GasPoint& q : pts) y.push_back(EosPTV_MH1(q.T, q.v));
        for (const GasPoint& q : pts) y.push_back(HgasTV_MH1(q.T, q.v));
        for (const Rise& r : rises)
            y.push_back(HgasTV_MH1(pts[r.row].T, pts[r.row].v) - HgasTV_MH1(pts[r.base].T, pts[r.base].v));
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
            weight[i] = jointGasPressureWeight(pts[i].v, pts[i].p, EosdPdvTV_MH1(pts[i].T, pts[i].v), pts[i].saturated);
    }
    return true;
}

// The entropy constant: the saturated (bubble) liquid at 0 degC has 1 kJ/(kg K).
void pinEntropy(MH1ConstRecord& rec)
{
    rec.sref = 0.0;
    for (int pass = 0; pass < 2; ++pass) rec.sref += 1.0 - SsatliqT_MH1(kT0);
}

// ---- transport ---------------------------------------------------------------------------

// One saturated fit of the record's form, over its range, to the rows that
// hold a value: form 0 of a viscosity is exponential (fitted in ln), the
// other forms linear (relative weights).
bool fitTransport(const char* name, const Data& d, MH1SatFit& f, double (*model)(double),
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
    const auto value = [model, exponential](double t) { return exponential ? std::log(model(t)) : model(t); };
    return fitAffineSlots(name, coefficientSlots(f.c, f.n), evaluateAt(ts, value), target, weight, err);
}

std::vector<std::pair<double, double>> column(const FitData& d, const char* name)
{
    std::vector<std::pair<double, double>> out;
    for (size_t r : d.satRows) out.emplace_back(satT(d, r), d.sat.at(r, name));
    return out;
}

bool fitTransports(const Data& d, MH1ConstRecord& rec, std::string& err)
{
    const FitData& f = d.fit;
    bool ok = true;
    if (rec.tcliq.form == 0)
        ok = ok && fitTransport("liquid conductivity", d, rec.tcliq, TCsatliqT_MH1, column(f, "cond_liq_W_mK"), false,
                                err);
    if (rec.tcgas.form == 0)
        ok = ok && fitTransport("vapour conductivity", d, rec.tcgas, TCsatgasT_MH1, column(f, "cond_vap_W_mK"), false,
                                err);
    if (rec.dvliq.form == 0)
        ok = ok &&
             fitTransport("liquid viscosity", d, rec.dvliq, DVsatliqT_MH1, column(f, "visc_liq_Pa_s"), true, err);
    if (rec.dvgas.form == 0 || rec.dvgas.form == 1)
        ok = ok && fitTransport("vapour viscosity", d, rec.dvgas, DVsatgasT_MH1, column(f, "visc_vap_Pa_s"),
                                rec.dvgas.form == 0, err);
    if (rec.stliq.form == 0)
        ok = ok && fitTransport("surface tension", d, rec.stliq, STsatliqT_MH1, f.sigma, false, err);
    return ok;
}

// ---- limits ------------------------------------------------------------------------------

// The limits that follow from the fitted model, each where the solves that
// check against it can still reach it: the saturation temperatures are
// solved 2 K inside tsatmin and tsatmax (the dew temperature from the
// pressure up to 0.5 K, from the volume 1 K inside tsatmax), so the pressure,
// enthalpy, entropy and volume limits of the saturation lie there.
void setLimits(MH1ConstRecord& rec)
{
    const double lo = rec.tsatmin + 2.0, hi = rec.tsatmax - 2.0;
    rec.psatmin = PsatliqT_MH1(lo);
    rec.psatmax = std::min(PsatliqT_MH1(hi), PsatgasT_MH1(rec.tsatmax - 0.5));
    rec.hmin = HsatliqT_MH1(lo);
    rec.hliqmax = HsatliqT_MH1(hi);
    rec.hgasmin = std::min(HsatgasT_MH1(lo), HsatgasT_MH1(hi));
    rec.hmax = HgasTP_MH1(rec.tgasmax, rec.psatmin);
    rec.smin = SsatliqT_MH1(lo);
    rec.sliqmax = SsatliqT_MH1(hi);
    rec.sgasmin = SsatgasT_MH1(hi);
    rec.sgasmax = SsatgasT_MH1(lo);
    rec.smax = SgasTP_MH1(rec.tgasmax, rec.psatmin);
    rec.vmin = VsatliqT_MH1(lo);
    rec.vgasmin = VsatgasT_MH1(rec.tsatmax - 1.0);
    rec.vsatgasmax = VsatgasT_MH1(lo);
    rec.vmax = VgasTP_MH1(rec.tgasmax, rec.psatmin);
}

// Every saturation state from tsatmin to tsatmax must be there, with range
// checks on: the saturated vapour a gas volume the equation reaches from the
// ideal gas (its dew pressure below the equation's own vapour limit), and
// the saturation temperatures solved back from the pressure limits.
bool checkRecord(const MH1ConstRecord& rec, std::string& error)
{
    const int32_t savedCheck = hxlibInputCheck;
    hxlibInputCheck = 1;
    MH1UseRecord(&rec);
    std::string bad;
    for (double T = rec.tsatmin; T <= rec.tsatmax + 1e-9; T += 0.25) {
        hxlibStatus = 0;
        const double v = VsatgasT_MH1(T), h = DHlqgsT_MH1(T), s = SsatliqT_MH1(T);
        const bool vapour = v > rec.vcrit && EosdPdvTV_MH1(T, v) < 0.0;
        if (hxlibStatus != 0 || !vapour || !(h > 0.0) || !std::isfinite(s)) {
            bad = "no saturated vapour at " + shortestNumber(T) + " K";
            break;
        }
    }
    for (double p : {rec.psatmin, rec.psatmax}) {
        hxlibStatus = 0;
        TsatliqP_MH1(p);
        TsatgasP_MH1(p);
        if (bad.empty() && hxlibStatus != 0) bad = "no saturation temperature at " + shortestNumber(p) + " kPa";
    }
    hxlibStatus = 0;
    hxlibInputCheck = savedCheck;
    if (bad.empty()) return true;
    error = bad + " (lower tsatmax in the record's shape)";
    return false;
}

// ---- the record --------------------------------------------------------------------------

// Clears every value the fit produces, so that a fit starts from the
// record's shape alone and reproduces itself.
void clearFitted(MH1ConstRecord& rec, const Mh1FitConfig& cfg)
{
    const MH1ConstRecord shape = rec;
    MH1ConstRecord r{};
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
    r.dipole = shape.dipole;
    r.acentric = shape.acentric;
    r.tsatmin = shape.tsatmin;
    r.tsatmax = shape.tsatmax;
    r.tgasmax = shape.tgasmax;
    r.eosb = shape.eosb;
    r.eosk = shape.eosk;
    r.pliqofs = shape.pliqofs;
    r.pgasofs = shape.pgasofs;
    if (cfg.keepIdealGas) std::copy(shape.cp0, shape.cp0 + 4, r.cp0);
    for (MH1SatFit MH1ConstRecord::*f :
         {&MH1ConstRecord::tcliq, &MH1ConstRecord::tcgas, &MH1ConstRecord::dvliq, &MH1ConstRecord::dvgas,
          &MH1ConstRecord::stliq}) {
        const MH1SatFit& s = shape.*f;
        r.*f = MH1SatFit{s.form, s.tmin, s.tmax, s.n, {}};
    }
    rec = r;
}

bool fitRecord(const Mh1FitConfig& cfg, const Data& d, MH1ConstRecord& rec, std::string& error)
{
    const int32_t savedCheck = hxlibInputCheck;
    hxlibInputCheck = 0;
    clearFitted(rec, cfg);
    // Below the lowest tabulated temperature the record refuses; at it, as
    // the library converts degrees Celsius, it answers.
    const double lowest = d.tlowest + kT0;
    if (rec.tsatmin < lowest + 1e-9) rec.tsatmin = lowest;
    rec.supplied = true;
    MH1UseRecord(&rec);
    bool ok = (!cfg.acentricFromTables || setAcentric(d, rec, error)) && fitSaturation(d.fit, rec, error) &&
              fitGas(cfg, d.fit, rec, error);
    if (ok) {
        pinEntropy(rec);
        ok = fitTransports(d, rec, error);
    }
    if (ok) setLimits(rec);
    hxlibInputCheck = savedCheck;
    MH1UseRecord(nullptr);
    if (ok) ok = checkRecord(rec, error);
    if (!ok) rec.supplied = false;
    return ok;
}

// ---- deviations --------------------------------------------------------------------------

DeviationReport deviations(const Mh1FitConfig& cfg, const Data& data, const MH1ConstRecord& rec)
{
    const FitData& d = data.fit;
    DeviationReport rep;
    rep.record = rec.name;
    rep.table = std::string(cfg.table) + (std::strcmp(cfg.table, cfg.lowTable) != 0 ? std::string(", ") + cfg.lowTable : "");
    rep.tlo = std::max(d.tlo, rec.tsatmin - kT0);
    rep.thi = std::min(d.thi, rec.tsatmax - kT0);
    rep.wlo = std::max(-60.0, rep.tlo);
    rep.whi = std::round(10.0 * (data.tcTable - kT0 - 10.0)) / 10.0;
    rep.superheatMax = 100.0;
    for (size_t r : d.satRows)
        if (satT(d, r) >= rep.tlo - 1e-9 && satT(d, r) <= rep.thi + 1e-9) ++rep.satRows;
    rep.supRows = d.supRows.size();
    const int32_t savedCheck = hxlibInputCheck;
    const int32_t savedExt = hxlibExtOption;
    hxlibInputCheck = 1;
    hxlibExtOption = HX_EXT_EXTRA;
    MH1UseRecord(&rec);
    const auto col = [&d](const char* c) { return [&d, c](size_t r) { return d.sat.at(r, c); }; };
    const auto sigma = [&d](size_t r) {
        for (const auto& q : d.sigma)
            if (std::fabs(q.first - d.sat.at(r, "T_C")) < 1e-6) return q.second;
        return std::nan("");
    };
    // The module takes kelvin and kPa.
    const auto K = [](double (*f)(double)) { return [f](double t) { return f(t + kT0); }; };
    const auto KkPa = [](double (*f)(double, double)) { return [f](double t, double p) { return f(t + kT0, 100.0 * p); }; };
    const double tlo = rep.tlo, thi = rep.thi;
    compareSaturation(
        d,
        {{"bubble pressure", [](double t) { return PsatliqT_MH1(t + kT0) / 100.0; }, col("p_liq_bar"), true, false,
          tlo, thi},
         {"dew pressure", [](double t) { return PsatgasT_MH1(t + kT0) / 100.0; }, col("p_vap_bar"), true, false, tlo,
          thi},
         {"saturated-liquid density", [](double t) { return 1.0 / VsatliqT_MH1(t + kT0); }, col("rho_liq_kg_m3"), true,
          false, tlo, thi},
         {"saturated-vapour density", [](double t) { return 1.0 / VsatgasT_MH1(t + kT0); }, col("rho_vap_kg_m3"), true,
          false, tlo, thi},
         {"enthalpy of vaporisation", K(DHlqgsT_MH1),
          [&d](size_t r) { return d.sat.at(r, "h_vap_kJ_kg") - d.sat.at(r, "h_liq_kJ_kg"); }, true, false, tlo, thi},
         {"saturated-vapour enthalpy", K(HsatgasT_MH1), col("h_vap_kJ_kg"), true, false, tlo, thi},
         {"saturated-liquid enthalpy (kJ/kg)", K(HsatliqT_MH1), col("h_liq_kJ_kg"), false, false, tlo, thi},
         {"saturated-liquid entropy (kJ/kgK)", K(SsatliqT_MH1), col("s_liq_kJ_kgK"), false, false, tlo, thi},
         {"saturated-vapour entropy (kJ/kgK)", K(SsatgasT_MH1), col("s_vap_kJ_kgK"), false, false, tlo, thi},
         {"saturated-liquid cp", K(CPsatliqT_MH1), col("cp_liq_kJ_kgK"), true, false, tlo, thi},
         {"saturated-vapour cp", K(CPsatgasT_MH1), col("cp_vap_kJ_kgK"), true, false, tlo, thi},
         {"liquid viscosity", DVsatliqT_MH1, col("visc_liq_Pa_s"), true, true, rec.dvliq.tmin, rec.dvliq.tmax},
         {"vapour viscosity", DVsatgasT_MH1, col("visc_vap_Pa_s"), true, true, rec.dvgas.tmin, rec.dvgas.tmax},
         {"liquid conductivity", TCsatliqT_MH1, col("cond_liq_W_mK"), true, true, rec.tcliq.tmin, rec.tcliq.tmax},
         {"vapour conductivity", TCsatgasT_MH1, col("cond_vap_W_mK"), true, true, rec.tcgas.tmin, rec.tcgas.tmax},
         {"surface tension (vs its source)", STsatliqT_MH1, sigma, true, false, rec.stliq.tmin, rec.stliq.tmax}},
        rep);
    compareSuperheated(d,
                       {{"superheated density", "rho_kg_m3",
                         [](double t, double p) { return 1.0 / VgasTP_MH1(t + kT0, 100.0 * p); }, true},
                        {"superheated enthalpy", "h_kJ_kg", KkPa(HgasTP_MH1), true},
                        {"superheated entropy (kJ/kgK)", "s_kJ_kgK", KkPa(SgasTP_MH1), false},
                        {"superheated cp", "cp_kJ_kgK", KkPa(CPgasTP_MH1), true}},
                       rep);
    compareEnthalpyRise(d, KkPa(HgasTP_MH1), rep);
    // The gas viscosity and conductivity correlations (the program's options
    // 1 to 5), where the tables hold values.
    compareGasTransport(
        d,
        {{"gas viscosity, low-pressure value", "visc_Pa_s", [](double t, double) { return DVgasLowPres_MH1(t + kT0); },
          true},
         {"gas viscosity 1,3 Reichenberg", "visc_Pa_s",
          [](double t, double p) { return DVgasReichenberg_MH1(t + kT0, 100.0 * p, DVgasLowPres_MH1(t + kT0)); },
          true},
         {"gas viscosity 2 Lucas", "visc_Pa_s", KkPa(DVgasLucas_MH1), true},
         {"gas viscosity 4 Chung et al.", "visc_Pa_s", KkPa(DVgasChung_MH1), true},
         {"gas viscosity 5 Brule-Starling", "visc_Pa_s", KkPa(DVgasBruleStarling_MH1), true},
         {"gas conductivity 1 Stiel-Thodos", "cond_W_mK", KkPa(TCgasStielThodos_MH1), true},
         {"gas conductivity 2 Chung et al.", "cond_W_mK", KkPa(TCgasChung_MH1), true},
         {"gas conductivity 3 Ely-Hanley", "cond_W_mK", KkPa(TCgasElyHanleyTP_MH1), true}},
        rep);
    MH1UseRecord(nullptr);
    hxlibInputCheck = savedCheck;
    hxlibExtOption = savedExt;
    std::sort(rep.badAt.begin(), rep.badAt.end());
    return rep;
}

// ---- record source ---------------------------------------------------------------------

// What the record's comment says of the fitted values.
std::string fittedNote(const Mh1FitConfig& cfg, const MH1ConstRecord& r)
{
    std::string s = std::string(r.name) + ": fitted by tools/propfit (--model mh1) to the reference tables \"" +
                    cfg.table + "\"" +
                    (std::strcmp(cfg.table, cfg.lowTable) != 0 ? std::string(" and \"") + cfg.lowTable + "\"" : "") +
                    ". " + cfg.shapeNote + " " + cfg.note + " Fitted: the bubble and dew pressures, the saturated " +
                    "liquid's density and enthalpy, the equation of state together with " +
                    (cfg.keepIdealGas ? "the enthalpy constant href (the given ideal-gas heat capacity kept)"
                                      : "the ideal-gas heat capacity cp0 and the enthalpy constant href") +
                    " to the saturated vapour and the superheated gas; href and sref put the tables' reference " +
                    "state (the bubble liquid at 0 degC: 200 kJ/kg, 1 kJ/(kg K)); the transport fits in their " +
                    "forms and ranges; the surface tension to " + cfg.stSource + ". The limits follow from the " +
                    "model, where the saturation solves reach them (2 K inside tsatmin and tsatmax).";
    return s;
}

void emitRecord(std::ostringstream& o, const MH1ConstRecord& r)
{
    const Mh1FitConfig* cfg = findMh1FitConfig(r.name);
    if (cfg != nullptr && r.supplied) o << commentBlock(fittedNote(*cfg, r));
    emitRecordHead(o, "MH1ConstRecord", r);
    emitRecordBody(o, r);
    emitArray(o, "pliq", r.pliq, 6);
    emitValue(o, "pliqofs", r.pliqofs);
    emitArray(o, "pgas", r.pgas, 6);
    emitValue(o, "pgasofs", r.pgasofs);
    emitArray(o, "rholiq", r.rholiq, 5);
    emitSaturatedFits(o, "MH1SatFit", r);
    emitRecordEnd(o, r);
}

const BlendModel<MH1ConstRecord, Mh1FitConfig, Data>& model()
{
    static const BlendModel<MH1ConstRecord, Mh1FitConfig, Data> m = {
        mh1Records, kMH1RecordCount, mh1FitConfigs, findMh1FitConfig, loadData, fitRecord, deviations, emitRecord,
        // The record source's head.
        "// Coefficient records of the MH1 property model, in refrigerant-table order\n"
        "// (\"None\" first, a copy of R410A for an index the model does not know).\n"
        "// Generated by tools/propfit (--model mh1): the shapes (names, critical\n"
        "// data, gas constant, the equation's b and k, the offsets of the saturation\n"
        "// equations, the forms and ranges of the transport fits, tsatmin, tsatmax\n"
        "// and tgasmax) are edited here, every other value comes from the fit. See\n"
        "// tools/README.md.\n"
        "#include \"marhou1.h\"\n\n",
        "MH1ConstRecord", "mh1Records", "kMH1RecordCount"};
    return m;
}

}  // namespace

int mh1Command(const std::string& refdir, const std::string& record, bool all, bool fit, const std::string& out)
{
    return blendModelCommand(model(), refdir, record, all, fit, out);
}

bool mh1Reports(const std::string& refdir, std::vector<DeviationReport>& reports, std::vector<std::string>& notes,
                std::string& error)
{
    return blendModelReports(model(), refdir, reports, notes, error);
}

std::string mh1Summary(const std::vector<DeviationReport>& reports)
{
    return targetSummary(
        "Summary of the MH1 records (working range, largest deviation in %)",
        "The MH1 model's blends R410A and R508B (`hxlib/src/marhou1/mh1_records.cpp`), against R410A's "
        "pseudo-pure tables (below -70 degC its full-mixture tables) and R508B's full-mixture tables, whose "
        "transport properties are the estimates of `transport_estimates/`.",
        reports);
}
