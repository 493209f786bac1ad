// The global scope "GLOBAL", the lookups by path from it and the listing of
// the whole tree.
#include "BVErrZel.h"
#include "BVRole.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "BVVarType.h"

namespace {

// Root of the tree, shared by the functions below; null until createGlobalScope has run, and not
// reset afterwards.
BVStruct* globalScope = nullptr;

} // namespace

void BVVar::createGlobalScope()
{
    if (globalScope) return;
    // Types and roles come first, since the structure made below is given roleNoRole.
    BVVarType::createBuiltinTypes();
    BVRole::createRoles();
    globalScope = new BVStruct(nullptr, roleNoRole, "GLOBAL", "The global scope");
}

BVStruct* BVVar::getGlobalScope() { return globalScope; }

BVVar* BVVar::lookupGlobal(const BVStr& path, int mustExist)
{
    // Before the scope exists every path counts as unknown, which is why the report below uses the
    // free function and not a method of the scope.
    BVVar* found = globalScope ? globalScope->lookupPath(path) : nullptr;
    if (!found && mustExist) bvFatal("BVVar::lookupGlobal", "Unknown variable: %s", path.getCValue());
    return found;
}

namespace {

// The variable at the path, or null after the warning of the named lookup.
BVVar* lookupOrWarn(const BVStr& path, const char* method)
{
    BVVar* found = BVVar::lookupGlobal(path, 0);
    if (!found) {
        if (globalScope)
            globalScope->warning(method, "Unknown variable: \"%s\"\n", path.getCValue());
        else
            bvWarning(method, "Unknown variable: \"%s\"\n", path.getCValue());
    }
    return found;
}

} // namespace

const char* BVVar::lookupValue(const BVStr& path)
{
    BVVar* found = lookupOrWarn(path, "BVVar::lookupValue");
    // Null means an absent variable, whereas an empty value gives an empty text. For an array the
    // virtual call yields its fixed hint, not an element.
    return found ? found->getCValue() : nullptr;
}

const char* BVVar::lookupDescr(const BVStr& path)
{
    BVVar* found = lookupOrWarn(path, "BVVar::lookupDescr");
    return found ? found->getDescrDefault() : nullptr;
}

int BVVar::lookupValueInt(const BVStr& path)
{
    BVVar* found = lookupOrWarn(path, "BVVar::lookupValueInt");
    // A result of 0 may be a stored zero or a missing variable; only the warning tells them apart.
    return found ? found->getCValueInt() : 0;
}

double BVVar::lookupValueDouble(const BVStr& path)
{
    BVVar* found = lookupOrWarn(path, "BVVar::lookupValueDouble");
    return found ? found->getCValueDouble() : 0.0;
}

BVRole* BVVar::lookupRole(const BVStr& path)
{
    BVVar* found = lookupGlobal(path, 0);
    // Null can only mean a missing variable, because getRole answers roleNoRole for one without a
    // role.
    return found ? found->getRole() : nullptr;
}

BVVar* BVVar::setRoleByName(const BVStr& path, const BVStr& roleName)
{
    BVVar* found = lookupGlobal(path, 0);
    BVRole* role = BVRole::lookup(roleName);
    // An unknown role name leaves the old role in place, yet the variable is still returned, so a
    // non-null result does not prove that the role was set.
    if (found && role) found->setRole(role);
    return found;
}

void BVVar::printGlobals(std::FILE* stream)
{
    if (globalScope && stream) globalScope->print(stream, 0);
}
