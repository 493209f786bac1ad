// The unit series built into the program. A displayed value is
// base value * multiplier + addend; every series' base unit is unit 0.
// Texts are Windows-1252: "\xB0" is the degree sign.
#include "BVUnitSeries.h"

#include <vector>

namespace {

// One further unit of a series; the base unit is not listed as one, since the BVUnitSeries
// constructor adds it.
struct UnitDef {
    const char* name;
    double multiplier;
    double addend;
};

struct SeriesDef {
    const char* name;
    const char* base;
    std::vector<UnitDef> units;
};

const SeriesDef kSeries[] = {
    {"TEMP", "K", {{"\xB0" "C", 1, -273.15}, {"R", 1.8, 0}, {"\xB0" "F", 1.8, -459.67}}},
    {"VALUE", "-", {{"%", 100, 0}, {"0-1", 1, 0}}},
    {"TEMP_DIFF", "K", {{"\xB0" "C", 1, 0}, {"R", 1.8, 0}, {"\xB0" "F", 1.8, 0}}},
    {"PRESSURE", "PA", {{"bar", 0.00001, 0}, {"atm", 0.00000987, 0}, {"psi", 0.000145, 0}}},
    {"GAUGE_PRESSURE", "PA",
     {{"pa(g)", 1, -101000},
      {"bar(g)", 0.00001, -1.01325},
      {"atm(g)", 0.00000987, -1},
      {"psi(g)", 0.000145, -14.696}}},
    {"PRESSURE_DIFF", "PA", {{"bar", 0.00001, 0}, {"psi", 0.000145, 0}}},
    {"LENGTH", "m",
     {{"my", 1000000, 0},
      {"mm", 1000, 0},
      {"yd", 1.093613298, 0},
      {"ft", 3.280839895, 0},
      {"in", 39.37007874, 0}}},
    {"AREA", "m2",
     {{"mm2", 1000000, 0}, {"yd2", 1.195990046, 0}, {"ft2", 10.76391042, 0}, {"in2", 1550.0031, 0}}},
    {"VOLUME", "m3",
     {{"liter", 1000, 0},
      {"mm3", 1000000000, 0},
      {"yd3", 1.307950619, 0},
      {"ft3", 35.31466672, 0},
      {"in3", 61023.74409, 0},
      {"USgal", 264.1728747, 0},
      {"UKgal", 219.9687644, 0}}},
    {"POWER", "W", {{"kW", 0.001, 0}, {"TR", 0.000284, 0}, {"kcal/h", 0.859189, 0}}},
    {"VELOCITY", "m/s",
     {{"km/h", 3.6, 0}, {"mph", 2.236936292, 0}, {"ft/s", 3.280839895, 0}, {"in/s", 39.37007874, 0}}},
    {"VOLUMEFLOW", "m3/s",
     {{"m3/h", 3600, 0},
      {"L/s", 1000, 0},
      {"ft3/s", 35.31466672, 0},
      {"ft3/min", 2118.880003, 0},
      {"USgal/min", 15850.37248, 0}}},
    {"KVFLOW", "m3/h", {}},
    {"MASSFLOW", "kg/s", {{"kg/h", 3600, 0}, {"lbm/s", 2.204622476, 0}, {"lbm/min", 132.2773486, 0}}},
    {"FJAERKONST", "N/m", {{"N/mm", 0.001, 0}, {"lbf/m", 0.224808924, 0}}},
    {"ANGLE", "rad", {{"deg", 57.29577951, 0}}},
    {"ENTHALPY", "J/kg", {{"kJ/kg", 0.001, 0}}},
    {"DENSITY", "kg/m3", {{"lbm/m3", 2.204622476, 0}, {"lbm/ft3", 0.0624, 0}, {"lbm/usg", 0.00835, 0}}},
    {"ROTATION", "rad/s", {{"rev/s", 0.159154943, 0}, {"rpm", 9.549296586, 0}}},
    {"DYNVISC", "Pas", {{"uPas", 1000000, 0}, {"cp", 1000, 0}, {"lbm/fth", 2419.088154, 0}}},
};

}  // namespace

void BVUnitSeries::createBuiltinSeries()
{
    for (const SeriesDef& def : kSeries) {
        // A registered series is skipped whole: units it lacks are not added.
        if (lookup(def.name)) continue;
        // Series live until the program ends; the registry keeps them.
        BVUnitSeries* series = new BVUnitSeries(def.name, def.base);
        // Runs in table order after the constructor has taken index 0; an empty list, as for
        // KVFLOW, leaves the base unit alone.
        for (const UnitDef& u : def.units) series->addUnit(u.name, u.multiplier, u.addend);
    }
}
