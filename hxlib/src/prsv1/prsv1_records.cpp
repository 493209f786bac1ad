// Coefficient records of the PRSV1 model (bootstrap shape; refit with tools/propfit).
#include "prsv1.h"

namespace {

// Supplies the fixed data the PRSV1 property code works from: critical constants, temperature
// limits, per-component data and saturation fits. Constexpr builders start from a
// value-initialised record and fill only what the blend has, and their results go into one array.
// The transport code loops over the first ncomp component slots of the current record. A fit left
// without coefficients makes it return kFail with status 1, so an unset fit means no value, not
// zero.
constexpr PRSV1ConstRecord rec_R404A()
{
    PRSV1ConstRecord r{};
    r.id = 24;
    r.name = "R404A";
    r.number = 404;
    r.composition = "CHF2CF3/CH3CF3/CH2FCF3";
    r.molw = 97.6;
    r.tboil = 226.93;
    r.tcrit = 345.22;
    r.pcrit = 3731.5;
    r.rhocrit = 482.162772;
    r.vcrit = 0.0020739884082133157;
    // Equals 8.314 / molw (8.314 / 97.6 = 0.08518), so the two must change together, as must
    // rhocrit and its reciprocal vcrit.
    r.rgas = 0.0851844262295082;
    r.tsatmin = 173.15;
    r.tsatmax = 340.15;
    r.tgasmax = 540.15;
    r.ncomp = 3;
    r.compname[0] = "HFC-125";
    r.compformula[0] = "CHF2CF3";
    r.ctc[0] = 339.1772825;
    r.cpc[0] = 3618.276056;
    r.cvc[0] = 0.0017439988913998982;
    r.comega[0] = 0.3052;
    r.cdipole[0] = 1.563;
    r.cmolw[0] = 120.0214;
    r.xmole[0] = 0.35782;
    r.compname[1] = "HFC-143a";
    r.compformula[1] = "CH3CF3";
    r.ctc[1] = 345.857;
    r.cpc[1] = 3761.0;
    r.cvc[1] = 0.0023201852571315303;
    r.comega[1] = 0.2615;
    r.cdipole[1] = 2.34;
    r.cmolw[1] = 84.041;
    r.xmole[1] = 0.60392;
    r.compname[2] = "HFC-134a";
    r.compformula[2] = "CH2FCF3";
    r.ctc[2] = 374.2119666;
    r.cpc[2] = 4059.276374;
    r.cvc[2] = 0.001953334398592061;
    r.comega[2] = 0.32684;
    r.cdipole[2] = 2.058;
    r.cmolw[2] = 102.032;
    r.xmole[2] = 0.03826;
    // The matrix is stored in full, so each pair is written in both orders and the two values must
    // stay equal.
    r.kij[0][1] = -0.0111;
    r.kij[1][0] = -0.0111;
    r.kij[0][2] = -0.0024;
    r.kij[2][0] = -0.0024;
    r.kij[1][2] = 0.0013;
    r.kij[2][1] = 0.0013;
    r.tcliq = MHSatFit{0, -50, 60, 2, {0.076009, -0.0004024, 0, 0, 0}};
    return r;
}

constexpr PRSV1ConstRecord rec_R407C()
{
    PRSV1ConstRecord r{};
    r.id = 27;
    r.name = "R407C";
    r.number = 9407;
    r.composition = "CH2F2/CHF2CF3/CH2FCF3";
    r.molw = 86.2;
    r.tboil = 229.52;
    r.tcrit = 359.89;
    r.pcrit = 4619.1;
    r.rhocrit = 453.43094;
    r.vcrit = 0.0022054075092449578;
    r.rgas = 0.09645011600928075;
    r.tsatmin = 173.15;
    r.tsatmax = 352.15;
    r.tgasmax = 552.15;
    r.ncomp = 3;
    r.compname[0] = "HFC-32";
    r.compformula[0] = "CH2F2";
    r.ctc[0] = 351.255;
    r.cpc[0] = 5782.0;
    r.cvc[0] = 0.0023584905591958884;
    r.comega[0] = 0.2769;
    r.cdipole[0] = 1.978;
    r.cmolw[0] = 52.024;
    r.xmole[0] = 0.381109419953993;
    r.compname[1] = "HFC-125";
    r.compformula[1] = "CHF2CF3";
    r.ctc[1] = 339.1772825;
    r.cpc[1] = 3618.276056;
    r.cvc[1] = 0.0017439988913998982;
    r.comega[1] = 0.3052;
    r.cdipole[1] = 1.563;
    r.cmolw[1] = 120.0214;
    r.xmole[1] = 0.179558888662016;
    r.compname[2] = "HFC-134a";
    r.compformula[2] = "CH2FCF3";
    r.ctc[2] = 374.2119666;
    r.cpc[2] = 4059.276374;
    r.cvc[2] = 0.001953334398592061;
    r.comega[2] = 0.32684;
    r.cdipole[2] = 2.058;
    r.cmolw[2] = 102.032;
    r.xmole[2] = 0.439331691383991;
    // Form 1 takes the polynomial times 1e-6 directly; form 0 would put it through exp first, so
    // these coefficients only fit form 1.
    r.dvgas = MHSatFit{1, -20, 80, 4, {11.86, 0.0536, -0.000355, 1.84e-05, 0}};
    return r;
}

constexpr PRSV1ConstRecord rec_None()
{
    PRSV1ConstRecord r = rec_R404A();
    r.id = 0;
    r.name = "None";
    r.number = 0;
    return r;
}

}  // namespace

// The position in the array is not the id: index 1 holds id 24 and index 2 holds id 27. A new
// record also needs a larger kPRSV1RecordCount.
extern const PRSV1ConstRecord prsv1Records[kPRSV1RecordCount] = {rec_None(), rec_R404A(), rec_R407C()};
