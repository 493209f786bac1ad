/*
 * Exercises structures as trees of named variables, from single fields up to the global scope. A
 * variable built with a parent adds itself to that parent, which then deletes it, so most fields
 * here are created with new and never deleted by the test. Lookups walk dotted names down the
 * tree, and copies, assignments and flags go through it field by field. The global scope is shared
 * by the tests, which is why structures placed in it sit in owning guards that must be gone before
 * the next test starts. Failures are seen in two places: records in the error log and questions
 * put to the fake shell.
 */
#include "BVEnum.h"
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

class StructTest : public ::testing::Test {
protected:
    // Only the first call creates the scope, and later ones leave it as it is, so running this
    // before each test is harmless.
    void SetUp() override { BVVar::createGlobalScope(); }

    ScopedErrorLog log;
    FakeShell shell;
    // Takes the address of the shell above it, so it must stay declared after it. Members are
    // destroyed in reverse order, which ends the installation before the shell goes.
    ScopedShell installed{&shell};
};

TEST_F(StructTest, FieldsKeepTheOrderOfAdditionAndAreFoundByExactName)
{
    GlobalStruct s("ST_ORDER", "Ordered");
    // Passing the parent is enough to add the field. The names are deliberately not in
    // alphabetical order, so a sorted container would fail the index checks below.
    BVVar* z = new BVVar(s.get(), bvTypeDouble, roleSP, "Z", "", "1");
    BVVar* a = new BVVar(s.get(), bvTypeInt, roleSP, "A", "", "2");
    BVVar* tEvap = new BVVar(s.get(), bvTypeDouble, roleSP, "T_EVAP", "", "-10");

    EXPECT_EQ(s->classId(), BV_STRUCT);
    EXPECT_STREQ(s->getCValue(), "STRUCT");
    EXPECT_EQ(s->getType(), bvTypeStruct);
    EXPECT_EQ(s->getPrototype(), s.get());
    ASSERT_EQ(s->getFieldCount(), 3);
    EXPECT_EQ(s->getFieldAt(0), z);
    EXPECT_EQ(s->getFieldAt(1), a);
    EXPECT_EQ(s->getFieldAt(2), tEvap);
    EXPECT_EQ(s->getFieldAt(3), nullptr);
    // Indexes outside the range, on either side, give null instead of an error.
    EXPECT_EQ(s->getFieldAt(-1), nullptr);

    EXPECT_EQ(s->lookupField("T_EVAP"), tEvap);
    EXPECT_EQ(s->lookupField("t_evap"), nullptr);
    EXPECT_STREQ(s->getFieldValue("A"), "2");

    BVList<BVVar*> all;
    // One entry is already in the list, so the fields land at 1 to 3. This shows that appending
    // keeps what was there.
    all.append(s.get());
    EXPECT_EQ(&s->appendFieldsTo(all), &all);
    ASSERT_EQ(all.count(), 4);
    EXPECT_EQ(all[3], tEvap);

    // The second argument is the starting depth, two spaces per level. The number in parentheses
    // is the field count.
    EXPECT_EQ(listingOf(s.get(), 1),
              "  ST_ORDER(3) STRUCT\n"
              "    ST_ORDER.Z 1\n"
              "    ST_ORDER.A 2\n"
              "    ST_ORDER.T_EVAP -10\n");
}

TEST_F(StructTest, AMissingFieldIsReportedOnlyWhenItMustExist)
{
    GlobalStruct s("ST_MISSING");
    RecordCount records;
    EXPECT_EQ(s->lookupField("NOPE"), nullptr);
    // Without a second argument the lookup behaves as with 0: null and no record. With 1 it still
    // returns null but adds one fatal record.
    EXPECT_EQ(s->lookupField("NOPE", 0), nullptr);
    EXPECT_EQ(records.fatals(), 0);
    EXPECT_EQ(s->lookupField("NOPE", 1), nullptr);
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_NE(log.contents().find("method=lookupField"), std::string::npos);
    EXPECT_NE(log.contents().find("Unknown field: ST_MISSING.NOPE"), std::string::npos);
    // The value of a missing field is an empty text, not null, and the miss is recorded without
    // being asked for.
    EXPECT_STREQ(s->getFieldValue("GONE"), "");
    EXPECT_NE(log.contents().find("Unknown field: ST_MISSING.GONE"), std::string::npos);
}

