/*
 * Gives every variable type one place to be found by name. The constructor enters each new type in
 * the registry, lookup and createBuiltinTypes search that registry, and the global pointers are a
 * shortcut to the built-in entries. createBuiltinTypes has to run before those pointers are used.
 * The conversions here return the value unchanged; a type with units overrides them.
 */
#include "BVVarType.h"

#include <cstdio>
#include <cstring>

BVVarType* bvTypeVoid = nullptr;
BVVarType* bvTypeInt = nullptr;
BVVarType* bvTypeDouble = nullptr;
BVVarType* bvTypeString = nullptr;
BVVarType* bvTypeEnum = nullptr;
BVVarType* bvTypeStruct = nullptr;
BVVarType* bvTypeError = nullptr;

BVVarType::BVVarType(const char* name, const char* description, int code)
    : BVMLing(name, description), code_(code)
{
    getRegistry().add(this, BVStr(name));
}

BVVarType::~BVVarType() = default;

int BVVarType::classId() const { return BV_VARTYPE; }

const char* BVVarType::getUnit() const { return ""; }

int BVVarType::getTypeCode() const { return code_; }

double BVVarType::toDisplay(double value) const { return value; }

double BVVarType::fromDisplay(double value) const { return value; }

BVHashList<BVVarType>& BVVarType::getRegistry()
{
    // Made on the first call, so a type constructed during static initialization of another file
    // finds it ready. It is not deleted, so it stays usable while static objects are destroyed at
    // exit.
    static BVHashList<BVVarType>* types = new BVHashList<BVVarType>;
    return *types;
}

void BVVarType::createBuiltinTypes()
{
    // T_VOID is the first one made and stands for the whole set, so a second call leaves the
    // registry and the pointers as they are.
    if (getRegistry().find(BVStr("T_VOID"))) return;
    bvTypeVoid = new BVVarType("T_VOID", "The void type", T_VOID);
    bvTypeInt = new BVVarType("T_INT", "Generic int type", T_INT);
    bvTypeDouble = new BVVarType("T_DOUBLE", "Generic double type", T_DOUBLE);
    bvTypeString = new BVVarType("T_STRING", "String type", T_STRING);
    bvTypeEnum = new BVVarType("T_ENUM", "Enumerated type", T_ENUM);
    bvTypeStruct = new BVVarType("T_STRUCT", "Struct type", T_STRUCT);
    bvTypeError = new BVVarType("T_ERROR", "Error type", T_ERROR);
}

BVVarType* BVVarType::lookup(const char* name)
{
    BVVarType* found = getRegistry().find(BVStr(name));
    if (!found) {
        std::fputs("Variable type not found: ", stdout);
        std::fputs(name ? name : "", stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    return found;
}

const char* BVVarType::getKeyword(int code)
{
    switch (code) {
    case T_VOID: return "void";
    case T_INT: return "int";
    case T_DOUBLE: return "double";
    case T_STRING: return "text";
    case T_ENUM: return "enum";
    case T_STRUCT: return "struct";
    case T_ERROR: return "errtype";
    default: return nullptr;
    }
}

int BVVarType::parseKeyword(const char* keyword)
{
    static const char* const keywords[] = {"void", "int", "double", "string", "enum", "struct"};
    if (!keyword) return T_ERROR;
    // The index doubles as the type code, so the table must keep the order of the constants:
    // "enum" matches at index 4, which is T_ENUM.
    for (int code = 0; code < 6; ++code)
        if (std::strcmp(keyword, keywords[code]) == 0) return code;
    return T_ERROR;
}
