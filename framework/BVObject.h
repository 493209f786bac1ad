// BVObject: the root of every framework, graphics and application class.
// Each object has a run-unique serial text ("#0", "#1", ...), answers a small
// class id with a class name from one fixed table of 64 names, and reports
// failures through error records that name it. BVSymbol adds a name.
//
// Class ids stand in for run-time type information: code that must know the
// concrete kind of an object compares classId() with the constants below.
// A class that does not override classId() answers its base's id.
#pragma once

#include "BVStr.h"

class BVErrZel;

enum BVClassId {
    BV_OBJECT = 0,
    BV_STRING = 1,
    BV_LING = 2,
    BV_STABLE = 3,
    BV_VALUE = 4,
    BV_VALUE_INT = 5,
    BV_VALUE_DOUBLE = 6,
    BV_VALUE_STRING = 7,
    BV_VALUE_INT1 = 8,
    BV_VALUE_DOUBLE1 = 9,
    BV_VALUE_STRING1 = 10,
    BV_VALUE_INT2 = 11,
    BV_VALUE_DOUBLE2 = 12,
    BV_VALUE_STRING2 = 13,
    BV_VAR = 14,
    BV_STRUCT = 15,
    BV_ENUM = 16,
    BV_VARARRAY = 17,
    BV_ACTION = 18,
    BV_IMAGE = 19,
    BV_VARTYPE = 20,
    BV_VARTYPEDOUBLE = 21,
    BV_SYMBOL = 22,
    BV_FIL = 23,
    GR_COMP = 24,
    GR_TEXT = 25,
    GR_TEXTORNAMENTED = 26,
    GR_GROUP = 27,
    GR_ATTRIBUTE = 28,
    GR_MODEL = 29,
    GR_FLOW = 30,
    GR_TABLE = 31,
    GR_HGRID = 32,
    GR_VGRID = 33,
    GR_TAG = 34,
    GR_POLY = 35,
    GR_NAMED = 36,
    GR_PEN = 37,
    GR_BRUSH = 38,
    GR_FONT = 39,
    GR_PROP = 40,
    GR_LAYOUTTAG = 41,
    GR_LINE = 42,
    GR_RECTANGLE = 43,
    GR_CHOICE = 44,
    GR_CANVAS = 45,
    GR_PAGE = 46,
    GR_ITEMRECT = 47,
    GR_SHEET = 48,
    GR_SHEETCELL = 49,
    GR_SHEETUNIT = 50,
    GR_SHEETFRAME = 51,
    GR_BASEEDIT = 52,
    GR_BASEEDITTEXT = 53,
    GR_BASEEDITCHOICE = 54,
    GR_EDIT = 55,
    GR_BINDING = 56,
    GR_BINDINGBUTTON = 57,
    GR_BINDINGEDIT = 58,
    GR_BINDINGDD = 59,
    GR_TEXTOBJECT = 60,
    GR_TEXTOBJECTVAR = 61,
    GR_TEXTOBJECTLING = 62,
    UI_PROP = 63,
    BV_CLASS_COUNT = 64
};

// The class-name table, indexed by class id ("BVObject" ... "UIProp").
extern const char* const bvClassNames[BV_CLASS_COUNT];

class BVObject {
public:
    BVObject();
    BVObject(const BVObject&) = delete;
    BVObject& operator=(const BVObject&) = delete;
    virtual ~BVObject();

    virtual int classId() const;
    // The object's name; for a class without a name of its own, its full id.
    virtual const char* getName() const;
    virtual const char* className() const final;
    // "$" + class name + ":" + serial, in a shared ring that is reused once
    // full; use the text at once or copy it.
    virtual const char* getFullId() const final;
    virtual const char* getDebugName() const final;
    // The class name; classes that hold a value answer their value text.
    virtual const char* getCValue() const;
    // The serial text itself ("#<n>"), unique per object within the run.
    virtual const char* getSerial() const final;

    // Each creates one error record naming this object and returns it; the
    // arguments are texts, a null one ending the list.
    BVErrZel* fatal(const char* method, const char* format, const char* a1 = nullptr,
                    const char* a2 = nullptr, const char* a3 = nullptr,
                    const char* a4 = nullptr, const char* a5 = nullptr,
                    const char* a6 = nullptr);
    BVErrZel* warning(const char* method, const char* format, const char* a1 = nullptr,
                      const char* a2 = nullptr, const char* a3 = nullptr,
                      const char* a4 = nullptr, const char* a5 = nullptr,
                      const char* a6 = nullptr);

private:
    BVStr serial_;
};

// A root object with a name; the base of every named, registry-kept class.
class BVSymbol : public BVObject {
public:
    explicit BVSymbol(const BVStr& name);
    ~BVSymbol() override;

    int classId() const override;
    const char* getName() const override;  // "" for an empty name

protected:
    BVStr name_;
};

// "<class name object name pointer>" for debugging; "<null>" for null. The
// next call overwrites the text.
const char* bvObjectDebugText(const BVObject* object);

// Creates (or empties) the program's debug stream "kladd.oss" in the working
// directory; later calls do nothing. Nothing writes to it.
void bvOpenDebugStream();
