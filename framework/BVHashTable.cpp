/*
 * Keeps untyped pointers under text keys in a Tcl string hash table. Null and empty keys are
 * turned away before they reach Tcl, which hashes the characters of the key. Building the first
 * table also routes Tcl panics for the whole process to a handler that ends the program. Values
 * are bare pointers, so an entry does not keep its object alive.
 */
#include "BVHashTable.h"

#include "BVErrZel.h"

#include <tcl.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Tcl's own panic messages arrive as a format with its arguments.
[[noreturn]] __attribute__((format(printf, 1, 2))) void hashPanic(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    // The measuring call uses up args, so the second formatting pass needs its own copy.
    std::va_list again;
    va_copy(again, args);
    const int needed = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::vector<char> message(needed > 0 ? static_cast<std::size_t>(needed) + 1 : 1, '\0');
    if (needed > 0) std::vsnprintf(message.data(), message.size(), format, again);
    va_end(again);
    std::fputs("TCHASH PANIC: ", stdout);
    std::fputs(message.data(), stdout);
    std::fflush(stdout);
    std::exit(EXIT_FAILURE);
}

// Tcl holds one panic procedure per process, so the flag lets later tables skip the call.
void installPanicHandler()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    Tcl_SetPanicProc(hashPanic);
}

bool isEmptyKey(const char* key) { return key == nullptr || key[0] == '\0'; }

} // namespace

BVHashTable::BVHashTable() : table_(new Tcl_HashTable)
{
    installPanicHandler();
    Tcl_InitHashTable(table_, TCL_STRING_KEYS);
}

BVHashTable::~BVHashTable()
{
    clear();
    // Frees Tcl's bucket storage only; the table struct came from new and is deleted separately.
    Tcl_DeleteHashTable(table_);
    delete table_;
}

void* BVHashTable::add(void* value, const char* key)
{
    if (isEmptyKey(key))
        return bvFatal("BVHashTable::add", "--->BVHashxTable::add: Null key or key==\"\"\n");
    int isNew = 0;
    // For a key already present Tcl returns the existing entry with isNew 0; returning before the
    // value is set keeps the first one.
    Tcl_HashEntry* entry = Tcl_CreateHashEntry(table_, key, &isNew);
    if (!isNew) return bvWarning("BVTHash::add", "Duplicate hash key: %s\n", key);
    Tcl_SetHashValue(entry, value);
    return value;
}

void* BVHashTable::find(const char* key) const
{
    if (isEmptyKey(key)) return nullptr;
    Tcl_HashEntry* entry = Tcl_FindHashEntry(table_, key);
    return entry ? Tcl_GetHashValue(entry) : nullptr;
}

void* BVHashTable::remove(const char* key)
{
    if (isEmptyKey(key)) return nullptr;
    Tcl_HashEntry* entry = Tcl_FindHashEntry(table_, key);
    if (!entry) return nullptr;
    // Read first, because deleting frees the entry.
    void* value = Tcl_GetHashValue(entry);
    Tcl_DeleteHashEntry(entry);
    return value;
}

int BVHashTable::count() const { return table_->numEntries; }

void BVHashTable::clear()
{
    Tcl_HashSearch search;
    // Deleting the entry just returned is safe during a search.
    for (Tcl_HashEntry* entry = Tcl_FirstHashEntry(table_, &search); entry;
         entry = Tcl_NextHashEntry(&search))
        Tcl_DeleteHashEntry(entry);
}
