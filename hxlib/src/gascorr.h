// Gas viscosity and thermal-conductivity correlations shared by the property
// models (corresponding-states and dense-gas methods: Lucas, Chung et al.,
// Brule and Starling, Reichenberg, Jossi-Stiel-Thodos, Stiel-Thodos, Ely and
// Hanley, and the R152a correlations of Krauss and Stephan).
//
// Every function here works in SI: T in K, p in Pa, specific volume in
// m3/kg, viscosity in Pa s, conductivity in W/(m K), molar heat capacity in
// J/(kmol K). A model calls them with its own constants (a GasFluid filled
// from its record by its own rules) and its own services (saturation
// pressure, gas volume, dilute values), converting its units at the edge.
// The functions keep no state and write no status; a failed value that a
// model hands in (its -1.0) enters the arithmetic as a number, and the
// model's status word tells the caller.
#pragma once

namespace gascorr {

constexpr double kRgas = 8314.3;         // J/(kmol K)
constexpr double kBoltzmann = 1.38e-23;  // J/K
constexpr double kAvogadro = 6.023e26;   // 1/kmol

// The constants of one fluid (or the pseudo-critical constants of a mixture).
struct GasFluid {
    double Tc;  // critical temperature, K
    double Pc;  // critical pressure, Pa
    double Vc;  // critical specific volume, m3/kg
    double M;   // molar mass, kg/kmol
    double Zc;  // critical compressibility, by the model's own rule
    double w;   // acentric factor
    double mu;  // dipole moment, debye
};

// Zc = Pc Vc M / (R Tc).
double CriticalCompressibility(double Tc, double Pc, double Vc, double M);

// How a model decides that a state at Tr <= 1 lies below its vapour pressure
// (the sub-critical branch of Reichenberg's and Lucas's methods):
//   Margin    Pr - Pvr < 0.001
//   NotAbove  Pr <= Pvr
//   Always    every state at Tr <= 1 (no vapour-pressure test)
enum class VapourTest { Margin, NotAbove, Always };

// Saturated-gas pressure of the model, Pa at T in K. Called only for a
// state at Tr <= 1 whose test needs it.
using PsatFn = double (*)(double T);

// ---- building blocks ---------------------------------------------------------

// Lucas's reduced-viscosity function of Tr.
double LucasFunction(double Tr);
// Reduced dipole moment 52.46 mu^2 Pc[bar] / Tc^2 (Lucas's polarity test and
// Reichenberg's Q).
double ReducedDipoleBar(const GasFluid& f);
// The same from the molecular constants: mu^2 1e-49 Pc / (k^2 Tc^2).
double ReducedDipoleSI(const GasFluid& f);
// Lucas's polarity factor Fp0 for reduced dipole moment mur.
double LucasPolarity(double mur, double Zc, double Tr);
// Lucas's inverse reduced viscosity in the SI form, 1/(Pa s).
double LucasInverseViscositySI(const GasFluid& f);
// Lucas's inverse reduced viscosity 0.176 (Tc / (Pc[bar]^4 M^3))^(1/6), 1/microP.
double LucasInverseViscosity(const GasFluid& f);
// Lucas's sub-critical reduced viscosity Zs (a state below the vapour pressure).
double LucasSubcritical(double Tr, double Pr);
// True when the state (T, p) takes the sub-critical branch.
bool BelowVapourPressure(const GasFluid& f, double T, double p, VapourTest test, PsatFn psat);
// Reichenberg's polarity correction Q = 1 - 5.66 mur.
double ReichenbergQ(const GasFluid& f);
// Chung's reduced dipole moment 131 mu / (Vc[cm3/mol] Tc)^(1/2).
double ChungReducedDipole(const GasFluid& f);
// Chung's collision integral at T* = 1.2593 Tr.
double ChungCollisionIntegral(double Tstar);
// Molar critical volume, cm3/mol.
double MolarCriticalVolume(const GasFluid& f);

// ---- viscosity, Pa s -----------------------------------------------------------

// Lucas's low-pressure viscosity Fp0 L(Tr) / xi (SI form); Fp0 from
// LucasPolarity, 1 for a model without polarity, or a mixture sum.
double ViscosityLowPressureLucas(const GasFluid& f, double T, double Fp0);

// Chung's dilute-gas viscosity (mur from the fluid's dipole moment).
double ViscosityDiluteChung(const GasFluid& f, double T);

// Reichenberg's method over the low-pressure viscosity dv0; below the vapour
// pressure Lucas's sub-critical value instead (independent of dv0). M of the
// sub-critical value is the fluid's.
double ViscosityReichenberg(const GasFluid& f, double T, double p, double dv0, double Q,
                            VapourTest test, PsatFn psat);

// Lucas's high-pressure method. Z1 is the low-pressure reduced viscosity:
// Fp0 L(Tr) or a dilute viscosity times xi (LucasZ1FromViscosity).
double ViscosityLucas(const GasFluid& f, double T, double p, double Fp0, double Z1,
                      VapourTest test, PsatFn psat);
double LucasZ1FromViscosity(const GasFluid& f, double eta0);

// Jossi, Stiel and Thodos over Lucas's low-pressure value; v the gas volume
// at the state; atm the pascals of one atmosphere the model uses. The polar
// form (Stiel-Thodos) serves when Fp0 > 1; a model without polarity passes
// Fp0 = 1. Returns false (and -1.0 in *eta) at a reduced density of 2.6 or
// more where the polar form has no value (except its points 2.8 and 3.0).
bool ViscosityJossiStielThodos(const GasFluid& f, double T, double v, double Fp0, double atm,
                               double* eta);

// Chung et al. and Brule-Starling dense-gas viscosity: the reduced pieces of
// one evaluation at (T, v). mur is Chung's reduced dipole moment (or a
// mixture sum).
enum class ChungTable { Chung, BruleStarling };
struct ChungViscosity {
    double etaStar;  // reduced viscosity eta*
    double omega;    // collision integral
    double Fc;       // shape and polarity factor
    double Tr;
    double value;    // 36.344 eta* (M Tc)^(1/2) / Vc^(2/3) in Pa s
    // A dilute value scaled by the ratio of this value to Chung's dilute
    // value: dilute x 0.891 eta* Omega / (Fc Tr^(1/2)).
    double scaled(double dilute) const;
};
ChungViscosity ViscosityChungDense(const GasFluid& f, double mur, double T, double v,
                                   ChungTable table);

// R152a after Krauss and Stephan: eta0 + 51.12e-6 dEta(rr), rr = rho/rhoc.
// The excess has a pole at rr = 2.93007: there (closer than 1e-9) it returns
// false and -1.0 in *eta.
bool ViscosityR152a(double eta0, double rr, double* eta);

// ---- thermal conductivity, W/(m K) -----------------------------------------------

// Stiel and Thodos: lambda0 plus the excess at reduced density rr.
double ConductivityStielThodos(const GasFluid& f, double lambda0, double rr);

// Chung et al.; eta0 the dilute viscosity (Pa s), cv the molar ideal-gas
// isochoric heat capacity, v the gas volume at the state.
struct ChungConductivity {
    double kinetic;  // lambdaK
    double dense;    // lambdaP
    double value() const { return kinetic + dense; }
};
ChungConductivity ConductivityChungParts(const GasFluid& f, double mur, double T, double v,
                                         double eta0, double cv);
double ConductivityChung(const GasFluid& f, double mur, double T, double v, double eta0,
                         double cv);

// Ely and Hanley, methane as reference fluid; v the gas volume at the state,
// cv the molar ideal-gas isochoric heat capacity.
double ConductivityElyHanley(const GasFluid& f, double T, double v, double cv);
// The dilute limit of Ely and Hanley (V+ = 2, no density terms).
double ConductivityDiluteElyHanley(const GasFluid& f, double T, double cv);

// R152a after Krauss and Stephan: lambda0 + 1.155e-3 dLambda(rr). The excess
// has a pole at the critical density, rr = 1: there (closer than 1e-9) it
// returns false and -1.0 in *lambda.
bool ConductivityR152a(double lambda0, double rr, double* lambda);

}  // namespace gascorr
