// BVRole: what a variable is for in a project. Exactly eight roles exist,
// made once during static initialisation before any variable and kept until
// the program ends; code compares roles by identity with the global pointers
// below and finds them by name (exact, case-sensitive) through the registry.
// Roles "s_p" (values the user specifies) and "pref" (preferences) are the
// editable ones.
#pragma once

#include "BVHashTable.h"
#include "BVObject.h"
#include "BVStr.h"

class BVRole : public BVSymbol {
public:
    // Enters the role into the registry under its name; a name already
    // registered keeps its first role (the registry warns of the duplicate).
    BVRole(const BVStr& name, int editable);
    // The registry entry stays.
    ~BVRole() override;

    // Nothing in the program fires a role: always -9999, no effect.
    virtual int fire(int argument);
    virtual int isEditable() const;

    // The role registered under the name, or null; reports nothing.
    static BVRole* lookup(const BVStr& name);
    static BVTHash<BVRole>& registry();
    // Makes the registry and the eight roles when not made yet. Static
    // initialisation calls it; calling it again changes nothing.
    static void createRoles();

private:
    int editable_;
};

extern BVRole* roleNoRole;  // "no_role": reported for a variable without role
extern BVRole* roleIn;      // "in"
extern BVRole* roleOut;     // "out": calculated results
extern BVRole* roleSP;      // "s_p": values the user specifies (editable)
extern BVRole* roleCP;      // "c_p": values the program derives
extern BVRole* roleConst;   // "const": fixed identifiers saved with the project
extern BVRole* rolePref;    // "pref": preferences (editable)
extern BVRole* roleLoc;     // "loc": the master component template
