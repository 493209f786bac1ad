/*
 * Exercises BVVar, a named and typed value held as text, through its public calls and through the
 * traces it leaves in the error log, on standard output and in a fake application shell. A test
 * builds variables, mostly under a GlobalStruct of its own name, stores or converts texts, and
 * checks result codes, paths, change counts and records. Global scope, types, descriptions and
 * side tables are reached by name or path rather than through one variable, so the tests use
 * distinct structure names and put back some of the shared settings they change. Stored text is in
 * the base unit; display text goes through the type's current unit.
 */
#include "BVAction.h"
#include "BVEnum.h"
#include "BVMLing.h"
#include "BVRole.h"
#include "BVStruct.h"
#include "BVUnitSeries.h"
#include "BVVar.h"
#include "BVVarType.h"
#include "BVVarTypeDouble.h"
#include "BVUtil.h"

#include "FrameworkTestSupport.h"
#include "VarTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Being a literal of its own, it is joined to the unit letter only after escapes are read. Written
// as one literal, "\xB0C" would be a single hex escape, because C and F are hex digits too.
#define DEG "\xB0"  // the degree sign of the program's code page

// Gives the tests a global scope, a log they can read and a shell that counts modifications. The
// structures and variables are left to the tests.
class VarTest : public ::testing::Test {
protected:
    // Runs before the test body, so the global scope exists by the time a structure or a path
    // lookup needs it.
    void SetUp() override { BVVar::createGlobalScope(); }

    // A temperature type stored in kelvin that shows degrees Celsius, or
    // degrees Fahrenheit after showFahrenheit().
    static BVVarTypeDouble* temperatureType()
    {
        // The static initializer builds the series and the type once, so later calls return the
        // same object. Its display unit therefore carries over from one use to the next, and a
        // test must set the unit it relies on.
        static BVVarTypeDouble* type = [] {
            BVUnitSeries* series = new BVUnitSeries("VT_TEMP", "K");
            // A unit is given as factor and offset from the base unit: shown = stored * factor +
            // offset. For 300 K that is 300 * 1.0 - 273.15 = 26.85 in Celsius and 300 * 1.8 -
            // 459.67 = 80.33 in Fahrenheit.
            series->addUnit(DEG "C", 1.0, -273.15);
            series->addUnit(DEG "F", 1.8, -459.67);
            return BVVarTypeDouble::create("VT_T_TEMP", "Temperature", "K", "thru", "VT_TEMP");
        }();
        return type;
    }

    ScopedErrorLog log;
    FakeShell shell;
    // Holds a pointer to shell and must stay declared after it: members are destroyed in reverse
    // order, so the installation ends while the shell still exists.
    ScopedShell installed{&shell};
};

// The result codes used throughout are 0 for accepted, 1 for a text that is no value of the type,
// 2 for below the minimum and 3 for above the maximum.
TEST_F(VarTest, ValueTextsAreCheckedByTypeCodeAndBounds)
{
    // The structure name is the first part of the variables' paths. A name per test keeps entries
    // that are found by path, such as descriptions, from meeting those of another test.
    GlobalStruct s("VT_CHECK");
    BVVar* anInt = new BVVar(s.get(), bvTypeInt, roleSP, "I", "", "0");
    BVVar* aDouble = new BVVar(s.get(), bvTypeDouble, roleSP, "D", "", "0");
    BVVar* aText = new BVVar(s.get(), bvTypeString, roleSP, "S", "", "");
    BVVar* bounded = new BVVar(s.get(), bvTypeInt, roleSP, "B", "", "3");
    bounded->setMin(1);
    bounded->setMax(15);
    BVVar* boundedDouble = new BVVar(s.get(), bvTypeDouble, roleSP, "BD", "", "3");
    boundedDouble->setMin(-80);
    boundedDouble->setMax(150);

    struct Case {
        BVVar* variable;
        const char* text;
        int result;
    };
    // Both bounds belong to the range, so 1 and 15 pass for B while 0 and 16 do not. A double has
    // two limits: 2e32 is a number above the default maximum and gives 3, whereas 1e301 is not
    // taken as a number at all and gives 1.
    const Case cases[] = {
        {anInt, "64000", 0},     {anInt, "-64000", 0},     {anInt, "64001", 3},
        {anInt, "-64001", 2},    {anInt, "abc", 1},        {anInt, "2.5", 1},
        {aDouble, "1e32", 0},    {aDouble, "-1e32", 0},    {aDouble, "2e32", 3},
        {aDouble, "-2e32", 2},   {aDouble, "abc", 1},      {aDouble, "1e301", 1},
        {aText, "abc", 0},       {aText, "", 0},           {bounded, "1", 0},
        {bounded, "15", 0},      {bounded, "0", 2},        {bounded, "16", 3},
        {boundedDouble, "-80", 0}, {boundedDouble, "-80.5", 2}, {boundedDouble, "150.01", 3},
    };
    // checkCValue gives the verdict and setCValue must give the same one when it stores. A refused
    // text leaves the earlier value in place, which the inequality can show because no refused
    // text equals the value stored before it.
    for (const Case& c : cases) {
        EXPECT_EQ(c.variable->checkCValue(c.text), c.result)
            << c.variable->getName() << " " << c.text;
        EXPECT_EQ(c.variable->setCValue(c.text), c.result) << c.variable->getName() << " " << c.text;
        if (c.result == 0)
            EXPECT_STREQ(c.variable->getCValue(), c.text);
        else
            EXPECT_STRNE(c.variable->getCValue(), c.text);
    }
    // Neither variable was given bounds, so these are the defaults that go with the type, and the
    // same ones the cases above ran into.
    EXPECT_EQ(anInt->getMin(), -64000);
    EXPECT_EQ(anInt->getMax(), 64000);
    EXPECT_EQ(aDouble->getMin(), -1e32);
    EXPECT_EQ(aDouble->getMax(), 1e32);
}

