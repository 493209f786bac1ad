/*
 * Checks an enumeration variable that keeps its value as text and finds its selected index by
 * comparing that text with its choices. Each test puts its enumerations into a GlobalStruct of its
 * own and then selects, assigns, copies or looks them up. Results are read back from the text, the
 * index and the change count, and in some tests from the fake shell's modified flag or the error
 * records. Steps within a test build on each other, because text and counts carry over from one
 * call to the next.
 */
#include "BVAction.h"
#include "BVEnum.h"
#include "BVRole.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "BVVarType.h"

#include "FrameworkTestSupport.h"
#include "VarTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class EnumTest : public ::testing::Test {
protected:
    // gtest runs this ahead of the test body, so the global scope is there when the body creates
    // its GlobalStruct.
    void SetUp() override { BVVar::createGlobalScope(); }

    static BVEnum* makeEnum(BVStruct* parent, const char* name, std::vector<const char*> choices)
    {
        BVEnum* e = new BVEnum(parent, roleSP, name, "");
        for (const char* c : choices) e->addChoice(c);
        return e;
    }

    ScopedErrorLog log;
    FakeShell shell;
    // Holds a pointer to shell and so must be declared after it: members are destroyed in reverse
    // order, and the pointer does not outlive its target.
    ScopedShell installed{&shell};
};

TEST_F(EnumTest, ANewEnumerationHoldsNothingAndSelectsNothing)
{
    GlobalStruct s("EN_NEW");
    BVEnum* e = new BVEnum(s.get(), roleSP, "E", "");
    EXPECT_EQ(e->classId(), BV_ENUM);
    EXPECT_EQ(e->getType(), bvTypeEnum);
    EXPECT_STREQ(e->getCValue(), "Empty-enum");
    EXPECT_EQ(e->getChoiceCount(), 0);
    EXPECT_EQ(e->getSelectedIndex(), -1);
    EXPECT_STREQ(e->select(0), "***ERR_CHOICE***");
    EXPECT_STREQ(e->getCValue(), "Empty-enum");
    EXPECT_EQ(e->getChangeCount(), 0);
}

TEST_F(EnumTest, TheSelectionIsTheFirstChoiceEqualToTheValueText)
{
    GlobalStruct s("EN_SELECT");
    BVEnum* e = makeEnum(s.get(), "E", {"A", "B", "A", ""});

    struct Case {
        int index;
        const char* returned;
        const char* value;
        int selected;
    };
    // The cases run in this order on one enumeration. Index 2 is a second A, and since the index
    // is found from the text, selecting it reports 0. The indexes -1 and 4 lie outside the four
    // choices: they return the error text and leave the value of the case before.
    const Case cases[] = {
        {2, "A", "A", 0},       {1, "B", "B", 1},
        {3, "WHAT?", "WHAT?", -1}, {-1, "***ERR_CHOICE***", "WHAT?", -1},
        {4, "***ERR_CHOICE***", "WHAT?", -1}, {0, "A", "A", 0},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(e->select(c.index), c.returned) << c.index;
        EXPECT_STREQ(e->getCValue(), c.value) << c.index;
        EXPECT_EQ(e->getSelectedIndex(), c.selected) << c.index;
    }
    EXPECT_STREQ(e->getChoice(-1), "***ERR_CHOICE***");
    EXPECT_STREQ(e->getChoice(4), "***ERR_CHOICE***");
    EXPECT_STREQ(e->getChoice(3), "");
    EXPECT_EQ(e->indexOf("a"), -1);
    EXPECT_EQ(e->indexOf("B"), 1);

    EXPECT_STREQ(e->selectByText("B"), "B");
    // A text that is no choice is refused here and B stays, unlike setCValue, which stores such a
    // text.
    EXPECT_STREQ(e->selectByText("C"), "***ERR_CHOICE***");
    EXPECT_STREQ(e->getCValue(), "B");

    // Only the list is emptied. The text B remains but matches nothing any more, so the index
    // falls to -1.
    e->clearChoices();
    EXPECT_STREQ(e->getCValue(), "B");
    EXPECT_EQ(e->getSelectedIndex(), -1);
    EXPECT_EQ(e->updateSelection(), -1);
    EXPECT_STREQ(e->getCValue(), "B");
}

