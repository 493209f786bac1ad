// The report's pages: how many there are for each task and list, which
// component sections each shows, the page label and stepping through them.
#include "ReportTestSupport.h"

#include "GRBinding.h"
#include "MainCanvasPane.h"
#include "GRSheet.h"

#include "BVAction.h"

#include "app_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ReportPages = ReportTest;

// The sections the canvas shows, in order: "header", "project", "system",
// "operation", "tube" or "c<i>" for component sheet i.
std::vector<std::string> shown(QVReportCanvas& report)
{
    std::vector<std::string> names;
    for (int i = 0; i < report.count(); ++i) {
        GRComp* c = report.getComp(i);
        if (c == report.getHeader()) names.emplace_back("header");
        else if (c == report.getProjectData()) names.emplace_back("project");
        else if (c == report.getSystemData()) names.emplace_back("system");
        else if (c == report.getOperationData()) names.emplace_back("operation");
        else if (c == report.getTubeLine()) names.emplace_back("tube");
        else {
            std::string name = "?";
            for (int k = 0; k < report.componentSheetCount(); ++k)
                if (c == report.componentSheet(k)) name = "c" + std::to_string(k);
            names.push_back(name);
        }
    }
    return names;
}

// Pages: the series task has 1 + ceil(n / 5); the other tasks put three
// components on the first page and five on each further one.
TEST_F(ReportPages, PageCountsAndRangesFollowTheTaskAndTheList)
{
    struct Case {
        const char* task;
        int components;
        int pages;
        std::vector<int> lastPageRange;  // first, end
    };
    const Case cases[] = {
        {"TASK_SERIES", 0, 1, {0, 0}}, {"TASK_SERIES", 5, 2, {0, 5}},  {"TASK_SERIES", 6, 3, {5, 6}},
        {"TASK_SINGLE", 3, 1, {0, 3}}, {"TASK_SINGLE", 4, 2, {3, 4}},  {"TASK_SINGLE", 8, 2, {3, 8}},
        {"TASK_SINGLE", 9, 3, {8, 9}}, {"TASK_SAFETY", 7, 1, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.task) + " with " + std::to_string(c.components));
        store_ = std::make_unique<StoreScope>();
        task(c.task);
        listMany(c.components);
        report_->showPage(99);
        EXPECT_EQ(report_->pageCount(), c.pages);
        EXPECT_EQ(report_->getCurrentPage(), c.pages - 1);
        int first = -1, end = -1;
        report_->pageRange(first, end);
        EXPECT_EQ(std::vector<int>({first, end}), c.lastPageRange);
        EXPECT_EQ(report_->getPageLabel(),
                  "Page " + std::to_string(c.pages) + " of " + std::to_string(c.pages));
    }
}

TEST_F(ReportPages, EachPageShowsTheHeaderAndItsOwnSections)
{
    task("TASK_SERIES");
    listMany(6);
    report_->showPage(0);
    EXPECT_EQ(shown(*report_),
              (std::vector<std::string>{"header", "project", "system", "operation", "tube"}));
    report_->showPage(1);
    EXPECT_EQ(shown(*report_), (std::vector<std::string>{"header", "c0", "c1", "c2", "c3", "c4"}));
    report_->showPage(2);
    EXPECT_EQ(shown(*report_), (std::vector<std::string>{"header", "c5"}));

    // Sections stand below each other, 10 apart, from (20, 20).
    int x1, y1, x2, y2;
    ASSERT_TRUE(report_->getHeader()->getBBox(x1, y1, x2, y2));
    EXPECT_EQ(std::vector<int>({x1, y1}), std::vector<int>({20, 20}));
    const int headerBottom = y2;
    ASSERT_TRUE(report_->componentSheet(5)->getBBox(x1, y1, x2, y2));
    EXPECT_EQ(std::vector<int>({x1, y1}), std::vector<int>({20, headerBottom + 10}));

    store_ = std::make_unique<StoreScope>();
    task("TASK_SINGLE");
    listMany(4);
    report_->showPage(0);
    EXPECT_EQ(shown(*report_), (std::vector<std::string>{"header", "project", "system", "operation",
                                                         "c0", "c1", "c2"}));
}

