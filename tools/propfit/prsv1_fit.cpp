// Fitting the PRSV1 records to reference tables, through the module's own
// routines on a trial record (PRSV1UseRecord): every linear group is fitted
// by evaluating the model with one coefficient at a time; kappa1 (and the
// interaction parameters of a blend that fits them) by damped Gauss-Newton
// steps on the model's enthalpy of vaporisation and vapour density.
#include "prsv1_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "gascorr.h"
#include "lsq.h"
#include "prsv1/prsv1.h"
#include "prsv1_fluids.h"
#include "table.h"
#include "recordtool.h"
#include "textfile.h"

namespace {

// Added to degC wherever a function takes kelvin. The table rows, the transport fits and the
// report ranges stay in degC, while the pressure, density and caloric routines are called in K.
constexpr double kT0 = 273.15;
// With critical pressures in kPa and kJ = kPa m3, this unit makes the co-volume terms in derive
// come out in m3/mol.
constexpr double kRu = 0.0083143;  // kJ/(mol K), as the module
// Reduced density up to which a gas row counts as dilute for the dilute fits.
constexpr double kDiluteMaxReducedDensity = 0.15;

// One row of a saturation table in the units the model is compared in. Bubble and dew pressure are
// kept apart because a blend boils and condenses at different pressures at one temperature. A cell
// may be non-finite, and the transport fits and the deviation loops skip such cells by column
// instead of dropping the row.
struct SatRow {
    double t;  // degC
    double pb, pd;  // kPa
    double rhol, rhov, hl, hv, sl, sv, cpl, cpv, visl, visv, condl, condv;
};

// One superheated state. tsat names the isobar group the row belongs to, and nonlinearResiduals
// relies on rows with the same tsat standing next to each other, the least superheated one first.
struct SupRow {
    double tsat, t, p;  // degC, degC, kPa
    double rho, h, s, cp, visc, cond;
};

struct StRow {
    double t, sigma;
};

// All the reference data of one blend. The readers append to these vectors, so a fresh Data is
// made for each record, and the order of the loads decides the order of the rows.
struct Data {
    std::vector<SatRow> sat;  // ascending in t
    std::vector<SupRow> sup;
    std::vector<StRow> st;
};

// Appends the rows with a temperature strictly under `below`, so that two tables can be joined in
// one vector without clearing it. Returns false with `error` set when the table cannot be read.
bool readSat(const std::string& path, double below, std::vector<SatRow>& out, std::string& error)
{
    RefTable t;
    if (!readRefTable(path, t, error)) return false;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        SatRow s{};
        s.t = t.at(r, "T_C");
        // Written as a negated comparison so that a NaN temperature is dropped along with the rows
        // at or above the limit.
        if (!(s.t < below)) continue;
        // Bar to kPa: 1.5 bar in the table becomes 150 kPa. The equation of state and the fitted
        // pressure curves work in kPa.
        s.pb = t.at(r, "p_liq_bar") * 100.0;
        s.pd = t.at(r, "p_vap_bar") * 100.0;
        s.rhol = t.at(r, "rho_liq_kg_m3");
        s.rhov = t.at(r, "rho_vap_kg_m3");
        s.hl = t.at(r, "h_liq_kJ_kg");
        s.hv = t.at(r, "h_vap_kJ_kg");
        s.sl = t.at(r, "s_liq_kJ_kgK");
        s.sv = t.at(r, "s_vap_kJ_kgK");
        s.cpl = t.at(r, "cp_liq_kJ_kgK");
        s.cpv = t.at(r, "cp_vap_kJ_kgK");
        s.visl = t.at(r, "visc_liq_Pa_s");
        s.visv = t.at(r, "visc_vap_Pa_s");
        s.condl = t.at(r, "cond_liq_W_mK");
        s.condv = t.at(r, "cond_vap_W_mK");
        out.push_back(s);
    }
    return true;
}

// Appends the superheated rows that are not yet in `out`. A state is identified by its exact pair
// of saturation and gas temperature, so when two tables overlap the one read first supplies the
// row.
bool readSup(const std::string& path, std::vector<SupRow>& out, std::string& error)
{
    RefTable t;
    if (!readRefTable(path, t, error)) return false;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        SupRow s{};
        s.tsat = t.at(r, "Tsat_C");
        s.t = t.at(r, "T_C");
        s.p = t.at(r, "p_bar") * 100.0;
        s.rho = t.at(r, "rho_kg_m3");
        s.h = t.at(r, "h_kJ_kg");
        s.s = t.at(r, "s_kJ_kgK");
        s.cp = t.at(r, "cp_kJ_kgK");
        s.visc = t.at(r, "visc_Pa_s");
        s.cond = t.at(r, "cond_W_mK");
        // Compares the parsed numbers exactly, which works because both tables give grid
        // temperatures that parse to the same double. Without the test, a state in both tables
        // would count twice in the ideal-gas and dilute-gas fits.
        const bool seen = std::any_of(out.begin(), out.end(),
                                      [&s](const SupRow& o) { return o.tsat == s.tsat && o.t == s.t; });
        if (!seen) out.push_back(s);
    }
    return true;
}

// The rows of surface_tension.csv for one fluid: fluid,T_C,sigma_N_per_m,source.
bool readSurfaceTension(const std::string& path, const char* fluid, std::vector<StRow>& out, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    // The comma belongs to the key, so that a fluid whose name merely begins with the wanted name
    // does not match. The header line and rows of other fluids fall out by the same test.
    const std::string key = std::string(fluid) + ",";
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) != 0) continue;
        std::istringstream cells(line.substr(key.size()));
        std::string t, sigma;
        if (!std::getline(cells, t, ',') || !std::getline(cells, sigma, ',')) continue;
        out.push_back({std::strtod(t.c_str(), nullptr), std::strtod(sigma.c_str(), nullptr)});
    }
    // A file that can be read but holds no row of the fluid is an error too, so callers may rely
    // on at least one row after success.
    if (out.empty()) {
        error = std::string("no surface tension of ") + fluid + " in " + path;
        return false;
    }
    return true;
}

bool loadData(const std::string& refdir, const Prsv1FitConfig& cfg, Data& d, std::string& error)
{
    // The full-mixture tables below the pseudo-pure ones, which start at -70 degC.
    if (!readSat(refdir + "/saturation_low/" + cfg.lowTable + ".csv", -70.0 - 1e-9, d.sat, error)) return false;
    // The limit of 1e300 lets every row through. This load has to follow the low-temperature one
    // to keep d.sat ascending; the low table stops strictly under -70 degC, so a row at exactly
    // -70 comes from this table alone.
    if (!readSat(refdir + "/saturation/" + cfg.table + ".csv", 1e300, d.sat, error)) return false;
    // Read ahead of the plain superheated table, so that the dense table's row is kept where both
    // hold the same state.
    if (!readSup(refdir + "/superheated_dense/" + cfg.table + ".csv", d.sup, error)) return false;
    if (!readSup(refdir + "/superheated/" + cfg.table + ".csv", d.sup, error)) return false;
    return readSurfaceTension(refdir + "/surface_tension.csv", cfg.table, d.st, error);
}

// ---- derived fields -------------------------------------------------------------

// The standard Peng-Robinson and Stryjek-Vera relations.
void derive(PRSV1ConstRecord& r)
{
    r.rgas = 8.3143 / r.molw;  // with the equation's Ru, so that cp = (dh/dT)p holds
    r.vcrit = 1.0 / r.rhocrit;
    // The sum is restarted on each call because derive runs again on the same record for every
    // trial set of acentric factors.
    r.bmix = 0.0;
    double mass = 0.0;
    // Molar mass of the mixture from the components, the divisor that turns mole fractions into
    // mass fractions below.
    for (int i = 0; i < kPRSV1Components; ++i) mass += r.xmole[i] * r.cmolw[i];
    for (int i = 0; i < kPRSV1Components; ++i) {
        const double Tc = r.ctc[i], pc = r.cpc[i], w = r.comega[i];
        r.ca[i] = 0.45724 * kRu * kRu * Tc * Tc / pc;
        r.bmix += r.xmole[i] * 0.07780 * kRu * Tc / pc;
        // kappa0 depends on the acentric factor alone. Whoever changes comega therefore has to
        // call derive again, as NonlinearSet::put does, or the alpha function keeps the old value.
        r.ckappa0[i] = 0.378893 + 1.4897153 * w - 0.17131848 * w * w + 0.0196554 * w * w * w;
        r.xmass[i] = r.xmole[i] * r.cmolw[i] / mass;
    }
    // r1 and r2 are the roots of the Peng-Robinson denominator: v^2 + 2bv - b^2 = (v - r1)(v -
    // r2). Their sum is -2b and their product -b^2, with r1 about 0.414 b and r2 about -2.414 b.
    r.r1 = (std::sqrt(2.0) - 1.0) * r.bmix;
    r.r2 = -(1.0 + std::sqrt(2.0)) * r.bmix;
}