TEST_F(StructTest, ASecondFieldOfANameIsRefusedAndStaysDetached)
{
    GlobalStruct s("ST_DUP");
    BVVar* first = new BVVar(s.get(), bvTypeDouble, roleSP, "X", "First", "1");
    BVVar* model = new BVVar(s.get(), bvTypeString, roleSP, "MODEL_A", "", "m");

    // The constructor cannot return a failure, so the object exists although the structure refused
    // it. It has no parent and therefore no owner, and the test has to delete it itself.
    BVVar* second = new BVVar(s.get(), bvTypeDouble, roleSP, "X", "Second", "2");
    ASSERT_EQ(shell.questions.size(), 1u);
    EXPECT_EQ(shell.questions[0], "addVar: Duplicate variable name X\nExit now?");
    BVVar* secondModel = new BVVar(s.get(), bvTypeString, roleSP, "MODEL_A", "", "n");
    EXPECT_EQ(shell.questions.size(), 1u);  // no question for MODEL_ names

    EXPECT_EQ(s->getFieldCount(), 2);
    EXPECT_EQ(s->lookupField("X"), first);
    EXPECT_EQ(s->lookupField("MODEL_A"), model);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(secondModel->getParent(), nullptr);
    // It shares the description of the field it could not replace.
    EXPECT_EQ(second->getDescription(), first->getDescription());
    // The text passed to the constructor, "Second", is not used.
    EXPECT_STREQ(second->getDescrDefault(), "First");

    // Neither a change of it nor its end touches the structure or its field.
    const int count = s->getChangeCount();
    EXPECT_EQ(second->setCValue("3"), 0);
    EXPECT_EQ(s->getChangeCount(), count);
    delete second;
    delete secondModel;
    EXPECT_EQ(s->getFieldCount(), 2);
    EXPECT_EQ(s->lookupField("X"), first);
    // Both names still lead to the first fields, so the destructor of a refused variable must not
    // remove anything from the structure by name.
    EXPECT_EQ(BVVar::lookupGlobal("ST_DUP.X", 0), first);
    EXPECT_EQ(BVVar::lookupGlobal("ST_DUP.MODEL_A", 0), model);
}

TEST_F(StructTest, DottedPathsAreResolvedOneFieldAtATime)
{
    GlobalStruct s("ST_PATH");
    BVStruct* b = new BVStruct(s.get(), roleSP, "B", "");
    BVVar* c = new BVVar(b, bvTypeString, roleSP, "C", "", "c");
    BVVar* t = new BVVar(s.get(), bvTypeDouble, roleSP, "T", "", "1");
    BVEnum* e = new BVEnum(s.get(), roleSP, "E", "");

    struct Case {
        const char* path;
        BVVar* expected;
    };
    // An empty part, from a leading, trailing or doubled dot, matches no field and gives null
    // quietly. So do a wrong letter case and an unknown name in any position.
    const Case cases[] = {
        {"B", b},      {"B.C", c},   {"T", t},      {"E", e},       {"", nullptr},
        {".", nullptr}, {"B.", nullptr}, {"B..C", nullptr}, {".B", nullptr}, {"B.X", nullptr},
        {"X.C", nullptr}, {"b.C", nullptr},
    };
    for (const Case& k : cases) EXPECT_EQ(s->lookupPath(k.path), k.expected) << k.path;
    EXPECT_TRUE(shell.questions.empty());

    // A path through a field that is no structure names nothing: the exit
    // question names the rest of the path, and the lookup gives null.
    EXPECT_EQ(s->lookupPath("T.X"), nullptr);
    // B is resolved first, so the rest of the path at the moment of failure is "C.D", which is
    // what the question shows.
    EXPECT_EQ(s->lookupPath("B.C.D"), nullptr);
    ASSERT_EQ(shell.questions.size(), 2u);
    EXPECT_EQ(shell.questions[0], "BVStruct::lookupPath:SEVERE WARNING, not struct: T.X\n\nExit now?");
    EXPECT_EQ(shell.questions[1], "BVStruct::lookupPath:SEVERE WARNING, not struct: C.D\n\nExit now?");
}

