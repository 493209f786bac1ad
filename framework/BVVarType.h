// BVVarType: the type of a framework variable. It says what the value text
// of a variable holds (nothing, an int, a double, a text, an enumeration, a
// structure) and, for the unit-aware double types (BVVarTypeDouble), the unit
// a value is stored in and the one it is shown in.
//
// A type is a multilingual text: its name is the key (T_INT, T_TEMP, ...)
// and its description is the default text that the language files may
// translate. Every type is registered by name (exact, case-sensitive) in one
// registry that owns nothing; types live until the program ends.
#pragma once

#include "BVHashList.h"
#include "BVMLing.h"

// Type codes. Every unit-aware double type has code T_DOUBLE too; code 6 is
// not used.
constexpr int T_VOID = 0;
constexpr int T_INT = 1;
constexpr int T_DOUBLE = 2;
constexpr int T_STRING = 3;
constexpr int T_ENUM = 4;
constexpr int T_STRUCT = 5;
constexpr int T_ERROR = 7;

class BVVarType : public BVMLing {
public:
    // Registers the type as a text of its name and in the type registry.
    BVVarType(const char* name, const char* description, int code);
    // The registry entries stay.
    ~BVVarType() override;

    int classId() const override;

    // The unit shown for values of the type: "" (never null).
    virtual const char* getUnit() const;
    virtual int getTypeCode() const;
    // Stored value to shown value, and back; unchanged for a plain type.
    virtual double toDisplay(double value) const;
    virtual double fromDisplay(double value) const;

    // Makes the seven built-in types (T_VOID ... T_ERROR) and sets the global
    // pointers; does nothing when T_VOID exists already.
    static void createBuiltinTypes();
    // The type of that name, or null after printing "Variable type not
    // found: <name>" on standard output. Standard output is flushed either way.
    static BVVarType* lookup(const char* name);
    static BVHashList<BVVarType>& getRegistry();
    // "void", "int", "double", "text", "enum", "struct", "errtype" for codes
    // 0-5 and 7; null for any other code.
    static const char* getKeyword(int code);
    // "void" 0, "int" 1, "double" 2, "string" 3, "enum" 4, "struct" 5; any
    // other text (also "text") 7.
    static int parseKeyword(const char* keyword);

private:
    int code_;
};

// The built-in types, null until BVVarType::createBuiltinTypes has run.
extern BVVarType* bvTypeVoid;
extern BVVarType* bvTypeInt;
extern BVVarType* bvTypeDouble;
extern BVVarType* bvTypeString;
extern BVVarType* bvTypeEnum;
extern BVVarType* bvTypeStruct;
extern BVVarType* bvTypeError;
