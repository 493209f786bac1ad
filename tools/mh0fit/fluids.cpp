#include "fluids.h"

#include <cstring>

// One entry per fitted record. To fit another record: give its record in
// hxlib/src/marhou0_records.cpp its shape (forms, limits, critical data,
// fit ranges), add an entry here and run the tool once (tools/README.md).
const std::vector<FluidConfig>& fluidConfigs()
{
    static const std::vector<FluidConfig> kFluids = {
        {"R717_MH", "R717",
         {0, 1, 2, 3},
         {{4, 6.0}},
         4, 100.0, false, false,
         // Mulero, Cachadina and Parra, J. Phys. Chem. Ref. Data 41 (2012)
         // 043105, ammonia.
         {405.4, 2, {0.1028, -0.09453, 0.0}, {1.211, 5.585, 0.0},
          "Mulero, Cachadina, Parra, J. Phys. Chem. Ref. Data 41 (2012) 043105"},
         1.471, "CRC Handbook of Chemistry and Physics, gas-phase dipole moments"},
        {"R22", "R22",
         {0, 1, 2, 3, 4},
         {{5, 686.1}, {9, 1.0}},
         4, 90.0, true, true,
         // Mulero, Cachadina and Parra, J. Phys. Chem. Ref. Data 41 (2012)
         // 043105, chlorodifluoromethane.
         {369.295, 2, {3.0587, -2.99856, 0.0}, {1.41809, 1.42291, 0.0},
          "Mulero, Cachadina, Parra, J. Phys. Chem. Ref. Data 41 (2012) 043105"},
         1.458, "CRC Handbook of Chemistry and Physics, gas-phase dipole moments"},
    };
    return kFluids;
}

const FluidConfig* findFluidConfig(const char* record)
{
    for (const FluidConfig& f : fluidConfigs())
        if (std::strcmp(f.record, record) == 0) return &f;
    return nullptr;
}
