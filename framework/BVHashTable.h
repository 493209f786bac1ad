// String-keyed hash tables of pointers over the Tcl hash functions.
//
// BVHashTable stores untyped pointers under text keys (copied into the
// table, compared byte for byte). A null or empty key is refused with a FATAL
// error record; adding under a key that is already present keeps the first
// value and writes a WARNING record "Duplicate hash key: <key>". BVTHash is
// the typed form. Neither owns the objects its values point to.
//
// A panic inside the Tcl hash functions prints "TCHASH PANIC: <message>" on
// standard output and ends the program with a failure status.
#pragma once

#include "BVStr.h"

struct Tcl_HashTable;

class BVHashTable {
public:
    BVHashTable();
    BVHashTable(const BVHashTable&) = delete;
    BVHashTable& operator=(const BVHashTable&) = delete;
    virtual ~BVHashTable();

    // Stores the value under the key and returns the value; for a refused or
    // duplicate key, returns the error record written instead (callers
    // normally ignore the result).
    virtual void* add(void* value, const char* key);
    // The value stored under the key; null when absent or for a null or "" key.
    virtual void* find(const char* key) const;
    // Deletes the entry and returns its value; null when absent or for a null or "" key.
    virtual void* remove(const char* key);
    virtual int count() const;
    // Deletes every entry; the values are not touched.
    virtual void clear();

private:
    Tcl_HashTable* table_;
};

template <class T>
class BVTHash {
public:
    BVTHash() = default;
    BVTHash(const BVTHash&) = delete;
    BVTHash& operator=(const BVTHash&) = delete;
    virtual ~BVTHash() { clear(); }

    virtual void* add(T* element, const BVStr& key)
    {
        return table_.add(const_cast<void*>(static_cast<const void*>(element)), key.getCValue());
    }
    virtual T* find(const BVStr& key) const { return static_cast<T*>(table_.find(key.getCValue())); }
    // The same for a key given as a plain text, without a text object of it.
    T* findText(const char* key) const { return static_cast<T*>(table_.find(key)); }
    virtual T* remove(const BVStr& key) { return static_cast<T*>(table_.remove(key.getCValue())); }
    virtual void clear() { table_.clear(); }

    T* lookup(const BVStr& key) const
    {
        const BVStr copy(key);
        return find(copy);
    }
    int count() const { return table_.count(); }

private:
    BVHashTable table_;
};