TEST_F(EnumTest, OnlyADifferentTextFiresTheActionAndMarksTheChange)
{
    GlobalStruct s("EN_CHANGE");
    BVEnum* e = makeEnum(s.get(), "TASK", {"TASK_NONE", "TASK_SERIES"});
    // Shared with the action's lambda, which holds its own reference, so the vector lives as long
    // as either of them.
    auto record = std::make_shared<std::vector<std::string>>();
    e->setChangeAction(new BVAction("EN_ACTION", "Task", [record](const char* argument) {
        record->emplace_back(argument);
        return 0;
    }));
    e->select(0);
    ASSERT_EQ(*record, std::vector<std::string>{"TASK_NONE"});
    EXPECT_EQ(e->getChangeCount(), 1);
    EXPECT_EQ(s->getChangeCount(), 1);

    shell.modified = 0;
    // Selecting the text already held is no change: no action, no count, and the modified flag
    // cleared above stays 0.
    e->select(0);
    EXPECT_EQ(record->size(), 1u);
    EXPECT_EQ(e->getChangeCount(), 1);
    EXPECT_EQ(shell.modified, 0);
    EXPECT_EQ(e->updateSelection(), 0);
    EXPECT_EQ(e->getChangeCount(), 1);

    e->select(1);
    EXPECT_EQ(*record, (std::vector<std::string>{"TASK_NONE", "TASK_SERIES"}));
    EXPECT_EQ(e->getChangeCount(), 2);
    EXPECT_EQ(shell.modified, 1);

    // A text that is no choice is stored all the same, and says so.
    EXPECT_EQ(e->checkCValue("TASK_X"), 1);
    EXPECT_EQ(e->checkCValue("TASK_NONE"), 0);
    EXPECT_EQ(e->setCValue("TASK_X"), 1);
    EXPECT_STREQ(e->getCValue(), "TASK_X");
    EXPECT_EQ(e->getSelectedIndex(), -1);
    EXPECT_EQ(record->size(), 3u);
    // The count was 2 before the two checks and setCValue. It is 3 now, so checking a text counts
    // nothing.
    EXPECT_EQ(e->getChangeCount(), 3);

    // This setter counts a change even when the text is the same, here from 3 to 4, while the
    // action record stays at three entries.
    EXPECT_EQ(e->setCValueNoAction("TASK_X"), 1);
    EXPECT_EQ(e->getChangeCount(), 4);
    EXPECT_EQ(e->setCValueNoAction("TASK_SERIES"), 0);
    EXPECT_EQ(record->size(), 3u);
    EXPECT_EQ(e->getChangeCount(), 5);
}

TEST_F(EnumTest, AChoiceCheckUsesUpTheSkipFlag)
{
    GlobalStruct s("EN_SKIP");
    BVEnum* e = makeEnum(s.get(), "E", {"A"});
    BVVar* n = new BVVar(s.get(), bvTypeInt, roleSP, "N", "", "0");
    // The flag serves one check only. The select below takes it, so the integer is checked again
    // and its setter answers 3 for 100000.
    BVVar::skipNextRangeCheck();
    e->select(0);
    EXPECT_EQ(n->setCValue("100000"), 3);
}