// Acentric factor -log10(p(0.7 Tc)/pc) - 1 from a pure fluid's table, ln p
// interpolated linearly in 1/T.
bool acentricFromTable(const std::string& refdir, const char* table, double Tc, double pc, double& w,
                       std::string& error)
{
    std::vector<SatRow> rows;
    if (!readSat(refdir + "/saturation/" + table + ".csv", 1e300, rows, error)) return false;
    const double T7 = 0.7 * Tc;
    // Looks for the first pair of neighbouring rows that encloses 0.7 Tc, which needs rows in
    // ascending temperature. Writing i + 1 < size keeps an empty table from wrapping the unsigned
    // bound; such a table ends in the error below.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const double Ta = rows[i].t + kT0, Tb = rows[i + 1].t + kT0;
        if (T7 < Ta || T7 > Tb) continue;
        const double la = std::log(rows[i].pb), lb = std::log(rows[i + 1].pb);
        // The weight is 0 at the lower row and 1 at the upper one. ln p is nearly straight in 1/T,
        // so this loses far less between rows than interpolating p in T.
        const double lp = la + (lb - la) * (1.0 / T7 - 1.0 / Ta) / (1.0 / Tb - 1.0 / Ta);
        // pc has to be in kPa like the table pressure. A pressure of one tenth of pc gives
        // -log10(0.1) - 1 = 0, and one twentieth gives 1.301 - 1 = 0.301.
        w = -std::log10(std::exp(lp) / pc) - 1.0;
        return true;
    }
    error = std::string("0.7 Tc lies outside the table of ") + table;
    return false;
}

// ---- linear groups --------------------------------------------------------------

using Put = std::function<void(PRSV1ConstRecord&, const std::vector<double>&)>;

// Fits the n coefficients that `put` places into the record: the model is
// linear in them, so column k is `model` evaluated with coefficient k at 1
// and the others at 0. Checks that the fitted record reproduces the linear
// prediction.
bool fitLinear(PRSV1ConstRecord& rec, int n, const Put& put, const std::function<double(double)>& model,
               const std::vector<double>& xs, const std::vector<double>& ys, const std::vector<double>& ws,
               const char* what, std::string& error)
{
    // With fewer rows than coefficients the system has no unique solution. An empty selection, for
    // example a range without data, also ends here.
    if (xs.size() < static_cast<size_t>(n)) {
        error = std::string("too few rows for the ") + what + " fit";
        return false;
    }
    std::vector<std::vector<double>> A(xs.size(), std::vector<double>(static_cast<size_t>(n)));
    // The columns are built on a copy, so rec keeps its old coefficients until the solution is
    // known.
    PRSV1ConstRecord trial = rec;
    for (int k = 0; k < n; ++k) {
        // The coefficient is set to a value that keeps its term near 1, so
        // that an exponential form neither overflows nor loses digits.
        auto column = [&](double unit, size_t i) {
            // Slope of the model with respect to coefficient k at row i. Dividing by `unit` is
            // valid only if the model is zero when all coefficients are zero; that is why callers
            // pass the logarithm of an exponential form or a ratio without an offset.
            std::vector<double> e(static_cast<size_t>(n), 0.0);
            e[static_cast<size_t>(k)] = unit;
            put(trial, e);
            // Selected again after each change, since the model functions take no record argument
            // and read the selected one.
            PRSV1UseRecord(&trial);
            return model(xs[i]) / unit;
        };
        double largest = 0.0;
        // The first pass probes with a tiny coefficient to find the size of the column. If the
        // largest term is 300 per unit coefficient, the second pass uses 1/300, and the model is
        // evaluated with terms of at most 1. A column that is zero throughout keeps a unit of 1
        // and is left for the solver to reject.
        for (size_t i = 0; i < xs.size(); ++i) largest = std::max(largest, std::fabs(column(1e-9, i)));
        const double unit = largest > 0.0 ? 1.0 / largest : 1.0;
        for (size_t i = 0; i < xs.size(); ++i) A[i][static_cast<size_t>(k)] = column(unit, i);
    }
    std::vector<double> c;
    if (!solveLeastSquares(A, ys, ws, c)) {
        error = std::string("the ") + what + " fit is rank-deficient";
        return false;
    }
    // Stores the solution and leaves rec, not the trial copy, as the selected record. The check
    // below then runs through the same routines that later calculations use.
    put(rec, c);
    PRSV1UseRecord(&rec);
    for (size_t i = 0; i < xs.size(); ++i) {
        double pred = 0.0;
        for (int k = 0; k < n; ++k) pred += A[i][static_cast<size_t>(k)] * c[static_cast<size_t>(k)];
        const double m = model(xs[i]);
        // The tolerance is absolute for small predictions and relative for large ones: 7e-8 at a
        // prediction of 6. The negated form makes a NaN from the model fail as well.
        if (!(std::fabs(m - pred) <= 1e-8 * (1.0 + std::fabs(pred)))) {
            error = std::string("the model does not reproduce the ") + what + " fit";
            return false;
        }
    }
    return true;
}

// Fits the bubble and the dew curve separately over the record's saturation range. `ok` is read
// and updated, so after a failure the later fit is skipped and `error` keeps the first message.
void fitPressures(PRSV1ConstRecord& rec, const Data& d, std::string& error, bool& ok)
{
    std::vector<double> xs, yb, yd, ws;
    for (const SatRow& s : d.sat) {
        const double T = s.t + kT0;
        // The slack of 1e-9 K keeps a row that lies exactly on a limit from being lost to rounding
        // in the conversion to kelvin.
        if (T < rec.tsatmin - 1e-9 || T > rec.tsatmax + 1e-9) continue;
        xs.push_back(T);
        // Fitting ln p makes the model linear in its coefficients and turns equal weights into
        // equal relative errors: a residual of 0.01 is about 1 % of the pressure at the cold and
        // at the hot end alike.
        yb.push_back(std::log(s.pb));
        yd.push_back(std::log(s.pd));
        ws.push_back(1.0);
    }
    ok = ok && fitLinear(rec, 4,
                         [](PRSV1ConstRecord& r, const std::vector<double>& c) {
                             std::copy(c.begin(), c.end(), r.pbubfit);
                         },
                         [](double T) { return std::log(PbubT_PRSV1(T)); }, xs, yb, ws, "bubble pressure", error);
    ok = ok && fitLinear(rec, 4,
                         [](PRSV1ConstRecord& r, const std::vector<double>& c) {
                             std::copy(c.begin(), c.end(), r.pdewfit);
                         },
                         [](double T) { return std::log(PdewT_PRSV1(T)); }, xs, yd, ws, "dew pressure", error);
}

// Same range and calling pattern as fitPressures, but fitted as a density reduced by the critical
// one. The record's rhocrit must be set beforehand and is not changed by the fit.
void fitLiquidDensity(PRSV1ConstRecord& rec, const Data& d, std::string& error, bool& ok)
{
    std::vector<double> xs, ys, ws;
    for (const SatRow& s : d.sat) {
        const double T = s.t + kT0;
        if (T < rec.tsatmin - 1e-9 || T > rec.tsatmax + 1e-9) continue;
        xs.push_back(T);
        ys.push_back(s.rhol / rec.rhocrit);
        // Makes the residuals relative. With rhol = 1200 and rhocrit = 480 the target is 2.5 and
        // the weight 0.4, so a model value of 2.525 gives 0.01, that is 1 %.
        ws.push_back(rec.rhocrit / s.rhol);
    }
    ok = ok && fitLinear(rec, 5,
                         [](PRSV1ConstRecord& r, const std::vector<double>& c) {
                             std::copy(c.begin(), c.end(), r.rholiq);
                         },
                         [&rec](double T) { return RholiqT_PRSV1(T) / rec.rhocrit; }, xs, ys, ws,
                         "saturated-liquid density", error);
}

// The volume limits that the root searches clamp on: the liquid-density fit
// at tsatmin, and the saturated vapour at tsatmax, searched with the
// critical volume as its clamp (the later searches at tsatmax then end on
// the clamp, at the root).
void setVolumeClamps(PRSV1ConstRecord& rec)
{
    // Needs the liquid-density and dew-pressure coefficients, hence its place after those two fits
    // in fitRecord. It has to be repeated whenever the equation's parameters change, because the
    // vapour volume at tsatmax moves with them.
    PRSV1UseRecord(&rec);
    rec.vmin = 1.0 / RholiqT_PRSV1(rec.tsatmin);
    // Set before the search on the next line, which would otherwise be limited by the value left
    // from an earlier parameter set or by the zero of a cleared record.
    rec.vgasmin = rec.vcrit;
    rec.vgasmin = EosVTP_PRSV1(rec.tsatmax, PdewT_PRSV1(rec.tsatmax), 2);
}

