// The variable-driven selector: exact, case-sensitive matches select,
// everything else is enabled; the selector owns what it registers.
#include "LayoutTestSupport.h"

#include "BVRole.h"
#include "BVVar.h"
#include "BVVarType.h"
#include "GRVarSelector.h"

#include <memory>

namespace {

// Adds the global variable scope to the component fixture. The base SetUp() runs first, and the
// scope is there before a test body makes its BVVar.
class VarSelectorTest : public ComponentTest {
protected:
    void SetUp() override
    {
        ComponentTest::SetUp();
        BVVar::createGlobalScope();
    }
};

TEST_F(VarSelectorTest, TheComponentsOfTheValueAreSelected)
{
    std::unique_ptr<BVVar> task(
        new BVVar(nullptr, bvTypeString, roleSP, "KEY_TASK", "", "TASK_SINGLE"));
    // Declared after the variable and before the selector: locals die in reverse order, so the
    // selector deletes its leaves while page and variable still exist.
    GRGroup page(nullptr, 0, 0);
    GRVarSelector selector(task.get());
    GRComp* series = selector.addComp(new TestLeaf(&page), "TASK_SERIES");
    GRComp* single = selector.addComp(new TestLeaf(&page), "TASK_SINGLE");
    GRComp* again = selector.addComp(new TestLeaf(&page), "TASK_SINGLE");
    GRComp* safety = selector.addComp(new TestLeaf(&page), "TASK_SAFETY");
    // Starting fashions that the first case must overwrite: under TASK_SINGLE both series and
    // safety have to fall back to 0.
    series->setFashion(2);
    safety->setFashion(1);
    series->setState(1);

    // The four fashions stand in the order of comps below; 2 is selected, 0 enabled. Two
    // components share TASK_SINGLE, so one value has to select both.
    const struct {
        const char* value;
        int fashions[4];
    } cases[] = {
        {"TASK_SINGLE", {0, 2, 2, 0}},
        {"TASK_SERIES", {2, 0, 0, 0}},
        {"task_series", {0, 0, 0, 0}},   // letter case counts
        {"TASK_SERIES ", {0, 0, 0, 0}},  // so does every byte
        {"NONE", {0, 0, 0, 0}},
    };
    GRComp* comps[4] = {series, single, again, safety};
    for (const auto& c : cases) {
        task->setCValue(c.value);
        selector.update();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(comps[i]->getFashion(), c.fashions[i]) << c.value << i;
    }
    EXPECT_EQ(series->getState(), 1);  // the state is not touched
}

TEST_F(VarSelectorTest, TheSelectorDeletesWhatItRegistered)
{
    GRGroup page(nullptr, 0, 0);
    // The counter is static, so only the difference from here on counts.
    const int destroyed = TestLeaf::destroyed;
    {
        GRVarSelector selector(nullptr);
        TestLeaf* twice = new TestLeaf(&page);
        selector.addComp(twice, "A");
        selector.addComp(twice, "B");
        selector.addComp(new TestLeaf(&page), nullptr);
        EXPECT_EQ(selector.addComp(nullptr, "C"), nullptr);
        selector.update();  // without a variable: nothing matches
        EXPECT_EQ(twice->getFashion(), 0);
        new TestLeaf(&page);
    }
    // Two deletions: the leaf registered under both "A" and "B" goes once, the one with the null
    // value once.
    EXPECT_EQ(TestLeaf::destroyed, destroyed + 2);
    // The leaf never given to the selector stays, and the deleted ones have left the page.
    EXPECT_EQ(page.count(), 1);
}

}  // namespace
