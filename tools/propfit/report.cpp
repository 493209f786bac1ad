#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>

#include "marhou0/marhou0_lib.h"
#include "textfile.h"

bool countedCall(const std::function<double()>& f, double t, DeviationReport& rep, double& value)
{
    hxlibStatus = 0;
    value = f();
    if (hxlibStatus == 0 && std::isfinite(value)) return true;
    ++rep.badStatus;
    if (std::find(rep.badAt.begin(), rep.badAt.end(), t) == rep.badAt.end()) rep.badAt.push_back(t);
    return false;
}

namespace {

constexpr double kT0 = 273.15;

// The report's model calls, counted in the report when they fail.
bool call(const std::function<double()>& f, double t, DeviationReport& rep, double& value)
{
    return countedCall(f, t, rep, value);
}

std::string fmt(const char* f, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}

// The reference surface tension at t (degC), NaN where there is none.
double referenceSigma(const FitData& d, double t)
{
    for (const auto& q : d.sigma)
        if (std::fabs(q.first - t) < 1e-6) return q.second;
    return std::nan("");
}

// Where the largest deviation lies: the temperature, or for a superheated
// row its saturation temperature and superheat ("40/+100").
std::string worstAt(const DevStat& st)
{
    if (st.superheat >= 0) return fmt("%g", st.at) + fmt("/+%g", st.superheat);
    return fmt("%g", st.at);
}

}  // namespace

void DevStat::add(double dev, double where, double superheatK)
{
    const double a = std::fabs(dev);
    ++n;
    sum += a;
    if (a >= max) {
        max = a;
        at = where;
        superheat = superheatK;
    }
}

void compareSaturation(const FitData& d, const std::vector<SatComparison>& props, DeviationReport& rep)
{
    for (const SatComparison& p : props) {
        DevRow row;
        row.property = p.name;
        row.relative = p.relative;
        row.transport = p.transport;
        row.lo = std::max(p.lo, rep.tlo);
        row.hi = std::min(p.hi, rep.thi);
        for (size_t r : d.satRows) {
            const double t = d.sat.at(r, "T_C");
            if (t < row.lo - 1e-9 || t > row.hi + 1e-9) continue;
            const double ref = p.reference(r);
            if (!std::isfinite(ref)) continue;
            double m = 0.0;
            if (!call([&p, t] { return p.model(t); }, t, rep, m)) {
                ++row.failed;
                continue;
            }
            const double dev = p.relative ? 100.0 * (m - ref) / ref : m - ref;
            row.full.add(dev, t);
            if (t >= rep.wlo - 1e-9 && t <= rep.whi + 1e-9) row.work.add(dev, t);
        }
        if (row.full.n > 0 || row.failed > 0) rep.rows.push_back(row);
    }
}

void compareSuperheated(const FitData& d, const std::vector<GasComparison>& props, DeviationReport& rep)
{
    for (const GasComparison& p : props) {
        DevRow row;
        row.property = p.name;
        row.relative = p.relative;
        row.saturated = false;
        for (size_t r : d.supRows) {
            const double t = d.sup.at(r, "T_C"), pr = d.sup.at(r, "p_bar");
            const double ts = d.sup.at(r, "Tsat_C"), dt = d.sup.at(r, "superheat_K");
            const double ref = d.sup.at(r, p.column);
            if (!std::isfinite(ref)) continue;
            double m = 0.0;
            if (!call([&p, t, pr] { return p.model(t, pr); }, t, rep, m)) {
                ++row.failed;
                continue;
            }
            const double dev = p.relative ? 100.0 * (m - ref) / ref : m - ref;
            row.full.add(dev, ts, dt);
            if (dt <= rep.superheatMax + 1e-9) row.work.add(dev, ts, dt);
        }
        if (row.full.n > 0 || row.failed > 0) rep.rows.push_back(row);
    }
}

