// BVStruct: a variable that holds named fields, each a variable in its turn
// (int, double, text, enumeration, array or structure). Fields are found by
// name through a hash table and kept in the order they were added; names are
// unique within a structure and compared exactly. The structure owns its
// fields and deletes them, last first; a field deleted any other way takes
// itself out.
//
// A structure made directly is its own prototype; a copy (copyVar) keeps the
// prototype of the structure it was copied from. The value text of a
// structure is "STRUCT".
#pragma once

#include "BVHashTable.h"
#include "BVList.h"
#include "BVVar.h"

class BVStruct : public BVVar {
public:
    BVStruct(BVStruct* parent, BVRole* role, const BVStr& identifier, const BVStr& description);
    // Deletes the fields from the last to the first.
    ~BVStruct() override;

    int classId() const override;

    // A new structure under the new parent with copies of every field, in
    // order; it shares this one's prototype, description object and flags.
    // A copy whose place lies within this structure is refused (FATAL, null):
    // it would copy itself without end.
    BVVar* copyVar(BVStruct* newParent, const BVStr& identifier) override;
    // The structure a variable made under the parent with that identifier
    // goes into: the parent itself, or for a dotted identifier the structure
    // its leading names lead to from the parent; null when they lead to none.
    static BVStruct* placeOf(BVStruct* parent, const BVStr& identifier);
    // True when the other structure is this one or lies within it.
    bool holds(const BVStruct* other) const;
    // 1 when the other is a structure with fields of the same names and
    // kinds in the same order.
    int sameKind(BVVar* other) override;
    // Field-by-field assignment from a structure of the same kind; null and
    // no change otherwise.
    BVVar* assignSilent(BVVar* other) override;
    // Sets the flags word of every field to the other's own flags word, when
    // of the same kind; null otherwise.
    BVVar* copyFlags(BVVar* other) override;
    // "<path>(<field count>) STRUCT", then every field one level deeper.
    void print(std::FILE* stream, int indent) override;

    virtual BVStruct* getPrototype() const;
    // The variable at a dotted path below this structure, or null. A path
    // that runs through a field that is no structure is refused with the exit
    // question and gives null.
    virtual BVVar* lookupPath(const BVStr& path);
    virtual BVVar* lookupField(const BVStr& name);
    // The field of that name or null; with mustExist a missing one is reported.
    virtual BVVar* lookupField(const BVStr& name, int mustExist);
    // The field of that name or null, looked up without a text object of the
    // name (for the calculation's many lookups); nothing is reported.
    BVVar* findField(const char* name) const;
    // The value text of the named field; a missing field is reported and
    // gives "".
    virtual const char* getFieldValue(const BVStr& name);
    virtual int getFieldCount() const;
    // The field at a position in the order of addition; null outside 0 .. count - 1.
    virtual BVVar* getFieldAt(int index) const;
    // Appends every field, in order, to the list and returns it.
    virtual BVList<BVVar*>& appendFieldsTo(BVList<BVVar*>& list) const;
    // Sets the flags word of every field (not of fields of fields); returns
    // the number of fields.
    virtual int setFieldFlags(int flags);
    // Enters a new field; 1 when entered. A name the structure holds already
    // is refused (0) and, unless it begins with "MODEL_", raises the exit
    // question "addVar: Duplicate variable name <name>".
    virtual int addVar(BVVar* variable);

    // The variable as a structure; null for null. Any other variable is
    // reported (FATAL "Cast error to BV_STRUCT") and gives null.
    static BVStruct* cast(BVVar* variable);
    // The structure at the path from the global scope; null when nothing has
    // the path. A variable of another class raises the exit question
    // "BVStruct::lookupGlobal: Illegal parent type: <path>" and gives null.
    static BVStruct* lookupGlobal(const BVStr& path);

private:
    friend class BVVar;
    // Takes a field out of the table and the list (the table only when it
    // holds this very variable under the name).
    void removeField(BVVar* variable);

    BVTHash<BVVar> fieldTable_;
    BVList<BVVar*> fieldList_;
    BVStruct* prototype_;
};
