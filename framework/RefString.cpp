/*
 * Shares text between handles by reference counting and copies it when a shared text is about to
 * change. A RefString points to a RefStringRep, which holds the buffer and the count; copying a
 * handle adds a reference, and the last release deletes the rep. Methods that modify text first
 * check whether the handle is the sole holder. File-wide counters and a table of the earliest reps
 * feed refStringDump. RefStringArray stores handles in blocks, so moving its items shares texts
 * instead of duplicating characters. The counts and counters are plain integers without locking,
 * so use from several threads needs outside synchronization.
 */
#include "RefString.h"

#include "BVUtil.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {
RefStringRep* registry[RefStringRep::REGISTRY_SLOTS] = {};
// Reps ever made; it does not go down, because it also hands out the slot numbers.
int totalCount = 0;
int liveCount = 0;
} // namespace

// ---------------------------------------------------------------------------
// RefStringRep
// ---------------------------------------------------------------------------

RefStringRep::RefStringRep(int size) : buffer_(static_cast<std::size_t>(size < 1 ? 1 : size), '\0')
{
    ++liveCount;
    // The slot is the creation number and is not reused. Reps numbered REGISTRY_SLOTS or higher
    // are counted but not listed.
    slot_ = totalCount++;
    if (slot_ < REGISTRY_SLOTS) registry[slot_] = this;
}

RefStringRep::~RefStringRep()
{
    --liveCount;
    // Clears the entry so that registered and refStringDump do not reach a deleted rep.
    if (slot_ < REGISTRY_SLOTS) registry[slot_] = nullptr;
}

RefStringRep* RefStringRep::fromText(const char* text)
{
    if (!text) text = "";
    const int length = static_cast<int>(std::strlen(text));
    auto* rep = new RefStringRep(length + 1);
    std::memcpy(rep->buffer(), text, static_cast<std::size_t>(length) + 1);
    rep->length_ = length;
    return rep;
}

// The buffer starts filled with zero characters, so it is a valid empty text before anything is
// copied in.
RefStringRep* RefStringRep::bySize(int size) { return new RefStringRep(size); }

void RefStringRep::release()
{
    // The rep may be gone after this, so a handle must replace its pointer or end its own life
    // right after calling release.
    if (--refCount_ < 1) delete this;
}

int RefStringRep::total() { return totalCount; }
int RefStringRep::live() { return liveCount; }

const RefStringRep* RefStringRep::registered(int slot)
{
    return (slot >= 0 && slot < REGISTRY_SLOTS) ? registry[slot] : nullptr;
}

// ---------------------------------------------------------------------------
// RefString
// ---------------------------------------------------------------------------

RefString::RefString() : rep_(RefStringRep::fromText("")) {}

RefString::RefString(const char* text) : rep_(RefStringRep::fromText(text)) {}

RefString::RefString(const char* text, int minimumSize)
{
    if (!text) text = "";
    const int needed = static_cast<int>(std::strlen(text)) + 1;
    // Takes the larger of the two sizes plus one: "abc" needs 4, so a minimum of 10 gives a buffer
    // of 11. The spare room lets later changes happen in place.
    rep_ = RefStringRep::bySize((minimumSize > needed ? minimumSize : needed) + 1);
    std::memcpy(rep_->buffer(), text, static_cast<std::size_t>(needed));
}

RefString::RefString(const RefString& other) : rep_(other.rep_) { rep_->addRef(); }

RefString& RefString::operator=(const RefString& other)
{
    // Handles that already share the rep need no change in the count.
    if (this == &other || rep_ == other.rep_) return *this;
    rep_->release();
    rep_ = other.rep_;
    rep_->addRef();
    return *this;
}

RefString::~RefString() { rep_->release(); }

void RefString::assign(const char* text)
{
    if (!text) text = "";
    const std::size_t length = std::strlen(text);
    const int needed = static_cast<int>(length) + 1;
    // Writing in place is allowed just for a sole holder, since other handles would see the
    // change. memmove is used because the text may be part of this same buffer.
    if (rep_->refCount() < 2 && rep_->size() >= needed) {
        std::memmove(rep_->buffer(), text, length + 1);
        return;
    }
    RefStringRep* fresh = RefStringRep::bySize(needed);
    std::memcpy(fresh->buffer(), text, length + 1);
    // Released after the copy, because the text may point into the old buffer.
    rep_->release();
    rep_ = fresh;
}

void RefString::assignInt(int value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    assign(text);
}

void RefString::assignDouble(double value)
{
    char text[64];
    // %g keeps six significant digits, so 1234567 becomes 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", value);
    assign(text);
}

void RefString::append(const RefString& other) { append(other.getCValue()); }

void RefString::append(const char* text)
{
    if (!text) text = "";
    // Both lengths are measured before anything is written, which makes appending a handle to
    // itself work.
    const std::size_t current = std::strlen(rep_->buffer());
    const std::size_t add = std::strlen(text);
    const int needed = static_cast<int>(current + add) + 1;
    if (rep_->refCount() < 2 && rep_->size() >= needed) {
        std::memmove(rep_->buffer() + current, text, add);
        // The terminator is set separately, because when the text is this buffer its own
        // terminator has just been overwritten: "ab" appended to itself fills places 2 and 3, and
        // the end goes to 4.
        rep_->buffer()[current + add] = '\0';
        return;
    }
    RefStringRep* fresh = RefStringRep::bySize(needed);
    std::memcpy(fresh->buffer(), rep_->buffer(), current);
    std::memcpy(fresh->buffer() + current, text, add);
    fresh->buffer()[current + add] = '\0';
    rep_->release();
    rep_ = fresh;
}

