/*
 * Keeps object pointers in one contiguous array, in order and without gaps. Slots from 0 to count_
 * - 1 are in use, and insert and remove shift the tail to keep it so. append goes through insert,
 * and removeValue through find and remove, so growth and shifting each have a single place.
 * Methods that take an index pass inRange before they touch the array.
 */
#include "BVVector.h"

#include <cstdio>

namespace {
constexpr int INITIAL_CAPACITY = 5;
constexpr int GROWTH_PERCENT = 30;
} // namespace

BVVector::BVVector() : data_(new BVObject*[INITIAL_CAPACITY]()), capacity_(INITIAL_CAPACITY) {}

// Empties from the end, so no element has to be shifted. The pointed-to objects are left alive;
// just the array is freed.
BVVector::~BVVector()
{
    while (count_ > 0) remove(count_ - 1);
    delete[] data_;
}

// The limit is exclusive and chosen by the caller. insert passes count_ + 1 to allow a place after
// the last element: with three elements, index 3 is valid for insert but not for getAt.
bool BVVector::inRange(int index, int limit, const char* method)
{
    if (index >= 0 && index < limit) return true;
    dump();
    std::printf("  --> Size = %d, index = %d\n", limit, index);
    std::fflush(stdout);
    fatal(method, "Index outside range");
    return false;
}

BVObject* BVVector::append(BVObject* element) { return insert(element, count()); }

BVObject* BVVector::insert(BVObject* element, int index)
{
    if (!inRange(index, count_ + 1, "insert")) return nullptr;
    if (count_ >= capacity_) {
        // Integer arithmetic that adds a fixed step as well as a percentage: capacity 5 becomes 11
        // * 130 / 100 = 14, then 20 * 130 / 100 = 26.
        const int bigger = (capacity_ + INITIAL_CAPACITY + 1) * (GROWTH_PERCENT + 100) / 100;
        BVObject** fresh = new BVObject*[bigger]();
        for (int i = 0; i < count_; ++i) fresh[i] = data_[i];
        delete[] data_;
        data_ = fresh;
        capacity_ = bigger;
    }
    // Runs from the top down, so each pointer is moved before its slot is overwritten.
    for (int i = count_; i > index; --i) data_[i] = data_[i - 1];
    data_[index] = element;
    ++count_;
    return element;
}

BVObject* BVVector::setAt(BVObject* element, int index)
{
    if (!inRange(index, count_, "setAt")) return nullptr;
    data_[index] = element;
    return element;
}

BVObject* BVVector::getAt(int index)
{
    if (!inRange(index, count_, "getAt")) return nullptr;
    return data_[index];
}

int BVVector::indexOf(const BVObject* element) const
{
    for (int i = 0; i < count_; ++i)
        if (data_[i] == element) return i;
    return -1;
}

BVObject* BVVector::removeValue(BVObject* element)
{
    // A null argument counts as absent, even if the vector holds null elements. Otherwise the
    // first match alone is removed.
    if (!element) return nullptr;
    const int index = find(element);
    return index < 0 ? nullptr : remove(index);
}

BVObject* BVVector::remove(int index)
{
    if (!inRange(index, count_, "remove")) return nullptr;
    BVObject* removed = data_[index];
    for (int i = index; i < count_ - 1; ++i) data_[i] = data_[i + 1];
    --count_;
    return removed;
}

int BVVector::find(const BVObject* element) const { return indexOf(element); }

void BVVector::clear() { count_ = 0; }

void BVVector::deleteAll()
{
    // Every element must be a distinct object made with new. Null slots do no harm.
    for (int i = 0; i < count_; ++i) delete data_[i];
    count_ = 0;
}

int BVVector::count() const { return count_; }

void BVVector::dump() const
{
    std::printf("Hei, this is BVVector, size=%d\n", count_);
    for (int i = 0; i < count_; ++i)
        std::printf("  %d: %s\n", i, data_[i] ? data_[i]->getCValue() : "(null)");
    std::fflush(stdout);
}
