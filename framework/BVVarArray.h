// BVVarArray: a variable that holds a list of value texts instead of one, all
// of the variable's type. It starts empty and grows as elements are set; the
// elements are not tested against the type or the bounds, and no element
// operation marks the variable changed or fires its change action.
//
// The single value text has no meaning for an array: reading it gives "Use
// getCValueAt for arrays", writing it is an error.
#pragma once

#include "BVList.h"
#include "BVVar.h"

class BVVarArray : public BVVar {
public:
    BVVarArray(BVStruct* parent, BVVarType* type, BVRole* role, const BVStr& identifier,
               const BVStr& description);
    ~BVVarArray() override;

    int classId() const override;
    const char* getCValue() const override;

    // A new array with copies of the elements, the same type, role,
    // description object and flags.
    BVVar* copyVar(BVStruct* newParent, const BVStr& identifier) override;
    // Same class id and same type.
    int sameKind(BVVar* other) override;
    // Takes over the other's elements; null and no change when not of the
    // same kind.
    BVVar* assignSilent(BVVar* other) override;
    // Refused (FATAL "Use setValueAt for arrays"); returns 0.
    int setCValue(const BVStr& text) override;

    // The element at the position; "" outside 0 .. count - 1.
    virtual const char* getCValueAt(int index) const;
    // Stores the text at the position (0 or more), appending empty texts up to
    // it first; a negative position stores nothing. Returns 0.
    virtual int setValueAt(const BVStr& text, int index);
    virtual int append(const BVStr& text);
    // Inserts at the position clamped to 0 .. count; returns 0.
    virtual int insertAt(const BVStr& text, int index);
    virtual int getCount() const;
    virtual void clear();

    // The array at the path from the global scope; null without report when
    // nothing has the path; a variable of another class is reported (FATAL
    // "Not found:<path>") and gives null.
    static BVVarArray* lookupGlobal(const BVStr& path);

private:
    BVList<BVStr> elements_;
};