void RefString::appendInt(int value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    append(text);
}

void RefString::appendDouble(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    append(text);
}

char* RefString::writableBuffer()
{
    // A shared text is copied first, so writing through the pointer does not alter other handles.
    // The caller must stay within the buffer's size, and should ask again after copying the
    // handle, since the copy shares this buffer.
    if (rep_->refCount() >= 2) {
        RefStringRep* own = RefStringRep::fromText(rep_->buffer());
        rep_->release();
        rep_ = own;
    }
    return rep_->buffer();
}

int RefString::toInt(int& flag) const { return utilStrToIntFlag(getCValue(), flag); }

double RefString::toDouble(int& flag) const { return utilStrToDoubleFlag(getCValue(), flag); }

std::ostream& operator<<(std::ostream& out, const RefString& handle)
{
    return out << handle.getCValue();
}

void refStringDump(const char* label)
{
    // Count prints the number of reps ever made, and _total the number alive now.
    std::cout << (label ? label : "") << " Count=" << totalCount << ", _total=" << liveCount
              << std::endl;
    for (int i = 0; i < totalCount && i < RefStringRep::REGISTRY_SLOTS; ++i) {
        const RefStringRep* rep = registry[i];
        if (!rep) continue;
        std::cout << "    ALLA[" << i << "] = \"" << rep->buffer() << "\" ndef=" << rep->refCount()
                  << std::endl;
    }
}

// ---------------------------------------------------------------------------
// RefStringArray
// ---------------------------------------------------------------------------

namespace {
constexpr int BLOCK = 8;
}

// Each slot is a full RefString with an empty rep of its own, so a new array adds eight reps to
// the counters before anything is stored.
RefStringArray::RefStringArray() : items_(new RefString[BLOCK]), capacity_(BLOCK), count_(0) {}

RefStringArray::RefStringArray(const RefStringArray& other)
    : items_(new RefString[other.capacity_]), capacity_(other.capacity_), count_(other.count_)
{
    // Copies handles, so both arrays share the texts until one of them changes a text.
    for (int i = 0; i < count_; ++i) items_[i] = other.items_[i];
}

RefStringArray::~RefStringArray() { delete[] items_; }

void RefStringArray::grow(int n)
{
    if (capacity_ >= n) return;
    // Rounds up to a whole block above n: 9 gives 16, and 16 gives 24, so there is spare room even
    // at an exact multiple.
    const int bigger = (n / BLOCK + 1) * BLOCK;
    RefString* fresh = new RefString[bigger];
    for (int i = 0; i < count_; ++i) fresh[i] = items_[i];
    delete[] items_;
    items_ = fresh;
    capacity_ = bigger;
}

int RefStringArray::clampPosition(int position) const
{
    if (position < 0) return 0;
    return position > count_ ? count_ : position;
}

void RefStringArray::shiftUp(int position, int n)
{
    // Goes from the last item down, so no handle is overwritten before it has moved. The caller
    // must have called grow for the extra n places, and raises count_ itself afterwards.
    for (int i = count_ - 1; i >= position; --i) items_[i + n] = items_[i];
}

void RefStringArray::append(const RefString& handle) { insertAt(count_, handle); }

void RefStringArray::insertAt(int position, const RefString& handle)
{
    const RefString copy(handle);  // the handle may live in this array
    position = clampPosition(position);
    grow(count_ + 1);
    shiftUp(position, 1);
    items_[position] = copy;
    ++count_;
}

void RefStringArray::insertEmpty(int position, int n)
{
    if (n < 0) n = 0;
    position = clampPosition(position);
    grow(count_ + n);
    shiftUp(position, n);
    // The opened slots still hold the handles that were shifted up, or leftovers from a removal,
    // so each is reset to an empty text.
    for (int i = position; i < position + n; ++i) items_[i] = RefString();
    count_ += n;
}

void RefStringArray::insertArray(int position, const RefStringArray& other)
{
    // Taken first: the other array may be this one.
    std::vector<RefString> handles(other.items_, other.items_ + other.count_);
    const int n = static_cast<int>(handles.size());
    position = clampPosition(position);
    grow(count_ + n);
    shiftUp(position, n);
    for (int i = 0; i < n; ++i) items_[position + i] = handles[static_cast<std::size_t>(i)];
    count_ += n;
}

void RefStringArray::removeRange(int position, int n)
{
    position = clampPosition(position);
    if (n < 0) n = 0;
    // Cuts the range at the end of the array: with five items, position 3 and n 10 remove two.
    if (n > count_ - position) n = count_ - position;
    // Closes the gap from the front. Slots beyond the new count keep their handles, so those texts
    // stay referenced until the slots are overwritten or the array is freed.
    for (int i = position; i + n < count_; ++i) items_[i] = items_[i + n];
    count_ -= n;
}

std::ostream& operator<<(std::ostream& out, const RefStringArray& array)
{
    for (int i = 0; i < array.count(); ++i) {
        // The line break goes between items, so there is none after the last and an empty array
        // prints nothing.
        if (i > 0) out << '\n';
        out << array.at(i);
    }
    return out;
}