void compareEnthalpyRise(const FitData& d, const std::function<double(double, double)>& enthalpy,
                         DeviationReport& rep)
{
    // From the least superheated row of each saturation temperature to
    // every other row of it (what a discharge temperature or a heat balance
    // rests on).
    DevRow row;
    row.property = "superheated enthalpy rise";
    row.saturated = false;
    double baseTs = 1e300, baseH = 0.0, baseRef = 0.0;
    bool haveBase = false;
    for (size_t r : d.supRows) {
        const double t = d.sup.at(r, "T_C"), pr = d.sup.at(r, "p_bar");
        const double ts = d.sup.at(r, "Tsat_C"), dt = d.sup.at(r, "superheat_K");
        const double ref = d.sup.at(r, "h_kJ_kg");
        double m = 0.0;
        if (!call([&enthalpy, t, pr] { return enthalpy(t, pr); }, t, rep, m)) {
            ++row.failed;
            if (ts != baseTs) haveBase = false;
            continue;
        }
        if (ts != baseTs || !haveBase) {
            baseTs = ts;
            baseH = m;
            baseRef = ref;
            haveBase = true;
            continue;
        }
        const double dev = 100.0 * ((m - baseH) - (ref - baseRef)) / (ref - baseRef);
        row.full.add(dev, ts, dt);
        if (dt <= rep.superheatMax + 1e-9) row.work.add(dev, ts, dt);
    }
    if (row.full.n > 0 || row.failed > 0) rep.rows.push_back(row);
}

void compareGasTransport(const FitData& d, const std::vector<GasComparison>& props, DeviationReport& rep)
{
    for (const GasComparison& p : props) {
        for (double tsMax : {1e300, -20.0}) {
            DevRow row;
            row.property = p.name + (tsMax > 1e299 ? " (grid)" : " (low pressure)");
            row.saturated = false;
            row.transport = true;
            for (size_t r : d.supRows) {
                const double t = d.sup.at(r, "T_C"), pr = d.sup.at(r, "p_bar");
                const double ref = d.sup.at(r, p.column);
                if (!std::isfinite(ref) || d.sup.at(r, "Tsat_C") > tsMax) continue;
                double m = 0.0;
                if (!call([&p, t, pr] { return p.model(t, pr); }, t, rep, m)) {
                    ++row.failed;
                    continue;
                }
                row.full.add(100.0 * (m - ref) / ref, t);
                row.work.add(100.0 * (m - ref) / ref, t);
            }
            if (row.full.n > 0 || row.failed > 0) rep.rows.push_back(row);
        }
    }
}

