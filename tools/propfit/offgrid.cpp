#include "offgrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "calc_props.h"
#include "hxlib.h"
#include "hxlib_core.h"
#include "table.h"

namespace {

// The offered refrigerants and the tables that hold them.
struct OfferedRow {
    const char* refrigerant;   // as the program names it
    const char* table;         // reference tables
};

const OfferedRow kOffered[] = {
    {"R12", "R12"},     {"R22", "R22"},     {"R134A", "R134a"},   {"R404A", "R404A"},   {"R407C", "R407C"},
    {"R502", "R502_mix"}, {"R507", "R507A"}, {"R717", "R717"},     {"R23", "R23"},       {"R123", "R123"},
    {"R124", "R124"},   {"R125", "R125"},   {"R508B", "R508B_mix"}, {"R290", "R290"},   {"R600", "R600"},
    {"R600A", "R600a"}, {"R1270", "R1270"}, {"R410A", "R410A"},   {"R744", "R744"},
};

// The library rows fitted to reference tables that the program does not
// offer; they are measured the same way, after the offered ones.
const OfferedRow kLibraryRows[] = {
    {"R11", "R11"},     {"R13", "R13"},     {"R14", "R14"},       {"R32", "R32"},       {"R113", "R113"},
    {"R114", "R114"},   {"R141b", "R141b"}, {"R143a", "R143a"},   {"R152a", "R152a"},   {"R500", "R500_mix"},
    {"R718", "R718"},   {"R719", "R719"},   {"R407A", "R407A_mix"}, {"R407B", "R407B_mix"},
};

// The targets (per cent) from -50 degC (or the row's lower limit) to 15 K below
// the critical temperature.
constexpr double kTargetPressure = 0.3;
constexpr double kTargetDensity = 1.0;
constexpr double kTargetLatent = 1.0;
constexpr double kTargetRise = 1.5;
constexpr double kTargetTransport = 5.0;

// Why the rows that miss a target miss it (the figures are those of the table).
const char* const kWhy =
    "Where a row misses a target:\n\n"
    "- R404A, R407C (PRSV1): the Peng-Robinson equation serves only their volumes and caloric\n"
    "  properties (the saturation pressures and the liquid density are fits of their own). Fitted to\n"
    "  the tables: kappa1 and the acentric factor of each component (the alpha function), R407C's\n"
    "  interaction parameters, the ideal gas. The cubic's saturated-vapour volume stays about 2 % too\n"
    "  large over the whole range whatever the alpha function, and its residual heat capacity of the\n"
    "  gas near the dew line 10 to 20 % too small: the enthalpy rise from 2 K of superheat misses by\n"
    "  up to 14 % (R404A) and 16 % (R407C) within 10 K of the dew point at the highest pressures; from\n"
    "  about 25 K of superheat on it is within 3 %. The latent heat reaches 1.4 % (R404A, 2.1 % at\n"
    "  55 degC) and 1.3 % (R407C), from 1.8 % and 2.5 % before the alpha function was fitted.\n"
    "- R290, R600, R600A, R1270 (MBWR adapter over the mixture package's Soave-Redlich-Kwong\n"
    "  equation): the saturation pressure, latent heat, vapour density and gas enthalpy come from that\n"
    "  equation with the package's own component data (critical point, acentric factor, ideal-gas\n"
    "  polynomial), which the model's description gives; the one-parameter Soave alpha function\n"
    "  cannot follow the vapour pressure within 0.3 % from -50 degC to 15 K below the critical point\n"
    "  (it reaches 1.2 to 2.2 %), nor the latent heat near the critical point (3.7 to 6.6 % at 15 K\n"
    "  below it), and its residual heat capacity of the gas near the dew line is too small as the\n"
    "  PRSV1 blends'. Only the saturated-liquid density and the transport fits are ours: within\n"
    "  0.1 % and 2 %.\n"
    "- R717 (the Martin-Hou record R717_MH): the ammonia form's second virial coefficient cannot\n"
    "  follow ammonia's (see the record's note above); the enthalpy rise misses by up to 4.4 % within\n"
    "  10 K of the dew point at the highest pressures of the duty range, and its vapour conductivity\n"
    "  fit ends at 100 degC (12 % at 112.5 degC, extrapolated).\n"
    "- R410A (MH1): the enthalpy rise from 2 K of superheat misses by up to 3.6 % at -50 degC and\n"
    "  1 bar; elsewhere within 1.5 %.\n"
    "- R22, R502, R744 are outside this refit: R22's given transport fits (liquid viscosity 28 %,\n"
    "  vapour conductivity above 50 degC), R502's single saturation pressure for a blend with glide,\n"
    "  R744's own model.\n";

double lagrange(const std::vector<double>& x, const std::vector<double>& y, double at)
{
    double sum = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        double w = 1;
        for (size_t j = 0; j < x.size(); ++j)
            if (j != i) w *= (at - x[j]) / (x[i] - x[j]);
        sum += w * y[i];
    }
    return sum;
}

