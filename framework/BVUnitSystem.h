// BVUnitSystem: a named choice of one display unit for every unit-aware
// double type ("SI", "Imperial", ...). The system object holds no choices
// itself: they live in the enumerations _UNIT.<system>.<type name>, which
// the unit-system table builds and the units page edits.
//
// The unit-system table is a tab-delimited text file:
//     line 1   anything (written as "Custom unit selection"); never read
//     line 2   "Type", then one cell per system: the system's name
//     line 3.. a type's name, then for each system the name of its unit
// The user's own table is the unit-preference file (".pru"); the program's
// default table is the database file "units". Reading a table makes the
// systems, one structure _UNIT.<system> per system holding one enumeration
// per unit-aware type (choices: the units of the type's series), and offers
// the systems as the choices of _PREF.UNITSYSTEM, after the base units.
//
// System names come from the file and become variable names and choices: a
// name holding a blank character, a double quote, ".", "/", "\", "[" or "]"
// is refused (reported, its column skipped).
//
// Systems register themselves by name and live until the program ends.
#pragma once

#include "BVHashList.h"
#include "BVObject.h"

class BVFil;

class BVUnitSystem : public BVSymbol {
public:
    // Registers the system; a name registered already is reported as FATAL
    // ("Unit system already defined") and lookups keep finding the first.
    explicit BVUnitSystem(const char* name);
    // The registry entry stays.
    ~BVUnitSystem() override;

    // The system of that name, or null; no message.
    static BVUnitSystem* lookup(const char* name);
    static BVHashList<BVUnitSystem>& getRegistry();

    // The choice of _PREF.UNITSYSTEM that stands for the base units: every
    // unit-aware type shown in its own base unit. Reading a table offers it
    // first, before the table's systems.
    static constexpr const char* BASE_CHOICE = "Undefined";

    // The system of the base units, "UNIT_BASE" (made when missing); it has
    // no structure below _UNIT.
    static BVUnitSystem* getBase();
    int isBase() const;

    // The current unit system; while none is selected or set, the system
    // "UNIT_BASE" becomes the current one.
    static BVUnitSystem* getCurrent();
    static void setCurrent(BVUnitSystem* system);

    // Makes the named system current and applies it to every unit-aware type
    // (BVVarTypeDouble::setUnitSystem, in double-type registry order); the
    // name BASE_CHOICE, when no table defines a system of that name, selects
    // the base units. 1 when the system exists; 0, nothing changed and
    // nothing reported otherwise.
    static int select(const char* name);

    // Reads the unit-system table through the file kind. 1 when read; 0 when
    // the file is missing or empty, and then nothing changes. The structure
    // _UNIT, the enumeration _PREF.UNITSYSTEM and the unit-aware types must
    // exist. Lines naming no unit-aware type are reported ("Unknown type",
    // once per system); a missing line, an empty cell or a unit the type's
    // series lacks selects the series' first unit, silently. A system named
    // twice is reported once and only its first column is read. Reading a
    // table again updates the selections of the systems it names.
    static int readFromFile(BVFil* file);
    // Writes the table from _UNIT with the current selections. 1 when
    // written; 0 when _UNIT does not exist or the file cannot be written,
    // and then the previous file stays as it was.
    static int writeToFile(BVFil* file);

    // 1 when the text can name a unit system: not empty, and no blank
    // character, double quote, ".", "/", "\", "[" or "]".
    static int isValidName(const char* name);

private:
    static BVUnitSystem*& currentSystem();
};
