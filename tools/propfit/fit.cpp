#include "fit.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

#include "lsq.h"
#include "marhou0/marhou0_lib.h"

namespace {

constexpr double kT0 = 273.15;

bool isForm(const MH0ConstRecord& r, int number)
{
    return r.number == number;
}

bool ammonia(const MH0ConstRecord& r)
{
    return isForm(r, 717);
}

bool englishForm(const MH0ConstRecord& r)
{
    return r.number != 717 && r.number != 152 && r.number != 23 && r.number != 141;
}

// One linear coefficient group: the model output, after `eval`, is affine in
// the coefficients. Each column is found by evaluating the model with that
// coefficient at 1 and the group's others at 0 (relative to `baseline`, the
// column whose unit state is subtracted, for a product of two fields).
struct Column {
    std::function<void(double)> set;   // sets the coefficient (others at 0)
    int baseline = -1;
    double step = 1.0;                 // trial value: about the coefficient's size
};

struct AffineGroup {
    const char* name;
    std::function<void()> zero;
    std::vector<Column> cols;
    std::function<std::vector<double>()> eval;
    std::function<void(const std::vector<double>&)> apply;
};

bool fitAffine(AffineGroup& g, const std::vector<double>& target, const std::vector<double>& weight,
               std::string& error, std::vector<double>* solution = nullptr)
{
    g.zero();
    const std::vector<double> y0 = g.eval();
    const size_t m = y0.size();
    if (m != target.size() || m != weight.size()) {
        error = std::string(g.name) + ": data size mismatch";
        return false;
    }
    // The model at a small value of each coefficient; the step shrinks
    // until the model stays finite (an exponential form can overflow).
    const size_t n = g.cols.size();
    std::vector<std::vector<double>> unit(n);
    std::vector<double> step(n, 1.0);
    for (size_t j = 0; j < n; ++j) step[j] = g.cols[j].step;
    for (size_t j = 0; j < n; ++j) {
        for (;;) {
            g.zero();
            if (g.cols[j].baseline >= 0) g.cols[static_cast<size_t>(g.cols[j].baseline)].set(step[j]);
            g.cols[j].set(step[j]);
            unit[j] = g.eval();
            bool finite = true;
            for (double v : unit[j]) finite = finite && std::isfinite(v);
            if (finite || step[j] < 1e-9) break;
            step[j] *= 1e-3;
        }
    }
    std::vector<std::vector<double>> A(m, std::vector<double>(n));
    for (size_t j = 0; j < n; ++j) {
        std::vector<double> base = y0;
        if (g.cols[j].baseline >= 0) {
            g.zero();
            g.cols[static_cast<size_t>(g.cols[j].baseline)].set(step[j]);
            base = g.eval();
        }
        for (size_t i = 0; i < m; ++i) {
            A[i][j] = (unit[j][i] - base[i]) / step[j];
            if (!std::isfinite(A[i][j])) {
                error = std::string(g.name) + ": the model is not finite at point " + std::to_string(i);
                return false;
            }
        }
    }
    std::vector<double> b(m);
    for (size_t i = 0; i < m; ++i) {
        b[i] = target[i] - y0[i];
        if (!std::isfinite(b[i])) {
            error = std::string(g.name) + ": model or data not finite at point " + std::to_string(i);
            return false;
        }
    }
    std::vector<double> theta;
    if (!solveLeastSquares(A, b, weight, theta)) {
        error = std::string(g.name) + ": least-squares system is singular";
        return false;
    }
    g.zero();
    g.apply(theta);
    if (solution != nullptr) *solution = theta;
    // The model must really be affine in the group: check the prediction.
    const std::vector<double> y = g.eval();
    double worst = 0.0;
    for (size_t i = 0; i < m; ++i) {
        double pred = y0[i];
        for (size_t j = 0; j < theta.size(); ++j) pred += A[i][j] * theta[j];
        const double scale = std::fabs(target[i]) + 1e-30;
        const double dev = std::fabs(y[i] - pred) / scale;
        if (!(dev <= worst)) worst = dev;
    }
    if (!(worst <= 1e-4)) {
        error = std::string(g.name) + ": model is not linear in its coefficients (" + std::to_string(worst) + ")";
        return false;
    }
    return true;
}

// A group of plain coefficient fields.
AffineGroup slotGroup(const char* name, std::vector<double*> slots,
                      std::function<std::vector<double>()> eval)
{
    AffineGroup g;
    g.name = name;
    g.zero = [slots] {
        for (double* s : slots) *s = 0.0;
    };
    for (double* s : slots) g.cols.push_back({[s](double v) { *s = v; }, -1});
    g.eval = std::move(eval);
    g.apply = [slots](const std::vector<double>& th) {
        for (size_t j = 0; j < slots.size(); ++j) *slots[j] = th[j];
    };
    return g;
}

double satT(const FitData& d, size_t row)
{
    return d.sat.at(row, "T_C");
}

std::vector<double> satColumn(const FitData& d, const char* name)
{
    std::vector<double> out;
    for (size_t r : d.satRows) out.push_back(d.sat.at(r, name));
    return out;
}

// Rows of the saturation table with t inside [lo, hi] (degC) and a value in `col`.
std::vector<size_t> satRowsIn(const FitData& d, double lo, double hi, const char* col)
{
    std::vector<size_t> out;
    for (size_t r : d.satRows) {
        const double t = satT(d, r);
        if (t >= lo - 1e-9 && t <= hi + 1e-9 && std::isfinite(d.sat.at(r, col))) out.push_back(r);
    }
    return out;
}

// The gas states of the fit: saturated vapour and superheated gas.
struct GasPoint {
    double t, p, rho, h;
    bool saturated;   // a saturated-vapour state (else superheated gas)
};

std::vector<GasPoint> gasPoints(const FluidConfig& cfg, const FitData& d)
{
    std::vector<GasPoint> out;
    for (size_t r : d.satRows)
        if (satT(d, r) <= cfg.gasTmax)
            out.push_back({satT(d, r), d.sat.at(r, "p_vap_bar") * 1e5, d.sat.at(r, "rho_vap_kg_m3"),
                       d.sat.at(r, "h_vap_kJ_kg") * 1000.0, true});
    for (size_t r : d.supRows)
        out.push_back({d.sup.at(r, "T_C"), d.sup.at(r, "p_bar") * 1e5, d.sup.at(r, "rho_kg_m3"),
                       d.sup.at(r, "h_kJ_kg") * 1000.0, false});
    return out;
}

// A saturation row of the low-temperature table (below -70 degC).
bool belowMainTable(double t)
{
    return t < -70.0 - 1e-9;
}

// Where the program works most: the fits weight it more.
bool inCommonRange(double t)
{
    return t >= -50.0 && t <= 50.0;
}

bool fitVapourPressure(const FluidConfig& cfg, const FitData& d, MH0ConstRecord& rec, std::string& err)
{
    for (const auto& fx : cfg.vpFixed) rec.vp[fx.first] = fx.second;
    std::vector<double*> slots;
    for (int i : cfg.vpFree) slots.push_back(&rec.vp[i]);
    const std::vector<double> ts = satColumn(d, "T_C");
    const std::vector<double> pl = satColumn(d, "p_liq_bar"), pv = satColumn(d, "p_vap_bar");
    std::vector<double> target, weight;
    for (size_t i = 0; i < ts.size(); ++i) {
        // A blend's bubble and dew pressures differ: the form's one
        // saturation pressure takes their geometric mean (a pure fluid's
        // columns are equal, and so is the mean).
        target.push_back(0.5 * (std::log(pl[i] * 1e5) + std::log(pv[i] * 1e5)));
        weight.push_back(inCommonRange(ts[i]) ? 3.0 : belowMainTable(ts[i]) ? cfg.lowWeight : 1.0);
    }
    AffineGroup g = slotGroup("vapour pressure", slots, [ts] {
        std::vector<double> y;
        for (double t : ts) y.push_back(std::log(Psat_MH0(t)));
        return y;
    });
    if (!fitAffine(g, target, weight, err)) return false;
    if (ammonia(rec)) {
        // T d(ln p)/dT of the ammonia vapour pressure, for Clapeyron.
        rec.dhx[0] = rec.vp[3] * rec.vp[4] / std::pow(100.0, 6);
        rec.dhx[1] = rec.vp[2];
        rec.dhx[2] = -100.0 * rec.vp[1];
    }
    if (!cfg.keepAntoine) {
        // ln p = antA + antB / T: only the tolerance of Tsat_MH0 rests on it.
        std::vector<std::vector<double>> A;
        std::vector<double> w(ts.size(), 1.0), th;
        for (double t : ts) A.push_back({1.0, 1.0 / (t + kT0)});
        if (!solveLeastSquares(A, target, w, th)) {
            err = "Antoine fit is singular";
            return false;
        }
        rec.antA = th[0];
        rec.antB = th[1];
    }
    return true;
}

bool fitLiquidDensity(const FluidConfig& cfg, const FitData& d, MH0ConstRecord& rec, std::string& err)
{
    std::vector<double*> slots;
    // ammonia 3 terms, SI specific 4, the number 152 a fixed correlation,
    // the other Martin-Hou records 7
    if (rec.number == 152) return true;
    const int n = ammonia(rec) ? 3 : rec.number == 141 ? 4 : 7;
    for (int i = 0; i < n; ++i) slots.push_back(&rec.rholiq[i]);
    const std::vector<double> ts = satColumn(d, "T_C");
    const std::vector<double> target = satColumn(d, "rho_liq_kg_m3");
    std::vector<double> weight;
    for (size_t i = 0; i < target.size(); ++i)
        weight.push_back((belowMainTable(ts[i]) ? cfg.lowWeight : 1.0) / target[i]);
    AffineGroup g = slotGroup("liquid density", slots, [ts] {
        std::vector<double> y;
        for (double t : ts) y.push_back(1.0 / Vliq_MH0(t));
        return y;
    });
    return fitAffine(g, target, weight, err);
}

// The equation of state's coefficient group: every coefficient the record's
// form fits, the model output left to the caller.
AffineGroup eosGroup(MH0ConstRecord& rec, bool sixthTerm, int eosTerms)
{
    AffineGroup g;
    g.name = "equation of state";
    std::vector<double*> plain;
    if (ammonia(rec)) {
        // The low-density limit must be the ideal gas: B1 = 1/Zc, A1 = 5 - B1.
        rec.eosB[0] = rec.rspec * rec.tcrit / (rec.pcrit * 1e5 * rec.vcrit);
        rec.eosA[0] = 5.0 - rec.eosB[0];
        for (int i = 1; i <= 5; ++i) plain.push_back(&rec.eosB[i]);
        for (int i = 1; i <= 3; ++i) plain.push_back(&rec.eosC[i]);
        // A2 and the product A2*A3 enter linearly.
        g.zero = [&rec, plain] {
            for (double* s : plain) *s = 0.0;
            rec.eosA[1] = 0.0;
            rec.eosA[2] = 0.0;
        };
        // Column 0 is A2 (A3 = 0); column 1 the product A2 A3, found as the
        // change from A3 = 0 to A3 = 1 at the same A2.
        g.cols.push_back({[&rec](double v) { rec.eosA[1] = v; }, -1});
        g.cols.push_back({[&rec](double) { rec.eosA[2] = 1.0; }, 0});
        for (double* s : plain) g.cols.push_back({[s](double v) { *s = v; }, -1});
        g.apply = [&rec, plain](const std::vector<double>& th) {
            rec.eosA[1] = th[0];
            rec.eosA[2] = th[0] != 0.0 ? th[1] / th[0] : 0.0;
            for (size_t j = 0; j < plain.size(); ++j) *plain[j] = th[j + 2];
        };
    } else {
        for (int i = 1; i <= 4; ++i) {
            if (i > eosTerms) {
                rec.eosA[i] = rec.eosB[i] = rec.eosC[i] = 0.0;
                continue;
            }
            plain.push_back(&rec.eosA[i]);
            plain.push_back(&rec.eosB[i]);
            plain.push_back(&rec.eosC[i]);
        }
        const bool sixth = sixthTerm && rec.eosAlpha > 0.0;
        // A6 and B6: over the few states dense enough for the term to
        // count, C6 exp(-k T/Tc) is too close to a straight line in T to
        // be told from them.
        if (sixth)
            for (double* c : {&rec.eosA[5], &rec.eosB[5]}) plain.push_back(c);
        g = slotGroup("equation of state", plain, nullptr);
        if (rec.eosWE == 0.0 && rec.eosWT3 != 0.0 && eosTerms == 4) {
            // F = 1/T^3 alone: C2 and C4 act through it, a billionth of
            // their size; trial values of Tc^3 keep their columns exact.
            const double scale = rec.tcEos * rec.tcEos * rec.tcEos;
            g.cols[2].step = scale;
            g.cols[8].step = scale;
        }
        if (sixth) {
            // The sixth term's factor exp(-alpha v') is about exp(-17) at the
            // critical volume: its coefficients are as large as that is small
            // (a unit trial value would vanish in the pressure's rounding).
            const double scale = std::exp(rec.eosAlpha * 16.01845 * rec.vcrit);
            for (size_t j = g.cols.size() - 2; j < g.cols.size(); ++j) g.cols[j].step = scale;
        }
    }
    return g;
}

// Adds plain coefficient fields to a group, after its own columns.
void extendGroup(AffineGroup& g, const std::vector<double*>& slots)
{
    const size_t n0 = g.cols.size();
    const std::function<void()> zero0 = g.zero;
    const std::function<void(const std::vector<double>&)> apply0 = g.apply;
    g.zero = [zero0, slots] {
        zero0();
        for (double* s : slots) *s = 0.0;
    };
    for (double* s : slots) g.cols.push_back({[s](double v) { *s = v; }, -1});
    g.apply = [apply0, slots, n0](const std::vector<double>& th) {
        apply0(std::vector<double>(th.begin(), th.begin() + static_cast<std::ptrdiff_t>(n0)));
        for (size_t j = 0; j < slots.size(); ++j) *slots[j] = th[n0 + j];
    };
}

// The weight of a pressure residual as a relative density error, with the
// slope of the current coefficients: dv/v = dp / (v |dp/dv|).
double densityWeight(double t, double rho, double p)
{
    const double v = 1.0 / rho;
    const double slope = std::fabs(v * dpdvgas_MH0(t, v));
    return 1.0 / std::max(slope, 0.05 * p);
}

bool fitEquationOfState(const FluidConfig& cfg, const FitData& d, MH0ConstRecord& rec, std::string& err)
{
    const std::vector<GasPoint> pts = gasPoints(cfg, d);
    AffineGroup g = eosGroup(rec, cfg.sixthTerm, cfg.eosTerms);
    g.eval = [pts] {
        std::vector<double> y;
        for (const GasPoint& q : pts) y.push_back(Pgas_MH0(q.t, 1.0 / q.rho));
        return y;
    };
    std::vector<double> target, weight;
    for (const GasPoint& q : pts) {
        target.push_back(q.p);
        weight.push_back(1.0 / q.p);
    }
    // Weight the pressure residuals as relative density errors, with the
    // slope of the previous pass.
    for (int pass = 0; pass < 4; ++pass) {
        if (!fitAffine(g, target, weight, err)) return false;
        for (size_t i = 0; i < pts.size(); ++i) weight[i] = densityWeight(pts[i].t, pts[i].rho, pts[i].p);
    }
    return true;
}

// The field that shifts every enthalpy (entropy) of the record's form.
double* enthalpyConstant(MH0ConstRecord& r)
{
    if (r.cpForm > 0.0) return &r.hcpConst;
    if (ammonia(r) || englishForm(r)) return &r.h0const;
    return &r.hrconst;
}

double* entropyConstant(MH0ConstRecord& r)
{
    if (r.cpForm > 0.0) return &r.scpConst;
    if (ammonia(r) || englishForm(r)) return &r.s0const;
    return &r.srconst;
}

// Makes f() equal `target` by moving the field `c`, on which f is affine.
void pinConstant(double* c, const std::function<double()>& f, double target)
{
    *c = 0.0;
    const double f0 = f();
    *c = 1.0;
    const double f1 = f();
    *c = (target - f0) / (f1 - f0);
}

// The superheated rows as pairs at one pressure: each row with the least
// superheated row of its saturation temperature.
struct RisePair {
    size_t row, base;
};

std::vector<RisePair> risePairs(const FitData& d)
{
    std::vector<RisePair> out;
    size_t base = 0;
    bool have = false;
    for (size_t r : d.supRows) {
        if (!have || d.sup.at(r, "Tsat_C") != d.sup.at(base, "Tsat_C")) {
            base = r;
            have = true;
            continue;
        }
        out.push_back({r, base});
    }
    return out;
}

// Relative scales of the joint gas fit: a density error of kRhoScale weighs
// as much as an enthalpy error of kHScale of the enthalpy scale and an error
// of kRiseScale in the enthalpy rise at one pressure.
constexpr double kRhoScale = 0.002;
constexpr double kHScale = 0.001;
constexpr double kRiseScale = 0.005;
// The saturated vapour weighs more: the enthalpy of vaporisation and the
// saturation states rest on it.
constexpr double kSaturatedWeight = 3.0;

// Passes of the refinement of the gas fit, each a few damped Gauss-Newton
// steps followed by a reweighting.
constexpr int kRefinePasses = 6;

// The gas figures as the report and the program use them: the saturated
// vapour at the model's own saturation pressure (its density and enthalpy,
// first, `nsat` of them), then each superheated row's density at the
// tabulated (t, p), its enthalpy there and its enthalpy rise at one pressure;
// each relative to its scale.
std::vector<double> gasResiduals(const FluidConfig& cfg, const FitData& d, double hscale, size_t* nsat)
{
    std::vector<double> r;
    auto add = [&r](double value, double scale) { r.push_back(std::isfinite(value) ? value / scale : 1e3); };
    for (size_t row : d.satRows) {
        const double t = satT(d, row);
        if (t > cfg.gasTmax || t < -60.0) continue;
        const double rho = d.sat.at(row, "rho_vap_kg_m3");
        add((1.0 / Vsatgas_MH0(t) - rho) / rho, kRhoScale / kSaturatedWeight);
        add(Hsatgas_MH0(t) - 1000.0 * d.sat.at(row, "h_vap_kJ_kg"), kHScale * hscale / kSaturatedWeight);
    }
    *nsat = r.size();
    double baseTs = 1e300, baseH = 0.0, baseRef = 0.0;
    for (size_t row : d.supRows) {
        const double t = d.sup.at(row, "T_C"), p = d.sup.at(row, "p_bar") * 1e5;
        const double ts = d.sup.at(row, "Tsat_C"), dt = d.sup.at(row, "superheat_K");
        if (dt > cfg.superheatMax + 1e-9) continue;
        const double rho = d.sup.at(row, "rho_kg_m3"), href = 1000.0 * d.sup.at(row, "h_kJ_kg");
        add((1.0 / Vgas_MH0(t, p) - rho) / rho, kRhoScale);
        const double h = Hgas_MH0(t, p);
        add(h - href, kHScale * hscale);
        if (ts != baseTs) {
            baseTs = ts;
            baseH = h;
            baseRef = href;
            continue;
        }
        add(((h - baseH) - (href - baseRef)) / (href - baseRef), kRiseScale);
    }
    return r;
}

// The linear gas fit matches the model at the tables' densities; the figures
// that count are taken at the tables' pressures, where the model is not
// linear in its coefficients. Damped Gauss-Newton steps (Levenberg-Marquardt)
// on gasResiduals from the linear fit's coefficients `theta`, the superheated
// figures reweighted after each pass towards the largest errors (Lawson's
// scheme, which leads towards the least largest error).
bool refineGasAtPressure(const FluidConfig& cfg, const FitData& d, AffineGroup& g, std::vector<double> theta,
                         double hscale, std::string& err)
{
    size_t nsat = 0;
    auto residuals = [&](const std::vector<double>& th) {
        g.zero();
        g.apply(th);
        return gasResiduals(cfg, d, hscale, &nsat);
    };
    const size_t n = theta.size();
    std::vector<double> r = residuals(theta);
    const size_t m = r.size();
    std::vector<double> w(m, 1.0);
    for (size_t i = 0; i < nsat; ++i) w[i] = cfg.refineSaturatedWeight;
    for (int o = 0; o < kRefinePasses; ++o) {
        double lambda = 1e-3;
        for (int it = 0; it < 8; ++it) {
            std::vector<std::vector<double>> J(m, std::vector<double>(n));
            for (size_t j = 0; j < n; ++j) {
                std::vector<double> th = theta;
                const double h = 1e-6 * std::max(std::fabs(th[j]), 1e-8);
                th[j] += h;
                const std::vector<double> rj = residuals(th);
                for (size_t i = 0; i < m; ++i) J[i][j] = (rj[i] - r[i]) / h;
            }
            auto cost = [&w](const std::vector<double>& rr) {
                double c = 0.0;
                for (size_t i = 0; i < rr.size(); ++i) c += w[i] * w[i] * rr[i] * rr[i];
                return c;
            };
            const double c0 = cost(r);
            bool improved = false;
            for (int tries = 0; tries < 10 && !improved; ++tries) {
                // (J^T W J + lambda diag) dx = -J^T W r, as an augmented
                // least-squares problem
                std::vector<std::vector<double>> A;
                std::vector<double> b, ww;
                for (size_t i = 0; i < m; ++i) {
                    A.push_back(J[i]);
                    b.push_back(-r[i]);
                    ww.push_back(w[i]);
                }
                for (size_t j = 0; j < n; ++j) {
                    double col = 0.0;
                    for (size_t i = 0; i < m; ++i) col += w[i] * w[i] * J[i][j] * J[i][j];
                    std::vector<double> row(n, 0.0);
                    row[j] = 1.0;
                    A.push_back(row);
                    b.push_back(0.0);
                    ww.push_back(std::sqrt(lambda * col));
                }
                std::vector<double> dx;
                if (!solveLeastSquares(A, b, ww, dx)) {
                    err = "gas refinement: singular";
                    return false;
                }
                std::vector<double> th = theta;
                for (size_t j = 0; j < n; ++j) th[j] += dx[j];
                const std::vector<double> rn = residuals(th);
                if (cost(rn) < c0) {
                    theta = th;
                    r = rn;
                    lambda *= 0.3;
                    improved = true;
                } else {
                    lambda *= 10.0;
                }
            }
            if (!improved) break;
        }
        // Lawson-type reweighting: the larger an error, the more it weighs.
        for (size_t i = nsat; i < m; ++i) w[i] *= std::sqrt(std::max(std::fabs(r[i]), 1e-3));
        double wmax = 0.0;
        for (size_t i = nsat; i < m; ++i) wmax = std::max(wmax, w[i]);
        for (size_t i = nsat; i < m; ++i) w[i] /= wmax;
    }
    g.zero();
    g.apply(theta);
    return true;
}

// The equation of state and the ideal-gas heat capacity fitted together, to
// the gas densities, the enthalpies and the enthalpy rises at one pressure:
// the residual enthalpy and cp come from the same coefficients as the
// pressure, so the enthalpies shape them too. Everything is evaluated at the
// tables' densities, where the model is affine in all these coefficients.
bool fitGas(const FluidConfig& cfg, const FitData& d, MH0ConstRecord& rec, std::string& err)
{
    const std::vector<GasPoint> pts = gasPoints(cfg, d);
    const std::vector<RisePair> rises = risePairs(d);
    struct State {
        double t, v;
    };
    std::vector<State> riseA, riseB;
    std::vector<double> riseRef;
    for (const RisePair& q : rises) {
        riseA.push_back({d.sup.at(q.row, "T_C"), 1.0 / d.sup.at(q.row, "rho_kg_m3")});
        riseB.push_back({d.sup.at(q.base, "T_C"), 1.0 / d.sup.at(q.base, "rho_kg_m3")});
        riseRef.push_back(1000.0 * (d.sup.at(q.row, "h_kJ_kg") - d.sup.at(q.base, "h_kJ_kg")));
    }
    AffineGroup g = eosGroup(rec, cfg.sixthTerm, cfg.eosTerms);
    std::vector<double*> slots;
    const int nterms = cfg.cv0Terms;
    // terms beyond those fitted stay zero, whatever the record held before
    for (double& c : rec.cv0) c = 0.0;
    if (rec.number != 23 && rec.number != 152)
        for (double& c : rec.cv0x) c = 0.0;
    for (int i = 0; i < nterms; ++i) slots.push_back(ammonia(rec) ? &rec.cv0x[i] : &rec.cv0[i]);
    slots.push_back(enthalpyConstant(rec));
    extendGroup(g, slots);
    g.name = "equation of state with the ideal-gas heat capacity";
    g.eval = [pts, riseA, riseB] {
        std::vector<double> y;
        for (const GasPoint& q : pts) y.push_back(Pgas_MH0(q.t, 1.0 / q.rho));
        for (const GasPoint& q : pts) y.push_back(HgasV_MH0(q.t, 1.0 / q.rho));
        for (size_t i = 0; i < riseA.size(); ++i)
            y.push_back(HgasV_MH0(riseA[i].t, riseA[i].v) - HgasV_MH0(riseB[i].t, riseB[i].v));
        return y;
    };
    std::vector<double> p, h, target, weight;
    std::vector<bool> saturated;
    for (const GasPoint& q : pts) {
        p.push_back(q.p);
        h.push_back(q.h);
        saturated.push_back(q.saturated);
    }
    const double hscale = jointGasTargets(p, h, saturated, riseRef, target, weight);
    std::vector<double> theta;
    for (int pass = 0; pass < 4; ++pass) {
        if (!fitAffine(g, target, weight, err, &theta)) return false;
        for (size_t i = 0; i < pts.size(); ++i) {
            const double v = 1.0 / pts[i].rho;
            weight[i] = jointGasPressureWeight(v, pts[i].p, dpdvgas_MH0(pts[i].t, v), pts[i].saturated);
        }
    }
    if (cfg.refineAtPressure) return refineGasAtPressure(cfg, d, g, theta, hscale, err);
    return true;
}

struct Series {
    std::vector<double> t, value;
};

Series series(const FitData& d, double lo, double hi, const char* col)
{
    Series s;
    for (size_t r : satRowsIn(d, lo, hi, col)) {
        s.t.push_back(satT(d, r));
        s.value.push_back(d.sat.at(r, col));
    }
    return s;
}

// Fits a group whose transformed model output is affine in `slots`:
// tf(model(t)) against tf(reference), relative weights for the identity.
bool fitTransport(const char* name, const Series& s, std::vector<double*> slots,
                  double (*model)(double), bool logTransform, std::string& err)
{
    if (s.t.size() < slots.size()) {
        err = std::string(name) + ": too few reference points";
        return false;
    }
    std::vector<double> target, weight;
    for (double v : s.value) {
        target.push_back(logTransform ? std::log(v) : v);
        weight.push_back(logTransform ? 1.0 : 1.0 / v);
    }
    const std::vector<double> ts = s.t;
    AffineGroup g = slotGroup(name, slots, [ts, model, logTransform] {
        std::vector<double> y;
        for (double t : ts) y.push_back(logTransform ? std::log(model(t)) : model(t));
        return y;
    });
    return fitAffine(g, target, weight, err);
}

// After the gas fit: the reference state, and the SI molar records' own cv0.
bool fitReferenceState(const FluidConfig& cfg, const FitData& d, MH0ConstRecord& rec, std::string& err)
{
    // Reference state: saturated liquid at 0 degC (or the fluid's reference
    // temperature) has hoff and soff.
    const double tref = cfg.referenceT;
    pinConstant(enthalpyConstant(rec), [tref] { return Hliq_MH0(tref); }, rec.hoff * 1000.0);
    pinConstant(entropyConstant(rec), [tref] { return Sliq_MH0(tref); }, rec.soff * 1000.0);
    if (rec.number == 23 || rec.number == 152) {
        // These records give the gas correlations cv0 through a cubic in t
        // of their own: fit it to the cv0 of the enthalpy just fitted, the
        // low-density limit d(h - pv)/dT at the largest volume.
        Series cv;
        const double v = rec.vmax;
        for (double t = d.tlo; t <= rec.tsatmax + 200.0; t += 10.0) {
            auto u = [v](double tt) { return HgasV_MH0(tt, v) - Pgas_MH0(tt, v) * v; };
            cv.t.push_back(t);
            cv.value.push_back((u(t + 0.05) - u(t - 0.05)) / 0.1);
        }
        if (!fitTransport("ideal-gas cv of the gas correlations", cv,
                          {&rec.cv0x[0], &rec.cv0x[1], &rec.cv0x[2], &rec.cv0x[3]}, CV0gas_MH0, false, err))
            return false;
    }
    return true;
}

// The data range of a property in the saturation table, inside the record's range.
void dataRange(const FitData& d, const char* col, double& lo, double& hi)
{
    lo = 1e300;
    hi = -1e300;
    for (size_t r : d.satRows) {
        if (!std::isfinite(d.sat.at(r, col))) continue;
        lo = std::min(lo, satT(d, r));
        hi = std::max(hi, satT(d, r));
    }
}

std::vector<double*> fitSlots(MHSatFit& f)
{
    std::vector<double*> out;
    for (int i = 0; i < f.n && i < 5; ++i) out.push_back(&f.c[i]);
    return out;
}

bool fitSaturatedFits(const FluidConfig& cfg, const FitData& d, MH0ConstRecord& rec, std::string& err)
{
    if (rec.tcliqFit.form == 0 &&
        !fitTransport("liquid conductivity fit", series(d, rec.tcliqFit.tmin, rec.tcliqFit.tmax, "cond_liq_W_mK"),
                      fitSlots(rec.tcliqFit), TCsatliqT_MH0, false, err))
        return false;
    if (rec.tcgasFit.form == 0 &&
        !fitTransport("vapour conductivity fit", series(d, rec.tcgasFit.tmin, rec.tcgasFit.tmax, "cond_vap_W_mK"),
                      fitSlots(rec.tcgasFit), TCsatgasT_MH0, false, err))
        return false;
    if (rec.dvliqFit.form == 0 && !cfg.keepDvliqFit &&
        !fitTransport("liquid viscosity fit",
                      series(d, rec.dvliqFit.tmin - kT0, rec.dvliqFit.tmax - kT0, "visc_liq_Pa_s"),
                      fitSlots(rec.dvliqFit), DVsatliqT_MH0, true, err))
        return false;
    if (rec.dvgasFit.form == 0 &&
        !fitTransport("vapour viscosity fit", series(d, rec.dvgasFit.tmin, rec.dvgasFit.tmax, "visc_vap_Pa_s"),
                      fitSlots(rec.dvgasFit), DVsatgasT_MH0, false, err))
        return false;
    return true;
}

void defaultRange(const FitData& d, const char* col, double& lo, double& hi)
{
    if (std::fabs(hi - lo) < 1e-9) dataRange(d, col, lo, hi);
}

// Method 5 of the older liquid viscosity, 0.001/(d0 exp(d1/T^2) (vm + d2))
// with vm the molar liquid volume: ln(0.001/eta) - ln(vm + d2) is affine in
// ln d0 and d1 at a given d2, so d2 is searched (golden section) for the
// least squares of ln eta, and d0, d1 follow from the affine fit at each.
bool fitLiquidViscosityMethod5(const Series& s, MH0ConstRecord& rec, std::string& err)
{
    if (s.t.size() < 3) {
        err = "older liquid viscosity: too few reference points";
        return false;
    }
    std::vector<double> vm, invT2, y;
    double vmin = 1e300;
    for (size_t i = 0; i < s.t.size(); ++i) {
        const double T = s.t[i] + kT0;
        vm.push_back(Molw_MH0() * Vliq_MH0(s.t[i]));
        invT2.push_back(1.0 / (T * T));
        y.push_back(std::log(0.001 / s.value[i]));
        vmin = std::min(vmin, vm.back());
    }
    // the least squares of ln eta at d2, with ln d0 and d1 solved there
    auto solve = [&](double d2, double* lnd0, double* d1) {
        std::vector<std::vector<double>> A;
        std::vector<double> b, w(vm.size(), 1.0), th;
        for (size_t i = 0; i < vm.size(); ++i) {
            A.push_back({1.0, invT2[i]});
            b.push_back(y[i] - std::log(vm[i] + d2));
        }
        if (!solveLeastSquares(A, b, w, th)) return 1e300;
        double ss = 0.0;
        for (size_t i = 0; i < vm.size(); ++i) {
            const double r = th[0] + th[1] * invT2[i] - b[i];
            ss += r * r;
        }
        if (lnd0 != nullptr) *lnd0 = th[0];
        if (d1 != nullptr) *d1 = th[1];
        return ss;
    };
    // d2 in (-vmin, 20 vmin): the denominator stays positive
    double a = -0.999 * vmin, b = 20.0 * vmin;
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    double x1 = b - g * (b - a), x2 = a + g * (b - a);
    double f1 = solve(x1, nullptr, nullptr), f2 = solve(x2, nullptr, nullptr);
    for (int it = 0; it < 200 && b - a > 1e-12 * vmin; ++it) {
        if (f1 < f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - g * (b - a);
            f1 = solve(x1, nullptr, nullptr);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + g * (b - a);
            f2 = solve(x2, nullptr, nullptr);
        }
    }
    const double d2 = 0.5 * (a + b);
    double lnd0 = 0.0, d1 = 0.0;
    if (!(solve(d2, &lnd0, &d1) < 1e300)) {
        err = "older liquid viscosity: method 5 fit is singular";
        return false;
    }
    rec.dvliqC[0] = std::exp(lnd0);
    rec.dvliqC[1] = d1;
    rec.dvliqC[2] = d2;
    return true;
}

bool fitOlderCorrelations(const FitData& d, MH0ConstRecord& rec, std::string& err)
{
    defaultRange(d, "visc_liq_Pa_s", rec.dvliqTmin, rec.dvliqTmax);
    defaultRange(d, "visc_vap_Pa_s", rec.dvgasTmin, rec.dvgasTmax);
    defaultRange(d, "cond_liq_W_mK", rec.tcliqTmin, rec.tcliqTmax);
    defaultRange(d, "cond_vap_W_mK", rec.tcgasTmin, rec.tcgasTmax);

    // Liquid viscosity: below dvliqTsw (K) exp(d0 + d1/T), above by method.
    const Series all = series(d, rec.dvliqTmin, rec.dvliqTmax, "visc_liq_Pa_s");
    Series low, high;
    for (size_t i = 0; i < all.t.size(); ++i) {
        Series& s = all.t[i] + kT0 < rec.dvliqTsw ? low : high;
        s.t.push_back(all.t[i]);
        s.value.push_back(all.value[i]);
    }
    if (!low.t.empty() && !fitTransport("older liquid viscosity, low range", low,
                                        {&rec.dvliqC[0], &rec.dvliqC[1]}, DVliq_MH00, true, err))
        return false;
    std::vector<double*> hs = {&rec.dvliqC[2], &rec.dvliqC[3], &rec.dvliqC[4], &rec.dvliqC[5]};
    // Methods 3, 4, 6 to 9 take their coefficients from d0 on (their records
    // keep dvliqTsw at 0); method 5 is not linear in its coefficients.
    std::vector<double*> ds = {&rec.dvliqC[0], &rec.dvliqC[1], &rec.dvliqC[2], &rec.dvliqC[3]};
    switch (rec.dvliqForm) {
    case 1:
        if (!fitTransport("older liquid viscosity", high, hs, DVliq_MH00, true, err)) return false;
        break;
    case 2:
        if (!fitTransport("older liquid viscosity", high, hs, DVliq_MH00, false, err)) return false;
        break;
    case 3:
        ds.pop_back();
        if (!fitTransport("older liquid viscosity", high, ds, DVliq_MH00, true, err)) return false;
        break;
    case 4: case 6: case 7: case 8: case 9:
        if (!fitTransport("older liquid viscosity", high, ds, DVliq_MH00, true, err)) return false;
        break;
    case 5:
        if (!fitLiquidViscosityMethod5(high, rec, err)) return false;
        break;
    default:
        err = "older liquid viscosity: method " + std::to_string(rec.dvliqForm) + " is not supported by the tool";
        return false;
    }

    if (rec.number != 718) {
        const bool lg = rec.number == 143;
        std::vector<double*> gs = {&rec.dvgasC[0], &rec.dvgasC[1], &rec.dvgasC[2], &rec.dvgasC[3]};
        if (!fitTransport("older vapour viscosity", series(d, rec.dvgasTmin, rec.dvgasTmax, "visc_vap_Pa_s"), gs,
                          DVgas_MH00, lg, err))
            return false;
        std::vector<double*> cs = {&rec.tcgasC[0], &rec.tcgasC[1], &rec.tcgasC[2], &rec.tcgasC[3]};
        if (!fitTransport("older vapour conductivity", series(d, rec.tcgasTmin, rec.tcgasTmax, "cond_vap_W_mK"),
                          cs, TCgas_MH00, false, err))
            return false;
    }
    std::vector<double*> ls;
    if (rec.tcliqForm == 1) {
        rec.tcliqC[0] = 0.0;
        rec.tcliqC[1] = 1.0;
        ls = {&rec.tcliqC[2], &rec.tcliqC[3]};
    } else if (rec.tcliqForm == 2 || rec.tcliqForm == 3) {
        ls = {&rec.tcliqC[0], &rec.tcliqC[1], &rec.tcliqC[2], &rec.tcliqC[3]};
    } else {
        err = "older liquid conductivity: method " + std::to_string(rec.tcliqForm) + " is unknown";
        return false;
    }
    if (rec.tcliqForm == 1) {
        // lambda = c2 + c3 t with c0 = 0 and c1 = 1: fit c2, c3 directly.
        const Series s = series(d, rec.tcliqTmin, rec.tcliqTmax, "cond_liq_W_mK");
        std::vector<std::vector<double>> A;
        std::vector<double> w, th;
        for (size_t i = 0; i < s.t.size(); ++i) {
            A.push_back({1.0, s.t[i]});
            w.push_back(1.0 / s.value[i]);
        }
        if (!solveLeastSquares(A, s.value, w, th)) {
            err = "older liquid conductivity: singular";
            return false;
        }
        rec.tcliqC[2] = th[0];
        rec.tcliqC[3] = th[1];
        return true;
    }
    return fitTransport("older liquid conductivity", series(d, rec.tcliqTmin, rec.tcliqTmax, "cond_liq_W_mK"), ls,
                        TCliq_MH00, false, err);
}

void fitSurfaceTension(const FluidConfig& cfg, const FitData& d, MH0ConstRecord& rec)
{
    // A one-term correlation at the record's critical temperature is the
    // model's own form: take it as it stands.
    if (cfg.stTable == nullptr && cfg.st.terms == 1 && cfg.st.tc == rec.tcrit) {
        rec.stSigma0 = 1000.0 * cfg.st.sigma[0];
        rec.stExp = cfg.st.n[0];
        return;
    }
    // ln sigma[mN/m] = ln sigma0 + n ln(1 - T/Tc), against the reference values.
    std::vector<std::vector<double>> A;
    std::vector<double> b, w, th;
    for (const auto& q : d.sigma) {
        const double T = q.first + kT0;
        A.push_back({1.0, std::log(1.0 - T / rec.tcrit)});
        b.push_back(std::log(1000.0 * q.second));
        w.push_back(1.0);
    }
    if (solveLeastSquares(A, b, w, th)) {
        rec.stSigma0 = std::exp(th[0]);
        rec.stExp = th[1];
    }
}

// Acentric factor from the reference vapour pressure at 0.7 Tc. The critical
// pressure comes from the model's accessor (Pa, of the record under fit, which
// is current): the record's own field is in the equation form's unit (bar, or
// MPa in the SI molar form).
void setAcentric(const FitData& d, MH0ConstRecord& rec)
{
    const double p = tableBubblePressure(d, 0.7 * rec.tcrit);
    if (std::isfinite(p)) rec.acentric = -std::log10(p / (Pcrit_MH0() / 1e5)) - 1.0;
}

// ---- dilute-gas fits ----------------------------------------------------------
//
// The tables hold no zero-density values. Each dilute-gas fit is therefore
// made through the dense-gas correlation that rests on it, so that this one
// reproduces the low-density gas of the tables: the viscosity fit through
// Brule and Starling (the module scales the dilute value by its density
// factor), the conductivity fit through Stiel and Thodos (the dilute value
// plus an excess of the density alone). Form 0, sqrt(T) over a polynomial in
// 1/T, is affine in its coefficients after taking the reciprocal; form 1, a
// polynomial in T, as it stands.

// Reduced density up to which a saturated-vapour row counts as dilute enough.
constexpr double kDiluteMaxReducedDensity = 0.15;

struct GasRow {
    double t, p, eta, lambda;
};

std::vector<GasRow> lowDensityGas(const FitData& d, const MHSatFit& fit)
{
    std::vector<GasRow> out;
    const double rhoc = 1.0 / Vcrit_MH0();
    auto inFit = [&fit](double t) { return t + kT0 >= fit.tmin - 1e-9 && t + kT0 <= fit.tmax + 1e-9; };
    for (size_t r : d.satRows) {
        const double t = satT(d, r);
        if (!inFit(t) || d.sat.at(r, "rho_vap_kg_m3") / rhoc > kDiluteMaxReducedDensity) continue;
        out.push_back({t, d.sat.at(r, "p_vap_bar") * 1e5, d.sat.at(r, "visc_vap_Pa_s"), d.sat.at(r, "cond_vap_W_mK")});
    }
    for (size_t r : d.supRows) {
        const double t = d.sup.at(r, "T_C");
        if (!inFit(t)) continue;
        out.push_back({t, d.sup.at(r, "p_bar") * 1e5, d.sup.at(r, "visc_Pa_s"), d.sup.at(r, "cond_W_mK")});
    }
    return out;
}

// Fits `fit` so that model(i) matches target[i].
bool fitDilute(const char* name, MHSatFit& fit, const std::vector<double>& target,
               const std::function<double(size_t)>& model, std::string& err)
{
    if (fit.form != 0 && fit.form != 1) {
        err = std::string(name) + ": form " + std::to_string(fit.form) + " is not fitted by the tool";
        return false;
    }
    if (target.size() < static_cast<size_t>(fit.n) || fit.n < 1) {
        err = std::string(name) + ": too few reference points";
        return false;
    }
    const bool reciprocal = fit.form == 0;
    std::vector<double> y, w;
    for (double v : target) {
        y.push_back(reciprocal ? 1.0 / v : v);
        w.push_back(reciprocal ? v : 1.0 / v);  // relative
    }
    const size_t n = target.size();
    AffineGroup g = slotGroup(name, fitSlots(fit), [n, model, reciprocal] {
        std::vector<double> out;
        for (size_t i = 0; i < n; ++i) {
            const double v = model(i);
            out.push_back(reciprocal ? 1.0 / v : v);
        }
        return out;
    });
    return fitAffine(g, y, w, err);
}

bool fitDiluteGas(const FitData& d, MH0ConstRecord& rec, std::string& err)
{
    if (rec.dvdil.n > 0) {
        const std::vector<GasRow> rows = lowDensityGas(d, rec.dvdil);
        std::vector<double> target;
        std::vector<GasRow> used;
        // R152a's gas viscosity is its dilute value plus the Krauss-Stephan
        // excess of the density alone: fit the dilute value to the rest
        const bool r152a = rec.number == 152;
        if (r152a) {
            for (double& c : rec.dvdil.c) c = 0.0;
            rec.dvdil.c[0] = 1.0;
        }
        for (const GasRow& g : rows)
            if (std::isfinite(g.eta)) {
                used.push_back(g);
                target.push_back(r152a ? g.eta - (DVgasR152aKraussStephanTP_MH0(g.t, g.p) -
                                                  DVgasDiluteT_MH0(g.t + kT0))
                                       : g.eta);
            }
        if (!fitDilute("dilute-gas viscosity", rec.dvdil, target,
                       [used, r152a](size_t i) {
                           return r152a ? DVgasDiluteT_MH0(used[i].t + kT0)
                                        : DVgasBruleStarling_MH0(used[i].t, used[i].p);
                       },
                       err))
            return false;
    }
    if (rec.tcdil.n > 0) {
        const std::vector<GasRow> rows = lowDensityGas(d, rec.tcdil);
        std::vector<double> target, ts;
        // any finite trial dilute value: it cancels from the excess
        for (double& c : rec.tcdil.c) c = 0.0;
        rec.tcdil.c[0] = 1.0;
        for (const GasRow& g : rows) {
            if (!std::isfinite(g.lambda)) continue;
            // the excess of the density alone, whatever the dilute value
            const double dense = rec.number == 152 ? TCgasR152aKraussStephanTP_MH0(g.t, g.p)
                                                   : TCgasStielThodos_MH0(g.t, g.p);
            const double excess = dense - TCgasDiluteT_MH0(g.t + kT0);
            ts.push_back(g.t + kT0);
            target.push_back(g.lambda - excess);
        }
        if (!fitDilute("dilute-gas conductivity", rec.tcdil, target,
                       [ts](size_t i) { return TCgasDiluteT_MH0(ts[i]); }, err))
            return false;
    }
    return true;
}

}  // namespace

