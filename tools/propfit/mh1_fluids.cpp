/*
 * Holds the fitting choices for the two MH1 blends as one constant table and finds an entry by
 * record name. Each entry pairs the names of the reference tables with two switches and with prose
 * on where the values come from. The table is built once and not changed afterwards, so the
 * references and pointers handed out stay valid until the program's static objects are destroyed.
 */
#include "mh1_fluids.h"

#include <cstring>

// The table is a local static, built on the first call, so code that runs during another file's
// static initialisation can use it too.
const std::vector<Mh1FitConfig>& mh1FitConfigs()
{
    // Entries are filled by position, so their order must follow the fields of Mh1FitConfig:
    // swapping the two neighbouring flags or two of the strings would still compile. R410A has
    // false, true (given acentric factor, given ideal gas kept), R508B the reverse. Figures inside
    // the notes, such as eosk 7, are text only; changing them here sets no value.
    static const std::vector<Mh1FitConfig> kConfigs = {
        {"R410A", "R410A", "R410A_mix", nullptr, "R410A",
         "the blend's own surface tension correlation, fitted to measurements on the blend (Okada et al., "
         "Int. J. Thermophys. 20 (1999))",
         false, true,
         "Names, critical data, gas constant, dipole moment, acentric factor, the limits tsatmin, tsatmax and "
         "tgasmax, the equation's b and k, the offsets of the saturation equations, the forms and ranges of "
         "the transport fits and the ideal-gas heat capacity are the record's given values (with the ideal gas "
         "as given the record meets its targets; its enthalpy and entropy constants are fitted).",
         "R410A is an R32/R125 blend (69.8/30.2 mol%), tabulated by a pseudo-pure fluid model: the bubble line "
         "feeds the bubble pressure and the saturated liquid, the dew line the dew pressure and the vapour. "
         "Below -70 degC, where the pseudo-pure equation ends, the saturation states come from the full "
         "mixture model of the blend. The vapour viscosity keeps its given form (a polynomial) over -60 to "
         "65 degC with four coefficients, so that it is not extrapolated below 6 K under the critical point: "
         "over the given range (-60 to 50 degC, three coefficients) it lay 8.6 % from the tables at 57.5 degC."},
        {"R508B", "R508B_mix", "R508B_mix", "R508B_mix", "R508B_mix",
         "the mole-fraction average of the surface tensions of R23 and R116 (an estimate: for blends of this "
         "kind it runs 8 to 20 % high, more near the critical point)",
         true, false,
         "Names, molar mass, critical temperature and pressure, tsatmax and tgasmax are the record's given "
         "values, tsatmin the given 170.15 K raised to -100 degC, where the tables end; the critical density is "
         "the tables' (574.43 kg/m3), the gas constant 8.3143/M, the dipole moment the mole-fraction average of "
         "R23 (1.649 D, McLinden, Klein, Perkins, Int. J. Refrig. 23 (2000) 43) and R116 (0, a symmetric "
         "molecule), the acentric factor from the tables' vapour pressure at 0.7 Tc; eosb is 0.2124 of the "
         "critical volume as in R410A's given pair, eosk 7 (R410A's 5.75 follows the superheated gas less "
         "closely: cp within 1.2 % instead of 0.7 %; 8 and above leave no saturated vapour near tsatmax); the "
         "saturation equations' offsets put their variable's zero at 0 degC.",
         "R508B is an R23/R116 blend (62.7/37.3 mol%); its tables come from a full mixture model: the bubble "
         "line feeds the bubble pressure and the saturated liquid, the dew line the dew pressure and the "
         "vapour. Its transport properties rest on estimates: the saturated liquid and vapour viscosity and "
         "conductivity of its components combined by mixing rules, uncertain by about 5 to 20 % (liquid "
         "viscosity), 8 % (liquid conductivity), 9 % (vapour viscosity) and 18 % (vapour conductivity), "
         "more within 30 K of a component's critical temperature (from -10 degC; those rows weigh less). Its "
         "vapour viscosity is fitted to the estimate as well, in the exponential form 0 over the given range "
         "and number of coefficients: the given form -2, the Brule-Starling dense-gas correlation at the dew "
         "point, lay 5 to 7 % above the estimate from -100 to -60 degC and 32 % above it at 0 degC."},
    };
    return kConfigs;
}

// The name must match exactly, including case, and must not be null, since strcmp reads it.
// "R508B" finds the second entry, while its table name "R508B_mix" finds none.
const Mh1FitConfig* findMh1FitConfig(const char* record)
{
    for (const Mh1FitConfig& c : mh1FitConfigs())
        if (std::strcmp(c.record, record) == 0) return &c;
    // An unknown name gives null, so callers must test the result before using it.
    return nullptr;
}
