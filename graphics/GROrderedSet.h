// GROrderedSet: an ordered list of distinct pointers, as a canvas keeps the
// bindings it hit-tests, the binding registry keeps them in registration
// order and the variable-bound texts are kept in the order they were made.
// Appending, removing and asking whether an element is listed take the same
// time however long the list is, so that a page of thousands of fields is
// rebuilt in time proportional to its fields; the order of appending is kept
// (the hit test takes the first listed binding that fits).
//
// A removed element leaves a gap that reading by index closes, in one pass
// that keeps the order: a walk by index that removes nothing pays it at most
// once.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

template <class T>
class GROrderedSet {
public:
    bool contains(const T* element) const { return slotOf_.count(element) != 0; }
    // Appends the element unless it is listed already (or null); true when appended.
    bool append(T* element)
    {
        if (!element || contains(element)) return false;
        slotOf_.emplace(element, slots_.size());
        slots_.push_back(element);
        return true;
    }
    // Takes the element out; true when it was listed.
    bool remove(const T* element)
    {
        const auto found = slotOf_.find(element);
        if (found == slotOf_.end()) return false;
        slots_[found->second] = nullptr;
        slotOf_.erase(found);
        // Gaps never outnumber the listed elements by much: a list that
        // only shrinks does not keep its old length.
        if (slots_.size() > 2 * slotOf_.size() + 16) closeGaps();
        return true;
    }
    void clear()
    {
        slots_.clear();
        slotOf_.clear();
    }
    // The listed elements, in order.
    int count() const { return static_cast<int>(slotOf_.size()); }
    // The element at the index (0 <= index < count), in order.
    T* at(int index) const
    {
        if (slots_.size() != slotOf_.size()) closeGaps();
        return slots_[static_cast<std::size_t>(index)];
    }

private:
    // Closes the gaps of removed elements, keeping the order.
    void closeGaps() const
    {
        std::size_t kept = 0;
        for (T* element : slots_) {
            if (!element) continue;
            slotOf_[element] = kept;
            slots_[kept++] = element;
        }
        slots_.resize(kept);
    }

    // The elements in order; null where one was removed.
    mutable std::vector<T*> slots_;
    // Where each listed element stands in slots_.
    mutable std::unordered_map<const T*, std::size_t> slotOf_;
};