double referenceSurfaceTension(const SurfaceTensionRef& st, double T)
{
    double s = 0.0;
    for (int i = 0; i < st.terms; ++i) s += st.sigma[i] * std::pow(1.0 - T / st.tc, st.n[i]);
    return s;
}

namespace {

// Appends the rows of `more` (same columns) to `into`.
bool appendRows(RefTable& into, const RefTable& more, std::string& error)
{
    if (more.columns != into.columns) {
        error = "the low-temperature saturation table has other columns than the saturation table";
        return false;
    }
    into.rows.insert(into.rows.end(), more.rows.begin(), more.rows.end());
    return true;
}

// Fills the transport columns of the saturation table from a table of
// estimates at the same temperatures (columns T_C, visc_liq, visc_vap,
// cond_liq, cond_vap).
bool mergeTransport(const std::string& path, RefTable& sat, std::string& error)
{
    RefTable est;
    if (!readRefTable(path, est, error)) return false;
    const std::pair<const char*, const char*> cols[] = {{"visc_liq", "visc_liq_Pa_s"},
                                                        {"visc_vap", "visc_vap_Pa_s"},
                                                        {"cond_liq", "cond_liq_W_mK"},
                                                        {"cond_vap", "cond_vap_W_mK"}};
    for (const auto& c : cols) {
        if (est.col(c.first) < 0 || sat.col(c.second) < 0) {
            error = path + ": no column " + c.first;
            return false;
        }
    }
    for (size_t r = 0; r < sat.rows.size(); ++r) {
        const double t = sat.at(r, "T_C");
        for (size_t e = 0; e < est.rows.size(); ++e) {
            if (std::fabs(est.at(e, "T_C") - t) > 1e-6) continue;
            for (const auto& c : cols)
                sat.rows[r][static_cast<size_t>(sat.col(c.second))] = est.at(e, c.first);
        }
    }
    return true;
}

// The rows of one fluid in the surface-tension table (columns fluid, T_C,
// sigma_N_per_m, source); the fluid column is text, so it is matched here.
bool readSurfaceTension(const std::string& path, const char* fluid, RefTable& out, std::string& error)
{
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) {
        error = "cannot open " + path;
        return false;
    }
    out = RefTable{};
    out.columns = {"T_C", "sigma_N_per_m"};
    char line[512];
    const std::string prefix = std::string(fluid) + ",";
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, prefix.c_str(), prefix.size()) != 0) continue;
        double t = 0, sigma = 0;
        if (std::sscanf(line + prefix.size(), "%lf,%lf", &t, &sigma) == 2) out.rows.push_back({t, sigma});
    }
    std::fclose(f);
    if (out.rows.empty()) {
        error = path + ": no rows of " + fluid;
        return false;
    }
    return true;
}

