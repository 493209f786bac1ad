// BVStr: the light text value passed around everywhere for names, keys,
// paths, messages and value texts. One pointer to its own characters, copied
// on assignment, no storage at all while empty. Storage comes in 16-byte
// blocks and is reallocated only when the block count changes.
//
// An empty value, a null text and "" are the same empty text in every
// comparison. Short-lived values come from a ring of temporaries.
#pragma once

#include <cstddef>
#include <iosfwd>

class BVStr {
public:
    BVStr();
    BVStr(const char* text);                  // null counts as empty
    BVStr(const BVStr& other);
    BVStr(const char* a, const char* b);      // the concatenation a then b
    virtual ~BVStr();

    // The value's own operations, in the order of its table.
    virtual int length() const;
    virtual BVStr& clear();
    virtual BVStr& append(const BVStr& other);
    virtual BVStr& append(const char* text);
    // Appends the characters of the text from index 0 through index last.
    virtual BVStr& appendUpTo(const char* text, int last);
    virtual BVStr& fill(char character, int n);
    virtual BVStr& assign(const BVStr& other);
    virtual BVStr& assign(const char* text);
    virtual BVStr& assignInt(int value);        // "%d"
    virtual BVStr& assignDouble(double value);  // the display form of utilDoubleToText
    // A copy shortened for display: at most width characters are kept before
    // the marker (see the source for the exact rule); returns the destination.
    virtual BVStr& truncated(BVStr& destination, unsigned width, const char* marker) const;
    // Characters from index from through index to into the destination.
    virtual BVStr& substring(BVStr& destination, unsigned from, unsigned to) const;
    // Never null: "" for the empty value.
    virtual const char* getCValue() const;

    // In-place edits; they never reallocate.
    BVStr& toLower();
    BVStr& toUpper();
    BVStr& trim();
    BVStr& collapseBlanks();

    BVStr& operator=(const BVStr& other);
    BVStr& operator=(const char* text);
    BVStr& operator+=(const BVStr& other);
    BVStr& operator+=(const char* text);

    // Assigns a and appends the others; pass empty values where not needed.
    BVStr& assignConcat(const BVStr& a, const BVStr& b, const BVStr& c, const BVStr& d,
                        const BVStr& e, const BVStr& f, const BVStr& g, const BVStr& h);
    BVStr& append(const BVStr& a, const BVStr& b, const BVStr& c, const BVStr& d,
                  const BVStr& e, const BVStr& f, const BVStr& g, const BVStr& h);

    bool isEmpty() const { return chars_ == nullptr || chars_[0] == '\0'; }
    // Whether the value holds storage; a new or emptied value holds none.
    bool hasStorage() const { return chars_ != nullptr; }

    // The next value of the ring of 1000 temporaries (999 handed out in turn),
    // emptied. It stays untouched for the next 998 calls.
    static BVStr& temporary();

    // Storage size for a text of the given length: 16-byte blocks, none for 0.
    static std::size_t blockBytes(std::size_t length);

private:
    void resizeKeeping(std::size_t oldLength, std::size_t newLength);
    void appendN(const char* text, std::size_t n);
    bool owns(const char* text) const;

    char* chars_ = nullptr;
};

BVStr operator+(const BVStr& a, const BVStr& b);
BVStr operator+(const BVStr& a, const char* b);
BVStr operator+(const char* a, const BVStr& b);

// Empty texts are equal and order before every non-empty one; other texts
// compare by strcmp of their bytes.
int bvStrCompare(const char* a, const char* b);

bool operator==(const BVStr& a, const BVStr& b);
bool operator==(const BVStr& a, const char* b);
bool operator==(const char* a, const BVStr& b);
bool operator!=(const BVStr& a, const BVStr& b);
bool operator!=(const BVStr& a, const char* b);
bool operator!=(const char* a, const BVStr& b);
bool operator<(const BVStr& a, const BVStr& b);
bool operator<(const BVStr& a, const char* b);
bool operator<(const char* a, const BVStr& b);
bool operator<=(const BVStr& a, const BVStr& b);
bool operator<=(const BVStr& a, const char* b);
bool operator<=(const char* a, const BVStr& b);
bool operator>(const BVStr& a, const BVStr& b);
bool operator>(const BVStr& a, const char* b);
bool operator>(const char* a, const BVStr& b);
bool operator>=(const BVStr& a, const BVStr& b);
bool operator>=(const BVStr& a, const char* b);
bool operator>=(const char* a, const BVStr& b);

std::ostream& operator<<(std::ostream& out, const BVStr& value);