TEST_F(StructTest, ACopyIsAnInstanceOfThePrototype)
{
    // The prototype mixes a plain variable, a constant, a choice, a nested structure and an array,
    // so that the copy has to recreate several classes and not only values.
    GlobalStruct proto("ST_PROTO", "A component");
    BVVar* x = new BVVar(proto.get(), bvTypeDouble, roleSP, "X", "x", "1.5");
    new BVVar(proto.get(), bvTypeString, roleConst, "KINDID", "", "VALVE");
    BVEnum* spring = new BVEnum(proto.get(), roleSP, "SPRING", "");
    spring->addChoice("SOFT");
    spring->addChoice("HARD");
    // Choices count from 0, so this selects "HARD". A copy that fell back to the first choice
    // would be noticed below.
    spring->select(1);
    BVStruct* inner = new BVStruct(proto.get(), roleCP, "INNER", "");
    BVVarArray* list = new BVVarArray(inner, bvTypeString, roleSP, "LIST", "");
    list->append("p");
    list->append("q");
    x->setFlags(3);
    proto->setFlags(9);

    OwnedStruct copy(BVStruct::cast(proto->copyVar(BVVar::getGlobalScope(), "ST_COPY")));
    // Copying the copy checks that the prototype is passed on: both must name the original, not
    // the structure they were copied from. The guards are declared after the original and so are
    // destroyed before it.
    OwnedStruct copyOfCopy(BVStruct::cast(copy->copyVar(BVVar::getGlobalScope(), "ST_COPY2")));
    for (BVStruct* c : {copy.get(), copyOfCopy.get()}) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->getPrototype(), proto.get());
        EXPECT_EQ(c->getDescription(), proto->getDescription());
        EXPECT_EQ(c->getFlags(), 9);
        // A fresh copy starts with no changes, although setting its values went through the same
        // kinds of fields.
        EXPECT_EQ(c->getChangeCount(), 0);
        EXPECT_EQ(c->sameKind(proto.get()), 1);
        ASSERT_EQ(c->getFieldCount(), 4);
        for (int i = 0; i < 4; ++i) {
            BVVar* mine = c->getFieldAt(i);
            BVVar* theirs = proto->getFieldAt(i);
            EXPECT_STREQ(mine->getShortName(), theirs->getShortName());
            EXPECT_EQ(mine->classId(), theirs->classId());
            EXPECT_EQ(mine->getRole(), theirs->getRole());
            EXPECT_STREQ(mine->getCValue(), theirs->getCValue());
            EXPECT_EQ(mine->getFlags(), theirs->getFlags());
            EXPECT_EQ(mine->getChangeCount(), 0);
            // Fields must belong to the copy. One that still pointed at the prototype would be
            // owned twice.
            EXPECT_EQ(mine->getParent(), c);
        }
    }
    // The copy goes below the first level: the array inside the nested structure keeps its class
    // and its elements.
    EXPECT_EQ(BVVar::lookupGlobal("ST_COPY2.INNER.LIST", 0)->classId(), BV_VARARRAY);
    EXPECT_STREQ(BVVarArray::lookupGlobal("ST_COPY2.INNER.LIST")->getCValueAt(1), "q");
    EXPECT_STREQ(BVVar::lookupValue("ST_COPY2.SPRING"), "HARD");
    EXPECT_EQ(proto->getPrototype(), proto.get());
}