bool fileExists(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return false;
    std::fclose(f);
    return true;
}

}  // namespace

bool loadFitData(const std::string& refdir, const FluidConfig& cfg, const MH0ConstRecord& rec,
                 FitData& data, std::string& error)
{
    if (rec.tsatmax - rec.tsatmin < 1.0 || rec.tcrit <= 0.0) {
        error = "the record's limits and critical data must be set before fitting";
        return false;
    }
    return loadFitData(refdir, cfg, rec.tsatmin, rec.tsatmax, data, error);
}

bool loadFitData(const std::string& refdir, const FluidConfig& cfg, double tmin, double tmax, FitData& data,
                 std::string& error)
{
    // Saturation: the low-temperature table (below -70 degC) first, where
    // there is one, then the main table; the gas: the dense superheated grid.
    const std::string low = refdir + "/saturation_low/" + (cfg.lowTable != nullptr ? cfg.lowTable : cfg.table) + ".csv";
    RefTable main;
    if (!readRefTable(refdir + "/saturation/" + cfg.table + ".csv", main, error)) return false;
    data.sat = RefTable{};
    if (fileExists(low)) {
        if (!readRefTable(low, data.sat, error)) return false;
        if (!appendRows(data.sat, main, error)) return false;
    } else {
        data.sat = main;
    }
    if (cfg.transportTable != nullptr &&
        !mergeTransport(refdir + "/transport_estimates/" + cfg.transportTable + ".csv", data.sat, error))
        return false;
    // A fluid whose critical point lies below -40 degC has no superheated
    // tables: its gas rests on the saturated vapour alone.
    const std::string sup = refdir + "/superheated_dense/" + cfg.table + ".csv";
    if (fileExists(sup)) {
        if (!readRefTable(sup, data.sup, error)) return false;
    } else {
        data.sup = RefTable{};
        data.sup.columns = {"Tsat_C", "superheat_K", "T_C", "p_bar", "rho_kg_m3", "h_kJ_kg", "s_kJ_kgK",
                            "cp_kJ_kgK", "visc_Pa_s", "cond_W_mK", "phase"};
    }
    for (const char* c : {"T_C", "p_liq_bar", "p_vap_bar", "rho_liq_kg_m3", "rho_vap_kg_m3", "h_vap_kJ_kg"}) {
        if (data.sat.col(c) < 0) {
            error = std::string("saturation table lacks column ") + c;
            return false;
        }
    }
    for (const char* c : {"Tsat_C", "superheat_K", "T_C", "p_bar", "rho_kg_m3", "h_kJ_kg"}) {
        if (data.sup.col(c) < 0) {
            error = std::string("superheated table lacks column ") + c;
            return false;
        }
    }
    data.tlo = 1e300;
    data.thi = -1e300;
    for (size_t r = 0; r < data.sat.rows.size(); ++r) {
        const double t = data.sat.at(r, "T_C");
        bool complete = true;
        for (const char* c : {"p_liq_bar", "rho_liq_kg_m3", "rho_vap_kg_m3", "h_vap_kJ_kg"})
            complete = complete && std::isfinite(data.sat.at(r, c));
        if (!complete || t < tmin || t > tmax) continue;
        data.satRows.push_back(r);
        data.tlo = std::min(data.tlo, t);
        data.thi = std::max(data.thi, t);
    }
    for (size_t r = 0; r < data.sup.rows.size(); ++r) {
        const double ts = data.sup.at(r, "Tsat_C");
        const double t = data.sup.at(r, "T_C");
        if (ts < data.tlo || ts > data.thi || t > tmax + 200.0) continue;
        if (!std::isfinite(data.sup.at(r, "rho_kg_m3")) || !std::isfinite(data.sup.at(r, "h_kJ_kg"))) continue;
        data.supRows.push_back(r);
    }
    if (data.satRows.size() < 10) {
        error = "fewer than 10 saturation rows inside the record's range";
        return false;
    }
    data.sigma.clear();
    if (cfg.stTable != nullptr) {
        RefTable st;
        if (!readSurfaceTension(refdir + "/surface_tension.csv", cfg.stTable, st, error)) return false;
        for (size_t r = 0; r < st.rows.size(); ++r) {
            const double t = st.at(r, "T_C"), sigma = st.at(r, "sigma_N_per_m");
            if (t >= data.tlo - 1e-9 && t <= data.thi + 1e-9 && sigma > 0) data.sigma.emplace_back(t, sigma);
        }
        if (data.sigma.size() < 3) {
            error = std::string("fewer than 3 surface tensions of ") + cfg.stTable + " inside the record's range";
            return false;
        }
    } else {
        for (size_t r : data.satRows)
            data.sigma.emplace_back(data.sat.at(r, "T_C"), referenceSurfaceTension(cfg.st, data.sat.at(r, "T_C") + kT0));
    }
    return true;
}

