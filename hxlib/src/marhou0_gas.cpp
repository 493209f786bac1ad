// The built-in dense-gas hand-over of the MH0 module: no correlation yet.
#include "marhou0_gas.h"

#include "marhou0_lib.h"

namespace {

// Holds the dense-gas implementation in use behind one pointer, which starts at a built-in object
// whose correlations all raise error 1 and return -1.0.
class NoDenseGas final : public MH0DenseGas {
public:
    double dvgasBruleStarling(double, double) const override { return unavailable(); }
    double tcgasElyHanley(double, double) const override { return unavailable(); }
    double tcgasR152aKraussStephan(double, double) const override { return unavailable(); }

private:
    static double unavailable()
    {
        ErrorRaise(1);  // "Not available"
        return -1.0;
    }
};

const NoDenseGas kBuiltIn;
const MH0DenseGas* gInUse = &kBuiltIn;

}  // namespace

// The reference names the object installed at the time of the call; a caller that keeps it does
// not follow a later MH0SetDenseGas.
const MH0DenseGas& MH0DenseGasInUse()
{
    return *gInUse;
}

void MH0SetDenseGas(const MH0DenseGas* impl)
{
    gInUse = impl != nullptr ? impl : &kBuiltIn;
}