// A copy placed in the structure it copies, or anywhere below it, would be
// one of its own fields and be copied again without end: it is refused
// whoever asks, with one record, and nothing is added.
TEST_F(StructTest, ACopyIsNeverPlacedInsideWhatItCopies)
{
    GlobalStruct proto("ST_SELF", "A structure");
    new BVVar(proto.get(), bvTypeDouble, roleSP, "X", "", "1");
    auto* inner = new BVStruct(proto.get(), roleSP, "INNER", "");
    new BVVar(inner, bvTypeDouble, roleSP, "Y", "", "2");

    // The first two cases name the forbidden place by its parent pointer, the others reach such a
    // place through a dotted identifier. The refusal must therefore depend on where the copy would
    // end up, not on the parent argument alone.
    const struct {
        BVStruct* parent;
        const char* identifier;
    } cases[] = {
        {proto.get(), "COPY"},
        {inner, "COPY"},
        {BVVar::getGlobalScope(), "ST_SELF.COPY"},
        {BVVar::getGlobalScope(), "ST_SELF.INNER.COPY"},
        {proto.get(), "INNER.COPY"},
    };
    for (const auto& c : cases) {
        // Made anew in each round, so the count below covers this case alone.
        RecordCount records;
        EXPECT_EQ(proto->copyVar(c.parent, c.identifier), nullptr) << c.identifier;
        EXPECT_EQ(records.fatals(), 1) << c.identifier;
        EXPECT_EQ(proto->getFieldCount(), 2) << c.identifier;
        EXPECT_EQ(inner->getFieldCount(), 1) << c.identifier;
    }
    // The inner structure may be copied beside itself, into its parent.
    OwnedStruct beside(BVStruct::cast(inner->copyVar(proto.get(), "BESIDE")));
    // The guard is declared after the prototype's and so deletes this field first. A deleted field
    // leaves its parent, and the prototype does not delete it again.
    ASSERT_NE(beside.get(), nullptr);
    EXPECT_EQ(beside->getFieldCount(), 1);
    EXPECT_EQ(proto->getFieldCount(), 3);
}

TEST_F(StructTest, KindAssignmentAndFlagsGoFieldByField)
{
    // Builds structures of two fields whose first field is the same, so that a pair can differ in
    // just the name or the type of the second one.
    auto make = [](const char* name, const char* second, BVVarType* secondType) {
        BVStruct* s = new BVStruct(BVVar::getGlobalScope(), roleSP, name, "");
        new BVVar(s, bvTypeDouble, roleSP, "A", "", "1");
        new BVVar(s, secondType, roleSP, second, "", "2");
        return s;
    };
    // Each of the others differs from the target in one respect at most: the source in none, then
    // the name of a field, its type, and the number of fields.
    OwnedStruct target(make("ST_KIND_T", "B", bvTypeInt));
    OwnedStruct source(make("ST_KIND_S", "B", bvTypeInt));
    OwnedStruct renamed(make("ST_KIND_R", "C", bvTypeInt));
    OwnedStruct retyped(make("ST_KIND_Y", "B", bvTypeString));
    OwnedStruct shorter(new BVStruct(BVVar::getGlobalScope(), roleSP, "ST_KIND_1", ""));
    new BVVar(shorter.get(), bvTypeDouble, roleSP, "A", "", "1");
    // Has the structure type but is not of the structure class, which is not enough to count as
    // the same kind.
    BVVar plain(nullptr, bvTypeStruct, roleSP, "PLAIN", "", "STRUCT");

    EXPECT_EQ(target->sameKind(source.get()), 1);
    EXPECT_EQ(target->sameKind(renamed.get()), 0);
    EXPECT_EQ(target->sameKind(retyped.get()), 0);
    EXPECT_EQ(target->sameKind(shorter.get()), 0);
    EXPECT_EQ(target->sameKind(&plain), 0);

    source->getFieldAt(0)->setCValue("10");
    source->getFieldAt(1)->setCValue("20");
    // Reset after the two value changes above, so that only the assignment is measured.
    shell.modified = 0;
    const int count = target->getChangeCount();
    EXPECT_EQ(target->assignSilent(source.get()), target.get());
    EXPECT_STREQ(target->getFieldAt(0)->getCValue(), "10");
    EXPECT_STREQ(target->getFieldAt(1)->getCValue(), "20");
    // Silent means that neither the structure's change count nor the shell's modified mark moves,
    // although both values did.
    EXPECT_EQ(target->getChangeCount(), count);
    EXPECT_EQ(shell.modified, 0);

    EXPECT_EQ(target->assignSilent(renamed.get()), nullptr);
    // In the refused source this field holds "1". The value is still "10", so the kinds are
    // compared before the first field is written.
    EXPECT_STREQ(target->getFieldAt(0)->getCValue(), "10");

    RecordCount records;
    // Assigning a structure to itself succeeds and changes nothing, but it is recorded at each
    // level it passes through.
    EXPECT_EQ(target->assignSilent(target.get()), target.get());
    EXPECT_EQ(records.fatals(), 3);  // the structure and each of its fields

    source->setFlags(42);
    target->setFlags(1);
    // Only the fields take the flags over. The structure's own value stays at 1, and a source of
    // another kind is refused with null.
    EXPECT_EQ(target->copyFlags(source.get()), target.get());
    EXPECT_EQ(target->getFlags(), 1);
    EXPECT_EQ(target->getFieldAt(0)->getFlags(), 42);
    EXPECT_EQ(target->getFieldAt(1)->getFlags(), 42);
    EXPECT_EQ(target->copyFlags(renamed.get()), nullptr);
    // The result is the number of fields that were set.
    EXPECT_EQ(target->setFieldFlags(7), 2);
    EXPECT_EQ(target->getFieldAt(1)->getFlags(), 7);
}

