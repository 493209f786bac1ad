// The operating-data sheet: which rows each plant type and line show, the
// variables marked in use and shown, the size line by task, the design
// sizes offered with the recommended one in green, and the record of a line
// the plant does not list (once, not at every layout).
#include "PagesTestSupport.h"

#include "QVLineSheet.h"


#include "BVAction.h"
#include "BVList.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "GRText.h"
#include "GRTextObject.h"
#include "UIProp.h"
#include "UIStyle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class LineSheetTest : public PagesTest {
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        ASSERT_NE(loadFrom(VELOMAR_DATA_DIR), nullptr);
        dc_ = std::make_unique<GuiMemoryDC>(800, 300);
        grSetPageBufferDC(dc_.get());
        sheet_ = new QVLineSheet(&root_, 1);
    }
    void TearDown() override
    {
        UIFont::setBaseSize(10);
        root_.deleteAll();
        grSetPageBufferDC(nullptr);
        PagesTest::TearDown();
    }

    // The variable names of the value cells of a block, lines 0 to 3 (or
    // the one line given), "-" for an empty cell.
    std::string block(int b, int firstLine = 0, int lastLine = 3)
    {
        std::string names;
        for (int line = firstLine; line <= lastLine; ++line) {
            GRComp* value = sheet_->getCellComp(line, 3 * b + 1);
            auto* object = value ? dynamic_cast<GRTextObjectVar*>(value->getTextObject()) : nullptr;
            if (!names.empty()) names += " ";
            names += object ? object->getVar()->getShortName() : "-";
        }
        return names;
    }
    static BVVar* var(const char* name)
    {
        return BVVar::lookupGlobal(BVStr((std::string("GLOBVAR.") + name).c_str()), 1);
    }
    void lay(const char* system, const char* line, const char* task = "TASK_SERIES")
    {
        select(system, line);
        BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"), 1)->setCValueNoAction(BVStr(task));
        sheet_->layout();
    }

    RestoreValues keep_{"GLOBVAR.KEY_TASK", "GLOBVAR.REC_SIZE", "GLOBVAR.REC_SIZE_S", "GLOBVAR.FLAG_MQ"};
    GRGroup root_{nullptr, 0, 0};
    QVLineSheet* sheet_ = nullptr;
    std::unique_ptr<GuiMemoryDC> dc_;
};

