// Pictures of the palette in each task, the single-component page and the
// safety-valve page, drawn from values the tests set (no calculation runs),
// with the shipped styles, symbols, figures and texts.
#include "TaskPagesSupport.h"

#include "GoldenImage.h"

#include "BVStruct.h"
#include "BVVar.h"
#include "GRRectangle.h"
#include "QVCompPalette.h"
#include "QVSafetyPage.h"
#include "QVSingleTable.h"
#include "UIStyle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TaskPagesGoldenTest : public TaskPageTest {
protected:
    void SetUp() override
    {
        TaskPageTest::SetUp();
        ASSERT_NE(loadShipped(), nullptr);
        loadShippedLanguage();
        select("SYSTEM_FLOOD", "LINE_LIQUID_WITH", "R717");
        // Drawn at the base font size a fresh start draws with.
        UIFont::setBaseSize(12);
    }

    void TearDown() override
    {
        UIFont::setBaseSize(10);
        TaskPageTest::TearDown();
    }

    // Lays the page out on the context and draws it on a white ground.
    static void drawPage(GuiMemoryDC& dc, GRGroup& root, GRComp* page)
    {
        grSetPageBufferDC(&dc);
        page->layout();
        GRRectangle ground(nullptr, 0, 0, dc.width(), dc.height(), nullptr);
        ground.draw(&dc);
        root.draw(&dc);
    }
};

TEST_F(TaskPagesGoldenTest, PaletteInEachTask)
{
    const struct {
        const char* task;
        const char* group;
        const char* refrig;
        const char* golden;
    } cases[] = {
        {"TASK_SERIES", "GROUP_STOP", "R717", "palette_series"},
        // The longest group name goes on in a second line of the selector.
        {"TASK_SERIES", "GROUP_PIPE", "R717", "palette_series_pipes"},
        {"TASK_SINGLE", "GROUP_REGULATING", "R717", "palette_single"},
        // R744 exceeds every safety valve but QEN: their names get the stroke.
        {"TASK_SAFETY", "GROUP_SAFETY", "R744", "palette_safety"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        select("SYSTEM_FLOOD", "LINE_LIQUID_WITH", c.refrig);
        selectTask(c.task);
        putGlobal("GLOBVAR.KEY_GROUP", c.group);
        GuiMemoryDC dc(150, 420);
        GRGroup root(nullptr, 0, 0);
        auto* palette = new QVCompPalette(&root, 0, 0);
        drawPage(dc, root, palette);
        EXPECT_TRUE(matchesGolden(dc, kPagesGolden, c.golden));
    }
}

// A regulating valve in four sizes on the liquid line of a flooded plant,
// sized on velocity; the temperature drop does not apply to one size, so its
// column is left out; the largest size is too big for the flow.
TEST_F(TaskPagesGoldenTest, SingleComponentPage)
{
    putGlobal("SINGLEVAR.KEY_BASED", "BASE_VEL");
    putGlobal("SINGLEVAR.BASE_VEL", "1");
    putGlobal("SINGLEVAR.BASE_SIZE", "25");
    putGlobal("SINGLEVAR.OPENING", "60");
    selectTask("TASK_SINGLE", "MUV-L");
    generate();
    keepFirst(4);
    QVStructArr* list = QVListStore::getStructArr();
    ASSERT_EQ(list->count(), 4);
    const struct {
        const char* dp;
        const char* open;
        const char* turn;
        const char* info;
        const char* qmin;
        const char* vel;
        const char* velPart;
        const char* err;
    } rows[] = {
        {"0.42", "88", "3.5", "OK", "18", "1.9", "0.38", "0"},
        {"0.26", "71", "2.8", "OK", "22", "1.2", "0.24", "0"},
        {"0.15", "54", "2.2", "OK", "31", "0.74", "0.15", "0"},
        {"0.06", "31", "1.2", "OK", "52", "0.47", "0.09", "8192"},  // velocity low
    };
    for (int i = 0; i < 4; ++i) {
        BVStruct* s = (*list)[i];
        put(s, "DP_MAXLOAD", rows[i].dp);
        put(s, "DT_MAXLOAD", i == 2 ? "-9999" : "0", i == 2 ? 2 : 0);
        put(s, "OPEN_USED", rows[i].open);
        put(s, "SP_TURN", rows[i].turn);
        put(s, "INFO_MAXREC", rows[i].info);
        put(s, "Q_MINREC", rows[i].qmin);
        put(s, "IN_VEL_MAXLOAD", rows[i].vel);
        put(s, "IN_VEL_MINLOAD", rows[i].velPart);
        put(s, "ERR", rows[i].err);
        put(s, "ERR_REFRIG", "0");
        put(s, "STATUS", "-");
    }
    GuiMemoryDC dc(1000, 640);
    GRGroup root(nullptr, 0, 0);
    auto* table = new QVSingleTable(&root, 10, 10);
    drawPage(dc, root, table);
    EXPECT_TRUE(matchesGolden(dc, kPagesGolden, "single_page"));
}

// A balanced safety valve sized for a compressor: the second size chosen,
// its limits, results and figure, and a remark.
TEST_F(TaskPagesGoldenTest, SafetyValvePage)
{
    putGlobal("SAFETY.FLAG_SF_MASS", "COMPRESSOR");
    selectTask("TASK_SAFETY", "QEN");
    generate();
    for (const auto& [path, value] : std::vector<std::pair<const char*, const char*>>{
             {"SAFETY.SELECT", "1"},
             {"SAFETY.SF_ERR_R", "3"},
             {"SAFETY.PSET", "18"},
             {"SAFETY.PSET_MIN", "8"},
             {"SAFETY.PSET_MAX", "52"},
             {"SAFETY.PBACK", "1"},
             {"SAFETY.PBACK_MIN", "0"},
             {"SAFETY.PBACK_MAX", "12"},
             {"SAFETY.SF_TEMP", "45"},
             {"SAFETY.SF_TEMP_MIN", "-50"},
             {"SAFETY.SF_TEMP_MAX", "150"},
             {"SAFETY.PMAX", "19.8"},
             {"SAFETY.DIM_MASS", "1850"},
             {"SAFETY.SF_CAPACITY", "2410"}}) {
        putGlobal(path, value);
    }
    GuiMemoryDC dc(820, 480);
    GRGroup root(nullptr, 0, 0);
    auto* page = new QVSafetyPage(&root, 10, 10);
    drawPage(dc, root, page);
    EXPECT_TRUE(matchesGolden(dc, kPagesGolden, "safety_page"));
}

}  // namespace