// ---- the alpha function and the interaction parameters -----------------------------

bool fitIdealGas(PRSV1ConstRecord& rec, const Data& d, std::string& error);
void setVolumeClamps(PRSV1ConstRecord& rec);

// The parameters of the nonlinear fit: each component's kappa1 and acentric
// factor (through kappa0 the alpha function above Tr 0.7; the saturation
// pressures are fits of their own, so the equation serves only volumes and
// caloric properties) and, for a blend that fits them, the three
// interaction parameters.
struct NonlinearSet {
    // Whether the interaction parameters are fitted. It sets the length of the vector: 9 entries
    // with them, 6 without, in which case put leaves r.kij as it was.
    bool kij;
    // Kept apart from the running values because nonlinearResiduals pulls the acentric factors
    // back towards them.
    double omega0[3];   // the acentric factors the fit starts from
    int count() const { return kij ? 9 : 6; }
    void put(PRSV1ConstRecord& r, const std::vector<double>& p) const
    {
        // Layout of the vector, shared by put, get and the index tests in nonlinearResiduals and
        // fitNonlinear: 0 to 2 kappa1, 3 to 5 acentric factors, 6 to 8 the pairs 0-1, 0-2 and 1-2.
        // A change of order has to be made in all of them.
        for (int i = 0; i < 3; ++i) r.ckappa1[i] = p[static_cast<size_t>(i)];
        for (int i = 0; i < 3; ++i) r.comega[i] = p[static_cast<size_t>(3 + i)];
        // kappa0 follows from the acentric factors just written, so the derived fields have to be
        // refreshed before the model is evaluated.
        derive(r);
        if (!kij) return;
        const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
        for (int k = 0; k < 3; ++k) {
            // Both halves of the matrix receive the same value, which keeps it symmetric; get
            // reads only the upper half.
            r.kij[pairs[k][0]][pairs[k][1]] = p[static_cast<size_t>(6 + k)];
            r.kij[pairs[k][1]][pairs[k][0]] = p[static_cast<size_t>(6 + k)];
        }
    }
    std::vector<double> get(const PRSV1ConstRecord& r) const
    {
        std::vector<double> p = {r.ckappa1[0], r.ckappa1[1], r.ckappa1[2], r.comega[0], r.comega[1], r.comega[2]};
        if (kij) p.insert(p.end(), {r.kij[0][1], r.kij[0][2], r.kij[1][2]});
        return p;
    }
};

// Weight of the superheated enthalpy rises against the saturation rows.
constexpr double kRiseWeight = 0.2;

// Relative residuals of the enthalpy of vaporisation and the saturated-vapour
// density up to 15 K below the critical temperature; of the superheated
// enthalpy rise at one pressure from the least superheated row of each
// saturation temperature (the ideal gas fitted anew for the trial record);
// and a small pull of each parameter towards its start (a parameter that
// acts only on a minor component is otherwise barely determined).
std::vector<double> nonlinearResiduals(const PRSV1ConstRecord& rec, const Data& d, const NonlinearSet& set)
{
    // Works on a copy because the clamps and the ideal-gas part are recomputed for these
    // parameters. The residual count must be the same for every parameter set, since fitNonlinear
    // subtracts two results element by element; the row selection therefore tests only the data
    // and the fixed fields tsatmin and tcrit.
    PRSV1ConstRecord trial = rec;
    setVolumeClamps(trial);
    std::string error;
    fitIdealGas(trial, d, error);
    // fitIdealGas selects other records while it builds its columns, so the trial is selected
    // again before the model is read.
    PRSV1UseRecord(&trial);
    std::vector<double> res;
    for (const SatRow& s : d.sat) {
        const double T = s.t + kT0;
        // The enthalpy of vaporisation falls to zero at the critical point, so relative deviations
        // close to it would grow without bound and dominate the sum.
        if (T < rec.tsatmin - 1e-9 || T > rec.tcrit - 15.0) continue;
        hxlibStatus = 0;
        const double dh = DHlqgsT_PRSV1(T);
        const double rhov = 1.0 / VsatgasT_PRSV1(T);
        // Model over table less one: 198 against 200 kJ/kg gives -0.01. All residuals being
        // dimensionless, they can be added in one sum of squares.
        res.push_back(dh / (s.hv - s.hl) - 1.0);
        res.push_back(rhov / s.rhov - 1.0);
    }
    for (size_t i = 0; i < d.sup.size(); ++i) {
        const SupRow& first = d.sup[i];
        // Goes on only at the first row of each run of equal tsat; that row is the base of the
        // enthalpy rises. A saturation temperature that turns up again later in the list forms a
        // run of its own with its own base.
        if (first.tsat + kT0 > rec.tcrit - 15.0 || (i > 0 && d.sup[i - 1].tsat == first.tsat)) continue;
        const double h0 = HgasTP_PRSV1(first.t + kT0, first.p);
        for (size_t j = i + 1; j < d.sup.size() && d.sup[j].tsat == first.tsat; ++j) {
            // Only rows on the base row's isobar and within 100 K of superheat count, so the
            // difference is purely the effect of temperature at constant pressure.
            if (d.sup[j].t - first.tsat > 100.0 || d.sup[j].p != first.p) continue;
            const double rise = HgasTP_PRSV1(d.sup[j].t + kT0, first.p) - h0;
            // The weight acts squared in the cost: a 1 % error in a rise adds (0.2 * 0.01)^2 =
            // 4e-6, one twenty-fifth of the 1e-4 that a 1 % error of a saturation row adds.
            res.push_back(kRiseWeight * (rise / (d.sup[j].h - first.h) - 1.0));
        }
    }
    const std::vector<double> p = set.get(rec);
    for (size_t k = 0; k < p.size(); ++k) {
        // kappa1 and the fitted interaction parameters are pulled towards zero, where clearFitted
        // starts them, and the acentric factors towards omega0. A shift of 0.02 in an acentric
        // factor costs as much as a 1 % error in one saturation row.
        if (k < 3) res.push_back(0.05 * p[k]);
        else if (k < 6) res.push_back(0.5 * (p[k] - set.omega0[k - 3]));
        else res.push_back(0.3 * p[k]);
    }
    return res;
}

double sumSquares(const std::vector<double>& r)
{
    double s = 0.0;
    for (double x : r) s += x * x;
    return s;
}

// Minimises the sum of squares of nonlinearResiduals, starting from the parameters in rec. rec is
// updated at each accepted step, so it holds the best set found so far. Using up the 40 iterations
// is not an error; only a cost that is not finite is.
bool fitNonlinear(PRSV1ConstRecord& rec, const Data& d, const NonlinearSet& set, std::string& error)
{
    std::vector<double> p = set.get(rec);
    const size_t n = p.size();
    std::vector<double> r = nonlinearResiduals(rec, d, set);
    double cost = sumSquares(r);
    double lambda = 1e-3;
    for (int iter = 0; iter < 40; ++iter) {
        // Jacobian by forward differences.
        std::vector<std::vector<double>> J(r.size(), std::vector<double>(n));
        for (size_t k = 0; k < n; ++k) {
            // Absolute steps, smaller for the interaction parameters at index 6 and above. Each
            // column of the Jacobian costs one complete residual evaluation, including a new
            // ideal-gas fit.
            const double h = k < 6 ? 1e-4 : 1e-5;
            std::vector<double> q = p;
            q[k] += h;
            PRSV1ConstRecord trial = rec;
            set.put(trial, q);
            const std::vector<double> rq = nonlinearResiduals(trial, d, set);
            for (size_t i = 0; i < r.size(); ++i) J[i][k] = (rq[i] - r[i]) / h;
        }
        // Levenberg-Marquardt step on the normal equations.
        bool improved = false;
        // Repeats the step with tenfold damping until the cost falls. From the initial 1e-3 the
        // tenth try uses 1e6, by which time the step is a tiny move down the gradient.
        for (int tries = 0; tries < 10 && !improved; ++tries) {
            std::vector<std::vector<double>> A(n, std::vector<double>(n + 1, 0.0));
            for (size_t a = 0; a < n; ++a) {
                for (size_t b = 0; b < n; ++b)
                    for (size_t i = 0; i < r.size(); ++i) A[a][b] += J[i][a] * J[i][b];
                // Scales each diagonal element by its own size, so the damping suits parameters of
                // different magnitude. A small lambda gives nearly the Gauss-Newton step, a large
                // one a short step along the negative gradient.
                A[a][a] *= 1.0 + lambda;
                // Column n holds the right-hand side, the negative gradient -J^T r, so that the
                // elimination below carries it along with the matrix.
                for (size_t i = 0; i < r.size(); ++i) A[a][n] -= J[i][a] * r[i];
            }
            for (size_t c = 0; c < n; ++c) {  // Gauss-Jordan with partial pivoting
                size_t piv = c;
                for (size_t q = c + 1; q < n; ++q)
                    if (std::fabs(A[q][c]) > std::fabs(A[piv][c])) piv = q;
                std::swap(A[c], A[piv]);
                // A zero pivot means the column has no usable entry left. The division below then
                // gives a step that is not finite, and the test of the new cost rejects it.
                if (A[c][c] == 0.0) break;
                for (size_t q = 0; q < n; ++q) {
                    if (q == c) continue;
                    const double f = A[q][c] / A[c][c];
                    for (size_t k = c; k <= n; ++k) A[q][k] -= f * A[c][k];
                }
            }
            std::vector<double> q = p;
            // The elimination clears the entries above and below each pivot, leaving a diagonal
            // system, so one division per parameter gives the step without back substitution.
            for (size_t k = 0; k < n; ++k) q[k] += A[k][n] / A[k][k];
            PRSV1ConstRecord trial = rec;
            set.put(trial, q);
            const std::vector<double> rq = nonlinearResiduals(trial, d, set);
            const double cq = sumSquares(rq);
            // A step is taken only if it lowers a finite cost. If the starting cost is NaN the
            // comparison is false for every try, the loops end, and the closing test reports the
            // failure.
            if (std::isfinite(cq) && cq < cost) {
                // Evaluated before cost is overwritten. At a cost of 0.01, an improvement under
                // 1e-12 counts as converged; the step is still accepted.
                const bool done = cost - cq < 1e-10 * cost;
                p = q;
                r = rq;
                cost = cq;
                set.put(rec, p);
                // Less damping after a success speeds up the approach to the minimum; the floor
                // keeps some damping in place, so a few failed tries can raise it again.
                lambda = std::max(lambda / 10.0, 1e-9);
                improved = true;
                // Ends the outer loop by pushing its counter past the limit. The inner loop ends
                // by itself because improved is set.
                if (done) iter = 1000;
            } else {
                lambda *= 10.0;
            }
        }
        if (!improved) break;
    }
    // The residual evaluations left a record selected that was local to them, so the selection has
    // to return to rec before the model is used again.
    PRSV1UseRecord(&rec);
    if (!std::isfinite(cost)) {
        error = "the kappa1 fit found no finite solution";
        return false;
    }
    return true;
}

