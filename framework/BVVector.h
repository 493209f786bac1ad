// BVVector: a framework object holding a growable array of object pointers
// with range-checked access. An index outside its range dumps the vector,
// prints the size and index, writes a FATAL error record "Index outside
// range" naming the vector, and the operation does nothing and returns null.
// It does not own its elements, except that deleteAll() deletes them.
#pragma once

#include "BVObject.h"

class BVVector : public BVObject {
public:
    BVVector();
    ~BVVector() override;

    virtual BVObject* append(BVObject* element);
    virtual BVObject* insert(BVObject* element, int index);  // 0 <= index <= count
    virtual BVObject* setAt(BVObject* element, int index);   // 0 <= index < count
    virtual BVObject* getAt(int index);
    virtual int indexOf(const BVObject* element) const;      // -1 when absent
    virtual BVObject* removeValue(BVObject* element);        // null when absent
    virtual BVObject* remove(int index);
    virtual int find(const BVObject* element) const;
    virtual void clear();
    virtual void deleteAll();
    virtual int count() const;
    // Prints the contents to standard output.
    virtual void dump() const;

    int capacity() const { return capacity_; }

private:
    bool inRange(int index, int limit, const char* method);

    BVObject** data_;
    int count_ = 0;
    int capacity_ = 5;
};
