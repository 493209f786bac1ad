// Internals of the MH2 module: how it fills in the shared Martin-Hou core.
#pragma once

#include "marhou2.h"
#include "mh_family.h"

struct MH2Traits {
    using Record = MH2ConstRecord;
    static const Record* cur() { return mh2Cur; }

    static constexpr int kSolveSteps = 499;
    static constexpr double kEnergy = 100.0;      // kJ in one bar m3
    static constexpr double kPascal = 1e5;        // Pa in one bar
    static constexpr double kViscosity = 1000.0;  // the gas viscosities answer in cP
    static constexpr bool kStielThodosZcFromGasConstant = true;
    static constexpr mhfam::Brackets kBrackets{
        {1.0, 1.0},      // TsatliqH
        {2.0, 1.0},      // TsatgasS
        {0.0, 0.0},      // TsatgasV: the whole saturation range
        // The gas searches from (h, p), (s, p) and (v, p) start at or just
        // below the dew temperature: a gas less than 2 K above its dew
        // point is still a gas (the flooded evaporator's suction gas is
        // saturated).
        {-0.1, 2.0},     // TgasHP
        {-0.1, 2.0},     // TgasSP
        {-1.0, 2.0},     // TgasVP
        0.1, {1.0, 1.2}, // TgasSV
        {0.001, 0.001},  // PgasTS
    };

    MH_MODULE_OWN_ROUTINES(MH_FORWARD_ROUTINE, MH2)

    // The saturation temperatures are fits in ln p; the pressures are solved.
    static double liqResidual(double p) { return TsatliqP_MH2(p); }
    static double gasResidual(double p) { return TsatgasP_MH2(p); }
    static double liquidDensityScale() { return 1.0; }
    static bool rejectsGasPressure(double p) { return mhfam::checkRange(2, p, mh2Cur->psatmin, mh2Cur->psatmax) != 0; }

    // Gas transport: the dilute values of the record's fits.
    static double criticalDensity() { return mh2Cur->rhocrit; }
    static double diluteViscosityPaS(double T) { return DVgasDiluteT_MH2(T) / 1000.0; }
    static double lucasZ1(const gascorr::GasFluid& f, double T, double)
    {
        return gascorr::LucasZ1FromViscosity(f, diluteViscosityPaS(T));
    }
};

using MH2Family = mhfam::Family<MH2Traits>;
