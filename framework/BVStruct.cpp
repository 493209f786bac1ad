/*
 * Keeps the fields of a structure in two containers that must agree: a hash table for finding them
 * by name and a list for their order. addVar enters a field in both and removeField takes it out
 * of both. Copying, comparing, assigning and printing walk the list and call the same method on
 * each field, so nested structures are handled by recursion. Dotted paths are resolved one name at
 * a time through lookupField.
 */
#include "BVStruct.h"

#include "BVErrZel.h"
#include "BVShell.h"
#include "BVVarType.h"

#include <cstring>

namespace {

BVVarType* structType()
{
    // This runs for each structure made, before the type pointer is read, so it has to tolerate
    // repeated calls.
    BVVarType::createBuiltinTypes();
    return bvTypeStruct;
}

} // namespace

BVStruct::BVStruct(BVStruct* parent, BVRole* role, const BVStr& identifier,
                   const BVStr& description)
    : BVVar(parent, structType(), role, identifier, description, "STRUCT"), prototype_(this)
{
}

BVStruct::~BVStruct()
{
    // The fields are deleted while the table and the list still exist, because a field being
    // destroyed reaches back into them.
    while (fieldList_.count() > 0) {
        const int before = fieldList_.count();
        BVVar* last = fieldList_.last();
        delete last;  // takes itself out of the table and the list
        // Without this, a field that had not left the list would be deleted a second time on the
        // next pass.
        if (fieldList_.count() == before) fieldList_.pop();
    }
    fieldTable_.clear();
}

int BVStruct::classId() const { return BV_STRUCT; }

BVVar* BVStruct::copyVar(BVStruct* newParent, const BVStr& identifier)
{
    // A copy placed within this structure would be one of its own fields,
    // and copying the fields would copy the copy again without end.
    if (holds(placeOf(newParent, identifier))) {
        fatal("copyVar", "A copy cannot be placed inside the structure it copies: %s",
              identifier.getCValue());
        return nullptr;
    }
    BVStruct* copy = new BVStruct(newParent, ownRole(), identifier, BVStr());
    const int count = fieldList_.count();
    for (int i = 0; i < count; ++i) {
        BVVar* field = fieldList_[i];
        // The field's copy joins the new structure through the parent argument, so the returned
        // pointer is not needed.
        field->copyVar(copy, field->getShortName());
    }
    // This replaces the reference to itself set by the constructor. If B is copied from an
    // original A and C from B, the prototype of C is A, not B.
    copy->prototype_ = prototype_;
    copy->shareDescription(this);
    copy->setFlags(getFlags());
    // Set last, so the copy starts at 0 whatever the steps above did to the count.
    copy->setChangeCount(0);
    return copy;
}

BVStruct* BVStruct::placeOf(BVStruct* parent, const BVStr& identifier)
{
    const char* text = identifier.getCValue();
    BVStruct* place = parent;
    // Only names before the last dot are followed: "a.b.x" looks up "a" in the parent, then "b" in
    // that, and returns b without looking for "x". A missing name or a field that is no structure
    // makes place null and ends the loop.
    for (const char* dot; place && (dot = std::strchr(text, '.')) != nullptr; text = dot + 1) {
        BVStr head;
        // appendUpTo() takes the index of the last character, hence the 1 less than the length of
        // the name.
        if (dot > text) head.appendUpTo(text, static_cast<int>(dot - text) - 1);
        BVVar* field = place->lookupField(head, 0);
        place = field && field->classId() == BV_STRUCT ? static_cast<BVStruct*>(field) : nullptr;
    }
    return place;
}

bool BVStruct::holds(const BVStruct* other) const
{
    // The walk goes from the other structure up through its parents; null has none, so the answer
    // is false.
    for (const BVStruct* s = other; s; s = s->getParent()) {
        if (s == this) return true;
    }
    return false;
}

int BVStruct::sameKind(BVVar* other)
{
    if (!BVVar::sameKind(other)) return 0;
    // The cast relies on the base check above having matched the two as structures.
    BVStruct* that = static_cast<BVStruct*>(other);
    if (that->fieldList_.count() != fieldList_.count()) return 0;
    for (int i = 0; i < fieldList_.count(); ++i) {
        BVVar* mine = fieldList_[i];
        // Fields are paired by position, so the same fields in another order do not match.
        BVVar* theirs = that->fieldList_[i];
        if (std::strcmp(mine->getShortName(), theirs->getShortName()) != 0) return 0;
        if (!mine->sameKind(theirs)) return 0;
    }
    return 1;
}

BVVar* BVStruct::assignSilent(BVVar* other)
{
    if (other == this) fatal("assignSilent", "Cannot assign to itself");
    // The whole comparison, nested fields included, comes before the first assignment, so a
    // mismatch deep inside leaves every field as it was.
    if (!sameKind(other)) return nullptr;
    BVStruct* that = static_cast<BVStruct*>(other);
    for (int i = 0; i < fieldList_.count(); ++i) fieldList_[i]->assignSilent(that->fieldList_[i]);
    return this;
}

