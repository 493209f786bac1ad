// MBWR adapter core: selection of a pure fluid or a mixture and the mixture
// package's set-up behind it, limits and critical values, the range check,
// the ideal-gas heat capacity and the adapter's log.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "mbwr/mbwr_int.h"

using namespace mbwr;

const MBWRConstRecord* mbwrCur = nullptr;
TPComp mbwrZ = {};
TPComp mbwrX = {};
TPComp mbwrY = {};
int mbwrCount = 0;
double mbwrMixDipole = 0.0;

namespace {

// Set by the selections: the composition is a mixture of records.
bool g_mixture = false;

// Component codes by package index, handed to TP_init (which does not read them).
const char* const kComponentList[TP_NC] = {"N2", "C1", "C2", "C3", "NC4", "IC4", "PRLN"};

const MBWRConstRecord* recordOfId(int id)
{
    for (const MBWRConstRecord& r : mbwrRecords)
        if (r.id == id) return &r;
    return nullptr;
}

// Refuses a selection: status 6 ("Refrigerant not found"), nothing changed.
int refuse()
{
    ErrorRaise(HXERR_REFRIG);
    return hxlibStatus;
}

// The pseudo-critical constants of the current mixture; TP_pseudo's code in
// the status word. Kept for the mixture (the package's set-up and the
// composition, compared bit for bit) where they were found without a failure
// and without a printed line: the range checks of the saturation functions
// ask for them at every call.
struct Pseudo {
    double tc = 0, pc = 0, acf = 0, zc = 0, vc = 0;
};

struct KeptPseudo {
    bool known = false;
    unsigned long generation = 0;
    TPComp z = {};
    Pseudo value;
};
KeptPseudo g_pseudo;

Pseudo pseudo()
{
    const bool keeping = MBWRKeeping();
    const unsigned long generation = keeping ? TP_setupGeneration() : 0;
    if (keeping && g_pseudo.known && g_pseudo.generation == generation &&
        std::memcmp(g_pseudo.z, mbwrZ, sizeof mbwrZ) == 0)
        return g_pseudo.value;
    Pseudo ps;
    const unsigned long printed = TP_printed();
    const int code = TP_pseudo(mbwrZ, &ps.tc, &ps.pc, &ps.acf, &ps.zc, &ps.vc);
    packageCode(code);
    if (keeping && code == 0 && TP_printed() == printed) {
        g_pseudo.known = true;
        g_pseudo.generation = generation;
        std::memcpy(g_pseudo.z, mbwrZ, sizeof mbwrZ);
        g_pseudo.value = ps;
    }
    return ps;
}

}  // namespace

const MBWRConstRecord* mbwr::recordOfComponent(int tpindex)
{
    for (const MBWRConstRecord& r : mbwrRecords)
        if (r.tpindex == tpindex) return &r;
    return nullptr;
}

double mbwr::recordVcrit(const MBWRConstRecord& r)
{
    return r.zcrit * r.tcrit * TP_R / r.pcrit / r.molw;
}

double mbwr::tsatmin()
{
    if (!g_mixture) return mbwrCur ? mbwrCur->tsatmin : 0.0;
    // A mixture's saturation functions hold only where each of its
    // components' does.
    double t = 0.0;
    for (int i = 0; i < TP_NC; ++i) {
        if (!(mbwrZ[i] > 0.0)) continue;
        const MBWRConstRecord* r = recordOfComponent(i);
        if (r != nullptr) t = std::max(t, r->tsatmin);
    }
    return t;
}

bool MBWRIsMixture()
{
    return g_mixture;
}

// --- selection and set-up ----------------------------------------------------------

int InitMBWR(const char* const* list, int count)
{
    TP_setlog(0);
    packageCode(TP_init(list, count));
    // Nitrogen (package index 0) paired with each hydrocarbon.
    for (int k = 0; k < count && k < kMBWRRecordCount; ++k) {
        const MBWRConstRecord& r = mbwrRecords[k];
        if (r.tpindex != 0) TP_setinteraction(r.tpindex - 1, 0, r.tpindex, r.kijn2);
    }
    packageCode(TP_norm(mbwrZ));
    packageCode(TP_hsref(3));
    return hxlibStatus;
}

int SelectMBWRConst(int refrig)
{
    const MBWRConstRecord* rec = recordOfId(refrig);
    if (rec == nullptr) return refuse();
    mbwrCount = TP_NC;
    for (const MBWRConstRecord& r : mbwrRecords) mbwrZ[r.tpindex] = r.id == refrig ? 1.0 : 0.0;
    mbwrCur = rec;
    g_mixture = false;
    return InitMBWR(kComponentList, TP_NC);
}