TEST_F(VarTest, AChangeIsCountedUpTheParentChainAndMarksTheProject)
{
    GlobalStruct outer("VT_CHANGE");
    // The chain is X in INNER in VT_CHANGE in the global scope. One accepted change of X has to
    // show up at all four levels.
    BVStruct* inner = new BVStruct(outer.get(), roleSP, "INNER", "");
    BVVar* v = new BVVar(inner, bvTypeDouble, roleSP, "X", "", "1");
    // Actions live as long as the program; the handler keeps what it records.
    auto record = std::make_shared<std::vector<std::string>>();
    BVAction* action = new BVAction("VT_ACTION_CHANGE", "Change", [record](const char* argument) {
        record->emplace_back(argument);
        return 7;
    });
    const std::vector<std::string>& fired = *record;
    v->setChangeAction(action);
    BVStruct* global = BVVar::getGlobalScope();
    // Only the difference is checked later, so the test does not depend on the count the global
    // scope starts with.
    const int globalCount = global->getChangeCount();

    // The action receives the new text as its argument. Its return value 7 does not reach the
    // caller: setCValue still answers 0 for an accepted text.
    EXPECT_EQ(v->setCValue("2"), 0);
    EXPECT_EQ(fired, std::vector<std::string>{"2"});
    EXPECT_EQ(v->getChangeCount(), 1);
    EXPECT_EQ(inner->getChangeCount(), 1);
    EXPECT_EQ(outer->getChangeCount(), 1);
    EXPECT_EQ(global->getChangeCount(), globalCount + 1);
    EXPECT_EQ(shell.modified, 1);

    // The same text changes nothing at all.
    shell.modified = 0;
    EXPECT_EQ(v->setCValue("2"), 0);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(v->getChangeCount(), 1);
    EXPECT_EQ(shell.modified, 0);

    // A refused text neither.
    EXPECT_EQ(v->setCValue("two"), 1);
    EXPECT_STREQ(v->getCValue(), "2");
    EXPECT_EQ(v->getChangeCount(), 1);
    EXPECT_EQ(shell.modified, 0);

    // Without action, the same text is stored and marked all the same.
    EXPECT_EQ(v->setCValueNoAction("2"), 0);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(v->getChangeCount(), 2);
    EXPECT_EQ(outer->getChangeCount(), 2);
    EXPECT_EQ(shell.modified, 1);

    // Firing by hand hands back the handler's own result, here 7. With no action attached the
    // answer is -1, so a handler returning -1 could not be told apart from a missing one.
    EXPECT_EQ(v->fireChangeAction(), 7);
    v->setChangeAction(nullptr);
    EXPECT_EQ(v->fireChangeAction(), -1);
}

TEST_F(VarTest, SkippingTheRangeCheckLetsOneNumberPass)
{
    GlobalStruct s("VT_SKIP");
    BVVar* count = new BVVar(s.get(), bvTypeInt, roleOut, "N", "", "0");
    BVVar* text = new BVVar(s.get(), bvTypeString, roleOut, "T", "", "");

    // The flag is static and belongs to no variable. The next check that involves a range uses it
    // up, whichever variable that is for.
    BVVar::skipNextRangeCheck();
    EXPECT_EQ(text->setCValue("anything"), 0);  // does not use the flag up
    // 100000 is above the default maximum of 64000 and passes on the flag alone. The next number,
    // 200000, is checked again, gives 3 and leaves "100000" in place.
    EXPECT_EQ(count->setCValue("100000"), 0);
    EXPECT_STREQ(count->getCValue(), "100000");
    EXPECT_EQ(count->setCValue("200000"), 3);
    EXPECT_STREQ(count->getCValue(), "100000");

    // A refused text uses the flag up as well.
    BVVar::skipNextRangeCheck();
    // The flag lifts the range check but not the type check, so "x" still gives 1. It is gone
    // afterwards, which is why 300000 is refused.
    EXPECT_EQ(count->setCValue("x"), 1);
    EXPECT_EQ(count->setCValue("300000"), 3);
}

