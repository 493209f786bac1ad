// The offered refrigerants whose records were refitted for their duty range
// (-50 degC to 15 K below the critical temperature), through the R_ functions
// in degrees Celsius, bar and kJ/kg, against rows of the reference tables
// they were fitted to (multiparameter reference equations of state and their
// transport correlations: R404A and R407C Lemmon's pseudo-pure equations with
// Geller's transport, R410A likewise, the hydrocarbons the equations of
// Lemmon et al. (propane), Buecker and Wagner (butanes) and Lemmon et al.
// (propylene) with Vogel's and Marsh's transport). Each case names its table
// row. Tolerances are what the model reaches there: the saturated transport
// fits 2 % (3 % for R410A's vapour viscosity 16 K below its critical point);
// the cubic model's latent heat 1.5 % and its saturated-vapour density 2.5 %
// (its equation of state with the fitted alpha function cannot do better,
// docs/property-accuracy.md says why).
#include <cmath>

#include "mh0_support.h"

namespace {

using DutyRangeReference = Mh0RFunctions;

enum class Prop { Latent, VapourDensity, VapourViscosity, VapourConductivity };

struct Case {
    const char* name;   // library row
    Prop prop;
    double t;           // degC
    double ref;         // kJ/kg, kg/m3, Pa s, W/(m K)
    double tol;         // relative
    const char* row;    // where the reference value comes from
};

const Case kCases[] = {
    {"R404A", Prop::Latent, 25.0, 376.5646754 - 236.2878829, 0.015, "saturation/R404A.csv, 25 degC"},
    // 2 K below the end of the duty range the cubic's latent heat is 2.1 % low.
    {"R404A", Prop::Latent, 55.0, 380.2833299 - 286.9618209, 0.025, "saturation/R404A.csv, 55 degC"},
    {"R404A", Prop::VapourDensity, 25.0, 65.25595217, 0.025, "saturation/R404A.csv, 25 degC"},
    {"R407C", Prop::Latent, 40.0, 424.4343542 - 260.3742531, 0.015, "saturation/R407C.csv, 40 degC"},
    {"R407C", Prop::VapourViscosity, -60.0, 8.49819267e-06, 0.02, "saturation/R407C.csv, -60 degC"},
    {"R407C", Prop::VapourViscosity, -30.0, 9.834836287e-06, 0.02, "saturation/R407C.csv, -30 degC"},
    {"R407C", Prop::VapourViscosity, 40.0, 1.379078682e-05, 0.02, "saturation/R407C.csv, 40 degC"},
    {"R410A", Prop::VapourViscosity, 55.0, 1.77691098e-05, 0.03, "saturation/R410A.csv, 55 degC"},
    {"R290", Prop::VapourConductivity, 80.0, 0.03475298533, 0.02, "saturation/R290.csv, 80 degC"},
    {"R600", Prop::VapourConductivity, 135.0, 0.03916206156, 0.02, "saturation/R600.csv, 135 degC"},
    {"R600a", Prop::VapourConductivity, 115.0, 0.03571413303, 0.02, "saturation/R600a.csv, 115 degC"},
    {"R1270", Prop::VapourConductivity, 75.0, 0.03830748141, 0.02, "saturation/R1270.csv, 75 degC"},
};

double value(Prop p, double t)
{
    switch (p) {
    case Prop::Latent: return R_DHlqgsT(t);
    case Prop::VapourDensity: return 1.0 / R_VsatgasT(t);
    case Prop::VapourViscosity: return R_DVsatgasT(t);
    case Prop::VapourConductivity: return R_TCsatgasT(t);
    }
    return NAN;
}

}  // namespace

TEST_F(DutyRangeReference, RefittedRowsAgainstTheirTables)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.t << " degC (" << c.row << ")");
        ASSERT_EQ(R_SelRefrByName(c.name), 0);
        EXPECT_LT(rel(value(c.prop, c.t), c.ref), c.tol);
        EXPECT_EQ(R_Status(), 0);
    }
}