DeviationReport computeDeviations(const FluidConfig& cfg, const FitData& d, const MH0ConstRecord& rec)
{
    DeviationReport rep;
    rep.record = rec.name;
    rep.table = cfg.table;
    rep.tlo = d.tlo;
    rep.thi = d.thi;
    rep.wlo = std::max(-60.0, d.tlo);
    rep.whi = std::round(10.0 * (rec.tcrit - kT0 - 10.0)) / 10.0;
    rep.satRows = d.satRows.size();
    rep.supRows = d.supRows.size();
    rep.superheatMax = cfg.superheatMax;
    rep.slo = 1e300;
    rep.shi = -1e300;
    for (size_t r : d.supRows) {
        rep.slo = std::min(rep.slo, d.sup.at(r, "Tsat_C"));
        rep.shi = std::max(rep.shi, d.sup.at(r, "Tsat_C"));
    }

    const int32_t savedCheck = hxlibInputCheck;
    const int32_t savedExt = hxlibExtOption;
    hxlibInputCheck = 1;
    hxlibExtOption = HX_EXT_EXTRA;
    MH0UseRecord(&rec);
    const double tlo = d.tlo, thi = d.thi;
    auto col = [&d](const char* c) { return [&d, c](size_t r) { return d.sat.at(r, c); }; };
    bool glide = false;
    for (size_t r : d.satRows)
        glide = glide || d.sat.at(r, "p_liq_bar") != d.sat.at(r, "p_vap_bar");
    auto psat = [](double t) { return Psat_MH0(t) * 1e-5; };
    std::vector<SatComparison> props;
    if (glide) {
        props.push_back({"saturation pressure (bubble)", psat, col("p_liq_bar"), true, false, tlo, thi});
        props.push_back({"saturation pressure (dew)", psat, col("p_vap_bar"), true, false, tlo, thi});
        props.push_back({"saturation pressure (mean of both)", psat,
                         [&d](size_t r) { return std::sqrt(d.sat.at(r, "p_liq_bar") * d.sat.at(r, "p_vap_bar")); },
                         true, false, tlo, thi});
    } else {
        props.push_back({"saturation pressure", psat, col("p_liq_bar"), true, false, tlo, thi});
    }
    const std::vector<SatComparison> more = {
        {"saturated-liquid density", [](double t) { return 1.0 / Vliq_MH0(t); }, col("rho_liq_kg_m3"), true, false, tlo, thi},
        {"saturated-vapour density", [](double t) { return 1.0 / Vsatgas_MH0(t); }, col("rho_vap_kg_m3"), true, false, tlo, thi},
        {"enthalpy of vaporisation", [](double t) { return DHlqgs_MH0(t) * 1e-3; },
         [&d](size_t r) { return d.sat.at(r, "h_vap_kJ_kg") - d.sat.at(r, "h_liq_kJ_kg"); }, true, false, tlo, thi},
        {"saturated-vapour enthalpy", [](double t) { return Hsatgas_MH0(t) * 1e-3; }, col("h_vap_kJ_kg"), true, false, tlo, thi},
        {"saturated-liquid enthalpy (kJ/kg)", [](double t) { return Hliq_MH0(t) * 1e-3; }, col("h_liq_kJ_kg"), false, false, tlo, thi},
        {"saturated-liquid entropy (kJ/kgK)", [](double t) { return Sliq_MH0(t) * 1e-3; }, col("s_liq_kJ_kgK"), false, false, tlo, thi},
        {"saturated-vapour entropy (kJ/kgK)", [](double t) { return Ssatgas_MH0(t) * 1e-3; }, col("s_vap_kJ_kgK"), false, false, tlo, thi},
        {"saturated-liquid cp", [](double t) { return CPliq_MH0(t) * 1e-3; }, col("cp_liq_kJ_kgK"), true, false, tlo, thi},
        {"saturated-vapour cp", [](double t) { return CPsatgas_MH0(t) * 1e-3; }, col("cp_vap_kJ_kgK"), true, false, tlo, thi},
        {"liquid viscosity", DVsatliqT_MH0, col("visc_liq_Pa_s"), true, true, DVTliqmin_MH0(), DVTliqmax_MH0()},
        {"vapour viscosity", DVsatgasT_MH0, col("visc_vap_Pa_s"), true, true, DVTgasmin_MH0(), DVTgasmax_MH0()},
        {"liquid conductivity", TCsatliqT_MH0, col("cond_liq_W_mK"), true, true, TCTliqmin_MH0(), TCTliqmax_MH0()},
        {"vapour conductivity", TCsatgasT_MH0, col("cond_vap_W_mK"), true, true, TCTgasmin_MH0(), TCTgasmax_MH0()},
        {"older liquid viscosity", DVliq_MH00, col("visc_liq_Pa_s"), true, true, rec.dvliqTmin, rec.dvliqTmax},
        {"older vapour viscosity", DVgas_MH00, col("visc_vap_Pa_s"), true, true, rec.dvgasTmin, rec.dvgasTmax},
        {"older liquid conductivity", TCliq_MH00, col("cond_liq_W_mK"), true, true, rec.tcliqTmin, rec.tcliqTmax},
        {"older vapour conductivity", TCgas_MH00, col("cond_vap_W_mK"), true, true, rec.tcgasTmin, rec.tcgasTmax},
        {"surface tension (vs its source)", STliq_MH0,
         [&d](size_t r) { return referenceSigma(d, d.sat.at(r, "T_C")); }, true, false, tlo, thi},
    };
    props.insert(props.end(), more.begin(), more.end());
    compareSaturation(d, props, rep);
    // Pressures reach the model in Pa.
    compareSuperheated(d,
                       {{"superheated density", "rho_kg_m3",
                         [](double t, double p) { return 1.0 / Vgas_MH0(t, p * 1e5); }, true},
                        {"superheated enthalpy", "h_kJ_kg",
                         [](double t, double p) { return Hgas_MH0(t, p * 1e5) * 1e-3; }, true},
                        {"superheated entropy (kJ/kgK)", "s_kJ_kgK",
                         [](double t, double p) { return Sgas_MH0(t, p * 1e5) * 1e-3; }, false},
                        {"superheated cp", "cp_kJ_kgK",
                         [](double t, double p) { return CPgas_MH0(t, p * 1e5) * 1e-3; }, true}},
                       rep);
    compareEnthalpyRise(d, [](double t, double p) { return Hgas_MH0(t, p * 1e5) * 1e-3; }, rep);
    const auto pa = [](double (*f)(double, double)) {
        return [f](double t, double p) { return f(t, p * 1e5); };
    };
    compareGasTransport(
        d,
        {{"gas viscosity, dilute value", "visc_Pa_s", [](double t, double) { return DVgasDiluteT_MH0(t + kT0); }, true},
         {"gas viscosity 1 Reichenberg", "visc_Pa_s",
          [](double t, double p) { return DVgasReichenberg_MH0(t, p * 1e5, DVgasLowPres_MH0(t)); }, true},
         {"gas viscosity 2 Lucas", "visc_Pa_s", pa(DVgasLucas_MH0), true},
         {"gas viscosity 4 Chung et al.", "visc_Pa_s", pa(DVgasChung_MH0), true},
         {"gas viscosity 3,5 Brule-Starling", "visc_Pa_s", pa(DVgasBruleStarling_MH0), true},
         {"gas conductivity, dilute value", "cond_W_mK", [](double t, double) { return TCgasDiluteT_MH0(t + kT0); },
          true},
         {"gas conductivity 1 Stiel-Thodos", "cond_W_mK", pa(TCgasStielThodos_MH0), true},
         {"gas conductivity 2 Chung et al.", "cond_W_mK", pa(TCgasChung_MH0), true},
         {"gas conductivity 3 Ely-Hanley", "cond_W_mK", pa(TCgasElyHanleyTP_MH0), true}},
        rep);
    MH0UseRecord(nullptr);
    hxlibInputCheck = savedCheck;
    hxlibExtOption = savedExt;
    std::sort(rep.badAt.begin(), rep.badAt.end());
    return rep;
}