// ---- ideal-gas heat capacity and reference state ----------------------------------

// Powers of T fitted in cp0; the higher ones stay 0.
constexpr int kCp0Terms = 4;

// The ideal-gas heat capacity enters only as the mole-fraction sum of the
// components' polynomials: every component carries the blend's polynomial.
void putCp0(PRSV1ConstRecord& r, const std::vector<double>& c)
{
    // Writes all six powers, which removes any earlier coefficient above the fitted ones. With
    // mole fractions that add up to 1, equal polynomials in all components give exactly this
    // polynomial as the sum.
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < kPRSV1Components; ++i)
            r.ccp0[k][i] = k < kCp0Terms ? c[static_cast<size_t>(k)] : 0.0;
}

// Fits the cp0 polynomial and an enthalpy constant in one linear system, then moves href and sref
// to the reference state. The volumes and residual parts come from the equation of state, so the
// volume clamps and the alpha parameters must already be those of rec.
bool fitIdealGas(PRSV1ConstRecord& rec, const Data& d, std::string& error)
{
    PRSV1UseRecord(&rec);
    // Rows: superheated enthalpy (with the constant) and cp, each less the
    // model's residual part, and the saturated-vapour enthalpy.
    struct Row {
        // Tells a heat-capacity row from an enthalpy row. Both kinds share the polynomial
        // coefficients, but only enthalpy rows see the constant.
        bool cp;
        double T, target, weight;
    };
    std::vector<Row> rows;
    // An enthalpy error of 0.4 kJ/kg gets the same weighted size of 1 as a cp error of 1 %: with
    // cp = 0.9 the weight is 1/0.009, about 111, against 2.5 for enthalpy.
    const double hScale = 0.001 * 400.0;
    for (const SupRow& s : d.sup) {
        const double T = s.t + kT0;
        if (!std::isfinite(s.h) || !std::isfinite(s.cp)) continue;
        const double v = EosVTP_PRSV1(T, s.p, 2);
        const double hres = HresTVP_PRSV1(T, v, s.p);
        // The table value less the departure from the ideal gas leaves the part that depends on
        // temperature alone, and this part is linear in the coefficients.
        rows.push_back({false, T, s.h - hres, 1.0 / hScale});
        rows.push_back({true, T, s.cp - CPresTV_PRSV1(T, v), 1.0 / (0.01 * s.cp)});
    }
    for (const SatRow& s : d.sat) {
        const double T = s.t + kT0;
        if (T < rec.tsatmin - 1e-9 || T > rec.tcrit - 10.0) continue;
        const double v = EosVTP_PRSV1(T, PdewT_PRSV1(T), 2);
        rows.push_back({false, T, s.hv - HresTVP_PRSV1(T, v, PdewT_PRSV1(T)), 1.0 / hScale});
    }
    const size_t n = kCp0Terms + 1;
    std::vector<std::vector<double>> A(rows.size(), std::vector<double>(n, 0.0));
    std::vector<double> b(rows.size()), w(rows.size());
    PRSV1ConstRecord trial = rec;
    // Keeps the record's constant out of the polynomial columns; it has a column of its own,
    // filled with ones in the enthalpy rows below.
    trial.href = 0.0;
    for (size_t k = 0; k < kCp0Terms; ++k) {
        std::vector<double> e(kCp0Terms, 0.0);
        e[k] = 1.0;
        putCp0(trial, e);
        PRSV1UseRecord(&trial);
        for (size_t i = 0; i < rows.size(); ++i)
            A[i][k] = rows[i].cp ? CP0gasT_PRSV1(rows[i].T) : H0gasT_PRSV1(rows[i].T);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        A[i][kCp0Terms] = rows[i].cp ? 0.0 : 1.0;
        b[i] = rows[i].target;
        w[i] = rows[i].weight;
    }
    std::vector<double> c;
    if (!solveLeastSquares(A, b, w, c)) {
        error = "the ideal-gas heat-capacity fit is rank-deficient";
        return false;
    }
    putCp0(rec, c);
    // Provisional: the loop below shifts it to the reference state. The shift changes every
    // enthalpy by the same amount, so the fitted heat capacity is unaffected.
    rec.href = c[kCp0Terms];
    rec.sref = 0.0;
    // Reference state: the saturated (bubble) liquid at 0 degC has exactly
    // 200 kJ/kg and 1 kJ/(kg K).
    PRSV1UseRecord(&rec);
    // The first pass makes the whole correction: a model value of 187.5 kJ/kg raises href by 12.5.
    // The second removes what rounding left. This needs the selected record to see the changed
    // href; otherwise the same correction would be added twice.
    for (int pass = 0; pass < 2; ++pass) {
        rec.href += 200.0 - HsatliqT_PRSV1(kT0);
        rec.sref += 1.0 - SsatliqT_PRSV1(kT0);
    }
    return true;
}

// ---- transport fits ------------------------------------------------------------------

MHSatFit polyFit(int form, double tmin, double tmax, int n)
{
    // Zero-initialised, so the coefficients are all 0 until a fit stores its own. The range and
    // the number of terms have to be in the record before fitLinear evaluates the model.
    MHSatFit f{};
    f.form = form;
    f.tmin = tmin;
    f.tmax = tmax;
    f.n = n;
    return f;
}

// Makes the writer that fitLinear uses for one fit field. It reads f.n from the record on each
// call, so polyFit must have set the field first, and `c` must hold at least f.n values. Slots
// past n are zeroed, leaving no remains of a longer fit.
Put intoFit(MHSatFit PRSV1ConstRecord::*field)
{
    return [field](PRSV1ConstRecord& r, const std::vector<double>& c) {
        MHSatFit& f = r.*field;
        for (int k = 0; k < 5; ++k) f.c[k] = k < f.n ? c[static_cast<size_t>(k)] : 0.0;
    };
}

// One saturated transport fit of n coefficients over tmin..tmax (degC) to
// the table values `ref` of the rows; `logScale` > 0 fits ln(value/logScale).
bool fitSaturated(PRSV1ConstRecord& rec, const Data& d, MHSatFit PRSV1ConstRecord::*field, double (*fn)(double),
                  double SatRow::*col, double tmin, double tmax, int n, double logScale, const char* what,
                  std::string& error)
{
    rec.*field = polyFit(0, tmin, tmax, n);
    std::vector<double> xs, ys, ws;
    for (const SatRow& s : d.sat) {
        const double v = s.*col;
        if (s.t < tmin - 1e-9 || s.t > tmax + 1e-9 || !std::isfinite(v)) continue;
        xs.push_back(s.t);
        // With a scale of 1e-3, a viscosity of 2e-4 Pa s becomes ln 0.2 = -1.609. The scale has to
        // be the value the function returns with all coefficients at zero, since fitLinear needs a
        // model that vanishes there.
        ys.push_back(logScale > 0 ? std::log(v / logScale) : v);
        // An error in the logarithm is already a relative one, so it needs no weight; a directly
        // fitted value is divided by itself to get the same effect.
        ws.push_back(logScale > 0 ? 1.0 : 1.0 / v);
    }
    auto model = [fn, logScale](double t) { return logScale > 0 ? std::log(fn(t) / logScale) : fn(t); };
    return fitLinear(rec, n, intoFit(field), model, xs, ys, ws, what, error);
}