bool fitRecord(const FluidConfig& cfg, const FitData& d, MH0ConstRecord& rec, std::string& error)
{
    // Every trial record is evaluated without the range checks.
    const int32_t savedCheck = hxlibInputCheck;
    hxlibInputCheck = 0;
    rec.supplied = true;
    MH0UseRecord(&rec);
    bool ok = fitVapourPressure(cfg, d, rec, error) && fitLiquidDensity(cfg, d, rec, error) &&
              fitEquationOfState(cfg, d, rec, error) && fitGas(cfg, d, rec, error) &&
              fitReferenceState(cfg, d, rec, error);
    // Without transport data the record keeps its transport shape as entered.
    if (ok && cfg.transport)
        ok = fitSaturatedFits(cfg, d, rec, error) && fitOlderCorrelations(d, rec, error);
    if (ok) {
        fitSurfaceTension(cfg, d, rec);
        setAcentric(d, rec);
        rec.dipole = cfg.dipole;
        // the gas correlations read the acentric factor and the dipole moment
        ok = fitDiluteGas(d, rec, error);
    }
    hxlibInputCheck = savedCheck;
    if (!ok) rec.supplied = false;
    return ok;
}

bool fitAffineSlots(const char* name, const std::vector<double*>& slots,
                    const std::function<std::vector<double>()>& eval, const std::vector<double>& target,
                    const std::vector<double>& weight, std::string& error)
{
    AffineGroup g = slotGroup(name, slots, eval);
    return fitAffine(g, target, weight, error);
}

