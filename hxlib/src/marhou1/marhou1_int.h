// Internals of the MH1 module: how it fills in the shared Martin-Hou core.
#pragma once

#include "marhou1.h"
#include "marhou2/mh_family.h"

struct MH1Traits {
    using Record = MH1ConstRecord;
    static const Record* cur() { return mh1Cur; }

    static constexpr int kSolveSteps = 49;
    static constexpr double kEnergy = 1.0;     // kJ in one kPa m3
    static constexpr double kPascal = 1000.0;  // Pa in one kPa
    static constexpr double kViscosity = 1.0;  // the gas viscosities answer in Pa s
    static constexpr bool kStielThodosZcFromGasConstant = false;
    static constexpr mhfam::Brackets kBrackets{
        {2.0, 2.0},       // TsatliqH
        {2.0, 2.0},       // TsatgasS
        {2.0, 1.0},       // TsatgasV
        // TgasHP and TgasSP search from just below the dew temperature: a
        // gas less than 1 K above its dew point is still a gas (the
        // flooded evaporator's suction gas is saturated).
        {-0.1, 1.0},      // TgasHP
        {-0.1, 2.0},      // TgasSP
        {-1.0, 1.0},      // TgasVP
        -0.1, {0.0, 1.0}, // TgasSV
        {0.0, 10.0},      // PgasTS
    };

    MH_MODULE_OWN_ROUTINES(MH_FORWARD_ROUTINE, MH1)

    // The saturation pressures are direct; the temperatures are solved.
    static double liqResidual(double T) { return PsatliqT_MH1(T); }
    static double gasResidual(double T) { return PsatgasT_MH1(T); }
    static double liquidDensityScale() { return mh1Cur->rhocrit; }
    // The gas enthalpy takes pressures 100 kPa beyond the saturation range,
    // but none at or below zero.
    static bool rejectsGasPressure(double p)
    {
        if (p <= 0.0) {
            hxlibStatus = 20;
            return true;
        }
        return mhfam::checkRange(2, p, mh1Cur->psatmin - 100.0, mh1Cur->psatmax + 100.0) != 0;
    }

    // Gas transport: Lucas's low-pressure viscosity and Chung's dilute
    // conductivity serve as the dilute values.
    static double criticalDensity() { return 1.0 / mh1Cur->vcrit; }
    static double diluteViscosityPaS(double T) { return DVgasLowPres_MH1(T); }
    static double lucasZ1(const gascorr::GasFluid& f, double T, double Fp0)
    {
        return Fp0 * gascorr::LucasFunction(T / f.Tc);
    }
};

using MH1Family = mhfam::Family<MH1Traits>;