int printDeviationReport(const FluidConfig& cfg, const FitData& d, const MH0ConstRecord& rec)
{
    return printReportTable(computeDeviations(cfg, d, rec));
}

int printReportTable(const DeviationReport& rep)
{
    std::printf("%s against reference tables %s: saturation %g..%g C (%zu rows), superheated %zu rows\n",
                rep.record.c_str(), rep.table.c_str(), rep.tlo, rep.thi, rep.satRows, rep.supRows);
    std::printf("  %-36s %-4s %-13s %4s %9s %9s %9s  %-13s %4s %9s %9s %9s\n", "property", "dev", "window degC", "n",
                "max|dev|", "mean|dev|", "worst at", "window degC", "n", "max|dev|", "mean|dev|", "worst at");
    for (const DevRow& r : rep.rows) {
        char full[32], work[32];
        if (r.saturated) {
            std::snprintf(full, sizeof full, "%g..%g", r.lo, r.hi);
            std::snprintf(work, sizeof work, "%g..%g", std::max(r.lo, rep.wlo), std::min(r.hi, rep.whi));
        } else {
            std::snprintf(full, sizeof full, "table grid");
            std::snprintf(work, sizeof work, "to +%g K", rep.superheatMax);
        }
        std::printf("  %-36s %-4s %-13s %4d %9.4f %9.4f %9s", r.property.c_str(), r.relative ? "%" : "abs", full,
                    r.full.n, r.full.max, r.full.mean(), worstAt(r.full).c_str());
        std::printf("  %-13s %4d %9.4f %9.4f %9s", work, r.work.n, r.work.max, r.work.mean(), worstAt(r.work).c_str());
        if (r.failed > 0) std::printf("  (%d calls failed)", r.failed);
        std::printf("\n");
    }
    if (rep.badStatus != 0) {
        std::printf("  %d model calls left a nonzero status word, at t =", rep.badStatus);
        for (double t : rep.badAt) std::printf(" %g", t);
        std::printf(" degC\n");
    }
    return rep.badStatus;
}

namespace {

const DevRow* findRow(const DeviationReport& rep, const std::string& name)
{
    for (const DevRow& r : rep.rows)
        if (r.property == name) return &r;
    return nullptr;
}

// "max (at t)" of a row's working range, or "-" when the row is absent.
std::string workMax(const DeviationReport& rep, const char* name)
{
    const DevRow* r = findRow(rep, name);
    if (r == nullptr || r->work.n == 0) return "-";
    return fmt("%.2f", r->work.max);
}

// Where the working-range maximum of a row lies.
std::string worstWork(const DeviationReport& rep, const char* name)
{
    const DevRow* r = findRow(rep, name);
    if (r == nullptr || r->work.n == 0) return "-";
    return worstAt(r->work);
}

// The largest working-range deviation of the four saturated transport fits.
std::string transportMax(const DeviationReport& rep)
{
    double worst = -1.0;
    for (const char* name : {"liquid viscosity", "vapour viscosity", "liquid conductivity", "vapour conductivity"}) {
        const DevRow* r = findRow(rep, name);
        if (r != nullptr && r->work.n > 0) worst = std::max(worst, r->work.max);
    }
    return worst < 0 ? "-" : fmt("%.2f", worst);
}

}  // namespace

