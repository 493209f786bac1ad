// Named groups (the register, lookups, copies) and framed groups (the box
// widened by the margin, the fill behind the children).
#include "ComponentTestSupport.h"
#include "LayoutTestSupport.h"

#include "BVErrZel.h"
#include "GRNamed.h"
#include "GRRectangle.h"

#include <memory>
#include <string>

namespace {

// Checks that a template group can be found by name and copied onto a page, and that a framed
// group fills its widened box behind its children. Constructing a GRNamed enters it in one static
// register, so counts of entries and reports are compared with values taken just beforehand. The
// templates are held by unique_ptr, and destroying one takes its entry out of the register again.
// Drawing is checked as the text of the calls that reach a DrawRecorder.
class NamedGroupTest : public ComponentTest {};

TEST_F(NamedGroupTest, LookupAndCopiesOfANamedGroup)
{
    auto named = std::make_unique<GRNamed>("NG_BUTTON");
    new GRRectangle(named.get(), 0, 0, 80, 20, nullptr);
    EXPECT_EQ(named->classId(), GR_NAMED);
    EXPECT_STREQ(named->getName(), "NG_BUTTON");
    EXPECT_EQ(named->getParent(), nullptr);
    EXPECT_EQ(GRNamed::lookup("NG_BUTTON", 0), named.get());
    EXPECT_EQ(GRNamed::lookup("NG_BUTTON", 1), named.get());

    // Counted once the template is registered, so a copy that entered itself as well would raise
    // the number.
    const int registered = GRNamed::getRegistry().count();
    GRGroup page(nullptr, 0, 0);
    GRComp* a = GRNamed::copyInto(&page, "NG_BUTTON");
    GRComp* b = GRNamed::copyInto(&page, "NG_BUTTON");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(page.count(), 2);
    EXPECT_EQ(a->classId(), GR_GROUP);  // a plain group, not registered
    EXPECT_EQ(GRNamed::getRegistry().count(), registered);
    // Independent deep copies: moving and scaling one leaves the other and
    // the template alone.
    a->moveTo(100, 0);
    // The position scales along with the size: 100 0 180 20 after the move is halved to 50 0 90
    // 10.
    a->scale(1, 2);
    EXPECT_EQ(absBoxOf(a), "50 0 90 10");
    EXPECT_EQ(absBoxOf(b), "0 0 80 20");
    EXPECT_EQ(absBoxOf(named.get()), "0 0 80 20");
    EXPECT_EQ(GRNamed::copyInto(&page, "NG_NEVER_DEFINED"), nullptr);
    EXPECT_EQ(page.count(), 2);
}

TEST_F(NamedGroupTest, MissingNamesAreReportedOnlyWhenAsked)
{
    auto one = std::make_unique<GRNamed>("NG_ONE");
    const int fatals = BVErrZel::fatalCount();
    testing::internal::CaptureStdout();
    // The second argument chooses the report: with 0 a miss is silent, with 1 it prints the
    // register and counts one fatal error.
    EXPECT_EQ(GRNamed::lookup("NG_MISSING", 0), nullptr);
    const std::string silent = testing::internal::GetCapturedStdout();
    EXPECT_EQ(silent, "");
    EXPECT_EQ(BVErrZel::fatalCount(), fatals);

    testing::internal::CaptureStdout();
    EXPECT_EQ(GRNamed::lookup("NG_MISSING", 1), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Could not lookup GRNamed (NG_MISSING)\n", 0), 0u) << out;
    // The newest name stands last in the register, so NG_ONE is expected at count - 1 whatever was
    // registered before.
    const int index = GRNamed::getRegistry().count() - 1;
    EXPECT_NE(out.find("   name(" + std::to_string(index) + ") = \"NG_ONE\"\n"), std::string::npos)
        << out;
    EXPECT_EQ(BVErrZel::fatalCount(), fatals + 1);
    EXPECT_NE(readErrorLog(tempDir()).find("method=GRNamed::lookup\n  Not found\n"),
              std::string::npos);
}

// Layout files are read again and groups deleted: the register keeps the
// first of a name and never hands out a deleted one.
TEST_F(NamedGroupTest, TheRegisterKeepsTheFirstAndForgetsTheDeleted)
{
    auto first = std::make_unique<GRNamed>("NG_TWICE");
    const int warnings = BVErrZel::warningCount();
    auto second = std::make_unique<GRNamed>("NG_TWICE");
    EXPECT_EQ(BVErrZel::warningCount(), warnings + 1);
    EXPECT_NE(readErrorLog(tempDir()).find("Duplicate hash key: NG_TWICE"), std::string::npos);
    EXPECT_EQ(GRNamed::lookup("NG_TWICE", 0), first.get());

    // The duplicate was refused, so deleting it must not take out the first one's entry just
    // because the names match.
    second.reset();
    EXPECT_EQ(GRNamed::lookup("NG_TWICE", 0), first.get());
    first.reset();
    EXPECT_EQ(GRNamed::lookup("NG_TWICE", 0), nullptr);
    for (int i = 0; i < GRNamed::getRegistry().count(); ++i) {
        EXPECT_STRNE(GRNamed::getRegistry().getAt(i)->getName(), "NG_TWICE");
    }
}

TEST_F(NamedGroupTest, FrameGroupWidensItsBoxAndFillsIt)
{
    GRGroup root(nullptr, 0, 0);
    auto* frame = new GRFrameGroup(&root, 100, 0, nullptr, 7);
    new GRRectangle(frame, 10, 10, 30, 20, nullptr);
    EXPECT_EQ(frame->classId(), GR_GROUP);
    EXPECT_EQ(frame->getStyle(), UIProp::getNormal());
    EXPECT_EQ(frame->getExtraWord(), 7);
    // The margin of 4 moves the top-left corner out once and the bottom-right corner twice: 10 - 4
    // = 6, 30 + 8 = 38, 20 + 8 = 28.
    EXPECT_EQ(boxOf([&](int& a, int& b, int& c, int& d) { return frame->getLocalBBox(a, b, c, d); }),
              "6 6 38 28");

    DrawRecorder dc;
    frame->draw(&dc);
    // The fill has to come first or it would cover the child. It starts at 100 + 6 = 106 and is 38
    // - 6 = 32 wide.
    EXPECT_EQ(callsFrom(dc), "rect 106 6 32 22; rect 110 10 20 10");
    // Hidden: the children are drawn, the fill is not.
    frame->setMode(1);
    dc.calls.clear();
    frame->draw(&dc);
    EXPECT_EQ(callsFrom(dc), "rect 110 10 20 10");

    frame->setMargin(0);
    EXPECT_EQ(boxOf([&](int& a, int& b, int& c, int& d) { return frame->getLocalBBox(a, b, c, d); }),
              "10 10 30 20");
    auto* empty = new GRFrameGroup(&root, 0, 0, UIProp::lookup("SELECTED"), 0);
    // Without children there is no box; the margin alone does not make one.
    EXPECT_EQ(absBoxOf(empty), "none");
    EXPECT_EQ(empty->getStyle(), UIProp::lookup("SELECTED"));

    // A copy is a framed group again, margin, word and style kept.
    frame->setMargin(2);
    auto* copy = dynamic_cast<GRFrameGroup*>(frame->copyComp(&root));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getMargin(), 2);
    EXPECT_EQ(copy->getExtraWord(), 7);
    // With margin 2: left 100 + 10 - 2 = 108, right 100 + 30 + 4 = 134, bottom 20 + 4 = 24.
    EXPECT_EQ(absBoxOf(copy), "108 8 134 24");
}

}  // namespace
