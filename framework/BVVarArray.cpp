/*
 * Keeps the texts of an array in a list of its own, while the value text inherited from BVVar
 * holds only a placeholder. The single-value calls answer with a fixed text or a FATAL record, so
 * callers reach the elements by index. Copying and assigning go through the list text by text, so
 * two arrays never share elements.
 */
#include "BVVarArray.h"

#include "BVErrZel.h"
#include "BVStruct.h"

BVVarArray::BVVarArray(BVStruct* parent, BVVarType* type, BVRole* role, const BVStr& identifier,
                       const BVStr& description)
    : BVVar(parent, type, role, identifier, description, "***BVVarArray***")
{
}

BVVarArray::~BVVarArray() = default;

int BVVarArray::classId() const { return BV_VARARRAY; }

const char* BVVarArray::getCValue() const { return "Use getCValueAt for arrays"; }

BVVar* BVVarArray::copyVar(BVStruct* newParent, const BVStr& identifier)
{
    // The description is left empty because a text here would be entered under the copy's own
    // path; shareDescription below hands over the source's object instead.
    BVVarArray* copy = new BVVarArray(newParent, getType(), ownRole(), identifier, BVStr());
    for (int i = 0; i < elements_.count(); ++i) copy->elements_.append(elements_[i]);
    copy->shareDescription(this);
    copy->setFlags(getFlags());
    copy->setChangeCount(0);
    return copy;
}

int BVVarArray::sameKind(BVVar* other) { return BVVar::sameKind(other); }

BVVar* BVVarArray::assignSilent(BVVar* other)
{
    // This test must come before the clear below, which would otherwise empty the source as well.
    if (other == this) {
        fatal("assignSilent", "Cannot assign to itself");
        return this;
    }
    // Equal class ids make the cast below valid, and refusing before the clear keeps the old
    // elements.
    if (!sameKind(other)) return nullptr;
    const BVVarArray* that = static_cast<const BVVarArray*>(other);
    elements_.clear();
    for (int i = 0; i < that->elements_.count(); ++i) elements_.append(that->elements_[i]);
    return this;
}

int BVVarArray::setCValue(const BVStr& /*text*/)
{
    fatal("setCValue", "Use setValueAt for arrays");
    return 0;
}

const char* BVVarArray::getCValueAt(int index) const
{
    if (index < 0 || index >= elements_.count()) return "";
    return elements_[index].getCValue();
}

int BVVarArray::setValueAt(const BVStr& text, int index)
{
    if (index < 0) return 0;
    while (elements_.count() < index + 1) elements_.append(BVStr());
    // With 2 elements and index 4, the loop appends three empty texts, and the last of the five is
    // replaced here.
    elements_.setAt(index, text);
    return 0;
}

int BVVarArray::append(const BVStr& text)
{
    elements_.append(text);
    return 0;
}

int BVVarArray::insertAt(const BVStr& text, int index)
{
    elements_.insertAt(text, index);
    return 0;
}

int BVVarArray::getCount() const { return elements_.count(); }

void BVVarArray::clear() { elements_.clear(); }

BVVarArray* BVVarArray::lookupGlobal(const BVStr& path)
{
    BVVar* found = BVVar::lookupGlobal(path, 0);
    if (!found) return nullptr;
    if (found->classId() == BV_VARARRAY) return static_cast<BVVarArray*>(found);
    // Something was found, so the global scope exists.
    BVVar::getGlobalScope()->fatal("BVVarArray::lookupGlobal", "Not found:%s", path.getCValue());
    return nullptr;
}