TEST_F(StructTest, AStructureDeletesItsFieldsLastFirst)
{
    RecordingTextObjects textObjects;
    // Held by a bare pointer because its deletion is the thing under test.
    BVStruct* s = new BVStruct(BVVar::getGlobalScope(), roleSP, "ST_DELETE", "");
    BVVar* a = new BVVar(s, bvTypeDouble, roleSP, "A", "", "1");
    BVStruct* b = new BVStruct(s, roleSP, "B", "");
    BVVar* b1 = new BVVar(b, bvTypeDouble, roleSP, "B1", "", "1");
    BVVar* c = new BVVar(s, bvTypeDouble, roleSP, "C", "", "1");

    delete a;
    // A deleted field takes itself out of its parent and the later ones move up, so B is now at
    // index 0.
    EXPECT_EQ(s->getFieldCount(), 2);
    EXPECT_EQ(s->lookupField("A"), nullptr);
    EXPECT_EQ(s->getFieldAt(0), b);

    // Drops what the deletion of the first field left in the record, so that only the structure's
    // own end is compared.
    textObjects.forgotten.clear();
    delete s;
    // C goes first as the last field. B is next, but its own field B1 goes before it, and the
    // outer structure is last. The pointers are dangling by now and are compared only as
    // addresses.
    const std::vector<BVVar*> order{c, b1, b, s};
    EXPECT_EQ(textObjects.forgotten, order);
    EXPECT_EQ(BVVar::lookupGlobal("ST_DELETE", 0), nullptr);
}

TEST_F(StructTest, CastsPassStructuresAndNullAndReportTheRest)
{
    GlobalStruct s("ST_CAST");
    BVVar* v = new BVVar(s.get(), bvTypeDouble, roleSP, "V", "", "1");
    RecordCount records;
    EXPECT_EQ(BVStruct::cast(nullptr), nullptr);
    EXPECT_EQ(BVStruct::cast(s.get()), s.get());
    // Null and a real structure pass without a record, so the one counted below comes from the
    // plain variable alone.
    EXPECT_EQ(records.fatals(), 0);
    EXPECT_EQ(BVStruct::cast(v), nullptr);
    EXPECT_EQ(records.fatals(), 1);
    const std::string logged = log.contents();
    EXPECT_NE(logged.find("FATAL error (class=BVVar, object=ST_CAST.V) method=cast"),
              std::string::npos);
    EXPECT_NE(logged.find("Cast error to BV_STRUCT"), std::string::npos);
}

TEST_F(StructTest, AStructureWithoutFieldsPrintsOneLine)
{
    OwnedStruct n(new BVStruct(nullptr, roleSP, "N", ""));
    EXPECT_EQ(listingOf(n.get()), "N(0) STRUCT\n");
    // A starting depth of 3 gives six spaces.
    EXPECT_EQ(listingOf(n.get(), 3), "      N(0) STRUCT\n");
}

// --- The global scope --------------------------------------------------------

