/*
 * Checks the registries of roles and variable types, which are shared by the whole process. Roles
 * are there once static initialisation is over, whereas the builtin types need a call of
 * createBuiltinTypes, which each test using them makes first. A variable type enters two
 * registries, its own and that of multilingual texts, and a second object of the same name
 * replaces the first in neither. The remaining tests cover the keywords of type codes and the
 * conversion of values for display.
 */
#include "BVRole.h"
#include "BVVarType.h"
#include "BVVarTypeDouble.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

class RoleAndTypeTest : public ::testing::Test {
protected:
    // Stands for the whole of each test, so that warnings provoked on purpose can be read back
    // with contents().
    ScopedErrorLog log;
};

TEST_F(RoleAndTypeTest, TheEightRolesExistBeforeMainAndAreFoundByName)
{
    struct Case {
        const char* name;
        BVRole* role;
        int editable;
    };
    // The pointers are read here, after static initialisation.
    const Case cases[] = {{"no_role", roleNoRole, 0}, {"in", roleIn, 0},
                          {"out", roleOut, 0},        {"s_p", roleSP, 1},
                          {"c_p", roleCP, 0},         {"const", roleConst, 0},
                          {"pref", rolePref, 1},      {"loc", roleLoc, 0}};
    for (const Case& c : cases) {
        ASSERT_NE(c.role, nullptr) << c.name;
        EXPECT_EQ(BVRole::lookup(c.name), c.role) << c.name;
        EXPECT_STREQ(c.role->getName(), c.name);
        EXPECT_EQ(c.role->isEditable(), c.editable) << c.name;
        // A role by itself has nothing to run: the answer is -9999 whatever the argument.
        EXPECT_EQ(c.role->fire(0), -9999);
        EXPECT_EQ(c.role->fire(12), -9999);
        EXPECT_EQ(c.role->classId(), BV_SYMBOL);
    }
    // Names are matched with their case, so "S_P" does not find s_p, and a miss gives null.
    EXPECT_EQ(BVRole::lookup("S_P"), nullptr);
    EXPECT_EQ(BVRole::lookup(""), nullptr);
    EXPECT_EQ(BVRole::lookup("unknown"), nullptr);
}

TEST_F(RoleAndTypeTest, ASecondRoleOfANameIsWarnedAndCannotBeFound)
{
    RecordCount records;
    BVRole* second = new BVRole("s_p", 0);
    // The warning is given by the constructor; the object itself is still made and usable, but
    // lookup keeps giving the first.
    EXPECT_EQ(records.warnings(), 1);
    EXPECT_NE(log.contents().find("Duplicate hash key: s_p"), std::string::npos);
    EXPECT_EQ(BVRole::lookup("s_p"), roleSP);
    EXPECT_EQ(roleSP->isEditable(), 1);
    delete second;  // the registry entry was never its own
    EXPECT_EQ(BVRole::lookup("s_p"), roleSP);
}

TEST_F(RoleAndTypeTest, BuiltinTypesAreMadeOnceWithTheirCodesAndDescriptions)
{
    BVVarType::createBuiltinTypes();
    // The second call must add nothing; otherwise the count of matching names below would be 14
    // instead of 7.
    BVVarType::createBuiltinTypes();
    struct Case {
        const char* name;
        BVVarType* const* global;
        int code;
        const char* description;
    };
    // No builtin type has code 6, which agrees with the null keyword for 6 in KeywordsOfTypeCodes.
    const Case cases[] = {{"T_VOID", &bvTypeVoid, 0, "The void type"},
                          {"T_INT", &bvTypeInt, 1, "Generic int type"},
                          {"T_DOUBLE", &bvTypeDouble, 2, "Generic double type"},
                          {"T_STRING", &bvTypeString, 3, "String type"},
                          {"T_ENUM", &bvTypeEnum, 4, "Enumerated type"},
                          {"T_STRUCT", &bvTypeStruct, 5, "Struct type"},
                          {"T_ERROR", &bvTypeError, 7, "Error type"}};
    BVHashList<BVVarType>& types = BVVarType::getRegistry();
    // Only the builtin names are counted, not the whole registry, because types made by other
    // tests, such as RT_TWICE, stay in it.
    int builtins = 0;
    for (int i = 0; i < types.count(); ++i)
        for (const Case& c : cases) builtins += std::strcmp(types[i]->getName(), c.name) == 0;
    EXPECT_EQ(builtins, 7);
    for (const Case& c : cases) {
        BVVarType* type = *c.global;
        ASSERT_NE(type, nullptr) << c.name;
        EXPECT_EQ(BVVarType::lookup(c.name), type);
        EXPECT_EQ(type->getTypeCode(), c.code);
        EXPECT_STREQ(type->getDefaultText(), c.description);
        EXPECT_EQ(type->classId(), BV_VARTYPE);
        // A type is a multilingual text of its name.
        EXPECT_EQ(BVMLing::lookup(c.name), type);
    }
}

