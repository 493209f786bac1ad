/*
 * Passes calls on to the registry last installed, or to a shared object that does nothing while
 * none is.
 */
#include "BVTextObjectRegistry.h"

BVTextObjectRegistry::~BVTextObjectRegistry() = default;

namespace {

class NoTextObjects : public BVTextObjectRegistry {
public:
    void forgetVar(BVVar* /*variable*/) override {}
};

NoTextObjects& noTextObjects()
{
    // Never deleted, so destructors that run late in program exit can still call it.
    static NoTextObjects* none = new NoTextObjects;
    return *none;
}

BVTextObjectRegistry* installed = nullptr;

} // namespace

BVTextObjectRegistry* bvTextObjects() { return installed ? installed : &noTextObjects(); }

BVTextObjectRegistry* bvSetTextObjects(BVTextObjectRegistry* registry)
{
    BVTextObjectRegistry* previous = bvTextObjects();
    installed = registry;
    return previous;
}