TEST_F(StructTest, TheGlobalScopeIsMadeOnce)
{
    BVStruct* global = BVVar::getGlobalScope();
    ASSERT_NE(global, nullptr);
    GlobalStruct s("ST_ONCE");
    // If this call made a new scope, the structure added just before it would be lost and the
    // lookup below would fail.
    BVVar::createGlobalScope();
    EXPECT_EQ(BVVar::getGlobalScope(), global);
    EXPECT_EQ(BVVar::lookupGlobal("ST_ONCE", 0), s.get());
    EXPECT_STREQ(global->getName(), "GLOBAL");
    EXPECT_EQ(global->getParent(), nullptr);
    EXPECT_EQ(global->getRole(), roleNoRole);
    EXPECT_STREQ(global->getDescrDefault(), "The global scope");
    EXPECT_STREQ(global->getCValue(), "STRUCT");
}

TEST_F(StructTest, GlobalLookupsReturnTheVariableOrNull)
{
    GlobalStruct globvar("GLOBVAR");
    BVVar* tEvap = new BVVar(globvar.get(), bvTypeDouble, roleSP, "T_EVAP", "Evap.temp", "-10");
    BVVar* nCirc = new BVVar(globvar.get(), bvTypeInt, roleSP, "N_CIRC", "", "3");

    struct Case {
        const char* path;
        BVVar* expected;
    };
    // Paths begin below the global scope, so its own name finds nothing, neither alone nor as the
    // first part of a path.
    const Case cases[] = {{"GLOBVAR.T_EVAP", tEvap}, {"GLOBVAR", globvar.get()},
                          {"GLOBVAR.N_CIRC", nCirc}, {"GLOBAL", nullptr},
                          {"", nullptr},             {"GLOBVAR.T_COND", nullptr},
                          {"GLOBAL.GLOBVAR", nullptr}};
    for (const Case& c : cases) {
        RecordCount records;
        EXPECT_EQ(BVVar::lookupGlobal(c.path, 0), c.expected) << c.path;
        EXPECT_EQ(records.fatals(), 0);
        EXPECT_EQ(BVVar::lookupGlobal(c.path, 1), c.expected) << c.path;
        // The second argument changes only the reporting, never the result: a hit leaves no
        // record, and a miss leaves one fatal record.
        EXPECT_EQ(records.fatals(), c.expected ? 0 : 1) << c.path;
    }
    EXPECT_NE(log.contents().find("FATAL error method=BVVar::lookupGlobal\n  Unknown variable: GLOBVAR.T_COND"),
              std::string::npos);

    EXPECT_STREQ(BVVar::lookupValue("GLOBVAR.T_EVAP"), "-10");
    EXPECT_STREQ(BVVar::lookupDescr("GLOBVAR.T_EVAP"), "Evap.temp");
    EXPECT_EQ(BVVar::lookupValueDouble("GLOBVAR.T_EVAP"), -10.0);
    EXPECT_EQ(BVVar::lookupValueInt("GLOBVAR.N_CIRC"), 3);
    EXPECT_EQ(BVVar::lookupRole("GLOBVAR.T_EVAP"), roleSP);
    // A missing variable has the role null, which is distinct from the role object roleNoRole.
    EXPECT_EQ(BVVar::lookupRole("GLOBVAR.NONE"), nullptr);
}

TEST_F(StructTest, ValueLookupsOfMissingVariablesWarnAndGiveNeutralValues)
{
    RecordCount records;
    // Text lookups give null and number lookups give zero. A caller of the latter cannot tell a
    // missing variable from one whose value is zero, except by the warning.
    EXPECT_EQ(BVVar::lookupValue("ST_NONE.X"), nullptr);
    EXPECT_EQ(BVVar::lookupDescr("ST_NONE.X"), nullptr);
    EXPECT_EQ(BVVar::lookupValueInt("ST_NONE.X"), 0);
    EXPECT_EQ(BVVar::lookupValueDouble("ST_NONE.X"), 0.0);
    EXPECT_EQ(records.warnings(), 4);
    EXPECT_EQ(records.fatals(), 0);
    const std::string logged = log.contents();
    for (const char* method : {"BVVar::lookupValue", "BVVar::lookupDescr", "BVVar::lookupValueInt",
                               "BVVar::lookupValueDouble"}) {
        // The record names the global scope as the object, since it is the structure that was
        // searched, and quotes the whole path.
        const std::string entry = std::string("WARNING error (class=BVStruct, object=GLOBAL) method=") +
                                  method + "\n  Unknown variable: \"ST_NONE.X\"\n";
        EXPECT_NE(logged.find(entry), std::string::npos) << method << "\n" << logged;
    }
}

