// The equilibrium iterations' own evaluations of the cubic: mixing rules over
// the components present, one phase's root and the derivative entries a step
// needs. Same arithmetic as the public core routines (mixture_cubic.cpp).

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "mixture/mixture_internal.h"

// Copies the interaction records with both components inside the active range, in table order.
// Keeping that order matters because floating-point subtractions done in another order could
// change the last bits of the results.
void TPActiveRecords::take()
{
    n = 0;
    const int first = tpPkg.first, last = tpPkg.last;
    const int nkij = tpPkg.nkij < TP_NKIJ ? tpPkg.nkij : TP_NKIJ;
    for (int k = 0; k < nkij; ++k) {
        const TPInteraction& t = tpPkg.kij[k];
        if (t.i < first || t.i > last || t.j < first || t.j > last) continue;
        r[n++] = {t.i, t.j, 1u << t.i, 1u << t.j, t.kij};
    }
}

// The double sum over s_i s_j (1 - k_ij) is taken as S squared less a correction per record, which
// saves the loop over pairs. With fractions 0.5 and 0.5, s of 2 and 4 and kij 0.1, S is 3, q is
// 0.8 and a is 9 - 2 * 0.25 * 0.8 = 8.6.
void TPPhaseMix::set(TPTermsAtT& terms, const TPActiveRecords& records, const TPComp& c)
{
    terms_ = &terms;
    records_ = &records;
    T_ = terms.T();
    std::memcpy(c_, c, sizeof c_);
    // Values kept for the previous composition are dropped here; ai() and aiT() would otherwise
    // return them.
    haveAi_ = haveAiT_ = 0;
    unsigned present = 0;
    double S = 0.0, S1 = 0.0, S2 = 0.0, bsum = 0.0;
    for (int i = tpPkg.first, last = tpPkg.last; i <= last; ++i) {
        if (c_[i] == 0.0) continue;
        present |= 1u << i;
        const CBTerms& t = terms[i];
        S += c_[i] * t.s;
        S1 += c_[i] * t.s1;
        S2 += c_[i] * t.s2;
        bsum += c_[i] * t.b;
    }
    present_ = present;
    a = S * S;
    aT = 2.0 * S * S1;
    aTT = 2.0 * (S1 * S1 + S * S2);
    b = bsum;
    S_ = S;
    S1_ = S1;
    live_ = 0;
    for (int k = 0; k < records.n; ++k) {
        const TPActiveRecords::Record& r = records.r[k];
        // One present component is enough, since need() may be asked for the absent partner, whose
        // a_i' still gets a share. The mask has one bit per record, so k must stay below the width
        // of unsigned.
        if ((present & r.bi) || (present & r.bj)) live_ |= 1u << k;
        if (!(present & r.bi) || !(present & r.bj)) continue;
        const CBTerms &ti = terms[r.i], &tj = terms[r.j];
        const double q = ti.s * tj.s * r.kij;
        const double q1 = (tj.s * ti.s1 + ti.s * tj.s1) * r.kij;
        const double q2 = (tj.s * ti.s2 + 2.0 * ti.s1 * tj.s1 + ti.s * tj.s2) * r.kij;
        a -= 2.0 * c_[r.i] * c_[r.j] * q;
        aT -= 2.0 * c_[r.i] * c_[r.j] * q1;
        aTT -= 2.0 * c_[r.i] * c_[r.j] * q2;
    }
}

bool TPPhaseMix::holds(const TPTermsAtT& terms, const TPComp& c) const
{
    if (terms_ != &terms || !terms.at(T_)) return false;
    // Bit for bit (0 and -0 apart).
    for (int i = 0; i < TP_NC; ++i) {
        std::uint64_t a, b;
        std::memcpy(&a, &c_[i], sizeof a);
        std::memcpy(&b, &c[i], sizeof b);
        if (a != b) return false;
    }
    return true;
}