// Uses the separate surface-tension rows, not the saturation table, so the number of points in the
// range can differ from that of the other fits. Residuals are relative to the table value.
bool fitSurfaceTension(PRSV1ConstRecord& rec, const Data& d, double tmin, double tmax, std::string& error)
{
    rec.stliq = polyFit(0, tmin, tmax, 5);
    std::vector<double> xs, ys, ws;
    for (const StRow& s : d.st) {
        if (s.t < tmin - 1e-9 || s.t > tmax + 1e-9) continue;
        xs.push_back(s.t);
        ys.push_back(s.sigma);
        ws.push_back(1.0 / s.sigma);
    }
    return fitLinear(rec, 5, intoFit(&PRSV1ConstRecord::stliq), STsatliqT_PRSV1, xs, ys, ws, "surface tension",
                     error);
}

// The blend as the module's gas correlations read it (record critical data,
// mole-fraction mean acentric factor, mixture sum of Chung's dipole moment).
gascorr::GasFluid blendFluid(const PRSV1ConstRecord& r, double* murChung)
{
    gascorr::GasFluid f{};
    f.Tc = r.tcrit;
    // kPa to Pa for the correlations. Zc below uses the record's kPa unchanged, since kPa m3/kg
    // over kJ/kg is already dimensionless.
    f.Pc = r.pcrit * 1000.0;
    f.Vc = r.vcrit;
    f.M = r.molw;
    f.Zc = r.pcrit * r.vcrit / (r.rgas * r.tcrit);
    *murChung = 0.0;
    for (int i = 0; i < kPRSV1Components; ++i) {
        f.w += r.xmole[i] * r.comega[i];
        // Holds only the four component values set below, the input for this component's reduced
        // dipole moment; the other fields stay zero.
        gascorr::GasFluid c{};
        c.Tc = r.ctc[i];
        c.Vc = r.cvc[i];
        c.M = r.cmolw[i];
        c.mu = r.cdipole[i];
        *murChung += r.xmole[i] * gascorr::ChungReducedDipole(c);
    }
    return f;
}

// The dilute-gas fits, made through the dense-gas correlation that rests on
// each (the tables hold no zero-density values): the viscosity as the table
// value over Brule and Starling's ratio of dense to dilute viscosity, the
// conductivity as the table value less Stiel and Thodos's excess of the
// density. Rows: superheated gas and saturated vapour up to 0.15 of the
// critical density.
bool fitDiluteGas(PRSV1ConstRecord& rec, const Data& d, std::string& error)
{
    struct GasRow {
        double t, p, visc, cond;
    };
    std::vector<GasRow> rows;
    for (const SupRow& s : d.sup)
        if (s.rho < kDiluteMaxReducedDensity * rec.rhocrit) rows.push_back({s.t, s.p, s.visc, s.cond});
    for (const SatRow& s : d.sat)
        if (s.rhov < kDiluteMaxReducedDensity * rec.rhocrit && std::isfinite(s.visv))
            rows.push_back({s.t, s.pd, s.visv, s.condv});
    // The validity range of both fits is taken from the rows used and widened to whole degrees:
    // -45.6 to 129.2 becomes -46 to 130. Without any row the limits stay meaningless, but
    // fitLinear then stops for want of rows.
    double tlo = 1e300, thi = -1e300;
    for (const GasRow& g : rows) {
        tlo = std::min(tlo, g.t);
        thi = std::max(thi, g.t);
    }
    tlo = std::floor(tlo);
    thi = std::ceil(thi);
    double mur = 0.0;
    const gascorr::GasFluid f = blendFluid(rec, &mur);
    // The Stiel-Thodos excess alone: the conductivity over a dilute value of 0.
    PRSV1ConstRecord zero = rec;
    // A polynomial with all coefficients zero over a range wide enough for every row, so that the
    // correlation called with this record returns just its density term.
    zero.tcdil = polyFit(0, -1000.0, 1000.0, 1);
    std::vector<double> xs, yv, yc, wv, wc;
    for (const GasRow& g : rows) {
        const double T = g.t + kT0;
        // The loop switches between two records: the volume is read with rec selected, the
        // conductivity excess with the zeroed copy. Each call has to follow its own selection.
        PRSV1UseRecord(&rec);
        const double v = EosVTP_PRSV1(T, g.p, 2);
        const double ratio =
            gascorr::ViscosityChungDense(f, mur, T, v, gascorr::ChungTable::BruleStarling).scaled(1.0);
        PRSV1UseRecord(&zero);
        const double excess = TCgasStielThodos_PRSV1(T, g.p);
        xs.push_back(g.t);
        // A table value of 1.26e-5 Pa s with a density ratio of 1.05 gives a dilute value of
        // 1.2e-5. The weight on the next line is the reciprocal of this value and makes the
        // residual relative.
        yv.push_back(g.visc / ratio);
        wv.push_back(ratio / g.visc);
        // The density effect on conductivity is a sum, not a factor: 0.0140 less an excess of
        // 0.0004 gives 0.0136 W/(m K).
        yc.push_back(g.cond - excess);
        wc.push_back(1.0 / g.cond);
    }
    // Drops the selection of the local zeroed copy before the fits begin.
    PRSV1UseRecord(&rec);
    rec.dvdil = polyFit(0, tlo, thi, 4);
    rec.tcdil = polyFit(0, tlo, thi, 4);
    return fitLinear(rec, 4, intoFit(&PRSV1ConstRecord::dvdil), DVgasDiluteT_PRSV1, xs, yv, wv,
                     "dilute-gas viscosity", error) &&
           fitLinear(rec, 4, intoFit(&PRSV1ConstRecord::tcdil), TCgasDiluteT_PRSV1, xs, yc, wc,
                     "dilute-gas conductivity", error);
}

// Runs after the caloric fits, because the dilute-gas step needs gas volumes from the finished
// equation of state. The fits are chained through `ok`, so the first failure skips the rest and
// its message survives.
bool fitTransport(PRSV1ConstRecord& rec, const Prsv1FitConfig& cfg, const Data& d, std::string& error)
{
    // The saturated fits run from the tables' first transport row to 2 K
    // below tsatmax, short of the critical rise of the vapour conductivity.
    const double tlo = -70.0;
    // For a tsatmax of 335.65 K, which is 62.5 degC, the floor gives 62 and the fits end at 60
    // degC.
    const double thi = std::floor(rec.tsatmax - kT0) - 2.0;
    bool ok = true;
    if (!cfg.keepTcliq)
        ok = ok && fitSaturated(rec, d, &PRSV1ConstRecord::tcliq, TCsatliqT_PRSV1, &SatRow::condl, tlo, thi, 5, 0.0,
                                "liquid conductivity", error);
    ok = ok && fitSaturated(rec, d, &PRSV1ConstRecord::tcgas, TCsatgasT_PRSV1, &SatRow::condv, tlo, thi, 5, 0.0,
                            "vapour conductivity", error);
    ok = ok && fitSaturated(rec, d, &PRSV1ConstRecord::dvliq, DVsatliqT_PRSV1, &SatRow::visl, tlo, thi, 5, 1e-3,
                            "liquid viscosity", error);
    if (!cfg.keepDvgas) {
        // The form and range are the record's; the coefficients are fitted
        // to the tabulated part of the range.
        const MHSatFit given = rec.dvgas;
        // The range and term count come from a copy taken beforehand, because fitSaturated
        // overwrites the field with an empty fit before it reads any row.
        ok = ok && fitSaturated(rec, d, &PRSV1ConstRecord::dvgas, DVsatgasT_PRSV1, &SatRow::visv, given.tmin,
                                given.tmax, given.n, 1e-6, "vapour viscosity", error);
    }
    ok = ok && fitSurfaceTension(rec, d, tlo, thi, error);
    ok = ok && fitDiluteGas(rec, d, error);
    return ok;
}

// ---- limit fields ------------------------------------------------------------------------