// A computed number stored with setComputedValue does what skipNextRangeCheck
// followed by setCValue of its exact text does: the same result, text,
// change count and change action, and the skip flag used up the same way.
TEST_F(VarTest, AComputedNumberIsStoredAsItsExactTextPastTheBounds)
{
    GlobalStruct s("VT_COMPUTED");
    int fired = 0;
    BVAction* action = new BVAction("VT_ACTION_COMPUTED", "Computed", [&fired](const char*) {
        ++fired;
        return 0;
    });
    // The probe has no change action, so writing to it leaves the fired counter alone.
    BVVar* probe = new BVVar(s.get(), bvTypeInt, roleOut, "PROBE", "", "0");
    // Whether the skip flag is still set: it lets the probe take a number
    // beyond its bound (and is used up by that check).
    auto flagLeft = [probe] {
        // 100000 passes the probe's maximum of 64000 only while the flag is set. Putting "0" back
        // afterwards makes every probing start from the same text.
        const bool left = probe->setCValue("100000") == 0;
        probe->setCValue("0");
        return left;
    };
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        BVVarType* type;
        double value;
        int result;
    };
    // The variables get bounds of -100 and 100, so -150 and 5e40 pass because the range check is
    // skipped. What remains is the type check: 1e300 is still a number, while 1.1e300, infinity
    // and NaN are not. The exact text of 7.0 is no integer text and gives 1 for bvTypeInt. A
    // string takes any text and leaves the flag set.
    const Case cases[] = {
        {bvTypeDouble, 2.5, 0},       {bvTypeDouble, 0.0, 0},        {bvTypeDouble, -1.23e30, 0},
        {bvTypeDouble, 5e40, 0},      {bvTypeDouble, -150.0, 0},     {bvTypeDouble, 2e299, 0},
        {bvTypeDouble, 1e300, 0},     {bvTypeDouble, 1.1e300, 1},    {bvTypeDouble, inf, 1},
        {bvTypeDouble, std::nan(""), 1}, {bvTypeInt, 7.0, 1},        {bvTypeString, 7.0, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(n) + " " + std::to_string(c.value));
        BVVar* byText = new BVVar(s.get(), c.type, roleOut, ("A" + std::to_string(n)).c_str(), "", "0");
        // n is raised here and not in the line before, so both variables of a case carry the same
        // number, as in A0 and B0.
        BVVar* byNumber = new BVVar(s.get(), c.type, roleOut, ("B" + std::to_string(n++)).c_str(), "", "0");
        // Both variables share bounds and action. Any difference found below must then come from
        // the way the number was stored.
        for (BVVar* v : {byText, byNumber}) {
            v->setMin(-100);
            v->setMax(100);
            v->setChangeAction(action);
        }
        // Twice: a second store of the same number changes nothing.
        for (int round = 0; round < 2; ++round) {
            fired = 0;
            BVVar::skipNextRangeCheck();
            const int r1 = byText->setCValue(utilDoubleToExactText(c.value));
            // Has to follow the store directly, since probing uses up what is left of the flag. It
            // also clears the flag for the second half of the round.
            const bool left1 = flagLeft();
            // Kept before fired is reset, so that the action calls of the two stores can be
            // compared.
            const int fired1 = fired;
            fired = 0;
            // No skipNextRangeCheck comes before this call, and flagLeft has just used up any
            // earlier flag. A value such as 5e40 passes because setComputedValue skips the range
            // check by itself.
            const int r2 = byNumber->setComputedValue(c.value);
            const bool left2 = flagLeft();
            EXPECT_EQ(r1, c.result);
            EXPECT_EQ(r2, r1);
            EXPECT_STREQ(byNumber->getCValue(), byText->getCValue());
            EXPECT_EQ(byNumber->getChangeCount(), byText->getChangeCount());
            EXPECT_EQ(fired, fired1);
            EXPECT_EQ(left2, left1);
        }
    }
}