// Reads the shared terms at the time of the call, so a_i' must be asked for before those terms
// move to another temperature. In the example at set(), the first component gets 2 * 2 * 3 - 2 *
// 0.8 * 0.5 = 11.2.
void TPPhaseMix::need(int n, bool byT)
{
    TPTermsAtT& terms = *terms_;
    const CBTerms& tn = terms[n];
    double ai = 2.0 * tn.s * S_;
    double aiT = byT ? 2.0 * (tn.s1 * S_ + S1_ * tn.s) : 0.0;
    // Only a record with a component present adds a share, in table order.
    for (unsigned live = live_; live != 0; live &= live - 1) {
        const TPActiveRecords::Record& r = records_->r[__builtin_ctz(live)];
        const int i = r.i, j = r.j;
        // The record's share of a_n' in CB_mix's order: through j for i,
        // then through i for j.
        const bool viaJ = i == n && (present_ & r.bj), viaI = j == n && (present_ & r.bi);
        if (!viaJ && !viaI) continue;
        const CBTerms &ti = terms[i], &tj = terms[j];
        const double q = ti.s * tj.s * r.kij;
        if (viaJ) ai -= 2.0 * q * c_[j];
        if (viaI) ai -= 2.0 * q * c_[i];
        if (byT) {
            const double q1 = (tj.s * ti.s1 + ti.s * tj.s1) * r.kij;
            if (viaJ) aiT -= 2.0 * q1 * c_[j];
            if (viaI) aiT -= 2.0 * q1 * c_[i];
        }
    }
    ai_[n] = ai;
    haveAi_ |= 1u << n;
    if (byT) {
        aiT_[n] = aiT;
        haveAiT_ |= 1u << n;
    }
}

// Looks in the latest slot first, then the other, and on a miss overwrites the older one. A
// returned pointer therefore keeps its composition through one further miss, not two.
TPPhaseMix* TPOwnMixes::at(double T, const TPComp& c)
{
    const CBVariant* var = tpOwnVariant();
    if (var == nullptr) return nullptr;
    if (var != var_ || !terms_.at(T)) {
        // The records are taken once per object, at its first use, so the active range and the
        // interaction table must not change while it is in use.
        if (var_ == nullptr) records_.take();
        var_ = var;
        terms_.set(*var, T);
    }
    for (int k : {recent_, 1 - recent_}) {
        if (mix_[k].holds(terms_, c)) {
            recent_ = k;
            return &mix_[k];
        }
    }
    recent_ = 1 - recent_;
    mix_[recent_].set(terms_, records_, c);
    return &mix_[recent_];
}

bool tpEvaluatePhase(const CBVariant& var, const TPPhaseMix& m, const CBCubic& c, double T, double p, int phase,
                     unsigned parts, TPPhase& out)
{
    int ifail = 0;
    bool substitute = false;
    out.Z = cbPhaseRoot(c, phase, tpPkg.rootmode, p, ifail, substitute, false);
    // Set before the failure tests, so the flag is updated even when false is returned.
    tpPkg.substitute[phase - 1] = substitute ? 1 : 0;
    // Written as a negation so that a NaN root is rejected too.
    if (ifail != 0 || !(out.Z > 0.0)) return false;
    if (cbDerivParts(var, m.a, m.b, T, p, out.Z, out.d, parts) != 0) return false;
    // Without kDerivGibbs the 0.0 is only a filler, not the logarithm of Z.
    out.lnZ = parts & kDerivGibbs ? std::log(out.Z) : 0.0;
    return true;
}

bool tpOwnPhase(double T, double p, const TPComp& z, int phase, unsigned parts, TPOwnMixes& mixes, TPPhaseMix*& mix,
                TPPhase& out)
{
    // The phase also indexes the two-entry substitute array as phase - 1. On this return mix is
    // left untouched.
    if (phase != 1 && phase != 2) return false;
    mix = mixes.at(T, z);
    if (mix == nullptr) return false;
    const CBVariant& var = *mixes.variant();
    const double RT = TP_R * T;
    const CBCubic c = cbCubic(mix->a * p / (RT * RT), mix->b * p / RT, var);
    return tpEvaluatePhase(var, *mix, c, T, p, phase, parts, out);
}
