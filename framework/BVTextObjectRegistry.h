// The canvas text objects that show a variable (its value, unit or label) are
// made by the graphics layer and refer to the variable they show. When a
// variable goes, every such text object must let go of it, so the variable's
// destructor tells the registry of live text objects.
//
// The framework reaches that registry only through bvTextObjects(). Until the
// graphics layer installs its own, a registry without text objects answers
// (there is nothing to detach). Tests install fakes the same way.
#pragma once

class BVVar;

class BVTextObjectRegistry {
public:
    virtual ~BVTextObjectRegistry();

    // Clears the bound variable of every live text object bound to the
    // variable; an unbound variable changes nothing. No result, no failure.
    virtual void forgetVar(BVVar* variable) = 0;
};

// The registry in use; never null.
BVTextObjectRegistry* bvTextObjects();
// Installs a registry (null restores the one without text objects); returns
// the previous one. The caller keeps ownership.
BVTextObjectRegistry* bvSetTextObjects(BVTextObjectRegistry* registry);
