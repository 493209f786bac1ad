/*
 * Supplies the per-fluid settings of the fitting tool: which vapour-pressure coefficients are
 * fitted and which are held, the reference surface tension, the dipole moment with its source, and
 * the notes on what a fit cannot reach. The table is built once, on the first call of
 * fluidConfigs(), and stays constant; findFluidConfig() scans it by record name and hands out
 * pointers into it. While it is built, small helpers derive values from critical data:
 * englishVpFixed() the held vapour-pressure constants, brockBird() an estimated surface tension,
 * tabulated() a surface-tension entry with a source but no correlation. Entries are positional
 * brace lists, so the order of their values matters and values left off at the end take the
 * struct's defaults.
 */
#include "fluids.h"

#include <cmath>
#include <cstring>

namespace {

// Goes with the entries that write out their own surface-tension coefficients (R717, R22, R134a,
// R290). Entries made by tabulated() name one of the kSigma texts instead, because their numbers
// come from the tables.
constexpr const char* kMulero = "Mulero, Cachadina, Parra, J. Phys. Chem. Ref. Data 41 (2012) 043105";
// Cited where the dipole moment is a single-component value. The blends spell out their averaging
// instead: R500 has 0.606 x 0.510 + 0.394 x 2.262 = 1.200.
constexpr const char* kDipoleEcs =
    "McLinden, Klein, Perkins, Int. J. Refrig. 23 (2000) 43 (fluid constants of the ECS model)";

// The English-form vapour pressure: A, B, C, D and E free, F a little above
// the critical temperature in degrees Rankine (as in R22), J = 1.
std::vector<std::pair<int, double>> englishVpFixed(double tcRankine)
{
    // Each pair is a coefficient index and the value it is held at; the indices 5 and 9 must stay
    // out of the caller's list of free coefficients. Multiplying by 10 before rounding and
    // dividing after keeps one decimal: R12's 693.216 gives 715.7455, held as 715.7. R23 and R152a
    // write the same expression out in their entries, with the critical temperature in kelvin, and
    // R22 gives its constant directly.
    return {{5, std::round(10.0 * 1.0325 * tcRankine) / 10.0}, {9, 1.0}};
}

// Differs from kMulero in where the numbers come from: the entry holds no coefficients, so the
// surface tension is the one tabulated with the reference data.
constexpr const char* kSigmaPure =
    "the surface tensions of the reference tables (the correlations of Mulero, Cachadina, Parra, J. Phys. "
    "Chem. Ref. Data 41 (2012) 043105)";
// For R507 and R410A, whose tabulated surface tension rests on measurements of the blend itself.
// R500 needs kSigmaMix instead, since its values are an average over the components.
constexpr const char* kSigmaBlend =
    "the surface tensions of the reference tables (correlations fitted to measurements on the blend, Okada et "
    "al., Int. J. Thermophys. 20 (1999))";

// The limit follows from differentiating the virial form twice: T^2 B'' = 2 b2 Tc/T, which falls
// only by 523/263 = 1.99 between 263 and 523 K, against the eightfold fall of ammonia. No choice
// of b0, b1 and b2 changes that ratio. The refinement named here is what the last two values of
// the R22 and R23 entries belong to; the R717 entry ends before them. The percentages describe the
// fit with the present settings, so a change to the entry calls for new ones.
constexpr const char* kR717Note =
    "The ammonia form cannot hold the enthalpy rise of the superheated gas within 1 % and its density within "
    "0.5 % over the whole range. Its second virial coefficient can only follow b0 + b1 T/Tc + b2 Tc/T, whose "
    "curvature T^2 B'' falls as 1/T; ammonia's, from the tables' low-pressure isotherms extrapolated to zero "
    "density, falls eightfold from 263 to 523 K, so the best such B(T) misses T^2 B'' by a factor 2.1 at 263 K and "
    "0.32 at 523 K, and with it the residual cp of the gas (about -p T B''/R, a third of cp at 10 bar and 30 degC). "
    "The fit gives the ideal-gas heat capacity an effective shape that balances this (2.00 kJ/(kg K) at -50 degC, "
    "2.13 from 50 degC on, where the reference equation's ideal gas has 1.99, 2.13 at 50 degC and 2.56 at "
    "280 degC). Tried as well: that ideal gas (Gao, Wu, Bell, Harvey, Lemmon, reference equation of state for "
    "ammonia, J. Phys. Chem. Ref. Data) with the residual part fitted alone (worst enthalpy rise 9.6 %, mean "
    "2.2 %); five and six ideal-gas terms and other weights of densities, enthalpies and rises (no gain); the "
    "refinement at the tables' pressures towards the least largest error that R22 and R23 use (worst rise 2.4 % "
    "instead of 6.1 %, but 1.7 % instead of 0.9 % in the discharge range, 10 to 16 bar and 60 to 100 K of "
    "superheat). The fit kept is the one that is closest where discharge lines work; its largest deviations lie "
    "within 10 K of the critical temperature.";

// R11, R13, R718 and R719 use this constant, while R717, R22 and R290 carry the same words as
// literals. A change of wording has to be made in both places to stay consistent.
constexpr const char* kDipoleCrc = "CRC Handbook of Chemistry and Physics, gas-phase dipole moments";
// Tells the reader that R14's dipole moment of 0.0 is a real value and not a gap in the data.
constexpr const char* kDipoleSymmetric = "none: a symmetric molecule";
// Used by R500 alone. R502's tables hold the same kind of average, but its entry takes the
// Brock-Bird estimate instead, for the reason its note gives.
constexpr const char* kSigmaMix =
    "the surface tensions of the reference tables (the mole-fraction average of the components' "
    "correlations of Mulero, Cachadina, Parra, J. Phys. Chem. Ref. Data 41 (2012) 043105)";

// The distance to the critical point can be checked against the entry: 847.998 / 1.8 = 471.11 K,
// or 197.96 degC, which puts 182.5 degC about 15 K below it.
constexpr const char* kR11Note =
    "Its liquid viscosity misses 5 % only near the critical point, where it falls steeply: 5.5 % at "
    "182.5 degC (15 K below the critical point) between the grid points; the fit's five terms in 1/T over "
    "the whole range cannot follow it closer (a range ending lower moves the error up, to 8.5 %).";
// The entry's 545.49 is the tables' critical point in Rankine (545.49 / 1.8 = 303.05 K), so the
// held vapour-pressure constant, 563.2, is built on it as well. Putting the nominal temperature
// there would separate the record from the data it is fitted to.
constexpr const char* kR13Note =
    "The tables' equation of state puts the critical point at 303.05 K, 1.17 K above the nominal 301.88 K; "
    "the record follows the tables.";
// Explains why this entry departs from the others: it has 2 where they have 4, in step with the
// two ideal-gas terms, and it carries -100.0 near its end, the temperature to which hoff and soff
// belong. The critical point agrees with the entry: 409.313 / 1.8 = 227.40 K, or -45.75 degC.
// Adding coefficients would ask more of the saturated vapour states than they can determine.
constexpr const char* kR14Note =
    "R14's critical point lies at -45.75 degC: the tables hold the saturation states from -100 to -47.75 degC "
    "and no superheated gas, so the equation and its ideal gas are fitted to the 11 saturated vapour states "
    "alone, with as few coefficients as those carry (the second and third virial terms A2, B2, C2, A3, B3, C3 "
    "and two ideal-gas terms; the sixth term and the higher terms stay zero), and the gas above the "
    "saturation range is their extrapolation. The saturated liquid at 0 degC does not exist: "
    "the record's hoff and soff (199.42 kJ/kg, 1.50661 kJ/(kg K)) belong to the saturated liquid at -100 degC. "
    "The tables keep their library's own reference state (saturated liquid at the normal boiling point, "
    "-128.05 degC: 209.9411 kJ/kg, 0.4372498 kJ/(kg K)); compare through differences.";
// These tables do hold transport data, with a gap for the cold vapour, so the entry keeps true in
// the place where R113 and R114 have false.
constexpr const char* kR32Note =
    "The transport properties take the routes the record's forms give them: the liquid viscosity is the older "
    "correlation of method 9, the liquid and vapour conductivities the older correlations, the vapour viscosity "
    "the Brule-Starling correlation at the saturation pressure, the dilute-gas conductivity Chung's estimate; "
    "the older correlations span the tabulated range (the tables hold no vapour conductivity below -35 degC, "
    "where their conductivity model fails in the dilute vapour). The Brule-Starling vapour viscosity misses "
    "5 % near the critical point: 7.5 % at 62.5 degC (15 K below it) between the grid points, 1.6 % on "
    "average.";
// Belongs to R113, whose entry has false after the dipole source. kR114Note repeats these
// sentences after its own remarks on range and critical point, so a change here usually has to be
// carried over there.
constexpr const char* kNoTransportNote =
    "The tables hold no viscosity or conductivity of this fluid (their library has no transport model of it). "
    "The record's liquid viscosity and conductivity answer \"Not available\" (status 1); its saturated vapour's "
    "take the dense-gas correlations at the saturation pressure, with Chung's dilute-gas estimates, as the gas "
    "correlations do: predictions from the critical point, the acentric factor and the dipole moment, not "
    "checked against data here.";
// The entry's 757.094 is the tables' critical point, 757.094 / 1.8 = 420.61 K. The part on missing
// transport data matches kNoTransportNote and should be kept in step with it.
constexpr const char* kR114Note =
    "The tables start at 0 degC, the lower limit of their library's R114 equation (the triple point is "
    "-92.5 degC), and their critical point (420.61 K) lies 1.78 K above the nominal one; the record follows "
    "them. The tables hold no viscosity or conductivity of R114 (their library has no transport model of it). "
    "The record's liquid viscosity and conductivity answer \"Not available\" (status 1); its saturated vapour's "
    "take the dense-gas correlations at the saturation pressure, with Chung's dilute-gas estimates, as the gas "
    "correlations do: predictions from the critical point, the acentric factor and the dipole moment, not "
    "checked against data here.";
constexpr const char* kR141bNote =
    "The SI specific form: its vapour pressure is ln(p/pc) = (a1 x + a2 x^1.5 + a3 x^2.5 + a4 x^5)/(T/Tc) with "
    "x = 1 - T/Tc (the exponents given, a1 to a4 fitted). The tables hold the vapour viscosity and "
    "conductivity only from 91 degC up (their conductivity model fails in the dilute vapour below): the "
    "vapour fits span 95 to 200 degC, and below the library's extrapolation option applies.";
constexpr const char* kR152aNote =
    "The SI molar form; its saturated-liquid density is the form's own fixed correlation (nothing is fitted "
    "there), its vapour conductivity and the gas correlations those after Krauss and Stephan over the dilute "
    "values fitted here. The fixed liquid-density correlation reaches 1.0 % at 15 K below the critical point "
    "(0.5 % on average), the Krauss-Stephan vapour conductivity 6.4 % at 97.5 degC (3.3 % on average).";
// The geometric mean splits the gap evenly in relative terms. With bubble and dew pressures of
// 1.02 and 1.00 it is 1.00995, about 1 % from each, which is the error quoted for -47.5 degC.
constexpr const char* kR500Note =
    "R500 is an R12/R152a blend (60.6/39.4 mol%); the tables come from a full mixture model. The pure-fluid "
    "form has one saturation pressure: it is fitted to the geometric mean of the bubble and dew pressures "
    "(0.2 K apart at most), the liquid to the bubble line and the vapour to the dew line. Its transport "
    "properties rest on estimates: the saturated liquid and vapour viscosity and conductivity of its "
    "components combined by mixing rules (not checked against a blend model; for blends of this kind they "
    "lie within about 10 % for the vapour and 25 % for the liquid viscosity). At -47.5 degC, where the "
    "bubble and dew pressures lie 2 % apart, the one pressure misses each by 1.0 % and the dew vapour's "
    "density by 1.0 %.";
// Record and tables differ by a constant shift of 200 kJ/kg and 1 kJ/(kg K), so a gas state
// tabulated at 2700 kJ/kg corresponds to about 2500 in the record. Comparing absolute values would
// show this shift as an error of the fit; differences between two states cancel it.
constexpr const char* kR718Note =
    "Water. The equation's sixth term stays zero (at the record's alpha): fitted, it gains nothing measurable "
    "(as in R11 and R13, where it changes no figure of the report by more than 0.1 point), and near the "
    "critical density its coefficients grow so large that the fit loses its precision. The record's hoff and soff are 0: the saturated liquid at 0 degC has h = 0 and s = 0 (the steam "
    "tables' convention, within 0.001 kJ/kg of the triple-point one); the tables are in the IIR reference "
    "state (200 kJ/kg, 1 kJ/(kg K) there), compare through differences. Its older vapour viscosity and "
    "conductivity and its liquid heat capacity are the module's fixed correlations. Between the grid points "
    "the gas's enthalpy difference misses 1.5 % only within 6 K of the dew line at the highest pressures "
    "(2.8 % at 28 bar, 232 to 237.5 degC; 0.6 % on average), and the vapour conductivity's fit cannot "
    "follow the critical enhancement of steam: 17 % at 357.5 degC, 3.6 % on average.";
constexpr const char* kR719Note =
    "Methanol. Its vapour associates (the molecules form hydrogen-bonded clusters at low temperature), which "
    "makes the vapour's heat capacity near the dew line up to 40 % larger than its ideal gas; the "
    "Martin-Hou form cannot follow that: between the grid points the gas's enthalpy difference misses by "
    "up to 15.6 % (5.5 % on average), the vapour density by 2.5 % and the latent heat by 1.9 % (0.9 and "
    "0.7 % on average); five ideal-gas terms and the refinement at the tables' pressures gain nothing; the "
    "vapour conductivity reaches 9.3 % at 202.5 degC. The record's hoff and soff (1137.87 kJ/kg, 0.29878 kJ/(kg K)) belong to the saturated liquid "
    "at 0 degC; the tables are in the IIR reference state (200 kJ/kg, 1 kJ/(kg K) there), compare through "
    "differences. The tables' critical point (513.38 K) lies 0.88 K above the nominal one; the record follows "
    "them.";

// A record fitted to the tabulated surface tensions: only the source is named.
SurfaceTensionRef tabulated(const char* source)
{
    // Zero terms mark that there is no correlation to evaluate. The zero critical temperature is a
    // filler too: a reduced temperature T/Tc must not be formed from this entry.
    return {0.0, 0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, source};
}

}  // namespace