TEST_F(VarTest, PathsAreReadFromTheGlobalScope)
{
    GlobalStruct globvar("VT_GLOBVAR");
    BVStruct* curbox = new BVStruct(globvar.get(), roleCP, "CURBOX", "");
    BVVar* tEvap = new BVVar(globvar.get(), bvTypeDouble, roleSP, "T_EVAP", "", "-10");
    BVVar* safety = new BVVar(curbox, bvTypeString, roleCP, "SAFETY", "", "GROUP_SAFETY");
    // With a null parent the variable stands outside the global scope, and its path is just its
    // own name.
    BVVar alone(nullptr, bvTypeString, roleSP, "ALONE", "", "");

    EXPECT_STREQ(BVVar::getGlobalScope()->getName(), "GLOBAL");
    // The name GLOBAL is left out of the paths, so a full name begins with the structure directly
    // below the global scope.
    EXPECT_STREQ(tEvap->getName(), "VT_GLOBVAR.T_EVAP");
    EXPECT_STREQ(safety->getName(), "VT_GLOBVAR.CURBOX.SAFETY");
    // The structure the path is taken from is not part of the result: from VT_GLOBVAR it is
    // CURBOX.SAFETY, from CURBOX just SAFETY.
    EXPECT_STREQ(safety->getPathFrom(globvar.get()), "CURBOX.SAFETY");
    EXPECT_STREQ(safety->getPathFrom(curbox), "SAFETY");
    EXPECT_STREQ(safety->getShortName(), "SAFETY");
    EXPECT_STREQ(alone.getName(), "ALONE");
    EXPECT_EQ(alone.getParent(), nullptr);
    BVStr out("x:");
    // The path is added behind the text already in the buffer, and the call returns the whole,
    // "x:" included.
    EXPECT_STREQ(safety->appendPath(out, globvar.get()), "x:CURBOX.SAFETY");
}

TEST_F(VarTest, AnIdentifierWithDotsWalksDownFromTheParent)
{
    GlobalStruct s("VT_WALK");
    BVStruct* a = new BVStruct(s.get(), roleSP, "A", "");
    // The parent passed in is VT_WALK, but the walk ends in A, and the variable is filed there
    // under the last piece, X.
    BVVar* x = new BVVar(s.get(), bvTypeInt, roleSP, "A.X", "", "1");
    EXPECT_EQ(x->getParent(), a);
    EXPECT_STREQ(x->getShortName(), "X");
    EXPECT_EQ(a->lookupField("X"), x);

    // A piece that names nothing: two lines on standard output, a FATAL
    // record, and a variable that belongs to no structure.
    RecordCount records;
    // Declared outside the lambda because the constructor must run while standard output is
    // captured and the object is still needed afterwards.
    BVVar* lost = nullptr;
    const std::string out = capturedStdout(
        [&] { lost = new BVVar(s.get(), bvTypeInt, roleSP, "A.B.Y", "", "1"); });
    EXPECT_NE(out.find("BVVar error: Struct \"B\" not found in \"VT_WALK.A\"\n  id=A.B.Y\n"),
              std::string::npos);
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_NE(log.contents().find("method=BVVar"), std::string::npos);
    EXPECT_NE(log.contents().find("Fatal error"), std::string::npos);
    EXPECT_EQ(lost->getParent(), nullptr);
    EXPECT_STREQ(lost->getShortName(), "Y");
    // The failed walk left it without a parent, so no structure takes care of it and the test
    // deletes it itself.
    delete lost;

    // A piece that names a variable that is no structure: the cast reports
    // it and the walk stops there.
    RecordCount castRecords;
    BVVar* notUnder = new BVVar(s.get(), bvTypeInt, roleSP, "A.X.Z", "", "1");
    EXPECT_EQ(castRecords.fatals(), 1);
    EXPECT_NE(log.contents().find("Cast error to BV_STRUCT"), std::string::npos);
    EXPECT_EQ(notUnder->getParent(), nullptr);
    // A still holds X alone: the failed walk has not filed anything in the structure it had
    // reached.
    EXPECT_EQ(a->getFieldCount(), 1);
    delete notUnder;
}

TEST_F(VarTest, DescriptionsAreTextsNamedByThePath)
{
    GlobalStruct s("VT_DESCR");
    BVVar* none = new BVVar(s.get(), bvTypeDouble, roleSP, "NONE", "", "0");
    // An empty description creates no text object. The pointer is then null, while the two text
    // getters still return "" and can be used without a test for null.
    EXPECT_EQ(none->getDescription(), nullptr);
    EXPECT_STREQ(none->getDescrDefault(), "");
    EXPECT_STREQ(none->getDescrText(), "");

    BVVar* first = new BVVar(s.get(), bvTypeDouble, roleSP, "T_COND", "", "30");
    delete first;
    first = new BVVar(s.get(), bvTypeDouble, roleSP, "T_EVAP", "Evap.temp", "-10");
    // The text object is registered under the variable's full path, which is how a later variable
    // at that path finds it.
    BVMLing* text = BVMLing::lookup("VT_DESCR.T_EVAP");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(first->getDescription(), text);
    EXPECT_STREQ(first->getDescrDefault(), "Evap.temp");
    // The translation changes what getDescrText shows. The default given to the constructor stays
    // available beside it.
    text->setText("Verdampfungstemperatur");
    EXPECT_STREQ(first->getDescrText(), "Verdampfungstemperatur");
    EXPECT_STREQ(first->getDescrDefault(), "Evap.temp");

    // A later variable at the same path shares the text and ignores its own.
    delete first;
    BVVar* second = new BVVar(s.get(), bvTypeDouble, roleSP, "T_EVAP", "Other text", "-10");
    EXPECT_EQ(second->getDescription(), text);
    EXPECT_STREQ(second->getDescrDefault(), "Evap.temp");
    // The text object outlives the variable, as the deletion above shows, so the translation is
    // taken back here.
    text->setText(nullptr);
}

