/*
 * Builds the eight shared roles once and keeps them findable by name. createRoles() fills the
 * global pointers while the constructor enters each object into the registry. lookup() runs
 * createRoles() first, so it works even during another unit's static initialisation.
 */
#include "BVRole.h"

BVRole* roleNoRole = nullptr;
BVRole* roleIn = nullptr;
BVRole* roleOut = nullptr;
BVRole* roleSP = nullptr;
BVRole* roleCP = nullptr;
BVRole* roleConst = nullptr;
BVRole* rolePref = nullptr;
BVRole* roleLoc = nullptr;

BVRole::BVRole(const BVStr& name, int editable) : BVSymbol(name), editable_(0)
{
    registry().add(this, name);
    editable_ = editable;
}

BVRole::~BVRole() = default;

int BVRole::fire(int /*argument*/) { return -9999; }

int BVRole::isEditable() const { return editable_; }

BVTHash<BVRole>& BVRole::registry()
{
    // Never deleted, so the table outlives static objects that may still use it.
    static BVTHash<BVRole>* roles = new BVTHash<BVRole>;
    return *roles;
}

void BVRole::createRoles()
{
    // The first pointer stands for all eight; a second run would register duplicates.
    if (roleNoRole) return;
    registry();
    roleNoRole = new BVRole("no_role", 0);
    roleIn = new BVRole("in", 0);
    roleOut = new BVRole("out", 0);
    roleSP = new BVRole("s_p", 1);
    roleCP = new BVRole("c_p", 0);
    roleConst = new BVRole("const", 0);
    rolePref = new BVRole("pref", 1);
    roleLoc = new BVRole("loc", 0);
}

BVRole* BVRole::lookup(const BVStr& name)
{
    createRoles();
    return registry().lookup(name);
}

namespace {
// The roles exist before main() runs and before any variable is made.
const bool rolesMade = (BVRole::createRoles(), true);
} // namespace
