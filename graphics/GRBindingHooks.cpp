/*
 * Keeps one program-wide hooks object that can be swapped, and falls back to a do-nothing instance
 * while none is installed, so callers use the answer without a null test.
 */
#include "GRBindingHooks.h"

namespace {

GRBindingHooks*& installed()
{
    static GRBindingHooks* hooks = nullptr;
    return hooks;
}

GRBindingHooks& inert()
{
    static GRBindingHooks* none = new GRBindingHooks;  // never destroyed: used until exit
    return *none;
}

}  // namespace

GRBindingHooks::~GRBindingHooks() = default;

void GRBindingHooks::attachToCanvas(GRComp*) {}

void GRBindingHooks::detachFromCanvas(GRComp*) {}

void GRBindingHooks::detachComp(GRComp*) {}

GRBinding* GRBindingHooks::makeTextBinding(GRComp*, const char*)
{
    return nullptr;
}

GRBinding* GRBindingHooks::makeEditBinding(GRComp*, BVVar*, const char*)
{
    return nullptr;
}

GRBinding* GRBindingHooks::makeButtonBinding(GRComp*, BVAction*, const char*)
{
    return nullptr;
}

GRBindingHooks* grBindingHooks()
{
    GRBindingHooks* hooks = installed();
    return hooks ? hooks : &inert();
}

GRBindingHooks* grSetBindingHooks(GRBindingHooks* hooks)
{
    // Read before the write and through the fallback, so the first installation answers the
    // do-nothing object instead of null.
    GRBindingHooks* previous = grBindingHooks();
    installed() = hooks;
    return previous;
}
