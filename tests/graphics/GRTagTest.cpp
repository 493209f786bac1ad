// Tags: members gathered by name across groups, the changes passed on to
// them, the common box in canvas coordinates (and none in the tag's own
// group), and a registry that never hands out a destroyed tag or member.
#include "ComponentTestSupport.h"
#include "LayoutTestSupport.h"

#include "BVErrZel.h"
#include "GRRectangle.h"
#include "GRTag.h"

#include <memory>
#include <string>

namespace {

class TagTest : public ComponentTest {};

std::string membersOf(GRTag* tag)
{
    std::string s;
    for (int i = 0; i < tag->count(); ++i) s += (i ? " " : "") + std::string(tag->getComp(i)->getName());
    return s;
}

TEST_F(TagTest, AddMakesOneTagInTheFirstMembersGroupAndAppendsToIt)
{
    GRGroup root(nullptr, 0, 0);
    GRGroup* inner = new GRGroup(&root, 50, 0);
    auto* a = new GRRectangle(inner, 0, 0, 10, 10, nullptr);
    auto* b = new GRRectangle(&root, 0, 0, 10, 10, nullptr);
    auto* c = new GRRectangle(&root, 0, 0, 10, 10, nullptr);

    GRTag* tag = GRTag::add("T_ADD", a, b, nullptr, c);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->classId(), GR_TAG);
    EXPECT_STREQ(tag->getName(), "T_ADD");
    EXPECT_EQ(GRTag::lookup("T_ADD"), tag);
    EXPECT_EQ(tag->getParent(), inner);
    EXPECT_EQ(inner->getComp(inner->count() - 1), tag);
    const std::string abc = std::string(a->getName()) + " " + b->getName() + " " + c->getName();
    EXPECT_EQ(membersOf(tag), abc);

    // The same name again appends, and a component may be a member twice.
    EXPECT_EQ(GRTag::add("T_ADD", a), tag);
    EXPECT_EQ(membersOf(tag), abc + " " + a->getName());
    tag->removeComp(a);
    EXPECT_EQ(membersOf(tag), std::string(b->getName()) + " " + c->getName() + " " + a->getName());
    tag->removeAt(2);
    tag->removeComp(a);  // no longer a member: nothing
    EXPECT_EQ(tag->count(), 2);
    EXPECT_EQ(GRTag::add("T_NOTHING", nullptr), nullptr);
    EXPECT_EQ(GRTag::lookup("T_NOTHING"), nullptr);
}

TEST_F(TagTest, ChangesReachEveryMemberAndNestedTagsAndGroups)
{
    GRGroup root(nullptr, 0, 0);
    auto* a = new GRRectangle(&root, 0, 0, 10, 10, nullptr);
    GRGroup* g = new GRGroup(&root, 0, 0);
    auto* inG = new GRRectangle(g, 0, 0, 5, 5, nullptr);
    auto* b = new GRRectangle(&root, 20, 0, 30, 10, nullptr);
    GRTag* inner = GRTag::add("T_INNER", b);
    GRTag* outer = GRTag::add("T_OUTER", a, g, inner);

    EXPECT_EQ(GRTag::setStateByName("T_OUTER", 1), outer);
    EXPECT_EQ(GRTag::setFashionByName("T_OUTER", 2), outer);
    const GRComp* all[] = {outer, a, g, inG, b, inner};
    for (const GRComp* c : all) {
        EXPECT_EQ(c->getState(), 1) << c->getName();
        EXPECT_EQ(c->getFashion(), 2) << c->getName();
    }

    UIProp* normal = UIProp::lookup("NORMAL");
    UIProp* filled = UIProp::lookup("SELECTED");
    ASSERT_NE(filled, nullptr);
    outer->replaceStyle(normal, filled);
    EXPECT_EQ(a->getStyle(), filled);
    EXPECT_EQ(inG->getStyle(), filled);
    EXPECT_EQ(b->getStyle(), filled);

    // Modes go to the members only.
    EXPECT_EQ(GRTag::setModeByName("T_OUTER", 1), outer);
    EXPECT_EQ(a->getMode(), 1);
    EXPECT_EQ(g->getMode(), 1);
    EXPECT_EQ(inner->getMode(), 1);
    EXPECT_EQ(outer->getMode(), 0);
    EXPECT_EQ(b->getMode(), 0);  // the nested tag's own mode changed, not its members'

    // Names no one used change nothing.
    EXPECT_EQ(GRTag::setFashionByName("T_NEVER_USED", 1), nullptr);
    EXPECT_EQ(GRTag::setStateByName("T_NEVER_USED", 1), nullptr);
    EXPECT_EQ(GRTag::setModeByName("T_NEVER_USED", 1), nullptr);
}

// Members in groups with different origins: the tag's box is their union in
// canvas coordinates; in its own group it has none, so it neither widens the
// group nor moves anything when the group is normalised.
TEST_F(TagTest, BoxIsTheUnionOfAbsoluteBoxesAndTheGroupIgnoresIt)
{
    GRGroup root(nullptr, 0, 0);
    GRGroup* left = new GRGroup(&root, 100, 100);
    GRGroup* right = new GRGroup(&root, 300, 0);
    auto* a = new GRRectangle(left, 0, 0, 10, 10, nullptr);   // abs 100 100 110 110
    auto* b = new GRRectangle(right, 5, 20, 25, 30, nullptr);  // abs 305 20 325 30
    GRTag* tag = GRTag::add("T_BOX", a, b);

    EXPECT_EQ(absBoxOf(tag), "100 20 325 110");
    EXPECT_EQ(boxOf([&](int& p, int& q, int& r, int& s) { return tag->getLocalBBox(p, q, r, s); }),
              "none");
    EXPECT_EQ(boxOf([&](int& p, int& q, int& r, int& s) { return tag->getBBox(p, q, r, s); }),
              "none");
    EXPECT_FALSE(tag->hasCoordinates());
    EXPECT_EQ(boxOf([&](int& p, int& q, int& r, int& s) { return left->getLocalBBox(p, q, r, s); }),
              "0 0 10 10");
    left->normalise();
    EXPECT_EQ(absBoxOf(a), "100 100 110 110");

    EXPECT_TRUE(tag->intersects(320, 25, 400, 400));  // b's corner
    EXPECT_TRUE(tag->intersects(0, 0, 100, 100));     // a's corner
    EXPECT_FALSE(tag->intersects(150, 50, 250, 60));  // between them

    // Members without a box: no box, outputs untouched.
    a->setMode(2);
    GRTag* empty = GRTag::add("T_EMPTY", new GRGroup(&root, 0, 0));
    EXPECT_EQ(absBoxOf(empty), "none");
    EXPECT_FALSE(empty->intersects(-1000, -1000, 1000, 1000));
}

