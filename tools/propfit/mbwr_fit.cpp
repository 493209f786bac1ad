/*
 * Fits the liquid-density, transport and surface-tension coefficients of the MBWR records to
 * reference tables, and measures how far the adapter then lies from those tables. loadData gathers
 * one fluid's tables, fitRecord writes coefficients into a trial record, and deviations evaluates
 * the adapter against the same tables for the console or Markdown report. The link between these
 * steps is the adapter's current record: useRecord installs a pointer to the trial, and fitLinear
 * changes coefficients behind that pointer between model calls. The trial must therefore outlive
 * its use and be detached with MBWRUseRecord(nullptr) afterwards. mbwrCommand works on copies of
 * the compiled records and writes source only after each selected record has succeeded.
 */
#include "mbwr_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "hxlib_core.h"
#include "lsq.h"
#include "mbwr/mbwr.h"
#include "table.h"
#include "textfile.h"

namespace {

// The tables and the transport and surface-tension routines use degrees Celsius, the thermodynamic
// routines kelvin; this offset is added only for the latter.
constexpr double kT0 = 273.15;
constexpr int kTerms = 5;  // coefficients of every fit

// The fluids with reference tables. Surface tension: R290's constant is
// given; the others are fitted to surface_tension.csv.
struct MbwrFluid {
    // `record` is matched against the compiled record's name; `table` is both the CSV file stem
    // and the first field of the lines in surface_tension.csv.
    const char* record;
    const char* table;
    bool fitSigma;
};
const MbwrFluid kFluids[] = {
    {"R290", "R290", false},
    {"R600", "R600", true},
    {"R600a", "R600a", true},
    {"R1270", "R1270", true},
};

const MbwrFluid* findFluid(const std::string& record)
{
    // The result points into the static table. Null is a normal answer: mbwrCommand uses it to
    // pass over records without reference tables.
    for (const MbwrFluid& f : kFluids)
        if (record == f.record) return &f;
    return nullptr;
}

struct SatRow {
    // Units are those of the comparisons: t in degC, p in Pa (the liquid column, so 5 bar is
    // stored as 500000), densities in kg/m3, enthalpies in kJ/kg, viscosities in Pa s and
    // conductivities in W/(m K).
    double t, p, rhol, rhov, hl, hv, dvl, dvv, tcl, tcv;
};
struct SupRow {
    // The state itself is (t, p), in degC and Pa; tsat only says which part of the report the row
    // belongs to.
    double tsat, superheat, t, p, rho, h;
};
struct Data {
    std::vector<SatRow> sat;               // saturation_low/ then saturation/, by T
    std::vector<SupRow> sup;               // superheated_dense/
    std::vector<std::pair<double, double>> sigma;  // degC, N/m
};

bool readTable(const std::string& path, RefTable& t, std::string& error, bool optional = false)
{
    std::ifstream probe(path);
    // A missing optional table counts as success and leaves `t` as it was, so an empty one simply
    // adds no rows. For a required table readRefTable reports the failure.
    if (!probe && optional) return true;
    return readRefTable(path, t, error);
}

bool loadData(const std::string& refdir, const MbwrFluid& fl, Data& d, std::string& error)
{
    RefTable low, sat, sup;
    if (!readTable(refdir + "/saturation_low/" + fl.table + ".csv", low, error, true) ||
        !readTable(refdir + "/saturation/" + fl.table + ".csv", sat, error) ||
        !readTable(refdir + "/superheated_dense/" + fl.table + ".csv", sup, error))
        return false;
    // The low-temperature table goes first and so wins where the two overlap: if it ends at -50
    // degC and the other starts at -60, the second table's rows up to and including -50 are
    // dropped.
    for (const RefTable* t : {&low, &sat}) {
        for (size_t i = 0; i < t->rows.size(); ++i) {
            SatRow r{t->at(i, "T_C"),           t->at(i, "p_liq_bar") * 1e5, t->at(i, "rho_liq_kg_m3"),
                     t->at(i, "rho_vap_kg_m3"), t->at(i, "h_liq_kJ_kg"),     t->at(i, "h_vap_kJ_kg"),
                     t->at(i, "visc_liq_Pa_s"), t->at(i, "visc_vap_Pa_s"),   t->at(i, "cond_liq_W_mK"),
                     t->at(i, "cond_vap_W_mK")};
            // Keeps temperatures strictly rising without duplicates. fitTransport and deviations
            // take front() and back() as the ends of the range.
            if (d.sat.empty() || r.t > d.sat.back().t) d.sat.push_back(r);
        }
    }
    for (size_t i = 0; i < sup.rows.size(); ++i)
        d.sup.push_back({sup.at(i, "Tsat_C"), sup.at(i, "superheat_K"), sup.at(i, "T_C"), sup.at(i, "p_bar") * 1e5,
                         sup.at(i, "rho_kg_m3"), sup.at(i, "h_kJ_kg")});
    std::ifstream st(refdir + "/surface_tension.csv");
    if (!st) {
        error = "cannot read " + refdir + "/surface_tension.csv";
        return false;
    }
    std::string line;
    // The comma belongs to the key: without it the prefix "R600" would also accept the lines of
    // R600a.
    const std::string prefix = std::string(fl.table) + ",";
    while (std::getline(st, line)) {
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        double t = 0, s = 0;
        // Lines that do not hold two numbers after the prefix are skipped silently; the check
        // below only demands that at least one was read.
        if (std::sscanf(line.c_str() + prefix.size(), "%lf,%lf", &t, &s) == 2) d.sigma.emplace_back(t, s);
    }
    // Later steps call front() and back() on the saturation and surface-tension rows, so empty
    // sets must stop here. The optional low table is not required by itself.
    if (d.sat.empty() || d.sup.empty() || d.sigma.empty()) {
        error = std::string("incomplete reference tables for ") + fl.table;
        return false;
    }
    return true;
}

const MBWRConstRecord* compiledRecord(const char* name)
{
    for (const MBWRConstRecord& r : mbwrRecords)
        if (std::strcmp(r.name, name) == 0) return &r;
    return nullptr;
}

// Makes `rec` the current pure fluid: selection by its table index, then the
// trial record in place of the compiled one.
void useRecord(const MBWRConstRecord& rec)
{
    // Range checks are on during fitting as well as reporting, which is why each fit's form and
    // limits are stored in the record before its model is called.
    R_SetInputCheck(1);
    R_SelRefr(rec.id);
    MBWRUseRecord(&rec);
}

// --- fitting through the adapter ------------------------------------------------------

// One fit that is linear in its coefficients after a transformation of the
// model value: `coef` points into the trial record, `model` evaluates the
// adapter at x, `logForm` compares logarithms (exponential forms), else
// relative values.
bool fitLinear(double* coef, const std::vector<double>& xs, const std::vector<double>& ref,
               const std::vector<double>& weight, const std::function<double(double)>& model, bool logForm,
               const char* what, std::string& error)
{
    // The exponential forms have a value at zero coefficients (their unit
    // scale); the linear ones are measured from zero.
    std::fill(coef, coef + kTerms, 0.0);
    // Stays zero for the linear forms, so the expressions below serve both kinds: a plain
    // difference here, a ratio to the zero-coefficient value in log form.
    std::vector<double> base(xs.size(), 0.0);
    if (logForm)
        for (size_t i = 0; i < xs.size(); ++i) base[i] = model(xs[i]);
    // One row for each point and one column for each coefficient; column k is the response of the
    // model to coefficient k alone.
    std::vector<std::vector<double>> A(xs.size(), std::vector<double>(kTerms));
    // Each column from a coefficient small enough that the exponential
    // forms stay finite over the whole range.
    double xmax = 1.0;
    // Starts at 1 so that the negative powers below never exceed 1, even when all x are small.
    for (double x : xs) xmax = std::max(xmax, std::fabs(x));
    for (int k = 0; k < kTerms; ++k) {
        // For a polynomial in x this keeps the trial term at or below 1 in size. With xmax = 80
        // and k = 2 the unit is 1/6400, and x = 80 gives an exponent of 1 instead of 6400.
        const double unit = std::pow(xmax, -k);
        coef[k] = unit;
        for (size_t i = 0; i < xs.size(); ++i) {
            const double v = model(xs[i]);
            // Dividing by the unit restores the column for a coefficient of 1. For a form s·exp(c0
            // + c1·x) the base is s, the ratio removes it, and column 1 becomes x itself.
            A[i][static_cast<size_t>(k)] = (logForm ? std::log(v / base[i]) : v - base[i]) / unit;
        }
        // Back to zero before the next column, which must see its own coefficient only.
        coef[k] = 0.0;
    }
    std::vector<double> b(xs.size()), w(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        b[i] = logForm ? std::log(ref[i] / base[i]) : ref[i] - base[i];
        // A difference of logarithms is already a relative error. The linear residual is divided
        // by the reference to become one, so 6 in 600 counts as much as 5 in 500. References must
        // be positive in log form and nonzero otherwise.
        w[i] = logForm ? weight[i] : weight[i] / ref[i];
    }
    std::vector<double> c;
    // On failure the record keeps the zeros left by the column loop, not its former coefficients.
    if (!solveLeastSquares(A, b, w, c)) {
        error = std::string("no fit of ") + what;
        return false;
    }
    // Writes into the record the adapter is using, so the model calls in the check below already
    // see the solution.
    std::copy(c.begin(), c.end(), coef);
    // The adapter must give what the linear problem predicts.
    for (size_t i = 0; i < xs.size(); ++i) {
        double pred = 0.0;
        for (int k = 0; k < kTerms; ++k) pred += A[i][static_cast<size_t>(k)] * c[static_cast<size_t>(k)];
        const double got = logForm ? std::log(model(xs[i]) / base[i]) : model(xs[i]) - base[i];
        // Written as a negated comparison so that a NaN from the adapter also fails. The tolerance
        // is absolute for small values and relative for large ones: a prediction of 600 may differ
        // by about 6e-6.
        if (!(std::fabs(got - pred) <= 1e-8 * (1.0 + std::fabs(pred)))) {
            error = std::string("the adapter does not reproduce the fit of ") + what;
            return false;
        }
    }
    return true;
}

// Rows from -50 to 50 degC weigh three times the others.
double rowWeight(double t)
{
    return t >= -50.0 && t <= 50.0 ? 3.0 : 1.0;
}

// The transport fits: rows of the duty range, -50 degC to 15 K below the
// critical temperature (tc, degC), weigh three times the others, rows within
// 10 K of it (the vapour conductivity's critical rise, which the polynomial
// cannot follow) a tenth.
double transportWeight(double t, double tc)
{
    // Tested first because it overrides the other weights. With tc = 100: 91 degC gives 0.1, 90
    // gives 1, 85 gives 3, 86 gives 1 and -60 gives 1.
    if (t > tc - 10.0) return 0.1;
    return t >= -50.0 && t <= tc - 15.0 ? 3.0 : 1.0;
}

// `form` is what the adapter reads from the record, `logForm` how fitLinear compares; they must
// agree, and the callers pair 0 with false and 1 with true. The column needs at least one finite
// value, since the range is taken from its first and last usable rows.
bool fitTransport(MHSatFit& fit, int form, const Data& d, double tc, double SatRow::*column, double (*fn)(double),
                  bool logForm, const char* what, std::string& error)
{
    std::vector<double> xs, ref, w;
    for (const SatRow& r : d.sat) {
        // Gaps in the table are left out before the limits are set, so the stored range covers
        // only temperatures that had a value for this property.
        if (!std::isfinite(r.*column)) continue;
        xs.push_back(r.t);
        ref.push_back(r.*column);
        w.push_back(transportWeight(r.t, tc));
    }
    // The header fields go in before fitLinear, whose first model call already evaluates this fit
    // through the trial record.
    fit.form = form;
    fit.n = kTerms;
    fit.tmin = xs.front();
    fit.tmax = xs.back();
    return fitLinear(fit.c, xs, ref, w, fn, logForm, what, error);
}

bool fitRecord(const MbwrFluid& fl, const Data& d, MBWRConstRecord& rec, std::string& error)
{
    // Stays installed when this function returns, whether it succeeds or fails; the caller goes on
    // to deviations or detaches it.
    useRecord(rec);
    // Saturated-liquid density, rho/rhoc a quartic in (1 - T/tcrit)^(1/3).
    std::vector<double> Ts, rho, w;
    for (const SatRow& r : d.sat) {
        Ts.push_back(r.t + kT0);
        rho.push_back(r.rhol);
        w.push_back(rowWeight(r.t));
    }
    // The adapter returns a volume, but it is the density that is linear in the coefficients,
    // hence the reciprocal. Temperatures here are in kelvin.
    if (!fitLinear(rec.rholiq, Ts, rho, w, [](double T) { return 1.0 / VsatliqT_MBWR(T); }, false,
                   "the liquid density", error))
        return false;
    // The critical temperature is passed in degC, as transportWeight expects. The chain stops at
    // the first failure, so `error` names the fit that failed.
    if (!fitTransport(rec.tcliq, 0, d, rec.tcrit - kT0, &SatRow::tcl, TCsatliqT_MBWR, false, "the liquid conductivity", error) ||
        !fitTransport(rec.tcgas, 1, d, rec.tcrit - kT0, &SatRow::tcv, TCsatgasT_MBWR, true, "the vapour conductivity", error) ||
        !fitTransport(rec.dvliq, 1, d, rec.tcrit - kT0, &SatRow::dvl, DVsatliqT_MBWR, true, "the liquid viscosity", error) ||
        !fitTransport(rec.dvgas, 1, d, rec.tcrit - kT0, &SatRow::dvv, DVsatgasT_MBWR, true, "the vapour viscosity", error))
        return false;
    // Surface tension c0 (1 - T/tcrit)^(11/9) in mN/m: c0 is the mean ratio of
    // the tabulated values to the form with c0 = 1, in logarithms.
    rec.stliq.form = 1;
    // Only c[0] takes part in this form. The limits come from the first and last rows in file
    // order, so surface_tension.csv must list a fluid by rising temperature. For a fluid with a
    // given constant only form, count and limits are set.
    rec.stliq.n = 1;
    rec.stliq.tmin = d.sigma.front().first;
    rec.stliq.tmax = d.sigma.back().first;
    if (fl.fitSigma) {
        std::fill(rec.stliq.c, rec.stliq.c + 5, 0.0);
        // With a constant of 1 the adapter returns the bare temperature shape, and each table
        // value divided by it is that row's own estimate of c0.
        rec.stliq.c[0] = 1.0;
        double sum = 0.0;
        int n = 0;
        for (const auto& q : d.sigma) {
            // At the critical temperature the form reaches zero and above it the base is negative,
            // so no ratio or logarithm can be taken.
            if (q.first + kT0 >= rec.tcrit) continue;
            sum += std::log(q.second / STsatliqT_MBWR(q.first));
            ++n;
        }
        if (n == 0) {
            error = "no surface tension below the critical temperature";
            return false;
        }
        // The exponential of a mean logarithm is the geometric mean, which balances relative
        // errors: ratios of 50 and 52 give √2600, about 50.99.
        rec.stliq.c[0] = std::exp(sum / n);
    }
    return true;
}

// --- deviations -----------------------------------------------------------------------------------

struct Stat {
    int n = 0, failed = 0;
    // `max` keeps the sign of the deviation largest in size, and `at` is where it occurred: -3
    // followed by 2 leaves -3. `sum` adds magnitudes, so errors of opposite sign do not cancel in
    // the mean.
    double max = 0, sum = 0, at = 0;
    void add(double dev, double where)
    {
        ++n;
        sum += std::fabs(dev);
        if (std::fabs(dev) > std::fabs(max)) {
            max = dev;
            at = where;
        }
    }
    double mean() const { return n ? sum / n : 0.0; }
};

struct Row {
    std::string property;
    bool relative;
    // `work` holds the points inside the working range, `full` every counted point including
    // those. Failures are recorded in `full` only.
    Stat work, full;
};

struct Report {
    std::string record;
    double tlo = 0, thi = 0;
    std::vector<Row> rows;
};

// Both ends are included. These bounds only sort points for the reports; the fits are weighted by
// the separate ranges in rowWeight and transportWeight.
constexpr double kWorkLo = -60.0, kWorkHi = 60.0;

// The value of one adapter call with a clean status word; NaN when it left one.
double call(const std::function<double()>& f)
{
    // Cleared before each call so that a status left by an earlier refused point is not charged to
    // this one.
    hxlibStatus = 0;
    const double v = f();
    return hxlibStatus == 0 && std::isfinite(v) ? v : NAN;
}

void addRow(Report& rep, const char* name, bool relative, const std::vector<std::pair<double, double>>& points,
            const std::function<double(double)>& model)
{
    Row row{name, relative, {}, {}};
    for (const auto& q : points) {
        // A gap in the table is not a failure of the adapter, so it is skipped without being
        // counted.
        if (!std::isfinite(q.second)) continue;
        const double m = call([&] { return model(q.first); });
        if (!std::isfinite(m)) {
            ++row.full.failed;
            continue;
        }
        // Percent or plain difference: a model value of 102 against 100 gives 2 when relative, and
        // also 2, in the property's own unit, when not.
        const double dev = relative ? 100.0 * (m / q.second - 1.0) : m - q.second;
        row.full.add(dev, q.first);
        if (q.first >= kWorkLo && q.first <= kWorkHi) row.work.add(dev, q.first);
    }
    rep.rows.push_back(row);
}

Report deviations(const Data& d, const MBWRConstRecord& rec)
{
    useRecord(rec);
    Report rep;
    rep.record = rec.name;
    rep.tlo = d.sat.front().t;
    rep.thi = d.sat.back().t;
    auto column = [&](double SatRow::*c) {
        std::vector<std::pair<double, double>> v;
        for (const SatRow& r : d.sat) v.emplace_back(r.t, r.*c);
        return v;
    };
    addRow(rep, "saturation pressure", true, column(&SatRow::p), [](double t) { return PsatliqT_MBWR(t + kT0); });
    std::vector<std::pair<double, double>> dh;
    // If either enthalpy is missing the difference is NaN, and addRow leaves the point out.
    for (const SatRow& r : d.sat) dh.emplace_back(r.t, r.hv - r.hl);
    addRow(rep, "enthalpy of vaporisation", true, dh, [](double t) { return DHlqgsT_MBWR(t + kT0) / 1e3; });
    // Compared as a difference because the zero of enthalpy is a convention; a percentage would
    // depend on the chosen reference state.
    addRow(rep, "saturated-liquid enthalpy (kJ/kg)", false, column(&SatRow::hl),
           [](double t) { return HsatliqT_MBWR(t + kT0) / 1e3; });
    addRow(rep, "saturated-liquid density", true, column(&SatRow::rhol),
           [](double t) { return 1.0 / VsatliqT_MBWR(t + kT0); });
    addRow(rep, "saturated-vapour density", true, column(&SatRow::rhov),
           [](double t) { return 1.0 / VsatgasT_MBWR(t + kT0); });
    // Superheated rows: by saturation temperature, the state's T and p.
    auto supRow = [&](const char* name, double SupRow::*c, double scale, auto fn) {
        Row row{name, true, {}, {}};
        for (const SupRow& r : d.sup) {
            // `scale` brings the adapter's result to the table's unit: 1e3 turns J/kg into kJ/kg,
            // while the density needs none.
            const double m = call([&] { return fn(r.t + kT0, r.p) / scale; });
            if (!std::isfinite(m)) {
                ++row.full.failed;
                continue;
            }
            const double dev = 100.0 * (m / (r.*c) - 1.0);
            row.full.add(dev, r.tsat);
            // Sorted by saturation temperature, not by the gas temperature: a row at 130 degC with
            // 80 K of superheat has tsat 50 and lies in the working range.
            if (r.tsat >= kWorkLo && r.tsat <= kWorkHi) row.work.add(dev, r.tsat);
        }
        rep.rows.push_back(row);
    };
    supRow("superheated enthalpy", &SupRow::h, 1e3, [](double T, double p) { return HgasTP_MBWR(T, p); });
    supRow("superheated density", &SupRow::rho, 1.0, [](double T, double p) { return 1.0 / VgasTP_MBWR(T, p); });
    // These routines are passed without the kelvin offset, exactly as fitTransport evaluated them.
    addRow(rep, "liquid viscosity (fit)", true, column(&SatRow::dvl), DVsatliqT_MBWR);
    addRow(rep, "vapour viscosity (fit)", true, column(&SatRow::dvv), DVsatgasT_MBWR);
    addRow(rep, "liquid conductivity (fit)", true, column(&SatRow::tcl), TCsatliqT_MBWR);
    addRow(rep, "vapour conductivity (fit)", true, column(&SatRow::tcv), TCsatgasT_MBWR);
    addRow(rep, "surface tension", true, d.sigma, STsatliqT_MBWR);
    // Detaches the record before returning, because it belongs to the caller and may not live as
    // long as the adapter's pointer.
    MBWRUseRecord(nullptr);
    return rep;
}

std::string fmt(const char* f, double v)
{
    // `f` must hold exactly one conversion for a double; longer text would be cut to 63
    // characters.
    char buf[64];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}

const Row* findRow(const Report& r, const char* name)
{
    // Matches the exact property strings given in deviations. Renaming a row there without
    // changing the lookups in markdown turns its summary cell into a dash, or drops it from the
    // transport maximum.
    for (const Row& row : r.rows)
        if (row.property == name) return &row;
    return nullptr;
}

std::string workMax(const Report& r, const char* name)
{
    const Row* row = findRow(r, name);
    return row && row->work.n ? fmt("%.2f", std::fabs(row->work.max)) : "-";
}

std::string markdown(const std::vector<Report>& reports)
{
    // The prose is fixed text. Its fluids, working range and R290 constant are not taken from
    // kFluids, kWorkLo, kWorkHi or the records, so a change there must be repeated here.
    std::ostringstream o;
    o << "\n# Property accuracy of the MBWR adapter\n\n"
         "R290, R600, R600a and R1270 through the adapter's routines (range checks on) against the\n"
         "reference tables (saturation_low/, saturation/, superheated_dense/, surface_tension.csv).\n"
         "The thermodynamic properties are the mixture package's Soave-Redlich-Kwong equation with the\n"
         "component data it holds; nothing thermodynamic is fitted. Fitted by `tools/propfit --model mbwr`:\n"
         "the saturated-liquid density (rho/rhoc a quartic in (1 - T/Tc)^(1/3), which replaces the\n"
         "cubic's liquid root, 5 to 20 % too light), the saturated transport fits and the surface-tension\n"
         "constants of R600, R600a and R1270 (R290's 51.2084 mN/m is given). Working range: saturation\n"
         "temperatures -60 to 60 degC (superheated rows: their saturation temperature, 2 to 120 K of\n"
         "superheat). R50, R170 and R728 have no reference tables: their transport fits are empty and\n"
         "answer \"Not available\".\n\n"
         "## Summary (working range, largest deviation in %)\n\n"
         "| record | saturation pressure | enthalpy of vaporisation | superheated enthalpy | "
         "liquid density | transport fits | surface tension |\n| --- | --- | --- | --- | --- | --- | --- |\n";
    for (const Report& r : reports) {
        // One cell stands for the worst of the four transport fits. It starts at zero, so with no
        // usable row it reads 0.00, where workMax would give a dash.
        double tmax = 0.0;
        for (const char* n : {"liquid viscosity (fit)", "vapour viscosity (fit)", "liquid conductivity (fit)",
                              "vapour conductivity (fit)"}) {
            const Row* row = findRow(r, n);
            if (row && row->work.n) tmax = std::max(tmax, std::fabs(row->work.max));
        }
        o << "| " << r.record << " | " << workMax(r, "saturation pressure") << " | "
          << workMax(r, "enthalpy of vaporisation") << " | " << workMax(r, "superheated enthalpy") << " | "
          << workMax(r, "saturated-liquid density") << " | " << fmt("%.2f", tmax) << " | "
          << workMax(r, "surface tension") << " |\n";
    }
    o << "\nTargets of the equation (what SRK with these data can do): saturation pressure about 2.5 %,\n"
         "enthalpy of vaporisation about 4.5 %, superheated enthalpy about 2 %; of the fits: liquid\n"
         "density 1 %, transport 5 %.\n";
    for (const Report& r : reports) {
        o << "\n## " << r.record << " (MBWR)\n\nSaturation rows " << fmt("%g", r.tlo) << ".." << fmt("%g", r.thi)
          << " degC.\n\n| property | unit | working range: max | mean | at degC | whole table: max | mean | "
             "at degC | not counted |\n| --- | --- | --- | --- | --- | --- | --- | --- | --- |\n";
        for (const Row& row : r.rows) {
            o << "| " << row.property << " | " << (row.relative ? "%" : "abs") << " | ";
            // Three cells are written for each range even when it has no points, which keeps the
            // row in step with the nine-column header.
            for (const Stat* s : {&row.work, &row.full}) {
                if (s->n)
                    o << fmt("%.3f", s->max) << " | " << fmt("%.3f", s->mean()) << " | " << fmt("%g", s->at) << " | ";
                else
                    o << "- | - | - | ";
            }
            o << (row.full.failed ? std::to_string(row.full.failed) : "") << " |\n";
        }
    }
    return o.str();
}

void printReport(const Report& r)
{
    std::printf("%s (working range %g..%g degC; whole table %g..%g degC)\n", r.record.c_str(), kWorkLo, kWorkHi,
                r.tlo, r.thi);
    // The text for uncounted points is a temporary string whose c_str() stays valid until printf
    // returns, so it must be built inside the call. A range without points prints zeros here, not
    // dashes.
    for (const Row& row : r.rows)
        std::printf("  %-36s %s work max %8.3f at %6g mean %7.3f | all max %8.3f at %6g mean %7.3f%s\n",
                    row.property.c_str(), row.relative ? "%  " : "abs", row.work.max, row.work.at,
                    row.work.mean(), row.full.max, row.full.at, row.full.mean(),
                    row.full.failed ? (" (" + std::to_string(row.full.failed) + " not counted)").c_str() : "");
}

// --- the record source -----------------------------------------------------------------------

std::string numbers(const double* v, int n)
{
    std::string s = "{";
    for (int i = 0; i < n; ++i) s += (i ? ", " : "") + shortestNumber(v[i]);
    return s + "}";
}

std::string fitText(const MHSatFit& f)
{
    // The order is that of the members of MHSatFit, since the text is a positional initialiser.
    // All five coefficients are written whatever n is, so a surface-tension fit with n = 1 still
    // lists five.
    return "{" + std::to_string(f.form) + ", " + shortestNumber(f.tmin) + ", " + shortestNumber(f.tmax) + ", " +
           std::to_string(f.n) + ", " + numbers(f.c, 5) + "}";
}

std::string recordText(const MBWRConstRecord& r)
{
    // Written as a positional initialiser: the sequence must follow the member order of
    // MBWRConstRecord, and a new or moved member needs the same change here.
    std::ostringstream o;
    // Adds the quotes but escapes nothing, so the record's strings must not contain quotes or
    // backslashes.
    auto str = [](const char* s) { return std::string("\"") + s + "\""; };
    o << "    {\n        " << r.id << ", " << str(r.name) << ", " << str(r.description) << ", " << str(r.code) << ", "
      << str(r.formula) << ", " << r.spare1 << ", " << r.tpindex << ", " << numbers(r.spare2, 4) << ",\n"
      << "        // kijn2, kijn2b, molw, tcrit, acentric, dipole, pcrit, zcrit, tboil, tsatmin\n        "
      << shortestNumber(r.kijn2) << ", " << shortestNumber(r.kijn2b) << ", " << shortestNumber(r.molw) << ", "
      << shortestNumber(r.tcrit) << ", " << shortestNumber(r.acentric) << ", " << shortestNumber(r.dipole) << ", "
      << shortestNumber(r.pcrit) << ", " << shortestNumber(r.zcrit) << ", " << shortestNumber(r.tboil) << ", "
      << shortestNumber(r.tsatmin) << ",\n"
      << "        // antoine, spare3, spare4, spare5, tlimits\n        " << numbers(r.antoine, 5) << ", "
      << r.spare3 << ", " << numbers(r.spare4, 7) << ", " << numbers(r.spare5, 2) << ",\n        "
      << numbers(r.tlimits, 10) << ",\n"
      << "        " << fitText(r.tcliq) << ",  // tcliq\n"
      << "        " << fitText(r.tcgas) << ",  // tcgas\n"
      << "        " << fitText(r.dvliq) << ",  // dvliq\n"
      << "        " << fitText(r.dvgas) << ",  // dvgas\n"
      << "        " << fitText(r.stliq) << ",  // stliq\n"
      << "        " << numbers(r.rholiq, 5) << ",  // rholiq\n    },\n";
    return o.str();
}

bool writeSource(const std::string& path, const std::vector<MBWRConstRecord>& recs, std::string& error)
{
    std::ostringstream o;
    o << "// The seven records of the MBWR adapter, in its table order. Generated by\n"
         "// tools/propfit (--model mbwr): the saturated-liquid density, transport and\n"
         "// surface-tension fits of R290, R600, R600a and R1270 are fitted to reference\n"
         "// property tables (R290's surface-tension constant 51.2084 mN/m is given; the\n"
         "// others are fitted to the tabulated surface tensions, the correlations of\n"
         "// Mulero, Cachadina and Parra, J. Phys. Chem. Ref. Data 41 (2012) 043105). R50,\n"
         "// R170 and R728 have no tables: their fits are empty. Edit the shapes here, then\n"
         "// refit.\n"
         "#include \"mbwr/mbwr.h\"\n\n"
         "const MBWRConstRecord mbwrRecords[kMBWRRecordCount] = {\n";
    // Every record is written, including those without tables or not selected, because the array
    // must hold kMBWRRecordCount entries in the adapter's order.
    for (const MBWRConstRecord& r : recs) o << recordText(r);
    o << "};\n";
    return writeTextFile(path, o.str(), error);
}

}  // namespace

