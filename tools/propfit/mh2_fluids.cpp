/*
 * Supplies the fixed facts and provenance texts that go with each MH2 record: which reference
 * tables to read, whether the ideal-gas heat capacity is kept, and the notes on its assumptions.
 * One table, built on first use, backs both the full list and the lookup by name, so an entry
 * added there appears in both. The transport note stands apart because it covers the two records
 * together. Nothing here computes: figures quoted in the texts are plain words and do not follow a
 * new fit.
 */
#include "mh2_fluids.h"

#include <cstring>

namespace {

constexpr const char* kSigma =
    "the mole-fraction average of the surface tensions of R32, R125 and R134a (an estimate: for blends of "
    "this kind it runs 3 to 11 % high)";

constexpr const char* kTransport =
    "Its transport properties rest on estimates: the saturated liquid and vapour viscosity and conductivity "
    "of its components combined by mixing rules, uncertain as those of R407C (liquid viscosity up to 15 %, "
    "vapour viscosity 7 %, liquid conductivity 9 %, vapour conductivity 13 %), more within 30 K of a "
    "component's critical temperature (from 40 degC; those rows weigh less, and there the vapour conductivity "
    "fit departs from the estimate by up to 9 % (R407A) and 13 % (R407B) at 60 degC, within the estimate's own "
    "uncertainty of 25 to 50 % so near the critical points); the dilute-gas viscosity and "
    "conductivity are fitted to the estimates' saturated vapour below 0.15 of the critical density (the "
    "conductivity less Stiel and Thodos's excess), up to about 20 degC, and extrapolated beyond.";

}  // namespace

const std::vector<Mh2FitConfig>& mh2FitConfigs()
{
    // Entries are filled by position in the member order of Mh2FitConfig, and most members are C
    // strings, so two swapped texts would still compile. The false after kSigma is keepIdealGas:
    // the heat capacity is fitted. The dipole averages can be checked by hand, for R407B 0.198 *
    // 1.978 + 0.600 * 1.563 + 0.202 * 2.058 = 1.745 D.
    static const std::vector<Mh2FitConfig> kConfigs = {
        {"R407A", "R407A_mix", "R407A_mix", "R407A_mix", kSigma, false,
         "Names, number, composition, molar mass, critical point (355.9 K, 45.41 bar, 500.2 kg/m3), gas "
         "constants, tsatmin, tsatmax, tgasmax, the equation's b and k and the forms, ranges and sizes of the "
         "transport fits are the record's given values (its given ideal-gas heat capacity, 0.002918 T - "
         "1.614e-6 T^2 + 28.03/T, missed the enthalpy rise of the gas by 1.8 % and is fitted too); the dipole moment is "
         "the mole-fraction average of R32 (1.978 D), R125 (1.563 D) and R134a (2.058 D) (McLinden, Klein, "
         "Perkins, Int. J. Refrig. 23 (2000) 43), the acentric factor from the tables' bubble pressure at "
         "0.7 Tc.",
         "R407A is an R32/R125/R134a blend (34.6/30.0/35.3 mol%); its tables come from a full mixture model: "
         "the bubble line feeds the bubble temperature and the saturated liquid, the dew line the dew "
         "temperature and the vapour, their geometric mean pressure the mid temperature."},
        {"R407B", "R407B_mix", "R407B_mix", "R407B_mix", kSigma, false,
         "Names, number, composition, molar mass, critical temperature and pressure (348.9 K, 41.56 bar), "
         "tsatmin, tsatmax and the forms, ranges and sizes of the transport fits are the record's given "
         "values; tgasmax, the equation's b and k and the reference state are R407A's, the critical density "
         "the tables' (529.75 kg/m3), the gas constants 0.083143/M, the dipole moment the mole-fraction "
         "average of R32 (1.978 D), R125 (1.563 D) and R134a (2.058 D) (McLinden, Klein, Perkins, Int. J. "
         "Refrig. 23 (2000) 43), the acentric factor from the tables' bubble pressure at 0.7 Tc.",
         "R407B is an R32/R125/R134a blend (19.8/60.0/20.2 mol%); its tables come from a full mixture model: "
         "the bubble line feeds the bubble temperature and the saturated liquid, the dew line the dew "
         "temperature and the vapour, their geometric mean pressure the mid temperature."},
    };
    return kConfigs;
}

// The match is exact and case-sensitive: "R407A" is found, "r407a" and the table name "R407A_mix"
// are not. The name must not be null, since strcmp reads it.
const Mh2FitConfig* findMh2FitConfig(const char* record)
{
    // Iterating by reference matters: the address returned is that of the static element and stays
    // valid after the call, where a loop copy would leave it dangling.
    for (const Mh2FitConfig& c : mh2FitConfigs())
        if (std::strcmp(c.record, record) == 0) return &c;
    // An unknown name gives null, so callers test the result before using it.
    return nullptr;
}

const char* mh2TransportNote()
{
    return kTransport;
}