TEST_F(EnumTest, CopiesAndAssignmentsCarryTheChoices)
{
    GlobalStruct s("EN_COPY");
    BVEnum* source = makeEnum(s.get(), "SRC", {"X", "Y"});
    source->select(1);
    source->setFlags(8);
    BVEnum* target = makeEnum(s.get(), "DST", {"A", "B"});
    target->select(0);

    BVVar* copied = source->copyVar(s.get(), "COPY");
    BVEnum* copy = BVEnum::cast(copied);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getChoiceCount(), 2);
    EXPECT_STREQ(copy->getCValue(), "Y");
    EXPECT_EQ(copy->getSelectedIndex(), 1);
    EXPECT_EQ(copy->getFlags(), 8);
    // The source was changed once by its select, but the copy starts its own count at 0.
    EXPECT_EQ(copy->getChangeCount(), 0);
    EXPECT_EQ(copy->getRole(), roleSP);

    shell.modified = 0;
    EXPECT_EQ(target->sameKind(source), 1);
    EXPECT_EQ(target->assignSilent(source), target);
    ASSERT_EQ(target->getChoiceCount(), 2);
    EXPECT_STREQ(target->getChoice(0), "X");
    EXPECT_STREQ(target->getChoice(1), "Y");
    EXPECT_STREQ(target->getCValue(), "A");  // the value text stays
    // This 1 comes from target's own select(0). The silent assignment replaced the choices without
    // counting a change or setting the modified flag.
    EXPECT_EQ(target->getChangeCount(), 1);
    EXPECT_EQ(shell.modified, 0);

    BVVar* text = new BVVar(s.get(), bvTypeString, roleSP, "TEXT", "", "X");
    EXPECT_EQ(target->assignSilent(text), nullptr);
    RecordCount records;
    // Assigning a variable to itself is reported as fatal but still returns it, and its two
    // choices must survive.
    EXPECT_EQ(target->assignSilent(target), target);
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_EQ(target->getChoiceCount(), 2);

    BVList<const char*> more;
    more.append("P");
    more.append("Q");
    // The new texts go behind the existing ones, so X, Y, P, Q puts Q at index 3.
    target->addChoices(more);
    EXPECT_EQ(target->getChoiceCount(), 4);
    EXPECT_STREQ(target->getChoice(3), "Q");
}

TEST_F(EnumTest, TypedLookupsAndCasts)
{
    GlobalStruct s("EN_LOOK");
    BVEnum* e = makeEnum(s.get(), "REFRIG", {"R22", "R717"});
    e->select(1);
    BVVar* text = new BVVar(s.get(), bvTypeString, roleSP, "NAME", "", "x");

    RecordCount records;
    EXPECT_EQ(BVEnum::lookupGlobal("EN_LOOK.REFRIG"), e);
    EXPECT_EQ(BVEnum::lookupIndex("EN_LOOK.REFRIG"), 1);
    EXPECT_EQ(BVEnum::lookupGlobal("EN_LOOK.NONE"), nullptr);
    // -2 means that no enumeration was found, which keeps it apart from -1, an enumeration whose
    // text matches no choice. A missing name gives no fatal record.
    EXPECT_EQ(BVEnum::lookupIndex("EN_LOOK.NONE"), -2);
    EXPECT_EQ(BVEnum::cast(nullptr), nullptr);
    EXPECT_EQ(BVEnum::cast(e), e);
    EXPECT_EQ(records.fatals(), 0);

    EXPECT_EQ(BVEnum::lookupGlobal("EN_LOOK.NAME"), nullptr);
    EXPECT_EQ(BVEnum::lookupIndex("EN_LOOK.NAME"), -2);
    EXPECT_EQ(BVEnum::cast(text), nullptr);
    // A variable of another type is an error, unlike a missing one: lookupGlobal, lookupIndex and
    // cast add one fatal record each.
    EXPECT_EQ(records.fatals(), 3);
    const std::string logged = log.contents();
    EXPECT_NE(logged.find("(class=BVStruct, object=GLOBAL) method=BVEnum::lookupGlobal\n"
                          "  Not found:EN_LOOK.NAME"),
              std::string::npos);
    EXPECT_NE(logged.find("(class=BVVar, object=EN_LOOK.NAME) method=cast\n  Cast error to BV_ENUM"),
              std::string::npos);
    EXPECT_STREQ(text->getCValue(), "x");
}

} // namespace
