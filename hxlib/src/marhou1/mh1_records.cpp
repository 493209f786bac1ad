// Coefficient records of the MH1 property model, in refrigerant-table order
// ("None" first). Each record holds its shape (critical data, gas constant,
// limits, the equation's fixed constants, the forms and ranges of its
// transport fits) and, once fitted by tools/propfit, its coefficients; until
// then it is marked as not supplied and selecting it fails with status 6.
#include "marhou1.h"

namespace {

// R410A: R32/R125 50/50 by mass.
constexpr MH1ConstRecord rec_R410A()
{
    MH1ConstRecord r{};
    r.id = 29;
    r.name = "R410A";
    r.number = 410;
    r.composition = "CH2F2/CHF2CF3";
    r.molw = 72.58;
    r.tcrit = 345.28;
    r.pcrit = 4926.1;
    r.rhocrit = 488.9;
    r.vcrit = 0.00205;
    r.rgas = 0.11455;
    r.dipole = 1.898;
    r.acentric = 0.279;
    r.tsatmin = 173.15;
    r.tsatmax = 340.15;
    r.tgasmax = 540.15;
    r.psatmin = 3.70645;
    r.psatmax = 4435.42;
    r.eosb = 0.000435513;
    r.eosk = 5.75;
    r.cp0[0] = 0.267608;
    r.cp0[1] = 0.00211535;
    r.cp0[2] = -9.84818e-07;
    r.cp0[3] = 6.49378e-11;
    r.href = 298.719;
    r.sref = 0.6003;
    r.pliqofs = 0.20869;
    r.pgasofs = 0.20869;
    r.tcliq = MH1SatFit{0, -50, 60, 2, {}};
    r.tcgas = MH1SatFit{0, -40, 60, 4, {}};
    r.dvliq = MH1SatFit{0, -50, 60, 4, {}};
    r.dvgas = MH1SatFit{1, -60, 50, 3, {}};
    r.stliq = MH1SatFit{0, -50, 60, 4, {}};
    r.supplied = false;
    return r;
}

// R508B: R23/R116.
constexpr MH1ConstRecord rec_R508B()
{
    MH1ConstRecord r{};
    r.id = 33;
    r.name = "R508B";
    r.number = 508;
    r.composition = "CHF3/CF3CF3";
    r.molw = 95.39;
    r.tcrit = 287.15;
    r.pcrit = 3926.0;
    r.tsatmin = 170.15;
    r.tsatmax = 282.15;
    r.tgasmax = 438.15;
    r.psatmin = 37.3031;
    r.psatmax = 3489.02;
    r.tcliq = MH1SatFit{0, -100, 0, 2, {}};
    r.tcgas = MH1SatFit{0, -100, 0, 6, {}};
    r.dvliq = MH1SatFit{0, -100, 0, 6, {}};
    r.dvgas = MH1SatFit{-2, -100, 0, 5, {}};
    r.stliq = MH1SatFit{0, -100, 0, 5, {}};
    r.supplied = false;
    return r;
}

// The record of an index the model does not know: R410A's data.
constexpr MH1ConstRecord rec_None()
{
    MH1ConstRecord r = rec_R410A();
    r.id = 0;
    r.name = "None";
    return r;
}

}  // namespace

extern const MH1ConstRecord mh1Records[kMH1RecordCount] = {
    rec_None(),
    rec_R410A(),
    rec_R508B(),
};
