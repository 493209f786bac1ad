// GRVarSelector: shows which of several components stands for the present
// value of a variable. Each component is registered with a value text;
// update() selects (fashion 2) every component whose text equals the
// variable's value exactly, byte for byte, and enables (fashion 0) all
// others. It does not redraw. The application start makes one over the
// task and one over the plant type, whose buttons it registers.
//
// The selector owns the registered components: destroying it deletes them
// (each leaves its group).
#pragma once

#include "BVObject.h"
#include "BVStr.h"

#include <vector>

class BVVar;
class GRComp;

class GRVarSelector : public BVObject {
public:
    // The variable is not owned.
    explicit GRVarSelector(BVVar* var);
    ~GRVarSelector() override;

    // Registers the component with a copy of the value text (null means
    // empty); answers the component. Several may share a text.
    virtual GRComp* addComp(GRComp* comp, const char* value);
    virtual void update();

    int count() const { return static_cast<int>(comps_.size()); }

private:
    std::vector<GRComp*> comps_;
    std::vector<BVStr> values_;
    BVVar* var_;
};