// Interpolation of a tabulated function at `at`: the cubic through the four
// nearest nodes (the value), and the largest difference from the quadratics
// through three of them (the reference's own uncertainty). Nodes sorted by x.
struct Interpolated {
    double value = NAN, spread = NAN;
};

Interpolated interpolate(const std::vector<double>& x, const std::vector<double>& y, double at)
{
    Interpolated r;
    if (x.size() < 3) return r;
    size_t hi = 0;
    while (hi < x.size() && x[hi] < at) ++hi;
    if (hi == 0 || hi == x.size()) return r;
    // Four nodes around `at`, two on each side where the table allows.
    size_t first = hi >= 2 ? hi - 2 : 0;
    if (first + 4 > x.size()) first = x.size() >= 4 ? x.size() - 4 : 0;
    const size_t n = std::min<size_t>(4, x.size() - first);
    std::vector<double> xs(x.begin() + first, x.begin() + first + n), ys(y.begin() + first, y.begin() + first + n);
    for (double v : ys)
        if (!std::isfinite(v)) return r;
    r.value = lagrange(xs, ys, at);
    r.spread = 0;
    if (n == 4) {
        for (size_t drop : {size_t(0), size_t(3)}) {
            std::vector<double> x3, y3;
            for (size_t i = 0; i < 4; ++i)
                if (i != drop) x3.push_back(xs[i]), y3.push_back(ys[i]);
            r.spread = std::max(r.spread, std::fabs(lagrange(x3, y3, at) - r.value));
        }
    } else {
        // Three nodes: the straight line through the two around `at`.
        const size_t k = hi - first;
        const double lin = ys[k - 1] + (ys[k] - ys[k - 1]) * (at - xs[k - 1]) / (xs[k] - xs[k - 1]);
        r.spread = std::fabs(lin - r.value);
    }
    return r;
}

// Largest and mean absolute deviation of one property, and where.
struct Stat {
    std::string property;
    double target = 0;
    int n = 0, failed = 0, uncertain = 0;
    double max = 0, sum = 0, signedMax = 0, refSpread = 0;
    std::string at;
    // A point whose reference is less certain than a fifth of the target is
    // left out (counted).
    void add(double devPercent, double spreadPercent, const std::string& where)
    {
        if (spreadPercent > 0.2 * target) {
            ++uncertain;
            return;
        }
        ++n;
        sum += std::fabs(devPercent);
        refSpread = std::max(refSpread, spreadPercent);
        if (std::fabs(devPercent) >= max) {
            max = std::fabs(devPercent);
            signedMax = devPercent;
            at = where;
        }
    }
    double mean() const { return n ? sum / n : 0; }
    bool missed() const { return n > 0 && max > target; }
};

// One R_ call with a clean status word; false when it failed. Transport calls
// may extrapolate (status 10 or 11) as the engine accepts them.
bool call(const std::function<double()>& f, bool transport, double& out)
{
    ErrorReset();
    const double v = f();
    const int st = R_Status();
    const bool ok = st == 0 || (transport && (st == 10 || st == 11));
    ErrorReset();
    if (!ok || !std::isfinite(v) || v <= -1e29) return false;
    out = v;
    return true;
}

std::string fmt(const char* f, double a, double b = 0, double c = 0)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, f, a, b, c);
    return buf;
}

// The critical temperature of a fluid from fluid_constants.csv, degC.
double criticalTemperature(const std::string& refdir, const std::string& fluid)
{
    std::ifstream in(refdir + "/fluid_constants.csv");
    std::string line;
    std::getline(in, line);
    std::vector<std::string> head;
    {
        std::istringstream h(line);
        std::string c;
        while (std::getline(h, c, ',')) head.push_back(c);
    }
    const auto col = std::find(head.begin(), head.end(), "Tc_C") - head.begin();
    while (std::getline(in, line)) {
        std::istringstream r(line);
        std::vector<std::string> cells;
        std::string c;
        while (std::getline(r, c, ',')) cells.push_back(c);
        if (!cells.empty() && cells[0] == fluid && static_cast<size_t>(col) < cells.size())
            return std::strtod(cells[static_cast<size_t>(col)].c_str(), nullptr);
    }
    return NAN;
}

struct RowResult {
    std::string refrigerant, table, status;
    double tlo = 0, thi = 0;
    std::vector<Stat> stats;
};