// The label reads "----" until the first layout; the page functions clamp
// at both ends, toggling wraps round, and each of them rebuilds the page.
TEST_F(ReportPages, PageLabelAndSteppingThroughThePages)
{
    EXPECT_STREQ(report_->getPageLabel(), "----");
    task("TASK_SERIES");
    listMany(6);
    report_->showPage(0);
    EXPECT_STREQ(report_->getPageLabel(), "Page 1 of 3");

    struct Step {
        const char* what;
        int expected;
    };
    const Step steps[] = {{"next", 1}, {"next", 2}, {"next", 2}, {"toggle", 0}, {"previous", 0},
                          {"toggle", 1}, {"show -5", 0}, {"show 7", 2}, {"previous", 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::string what = step.what;
        if (what == "next") report_->nextPage();
        else if (what == "previous") report_->previousPage();
        else if (what == "toggle") report_->togglePage();
        else if (what == "show -5") report_->showPage(-5);
        else report_->showPage(7);
        EXPECT_EQ(report_->getCurrentPage(), step.expected);
        EXPECT_EQ(report_->getPageLabel(), "Page " + std::to_string(step.expected + 1) + " of 3");
    }

    // A one-page report stays on its page, built anew.
    store_ = std::make_unique<StoreScope>();
    task("TASK_SERIES");
    report_->showPage(0);
    GRSheet* before = report_->getProjectData();
    report_->togglePage();
    EXPECT_EQ(report_->getCurrentPage(), 0);
    EXPECT_STREQ(report_->getPageLabel(), "Page 1 of 1");
    EXPECT_NE(report_->getProjectData(), before);
}

// The page toggle's action carried out by the report, the other actions as
// before.
class ToggleHandlers : public AppActionHandlers {
public:
    ToggleHandlers() : previous_(app_set_action_handlers(this)) {}
    ~ToggleHandlers() override { app_set_action_handlers(previous_); }
    int handle(AppActionId id, const char* argument) override
    {
        return id == APP_ACTION_TOGGLE_REPORT_PAGE ? appToggleReportPage(argument)
                                                   : previous_->handle(id, argument);
    }

private:
    AppActionHandlers* previous_;
};

// A click on the page label, a button for the page toggle, shows the next
// page, and after the last the first.
TEST_F(ReportPages, ClickOnThePageLabelStepsThroughThePages)
{
    ToggleHandlers handlers;
    task("TASK_SERIES");
    listMany(6);
    report_->showPage(0);
    report_->getViewport().set(0, 0, 1000, 700);

    GRComp* label = report_->getHeader()->getCellComp(3, 0);
    ASSERT_NE(label, nullptr);
    GRBinding* binding = GRBinding::lookup(label);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->getAction(), BVAction::lookup("ACTION_TOGGLE_REPORT_PAGE"));
    for (const char* expected : {"Page 2 of 3", "Page 3 of 3", "Page 1 of 3"}) {
        int x1, y1, x2, y2;
        ASSERT_TRUE(label->getAbsBBox(x1, y1, x2, y2));
        shellSetButton(1);
        report_->buttonPress((x1 + x2) / 2, (y1 + y2) / 2);
        report_->buttonRelease((x1 + x2) / 2, (y1 + y2) / 2);
        EXPECT_STREQ(report_->getPageLabel(), expected);
    }
}

// A rebuild that finds fewer components than the page shown needs keeps to
// the pages there are.
TEST_F(ReportPages, FewerComponentsThanThePageShownNeedsShowTheLastPage)
{
    task("TASK_SERIES");
    listMany(11);
    report_->showPage(3);
    ASSERT_EQ(report_->getCurrentPage(), 3);
    QVListStore::getStructArr()->removeAt(10);
    report_->layout();
    EXPECT_EQ(report_->getCurrentPage(), 2);
    EXPECT_STREQ(report_->getPageLabel(), "Page 3 of 3");
}

} // namespace
