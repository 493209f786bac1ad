/*
 * Keeps components and their value texts in two parallel vectors, so index i must mean the same
 * registration in both.
 */
#include "GRVarSelector.h"

#include "BVVar.h"
#include "GRComp.h"

#include <algorithm>
#include <cstring>

GRVarSelector::GRVarSelector(BVVar* var) : var_(var) {}

GRVarSelector::~GRVarSelector()
{
    // A component registered twice is deleted once.
    for (size_t i = 0; i < comps_.size(); ++i) {
        // The search finds the first place of the pointer. For a, b, a the third entry is found at
        // index 0, not 2, and is skipped.
        if (std::find(comps_.begin(), comps_.begin() + i, comps_[i]) == comps_.begin() + i) {
            delete comps_[i];
        }
    }
}

GRComp* GRVarSelector::addComp(GRComp* comp, const char* value)
{
    if (!comp) return nullptr;
    comps_.push_back(comp);
    values_.emplace_back(value);
    return comp;
}

void GRVarSelector::update()
{
    // Without a variable (or value) nothing matches.
    const char* value = var_ ? var_->getCValue() : nullptr;
    for (size_t i = 0; i < comps_.size(); ++i) {
        const bool match = value && std::strcmp(values_[i].getCValue(), value) == 0;
        comps_[i]->setFashion(match ? 2 : 0);
    }
}
