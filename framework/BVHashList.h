// BVHashList: an ordered dictionary of pointers, a BVList and a BVTHash kept
// side by side: elements are found by key and walked in insertion order.
//
// Adding under a key that is already present writes the hash's duplicate-key
// WARNING and keeps the first element findable, while the new element is
// appended to the list as well. An element added with a null or empty key is
// in the list only. The elements are never deleted by the list.
#pragma once

#include "BVHashTable.h"
#include "BVList.h"

template <class T>
class BVHashList {
public:
    BVHashList() = default;
    BVHashList(const BVHashList&) = delete;
    BVHashList& operator=(const BVHashList&) = delete;
    virtual ~BVHashList() { hash_.clear(); }

    virtual T* add(T* element, const BVStr& key)
    {
        hash_.add(element, key);
        list_.append(element);
        return element;
    }
    virtual T* find(const BVStr& key) const { return hash_.find(key); }
    // Removes the element stored under the key from the hash and from the
    // list and returns it; null, and no change, when the key is absent.
    virtual T* remove(const BVStr& key)
    {
        T* element = hash_.remove(key);
        if (element) list_.removeValue(element);
        return element;
    }
    // Takes the element out of the list, and its key out of the hash when the
    // hash holds that very element under the key (a later element added under
    // a key already present is in the list only). The element itself stays.
    virtual void removeElement(T* element, const BVStr& key)
    {
        if (hash_.find(key) == element) hash_.remove(key);
        list_.removeValue(element);
    }
    virtual void clear()
    {
        hash_.clear();
        list_.clear();
    }
    virtual T* getAt(int index) const { return list_.getAt(index); }
    virtual T* last() const { return list_.last(); }
    virtual T* first() const { return list_.first(); }
    virtual int count() const { return list_.count(); }

    T* operator[](int index) const { return list_.getAt(index); }
    T* lookup(const BVStr& key) const { return find(key); }

private:
    BVList<T*> list_;
    BVTHash<T> hash_;
};