void setLimits(PRSV1ConstRecord& rec)
{
    // Fills every limit field from the model as it stands, so it has to run again after each stage
    // that alters the model. The clamps come first because the vapour calls below search for
    // volumes.
    setVolumeClamps(rec);
    PRSV1UseRecord(&rec);
    const double lo = rec.tsatmin, hi = rec.tsatmax, tg = rec.tgasmax;
    rec.psatmin = PbubT_PRSV1(lo);
    rec.psatmax = PdewT_PRSV1(hi);
    rec.hmin = HsatliqT_PRSV1(lo);
    rec.hliqmax = HsatliqT_PRSV1(hi);
    rec.hgasmin = HsatgasT_PRSV1(lo);
    rec.smin = SsatliqT_PRSV1(lo);
    rec.sliqmax = SsatliqT_PRSV1(hi);
    // The entropy of the saturated vapour falls as the temperature rises, so its minimum is taken
    // at the hot end and its maximum at the cold end, the reverse of the liquid.
    rec.sgasmin = SsatgasT_PRSV1(hi);
    rec.sgasmax = SsatgasT_PRSV1(lo);
    rec.vliqmax = 1.0 / RholiqT_PRSV1(hi);
    rec.vsatgasmax = VsatgasT_PRSV1(lo);
    // The largest gas volume, enthalpy and entropy lie at the highest temperature and the lowest
    // pressure. psatmin must therefore have been set above.
    rec.vmax = VgasTP_PRSV1(tg, rec.psatmin);
    rec.hmax = HgasTP_PRSV1(tg, rec.psatmin);
    rec.hgasmax = rec.hmax;
    rec.smax = SgasTP_PRSV1(tg, rec.psatmin);
}

// Clears every value the fit produces, so that a fit starts from the
// record's shape alone and reproduces itself.
void clearFitted(PRSV1ConstRecord& rec, const Prsv1FitConfig& cfg)
{
    // Starts from an empty record and copies back only what is given. A new input field of the
    // record has to be added here as well, or each fit resets it to zero.
    const PRSV1ConstRecord shape = rec;
    PRSV1ConstRecord r{};
    r.id = shape.id;
    r.name = shape.name;
    r.number = shape.number;
    r.composition = shape.composition;
    r.molw = shape.molw;
    r.tboil = shape.tboil;
    r.tcrit = shape.tcrit;
    r.pcrit = shape.pcrit;
    r.rhocrit = shape.rhocrit;
    r.tsatmin = shape.tsatmin;
    r.tsatmax = shape.tsatmax;
    r.tgasmax = shape.tgasmax;
    r.ncomp = shape.ncomp;
    for (int i = 0; i < kPRSV1Components; ++i) {
        r.compname[i] = shape.compname[i];
        r.compformula[i] = shape.compformula[i];
        r.ctc[i] = shape.ctc[i];
        r.cpc[i] = shape.cpc[i];
        r.cvc[i] = shape.cvc[i];
        r.comega[i] = shape.comega[i];
        r.cdipole[i] = shape.cdipole[i];
        r.cmolw[i] = shape.cmolw[i];
        r.xmole[i] = shape.xmole[i];
        // Interaction parameters are input when they are not fitted; otherwise they stay zero, the
        // value from which the nonlinear fit starts.
        if (!cfg.fitKij)
            for (int j = 0; j < kPRSV1Components; ++j) r.kij[i][j] = shape.kij[i][j];
    }
    r.rholiqofs = shape.rholiqofs;
    if (cfg.keepTcliq) r.tcliq = shape.tcliq;
    r.dvgas = shape.dvgas;  // given whole, or its form and range
    rec = r;
}

bool fitRecord(const std::string& refdir, const Prsv1FitConfig& cfg, const Data& d, PRSV1ConstRecord& rec,
               std::string& error)
{
    // Runs the stages in the order of their dependence: acentric factors, derived fields,
    // pressures, liquid density, volume clamps, nonlinear fit, ideal gas, transport. Failures
    // travel through `ok` without an early return, so the global input check and the record
    // selection are restored on every path.
    const int32_t savedCheck = hxlibInputCheck;
    // During the fit the limit fields are still zero or belong to an earlier stage, so inputs
    // cannot be tested against them.
    hxlibInputCheck = 0;
    clearFitted(rec, cfg);
    bool ok = true;
    for (int i = 0; i < kPRSV1Components && ok; ++i) {
        if (cfg.comp[i].table != nullptr)
            ok = acentricFromTable(refdir, cfg.comp[i].table, rec.ctc[i], rec.cpc[i], rec.comega[i], error);
        else
            rec.comega[i] = cfg.comp[i].omega;
    }
    if (ok) {
        derive(rec);
        PRSV1UseRecord(&rec);
        fitPressures(rec, d, error, ok);
    }
    if (ok) fitLiquidDensity(rec, d, error, ok);
    if (ok) {
        setVolumeClamps(rec);
        // The acentric factors are copied into the set at this point, before the fit changes them
        // in rec, and serve as the fixed anchors of its pull terms.
        ok = fitNonlinear(rec, d, NonlinearSet{cfg.fitKij, {rec.comega[0], rec.comega[1], rec.comega[2]}}, error);
    }
    if (ok) {
        setLimits(rec);
        ok = fitIdealGas(rec, d, error);
    }
    if (ok) {
        // The enthalpy and entropy limits set a moment ago still belonged to the old cp0 and
        // reference state, so they are taken again before transport is fitted.
        setLimits(rec);
        ok = fitTransport(rec, cfg, d, error);
    }
    if (ok) setLimits(rec);
    hxlibInputCheck = savedCheck;
    PRSV1UseRecord(nullptr);
    return ok;
}

// ---- deviations -----------------------------------------------------------------------

