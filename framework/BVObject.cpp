#include "BVObject.h"

#include "BVErrZel.h"

#include <cassert>
#include <charconv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

const char* const bvClassNames[BV_CLASS_COUNT] = {
    "BVObject",       "BVString",       "BVLing",          "BVSTable",
    "BVValue",        "BVValueInt",     "BVValueDouble",   "BVValueString",
    "BVValueInt1",    "BVValueDouble1", "BVValueString1",  "BVValueInt2",
    "BVValueDouble2", "BVValueString2", "BVVar",           "BVStruct",
    "BVEnum",         "BVVarArray",     "BVAction",        "BVImage",
    "BVVarType",      "BVVarTypeDouble", "BVSymbol",       "BVFil",
    "GRComp",         "GRText",         "GRTextOrnamented", "GRGroup",
    "GRAttribute",    "GRModel",        "GRFlow",          "GRTable",
    "GRHGrid",        "GRVGrid",        "GRTag",           "GRPoly",
    "GRNamed",        "GRPen",          "GRBrush",         "GRFont",
    "GRProp",         "GRLayoutTag",    "GRLine",          "GRRectangle",
    "GRChoice",       "GRCanvas",       "GRPage",          "GRItemRect",
    "GRSheet",        "GRSheetCell",    "GRSheetUnit",     "GRSheetFrame",
    "GRBaseEdit",     "GRBaseEditText", "GRBaseEditChoice", "GREdit",
    "GRBinding",      "GRBindingButton", "GRBindingEdit",  "GRBindingDD",
    "GRTextObject",   "GRTextObjectVar", "GRTextObjectLing", "UIProp",
};

namespace {

int serialCounter = 0;

// Full ids are written one after the other into one area and the write
// position goes back to the start when fewer than 32 bytes are left; the
// longest id (16-character class name, "#", 11 digits, "$", ":", terminator)
// fits in that margin.
constexpr int FULL_ID_AREA = 91024;
constexpr long FULL_ID_MARGIN = 32;
char fullIdArea[FULL_ID_AREA];
char* fullIdPosition = fullIdArea;
char* const fullIdEndMark = fullIdArea + FULL_ID_AREA - 1;

} // namespace

// The debug stream: nothing writes to it. It is opened by the program once it
// stands in its own directory, never in whatever directory it was started
// from, where a file of that name would be emptied.
void bvOpenDebugStream()
{
    static std::ofstream* stream = nullptr;
    if (!stream) stream = new std::ofstream("kladd.oss");
}

BVObject::BVObject()
{
    // "#" and the number ("%d"), without the cost of a formatted print: every
    // object of the program is made here.
    char scratch[32] = "#";
    const std::to_chars_result end = std::to_chars(scratch + 1, scratch + sizeof scratch - 1, serialCounter++);
    *end.ptr = '\0';
    serial_.assign(scratch);
}

BVObject::~BVObject() = default;

int BVObject::classId() const { return BV_OBJECT; }

const char* BVObject::getName() const { return getFullId(); }

const char* BVObject::className() const
{
    const int id = classId();
    assert(id >= 0 && id < BV_CLASS_COUNT);
    return bvClassNames[id];
}

const char* BVObject::getFullId() const
{
    char* result = fullIdPosition;
    const int written = std::snprintf(result, static_cast<std::size_t>(fullIdEndMark - result) + 1,
                                      "$%s:%s", className(), getSerial());
    fullIdPosition = result + written + 1;
    if (fullIdEndMark - fullIdPosition < FULL_ID_MARGIN) fullIdPosition = fullIdArea;
    return result;
}

const char* BVObject::getDebugName() const { return getFullId(); }

const char* BVObject::getCValue() const { return className(); }

const char* BVObject::getSerial() const { return serial_.getCValue(); }

BVErrZel* BVObject::fatal(const char* method, const char* format, const char* a1, const char* a2,
                          const char* a3, const char* a4, const char* a5, const char* a6)
{
    return new BVErrZel(BV_LEVEL_FATAL, this, method, format, a1, a2, a3, a4, a5, a6);
}

BVErrZel* BVObject::warning(const char* method, const char* format, const char* a1,
                            const char* a2, const char* a3, const char* a4, const char* a5,
                            const char* a6)
{
    return new BVErrZel(BV_LEVEL_WARNING, this, method, format, a1, a2, a3, a4, a5, a6);
}

BVSymbol::BVSymbol(const BVStr& name) { name_.assign(name); }

BVSymbol::~BVSymbol() = default;

int BVSymbol::classId() const { return BV_SYMBOL; }

const char* BVSymbol::getName() const { return name_.getCValue(); }

const char* bvObjectDebugText(const BVObject* object)
{
    if (!object) return "<null>";
    static std::string text;
    const char* cls = object->className();
    const char* name = object->getName();
    text = "<";
    text += cls;
    text += ' ';
    text += name;
    text += ' ';
    char number[32];
    std::snprintf(number, sizeof number, "%" PRIdPTR, reinterpret_cast<std::intptr_t>(object));
    text += number;
    text += '>';
    return text.c_str();
}
