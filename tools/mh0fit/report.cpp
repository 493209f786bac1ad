/*
 * Compares a coefficient record with reference data and prints lines with the largest and mean
 * absolute deviation. printDeviationReport switches the property module to the given record, then
 * walks lists that pair a model function with its reference; model values go through call, which
 * watches the status word, and deviations into a Stat that line prints. Bad-status counts gather
 * in file-level variables reset at the start of a report, so reports must not overlap. The check
 * and extension options are put back at the end, but the record stays selected.
 */
#include "report.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "marhou0_lib.h"

namespace {

constexpr double kT0 = 273.15;
// The superheated rows up to this saturation temperature (degC) count as low
// pressure in the gas-transport report.
constexpr double kLowPressureTsat = -20.0;

// Running statistics of absolute deviations. After add(-2, 10) and add(1, 20), n is 2, max is 2 at
// 10 and sum is 3, so line prints a mean of 1.5.
struct Stat {
    int n = 0;
    double max = 0, sum = 0, at = 0;
    void add(double dev, double where)
    {
        const double a = std::fabs(dev);
        ++n;
        sum += a;
        // With >= the first sample sets the place even when its deviation is 0; on a tie the later
        // row wins.
        if (a >= max) {
            max = a;
            at = where;
        }
    }
};

int gBadStatus = 0;
std::vector<double> gBadAt;

// Evaluates one model call at temperature t with a clean status word and
// records failures.
double call(const std::function<double()>& f, double t)
{
    // The status word is cleared first so that a nonzero value afterwards belongs to this call and
    // not to an earlier one.
    hxlibStatus = 0;
    const double v = f();
    if (hxlibStatus != 0) {
        ++gBadStatus;
        bool known = false;
        // Exact comparison works because t is read from the tables, so a repeat of the same row
        // gives the same bits. Three failures at -40 raise the count by 3 but list -40 once.
        for (double b : gBadAt) known = known || b == t;
        if (!known) gBadAt.push_back(t);
    }
    // The value is returned even after a failure, so it still enters the statistics.
    return v;
}

void line(const char* name, const char* unit, const char* window, const Stat& s, const char* where)
{
    // A property without usable rows gets no line, which also keeps the mean from dividing by
    // zero.
    if (s.n == 0) return;
    std::printf("  %-34s %-6s %-12s %4d %10.4f %10.4f   %s=%g\n", name, unit, window, s.n, s.max, s.sum / s.n,
                where, s.at);
}

// A saturation property against a table column, relative (%) or absolute.
struct SatProp {
    const char* name;
    // May be null only when reference is set, because the loop falls back to the column if there
    // is no reference function.
    const char* column;
    std::function<double(double)> model;       // model value in table units
    std::function<double(size_t)> reference;   // or a derived reference
    bool relative;
    double lo, hi;                             // range of the correlation, degC
};

}  // namespace