int SelectMBWRMixture(int n, const int idx[], const double frac[])
{
    if (n < 2 || n > HX_MIX_MAX || idx == nullptr || frac == nullptr) return refuse();
    double sum = 0.0;
    for (int k = 0; k < n; ++k) {
        if (!(frac[k] >= 0.0) || !std::isfinite(frac[k])) return refuse();
        if (recordOfId(idx[k]) != nullptr) sum += frac[k];
    }
    if (!(sum > 0.0)) return refuse();

    mbwrCount = TP_NC;
    std::fill(std::begin(mbwrZ), std::end(mbwrZ), 0.0);
    mbwrMixDipole = 0.0;
    for (const MBWRConstRecord& r : mbwrRecords) {
        for (int k = 0; k < n; ++k) {
            if (idx[k] != r.id) continue;
            // A component named twice counts with both fractions.
            mbwrZ[r.tpindex] += frac[k];
            mbwrMixDipole += frac[k] / sum * r.dipole;
        }
    }
    mbwrCur = &mbwrRecords[kMBWRRecordCount - 1];
    g_mixture = true;
    return InitMBWR(kComponentList, TP_NC);
}

void MBWRUseRecord(const MBWRConstRecord* rec)
{
    mbwrCur = rec;
}

void MBWRSetKeeping(bool on)
{
    TP_setkeeping(on ? 1 : 0);
}

bool MBWRKeeping()
{
    return TP_keeping() != 0;
}

// --- limits and critical values ------------------------------------------------------

double Tsatmin_MBWR()
{
    return tsatmin();
}

double Tsatmax_MBWR()
{
    return finish(Tcrit_MBWR() - 0.1);
}

double Tgasmax_MBWR()
{
    return kTgasMax;
}

double Psatmin_MBWR()
{
    return lowestBubblePressure();
}

double Psatmax_MBWR()
{
    return finish(0.98 * Pcrit_MBWR());
}

double Pgasmax_MBWR()
{
    return kPgasMax;
}

double MOLW_MBWR()
{
    return molarMass();
}

double Tcrit_MBWR()
{
    if (!g_mixture) return mbwrCur ? mbwrCur->tcrit : kFail;
    return finish(pseudo().tc);
}

double Pcrit_MBWR()
{
    if (!g_mixture) return mbwrCur ? mbwrCur->pcrit : kFail;
    return finish(pseudo().pc);
}

double Vcrit_MBWR()
{
    if (!g_mixture) {
        if (mbwrCur == nullptr) return kFail;
        const MBWRConstRecord& r = *mbwrCur;
        return finish(r.zcrit * r.tcrit * TP_R / r.pcrit / molarMass());
    }
    return finish(pseudo().vc / molarMass());
}

double Vmin_MBWR()
{
    return VsatliqT_MBWR(Tsatmax_MBWR());
}

double Vmax_MBWR()
{
    return VgasTP_MBWR(kTgasMax, kPmin);
}

double DVTliqmin_MBWR() { return ConstRecordLimits_MBWR().dvliqMin; }
double DVTliqmax_MBWR() { return ConstRecordLimits_MBWR().dvliqMax; }
double DVTgasmin_MBWR() { return ConstRecordLimits_MBWR().dvgasMin; }
double DVTgasmax_MBWR() { return ConstRecordLimits_MBWR().dvgasMax; }
double TCTliqmin_MBWR() { return ConstRecordLimits_MBWR().tcliqMin; }
double TCTliqmax_MBWR() { return ConstRecordLimits_MBWR().tcliqMax; }
double TCTgasmin_MBWR() { return ConstRecordLimits_MBWR().tcgasMin; }
double TCTgasmax_MBWR() { return ConstRecordLimits_MBWR().tcgasMax; }
double STTliqmin_MBWR() { return ConstRecordLimits_MBWR().stMin; }
double STTliqmax_MBWR() { return ConstRecordLimits_MBWR().stMax; }

// --- other functions -------------------------------------------------------------------

double CV0gasT_MBWR(double T)
{
    return finish((TP_cpidmix(T, mbwrZ) - TP_R) / molarMass());
}

int Check_Range_MBWR(const char* /*routine*/, int argno, double value, double min, double max)
{
    if (hxlibInputCheck == 0) return 0;
    const bool empty = std::fabs(min - max) < 1e-5;
    // A value that is no number lies in no range.
    const bool low = !(value >= min);
    const bool high = value > max;
    if (!empty && !low && !high) return 0;
    if (empty)
        hxlibStatus = 1;
    else if (argno >= 1 && argno <= 3)
        hxlibStatus = 10 * argno + (high ? 1 : 0);
    return hxlibStatus;
}

void MBWR_Log(const char* routine, const char* format, ...)
{
    FILE* f = std::fopen("mbwr.log", "a+");
    if (f == nullptr) return;
    std::fprintf(f, "Calling %s: ", routine);
    va_list args;
    va_start(args, format);
    std::vfprintf(f, format, args);
    va_end(args);
    std::fclose(f);
}