// Rows by plant type and line with the capacity given (Q_EVAP an input).
TEST_F(LineSheetTest, RowsPerPlantAndLine)
{
    BVVar::setRoleByName("GLOBVAR.Q_EVAP", "s_p");
    const std::string gasFlow = "FLAG_MQ Q_EVAP M_COMPR N_MULT";
    const std::string evaporator = "FLAG_TP_EVAP T_EVAP P_EVAP DT_SHEAT";
    const std::string condenser = "FLAG_TP_COND T_COND P_COND DT_SCOOL";
    const std::string wetFlow = "FLAG_MQ Q_EVAP M_EVAP N_CIRC";
    const std::string none = "- - - -";
    struct Case {
        const char* system;
        const char* line;
        std::string blocks[4];
    };
    const Case cases[] = {
        {"SYSTEM_DRY", "LINE_SUCTION_DRY", {gasFlow, evaporator, condenser, none}},
        {"SYSTEM_FLOOD", "LINE_LIQUID_WITH", {gasFlow, evaporator, condenser, none}},
        {"SYSTEM_GFLOOD", "LINE_DISCHARGE", {gasFlow, evaporator, condenser, "T_HOTGAS - - -"}},
        {"SYSTEM_FLOOD", "LINE_LIQUID_WITHOUT",
         {wetFlow, "FLAG_TP_EVAP T_EVAP P_EVAP DP_PUMP", none, none}},
        {"SYSTEM_FLOOD", "LINE_SUCTION_WET", {wetFlow, "FLAG_TP_EVAP T_EVAP P_EVAP -", none, none}},
        {"SYSTEM_GFLOOD", "LINE_LIQUID_WITHOUT",
         {wetFlow, "FLAG_TP_EVAP T_EVAP P_EVAP DH_CIRC", none, none}},
        {"SYSTEM_GFLOOD", "LINE_SUCTION_WET",
         {wetFlow, "FLAG_TP_EVAP T_EVAP P_EVAP DH_CIRC", none, none}},
        {"SYSTEM_NONE", "LINE_SUCTION_WET", {"FLAG_MQ - - -", evaporator, condenser, none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " " + c.line);
        lay(c.system, c.line);
        for (int b = 0; b < 4; ++b) EXPECT_EQ(block(b), c.blocks[b]) << "block " << b;
        // Exactly the variables on the sheet are in use and shown.
        for (const char* name : {"Q_EVAP", "N_MULT", "N_CIRC", "M_COMPR", "M_EVAP", "T_EVAP",
                                 "P_EVAP", "DT_SHEAT", "T_COND", "P_COND", "DT_SCOOL", "T_HOTGAS",
                                 "DP_PUMP", "DH_CIRC", "FLAG_MQ", "FLAG_TP_EVAP", "FLAG_TP_COND"}) {
            bool placed = false;
            for (const std::string& b : c.blocks)
                placed = placed || (" " + b + " ").find(std::string(" ") + name + " ") != std::string::npos;
            EXPECT_EQ(var(name)->getState(), placed ? 0 : 2) << name;
            EXPECT_EQ(var(name)->isShown(), placed ? 1 : 0) << name;
        }
    }
}

// Labels stay whole on one line at every base font size, the widest line
// (all four blocks) too: each label column fits its longest label, so a
// label ends before its value begins. A sheet wider than the page's view is
// scrolled to, not squeezed. A column that shows nothing takes no room.
TEST_F(LineSheetTest, LabelsStayWholeAndEachLabelColumnFitsItsLongestLabel)
{
    BVVar::setRoleByName("GLOBVAR.Q_EVAP", "s_p");
    for (int size : {10, 12, 14}) {
        SCOPED_TRACE(size);
        UIFont::setBaseSize(size);
        lay("SYSTEM_FLOOD", "LINE_DISCHARGE");
        int labels = 0;
        for (int line = 0; line < sheet_->getNLin(); ++line)
            for (int block = 0; block < 4; ++block) {
                auto* label = dynamic_cast<GRText*>(sheet_->getCellComp(line, 3 * block));
                GRComp* value = sheet_->getCellComp(line, 3 * block + 1);
                if (!label || !value) continue;
                ++labels;
                EXPECT_EQ(label->getWrapWidth(), 0) << label->getTextObject()->getText();
                int w, h, d;
                label->getTextObject()->getExtent(w, h, d);
                int lx0, ly0, lx1, ly1, vx0, vy0, vx1, vy1;
                ASSERT_TRUE(label->getAbsBBox(lx0, ly0, lx1, ly1));
                ASSERT_TRUE(value->getAbsBBox(vx0, vy0, vx1, vy1));
                EXPECT_GE(lx1 - lx0, w) << label->getTextObject()->getText();
                EXPECT_LE(lx1, vx0) << label->getTextObject()->getText();
            }
        EXPECT_EQ(labels, 16);
        EXPECT_STREQ(sheet_->getCellComp(2, 0)->getTextObject()->getText(), "Compressor massflow rate");
    }

    // The wet suction line fills two blocks and the refrigerant's: the
    // hot-gas block adds nothing to the sheet's width.
    UIFont::setBaseSize(12);
    lay("SYSTEM_FLOOD", "LINE_SUCTION_WET");
    EXPECT_EQ(sheet_->getColumn(11)->_phigh, sheet_->getColumn(8)->_phigh);
    lay("SYSTEM_FLOOD", "LINE_DISCHARGE");
    EXPECT_GT(sheet_->getColumn(11)->_phigh, sheet_->getColumn(8)->_phigh);
}

// A value without a unit (a choice, the circulation rate, the recommended
// size with its diameter, the refrigerant) takes the room of its unit
// column too: the long recommended size does not push the units of the rows
// above away from their numbers, and every value stays inside its block.
TEST_F(LineSheetTest, AValueWithoutAUnitTakesTheRoomOfItsUnitColumn)
{
    var("REC_SIZE_S")->setCValue(BVStr("DN20 (18.6)"));
    for (const char* task : {"TASK_SINGLE", "TASK_SERIES"}) {
        SCOPED_TRACE(task);
        lay("SYSTEM_FLOOD", "LINE_SUCTION_WET", task);
        int widest = 0;  // the widest value that has a unit beside it
        for (int line = 0; line < sheet_->getNLin(); ++line)
            for (int block = 0; block < 3; ++block) {
                GRComp* value = sheet_->getCellComp(line, 3 * block + 1);
                if (!value) continue;
                int x0, y0, x1, y1;
                ASSERT_TRUE(value->getLocalBBox(x0, y0, x1, y1));
                const char* shown = value->getTextObject()->getText();
                EXPECT_LE(x1, sheet_->getColumn(3 * block + 2)->_phigh) << shown;
                if (GRComp* unit = sheet_->getCellComp(line, 3 * block + 2)) {
                    int u0, v0, u1, v1;
                    ASSERT_TRUE(unit->getLocalBBox(u0, v0, u1, v1));
                    EXPECT_LT(x1, u0) << shown;
                    if (block == 0) widest = std::max(widest, x1 - x0);
                }
            }
        GRComp* size = sheet_->getCellComp(4, 1);
        int x0, y0, x1, y1;
        ASSERT_TRUE(size->getLocalBBox(x0, y0, x1, y1));
        if (std::string(task) == "TASK_SINGLE") {
            EXPECT_STREQ(size->getTextObject()->getText(), "DN20 (18.6)");
            // The units of block 0 stand as near their numbers as without it.
            EXPECT_LT(sheet_->getColumn(1)->_phigh - sheet_->getColumn(0)->_phigh, x1 - x0);
        }
    }
}

TEST_F(LineSheetTest, MultiplierRowFollowsTheCapacityRole)
{
    BVVar::setRoleByName("GLOBVAR.Q_EVAP", "c_p");
    lay("SYSTEM_DRY", "LINE_LIQUID_WITH");
    EXPECT_EQ(block(0), "FLAG_MQ Q_EVAP M_COMPR -");
    EXPECT_EQ(var("N_MULT")->getState(), 2);
    lay("SYSTEM_FLOOD", "LINE_SUCTION_WET");
    EXPECT_EQ(block(0), "FLAG_MQ Q_EVAP M_EVAP N_CIRC");
    BVVar::setRoleByName("GLOBVAR.Q_EVAP", "s_p");
    lay("SYSTEM_DRY", "LINE_LIQUID_WITH");
    EXPECT_EQ(block(0), "FLAG_MQ Q_EVAP M_COMPR N_MULT");
    EXPECT_EQ(var("N_MULT")->getState(), 0);
}

// The size line: design size and velocity in the series task, recommended
// size and velocity otherwise; the refrigerant stays in block 2.
TEST_F(LineSheetTest, SizeLineByTask)
{
    lay("SYSTEM_FLOOD", "LINE_SUCTION_WET", "TASK_SERIES");
    EXPECT_EQ(block(0, 4, 4) + " " + block(1, 4, 4) + " " + block(2, 4, 4),
              "DESIGN_SIZE_S DESIGN_VEL REFRIG");
    lay("SYSTEM_FLOOD", "LINE_SUCTION_WET", "TASK_SINGLE");
    EXPECT_EQ(block(0, 4, 4) + " " + block(1, 4, 4) + " " + block(2, 4, 4),
              "REC_SIZE_S REC_VEL REFRIG");
}

// The shipped standard sizes are 10 ... 300; a recommended size number of
// 49.6 is raised to DN50 (the first size not below 0.99 x 49.6 = 49.1), which
// the choice list shows in DIMGREEN; the brackets show the number in green.
TEST_F(LineSheetTest, DesignSizesWithTheRecommendedOneInGreen)
{
    BVVar::lookupGlobal("GLOBVAR.REC_SIZE", 1)->setCValueNoAction("49.6");
    lay("SYSTEM_FLOOD", "LINE_SUCTION_WET", "TASK_SERIES");
    BVVar* design = var("DESIGN_SIZE_S");
    BVList<BVStr>* choices = design->getTextList();
    ASSERT_NE(choices, nullptr);
    std::string offered;
    for (int i = 0; i < choices->count(); ++i) offered += std::string((*choices)[i].getCValue()) + " ";
    EXPECT_EQ(offered, "DN10 DN15 DN20 DN25 DN32 DN40 DN50 DN65 DN80 DN100 DN125 DN150 DN200 "
                       "DN250 DN300 ");
    auto* colours = static_cast<BVList<BVStr>*>(design->getAuxList());
    ASSERT_NE(colours, nullptr);
    ASSERT_EQ(colours->count(), 1);
    EXPECT_STREQ((*colours)[0].getCValue(), "DN50:DIMGREEN");

    GRComp* bracket = sheet_->getCellComp(4, 2);
    ASSERT_NE(bracket, nullptr);
    EXPECT_STREQ(bracket->getTextObject()->getText(), "(49.6)");
    EXPECT_EQ(bracket->getStyle(), UIProp::lookup("GREENTEXT"));

    // Every series layout makes the list again: one entry, for the new size.
    BVVar::lookupGlobal("GLOBVAR.REC_SIZE", 1)->setCValueNoAction("66");
    sheet_->layout();
    ASSERT_EQ(colours->count(), 1);
    EXPECT_STREQ((*colours)[0].getCValue(), "DN80:DIMGREEN");
}

// A line the plant does not list leaves the rows as they were, with every
// operating-data variable out of use. Its record is written once per plant
// type and line, not at every layout; the dry plant's wet lines, which a
// project file can bring, give the fatal record, whose notice shows once.
TEST_F(LineSheetTest, UnlistedLineIsReportedOncePerPlantAndLine)
{
    // The notice of a fatal record goes through the shell's notice action.
    static int notices = 0;
    if (!BVAction::lookup("ACTION_NOTICE"))
        new BVAction("ACTION_NOTICE", "Notice dialog", [](const char*) { return ++notices, 0; });
    lay("SYSTEM_DRY", "LINE_SUCTION_DRY");
    const std::string before = block(0);
    const int noticesBefore = notices;
    for (int i = 0; i < 3; ++i) lay("SYSTEM_DRY", "LINE_SUCTION_WET");
    EXPECT_EQ(block(0), before);
    EXPECT_EQ(var("Q_EVAP")->getState(), 2);
    EXPECT_EQ(count("FATAL"), 1);
    EXPECT_EQ(count("Internal error: Wrong or unknown line (LINE_SUCTION_WET)"), 1);
    EXPECT_EQ(notices, noticesBefore + 1);

    for (int i = 0; i < 2; ++i) lay("SYSTEM_DRY", "LINE_LIQUID_WITHOUT");
    EXPECT_EQ(count("FATAL"), 2);
    for (int i = 0; i < 2; ++i) lay("SYSTEM_FLOOD", "LINE_NONE");
    for (int i = 0; i < 2; ++i) lay("SYSTEM_GFLOOD", "LINE_NONE");
    EXPECT_EQ(count("WARNING"), 2);
    EXPECT_EQ(count("method=createFlood"), 3);
    EXPECT_EQ(count("method=createGFlood"), 1);
    // After a listed line the same unlisted one is new again.
    lay("SYSTEM_GFLOOD", "LINE_SUCTION_WET");
    lay("SYSTEM_GFLOOD", "LINE_NONE");
    EXPECT_EQ(count("WARNING"), 3);
}

TEST(MassFlowOfLine, ByLine)
{
    EXPECT_STREQ(__mvar("LINE_SUCTION_DRY"), "M_COMPR");
    EXPECT_STREQ(__mvar("LINE_DISCHARGE"), "M_COMPR");
    EXPECT_STREQ(__mvar("LINE_LIQUID_WITH"), "M_COMPR");
    EXPECT_STREQ(__mvar("LINE_SUCTION_WET"), "M_EVAP");
    EXPECT_STREQ(__mvar("LINE_LIQUID_WITHOUT"), "M_EVAP");
}

}  // namespace