RowResult checkRow(const std::string& refdir, const OfferedRow& row)
{
    RowResult res;
    res.refrigerant = row.refrigerant;
    res.table = row.table;
    RefTable sat, sup;
    std::string error;
    if (!readRefTable(refdir + "/saturation/" + row.table + ".csv", sat, error) ||
        !readRefTable(refdir + "/superheated_dense/" + row.table + ".csv", sup, error)) {
        res.status = "no tables: " + error;
        return res;
    }
    const double tc = criticalTemperature(refdir, row.table);
    if (prop_try_select_refrigerant(row.refrigerant, nullptr) != 0) {
        res.status = "not available";
        return res;
    }
    ErrorReset();
    const double tsatmin = R_Tsatmin();
    ErrorReset();
    res.tlo = std::max({-50.0, tsatmin, sat.rows.front()[0]});
    res.thi = tc - 15.0;
    const double pa = 1e5;   // Pa per bar

    // Saturation: the midpoints between the table's 5 K rows.
    std::vector<double> T;
    for (size_t i = 0; i < sat.rows.size(); ++i) T.push_back(sat.rows[i][0]);
    auto column = [&](const char* name, const std::function<double(double)>& map) {
        std::vector<double> y;
        const int c = sat.col(name);
        for (size_t i = 0; i < sat.rows.size(); ++i) y.push_back(c < 0 ? NAN : map(sat.rows[i][static_cast<size_t>(c)]));
        return y;
    };
    auto id = [](double v) { return v; };
    auto lnp = [](double v) { return std::log(v); };
    std::vector<double> latent;
    for (size_t i = 0; i < sat.rows.size(); ++i)
        latent.push_back(sat.at(i, "h_vap_kJ_kg") - sat.at(i, "h_liq_kJ_kg"));

    struct SatProp {
        const char* name;
        double target;
        std::vector<double> ref;
        bool logRef;
        bool transport;
        std::function<double(double)> model;
    };
    std::vector<SatProp> props = {
        {"bubble pressure", kTargetPressure, column("p_liq_bar", lnp), true, false,
         [&](double t) { return R_PsatliqT(t) / pa; }},
        {"dew pressure", kTargetPressure, column("p_vap_bar", lnp), true, false,
         [&](double t) { return R_PsatgasT(t) / pa; }},
        {"saturated-liquid density", kTargetDensity, column("rho_liq_kg_m3", id), false, false,
         [&](double t) { return 1.0 / R_VsatliqT(t); }},
        {"saturated-vapour density", kTargetDensity, column("rho_vap_kg_m3", id), false, false,
         [&](double t) { return 1.0 / R_VsatgasT(t); }},
        {"latent heat", kTargetLatent, latent, false, false, [&](double t) { return R_DHlqgsT(t) / 1000.0; }},
        {"liquid viscosity", kTargetTransport, column("visc_liq_Pa_s", lnp), true, true,
         [&](double t) { return R_DVsatliqT(t); }},
        {"vapour viscosity", kTargetTransport, column("visc_vap_Pa_s", lnp), true, true,
         [&](double t) { return R_DVsatgasT(t); }},
        {"liquid conductivity", kTargetTransport, column("cond_liq_W_mK", lnp), true, true,
         [&](double t) { return R_TCsatliqT(t); }},
        {"vapour conductivity", kTargetTransport, column("cond_vap_W_mK", lnp), true, true,
         [&](double t) { return R_TCsatgasT(t); }},
    };
    for (SatProp& p : props) {
        Stat st;
        st.property = p.name;
        st.target = p.target;
        for (size_t i = 0; i + 1 < T.size(); ++i) {
            const double t = 0.5 * (T[i] + T[i + 1]);
            if (t < res.tlo || t > res.thi) continue;
            const Interpolated r = interpolate(T, p.ref, t);
            if (!std::isfinite(r.value)) continue;
            double m = 0;
            if (!call([&] { return p.model(t); }, p.transport, m) || m <= 0) {
                ++st.failed;
                continue;
            }
            const double ref = p.logRef ? std::exp(r.value) : r.value;
            const double spread = p.logRef ? 100 * (std::exp(r.spread) - 1) : 100 * r.spread / std::fabs(ref);
            st.add(100 * (m / ref - 1), spread, fmt("%g", t));
        }
        if (st.n > 0 || st.failed > 0) res.stats.push_back(st);
    }

    // Superheated enthalpy differences at one pressure.
    Stat rise;
    rise.property = "superheated enthalpy difference";
    rise.target = kTargetRise;
    struct Block {
        double tsat, p;
        std::vector<double> T, h;
    };
    std::vector<Block> blocks;
    for (size_t i = 0; i < sup.rows.size(); ++i) {
        const double ts = sup.at(i, "Tsat_C");
        if (blocks.empty() || blocks.back().tsat != ts) blocks.push_back({ts, sup.at(i, "p_bar"), {}, {}});
        blocks.back().T.push_back(sup.at(i, "T_C"));
        blocks.back().h.push_back(sup.at(i, "h_kJ_kg"));
    }
    auto modelRise = [&](double t1, double t2, double p, double& out) {
        double h1 = 0, h2 = 0;
        if (!call([&] { return R_HgasTP(t1, p * pa); }, false, h1) ||
            !call([&] { return R_HgasTP(t2, p * pa); }, false, h2))
            return false;
        out = (h2 - h1) / 1000.0;
        return true;
    };
    const double superheatMax = 100;
    // (a) The tables' isobars, from the least superheated row (2 K) to
    // superheats between the rows.
    for (const Block& b : blocks) {
        if (b.tsat < res.tlo || b.tsat > res.thi) continue;
        for (double s : {7.5, 15.0, 25.0, 35.0, 45.0, 55.0, 65.0, 75.0, 85.0, 95.0}) {
            if (s > superheatMax) continue;
            const double t2 = b.tsat + s;
            const Interpolated r = interpolate(b.T, b.h, t2);
            if (!std::isfinite(r.value)) continue;
            const double ref = r.value - b.h[0];
            double m = 0;
            if (!modelRise(b.T[0], t2, b.p, m)) {
                ++rise.failed;
                continue;
            }
            rise.add(100 * (m / ref - 1), 100 * r.spread / ref, fmt("%.4g bar, %g -> %g", b.p, b.T[0], t2));
        }
    }
    // (b) Isobars between the tables' ones (the dew pressure 5 K above a
    // block's saturation temperature), from 15 K of superheat on: each
    // enthalpy interpolated in ln p across the blocks at that temperature.
    for (size_t k = 0; k + 1 < blocks.size(); ++k) {
        const double tsat = blocks[k].tsat + 5;
        if (tsat < res.tlo || tsat > res.thi) continue;
        size_t row = 0;
        while (row < T.size() && std::fabs(T[row] - tsat) > 1e-9) ++row;
        if (row == T.size()) continue;
        const double p = sat.at(row, "p_vap_bar");
        auto hAt = [&](double t) {
            std::vector<double> x, y;
            for (const Block& b : blocks) {
                for (size_t j = 0; j < b.T.size(); ++j)
                    if (std::fabs(b.T[j] - t) < 1e-9 && b.T[j] - b.tsat >= 10) x.push_back(std::log(b.p)), y.push_back(b.h[j]);
            }
            // Blocks in falling pressure order give x descending: sort ascending.
            std::vector<size_t> order(x.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return x[a] < x[b]; });
            std::vector<double> xs, ys;
            for (size_t i : order) xs.push_back(x[i]), ys.push_back(y[i]);
            return interpolate(xs, ys, std::log(p));
        };
        const double t1 = blocks[k].tsat + 30;
        const Interpolated h1 = hAt(t1);
        if (!std::isfinite(h1.value)) continue;
        for (int j = 1; j <= 8; ++j) {
            const double t2 = t1 + 10 * j;
            if (t2 - tsat > superheatMax) break;
            const Interpolated h2 = hAt(t2);
            if (!std::isfinite(h2.value)) continue;
            const double ref = h2.value - h1.value;
            double m = 0;
            if (!modelRise(t1, t2, p, m)) {
                ++rise.failed;
                continue;
            }
            rise.add(100 * (m / ref - 1), 100 * (h1.spread + h2.spread) / ref, fmt("%.4g bar, %g -> %g", p, t1, t2));
        }
    }
    res.stats.push_back(rise);
    return res;
}