int printDeviationReport(const FluidConfig& cfg, const FitData& d, const MH0ConstRecord& rec)
{
    gBadStatus = 0;
    gBadAt.clear();
    const int32_t savedCheck = hxlibInputCheck;
    const int32_t savedExt = hxlibExtOption;
    hxlibInputCheck = 1;
    hxlibExtOption = HX_EXT_EXTRA;
    // Must come before props is built: the limit functions such as DVTliqmin_MH0 are called while
    // that list is filled, not later in the loop.
    MH0UseRecord(&rec);
    const double tlo = d.tlo, thi = d.thi;
    auto col = [&d](const char* c) { return [&d, c](size_t r) { return d.sat.at(r, c); }; };
    // The factors bring model values to table units, for instance 2e5 Pa * 1e-5 = 2 bar. Liquid
    // enthalpy and the entropies are compared as differences, since their zero point is a
    // convention and a percentage would blow up where the reference is near zero.
    std::vector<SatProp> props = {
        {"saturation pressure", "p_liq_bar", [](double t) { return Psat_MH0(t) * 1e-5; }, nullptr, true, tlo, thi},
        {"saturated-liquid density", "rho_liq_kg_m3", [](double t) { return 1.0 / Vliq_MH0(t); }, nullptr, true, tlo, thi},
        {"saturated-vapour density", "rho_vap_kg_m3", [](double t) { return 1.0 / Vsatgas_MH0(t); }, nullptr, true, tlo, thi},
        {"enthalpy of vaporisation", nullptr, [](double t) { return DHlqgs_MH0(t) * 1e-3; },
         [&d](size_t r) { return d.sat.at(r, "h_vap_kJ_kg") - d.sat.at(r, "h_liq_kJ_kg"); }, true, tlo, thi},
        {"saturated-vapour enthalpy", "h_vap_kJ_kg", [](double t) { return Hsatgas_MH0(t) * 1e-3; }, nullptr, true, tlo, thi},
        {"saturated-liquid enthalpy (kJ/kg)", "h_liq_kJ_kg", [](double t) { return Hliq_MH0(t) * 1e-3; }, nullptr, false, tlo, thi},
        {"saturated-liquid entropy (kJ/kgK)", "s_liq_kJ_kgK", [](double t) { return Sliq_MH0(t) * 1e-3; }, nullptr, false, tlo, thi},
        {"saturated-vapour entropy (kJ/kgK)", "s_vap_kJ_kgK", [](double t) { return Ssatgas_MH0(t) * 1e-3; }, nullptr, false, tlo, thi},
        {"saturated-liquid cp", "cp_liq_kJ_kgK", [](double t) { return CPliq_MH0(t) * 1e-3; }, nullptr, true, tlo, thi},
        {"saturated-vapour cp", "cp_vap_kJ_kgK", [](double t) { return CPsatgas_MH0(t) * 1e-3; }, nullptr, true, tlo, thi},
        {"liquid viscosity fit", "visc_liq_Pa_s", DVsatliqT_MH0, nullptr, true, DVTliqmin_MH0(), DVTliqmax_MH0()},
        {"vapour viscosity fit", "visc_vap_Pa_s", DVsatgasT_MH0, nullptr, true, DVTgasmin_MH0(), DVTgasmax_MH0()},
        {"liquid conductivity fit", "cond_liq_W_mK", TCsatliqT_MH0, nullptr, true, TCTliqmin_MH0(), TCTliqmax_MH0()},
        {"vapour conductivity fit", "cond_vap_W_mK", TCsatgasT_MH0, nullptr, true, TCTgasmin_MH0(), TCTgasmax_MH0()},
        {"older liquid viscosity", "visc_liq_Pa_s", DVliq_MH00, nullptr, true, rec.dvliqTmin, rec.dvliqTmax},
        {"older vapour viscosity", "visc_vap_Pa_s", DVgas_MH00, nullptr, true, rec.dvgasTmin, rec.dvgasTmax},
        {"older liquid conductivity", "cond_liq_W_mK", TCliq_MH00, nullptr, true, rec.tcliqTmin, rec.tcliqTmax},
        {"older vapour conductivity", "cond_vap_W_mK", TCgas_MH00, nullptr, true, rec.tcgasTmin, rec.tcgasTmax},
    };
    std::printf("%s against reference tables %s: saturation %g..%g C (%zu rows), superheated %zu rows\n",
                rec.name, cfg.table, tlo, thi, d.satRows.size(), d.supRows.size());
    std::printf("  %-34s %-6s %-12s %4s %10s %10s   %s\n", "property", "dev", "window degC", "n", "max|dev|",
                "mean|dev|", "worst at");
    // Each property is evaluated over its full range and again over -50..50; rows inside the
    // second window are therefore computed, and counted on failure, twice.
    const double win[2][2] = {{-1e300, 1e300}, {-50.0, 50.0}};
    for (const SatProp& p : props) {
        for (int w = 0; w < 2; ++w) {
            Stat s;
            for (size_t r : d.satRows) {
                const double t = d.sat.at(r, "T_C");
                // The 1e-9 slack keeps a row that sits on a range limit despite rounding.
                if (t < p.lo - 1e-9 || t > p.hi + 1e-9 || t < win[w][0] || t > win[w][1]) continue;
                const double ref = p.reference ? p.reference(r) : col(p.column)(r);
                if (!std::isfinite(ref)) continue;
                const double m = call([&p, t] { return p.model(t); }, t);
                s.add(p.relative ? 100.0 * (m - ref) / ref : m - ref, t);
            }
            char window[32];
            // The label is the overlap of correlation and fit range: a correlation from -60 with
            // tlo at -50 shows -50.
            if (w == 0)
                std::snprintf(window, sizeof window, "%g..%g", std::max(p.lo, tlo), std::min(p.hi, thi));
            else
                std::snprintf(window, sizeof window, "-50..50");
            line(p.name, p.relative ? "%" : "abs", window, s, "t");
        }
    }
    {
        // Surface tension has its own block because its reference is computed from the
        // coefficients in cfg.st, at a temperature in kelvin, instead of being read from a column.
        Stat s;
        for (size_t r : d.satRows) {
            const double t = d.sat.at(r, "T_C");
            const double ref = referenceSurfaceTension(cfg.st, t + kT0);
            const double m = call([t] { return STliq_MH0(t); }, t);
            s.add(100.0 * (m - ref) / ref, t);
        }
        char window[32];
        std::snprintf(window, sizeof window, "%g..%g", tlo, thi);
        line("surface tension (published corr.)", "%", window, s, "t");
    }
    struct SupProp {
        const char* name;
        const char* column;
        std::function<double(double, double)> model;
        bool relative;
    };
    const std::vector<SupProp> sup = {
        {"superheated density", "rho_kg_m3", [](double t, double p) { return 1.0 / Vgas_MH0(t, p); }, true},
        {"superheated enthalpy", "h_kJ_kg", [](double t, double p) { return Hgas_MH0(t, p) * 1e-3; }, true},
        {"superheated entropy (kJ/kgK)", "s_kJ_kgK", [](double t, double p) { return Sgas_MH0(t, p) * 1e-3; }, false},
        {"superheated cp", "cp_kJ_kgK", [](double t, double p) { return CPgas_MH0(t, p) * 1e-3; }, true},
    };
    for (const SupProp& p : sup) {
        Stat s;
        for (size_t r : d.supRows) {
            const double t = d.sup.at(r, "T_C"), pr = d.sup.at(r, "p_bar") * 1e5;
            const double ref = d.sup.at(r, p.column);
            if (!std::isfinite(ref)) continue;
            const double m = call([&p, t, pr] { return p.model(t, pr); }, t);
            s.add(p.relative ? 100.0 * (m - ref) / ref : m - ref, t);
        }
        line(p.name, p.relative ? "%" : "abs", "table grid", s, "t");
    }
    // Gas viscosity and conductivity at temperature and pressure, by
    // correlation, against the superheated table: over the whole grid and
    // at low pressure (the rows of the lowest saturation temperatures).
    const std::vector<SupProp> gas = {
        {"gas viscosity, dilute value", "visc_Pa_s", [](double t, double) { return DVgasDiluteT_MH0(t + kT0); }, true},
        {"gas viscosity 1 Reichenberg", "visc_Pa_s",
         [](double t, double p) { return DVgasReichenberg_MH0(t, p, DVgasLowPres_MH0(t)); }, true},
        {"gas viscosity 2 Lucas", "visc_Pa_s", DVgasLucas_MH0, true},
        {"gas viscosity 4 Chung et al.", "visc_Pa_s", DVgasChung_MH0, true},
        {"gas viscosity 3,5 Brule-Starling", "visc_Pa_s", DVgasBruleStarling_MH0, true},
        {"gas conductivity, dilute value", "cond_W_mK", [](double t, double) { return TCgasDiluteT_MH0(t + kT0); }, true},
        {"gas conductivity 1 Stiel-Thodos", "cond_W_mK", TCgasStielThodos_MH0, true},
        {"gas conductivity 2 Chung et al.", "cond_W_mK", TCgasChung_MH0, true},
        {"gas conductivity 3 Ely-Hanley", "cond_W_mK", TCgasElyHanleyTP_MH0, true},
    };
    for (const SupProp& p : gas) {
        // The first pass has practically no limit, the second keeps rows with Tsat_C up to -20. A
        // row at 50 degC with Tsat_C -30 counts in both, one with Tsat_C 0 only in the first.
        for (double tsMax : {1e300, kLowPressureTsat}) {
            Stat s;
            for (size_t r : d.supRows) {
                const double t = d.sup.at(r, "T_C"), pr = d.sup.at(r, "p_bar") * 1e5;
                const double ref = d.sup.at(r, p.column);
                if (!std::isfinite(ref) || d.sup.at(r, "Tsat_C") > tsMax) continue;
                const double m = call([&p, t, pr] { return p.model(t, pr); }, t);
                s.add(100.0 * (m - ref) / ref, t);
            }
            line(p.name, "%", tsMax > 1e299 ? "table grid" : "low pressure", s, "t");
        }
    }
    hxlibInputCheck = savedCheck;
    hxlibExtOption = savedExt;
    if (gBadStatus != 0) {
        std::printf("  %d model calls left a nonzero status word, at t =", gBadStatus);
        for (double t : gBadAt) std::printf(" %g", t);
        std::printf(" degC\n");
    }
    return gBadStatus;
}
