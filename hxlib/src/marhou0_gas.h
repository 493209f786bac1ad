// The dense-gas viscosity and conductivity correlations that the MH0
// saturated-vapour routines hand over to for some records (at the saturation
// pressure). They sit behind this interface until the gas-transport
// correlations are built; the built-in implementation answers "Not available"
// (status 1) with the failure value -1.0. Tests install fakes through it.
#pragma once

class MH0DenseGas {
public:
    virtual ~MH0DenseGas() = default;
    // t in degrees Celsius, p in Pa; Pa s and W/(m K).
    virtual double dvgasBruleStarling(double t, double p) const = 0;
    virtual double tcgasElyHanley(double t, double p) const = 0;
    virtual double tcgasR152aKraussStephan(double t, double p) const = 0;
};

// The implementation in use.
const MH0DenseGas& MH0DenseGasInUse();
// Installs an implementation (not owned); nullptr restores the built-in one.
void MH0SetDenseGas(const MH0DenseGas* impl);
