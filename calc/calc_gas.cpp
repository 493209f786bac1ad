/*
 * Finds the isentropic exponent of the gas in two ways. gas_kappa takes the property layer's value
 * when it is positive, else the ratio of two density slopes, both taken over a 10 % pressure rise;
 * gas_kappa_ideal works from the heat capacity alone. Library results are tested right after their
 * call, because the status word belongs to the latest one.
 */
#include "calc_gas.h"

#include <cmath>

#include "calc_props.h"
#include "calc_records.h"
#include "calc_util.h"
#include "hxlib.h"

namespace {

// A result of the library call just made that may go on into the arithmetic:
// the library reports its failures in its status word.
bool libraryResult(double v) { return R_Status() == 0 && usable(v); }

// Density from a specific volume; 0 when the volume is not usable.
double densityOf(double v) { return libraryResult(v) && v > 0 ? 1.0 / v : 0.0; }

double slope(double dp, double rho1, double rho2) {
  // densityOf marks a failed volume with 0, so this test also catches failures that gas_dpdrho_s
  // and gas_dpdrho_t pass on unchecked.
  if (!(rho1 > 0) || !(rho2 > 0) || rho2 == rho1) return CALC_FAILURE_VALUE;
  const double r = dp / (rho2 - rho1);
  return std::isfinite(r) ? r : CALC_FAILURE_VALUE;
}

}  // namespace

double gas_dpdrho_s(double t, double p) {
  const double rho1 = densityOf(R_VgasTP(t, p));
  const double s = R_SgasTP(t, p);
  if (!libraryResult(s)) return CALC_FAILURE_VALUE;
  const double p2 = 1.1 * p;
  // The end point is found at constant entropy: enthalpy from s and p2, then the temperature the
  // volume function needs.
  const double h2 = R_HgasSP(s, p2);
  if (!libraryResult(h2)) return CALC_FAILURE_VALUE;
  const double t2 = R_TgasHP(h2, p2);
  if (!libraryResult(t2)) return CALC_FAILURE_VALUE;
  const double rho2 = densityOf(R_VgasTP(t2, p2));
  return slope(p2 - p, rho1, rho2);
}

double gas_dpdrho_t(double t, double p) {
  const double rho1 = densityOf(R_VgasTP(t, p));
  const double p2 = 1.1 * p;
  const double rho2 = densityOf(R_VgasTP(t, p2));
  return slope(p2 - p, rho1, rho2);
}

double gas_kappa(double t, double p) {
  const double kappa = prop_KappaTP(t, p);
  if (kappa > 0) return kappa;
  // The slopes take pascals, prop_KappaTP bar.
  const double pPa = bar_to_pa(p);
  const double s = gas_dpdrho_s(t, pPa);
  const double i = gas_dpdrho_t(t, pPa);
  if (!is_defined(s) || !is_defined(i) || i == 0) return CALC_FAILURE_VALUE;
  const double r = s / i;
  return (r > 0 && std::isfinite(r)) ? r : CALC_FAILURE_VALUE;
}

double gas_kappa_ideal(double t) {
  const double molw = R_MOLW();
  if (!libraryResult(molw) || !(molw > 0)) return CALC_FAILURE_VALUE;
  const double r = GAS_MOLAR_CONSTANT / molw;
  const double psat = R_PsatgasT(t);
  if (!libraryResult(psat) || !(psat > 0)) return CALC_FAILURE_VALUE;
  // Below saturation pressure at t the fluid is superheated gas.
  const double p = GAS_SUPERHEAT_PRESSURE_SHARE * psat;
  const double cp = R_CPgasTP(t, p);
  // cp must exceed r, or the quotient turns negative or infinite. With r = 488 and cp = 2200 the
  // result is 2200 / 1712 = 1.29.
  if (!libraryResult(cp) || !(cp > r)) return CALC_FAILURE_VALUE;
  return cp / (cp - r);
}
