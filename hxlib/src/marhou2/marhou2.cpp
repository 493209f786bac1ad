// MH2 module: record selection, accessors, the core over the shared
// Martin-Hou routines, the ideal gas, and the property routines of its own:
// saturation temperatures as fits in ln p with the pressures solved from
// them, the pressure forms of the saturated vapour, the gas at (T, v) and
// the entropy at (T, h).
#include <cmath>

#include "marhou2_int.h"

using mhfam::kFail;
using mhfam::valueOrFail;
using F2 = MH2Family;

namespace {

constexpr const char* kSource = "hxlib/src/marhou2";

bool missing()
{
    return F2::missing();
}

const MH2ConstRecord& rec()
{
    return *mh2Cur;
}

// c[0] + c[1] L + c[2] L^2 + c[3] L^3 with L = ln p.
double cubicInLogP(const double* c, double p)
{
    const double L = std::log(p);
    return c[0] + L * (c[1] + L * (c[2] + L * c[3]));
}

}  // namespace

const MH2ConstRecord* mh2Cur = nullptr;

int32_t SelectMH2Const(int32_t refrig)
{
    return mhfam::selectRecord(HXR_SelectMH2Const, kSource, __LINE__, refrig, mh2Records, mh2Cur);
}

void MH2UseRecord(const MH2ConstRecord* rec)
{
    mh2Cur = rec;
}

MH_FAMILY_ROUTINES(MH_DEFINE_ROUTINE, MH2)

// --- ideal gas: cp0 = a + b T + c T^2 + d/T ----------------------------------

double CP0gasT_MH2(double T)
{
    if (missing()) return kFail;
    const double* c = rec().cp0;
    return valueOrFail(c[0] + c[1] * T + c[2] * T * T + c[3] / T);
}

double H0gasT_MH2(double T)
{
    if (missing()) return kFail;
    const double* c = rec().cp0;
    return valueOrFail(c[0] * (T - 1.0) + c[1] * (T * T - 1.0) / 2.0 + c[2] * (T * T * T - 1.0) / 3.0 +
                  c[3] * std::log(T) + rec().href);
}

// The gas constant is in bar m3/(kg K); one bar m3 is 100 kJ.
double S0gasTP_MH2(double T, double p)
{
    if (missing()) return kFail;
    const double* c = rec().cp0;
    return valueOrFail(c[0] * std::log(T) + c[1] * (T - 1.0) + c[2] * (T * T - 1.0) / 2.0 + c[3] * (1.0 - 1.0 / T) -
                  MH2Traits::kEnergy * rec().rgas0 * std::log(p) + rec().sref);
}

double CV0gasT_MH2(double T)
{
    if (missing()) return kFail;
    return valueOrFail(CP0gasT_MH2(T) - MH2Traits::kEnergy * rec().rgas0);
}

// --- saturation ----------------------------------------------------------------

double TsatmidP(double p)
{
    if (missing() || F2::rejectsP(1, p)) return kFail;
    return valueOrFail(cubicInLogP(rec().tmidp, p));
}

double TsatliqP_MH2(double p)
{
    if (missing() || F2::rejectsP(1, p)) return kFail;
    return valueOrFail(cubicInLogP(rec().tliqp, p));
}

double TsatgasP_MH2(double p)
{
    if (missing() || F2::rejectsP(1, p)) return kFail;
    return valueOrFail(cubicInLogP(rec().tgasp, p));
}

double PsatliqT_MH2(double T)
{
    if (missing() || F2::rejectsSatT(T)) return kFail;
    return F2::solve(1, rec().psatmin + 0.001, rec().psatmax - 0.001, T);
}

double PsatgasT_MH2(double T)
{
    if (missing() || F2::rejectsSatT(T)) return kFail;
    return F2::solve(2, rec().psatmin + 0.001, rec().psatmax - 0.001, T);
}

double SsatliqP_MH2(double p)
{
    if (missing() || F2::rejectsP(1, p)) return kFail;
    const double Tl = TsatliqP_MH2(p);
    return valueOrFail(SsatgasP_MH2(p) - (HsatgasP_MH2(p) - HsatliqT_MH2(Tl)) / Tl);
}

double HsatgasP_MH2(double p)
{
    if (missing() || F2::rejectsP(1, p)) return kFail;
    return valueOrFail(F2::hgas(TsatgasP_MH2(p), p));
}

double SsatgasP_MH2(double p)
{
    if (missing() || F2::rejectsP(1, p)) return kFail;
    return valueOrFail(F2::sgas(TsatgasP_MH2(p), p));
}

double VsatgasP_MH2(double p)
{
    if (missing() || F2::rejectsP(1, p)) return kFail;
    return F2::EosVTP(TsatgasP_MH2(p), p);
}

double CPsatgasP_MH2(double p)
{
    if (missing() || F2::rejectsP(1, p)) return kFail;
    return valueOrFail(F2::cpgas(TsatgasP_MH2(p), p));
}

// --- gas at (T, v) and entropy at (T, h) -----------------------------------------

double HgasTV_MH2(double T, double v)
{
    if (missing() || F2::rejectsGasT(T) || F2::rejects(2, v, rec().vgasmin, rec().vmax)) return kFail;
    return HgasTP_MH2(T, EosPTV_MH2(T, v));
}

double SgasTV_MH2(double T, double v)
{
    if (missing() || F2::rejectsGasT(T) || F2::rejects(2, v, rec().vgasmin, rec().vmax)) return kFail;
    return SgasTP_MH2(T, PgasTV_MH2(T, v));
}

double SxTH_MH2(double T, double h)
{
    if (missing() || F2::rejectsGasT(T) || F2::rejects(2, h, rec().hmin, rec().hmax)) return kFail;
    const MH2ConstRecord& r = rec();
    if (T > r.tsatmax) {
        const double p = F2::solve(7, r.psatmin + 0.001, r.psatmax - 0.001, T, h);
        return SgasTP_MH2(T, p);
    }
    const double hl = HsatliqT_MH2(T);
    if (h < hl) return SsatliqT_MH2(T);
    const double hg = HsatgasT_MH2(T);
    if (h > hg) {
        const double p = F2::solve(7, r.psatmin + 0.001, PsatgasT_MH2(T) - 0.001, T, h);
        return SgasTP_MH2(T, p);
    }
    const double w = (h - hl) / (hg - hl);
    return valueOrFail((1.0 - w) * SsatliqT_MH2(T) + w * SsatgasT_MH2(T));
}
