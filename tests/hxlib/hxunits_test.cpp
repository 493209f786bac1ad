// Caller unit texts, unit systems and the unit conversions.

#include <cmath>
#include <string>
#include <vector>

#include "fake_models.h"
#include "hxlib.h"
#include "hxlib_core.h"

namespace {

using Units = HxLibTest;
using UnitsOfTheFrame = HxFakeTest;

TEST_F(Units, WorkedConversionsAndKnownEquivalences) {
  int err = -1;
  const struct {
    double (*fn)(double, const char*, const char*, int*);
    double value;
    const char* from;
    const char* to;
    double expected;
    // Absolute tolerance in the target unit. Zero asks for exact equality, as for 0 K to R; the
    // psi row allows 1e-3 kPa because 14.6959 is itself a rounded value.
    double tol;
  } cases[] = {
      {G_ConTemp, 20, "C", "F", 68, 1e-12},
      {G_ConTemp, 32, "F", "K", 273.15, 1e-12},
      {G_ConTemp, 1, "R", "K", 0.5555555555555556, 1e-16},
      {G_ConTemp, 100, "c", "f", 212, 1e-12},   // water boils at 212 F
      {G_ConTemp, -40, "C", "F", -40, 1e-12},   // the scales cross at -40
      {G_ConTemp, 0, "K", "R", 0, 0},
      {G_ConTemp, 491.67, "R", "C", 0, 1e-9},   // 0 C = 491.67 R
      {G_ConPres, 1, "bar", "kPa", 100, 1e-12},
      {G_ConPres, 1, "atm", "Pa", 101325, 1e-9},
      {G_ConPres, 1, "atm", "bara", 1.01325, 1e-12},
      {G_ConPres, 14.6959, "psia", "kPa", 101.325, 1e-3},  // 1 atm in psi
      {G_ConPres, 760, "mmHg", "kPa", 101.308, 1e-9},      // 133.3 Pa per mmHg
      {G_ConPres, 2.5, "MPa", "N/m2", 2.5e6, 1e-6},
      {G_ConEnth, 1, "kJ/kg", "J/kg", 1000, 1e-12},
      {G_ConEnth, 1, "Btu/lb", "J/kg", 2326.0213, 1e-9},
      {G_ConEntr, 4.1868, "kJ/kgK", "J/kgK", 4186.8, 1e-9},
      {G_ConHeatCap, 2326.0213, "J/kgK", "Btu/K-lb", 1, 1e-12},
      {G_ConVol, 1, "dm3/kg", "m3/kg", 0.001, 1e-15},
      {G_ConVol, 1, "cm3/g", "dm3/kg", 1, 1e-12},
      {G_ConVol, 1, "ft3/lb", "m3/kg", 0.0624352, 1e-12},
      {G_ConThermCond, 1, "Btu/hr-ft-F", "W/mK", 1.730735, 1e-12},
      {G_ConDynVisc, 1, "cP", "Pas", 0.001, 1e-15},
      {G_ConDynVisc, 1, "MPAS", "PAS", 1e-6, 1e-18},
      {G_ConDynVisc, 1, "mPas", "Ns/m2", 1e-6, 1e-18},
      {G_ConDynVisc, 1, "lbm/ft-s", "Pas", 1.48816, 1e-12},
      {G_ConSurfTens, 1, "lbf/ft", "N/m", 14.5939, 1e-12},
      {G_ConVapFrac, 0.3, "kg/kg", "lb/lb", 0.3, 0},
      {G_ConMolWei, 1, "lb/kmol", "kg/kmol", 0.45359, 1e-12},
  };
  for (const auto& c : cases) {
    // Starting from -1 shows that the routine really wrote 0 to err, rather than leaving the
    // result of the row before.
    err = -1;
    EXPECT_NEAR(c.fn(c.value, c.from, c.to, &err), c.expected, c.tol)
        << c.value << " " << c.from << " -> " << c.to;
    EXPECT_EQ(err, 0);
    EXPECT_EQ(hxlibStatus, 0);
  }
}

// Converts to the base unit and back. A wrong factor would cancel out here, so the worked values
// in the test above are what pins the factors; this one shows that each text is accepted on both
// sides and that the two directions are inverse.
TEST_F(Units, EveryAcceptedUnitConvertsThereAndBack) {
  const struct {
    double (*fn)(double, const char*, const char*, int*);
    const char* base;
    std::vector<const char*> units;
  } quantities[] = {
      {G_ConTemp, "K", {"K", "C", "F", "R"}},
      {G_ConPres, "Pa", {"PA", "KPA", "MPA", "BAR", "BARA", "ATM", "PSIA", "MMHG", "N/M2"}},
      {G_ConEnth, "J/kg", {"J/KG", "KJ/KG", "BTU/LB"}},
      {G_ConEntr, "J/kgK", {"J/KGK", "KJ/KGK", "BTU/K-LB"}},
      {G_ConHeatCap, "J/kgK", {"J/KGK", "KJ/KGK", "BTU/K-LB"}},
      {G_ConVol, "m3/kg", {"M3/KG", "DM3/KG", "CM3/G", "FT3/LB"}},
      {G_ConThermCond, "W/mK", {"W/MK", "BTU/HR-FT-F"}},
      {G_ConDynVisc, "Pas", {"PAS", "NS/M2", "CP", "MPAS", "LBM/FT-S"}},
      {G_ConSurfTens, "N/m", {"N/M", "LBF/FT"}},
      {G_ConVapFrac, "kg/kg", {"KG/KG", "LB/LB"}},
      {G_ConMolWei, "kg/kmol", {"KG/KMOL", "LB/KMOL"}},
  };
  for (const auto& q : quantities) {
    for (const char* u : q.units) {
      int e1 = -1, e2 = -1;
      const double there = q.fn(123.456, u, q.base, &e1);
      const double back = q.fn(there, q.base, u, &e2);
      EXPECT_EQ(e1, 0) << u;
      EXPECT_EQ(e2, 0) << u;
      EXPECT_NEAR(back, 123.456, 1e-9) << u;
    }
  }
}

// The err argument tells which text was unknown, 1 for the source and 2 for the target, while the
// status is 7 for both. The value comes back unconverted.
TEST_F(Units, UnknownUnitTextsReturnTheInputWithAnError) {
  int err = 0;
  EXPECT_EQ(G_ConPres(1, "kPa", "furlong", &err), 1);
  EXPECT_EQ(err, 2);
  EXPECT_EQ(hxlibStatus, 7);

  // Without this reset the next call would return its input because of the recorded error, and its
  // own unit check would not be tested.
  ErrorReset();
  EXPECT_EQ(G_ConTemp(5, "Kelvin", "C", &err), 5);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(hxlibStatus, 7);

  // An error already recorded by the same call makes a conversion a no-op.
  EXPECT_EQ(G_ConPres(1, "bar", "Pa", &err), 1);

  // The err pointer may be null when the caller relies on the status alone.
  ErrorReset();
  EXPECT_EQ(G_ConEnth(3, "kJ/kg", "J/kg", nullptr), 3000);
}

TEST_F(Units, SettersStoreTheTextAsGivenAndCompareUpperCased) {
  EXPECT_STREQ(R_GetTunit(), "K");
  EXPECT_STREQ(R_GetPunit(), "kPa");
  EXPECT_STREQ(R_GetDVunit(), "Pas");
  EXPECT_STREQ(R_GetMWunit(), "kg/kmol");

  EXPECT_EQ(R_SetPunit("bara"), 0);
  EXPECT_STREQ(R_GetPunit(), "bara");
  int err;
  EXPECT_EQ(G_ConPres(2, R_GetPunit(), "Pa", &err), 200000);
  EXPECT_EQ(R_LastRoutineNo(), 8030);

  // A refused text leaves the previous unit in force, here K.
  EXPECT_EQ(R_SetTunit("Celsius"), 7);
  EXPECT_STREQ(R_GetTunit(), "K");
  EXPECT_EQ(message(), "Error in routine R_SetTunit => Wrong unit specified");

  ErrorReset();
  EXPECT_EQ(R_SetVunit("dm3/KG"), 7);  // known to the conversion, not to the setter
  EXPECT_STREQ(R_GetVunit(), "m3/kg");

  ErrorReset();
  EXPECT_EQ(R_SetDVunit("Btu/hr-ft-F-x"), 7);  // longer than any unit
  ErrorReset();
  EXPECT_EQ(R_SetDVunit(nullptr), 7);

  const struct {
    int (*set)(const char*);
    const char* (*get)();
    const char* unit;
  } ok[] = {
      {R_SetTunit, R_GetTunit, "c"},        {R_SetHunit, R_GetHunit, "J/kg"},
      {R_SetSunit, R_GetSunit, "btu/k-lb"}, {R_SetVunit, R_GetVunit, "FT3/LB"},
      {R_SetCPunit, R_GetCPunit, "J/kgK"},  {R_SetTCunit, R_GetTCunit, "Btu/hr-ft-F"},
      {R_SetDVunit, R_GetDVunit, "Ns/m2"},  {R_SetSTunit, R_GetSTunit, "lbf/ft"},
      {R_SetXunit, R_GetXunit, "lb/lb"},    {R_SetMWunit, R_GetMWunit, "lb/kmol"},
  };
  for (const auto& c : ok) {
    // The null text refused above left status 7 recorded, and a setter called with an error
    // pending refuses even a valid unit.
    ErrorReset();
    EXPECT_EQ(c.set(c.unit), 0) << c.unit;
    // The getter returns the caller's own spelling, such as btu/k-lb, not the upper-cased form
    // used for comparing.
    EXPECT_STREQ(c.get(), c.unit);
  }
}

TEST_F(Units, SetterRefusedByAnEarlierErrorReportsIt) {
  EXPECT_EQ(R_lookupRefrig("R999"), 0);  // leaves error 4 recorded (status 6)
  // C is a valid unit, so the 6 returned comes from the failed lookup and not from this call; the
  // unit stays K. R_SetUnitSystem below behaves the same way.
  EXPECT_EQ(R_SetTunit("C"), 6);
  EXPECT_EQ(R_Status(), 6);
  EXPECT_STREQ(R_GetTunit(), "K");
  EXPECT_EQ(R_SetUnitSystem("ENGLISH"), 6);
  EXPECT_STREQ(R_GetPunit(), "kPa");
}

TEST_F(Units, UnitSystemsSetAllElevenTexts) {
  EXPECT_EQ(R_SetUnitSystem("english"), 0);
  // Texts and getters are paired by index, so all three arrays in this test must keep the same
  // order of quantities.
  const char* english[] = {"F",           "psia",     "Btu/lb", "Btu/K-lb", "ft3/lb", "Btu/K-lb",
                           "Btu/hr-ft-F", "lbm/ft-s", "lbf/ft", "lb/lb",    "lb/kmol"};
  const char* (*getters[])() = {R_GetTunit,  R_GetPunit,  R_GetHunit,  R_GetSunit,
                                R_GetVunit,  R_GetCPunit, R_GetTCunit, R_GetDVunit,
                                R_GetSTunit, R_GetXunit,  R_GetMWunit};
  for (int i = 0; i < 11; ++i) EXPECT_STREQ(getters[i](), english[i]);

  // An unknown system name changes nothing: the temperature unit is still F from the call before.
  // Accepted names are compared without regard to case, as english and Si show.
  EXPECT_EQ(R_SetUnitSystem("metric"), 7);
  EXPECT_STREQ(R_GetTunit(), "F");
  EXPECT_EQ(R_LastRoutineNo(), 8010);

  ErrorReset();
  EXPECT_EQ(R_SetUnitSystem("Si"), 0);
  const char* si[] = {"K",    "kPa", "kJ/kg", "kJ/kgK", "m3/kg",  "kJ/kgK",
                      "W/mK", "Pas", "N/m",   "kg/kg",  "kg/kmol"};
  for (int i = 0; i < 11; ++i) EXPECT_STREQ(getters[i](), si[i]);
}

// The property functions convert with the caller's units as they were
// resolved when set: the model gets, and the caller gets back, bit for bit
// what the G_Con routines give for the texts, for every text the setters
// take; with the trace on, where every conversion runs its routine, too.
TEST_F(UnitsOfTheFrame, EveryAcceptedTextConvertsAsTheConversionRoutine) {
  TempDir dir;
  // The traced pass writes its log file into this directory.
  ASSERT_EQ(R_SetOutputDirectory(dir.path().c_str()), 0);
  using Con = double (*)(double, const char*, const char*, int*);
  const struct {
    const char* what;
    int row;           // MH0 R22, MH2 R407A
    const char* model; // the fake routine
    double value;      // what it answers, in its own unit
    // One signature for all cases; the viscosity case takes a pressure and ignores it.
    double (*call)(double, double);
    const char* tModel;
    const char* pModel;  // null: no pressure input
    Con out;
    const char* outModel;
    std::vector<const char*> outTexts;
  } cases[] = {
      {"R_HgasTP MH0", 6, "Hgas_MH0", 251234.5678, R_HgasTP, "C", "Pa", G_ConEnth, "J/kg",
       {"J/kg", "kJ/KG", "Btu/lb"}},
      {"R_HgasTP MH2", 25, "HgasTP_MH2", 412.345678, R_HgasTP, "K", "bar", G_ConEnth, "kJ/kg",
       {"J/KG", "kJ/kg", "btu/lb"}},
      {"R_DVsatliqT MH2", 25, "DVsatliqT_MH2", 0.2123456, [](double t, double) {
         return R_DVsatliqT(t);
       }, "C", nullptr, G_ConDynVisc, "CP", {"Pas", "mPas", "Ns/m2", "lbm/ft-s"}},
  };
  const char* const temperatures[] = {"K", "c", "F", "R"};
  const char* const pressures[] = {"Pa", "kPa", "MPA", "bar", "BARA", "atm", "psia", "mmHg", "N/m2"};
  const double t = 37.3, p = 3.7;
  // Each pass covers 232 combinations: 4 temperature, 9 pressure and 3 output texts for each of
  // the two enthalpy cases, and 4 by 4 for the viscosity, which has no pressure.
  for (const bool traced : {false, true}) {
    ASSERT_EQ(R_SetPrint(traced ? 2 : 0), 0);
    for (const auto& c : cases) {
      ASSERT_EQ(R_SelRefr(c.row), 0);
      // The fake model answers with a fixed value whatever it is asked, so the result depends on
      // the output conversion alone, and the input conversions are checked through the recorded
      // arguments.
      g_fakeFn[c.model] = [v = c.value](const std::vector<double>&) { return v; };
      for (const char* tu : temperatures) {
        for (const char* pu : pressures) {
          // Comparing pointers is enough here, since pu is copied from this same array. A case
          // without pressure input runs with the first text and skips the others.
          if (!c.pModel && pu != pressures[0]) continue;
          for (const char* ou : c.outTexts) {
            SCOPED_TRACE(std::string(c.what) + " " + tu + " " + pu + " " + ou +
                         (traced ? " traced" : ""));
            ASSERT_EQ(R_SetTunit(tu), 0);
            ASSERT_EQ(R_SetPunit(pu), 0);
            // The output conversion also tells which unit setter applies: enthalpy for G_ConEnth,
            // dynamic viscosity otherwise.
            ASSERT_EQ(c.out == G_ConEnth ? R_SetHunit(ou) : R_SetDVunit(ou), 0);
            // Cleared just before the call, so that exactly one recorded entry means the property
            // function asked the model once, and index 0 is that call.
            g_fakeCalls.clear();
            const double result = c.call(t, p);
            ASSERT_EQ(R_Status(), 0);
            ASSERT_EQ(g_fakeCalls.size(), 1u);
            const std::vector<double>& args = g_fakeCalls[0].args;
            int err = 0;
            // Exact equality on purpose: a factor applied in another order could differ in the
            // last bit, which a tolerance would hide.
            EXPECT_EQ(args[0], G_ConTemp(t, tu, c.tModel, &err));
            if (c.pModel) {
              EXPECT_EQ(args[1], G_ConPres(p, pu, c.pModel, &err));
            }
            EXPECT_EQ(result, c.out(c.value, c.outModel, ou, &err));
            EXPECT_EQ(err, 0);
          }
        }
      }
    }
  }
  // Tracing is switched off, closing the log, while the temporary directory still exists.
  R_SetPrint(0);
}

}  // namespace