// Turns the critical point (K, bar) and the normal boiling point (K) into a one-term correlation
// of the same shape as the literature ones, so users of the entry need no special case. The
// boiling point must lie below the critical temperature, since 1 - Tbr is a divisor, and the
// pressure must be positive for the logarithm.
SurfaceTensionRef brockBird(double tcK, double pcBar, double tbK)
{
    // Poling, Prausnitz, O'Connell, The Properties of Gases and Liquids,
    // 5th ed., eq. 12-3.5: sigma [dyn/cm] = pc^(2/3) Tc^(1/3) Q (1 - Tr)^(11/9)
    // with Q = 0.1196 (1 + Tbr ln(pc/1.01325) / (1 - Tbr)) - 0.279.
    const double tbr = tbK / tcK;
    // Q depends on the fluid alone and not on the temperature, so it can be folded into the
    // amplitude once. For R502, Tbr is 0.6432 and ln(40.5338 / 1.01325) is 3.689, which gives Q =
    // 0.636 and an amplitude of about 0.0531 N/m.
    const double q = 0.1196 * (1.0 + tbr * std::log(pcBar / 1.01325) / (1.0 - tbr)) - 0.279;
    // N/m, to five digits (an estimate; the rounding also keeps the record
    // the same whether the compiler or the library evaluates the powers)
    const double sigma0 = std::round(1e3 * std::pow(pcBar, 2.0 / 3.0) * std::cbrt(tcK) * q) * 1e-6;
    // The count of 1 means that only the first amplitude and exponent carry data; the zeros fill
    // the arrays. The factor (1 - T/Tc)^(11/9) brings the surface tension to zero at the critical
    // point. For R502 at 0 degC it is 0.2315^(11/9) = 0.167, so the estimate there is about 8.9
    // mN/m.
    return {tcK, 1, {sigma0, 0.0, 0.0}, {11.0 / 9.0, 0.0, 0.0},
            "corresponding states after Brock and Bird (Poling, Prausnitz, O'Connell, The Properties of "
            "Gases and Liquids, 5th ed., eq. 12-3.5), from the critical point and normal boiling point of "
            "the reference tables"};
}