TEST_F(VarTest, NumbersAreReadFromTheValueTextAndOtherTypesAreReported)
{
    GlobalStruct s("VT_READ");
    BVVar* d = new BVVar(s.get(), bvTypeDouble, roleSP, "D", "", "-12.5");
    BVVar* i = new BVVar(s.get(), bvTypeInt, roleSP, "I", "", "42");
    RecordCount records;
    EXPECT_EQ(d->getCValueDouble(), -12.5);
    EXPECT_EQ(i->getCValueInt(), 42);
    EXPECT_EQ(records.fatals(), 0);

    // A wrong type is reported but does not stop the read: "42" is still parsed as a double. The
    // int getter does the same with "-12.5" and fails only at the parsing.
    EXPECT_EQ(i->getCValueDouble(), 42.0);  // reported, read all the same
    EXPECT_NE(log.contents().find("Variable not double: VT_READ.I"), std::string::npos);
    EXPECT_EQ(d->getCValueInt(), 2000000000);  // "-12.5" is no int: the failure value
    EXPECT_NE(log.contents().find("Variable not int: VT_READ.D"), std::string::npos);
    EXPECT_EQ(records.fatals(), 2);
}

TEST_F(VarTest, AVariableWithoutTypeIsReportedAndAcceptsEverything)
{
    RecordCount records;
    // Type and role are both null. The missing type is reported with one FATAL record, and the
    // missing role becomes roleNoRole.
    BVVar untyped(nullptr, nullptr, nullptr, "U", "", "x");
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_NE(log.contents().find("Type cannot be zero"), std::string::npos);
    EXPECT_EQ(untyped.getTypeCode(), 0);
    EXPECT_STREQ(untyped.getUnit(), "");
    EXPECT_STREQ(untyped.getTypeKeyword(), "void");
    // Without a type there is nothing to check against, so even a text far beyond the range of a
    // double is accepted.
    EXPECT_EQ(untyped.setCValue("1e999"), 0);
    EXPECT_EQ(untyped.getRole(), roleNoRole);
    EXPECT_STREQ(untyped.getRoleName(), "no_role");
}

TEST_F(VarTest, UnitAwareValuesAreShownAndTypedInTheDisplayUnit)
{
    BVVarTypeDouble* type = temperatureType();
    // The type is shared and remembers its display unit, so the unit is set here before anything
    // is shown.
    ASSERT_EQ(type->setDisplayUnit(DEG "C"), 1);
    GlobalStruct s("VT_DISPLAY");
    BVVar* t = new BVVar(s.get(), type, roleSP, "T", "", "300");
    // Bounds are in the base unit, kelvin, whatever unit is shown. Typing -100 in Celsius means
    // 173.15 K, below 200, and 150 means 423.15 K, above 400.
    t->setMin(200);
    t->setMax(400);
    EXPECT_STREQ(t->getUnit(), DEG "C");

    // 300 K is 26.85 degrees Celsius, shown with three significant digits.
    EXPECT_STREQ(t->getDisplayValue(), "26.9");
    // 273.15 - 273.15 is 0, and zero is padded to three digits as well.
    EXPECT_STREQ(t->toDisplayText("273.15"), "0.00");

    struct Typed {
        const char* unit;
        const char* text;
        int result;
        // Null marks a refused text, after which the value must be the one from before.
        const char* stored;
    };
    // 25 degC = 77 degF = 298.15 K; -40 degC = -40 degF = 233.15 K.
    const Typed cases[] = {
        {DEG "C", "25", 0, "298.15"},  {DEG "F", "77", 0, "298.15"},
        {DEG "F", "-40", 0, "233.15"}, {DEG "C", "-40", 0, "233.15"},
        {DEG "C", "-100", 2, nullptr}, {DEG "C", "150", 3, nullptr},
        // An empty or blank field is no number, not 0 degrees.
        {DEG "C", "abc", 1, nullptr},  {DEG "C", "", 1, nullptr},
        {DEG "C", "  ", 1, nullptr},
    };
    for (const Typed& c : cases) {
        ASSERT_EQ(type->setDisplayUnit(c.unit), 1);
        // Copied into a string of its own because the text behind getCValue may change with the
        // store that follows.
        const std::string before = t->getCValue();
        EXPECT_EQ(t->setDisplayValue(c.text), c.result) << c.unit << " " << c.text;
        EXPECT_STREQ(t->getCValue(), c.stored ? c.stored : before.c_str()) << c.text;
    }

    // In the base unit a typed value keeps six significant digits.
    ASSERT_EQ(type->setDisplayUnit("K"), 1);
    BVVar* free = new BVVar(s.get(), type, roleSP, "FREE", "", "0");
    EXPECT_EQ(free->setDisplayValue("12.3456789"), 0);
    EXPECT_STREQ(free->getCValue(), "12.3457");
    // FREE has no bounds of its own, so the default maximum of 1e32 for doubles refuses 1e40.
    EXPECT_EQ(free->setDisplayValue("1e40"), 3);
    EXPECT_STREQ(free->getCValue(), "12.3457");
    type->setDisplayUnit(DEG "C");
}

