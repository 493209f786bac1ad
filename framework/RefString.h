// RefString: a reference-counted text with copy-on-write. A handle points to
// a shared representation (RefStringRep) holding the characters, the count
// of handles sharing it, and its slot in a registry of live representations
// that refStringDump lists. RefStringArray is a growable array of handles
// with insertion and removal of ranges.
#pragma once

#include <iosfwd>
#include <vector>

class RefStringRep {
public:
    static RefStringRep* fromText(const char* text);  // size = length + 1
    static RefStringRep* bySize(int size);            // holding ""

    void addRef() { ++refCount_; }
    // Deletes the representation when no handle shares it any more.
    void release();

    char* buffer() { return buffer_.data(); }
    const char* buffer() const { return buffer_.data(); }
    int size() const { return static_cast<int>(buffer_.size()); }
    int refCount() const { return refCount_; }
    int slot() const { return slot_; }

    // Representations ever created, and those alive now.
    static int total();
    static int live();
    static constexpr int REGISTRY_SLOTS = 999;
    static const RefStringRep* registered(int slot);

private:
    explicit RefStringRep(int size);
    ~RefStringRep();
    RefStringRep(const RefStringRep&) = delete;
    RefStringRep& operator=(const RefStringRep&) = delete;

    std::vector<char> buffer_;
    int length_ = 0;  // length of the text it was made from
    int refCount_ = 1;
    int slot_ = 0;
};

class RefString {
public:
    RefString();
    RefString(const char* text);
    // A representation of max(minimumSize, length + 1) + 1 bytes holding the text.
    RefString(const char* text, int minimumSize);
    RefString(const RefString& other);
    RefString& operator=(const RefString& other);
    ~RefString();

    void assign(const char* text);
    void assignInt(int value);       // "%d"
    void assignDouble(double value); // "%g"
    void append(const RefString& other);
    void append(const char* text);
    void appendInt(int value);
    void appendDouble(double value);

    const char* getCValue() const { return rep_->buffer(); }
    // Detaches from other handles and returns the buffer for changes in place.
    char* writableBuffer();

    // The text as a number by the rules of utilStrToIntFlag / utilStrToDoubleFlag.
    int toInt(int& flag) const;
    double toDouble(int& flag) const;

    const RefStringRep* rep() const { return rep_; }

private:
    RefStringRep* rep_;
};

std::ostream& operator<<(std::ostream& out, const RefString& handle);

// Writes the registry listing to standard output.
void refStringDump(const char* label);

class RefStringArray {
public:
    RefStringArray();
    RefStringArray(const RefStringArray& other);
    RefStringArray& operator=(const RefStringArray&) = delete;
    ~RefStringArray();

    // When capacity < n: the next multiple of 8 above n.
    void grow(int n);
    void append(const RefString& handle);
    void insertAt(int position, const RefString& handle);
    void insertEmpty(int position, int n);
    void insertArray(int position, const RefStringArray& other);
    void removeRange(int position, int n);
    RefString& at(int index) { return items_[index]; }
    const RefString& at(int index) const { return items_[index]; }
    int count() const { return count_; }
    int capacity() const { return capacity_; }

private:
    int clampPosition(int position) const;
    void shiftUp(int position, int n);

    RefString* items_;
    int capacity_;
    int count_;
};

std::ostream& operator<<(std::ostream& out, const RefStringArray& array);