TEST_F(RoleAndTypeTest, LookupIsCaseSensitiveAndPrintsWhatItMisses)
{
    BVVarType::createBuiltinTypes();
    BVVarType* found = nullptr;
    // A hit must print nothing; only a miss writes a line to stdout.
    EXPECT_EQ(capturedStdout([&] { found = BVVarType::lookup("T_DOUBLE"); }), "");
    EXPECT_EQ(found, bvTypeDouble);
    EXPECT_EQ(capturedStdout([&] { found = BVVarType::lookup("t_double"); }),
              "Variable type not found: t_double\n");
    EXPECT_EQ(found, nullptr);
}

TEST_F(RoleAndTypeTest, KeywordsOfTypeCodes)
{
    const char* const keywords[] = {"void", "int", "double", "text", "enum", "struct", nullptr, "errtype"};
    for (int code = 0; code < 8; ++code) {
        const char* keyword = BVVarType::getKeyword(code);
        if (keywords[code])
            EXPECT_STREQ(keyword, keywords[code]) << code;
        else
            EXPECT_EQ(keyword, nullptr) << code;
    }
    EXPECT_EQ(BVVarType::getKeyword(8), nullptr);
    EXPECT_EQ(BVVarType::getKeyword(-1), nullptr);

    struct Parse {
        const char* keyword;
        int code;
    };
    // The two directions are not inverse. Code 3 has the keyword "text", but it is "string" that
    // parses to 3, while "text" gives 7 like any unknown word, an empty text or null.
    const Parse parses[] = {{"void", 0},  {"int", 1},    {"double", 2}, {"string", 3},
                            {"enum", 4},  {"struct", 5}, {"text", 7},   {"errtype", 7},
                            {"Int", 7},   {"", 7},       {nullptr, 7}};
    for (const Parse& p : parses)
        EXPECT_EQ(BVVarType::parseKeyword(p.keyword), p.code) << (p.keyword ? p.keyword : "(null)");
}

TEST_F(RoleAndTypeTest, PlainTypesConvertNothing)
{
    BVVarType::createBuiltinTypes();
    const double values[] = {0.0, -0.0, 1.5, -273.15, 1e-310, 1e300,
                             std::numeric_limits<double>::infinity()};
    for (double v : values) {
        const double shown = bvTypeDouble->toDisplay(v);
        const double stored = bvTypeDouble->fromDisplay(v);
        // The bytes are compared because == would take -0.0 and 0.0 for equal and so miss a lost
        // sign.
        EXPECT_EQ(std::memcmp(&shown, &v, sizeof v), 0) << v;
        EXPECT_EQ(std::memcmp(&stored, &v, sizeof v), 0) << v;
    }
    // NaN is unequal even to itself, so it is tested with isnan and kept out of the list above.
    EXPECT_TRUE(std::isnan(bvTypeInt->toDisplay(std::nan(""))));
    ASSERT_NE(bvTypeDouble->getUnit(), nullptr);
    EXPECT_STREQ(bvTypeDouble->getUnit(), "");
}

TEST_F(RoleAndTypeTest, ASecondTypeOfANameLeavesTheFirstInBothRegistries)
{
    // Neither object is deleted, so both stay registered after the test. Another test using the
    // name RT_TWICE would change the number of warnings expected here.
    BVVarType* first = new BVVarType("RT_TWICE", "first", T_INT);
    RecordCount records;
    BVVarType* second = new BVVarType("RT_TWICE", "second", T_STRING);
    // The text registry's own warning, then the type registry's.
    EXPECT_EQ(records.warnings(), 2);
    const std::string written = log.contents();
    EXPECT_NE(written.find("BVMLing object already defined: RT_TWICE"), std::string::npos);
    EXPECT_NE(written.find("Duplicate hash key: RT_TWICE"), std::string::npos);
    EXPECT_EQ(BVVarType::getRegistry().find("RT_TWICE"), first);
    EXPECT_EQ(BVMLing::lookup("RT_TWICE"), first);
    // Both are in the registry's order.
    BVHashList<BVVarType>& types = BVVarType::getRegistry();
    // The list keeps both objects in the order they were made, although a search by name reaches
    // only the first.
    EXPECT_EQ(types[types.count() - 1], second);
    EXPECT_EQ(types[types.count() - 2], first);
}

} // namespace
