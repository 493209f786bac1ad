// BVUnitSeries: one physical quantity with the ordered list of units it can
// be shown in. Unit 0 is the series' base unit (multiplier 1, addend 0); a
// value x in the base unit is x * m_i + a_i in unit i. Unit names compare
// exactly (case matters, no trimming).
//
// Series are registered by name and live until the program ends. A second
// series of a registered name, or a second unit of one name in a series, is
// reported as FATAL and still made; lookups keep finding the first.
#pragma once

#include "BVHashList.h"
#include "BVList.h"
#include "BVObject.h"
#include "BVStr.h"

class BVSTable;

class BVUnitSeries : public BVSymbol {
public:
    BVUnitSeries(const char* name, const char* baseUnit);
    // The registry entry stays.
    ~BVUnitSeries() override;

    void addUnit(const char* unit, double multiplier, double addend);
    // The multiplier and addend of the first unit of that name; 1 when found.
    // Otherwise a FATAL record, the outputs untouched and 0.
    int getUnitValues(const char* unit, double& multiplier, double& addend);
    const char* getBaseUnit() const;
    int getUnitCount() const;
    // Unit i (0 .. count - 1) by index; null, 1 and 0 outside that range.
    const char* getUnitName(int index) const;
    double getMultiplier(int index) const;
    double getAddend(int index) const;

    // The series of that name, or null; no message.
    static BVUnitSeries* lookup(const char* name);
    static BVHashList<BVUnitSeries>& getRegistry();

    // Builds series from a sheet of unit definitions that has been read
    // already. Line 0 is not read; every further line holds three non-empty
    // cells (empty cells are skipped wherever they stand):
    //     #define <series> <base unit>     starts a series
    //     <unit> <multiplier> <addend>     adds a unit to the current series
    // Faults are reported as FATAL records and reading goes on.
    static void loadFromSheet(BVSTable& sheet);

    // The 20 unit series built into the program (temperature, pressure,
    // flows, ...), with their further units, in their fixed order. A series
    // already registered is left as it is, so calling this twice is harmless.
    static void createBuiltinSeries();

private:
    BVHashList<BVStr> units_;  // owns its unit texts
    BVList<double> multipliers_;
    BVList<double> addends_;
};
