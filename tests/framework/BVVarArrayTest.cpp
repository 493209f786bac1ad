/*
 * Checks how an array variable keeps its list of text elements and how it is found by its path. A
 * test hangs its arrays under a global structure with a name of its own, changes them, and reads
 * them back through the elements helper. Refused calls show in the fatal count and the error log.
 */
#include "BVRole.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "BVVarArray.h"
#include "BVVarType.h"

#include "FrameworkTestSupport.h"
#include "VarTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class VarArrayTest : public ::testing::Test {
protected:
    void SetUp() override { BVVar::createGlobalScope(); }

    static std::vector<std::string> elements(const BVVarArray* a)
    {
        std::vector<std::string> all;
        for (int i = 0; i < a->getCount(); ++i) all.emplace_back(a->getCValueAt(i));
        return all;
    }

    ScopedErrorLog log;
    FakeShell shell;
    // Holds the address of shell, so it is declared after it: members are destroyed in reverse
    // order, and shell outlives it.
    ScopedShell installed{&shell};
};

using Texts = std::vector<std::string>;

TEST_F(VarArrayTest, ANewArrayIsEmptyAndItsSingleValueIsNoValue)
{
    GlobalStruct s("AR_NEW");
    BVVarArray* a = new BVVarArray(s.get(), bvTypeInt, roleSP, "A", "");
    EXPECT_EQ(a->classId(), BV_VARARRAY);
    EXPECT_EQ(a->getType(), bvTypeInt);
    EXPECT_EQ(a->getCount(), 0);
    EXPECT_STREQ(a->getCValue(), "Use getCValueAt for arrays");
    EXPECT_STREQ(a->getValueText(), "***BVVarArray***");

    RecordCount records;
    // The return value is 0 here, so the refusal has to be read from the fatal count and the log.
    EXPECT_EQ(a->setCValue("1"), 0);
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_NE(log.contents().find("(class=BVVarArray, object=AR_NEW.A) method=setCValue\n"
                                  "  Use setValueAt for arrays"),
              std::string::npos);
    EXPECT_STREQ(a->getValueText(), "***BVVarArray***");
    EXPECT_EQ(a->getCount(), 0);
}

TEST_F(VarArrayTest, ElementsGrowAsTheyAreSetAndInsertionsAreClamped)
{
    GlobalStruct s("AR_GROW");
    BVVarArray* a = new BVVarArray(s.get(), bvTypeInt, roleSP, "A", "");
    a->setValueAt("x", 0);
    EXPECT_EQ(elements(a), Texts{"x"});
    // With one element stored, setting position 2 fills position 1 with an empty text. The next
    // call overwrites that gap and moves nothing.
    a->setValueAt("z", 2);
    EXPECT_EQ(elements(a), (Texts{"x", "", "z"}));
    a->setValueAt("y", 1);
    a->setValueAt("not a number", 3);  // elements are not checked
    EXPECT_EQ(elements(a), (Texts{"x", "y", "z", "not a number"}));
    a->setValueAt("w", -1);  // no position: nothing stored
    EXPECT_EQ(a->getCount(), 4);
    // Positions outside 0 to 3 read like a stored empty element, so getCount must tell the two
    // apart.
    EXPECT_STREQ(a->getCValueAt(4), "");
    EXPECT_STREQ(a->getCValueAt(-1), "");

    a->clear();
    a->append("b");
    // Starting from b, -5 goes to the front, 99 to the end, and 2 lands just before d.
    a->insertAt("a", -5);
    a->insertAt("d", 99);
    a->insertAt("c", 2);
    EXPECT_EQ(elements(a), (Texts{"a", "b", "c", "d"}));
    EXPECT_EQ(a->getChangeCount(), 0);
    EXPECT_EQ(s->getChangeCount(), 0);
}

TEST_F(VarArrayTest, CopiesAndAssignmentsCarryTheElements)
{
    GlobalStruct s("AR_COPY");
    BVVarArray* three = new BVVarArray(s.get(), bvTypeString, roleSP, "THREE", "Three");
    for (const char* t : {"p", "q", "r"}) three->append(t);
    BVVarArray* five = new BVVarArray(s.get(), bvTypeString, roleSP, "FIVE", "");
    for (const char* t : {"1", "2", "3", "4", "5"}) five->append(t);
    BVVarArray* ints = new BVVarArray(s.get(), bvTypeInt, roleSP, "INTS", "");

    BVVarArray* copy = static_cast<BVVarArray*>(three->copyVar(s.get(), "COPY"));
    ASSERT_EQ(copy->classId(), BV_VARARRAY);
    EXPECT_EQ(elements(copy), (Texts{"p", "q", "r"}));
    EXPECT_EQ(copy->getType(), bvTypeString);
    EXPECT_EQ(copy->getDescription(), three->getDescription());

    // The target is replaced, not overlaid: 4 and 5 are gone as well.
    EXPECT_EQ(five->assignSilent(three), five);
    EXPECT_EQ(elements(five), (Texts{"p", "q", "r"}));
    // Element types must match; a refused assignment returns null and leaves the target as it was.
    EXPECT_EQ(ints->assignSilent(three), nullptr);
    EXPECT_EQ(ints->getCount(), 0);
    RecordCount records;
    // Assigning an array to itself records a fatal but keeps its three elements.
    EXPECT_EQ(five->assignSilent(five), five);
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_EQ(five->getCount(), 3);
}

TEST_F(VarArrayTest, TheTypedLookupGivesArraysOnly)
{
    GlobalStruct s("AR_LOOK");
    BVVarArray* a = new BVVarArray(s.get(), bvTypeString, roleSP, "A", "");
    new BVVar(s.get(), bvTypeString, roleSP, "T", "", "");
    RecordCount records;
    EXPECT_EQ(BVVarArray::lookupGlobal("AR_LOOK.A"), a);
    // Both failures return null, but a missing name is silent while a variable of another class
    // records a fatal.
    EXPECT_EQ(BVVarArray::lookupGlobal("AR_LOOK.NONE"), nullptr);
    EXPECT_EQ(records.fatals(), 0);
    EXPECT_EQ(BVVarArray::lookupGlobal("AR_LOOK.T"), nullptr);
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_NE(log.contents().find("method=BVVarArray::lookupGlobal\n  Not found:AR_LOOK.T"),
              std::string::npos);
}

} // namespace