std::string cell(const Stat* s)
{
    if (s == nullptr || s->n == 0) return "-";
    return fmt("%.2f", s->max) + (s->missed() ? " **missed**" : "");
}

}  // namespace

int offgridCheck(const std::string& refdir, const std::string& only, std::string* markdown)
{
    std::vector<RowResult> results;
    for (const OfferedRow& row : kOffered) {
        if (!only.empty() && only != row.refrigerant) continue;
        results.push_back(checkRow(refdir, row));
    }
    for (const OfferedRow& row : kLibraryRows) {
        if (!only.empty() && only != row.refrigerant) continue;
        results.push_back(checkRow(refdir, row));
    }
    int missed = 0;
    const char* summaryProps[] = {"bubble pressure",  "dew pressure",  "saturated-liquid density",
                                  "saturated-vapour density", "latent heat", "superheated enthalpy difference",
                                  "liquid viscosity", "vapour viscosity", "liquid conductivity",
                                  "vapour conductivity"};
    std::string md =
        "# Accuracy of the offered refrigerants between the tables' grid points\n\n"
        "Generated by `propfit --offgrid` (see tools/README.md); do not edit by hand. Every offered\n"
        "refrigerant with reference tables is selected as a calculation selects it (R717 on its\n"
        "Martin-Hou row) and every value is one `R_` call (input checks on; transport values that the\n"
        "library extrapolates beyond a fit's range count, as the calculation takes them). The reference\n"
        "points lie between the tables' grid points: the saturation midpoints between the 5 K rows, and\n"
        "superheated states between the grid rows of a tabulated isobar (from its least superheated row,\n"
        "2 K) and on isobars between the tabulated ones (the dew pressure 5 K above a block's saturation\n"
        "temperature, from 25 K of superheat on). Reference values are interpolated in the tables: the\n"
        "cubic through the four nearest rows (ln p and the logarithm of the transport properties), across\n"
        "isobars in ln p; the largest difference from the quadratics through three of those rows is the\n"
        "reference's own uncertainty (column \"ref.\"); a point whose reference is less certain than a fifth\n"
        "of the target is left out (column \"left out\"). Range: from -50 degC (or the row's lower limit)\n"
        "to 15 K below the critical temperature, superheat up to 100 K. Targets: saturation pressure\n"
        "0.3 %, liquid and vapour density 1 %, latent heat 1 %, superheated enthalpy difference 1.5 %,\n"
        "transport 5 %; a figure above its target is marked **missed**. After the offered refrigerants, the\n"
        "library rows fitted to reference tables (not offered by the program) are measured the same way;\n"
        "their notes in the summary of the fitted records say which figures their forms do not reach and why.\n\n"
        "| refrigerant | tables | range degC | bubble p | dew p | liquid density | vapour density | latent heat |"
        " enthalpy difference | liquid viscosity | vapour viscosity | liquid conductivity | vapour conductivity |\n"
        "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |\n";
    std::string details;
    const bool print = markdown == nullptr;
    for (const RowResult& r : results) {
        if (print) std::printf("%s (tables %s)", r.refrigerant.c_str(), r.table.c_str());
        if (!r.status.empty()) {
            if (print) std::printf(": %s\n", r.status.c_str());
            md += "| " + r.refrigerant + " | " + r.table + " | " + r.status + " |  |  |  |  |  |  |  |  |  |  |\n";
            continue;
        }
        if (print) std::printf(", %.1f..%.1f degC\n", r.tlo, r.thi);
        md += "| " + r.refrigerant + " | " + r.table + " | " + fmt("%.0f..%.1f", r.tlo, r.thi);
        bool rowMissed = false;
        for (const char* name : summaryProps) {
            const Stat* s = nullptr;
            for (const Stat& st : r.stats)
                if (st.property == name) s = &st;
            md += " | " + cell(s);
            if (s != nullptr && s->missed()) rowMissed = true;
        }
        md += " |\n";
        missed += rowMissed ? 1 : 0;
        details += "\n## " + r.refrigerant + "\n\n| property | max % | at | mean % | ref. % | target % | failed calls |\n"
                   "| --- | --- | --- | --- | --- | --- | --- |\n";
        for (const Stat& s : r.stats) {
            if (print) std::printf("  %-34s max %7.3f %% at %-26s mean %6.3f %%  ref %.3f %%  target %.1f%s%s\n",
                        s.property.c_str(), s.signedMax, s.at.c_str(), s.mean(), s.refSpread, s.target,
                        s.missed() ? "  MISSED" : "", s.failed ? fmt("  (%g failed calls)", s.failed).c_str() : "");
            if (print && s.uncertain) std::printf("  %-34s %d of %d points left out (reference uncertain)\n", "", s.uncertain, s.n + s.uncertain);
            details += "| " + s.property + " | " + fmt("%.3f", s.signedMax) + (s.missed() ? " **missed**" : "") +
                       " | " + s.at + " | " + fmt("%.3f", s.mean()) + " | " + fmt("%.3f", s.refSpread) + " | " +
                       fmt("%g", s.target) + " | " + fmt("%g", s.n) + " | " + (s.uncertain ? fmt("%g", s.uncertain) : std::string()) +
                       " | " + (s.failed ? fmt("%g", s.failed) : std::string()) + " |\n";
        }
    }
    if (markdown != nullptr) *markdown = md + "\n" + kWhy + details;
    return missed;
}

