// MH1 module: record selection, accessors, the core over the shared
// Martin-Hou routines, the ideal gas, and the property routines of its own:
// direct saturation pressures with the temperatures solved from them, the
// gas at (T, v) on the given volume, and the entropy at (T, h) through a
// volume search.
#include <algorithm>
#include <cmath>

#include "marhou1_int.h"

using mhfam::kFail;
using mhfam::valueOrFail;
using F1 = MH1Family;

namespace {

constexpr const char* kSource = "hxlib/src/marhou1";

bool missing()
{
    return F1::missing();
}

const MH1ConstRecord& rec()
{
    return *mh1Cur;
}

// pc exp(P(y)/Tr) with y = 1 - Tr - ofs, P of degree 5.
double saturationPressure(const double* c, double ofs, double T)
{
    const double Tr = T / rec().tcrit;
    const double y = 1.0 - Tr - ofs;
    const double P = c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * (c[4] + y * c[5]))));
    return rec().pcrit * std::exp(P / Tr);
}

// The gas enthalpy at T as a function of x = -1/v.
double hgasNegativeDensity(double T, double x)
{
    return HgasTV_MH1(T, -1.0 / x);
}

}  // namespace

const MH1ConstRecord* mh1Cur = nullptr;

int32_t SelectMH1Const(int32_t refrig)
{
    return mhfam::selectRecord(HXR_SelectMH1Const, kSource, __LINE__, refrig, mh1Records, mh1Cur);
}

void MH1UseRecord(const MH1ConstRecord* rec)
{
    mh1Cur = rec;
}

MH_FAMILY_ROUTINES(MH_DEFINE_ROUTINE, MH1)

// --- ideal gas: cp0 = a + b T + c T^2 + d T^3 -----------------------------------

double CP0gasT_MH1(double T)
{
    if (missing()) return kFail;
    const double* c = rec().cp0;
    return valueOrFail(c[0] + T * (c[1] + T * (c[2] + T * c[3])));
}

double H0gasT_MH1(double T)
{
    if (missing()) return kFail;
    const double* c = rec().cp0;
    return valueOrFail(T * (c[0] + T * (c[1] / 2.0 + T * (c[2] / 3.0 + T * c[3] / 4.0))) + rec().href);
}

double S0gasTP_MH1(double T, double p)
{
    if (missing()) return kFail;
    const double* c = rec().cp0;
    return valueOrFail(c[0] * std::log(T) + c[1] * (T - 1.0) + c[2] * (T * T - 1.0) / 2.0 +
                  c[3] * (T * T * T - 1.0) / 3.0 - rec().rgas * std::log(p) + rec().sref);
}

double CV0gasT_MH1(double T)
{
    if (missing()) return kFail;
    return valueOrFail(CP0gasT_MH1(T) - rec().rgas);
}

// --- saturation ------------------------------------------------------------------

double PsatliqT_MH1(double T)
{
    if (missing() || F1::rejectsSatT(T)) return kFail;
    return valueOrFail(saturationPressure(rec().pliq, rec().pliqofs, T));
}

double PsatgasT_MH1(double T)
{
    if (missing() || F1::rejectsSatT(T)) return kFail;
    return valueOrFail(saturationPressure(rec().pgas, rec().pgasofs, T));
}

double TsatliqP_MH1(double p)
{
    if (missing() || F1::rejectsP(1, p)) return kFail;
    return F1::solve(1, rec().tsatmin + 2.0, rec().tsatmax - 2.0, p);
}

double TsatgasP_MH1(double p)
{
    if (missing() || F1::rejectsP(1, p)) return kFail;
    return F1::solve(2, rec().tsatmin + 2.0, rec().tsatmax - 0.5, p);
}

// --- gas at (T, v) and entropy at (T, h) -------------------------------------------

double HgasTV_MH1(double T, double v)
{
    if (missing() || F1::rejectsGasT(T) || F1::rejects(2, v, rec().vgasmin, rec().vmax)) return kFail;
    const mhfam::MartinHou e = F1::eos();
    return valueOrFail(H0gasT_MH1(T) + e.hres(T, v, e.pressure(T, v)));
}

double SgasTV_MH1(double T, double v)
{
    if (missing() || F1::rejectsGasT(T) || F1::rejects(2, v, rec().vgasmin, rec().vmax)) return kFail;
    const double p = PgasTV_MH1(T, v);
    return valueOrFail(S0gasTP_MH1(T, p) + F1::eos().sres(T, v, p));
}

double SxTH_MH1(double T, double h)
{
    if (missing() || F1::rejectsGasT(T) || F1::rejects(2, h, rec().hmin, rec().hmax)) return kFail;
    const MH1ConstRecord& r = rec();
    if (T <= r.tsatmax) {
        const double hl = HsatliqT_MH1(T);
        if (h <= hl) return SsatliqT_MH1(T);
        const double hg = HsatgasT_MH1(T);
        if (h <= hg) {
            const double w = (h - hl) / (hg - hl);
            return valueOrFail((1.0 - w) * SsatliqT_MH1(T) + w * SsatgasT_MH1(T));
        }
    }
    // The gas: the volume at which the enthalpy is h. The search runs over
    // the negative density, in which the enthalpy is nearly straight (over
    // the volume itself it rarely settles within its steps), from the
    // densest gas there is at T, the saturated vapour or the gas at the
    // highest pressure, to the largest volume. (From the critical volume it
    // could land beyond the critical temperature on a second, liquid-like
    // volume of the same enthalpy.) Trial volumes outside the gas range
    // fail their check; only a search that found nothing counts.
    const int32_t before = hxlibStatus;
    const double vdense = std::max(T <= r.tsatmax ? VsatgasT_MH1(T) : VgasTP_MH1(T, r.psatmax), Vcrit_MH1());
    double x = -1.0 / vdense;
    if (RegulaFalsi2(hgasNegativeDensity, &x, -1.0 / r.vmax, T, 1e-7, -1.0 / vdense, 3, h) == 0) {
        hxlibStatus = before != 0 ? before : 1;
        return kFail;
    }
    hxlibStatus = before;
    return SgasTV_MH1(T, -1.0 / x);
}
