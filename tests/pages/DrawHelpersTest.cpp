// The shared builders: the status strip of the plant and task pages, the
// logo outline and the logo header of the left-hand columns.
#include "PagesTestSupport.h"

#include "AppDrawHelpers.h"

#include "BVVar.h"
#include "GRHGrid.h"
#include "GRNamed.h"
#include "GRPoly.h"
#include "GRRectangle.h"
#include "GRText.h"
#include "GRTextObject.h"
#include "UIProp.h"
#include "UIStyle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using DrawHelpersTest = PagesTest;

TEST_F(DrawHelpersTest, ColumnWidthIsThePageSplitLessMargins)
{
    EXPECT_EQ(appColumnWidth, 138);
}

// The square, then task, plant, line and refrigerant in that order, each
// showing its variable's present value on a blue label in "H3".
TEST_F(DrawHelpersTest, StatusStripShowsTaskPlantLineAndRefrigerant)
{
    select("SYSTEM_FLOOD", "LINE_SUCTION_WET", "R717");
    RestoreValues keep({"GLOBVAR.KEY_TASK"});
    BVVar::lookupGlobal("GLOBVAR.KEY_TASK", 1)->setCValueNoAction("TASK_SERIES");
    GRGroup root(nullptr, 0, 0);
    GRHGrid* strip = addTaskStatusStrip(&root);
    ASSERT_EQ(root.count(), 1);
    ASSERT_EQ(strip->count(), 5);
    int x1, y1, x2, y2;
    ASSERT_TRUE(strip->getComp(0)->getLocalBBox(x1, y1, x2, y2));
    EXPECT_EQ(std::vector<int>({x2 - x1, y2 - y1}), std::vector<int>({10, 10}));
    EXPECT_EQ(strip->getComp(0)->getStyle(), UIProp::lookup("LAMPE_WHITE"));
    const std::vector<std::string> paths = {"GLOBVAR.KEY_TASK", "GLOBVAR.KEY_SYSTEM",
                                            "GLOBVAR.KEY_LINE", "GLOBVAR.REFRIG"};
    for (int i = 1; i < 5; ++i) {
        auto* value = dynamic_cast<GRTextOrnamented*>(strip->getComp(i));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getStyle(), UIProp::lookup("BLUE_LABEL"));
        EXPECT_EQ(value->getTextObject()->getFont(), UIFont::lookup("H3"));
        BVVar* var = BVVar::lookupGlobal(paths[static_cast<std::size_t>(i - 1)].c_str(), 1);
        EXPECT_STREQ(value->getText(), var->getDisplayValue());
    }
    // The value follows its variable.
    BVVar::lookupGlobal("GLOBVAR.REFRIG", 1)->setCValueNoAction("R22");
    GRTextObjectVar::updateAll();
    EXPECT_STREQ(strip->getComp(4)->getTextObject()->getText(), "R22");
}

// On a page at (14, 14) the strip with its longest values keeps inside what
// the page's canvas shows: at the base font size 10 on one line, at 12 and
// 14 with the longest value (the line) in two.
TEST_F(DrawHelpersTest, StatusStripKeepsInsideThePageView)
{
    loadShippedLanguage();
    GuiMemoryDC measure(100, 100);
    grSetPageBufferDC(&measure);
    select("SYSTEM_GFLOOD", "LINE_LIQUID_WITH", "R717");
    RestoreValues keep({"GLOBVAR.KEY_TASK"});
    BVVar::lookupGlobal("GLOBVAR.KEY_TASK", 1)->setCValueNoAction("TASK_SERIES");
    GRGroup page(nullptr, 14, 14);
    GRHGrid* strip = addTaskStatusStrip(&page);
    for (int size : {10, 12, 14}) {
        SCOPED_TRACE(size);
        UIFont::setBaseSize(size);
        strip->layout();
        int right = 0;
        for (int i = 0; i < strip->count(); ++i) right += strip->getColumnWidth(i);
        EXPECT_LE(14 + right, appWidestPageView());
        auto* line = static_cast<GRText*>(strip->getComp(3));
        EXPECT_EQ(line->getWrapWidth() > 0, size > 10);
        EXPECT_EQ(static_cast<GRText*>(strip->getComp(2))->getWrapWidth(), 0);
        EXPECT_STREQ(line->getText(), "Liquid line with or without phase change");
    }
    UIFont::setBaseSize(10);
    grSetPageBufferDC(nullptr);
}

TEST_F(DrawHelpersTest, StatusValueOfNoVariableMakesNothing)
{
    GRGroup root(nullptr, 0, 0);
    EXPECT_EQ(appAddStatusValue(&root, nullptr), nullptr);
    EXPECT_EQ(root.count(), 0);
}

// The outline at its own width (170 units for the table's 0..1 widened 1.7
// times) gives the table's points rounded: (0.2, 0.6) -> 34 and the top line
// y 0; (0.5, 0.16) -> (85, 60 - 16); (0.62, 0) -> (floor(105.4 + .5), 60).
TEST_F(DrawHelpersTest, LogoOutlineIsTheClosedTableNormalisedAndScaled)
{
    GRGroup root(nullptr, 0, 0);
    GRPoly* logo = grAddLogoOutline(&root, "QUORVEL_LOGO", 170);
    EXPECT_TRUE(logo->isClosed());
    EXPECT_EQ(logo->getStyle(), UIProp::lookup("QUORVEL_LOGO"));
    std::vector<std::pair<int, int>> points;
    for (int i = 0; i < logo->count(); ++i) points.emplace_back(logo->getX(i), logo->getY(i));
    const std::vector<std::pair<int, int>> expected = {{0, 0},    {34, 0},   {85, 44}, {136, 0},
                                                       {170, 0},  {105, 60}, {65, 60}};
    EXPECT_EQ(points, expected);

    GRPoly* narrow = grAddLogoOutline(&root, "WHITE", 85);
    int x1, y1, x2, y2;
    ASSERT_TRUE(narrow->getLocalBBox(x1, y1, x2, y2));
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({0, 0, 85, 30}));
}

// In the header the outline is the width less 4, in white, inside a red
// frame whose margin surrounds it; the frame starts at the parent's origin.
TEST_F(DrawHelpersTest, LogoHeaderFramesTheOutlineInRed)
{
    GRGroup root(nullptr, 0, 0);
    GRFrameGroup* header = appAddLogoHeader(&root, appColumnWidth);
    EXPECT_EQ(header->getStyle(), UIProp::lookup("RED"));
    ASSERT_EQ(header->count(), 1);
    auto* logo = dynamic_cast<GRPoly*>(header->getComp(0));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getStyle(), UIProp::lookup("WHITE"));
    int x1, y1, x2, y2;
    ASSERT_TRUE(logo->getLocalBBox(x1, y1, x2, y2));
    EXPECT_EQ(x2 - x1, appColumnWidth - 4);
    int fx1, fy1, fx2, fy2;
    ASSERT_TRUE(header->getAbsBBox(fx1, fy1, fx2, fy2));
    EXPECT_EQ(fx1, 0);
    EXPECT_EQ(fy1, 0);
    int lx1, ly1, lx2, ly2;
    ASSERT_TRUE(logo->getAbsBBox(lx1, ly1, lx2, ly2));
    EXPECT_EQ(lx1 - fx1, header->getMargin());
    EXPECT_GT(fx2, lx2);
}

}  // namespace
