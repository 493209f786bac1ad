// Ammonia model: initialisation, limits and constants, transport properties.
#include "gascorr.h"
#include "nh3/vdi.h"
#include "nh3/vdi_internal.h"

#include <algorithm>
#include <cmath>

using namespace nh3;

// ---------------------------------------------------------------------------
// Initialisation
// ---------------------------------------------------------------------------

void InitVDI(int errorThreshold, int stopFlag)
{
    ModelState& st = state;
    st.errorThreshold = errorThreshold;
    st.stopFlag = stopFlag;
    st.vptT = st.vptP = st.vptV = -100.0;
    st.satT = st.satP = st.satVl = st.satVg = -100.0;
    st.satSource = SatSource::None;
    st.satOk = false;
    st.satKey = -100.0;
    st.cacheT = -100.0;
    st.cacheP = st.cacheTsat = -100.0;
    SetupVDI();
}

// ---------------------------------------------------------------------------
// Limits and constants
// ---------------------------------------------------------------------------

double Tcrit_VDI() { return 405.403; }
double Pcrit_VDI() { return 11333400.0; }
double Tsatmin_VDI() { return 196.49; }
double Tsatmax_VDI() { return 404.4; }
double Tgasmax_VDI() { return 598.15; }
double Psatmin_VDI() { return 100.0; }
double Psatmax_VDI() { return 11333400.0; }
double Pgasmax_VDI() { return 400000000.0; }
double MOLW_VDI() { return 17.031; }
double Vcrit_VDI() { return 0.00443957; }
double Vmin_VDI() { return 0.001362; }
double Vmax_VDI() { return 0.001 * Vpt(100.0, 743.15); }
double TCTliqmin_VDI() { return 195.49; }
double TCTliqmax_VDI() { return 405.4; }
double TCTgasmin_VDI() { return 195.49; }
double TCTgasmax_VDI() { return 605.4; }
double DVTliqmin_VDI() { return 198.15; }
double DVTliqmax_VDI() { return 403.15; }
double DVTgasmin_VDI() { return 195.49; }
double DVTgasmax_VDI() { return 605.4; }

double PmaxT_VDI(double T)
{
    if (T >= 220.0) return std::min(PvT_VDI(1.4, T), 400000000.0);
    return PvT_VDI(kVmin, T);
}

// ---------------------------------------------------------------------------
// Transport properties
// ---------------------------------------------------------------------------

namespace {

// Thermal conductivity, T in K, rho in kg/m3.
double kLiquid(double T)
{
    return 1.068 - 0.001577 * T - 1.229e-6 * T * T;
}

double kDilute(double T)
{
    return 0.03589 + T * (-0.000175 + T * (4.551e-7 + T * (1.685e-10 - 4.828e-13 * T)));
}

double kExcess(double rho)
{
    return rho * (0.00016207 + rho * (1.2038e-6 + rho * (-2.3139e-9 + 3.2479e-12 * rho)));
}

double kDense(double T, double rho)
{
    return kDilute(T) + kExcess(rho);
}

// Viscosity of the saturated liquid and of the dilute gas, Pa s.
double muLiquid(double T)
{
    return std::exp(-19.78 + 2018.0 / T + 0.06173 * T - 8.317e-5 * T * T) / 1000.0;
}

double muDilute(double T)
{
    return 1e-6 * std::sqrt(T) / (0.45618 + 466.24 / T - 29156.0 / (T * T));
}

// Ammonia in the corresponding-states viscosity of dense fluids after
//   T.-H. Chung, M. Ajlan, L. L. Lee, K. E. Starling, "Generalized multiparameter
//   correlation for nonpolar and polar fluid transport properties",
//   Ind. Eng. Chem. Res. 27 (1988) 671-679
// (gascorr.h), with the method's own parameters: Tc 405.5 K, Vc 72 cm3/mol,
// acentric factor 0.25 and association factor 0. Pc and Zc do not enter it.
const gascorr::GasFluid kChungFluid = {405.5, kPcrit, 72.0 / (1000.0 * 17.031), 17.031, 0.0, 0.25, 1.47};
// Reduced dipole moment 131.3 mu / sqrt(Vc Tc) with mu = 1.47 debye.
const double kChungMuR = 193.011 / std::sqrt(29196.0);

// Lucas's compressed-liquid correction.
double muCompressedLiquid(double T, double p, double ps)
{
    const double dPr = (p - ps) / kPcrit;
    const double Tr = T / kTcrit;
    const double w = 0.25;
    const double A = 0.9991 - 0.0004674 / (1.0523 * std::pow(Tr, -0.03877) - 1.0513);
    const double D = 0.3257 / std::pow(1.0039 - std::pow(Tr, 2.573), 0.2906) - 0.2086;
    const double C = -0.07921 +
                     Tr * (2.1616 +
                           Tr * (-13.404 +
                                 Tr * (44.1706 +
                                       Tr * (-84.8291 +
                                             Tr * (96.1209 + Tr * (-59.8127 + Tr * 15.6719))))));
    return muLiquid(T) * (1.0 + D * std::pow(dPr / 2.118, A)) / (1.0 + C * w * dPr);
}

}  // namespace

double DVdenseVT_VDI(double v, double T)
{
    // v in dm3/kg; the method takes m3/kg.
    return gascorr::ViscosityChungDense(kChungFluid, kChungMuR, T, 0.001 * v, gascorr::ChungTable::Chung).value;
}

double TCsatliqT_VDI(double T)
{
    return kLiquid(T);
}

double TCsatgasT_VDI(double T)
{
    const double vg = VsatgasT_VDI(T);
    if (!(vg > 0.0)) return 0.0;  // outside the saturation range; the status tells
    return kDense(T, 1.0 / vg);
}

double TCgasDiluteT_VDI(double T)
{
    return kDilute(T);
}

double TCgasTP_VDI(double T, double p)
{
    const double v = Vpt(p, T);
    if (v >= kVmin || p >= kPcrit) return kDense(T, 1000.0 / v);
    return kLiquid(T);
}

double DVsatliqT_VDI(double T)
{
    return muLiquid(T);
}

double DVsatgasT_VDI(double T)
{
    const double vg = VsatgasT_VDI(T);
    if (!(vg > 0.0)) return 0.0;  // outside the saturation range; the status tells
    return DVdenseVT_VDI(1000.0 * vg, T);
}

double DVgasDiluteT_VDI(double T)
{
    return muDilute(T);
}

double DVgasTP_VDI(double T, double p)
{
    const double v = Vpt(p, T);
    if (v < kVmin && p < kPcrit) return muLiquid(T);
    return DVdenseVT_VDI(v, T);
}

double DVliqTP_VDI(double T, double p)
{
    const double v = Vpt(p, T);
    const double ps = AuxSat_VDI(T).ps;
    if (p >= kPcrit && T >= kTcrit) return DVdenseVT_VDI(v, T);
    if (p <= ps) return DVdenseVT_VDI(v, T);
    return muCompressedLiquid(T, p, ps);
}

double STsatliqT_VDI(double t)
{
    const double r = 1.0 - (t + 273.15) / kTcrit;
    // No surface between the phases at and above the critical temperature.
    if (!(r > 0.0)) return 0.0;
    return 0.001 * 90.301 * std::pow(r, 1.0862);
}