TEST_F(StructTest, RolesAreSetByName)
{
    GlobalStruct s("ST_ROLE");
    BVVar* m = new BVVar(s.get(), bvTypeDouble, roleCP, "M_EVAP", "", "1");
    // The variable starts with another role, so the first call has to change it. The name is
    // accepted in either letter case.
    EXPECT_EQ(BVVar::setRoleByName("ST_ROLE.M_EVAP", "s_p"), m);
    EXPECT_EQ(m->getRole(), roleSP);
    EXPECT_EQ(BVVar::setRoleByName("ST_ROLE.M_EVAP", "S_P"), m);
    EXPECT_EQ(m->getRole(), roleSP);
    EXPECT_EQ(BVVar::setRoleByName("ST_ROLE.NONE", "c_p"), nullptr);
}

TEST_F(StructTest, StructureLookupNeverHandsBackAnotherClass)
{
    GlobalStruct s("ST_TYPED");
    BVVar* t = new BVVar(s.get(), bvTypeDouble, roleSP, "T", "", "1");
    EXPECT_EQ(BVStruct::lookupGlobal("ST_TYPED"), s.get());
    EXPECT_EQ(BVStruct::lookupGlobal("ST_TYPED.NONE"), nullptr);
    EXPECT_TRUE(shell.questions.empty());
    // A missing name gives null quietly, but a variable of another class also raises the exit
    // question. Null keeps the caller from using it as a structure.
    EXPECT_EQ(BVStruct::lookupGlobal("ST_TYPED.T"), nullptr);
    ASSERT_EQ(shell.questions.size(), 1u);
    EXPECT_EQ(shell.questions[0], "BVStruct::lookupGlobal: Illegal parent type: ST_TYPED.T\nExit now?");
    EXPECT_STREQ(t->getCValue(), "1");
}

TEST_F(StructTest, TheListingShowsTheWholeTreeInOrder)
{
    // Nothing else lives in the global scope here.
    ASSERT_EQ(BVVar::getGlobalScope()->getFieldCount(), 0);
    // The scope outlives the single test, so this exact text holds only if earlier tests removed
    // what they added.
    EXPECT_EQ(globalListing(), "GLOBAL(0) STRUCT\n");

    GlobalStruct globvar("GLOBVAR");
    new BVVar(globvar.get(), bvTypeDouble, roleSP, "T_EVAP", "", "-10");
    BVEnum* task = new BVEnum(globvar.get(), roleSP, "KEY_TASK", "");
    task->addChoice("TASK_NONE");
    task->addChoice("TASK_SERIES");
    task->select(0);
    EXPECT_EQ(globalListing(),
              "GLOBAL(1) STRUCT\n"
              "  GLOBVAR(2) STRUCT\n"
              "    GLOBVAR.T_EVAP -10\n"
              "    GLOBVAR.KEY_TASK TASK_NONE\n");

    // The new fields come after the existing ones, so the count goes from 2 to 4 and the earlier
    // lines keep their place. The nested structure is indented one step further.
    BVStruct* curbox = new BVStruct(globvar.get(), roleCP, "CURBOX", "");
    new BVVar(curbox, bvTypeString, roleCP, "SAFETY", "", "GROUP_SAFETY");
    new BVVarArray(globvar.get(), bvTypeString, roleSP, "HIST", "");
    // An array is listed with a fixed text in place of its elements, and so looks the same whether
    // it is empty or not.
    EXPECT_EQ(globalListing(),
              "GLOBAL(1) STRUCT\n"
              "  GLOBVAR(4) STRUCT\n"
              "    GLOBVAR.T_EVAP -10\n"
              "    GLOBVAR.KEY_TASK TASK_NONE\n"
              "    GLOBVAR.CURBOX(1) STRUCT\n"
              "      GLOBVAR.CURBOX.SAFETY GROUP_SAFETY\n"
              "    GLOBVAR.HIST Use getCValueAt for arrays\n");
}

} // namespace
