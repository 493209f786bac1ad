// Coefficient records of the MH2 property model, in refrigerant-table order
// ("None" first). The reference tables hold neither blend, so the records
// carry only the values known so far and are marked as not supplied;
// selecting one fails with status 6 until its coefficients are fitted.
#include "marhou2.h"

namespace {

// R407A: R32/R125/R134a. Its limits on the scale of its original
// coefficient set; they are fitted again together with the coefficients.
constexpr MH2ConstRecord rec_R407A()
{
    MH2ConstRecord r{};
    r.id = 25;
    r.name = "R407A";
    r.number = 7407;
    r.composition = "R32/R125/R134a";
    r.molw = 90.11;
    r.tcrit = 355.9;
    r.pcrit = 45.41;
    r.rhocrit = 500.2;
    r.vcrit = 1.0 / 500.2;
    r.rgas = 0.00092269;
    r.rgas0 = 0.000922683;
    r.tsatmin = 227.117;
    r.tsatmax = 337.641;
    r.tgasmax = 423.15;
    r.psatmin = 0.99;
    r.psatmax = 30.01;
    r.hmin = 37.7396;
    r.hmax = 389.989;
    r.smin = 27.716;
    r.smax = 29.0502;
    r.eosb = 0.0;
    r.eosk = 5.475;
    r.cp0[0] = 0.0;
    r.cp0[1] = 0.002918;
    r.cp0[2] = -1.614e-06;
    r.cp0[3] = 28.03;
    r.href = 0.0;
    r.sref = 0.0;
    r.tcliq = MHSatFit{1, -50, 60, 4, {0, 0, 0, 0, 0}};
    r.tcgas = MHSatFit{0, -50, 60, 4, {0, 0, 0, 0, 0}};
    r.dvliq = MHSatFit{0, -50, 60, 4, {0, 0, 0, 0, 0}};
    r.dvgas = MHSatFit{1, -50, 60, 4, {0, 0, 0, 0, 0}};
    r.stliq = MHSatFit{0, -50, 60, 4, {0, 0, 0, 0, 0}};
    r.tcdil = MHSatFit{0, -50, 260, 3, {0, 0, 0, 0, 0}};
    r.dvdil = MHSatFit{0, -50, 260, 3, {0, 0, 0, 0, 0}};
    r.supplied = false;
    return r;
}

// R407B: R32/R125/R134a in other proportions.
constexpr MH2ConstRecord rec_R407B()
{
    MH2ConstRecord r{};
    r.id = 26;
    r.name = "R407B";
    r.number = 8407;
    r.composition = "R32/R125/R134a";
    r.molw = 102.9;
    r.tcrit = 348.9;
    r.pcrit = 41.56;
    r.tsatmin = 225.362;
    r.tsatmax = 333.804;
    r.tcliq = MHSatFit{1, -50, 60, 3, {0, 0, 0, 0, 0}};
    r.tcgas = MHSatFit{0, -50, 60, 4, {0, 0, 0, 0, 0}};
    r.dvliq = MHSatFit{0, -50, 60, 4, {0, 0, 0, 0, 0}};
    r.dvgas = MHSatFit{1, -50, 60, 4, {0, 0, 0, 0, 0}};
    r.stliq = MHSatFit{0, -50, 60, 4, {0, 0, 0, 0, 0}};
    r.tcdil = MHSatFit{0, -50, 250, 3, {0, 0, 0, 0, 0}};
    r.dvdil = MHSatFit{0, -50, 250, 3, {0, 0, 0, 0, 0}};
    r.supplied = false;
    return r;
}

// The record of an index the model does not know: R407A's data.
constexpr MH2ConstRecord rec_None()
{
    MH2ConstRecord r = rec_R407A();
    r.id = 0;
    r.name = "None";
    return r;
}

}  // namespace

extern const MH2ConstRecord mh2Records[kMH2RecordCount] = {
    rec_None(),
    rec_R407A(),
    rec_R407B(),
};