TEST_F(VarTest, PlainAndEnumeratedValuesAreShownAsSuch)
{
    GlobalStruct s("VT_SHOWN");
    BVVar* d = new BVVar(s.get(), bvTypeDouble, roleSP, "D", "", "3.0");
    BVVar* i = new BVVar(s.get(), bvTypeInt, roleSP, "I", "", "0012");
    BVVar* text = new BVVar(s.get(), bvTypeString, roleSP, "S", "", "3.0");
    BVEnum* spring = new BVEnum(s.get(), roleSP, "SPRING", "");
    spring->addChoice("VT_SOFT");
    spring->addChoice("VT_HARD");
    spring->addChoice("VT_MEDIUM");
    // VT_SOFT has a default text only and shows "Soft". VT_HARD also has a translation, which
    // wins. VT_MEDIUM has no text registered here and shows the choice itself.
    BVMLing* soft = BVMLing::getOrCreate("VT_SOFT", "Soft");
    BVMLing::getOrCreate("VT_HARD", "Hard")->setText("Hart");

    EXPECT_STREQ(d->getDisplayValue(), "3.00");
    EXPECT_STREQ(d->toDisplayText("0.000123456"), "0.000123");
    // Integers and strings are shown exactly as stored, leading zeros included. Only the double is
    // reformatted, from "3.0" to "3.00".
    EXPECT_STREQ(i->getDisplayValue(), "0012");
    EXPECT_STREQ(text->getDisplayValue(), "3.0");
    EXPECT_STREQ(spring->toDisplayText("VT_SOFT"), "Soft");
    EXPECT_STREQ(spring->toDisplayText("VT_HARD"), "Hart");
    EXPECT_STREQ(spring->toDisplayText("VT_MEDIUM"), "VT_MEDIUM");

    // The shown text of a choice is stored as the choice itself.
    EXPECT_EQ(spring->setDisplayValue("Hart"), 0);
    EXPECT_STREQ(spring->getCValue(), "VT_HARD");
    EXPECT_EQ(spring->setDisplayValue("Soft"), 0);
    EXPECT_STREQ(spring->getCValue(), "VT_SOFT");
    EXPECT_EQ(spring->setDisplayValue("VT_MEDIUM"), 0);
    EXPECT_STREQ(spring->getCValue(), "VT_MEDIUM");
    EXPECT_EQ(spring->setDisplayValue("Hard"), 1);  // the untranslated text is no choice
    // The result is 1, yet the enumeration has taken over the typed text. A caller cannot conclude
    // from a nonzero result that the old value is still there.
    EXPECT_STREQ(spring->getCValue(), "Hard");

    // A plain double is typed as written.
    EXPECT_EQ(d->setDisplayValue("12.3456789"), 0);
    EXPECT_STREQ(d->getCValue(), "12.3456789");
    soft->setText(nullptr);

    // A display text stays valid for the next 99 display texts.
    const char* kept = d->toDisplayText("1.5");
    for (int n = 0; n < 99; ++n) i->getDisplayValue();
    EXPECT_STREQ(kept, "1.50");
}

TEST_F(VarTest, ACopyTakesTypeRoleValueDescriptionFlagsAndTextsButNoBounds)
{
    GlobalStruct s("VT_COPY");
    BVVar* source = new BVVar(s.get(), bvTypeDouble, roleCP, "SRC", "Source", "50");
    source->setMin(0);
    source->setMax(100);
    // These values differ from those of a new variable (flags 113, state 0, shown 1), so the
    // checks below can tell a copied attribute from a default one.
    source->setFlags(5);
    source->setChangeCount(9);
    source->setState(2);
    source->setShown(0);
    BVList<BVStr>* texts = source->newTextList();
    texts->append("a");
    texts->append("b");
    EXPECT_EQ(source->setCValue("150"), 3);

    BVVar* copy = source->copyVar(s.get(), "DST");
    EXPECT_EQ(copy->classId(), BV_VAR);
    EXPECT_EQ(copy->getParent(), s.get());
    EXPECT_EQ(copy->getType(), bvTypeDouble);
    EXPECT_EQ(copy->getRole(), roleCP);
    EXPECT_STREQ(copy->getCValue(), "50");
    // The copy shares the description object of its source. No text is registered under its own
    // path, VT_COPY.DST.
    EXPECT_EQ(copy->getDescription(), source->getDescription());
    EXPECT_EQ(BVMLing::lookup("VT_COPY.DST"), nullptr);
    EXPECT_EQ(copy->getFlags(), 5);
    EXPECT_EQ(copy->getChangeCount(), 0);
    EXPECT_EQ(copy->getState(), 0);
    EXPECT_EQ(copy->isShown(), 1);
    ASSERT_NE(copy->getTextList(), nullptr);
    // The list itself is new while its texts are equal, so the copy does not depend on the list of
    // its source.
    EXPECT_NE(copy->getTextList(), texts);
    ASSERT_EQ(copy->getTextList()->count(), 2);
    EXPECT_STREQ((*copy->getTextList())[1].getCValue(), "b");
    // The source has just refused 150 because of its maximum of 100. The copy accepts it, having
    // only the default bounds of a double.
    EXPECT_EQ(copy->setCValue("150"), 0);
    EXPECT_EQ(copy->getMax(), 1e32);
}