BVVar* BVStruct::copyFlags(BVVar* other)
{
    if (!sameKind(other)) return nullptr;
    // The flags word of this structure itself stays unchanged.
    setFieldFlags(other->getFlags());
    return this;
}

void BVStruct::print(std::FILE* stream, int indent)
{
    for (int i = 0; i < indent; ++i) std::fputs("  ", stream);
    std::fprintf(stream, "%s(%d) %s\n", getName(), fieldList_.count(), getCValue());
    std::fflush(stream);
    for (int i = 0; i < fieldList_.count(); ++i) fieldList_[i]->print(stream, indent + 1);
}

BVStruct* BVStruct::getPrototype() const { return prototype_; }

BVVar* BVStruct::lookupPath(const BVStr& path)
{
    const char* text = path.getCValue();
    const char* dot = std::strchr(text, '.');
    BVStr head;
    if (dot) {
        if (dot > text) head.appendUpTo(text, static_cast<int>(dot - text) - 1);
    } else {
        head.assign(text);
    }
    BVVar* field = lookupField(head, 0);
    if (!field || !dot) return field;
    if (field->classId() != BV_STRUCT) {
        // The path names nothing: a field that is no structure has no fields.
        rsrcAskExit("BVStruct::lookupPath:SEVERE WARNING, not struct: %s\n", text);
        return nullptr;
    }
    // Each level strips one name: for "a.b.c" this structure finds "a" and hands "b.c" to that
    // field.
    return static_cast<BVStruct*>(field)->lookupPath(BVStr(dot + 1));
}

BVVar* BVStruct::lookupField(const BVStr& name) { return lookupField(name, 0); }

BVVar* BVStruct::lookupField(const BVStr& name, int mustExist)
{
    BVVar* field = fieldTable_.find(name);
    if (!field && mustExist) fatal("lookupField", "Unknown field: %s.%s", getName(), name.getCValue());
    return field;
}

BVVar* BVStruct::findField(const char* name) const { return fieldTable_.findText(name ? name : ""); }

const char* BVStruct::getFieldValue(const BVStr& name)
{
    BVVar* field = lookupField(name, 1);
    // lookupField() can still return null after reporting a missing field, so the pointer is
    // tested again.
    return field ? field->getCValue() : "";
}

int BVStruct::getFieldCount() const { return fieldList_.count(); }

BVVar* BVStruct::getFieldAt(int index) const
{
    if (index < 0 || index >= fieldList_.count()) return nullptr;
    return fieldList_[index];
}

BVList<BVVar*>& BVStruct::appendFieldsTo(BVList<BVVar*>& list) const
{
    // Only pointers are added; the fields remain owned by this structure.
    for (int i = 0; i < fieldList_.count(); ++i) list.append(fieldList_[i]);
    return list;
}

int BVStruct::setFieldFlags(int flags)
{
    for (int i = 0; i < fieldList_.count(); ++i) fieldList_[i]->setFlags(flags);
    return fieldList_.count();
}

int BVStruct::addVar(BVVar* variable)
{
    // The short name becomes the key and must not change while the field is entered, because
    // removeField looks it up by the name it has then.
    const char* name = variable->getShortName();
    if (lookupField(name, 0)) {
        if (std::strncmp(name, "MODEL_", 6) != 0)
            rsrcAskExit("addVar: Duplicate variable name %s", name);
        // Neither container has been touched, so this structure does not own a refused variable.
        return 0;
    }
    fieldTable_.add(variable, name);
    fieldList_.append(variable);
    return 1;
}

void BVStruct::removeField(BVVar* variable)
{
    const BVStr name(variable->getShortName());
    // A refused duplicate can bear the name of a field that was entered. Comparing the pointers
    // keeps its removal from dropping the table entry of that other field.
    if (fieldTable_.find(name) == variable) fieldTable_.remove(name);
    fieldList_.removeValue(variable);
}

BVStruct* BVStruct::cast(BVVar* variable)
{
    if (!variable) return nullptr;
    if (variable->classId() == BV_STRUCT) return static_cast<BVStruct*>(variable);
    variable->fatal("cast", "Cast error to BV_STRUCT");
    return nullptr;
}

BVStruct* BVStruct::lookupGlobal(const BVStr& path)
{
    // The base class search can find a variable of another class, so the class id is checked
    // before the cast.
    BVVar* found = BVVar::lookupGlobal(path, 0);
    if (!found) return nullptr;
    if (found->classId() == BV_STRUCT) return static_cast<BVStruct*>(found);
    rsrcAskExit("BVStruct::lookupGlobal: Illegal parent type: %s", path.getCValue());
    return nullptr;
}