TEST_F(TagTest, DrawsNothingItselfAndFeedbackDrawsEveryMember)
{
    GRGroup root(nullptr, 0, 0);
    auto* a = new GRRectangle(&root, 0, 0, 10, 10, nullptr);
    GRGroup* moved = new GRGroup(&root, 20, 0);
    auto* b = new GRRectangle(moved, 0, 0, 4, 4, nullptr);
    GRTag* tag = GRTag::add("T_DRAW", b, a);
    DrawRecorder dc;
    tag->draw(&dc);
    EXPECT_TRUE(dc.calls.empty());
    tag->drawFeedback(&dc);
    EXPECT_EQ(callsFrom(dc), "rect 20 0 4 4; rect 0 0 10 10");
    dc.calls.clear();
    root.draw(&dc);  // each member once, by its own group
    EXPECT_EQ(callsFrom(dc), "rect 0 0 10 10; rect 20 0 4 4");
}

// A tag is not copied on its own; a copy of its group, nested groups
// included, adds the copies of its members to it, without a report.
TEST_F(TagTest, CopiesOfItsGroupJoinItAloneItIsNotCopiedAndADuplicateNameIsReported)
{
    const int fatals = BVErrZel::fatalCount();
    GRGroup root(nullptr, 0, 0);
    auto* a = new GRRectangle(&root, 0, 0, 10, 10, nullptr);
    auto* inner = new GRGroup(&root, 5, 5);
    auto* b = new GRRectangle(inner, 0, 0, 2, 2, nullptr);
    new GRRectangle(&root, 30, 30, 40, 40, nullptr);  // in no tag
    GRTag* tag = GRTag::add("T_COPY", a, b);
    EXPECT_EQ(tag->copyComp(&root), nullptr);
    EXPECT_EQ(BVErrZel::fatalCount(), fatals + 1);
    // A copy of the group holds the shapes and the inner group, no tag.
    GRGroup copyParent(nullptr, 0, 0);
    auto* copy = static_cast<GRGroup*>(root.copyComp(&copyParent));
    ASSERT_EQ(copy->count(), 3);
    EXPECT_EQ(BVErrZel::fatalCount(), fatals + 1);
    ASSERT_EQ(tag->count(), 4);
    EXPECT_EQ(tag->getComp(2), copy->getComp(0));
    EXPECT_EQ(tag->getComp(3), static_cast<GRGroup*>(copy->getComp(1))->getComp(0));

    GRTag second("T_COPY", new GRRectangle(nullptr, 0, 0, 1, 1, nullptr));
    EXPECT_EQ(BVErrZel::fatalCount(), fatals + 2);
    EXPECT_EQ(GRTag::lookup("T_COPY"), tag);  // the first stays found
    const std::string log = readErrorLog(tempDir());
    EXPECT_NE(log.find("FATAL error (class=GRTag, object=T_COPY) method=copyComp\n"
                       "  not implemented for this class\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("method=GRTag\n  Name T_COPY already defined, use the add method instead!\n"),
              std::string::npos)
        << log;
    delete second.getComp(0);
}

// Layout files are read into groups that are then deleted: their tags go
// with them and leave the registry, and a destroyed member leaves its tags.
TEST_F(TagTest, NeitherDestroyedTagsNorDestroyedMembersAreHandedOut)
{
    GRGroup keep(nullptr, 0, 0);
    auto* kept = new GRRectangle(&keep, 0, 0, 10, 10, nullptr);
    {
        GRGroup temporary(nullptr, 0, 0);
        auto* gone = new GRRectangle(&temporary, 0, 0, 10, 10, nullptr);
        GRTag::add("T_GONE", gone, kept);
        ASSERT_NE(GRTag::lookup("T_GONE"), nullptr);
    }
    EXPECT_EQ(GRTag::lookup("T_GONE"), nullptr);
    for (int i = 0; i < GRTag::getRegistry().count(); ++i) {
        EXPECT_STRNE(GRTag::getRegistry().getAt(i)->getName(), "T_GONE");
    }
    // A new tag of the name can be made, and the kept member still works.
    GRTag* fresh = GRTag::add("T_GONE", kept);
    EXPECT_EQ(GRTag::lookup("T_GONE"), fresh);

    auto* member = new GRRectangle(&keep, 0, 0, 10, 10, nullptr);
    GRTag::add("T_GONE", member, member);
    GRTag* other = GRTag::add("T_OTHER", member);
    delete member;
    EXPECT_EQ(fresh->count(), 1);
    EXPECT_EQ(other->count(), 0);
    EXPECT_EQ(GRTag::setFashionByName("T_GONE", 1), fresh);  // reaches only the living
    EXPECT_EQ(kept->getFashion(), 1);
}

}  // namespace