TEST_F(VarTest, SilentAssignmentCopiesTheValueBetweenVariablesOfOneKind)
{
    GlobalStruct s("VT_ASSIGN");
    BVVar* a = new BVVar(s.get(), bvTypeDouble, roleSP, "A", "", "1");
    BVVar* b = new BVVar(s.get(), bvTypeDouble, roleSP, "B", "", "2");
    BVVar* c = new BVVar(s.get(), bvTypeInt, roleSP, "C", "", "3");
    BVVar* bounded = new BVVar(s.get(), bvTypeDouble, roleSP, "BOUNDED", "", "4");
    // The maximum is set below the value already stored. Setting a bound does not touch the value,
    // so "4" stays and can be assigned from here.
    bounded->setMax(0);
    auto record = std::make_shared<std::vector<std::string>>();
    BVAction* action = new BVAction("VT_ACTION_ASSIGN", "Assign", [record](const char* argument) {
        record->emplace_back(argument);
        return 0;
    });
    const std::vector<std::string>& fired = *record;
    a->setChangeAction(action);
    shell.modified = 0;

    EXPECT_EQ(a->sameKind(b), 1);
    EXPECT_EQ(a->sameKind(c), 0);
    // Success is answered with the target itself. A source of another kind gives a null pointer
    // and leaves the value alone.
    EXPECT_EQ(a->assignSilent(b), a);
    EXPECT_STREQ(a->getCValue(), "2");
    EXPECT_EQ(a->assignSilent(bounded), a);  // no check either
    EXPECT_STREQ(a->getCValue(), "4");
    EXPECT_EQ(a->getChangeCount(), 0);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(shell.modified, 0);

    EXPECT_EQ(a->assignSilent(c), nullptr);
    EXPECT_STREQ(a->getCValue(), "4");

    RecordCount records;
    // Assigning a variable to itself is logged as FATAL, but the call still returns the target and
    // the value stays.
    EXPECT_EQ(a->assignSilent(a), a);
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_NE(log.contents().find("Cannot assign to itself"), std::string::npos);
    EXPECT_STREQ(a->getCValue(), "4");

    c->setFlags(77);
    // Flags can be copied between kinds: the source here is the integer that assignSilent has just
    // refused.
    EXPECT_EQ(a->copyFlags(c), a);
    EXPECT_EQ(a->getFlags(), 77);
}

TEST_F(VarTest, ClampingLimitsANumberToItsExplicitBounds)
{
    GlobalStruct s("VT_CLAMP");
    BVVar* i = new BVVar(s.get(), bvTypeInt, roleSP, "I", "", "12");
    i->setMin(0);
    i->setMax(10);
    BVVar* d = new BVVar(s.get(), bvTypeDouble, roleSP, "D", "", "-0.25");
    d->setMin(0.5);
    BVVar* open = new BVVar(s.get(), bvTypeDouble, roleSP, "OPEN", "", "1e20");
    BVVar* halfStep = new BVVar(s.get(), bvTypeInt, roleSP, "H", "", "0");
    halfStep->setMin(2.5);

    // The return value is the number from before the clamping, 12, while "10" is what gets stored.
    // A caller can compare the two to see whether anything was cut.
    EXPECT_EQ(i->clampToRange(), 12.0);
    EXPECT_STREQ(i->getCValue(), "10");
    EXPECT_EQ(i->getChangeCount(), 1);
    EXPECT_EQ(d->clampToRange(), -0.25);
    // A clamped double is written in exponent form with twelve decimals, so text comparisons must
    // expect that form and not "0.5".
    EXPECT_STREQ(d->getCValue(), "5.000000000000e-01");
    EXPECT_EQ(open->clampToRange(), 1e20);  // the default bounds do not apply
    EXPECT_STREQ(open->getCValue(), "1e20");
    EXPECT_EQ(open->getChangeCount(), 0);
    // 0 lies below 2.5 and is raised to it. An integer cannot hold 2.5, and rounding up to 3 keeps
    // the stored value inside the bound.
    halfStep->clampToRange();
    EXPECT_STREQ(halfStep->getCValue(), "3");  // rounded half up
}