std::string recordSection(const DeviationReport& r)
{
    std::ostringstream o;
    o << "\n## " << r.record << "\n\n"
      << "Tables `" << r.table << "`: saturation " << fmt("%g", r.tlo) << ".." << fmt("%g", r.thi) << " degC ("
      << r.satRows << " rows), superheated " << r.supRows << " rows; working range " << fmt("%g", r.wlo) << ".."
      << fmt("%g", r.whi) << " degC.\n\n"
      << "| property | unit | working range: max | mean | at degC | record range | max | mean | at degC | "
         "not counted |\n"
      << "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |\n";
    for (const DevRow& row : r.rows) {
        o << "| " << row.property << " | " << (row.relative ? "%" : "abs") << " | ";
        // where the largest deviation lies, unless it is nothing but rounding
        auto at = [](const DevStat& st) { return st.max < 5e-4 ? std::string("-") : worstAt(st); };
        if (row.work.n > 0)
            o << fmt("%.3f", row.work.max) << " | " << fmt("%.3f", row.work.mean()) << " | " << at(row.work);
        else
            o << "- | - | -";
        o << " | ";
        if (row.saturated)
            o << fmt("%g", row.lo) << ".." << fmt("%g", row.hi);
        else
            o << "table grid";
        o << " | ";
        if (row.full.n > 0)
            o << fmt("%.3f", row.full.max) << " | " << fmt("%.3f", row.full.mean()) << " | " << at(row.full);
        else
            o << "- | - | -";
        o << " | " << (row.failed > 0 ? std::to_string(row.failed) : "") << " |\n";
    }
    return o.str();
}

bool writeAccuracyReport(const std::string& path, const std::vector<DeviationReport>& reports,
                         const std::vector<std::string>& notes, std::string& error, const std::string& appendix)
{
    std::ostringstream o;
    o << "# Property accuracy of the fitted records\n\n"
         "Generated by `tools/propfit` (see tools/README.md); do not edit by hand. Regenerate with\n\n"
         "    build/debug/tools/propfit --refdata ../shared/refdata --report docs/property-accuracy.md\n\n"
         "Each MH0 coefficient record of `hxlib/src/marhou0/marhou0_records.cpp` is compared, through the\n"
         "model's own routines with range checks on, with the reference property tables it was fitted\n"
         "to (multiparameter reference equations of state and the reference transport correlations,\n"
         "IIR reference state). Deviations are relative in per cent, or absolute in kJ/kg and\n"
         "kJ/(kg K) where marked. *Working range*: from -60 degC (or the lowest tabulated\n"
         "temperature) to 10 K below the critical temperature; *record range*: the record's whole\n"
         "saturation range `tsatmin`..`tsatmax` as far as the tables reach (below -70 degC from the\n"
         "low-temperature tables). Superheated rows: the dense grid of saturation temperatures from\n"
         "-50 degC to 10 K below the critical temperature with 2 to 120 K of superheat (ammonia 160 K);\n"
         "their working range is the superheat up to 100 K (ammonia 160 K), and \"at\" gives the\n"
         "saturation temperature and superheat of the worst row. *Superheated enthalpy rise*: the\n"
         "enthalpy difference at one pressure from the least superheated row (2 K) to every other row.\n"
         "A model call that leaves a status word (for example the heat capacities, which take\n"
         "differences 2.5 K beyond the saturation limits) is not counted; the number is shown.\n\n";
    o << "## Summary (working range, largest deviation in %)\n\n"
         "| record | tables | working range degC | saturation pressure | liquid density | enthalpy of "
         "vaporisation | superheated density | superheated enthalpy rise (worst Tsat/superheat) | transport fits |\n"
         "| --- | --- | --- | --- | --- | --- | --- | --- | --- |\n";
    for (const DeviationReport& r : reports) {
        std::string ps = workMax(r, "saturation pressure");
        if (ps == "-") ps = workMax(r, "saturation pressure (mean of both)") + " (mean of bubble and dew)";
        o << "| " << r.record << " | " << r.table << " | " << fmt("%g", r.wlo) << ".." << fmt("%g", r.whi) << " | "
          << ps << " | " << workMax(r, "saturated-liquid density") << " | " << workMax(r, "enthalpy of vaporisation")
          << " | " << workMax(r, "superheated density") << " | " << workMax(r, "superheated enthalpy rise") << " ("
          << worstWork(r, "superheated enthalpy rise") << ") | " << transportMax(r) << " |\n";
    }
    o << "\nTargets: saturation pressure 0.5 %, liquid density and enthalpy of vaporisation 1.5 %,\n"
         "superheated density 0.5 %, superheated enthalpy rise 1 %, transport fits 5 %. \"-\": the\n"
         "tables hold no such values.\n";
    if (!notes.empty()) {
        o << "\n";
        for (const std::string& n : notes) o << n << "\n";
    }
    for (const DeviationReport& r : reports) o << recordSection(r);
    o << appendix;
    return writeTextFile(path, o.str(), error);
}
