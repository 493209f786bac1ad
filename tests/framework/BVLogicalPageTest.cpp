/*
 * Checks the page history: which pages are recorded, what going back activates, and how chosen
 * variables get their earlier values back. A fake shell takes the place of the real one: show()
 * makes a page current and pushes it, while back() calls goBack() and reads the outcome from the
 * shell's list of activations. The history is static state shared between tests, so the fixture
 * releases it before and after each test.
 */
#include "BVLogicalPage.h"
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

// A page of the shell, as far as the history is concerned: an object.
class Page : public BVSymbol {
public:
    explicit Page(const char* name) : BVSymbol(name) {}
};

class LogicalPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BVVar::createGlobalScope();
        BVLogicalPage::releaseAll();
        shell.clickModes[&help] = 2;
        shell.clickModes[&notice] = 1;
    }
    void TearDown() override { BVLogicalPage::releaseAll(); }

    // What the shell's page activation does when it records history.
    void show(Page& page)
    {
        // pushPage() takes no argument, so the page has to stand in the shell before the call.
        shell.page = &page;
        BVLogicalPage::pushPage();
    }

    // Goes back once; the page then shown, or null when nothing was activated.
    BVObject* back()
    {
        // An unchanged size means goBack() activated nothing; without this check the entry of an
        // earlier step would be returned again.
        const std::size_t before = shell.activations.size();
        BVLogicalPage::goBack();
        if (shell.activations.size() == before) return nullptr;
        const FakeShell::Activation& a = shell.activations.back();
        EXPECT_EQ(a.recordHistory, 0);
        EXPECT_EQ(a.touch, 0);
        return a.page;
    }

    ScopedErrorLog log;
    FakeShell shell;
    ScopedShell installed{&shell};
    Page a{"A"}, b{"B"}, c{"C"}, help{"HELP"}, notice{"NOTICE"};
};

TEST_F(LogicalPageTest, GoingBackWalksDownTheHistory)
{
    struct Case {
        const char* name;
        std::vector<Page*> shown;
        std::vector<Page*> backs;  // pages shown by going back, in turn, until nothing happens
    };
    // Going back leaves the top page and activates the one beneath it: A, B, A, B gives A, B, A,
    // and then nothing lies below. Pages with click mode 1 or 2 are passed over, so A, HELP, B
    // goes straight back to A.
    const Case cases[] = {
        {"three pages", {&a, &b, &c}, {&b, &a}},
        {"help is visited on the side", {&a, &help, &b}, {&a}},
        {"notice is visited on the side", {&a, &notice, &help, &b, &c}, {&b, &a}},
        {"a page shown twice stands once", {&a, &a, &b}, {&a}},
        {"back to the same page", {&a, &b, &a, &b}, {&a, &b, &a}},
        {"nothing recorded", {}, {}},
        {"one page", {&a}, {}},
    };
    for (const Case& k : cases) {
        BVLogicalPage::releaseAll();
        shell.page = nullptr;
        for (Page* p : k.shown) show(*p);
        std::vector<BVObject*> expected(k.backs.begin(), k.backs.end());
        std::vector<BVObject*> seen;
        while (BVObject* p = back()) seen.push_back(p);
        EXPECT_EQ(seen, expected) << k.name;
    }
}

TEST_F(LogicalPageTest, ALaterActivationAddsOnTopOfWhatIsLeft)
{
    show(a);
    show(b);
    show(c);
    EXPECT_EQ(back(), &b);
    // Only A and B are left here, so showing A makes the history A, B, A and the next step back
    // gives B again.
    show(a);
    EXPECT_EQ(back(), &b);
    EXPECT_EQ(back(), &a);
    EXPECT_EQ(back(), nullptr);
}

TEST_F(LogicalPageTest, GoingBackRestoresTheStateVariables)
{
    GlobalStruct s("LP_STATE");
    BVVar* view = new BVVar(s.get(), bvTypeString, roleSP, "VIEW", "", "X");
    BVVar* late = new BVVar(s.get(), bvTypeString, roleSP, "LATE", "", "1");
    BVLogicalPage::addStateVar("LP_STATE.VIEW");

    show(a);
    view->setCValue("Y");
    show(b);
    // Taken after Y was set, so a count one higher later means that going back set VIEW exactly
    // once, from Y to X.
    const int changes = view->getChangeCount();
    BVLogicalPage::addStateVar("LP_STATE.LATE");  // the snapshot of A holds no text for it
    late->setCValue("2");
    EXPECT_EQ(back(), &a);
    EXPECT_STREQ(view->getCValue(), "X");
    EXPECT_EQ(view->getChangeCount(), changes + 1);
    EXPECT_STREQ(late->getCValue(), "2");

    // Text unchanged since the snapshot: nothing is set.
    show(b);
    show(c);
    const int unchanged = view->getChangeCount();
    EXPECT_EQ(back(), &b);
    EXPECT_STREQ(view->getCValue(), "X");
    EXPECT_EQ(view->getChangeCount(), unchanged);
    // The struct s is destroyed at the end of this body, before TearDown() runs, so the history is
    // released while VIEW and LATE still exist.
    BVLogicalPage::releaseAll();
}

TEST_F(LogicalPageTest, AStateVariableMustExist)
{
    // The unknown id is reported as a fatal error, yet the call returns and the history goes on
    // working.
    RecordCount records;
    BVLogicalPage::addStateVar("LP_NONE.X");
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_NE(log.contents().find("FATAL error method=BVLogicalPage::addStateVar\n  Unknown varid: LP_NONE.X"),
              std::string::npos);
    show(a);
    show(b);
    EXPECT_EQ(back(), &a);
}

} // namespace
