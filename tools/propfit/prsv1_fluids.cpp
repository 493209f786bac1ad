/*
 * Supplies the fixed settings for fitting two refrigerant blends, R404A and R407C, and looks one
 * up by its record string. Component constants feed a table that is built once, on first use, and
 * is read-only afterwards. The lookup scans that table and hands out a pointer into it, so callers
 * share the entries and own nothing.
 */
#include "prsv1_fluids.h"

#include <cstring>

namespace {

// One string serves both blends, so it covers four fluids although each blend has three: R143a
// occurs only in R404A, R32 only in R407C.
constexpr const char* kDipoles =
    "McLinden, Klein, Perkins, Int. J. Refrig. 23 (2000) 43 (fluid constants of the ECS model): "
    "R32 1.978, R125 1.563, R134a 2.058, R143a 2.340 D";

// Used by both blends, as is R134a, so an edit here changes both configurations.
constexpr Prsv1Component kR125 = {
    "R125", "R125",
    "critical point and molar mass of the reference tables (Lemmon, Jacobsen, J. Phys. Chem. Ref. Data 34 "
    "(2005) 69); acentric factor fitted with the alpha function, from the tables' vapour pressure at 0.7 Tc on", 0.0};
constexpr Prsv1Component kR134a = {
    "R134a", "R134a",
    "critical point and molar mass of the reference tables (Tillner-Roth, Baehr, J. Phys. Chem. Ref. Data "
    "23 (1994) 657); acentric factor fitted with the alpha function, from the tables' vapour pressure at 0.7 Tc on", 0.0};
// The closing number repeats the acentric factor quoted in the text, 0.2615, so the two must be
// changed together; the same holds for R32 with 0.2769.
constexpr Prsv1Component kR143a = {
    "R143a", nullptr,
    "Lemmon, Jacobsen, J. Phys. Chem. Ref. Data 29 (2000) 521: Tc 345.857 K, pc 3761 kPa, "
    "rhoc 5.12845 mol/dm3, M 84.041, acentric factor 0.2615 (where the fit of the alpha function starts)", 0.2615};
constexpr Prsv1Component kR32 = {
    "R32", nullptr,
    "Tillner-Roth, Yokozeki, J. Phys. Chem. Ref. Data 26 (1997) 1273: Tc 351.255 K, pc 5782 kPa, "
    "rhoc 8.1500846 mol/dm3, M 52.024, acentric factor 0.2769 (where the fit of the alpha function starts)", 0.2769};

}  // namespace

const std::vector<Prsv1FitConfig>& prsv1FitConfigs()
{
    // Being a function-local static, the table is initialised once even if threads race to the
    // first call, and its entries keep their addresses until program exit.
    static const std::vector<Prsv1FitConfig> configs = {
        {"R404A", "R404A", "R404A_mix", {kR125, kR143a, kR134a}, kDipoles, true, false, false,
         "R404A is tabulated by a pseudo-pure fluid model down to -70 degC and by the full mixture of its "
         "components below (down to -100 degC): the pressure and liquid-density fits and kappa1 use both. "
         "The interaction parameters are the given ones. The liquid conductivity fit is the given one."},
        {"R407C", "R407C", "R407C_mix", {kR32, kR125, kR134a}, kDipoles, false, false, true,
         "R407C is tabulated by a pseudo-pure fluid model down to -70 degC and by the full mixture of its "
         "components below (down to -100 degC): the pressure and liquid-density fits and kappa1 use both. "
         "Mole fractions of the mixture tables. The vapour viscosity keeps the given form (a polynomial) "
         "over the tabulated range, -70 to 77 degC, with five coefficients: the given fit (-20 to 80 degC, "
         "four coefficients) lay up to 9 % from the tables inside its range and 69 % below it at -62.5 degC."},
    };
    return configs;
}

const Prsv1FitConfig* findPrsv1FitConfig(const char* record)
{
    // The match is exact and case-sensitive, and the first hit wins. The argument must not be
    // null, since strcmp reads it; an unknown name, or an empty one, falls through to the null
    // return, which callers have to check.
    for (const Prsv1FitConfig& c : prsv1FitConfigs())
        if (std::strcmp(c.record, record) == 0) return &c;
    return nullptr;
}