double jointGasTargets(const std::vector<double>& p, const std::vector<double>& h,
                       const std::vector<bool>& saturated, const std::vector<double>& rises,
                       std::vector<double>& target, std::vector<double>& weight)
{
    double hscale = 0.0;
    for (double x : h) hscale = std::max(hscale, std::fabs(x));
    target.clear();
    weight.clear();
    for (double x : p) {
        target.push_back(x);
        weight.push_back(1.0 / (kRhoScale * x));
    }
    for (size_t i = 0; i < h.size(); ++i) {
        target.push_back(h[i]);
        weight.push_back(1.0 / (kHScale * hscale) * (saturated[i] ? kSaturatedWeight : 1.0));
    }
    for (double r : rises) {
        target.push_back(r);
        weight.push_back(1.0 / (kRiseScale * std::fabs(r)));
    }
    return hscale;
}

double jointGasPressureWeight(double v, double p, double dpdv, bool saturated)
{
    const double slope = std::fabs(v * dpdv);
    return 1.0 / std::max(slope, 0.05 * p) / kRhoScale * (saturated ? kSaturatedWeight : 1.0);
}

double tableBubblePressure(const FitData& d, double T)
{
    for (size_t i = 0; i + 1 < d.sat.rows.size(); ++i) {
        const double Ta = d.sat.at(i, "T_C") + kT0, Tb = d.sat.at(i + 1, "T_C") + kT0;
        if (T < Ta || T > Tb) continue;
        const double la = std::log(d.sat.at(i, "p_liq_bar")), lb = std::log(d.sat.at(i + 1, "p_liq_bar"));
        return std::exp(la + (lb - la) * (1.0 / T - 1.0 / Ta) / (1.0 / Tb - 1.0 / Ta));
    }
    return std::nan("");
}