DeviationReport deviations(const Prsv1FitConfig& cfg, const Data& d, const PRSV1ConstRecord& rec)
{
    // Evaluates the finished record at each table row and collects the statistics per property,
    // over the full range and the working range. It changes two global options and the selected
    // record, and puts all of them back before returning.
    DeviationReport rep;
    rep.record = rec.name;
    rep.table = std::string(cfg.table) + ", " + cfg.lowTable;
    rep.tlo = rec.tsatmin - kT0;
    rep.thi = rec.tsatmax - kT0;
    rep.wlo = -60.0;
    // Ten kelvin below the critical point, rounded to a tenth: tcrit = 345.27 K gives 62.12 and so
    // 62.1 degC.
    rep.whi = std::round(10.0 * (rec.tcrit - kT0 - 10.0)) / 10.0;
    const int32_t savedCheck = hxlibInputCheck;
    const int32_t savedExt = hxlibExtOption;
    // On here, unlike during the fit, since the limit fields of the record are now complete.
    // countedCall turns an unsuccessful evaluation into a count instead of a deviation.
    hxlibInputCheck = 1;
    hxlibExtOption = HX_EXT_EXTRA;
    PRSV1UseRecord(&rec);
    struct SatProp {
        const char* name;
        // The common interface takes kelvin; the transport entries subtract kT0 again because
        // their functions, and the ranges in lo and hi, use degC.
        std::function<double(double)> model;  // at T in K
        std::function<double(const SatRow&)> ref;
        bool relative, transport;
        double lo, hi;  // degC
    };
    const double tlo = rep.tlo, thi = rep.thi;
    const std::vector<SatProp> props = {
        {"bubble pressure", [](double K) { return PsatliqT_PRSV1(K); }, [](const SatRow& s) { return s.pb; }, true,
         false, tlo, thi},
        {"dew pressure", [](double K) { return PsatgasT_PRSV1(K); }, [](const SatRow& s) { return s.pd; }, true, false,
         tlo, thi},
        {"saturated-liquid density", [](double K) { return 1.0 / VsatliqT_PRSV1(K); },
         [](const SatRow& s) { return s.rhol; }, true, false, tlo, thi},
        {"saturated-vapour density", [](double K) { return 1.0 / VsatgasT_PRSV1(K); },
         [](const SatRow& s) { return s.rhov; }, true, false, tlo, thi},
        {"enthalpy of vaporisation", DHlqgsT_PRSV1, [](const SatRow& s) { return s.hv - s.hl; }, true, false, tlo,
         thi},
        {"saturated-vapour enthalpy", HsatgasT_PRSV1, [](const SatRow& s) { return s.hv; }, true, false, tlo, thi},
        {"saturated-liquid enthalpy (kJ/kg)", HsatliqT_PRSV1, [](const SatRow& s) { return s.hl; }, false, false, tlo,
         thi},
        {"saturated-liquid entropy (kJ/kgK)", SsatliqT_PRSV1, [](const SatRow& s) { return s.sl; }, false, false, tlo,
         thi},
        {"saturated-vapour entropy (kJ/kgK)", SsatgasT_PRSV1, [](const SatRow& s) { return s.sv; }, false, false, tlo,
         thi},
        {"saturated-liquid cp", CPsatliqT_PRSV1, [](const SatRow& s) { return s.cpl; }, true, false, tlo, thi},
        {"saturated-vapour cp", CPsatgasT_PRSV1, [](const SatRow& s) { return s.cpv; }, true, false, tlo, thi},
        {"liquid viscosity", [](double K) { return DVsatliqT_PRSV1(K - kT0); }, [](const SatRow& s) { return s.visl; },
         true, true, rec.dvliq.tmin, rec.dvliq.tmax},
        {"vapour viscosity", [](double K) { return DVsatgasT_PRSV1(K - kT0); }, [](const SatRow& s) { return s.visv; },
         true, true, rec.dvgas.tmin, rec.dvgas.tmax},
        {"liquid conductivity", [](double K) { return TCsatliqT_PRSV1(K - kT0); },
         [](const SatRow& s) { return s.condl; }, true, true, rec.tcliq.tmin, rec.tcliq.tmax},
        {"vapour conductivity", [](double K) { return TCsatgasT_PRSV1(K - kT0); },
         [](const SatRow& s) { return s.condv; }, true, true, rec.tcgas.tmin, rec.tcgas.tmax},
    };
    for (const SatProp& p : props) {
        DevRow row;
        row.property = p.name;
        row.relative = p.relative;
        row.transport = p.transport;
        // Cuts a fit's own range to that of the record, so a transport fit valid beyond the
        // saturation limits is judged only inside them.
        row.lo = std::max(p.lo, tlo);
        row.hi = std::min(p.hi, thi);
        for (const SatRow& s : d.sat) {
            if (s.t < row.lo - 1e-9 || s.t > row.hi + 1e-9) continue;
            const double ref = p.ref(s);
            if (!std::isfinite(ref)) continue;
            double m = 0.0;
            if (!countedCall([&p, &s] { return p.model(s.t + kT0); }, s.t, rep, m)) {
                ++row.failed;
                continue;
            }
            // Percent for relative properties, otherwise a difference in the property's own unit:
            // 201 against 200 gives 0.5 in the first case and 1 in the second.
            const double dev = p.relative ? 100.0 * (m - ref) / ref : m - ref;
            row.full.add(dev, s.t);
            if (s.t >= rep.wlo - 1e-9 && s.t <= rep.whi + 1e-9) row.work.add(dev, s.t);
        }
        // A property without any usable table value is left out, but one whose calls all failed
        // still gets its row, so the failures stay visible.
        if (row.full.n > 0 || row.failed > 0) rep.rows.push_back(row);
        // The largest count of a single property, not a sum, as the properties share the same
        // table rows.
        if (row.full.n > 0) rep.satRows = std::max(rep.satRows, static_cast<size_t>(row.full.n));
    }
    {
        // Handled apart from the list above because its reference values come from their own
        // table, at other temperatures than the saturation rows.
        DevRow row;
        row.property = "surface tension";
        row.lo = rec.stliq.tmin;
        row.hi = rec.stliq.tmax;
        for (const StRow& s : d.st) {
            if (s.t < row.lo - 1e-9 || s.t > row.hi + 1e-9) continue;
            double m = 0.0;
            if (!countedCall([&s] { return STsatliqT_PRSV1(s.t); }, s.t, rep, m)) {
                ++row.failed;
                continue;
            }
            row.full.add(100.0 * (m - s.sigma) / s.sigma, s.t);
            if (s.t >= rep.wlo - 1e-9 && s.t <= rep.whi + 1e-9) row.work.add(100.0 * (m - s.sigma) / s.sigma, s.t);
        }
        rep.rows.push_back(row);
    }
    struct SupProp {
        const char* name;
        double SupRow::*col;
        std::function<double(double, double)> model;  // T in K, p in kPa
        bool relative, transport;
        // Upper limit of the saturation temperature in degC, which stands for a limit on pressure.
        // The value 1e300 means no limit.
        double tsatMax;
    };
    const std::vector<SupProp> sup = {
        {"superheated density", &SupRow::rho, [](double K, double p) { return 1.0 / VgasTP_PRSV1(K, p); }, true, false,
         1e300},
        {"superheated enthalpy", &SupRow::h, HgasTP_PRSV1, true, false, 1e300},
        {"superheated entropy (kJ/kgK)", &SupRow::s, SgasTP_PRSV1, false, false, 1e300},
        {"superheated cp", &SupRow::cp, CPgasTP_PRSV1, true, false, 1e300},
    };
    std::vector<SupProp> gas;
    const std::vector<std::pair<const char*, std::function<double(double, double)>>> visc = {
        {"gas viscosity, dilute value", [](double K, double) { return DVgasDiluteT_PRSV1(K - kT0); }},
        {"gas viscosity 1 Reichenberg",
         [](double K, double p) { return DVgasReichenberg_PRSV1(K, p, DVgasLowPres_PRSV1(K - kT0)); }},
        {"gas viscosity 2 Lucas", DVgasLucas_PRSV1},
        {"gas viscosity 3 Jossi-Stiel-Thodos", DVgasJossiStielThodos_PRSV1},
        {"gas viscosity 4 Chung et al.", DVgasChung_PRSV1},
        {"gas viscosity 5 Brule-Starling", DVgasBruleStarling_PRSV1},
    };
    const std::vector<std::pair<const char*, std::function<double(double, double)>>> cond = {
        {"gas conductivity, dilute value", [](double K, double) { return TCgasDiluteT_PRSV1(K - kT0); }},
        {"gas conductivity 1 Stiel-Thodos", TCgasStielThodos_PRSV1},
        {"gas conductivity 2 Chung et al.", TCgasChung_PRSV1},
        {"gas conductivity 3 Ely-Hanley", TCgasElyHanleyTP_PRSV1},
    };
    // Each correlation is entered twice, once for the whole grid and once for rows with a
    // saturation temperature up to -20 degC. Comparing the two rows shows how much of a deviation
    // comes with density.
    for (const auto& v : visc)
        for (double ts : {1e300, -20.0})
            gas.push_back({v.first, &SupRow::visc, v.second, true, true, ts});
    for (const auto& c : cond)
        for (double ts : {1e300, -20.0})
            gas.push_back({c.first, &SupRow::cond, c.second, true, true, ts});
    std::vector<SupProp> all = sup;
    all.insert(all.end(), gas.begin(), gas.end());
    for (const SupProp& p : all) {
        DevRow row;
        row.property = p.name;
        // The threshold separates the unlimited entries at 1e300 from those at -20; only transport
        // properties come in both forms and need the suffix.
        if (p.transport) row.property += p.tsatMax > 1e299 ? " (grid)" : " (low pressure)";
        row.relative = p.relative;
        row.saturated = false;
        row.transport = p.transport;
        for (const SupRow& s : d.sup) {
            const double ref = s.*(p.col);
            if (!std::isfinite(ref) || s.tsat > p.tsatMax) continue;
            double m = 0.0;
            if (!countedCall([&p, &s] { return p.model(s.t + kT0, s.p); }, s.t, rep, m)) {
                ++row.failed;
                continue;
            }
            const double dev = p.relative ? 100.0 * (m - ref) / ref : m - ref;
            row.full.add(dev, s.t);
            // The working range applies to saturation rows only, so for the gas rows both
            // statistics receive the same values.
            row.work.add(dev, s.t);
        }
        if (row.full.n > 0 || row.failed > 0) rep.rows.push_back(row);
    }
    rep.supRows = d.sup.size();
    PRSV1UseRecord(nullptr);
    hxlibInputCheck = savedCheck;
    hxlibExtOption = savedExt;
    // The loops go property by property, so the temperatures were collected out of order.
    std::sort(rep.badAt.begin(), rep.badAt.end());
    return rep;
}

// ---- record source ---------------------------------------------------------------------

std::string num(double v)
{
    return shortestNumber(v);
}

void comment(std::ostringstream& o, const std::string& text)
{
    o << commentBlock(text);
}

// Writes a positional initialiser, so the order here must match the member order of MHSatFit. All
// five coefficients are written, the unused ones as zeros.
void emitFit(std::ostringstream& o, const char* name, const MHSatFit& f)
{
    o << "    r." << name << " = MHSatFit{" << f.form << ", " << num(f.tmin) << ", " << num(f.tmax) << ", " << f.n
      << ", {";
    for (int k = 0; k < 5; ++k) o << (k ? ", " : "") << num(f.c[k]);
    o << "}};\n";
}