// One entry per fitted record. To fit another record: give its record in
// hxlib/src/marhou0/marhou0_records.cpp its shape (forms, limits, critical data,
// fit ranges), add an entry here and run the tool once (tools/README.md).
const std::vector<FluidConfig>& fluidConfigs()
{
    // Built on the first call, with initialisation that the language makes thread-safe, and never
    // changed afterwards. Within an entry the indices of the free coefficients and those of the
    // held ones do not overlap; keep it so, or one coefficient would be both fitted and fixed. A
    // new value belongs at the end of the list, since one put in the middle shifts the meaning of
    // those after it. R134a and R290 stop after the dipole source and rely on the defaults for the
    // rest.
    static const std::vector<FluidConfig> kFluids = {
        {"R717_MH", "R717",
         {0, 1, 2, 3},
         {{4, 6.0}},
         4, 100.0, false, false,
         // Mulero, Cachadina and Parra, J. Phys. Chem. Ref. Data 41 (2012)
         // 043105, ammonia.
         {405.4, 2, {0.1028, -0.09453, 0.0}, {1.211, 5.585, 0.0}, kMulero},
         1.471, "CRC Handbook of Chemistry and Physics, gas-phase dipole moments", true, kR717Note, nullptr,
         // discharge gas reaches 160 K above saturation
         160.0,
         // The form's four vapour-pressure terms cannot follow the two rows
         // near the triple point without giving up accuracy above -70 degC.
         0.1},
        {"R22", "R22",
         {0, 1, 2, 3, 4, 7},
         {{5, 686.1}, {9, 1.0}},
         4, 90.0, true, true,
         // Mulero, Cachadina and Parra, J. Phys. Chem. Ref. Data 41 (2012)
         // 043105, chlorodifluoromethane.
         {369.295, 2, {3.0587, -2.99856, 0.0}, {1.41809, 1.42291, 0.0}, kMulero},
         1.458, "CRC Handbook of Chemistry and Physics, gas-phase dipole moments", true, nullptr, nullptr, 100.0,
         0.3, nullptr, nullptr, true, 3.0},
        {"R12", "R12", {0, 1, 2, 3, 4, 7}, englishVpFixed(693.216), 4, 105.0, false, false,
         tabulated(kSigmaPure), 0.510, kDipoleEcs, true, nullptr, nullptr, 100.0, 0.3, nullptr, "R12"},
        {"R134a", "R134a", {0, 1, 2, 3, 4, 7}, englishVpFixed(673.582), 4, 95.0, false, false,
         // Mulero, Cachadina and Parra, 1,1,1,2-tetrafluoroethane.
         {374.18, 1, {0.05801, 0.0, 0.0}, {1.241, 0.0, 0.0}, kMulero}, 2.058, kDipoleEcs},
        {"R502", "R502_mix", {0, 1, 2, 3, 4, 7}, englishVpFixed(639.769), 4, 75.0, false, false,
         brockBird(355.427, 40.5338, 228.6026), 1.111,
         "mole-fraction average of R22 (1.458) and R115 (0.52, CRC Handbook of Chemistry and Physics)",
         true,
         "R502 is an R22/R115 blend (63.0/37.0 mol%); the tables come from a full mixture model. The "
         "pure-fluid form has one saturation pressure: it is fitted to the geometric mean of the bubble and "
         "dew pressures, the liquid to the bubble line and the vapour to the dew line. Its transport "
         "properties rest on estimates: the saturated liquid and vapour viscosity and conductivity of its "
         "components combined by mixing rules (R115 by extended corresponding states), uncertain by up to "
         "about 25 % (liquid viscosity), 8 % (liquid conductivity), 9 % (vapour viscosity) and 18 % (vapour "
         "conductivity); its vapour conductivity stays with the dense-gas correlation, which lies within that "
         "uncertainty of the estimate. Its surface tension is the Brock-Bird estimate: the tables' value for the "
         "blend is a mole-fraction average, which runs 8 to 20 % high for blends of this kind and lies 15 % "
         "above the Brock-Bird value at 0 degC.",
         nullptr, 100.0, 0.3, "R502_mix"},
        {"R507", "R507A", {0, 1, 2, 3, 4, 7}, englishVpFixed(618.777), 4, 65.0, false, false,
         tabulated(kSigmaBlend), 2.020,
         "mole-fraction average of R125 (1.563) and R143a (2.340), McLinden, Klein, Perkins, Int. J. Refrig. "
         "23 (2000) 43",
         true,
         "R507A is an R125/R143a blend, tabulated by a pseudo-pure fluid model; its bubble and dew pressures "
         "differ by less than 0.05 %: the saturation pressure is fitted to their geometric mean. Below -70 degC, where the "
         "pseudo-pure equation ends, the saturation states come from the full mixture model of the blend (both agree "
         "at -70 degC within 0.02 % in pressure).",
         "R507A_mix", 100.0, 0.3, nullptr, "R507A"},
        {"R23", "R23", {0, 1, 2, 3, 4, 7}, {{5, std::round(10.0 * 1.0325 * 299.293) / 10.0}, {9, 1.0}}, 4, 20.0,
         false, false, tabulated(kSigmaPure), 1.649, kDipoleEcs, true, nullptr, nullptr, 100.0, 0.3, nullptr, "R23",
         true, 10.0},
        {"R123", "R123", {0, 1, 2, 3, 4}, englishVpFixed(822.294), 4, 175.0, false, false,
         tabulated(kSigmaPure), 1.356, kDipoleEcs, true, nullptr, nullptr, 100.0, 0.3, nullptr, "R123"},
        {"R124", "R124", {0, 1, 2, 3, 4, 7}, englishVpFixed(711.77), 4, 115.0, false, false,
         tabulated(kSigmaPure), 1.469, kDipoleEcs, true, nullptr, nullptr, 100.0, 0.3, nullptr, "R124"},
        {"R125", "R125", {0, 1, 2, 3, 4, 7}, englishVpFixed(610.519), 4, 60.0, false, false,
         tabulated(kSigmaPure), 1.563, kDipoleEcs, true, nullptr, nullptr, 100.0, 0.3, nullptr, "R125"},
        {"R290_MH", "R290", {0, 1, 2, 3, 4, 7}, englishVpFixed(665.802), 4, 90.0, false, false,
         // Mulero, Cachadina and Parra, propane.
         {369.89, 2, {0.05334, -0.01748, 0.0}, {1.235, 4.404, 0.0}, kMulero}, 0.084,
         "CRC Handbook of Chemistry and Physics, gas-phase dipole moments"},
        {"R410A_MH", "R410A", {0, 1, 2, 3, 4, 7}, englishVpFixed(620.089), 4, 65.0, false, false,
         tabulated(kSigmaBlend), 1.853,
         "mole-fraction average of R32 (1.978) and R125 (1.563), McLinden, Klein, Perkins, Int. J. Refrig. "
         "23 (2000) 43",
         true,
         "R410A is an R32/R125 blend, tabulated by a pseudo-pure fluid model; its bubble and dew pressures "
         "differ by up to 0.5 % at -70 degC: the saturation pressure is fitted to their geometric mean. Below -70 degC, where "
         "the pseudo-pure equation ends, the saturation states come from the full mixture model of the blend.",
         "R410A_mix", 100.0, 0.3, nullptr, "R410A"},
        {"R11", "R11", {0, 1, 2, 3, 4, 7}, englishVpFixed(847.998), 4, 190.0, false, false,
         tabulated(kSigmaPure), 0.46, kDipoleCrc, true, kR11Note, nullptr, 100.0, 0.3, nullptr, "R11", false, 1.0,
         true},
        {"R13", "R13", {0, 1, 2, 3, 4, 7}, englishVpFixed(545.49), 4, 25.0, false, false, tabulated(kSigmaPure),
         0.50, kDipoleCrc, true, kR13Note, nullptr, 100.0, 0.3, nullptr, "R13", false, 1.0, true},
        {"R14", "R14", {0, 1, 2, 3, 4, 7}, englishVpFixed(409.313), 2, -50.0, false, false, tabulated(kSigmaPure),
         0.0, kDipoleSymmetric, true, kR14Note, nullptr, 100.0, 0.3, nullptr, "R14", false, 1.0, false, -100.0, 2},
        {"R32", "R32", {0, 1, 2, 3, 4, 7}, englishVpFixed(632.259), 4, 70.0, false, false, tabulated(kSigmaPure),
         1.978, kDipoleEcs, true, kR32Note, nullptr, 100.0, 0.3, nullptr, "R32"},
        {"R113", "R113", {0, 1, 2, 3, 4, 7}, englishVpFixed(876.978), 4, 210.0, false, false,
         tabulated(kSigmaPure), 0.803, kDipoleEcs, false, kNoTransportNote, nullptr, 100.0, 0.3, nullptr, "R113"},
        {"R114", "R114", {0, 1, 2, 3, 4, 7}, englishVpFixed(757.094), 4, 140.0, false, false,
         tabulated(kSigmaPure), 0.658, kDipoleEcs, false, kR114Note, nullptr, 100.0, 0.3, nullptr, "R114"},
        {"R141b", "R141b", {0, 1, 2, 3}, {{4, 1.5}, {5, 2.5}, {6, 5.0}}, 4, 200.0, false, false,
         tabulated(kSigmaPure), 2.014, kDipoleEcs, true, kR141bNote, nullptr, 100.0, 0.3, nullptr, "R141b"},
        {"R143a", "R143a", {0, 1, 2, 3, 4, 7}, englishVpFixed(622.543), 4, 65.0, false, false,
         tabulated(kSigmaPure), 2.340, kDipoleEcs, true, nullptr, nullptr, 100.0, 0.3, nullptr, "R143a"},
        {"R152a", "R152a", {0, 1, 2, 3, 4, 7}, {{5, std::round(10.0 * 1.0325 * 386.411) / 10.0}, {9, 1.0}}, 4,
         105.0, false, false, tabulated(kSigmaPure), 2.262, kDipoleEcs, true, kR152aNote, nullptr, 100.0, 0.3,
         nullptr, "R152a"},
        {"R500", "R500_mix", {0, 1, 2, 3, 4, 7}, englishVpFixed(674.34), 4, 95.0, false, false,
         tabulated(kSigmaMix), 1.200,
         "mole-fraction average of R12 (0.510) and R152a (2.262), McLinden, Klein, Perkins, Int. J. Refrig. 23 "
         "(2000) 43",
         true, kR500Note, nullptr, 100.0, 0.3, "R500_mix", "R500_mix"},
        {"R718", "R718", {0, 1, 2, 3, 4, 7}, englishVpFixed(1164.77), 4, 365.0, false, false,
         tabulated(kSigmaPure), 1.855, kDipoleCrc, true, kR718Note, nullptr, 100.0, 0.3, nullptr, "R718"},
        {"R719", "R719", {0, 1, 2, 3, 4, 7}, englishVpFixed(924.083), 4, 235.0, false, false,
         tabulated(kSigmaPure), 1.70, kDipoleCrc, true, kR719Note, nullptr, 100.0, 0.3, nullptr, "R719"},
    };
    // The reference stays valid until the program ends, so callers may keep it, or pointers to its
    // entries, without copying.
    return kFluids;
}

// Compares the exact, case-sensitive record name, the first string of an entry, which can differ
// from the second: "R717_MH" is found, "R717" is not. The name must not be null, because strcmp
// reads it. The caller does not own the result and must not delete it.
const FluidConfig* findFluidConfig(const char* record)
{
    // The loop variable has to be a reference: its address is returned, and the address of a copy
    // would dangle once the loop ends. With duplicate record names the first entry would win and
    // hide the later one, so names must be unique.
    for (const FluidConfig& f : fluidConfigs())
        if (std::strcmp(f.record, record) == 0) return &f;
    // An unknown name is an ordinary outcome and not an error here; callers have to test for null
    // before using the result.
    return nullptr;
}
