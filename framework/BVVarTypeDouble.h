// BVVarTypeDouble: a unit-aware double type (T_TEMP, T_PRES, ...). Values of
// the type are stored in its base unit, one of the units of its unit series;
// they are shown in a display unit of the same series, chosen by the unit
// system. The type keeps the multiplier and addend from the base unit to the
// display unit:
//     shown = stored * multiplier + addend,  stored = (shown - addend) / multiplier
// Until a display unit is chosen the type shows its base unit (1 and 0).
//
// Every such type has type code T_DOUBLE and is registered, besides the type
// registry, in the double-type registry, whose order (creation order) is the
// order of the rows of the unit-system table.
#pragma once

#include "BVHashList.h"
#include "BVStr.h"
#include "BVVarType.h"

class BVUnitSeries;
class BVUnitSystem;

// Kinds of quantity, stored and kept; no conversion reads them.
constexpr int BV_KIND_THRU = 0;
constexpr int BV_KIND_CROSS = 1;
constexpr int BV_KIND_DELTA = 2;

class BVVarTypeDouble : public BVVarType {
public:
    // series may be null (a type whose series was not found).
    BVVarTypeDouble(const char* name, const char* label, const char* baseUnit, int kind,
                    BVUnitSeries* series);
    ~BVVarTypeDouble() override;

    int classId() const override;

    const char* getUnit() const override;  // the display unit
    double toDisplay(double value) const override;
    double fromDisplay(double value) const override;

    // A stored value as shown: with a positive precision that many decimals of
    // the shown value, else the display text of utilDoubleToText.
    virtual const char* getDisplayText(double value) const;
    // "1 <base unit> = <value> <unit>", or "Unit not in series (<type>): <unit>"
    // when the series has no such unit. One text shared by all types, valid
    // until the next call.
    virtual const char* getConversionText(const char* unit);
    // Multiplier and addend from the base unit to the unit; 1 on success. 0
    // when the unit (WARNING "Unknown unit") or the base unit (FATAL) is not
    // in the series; the outputs are then left as they were. A unit name that
    // occurs twice in the series counts at its last place.
    virtual int calc_mult_add(double& multiplier, double& addend, const char* unit);
    // The smallest step worth showing, in the base unit; its size in the
    // display unit gives the precision (four significant digits). Zero,
    // negative or NaN: no precision (-1).
    virtual void setResolution(double resolution);

    // Shows values in the unit from now on: the display unit becomes the
    // name, the multiplier and addend follow it, and the precision follows the
    // new multiplier. A unit not in the series gives the FATAL record
    // "Unknown unit in this unit series" (method "setUnitSystem"), keeps the
    // new name and the former multiplier and addend, and returns 0. This is
    // the part of applying a unit system that follows the lookup of the unit.
    int setDisplayUnit(const char* unit);
    // Takes the display unit that the unit system chooses for this type: the
    // value of the enumeration _UNIT.<system>.<type name>; the base system
    // ("UNIT_BASE") chooses the type's base unit. Without that enumeration
    // the WARNING "could not lookup unit variable" and no change.
    virtual void setUnitSystem(BVUnitSystem* system);

    int getKind() const { return kind_; }
    BVUnitSeries* getSeries() const { return series_; }
    const char* getBaseUnit() const { return baseUnit_.getCValue(); }
    const char* getDisplayUnit() const { return displayUnit_.getCValue(); }
    double getMultiplier() const { return multiplier_; }
    double getAddend() const { return addend_; }
    double getResolution() const { return resolution_; }
    int getPrecision() const { return precision_; }

    // Makes a type of the named series; an unknown series gives the FATAL
    // record "Unknown unit series" and a type without series, which knows
    // its base unit only.
    static BVVarTypeDouble* create(const char* name, const char* label, const char* baseUnit,
                                   const char* kindKeyword, const char* seriesName);
    // "thru" 0, "cross" 1, "delta" 2, any other text -1 (exact comparison).
    static int parseKind(const char* keyword);
    // The keyword of kind 0, 1 or 2; null for any other.
    static const char* getKindKeyword(int kind);
    // The unit-aware type of that name, or null (also for the built-in types).
    static BVVarTypeDouble* lookup(const char* name);
    static BVHashList<BVVarTypeDouble>& getRegistry();
    // Applies the unit system named by the value of _PREF.UNITSYSTEM to every
    // unit-aware type; an unknown name gives the WARNING "Could not find
    // system" and changes nothing.
    static void updateUnits();

private:
    int kind_;
    BVUnitSeries* series_;
    BVStr baseUnit_;
    BVStr displayUnit_;
    double multiplier_ = 1.0;
    double addend_ = 0.0;
    double resolution_ = -1.0;
    int precision_ = -1;
};