void emitRecord(std::ostringstream& o, const PRSV1ConstRecord& r, const Prsv1FitConfig* cfg)
{
    // The record's name becomes part of a function name and must therefore consist of identifier
    // characters.
    const std::string fn = std::string("rec_") + r.name;
    if (cfg != nullptr) {
        comment(o, std::string(r.name) + ": fitted by tools/propfit to the reference tables \"" + cfg->table +
                       "\" and \"" + cfg->lowTable + "\". " + cfg->note);
        for (int i = 0; i < kPRSV1Components; ++i)
            comment(o, std::string(r.compname[i]) + ": " + cfg->comp[i].source + ".");
        comment(o, std::string("Dipole moments: ") + cfg->dipoleSource + ".");
        comment(o, "Derived fields (ca, bmix, ckappa0, r1, r2) from the standard Peng-Robinson and Stryjek-Vera "
                   "relations; the ideal-gas heat capacity enters only as the mole-fraction sum, so every "
                   "component carries the blend's polynomial (fitted to superheated enthalpies and cp through "
                   "the model's residual part); href and sref put the bubble liquid at 0 degC at 200 kJ/kg and "
                   "1 kJ/(kg K); the limit fields are the model's values at tsatmin, tsatmax and tgasmax.");
    }
    // The generated function starts from a zeroed record and assigns field by field. A field added
    // to PRSV1ConstRecord needs a line here too, otherwise it compiles and is silently zero.
    // Strings are written without escaping and must not contain quotes or backslashes.
    o << "constexpr PRSV1ConstRecord " << fn << "()\n{\n    PRSV1ConstRecord r{};\n";
    o << "    r.id = " << r.id << ";\n    r.name = \"" << r.name << "\";\n    r.number = " << r.number
      << ";\n    r.composition = \"" << r.composition << "\";\n";
    auto d = [&o](const char* name, double v) { o << "    r." << name << " = " << num(v) << ";\n"; };
    d("molw", r.molw);
    d("tboil", r.tboil);
    d("tcrit", r.tcrit);
    d("pcrit", r.pcrit);
    d("rhocrit", r.rhocrit);
    d("vcrit", r.vcrit);
    d("rgas", r.rgas);
    d("tsatmin", r.tsatmin);
    d("tsatmax", r.tsatmax);
    d("tgasmax", r.tgasmax);
    d("psatmin", r.psatmin);
    d("psatmax", r.psatmax);
    d("hmin", r.hmin);
    d("hliqmax", r.hliqmax);
    d("hgasmin", r.hgasmin);
    d("hgasmax", r.hgasmax);
    d("hmax", r.hmax);
    d("smin", r.smin);
    d("sliqmax", r.sliqmax);
    d("sgasmin", r.sgasmin);
    d("sgasmax", r.sgasmax);
    d("smax", r.smax);
    d("vmin", r.vmin);
    d("vliqmax", r.vliqmax);
    d("vgasmin", r.vgasmin);
    d("vsatgasmax", r.vsatgasmax);
    d("vmax", r.vmax);
    o << "    r.ncomp = " << r.ncomp << ";\n";
    auto arr = [&o](const char* name, const double* v) {
        for (int i = 0; i < kPRSV1Components; ++i) o << "    r." << name << "[" << i << "] = " << num(v[i]) << ";\n";
    };
    for (int i = 0; i < kPRSV1Components; ++i)
        o << "    r.compname[" << i << "] = \"" << r.compname[i] << "\";\n    r.compformula[" << i << "] = \""
          << r.compformula[i] << "\";\n";
    arr("ctc", r.ctc);
    arr("cpc", r.cpc);
    arr("cvc", r.cvc);
    arr("comega", r.comega);
    arr("cdipole", r.cdipole);
    arr("ckappa1", r.ckappa1);
    arr("cmolw", r.cmolw);
    arr("xmole", r.xmole);
    arr("xmass", r.xmass);
    // Zero entries are left out, here and for ccp0, because the zeroed record already holds them.
    for (int i = 0; i < kPRSV1Components; ++i)
        for (int j = 0; j < kPRSV1Components; ++j)
            if (r.kij[i][j] != 0.0) o << "    r.kij[" << i << "][" << j << "] = " << num(r.kij[i][j]) << ";\n";
    d("href", r.href);
    d("sref", r.sref);
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < kPRSV1Components; ++i)
            if (r.ccp0[k][i] != 0.0)
                o << "    r.ccp0[" << k << "][" << i << "] = " << num(r.ccp0[k][i]) << ";\n";
    for (int k = 0; k < 4; ++k) o << "    r.pbubfit[" << k << "] = " << num(r.pbubfit[k]) << ";\n";
    for (int k = 0; k < 4; ++k) o << "    r.pdewfit[" << k << "] = " << num(r.pdewfit[k]) << ";\n";
    for (int k = 0; k < 5; ++k) o << "    r.rholiq[" << k << "] = " << num(r.rholiq[k]) << ";\n";
    d("rholiqofs", r.rholiqofs);
    emitFit(o, "tcliq", r.tcliq);
    emitFit(o, "tcgas", r.tcgas);
    emitFit(o, "dvliq", r.dvliq);
    emitFit(o, "dvgas", r.dvgas);
    emitFit(o, "stliq", r.stliq);
    emitFit(o, "tcdil", r.tcdil);
    emitFit(o, "dvdil", r.dvdil);
    d("bmix", r.bmix);
    arr("ckappa0", r.ckappa0);
    arr("ca", r.ca);
    d("r1", r.r1);
    d("r2", r.r2);
    o << "    return r;\n}\n\n";
}

// Assembles the complete source in memory and writes it in one call at the end, after all records
// have been formatted.
bool writeSource(const std::string& path, const std::vector<PRSV1ConstRecord>& table, std::string& error)
{
    std::ostringstream o;
    o << "// Coefficient records of the PRSV1 model: record 0 (\"None\") is the fallback,\n"
         "// a copy of R404A. Generated by tools/propfit (--model prsv1): the shapes\n"
         "// (names, critical data, compositions, given fits) are edited here, every\n"
         "// other value comes from the fit. See tools/README.md.\n"
         "#include \"prsv1.h\"\n\nnamespace {\n\n";
    for (const PRSV1ConstRecord& r : table)
        if (r.id != 0) emitRecord(o, r, findPrsv1FitConfig(r.name));
    // Comes after the fitted records because a constexpr function must be defined before it is
    // used in a constant expression. The list of records is fixed text: a further blend has to be
    // added here, in the same order as the table.
    o << "constexpr PRSV1ConstRecord rec_None()\n{\n    PRSV1ConstRecord r = rec_R404A();\n    r.id = 0;\n"
         "    r.name = \"None\";\n    r.number = 0;\n    return r;\n}\n\n}  // namespace\n\n"
         "extern const PRSV1ConstRecord prsv1Records[kPRSV1RecordCount] = {rec_None(), rec_R404A(), rec_R407C()};\n";
    return writeTextFile(path, o.str(), error);
}

}  // namespace

int prsv1Command(const std::string& refdir, const std::string& record, bool all, bool fit, const std::string& out)
{
    // The built-in records are constant, so the fit works on this copy, and the running program
    // keeps its own values until the written source is compiled.
    std::vector<PRSV1ConstRecord> table(prsv1Records, prsv1Records + kPRSV1RecordCount);
    return recordCommand<PRSV1ConstRecord, Prsv1FitConfig>(
        table, prsv1FitConfigs(), findPrsv1FitConfig, record, all, out,
        [&](const Prsv1FitConfig& cfg, PRSV1ConstRecord& rec, std::string& error) {
            Data d;
            // Loading comes first and the fit runs only on request; without it, the record is
            // measured as it stands. The deviations are printed in both cases, so a fit shows its
            // result at once.
            if (!loadData(refdir, cfg, d, error) || (fit && !fitRecord(refdir, cfg, d, rec, error))) return false;
            printReportTable(deviations(cfg, d, rec));
            return true;
        },
        [&table](const std::string& path, std::string& error) { return writeSource(path, table, error); });
}

bool prsv1Reports(const std::string& refdir, std::vector<DeviationReport>& reports, std::vector<std::string>& notes,
                  std::string& error)
{
    std::vector<PRSV1ConstRecord> table(prsv1Records, prsv1Records + kPRSV1RecordCount);
    // Measures the built-in records without fitting. The filter accepts every record, and a load
    // that fails returns false with the reader's message in `error`.
    return recordReports<PRSV1ConstRecord, Prsv1FitConfig>(
        table, prsv1FitConfigs(), [](const PRSV1ConstRecord&) { return true; },
        [&refdir](const Prsv1FitConfig& cfg, const PRSV1ConstRecord& rec, DeviationReport& r, std::string& error) {
            Data d;
            if (!loadData(refdir, cfg, d, error)) return false;
            r = deviations(cfg, d, rec);
            return true;
        },
        reports, notes, error);
}

// The blends and tables are named in fixed text, which has to be edited when a record is added;
// only the figures come from the reports.
std::string prsv1Summary(const std::vector<DeviationReport>& reports)
{
    return targetSummary("Summary of the PRSV1 records (working range, largest deviation in %)",
                         "The cubic model of the blends R404A and R407C (`hxlib/src/prsv1/prsv1_records.cpp`), "
                         "against the pseudo-pure tables of each blend and, below -70 degC, the full-mixture "
                         "tables.",
                         reports);
}