std::string mbwrRecordList()
{
    std::string s;
    for (const MbwrFluid& f : kFluids) s += std::string(f.record) + " (MBWR, tables " + f.table + ")\n";
    return s;
}

int mbwrCommand(const std::string& refdir, const std::string& record, bool all, bool fit, const std::string& out)
{
    // A working copy: the fits alter these records while the compiled table stays as it is.
    // Records passed over in the loop keep their compiled values for writeSource.
    std::vector<MBWRConstRecord> recs(mbwrRecords, mbwrRecords + kMBWRRecordCount);
    for (MBWRConstRecord& rec : recs) {
        const MbwrFluid* fl = findFluid(rec.name);
        // With `all` set, the name in `record` is not consulted.
        if (fl == nullptr || (!all && record != rec.name)) continue;
        Data d;
        std::string error;
        // The order matters: fitRecord needs the loaded rows, and without `fit` it is not called,
        // so the deviations describe the compiled coefficients.
        if (!loadData(refdir, *fl, d, error) || (fit && !fitRecord(*fl, d, rec, error))) {
            std::fprintf(stderr, "propfit: %s: %s\n", rec.name, error.c_str());
            // fitRecord may have left the adapter pointing into `recs`, which is destroyed on
            // return. Leaving here also means that no source file is written after a failed
            // record.
            MBWRUseRecord(nullptr);
            return 1;
        }
        printReport(deviations(d, rec));
    }
    if (!all && findFluid(record) == nullptr) {
        std::fprintf(stderr, "propfit: no MBWR record %s with reference tables\n", record.c_str());
        return 1;
    }
    // Reached only when the whole loop succeeded. Without `fit` this writes the compiled values
    // out again in the generated layout.
    if (!out.empty()) {
        std::string error;
        if (!writeSource(out, recs, error)) {
            std::fprintf(stderr, "propfit: %s\n", error.c_str());
            return 1;
        }
        std::printf("wrote %s\n", out.c_str());
    }
    return 0;
}

bool mbwrReportSection(const std::string& refdir, std::string& section, std::string& error)
{
    std::vector<Report> reports;
    for (const MbwrFluid& fl : kFluids) {
        // The report describes the compiled records directly, with no copy and no fit.
        const MBWRConstRecord* rec = compiledRecord(fl.record);
        Data d;
        if (rec == nullptr || !loadData(refdir, fl, d, error)) {
            // loadData did not run when the record is missing, so the message is set here;
            // otherwise its own message stands. `section` is assigned only after all fluids have
            // succeeded.
            if (rec == nullptr) error = std::string("no MBWR record ") + fl.record;
            return false;
        }
        reports.push_back(deviations(d, *rec));
    }
    section = markdown(reports);
    return true;
}