TEST_F(VarTest, InfoTextAndListingLine)
{
    GlobalStruct s("VT_INFO");
    BVVar* v = new BVVar(s.get(), bvTypeDouble, roleSP, "T_EVAP", "Evap.temp", "-10");
    EXPECT_STREQ(v->getInfo(),
                 "Information about variable\n  Full identifier: VT_INFO.T_EVAP"
                 "\n  Description: Evap.temp\n  Value: -10");
    EXPECT_EQ(listingOf(v), "VT_INFO.T_EVAP -10\n");
    // The second argument is the nesting depth, and a level is indented by two spaces.
    EXPECT_EQ(listingOf(v, 2), "    VT_INFO.T_EVAP -10\n");
}

TEST_F(VarTest, SideTablesAreKeyedByPath)
{
    GlobalStruct s("VT_SIDE");
    BVVar* v = new BVVar(s.get(), bvTypeString, roleSP, "REFRIG", "", "R717");
    EXPECT_EQ(v->getTextList(), nullptr);
    EXPECT_EQ(v->getAuxList(), nullptr);
    BVList<BVStr>* texts = v->newTextList();
    texts->append("R717:DIMBLUE");
    EXPECT_EQ(v->getTextList(), texts);
    // Asking for a new list replaces the one in use, so pointers obtained earlier must not be
    // expected to be current.
    BVList<BVStr>* fresh = v->newTextList();
    EXPECT_EQ(v->getTextList(), fresh);
    EXPECT_EQ(fresh->count(), 0);
    fresh->append("kept");

    int first = 1, second = 2;
    // The table keeps just the address and does not own the object, which is why two local
    // integers will do.
    v->setAuxList(&first);
    v->setAuxList(&second);  // replaces
    EXPECT_EQ(v->getAuxList(), &second);

    // A later variable at the same path sees the auxiliary object but not
    // the list of texts, which went with the first.
    delete v;
    BVVar* again = new BVVar(s.get(), bvTypeString, roleSP, "REFRIG", "", "R717");
    EXPECT_EQ(again->getTextList(), nullptr);
    EXPECT_EQ(again->getAuxList(), &second);
    // The entry is keyed by path and survives the variable. Left in place, it would go on pointing
    // at a local of this test.
    again->setAuxList(nullptr);
    EXPECT_EQ(again->getAuxList(), nullptr);
    again->newTextList();
    again->dropTextList();
    EXPECT_EQ(again->getTextList(), nullptr);
}

TEST_F(VarTest, DestroyingAVariableTakesItOutOfItsStructureAndItsTextObjects)
{
    // Declared before the structure, so it is destroyed after it and is still there when the
    // structure goes.
    RecordingTextObjects textObjects;
    GlobalStruct s("VT_GONE");
    BVVar* a = new BVVar(s.get(), bvTypeDouble, roleSP, "A", "", "1");
    BVVar* b = new BVVar(s.get(), bvTypeDouble, roleSP, "B", "", "2");
    ASSERT_EQ(BVVar::lookupGlobal("VT_GONE.A", 0), a);
    delete a;
    EXPECT_EQ(BVVar::lookupGlobal("VT_GONE.A", 0), nullptr);
    EXPECT_EQ(s->getFieldCount(), 1);
    // B moves up to index 0, so field indexes are not stable across the destruction of a variable.
    EXPECT_EQ(s->getFieldAt(0), b);
    // The recorder has been told of A exactly once and of no other variable.
    EXPECT_EQ(textObjects.forgotten, std::vector<BVVar*>{a});
}

TEST_F(VarTest, StateShownAndRole)
{
    GlobalStruct s("VT_STATE");
    // The null role becomes roleNoRole, and the checks that follow pin the starting values of
    // flags, state and visibility.
    BVVar* v = new BVVar(s.get(), bvTypeDouble, nullptr, "V", "", "1");
    EXPECT_EQ(v->getFlags(), 113);
    EXPECT_EQ(v->getState(), 0);
    EXPECT_EQ(v->isShown(), 1);
    v->setStateTwo();
    EXPECT_EQ(v->getState(), 2);
    v->setStateOne();
    EXPECT_EQ(v->getState(), 1);
    v->resetState();
    EXPECT_EQ(v->getState(), 0);
    EXPECT_EQ(v->getRole(), roleNoRole);
    v->setRole(rolePref);
    EXPECT_STREQ(v->getRoleName(), "pref");
    EXPECT_STREQ(v->getTypeKeyword(), "double");
}

} // namespace
