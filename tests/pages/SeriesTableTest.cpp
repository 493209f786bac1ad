// The component-list table of the series page: line ends by plant and line,
// the rows of an empty and of a filled list, load bars, status codes, drops,
// removal, the line selection on the plant pages, and the list saved in and
// restored from COMPLIST.
#include "PagesTestSupport.h"

#include "QVCompListTable.h"

#include "BVMLing.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "GRCanvas.h"
#include "GRHGrid.h"
#include "GRNamed.h"
#include "GRRectangle.h"
#include "GRTag.h"
#include "GRText.h"
#include "GRTextObject.h"
#include "GoldenImage.h"
#include "InstanceFile.h"
#include "BVFil.h"
#include "UIProp.h"
#include "comp_type.h"
#include "list_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using SeriesTableTest = SeriesTest;

std::vector<int> boxOf(GRComp* comp)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!comp || !comp->getAbsBBox(x1, y1, x2, y2)) return {};
    return {x1, y1, x2, y2};
}

// The components of a tree drawn in the named property.
int countStyle(GRComp* comp, const char* name)
{
    int n = comp->getStyle() == UIProp::lookup(BVStr(name)) ? 1 : 0;
    if (auto* group = dynamic_cast<GRGroup*>(comp))
        for (int i = 0; i < group->count(); ++i) n += countStyle(group->getComp(i), name);
    return n;
}

std::string textOf(GRComp* comp)
{
    return comp && comp->getTextObject() ? comp->getTextObject()->getText() : "(none)";
}

// Start and end of the line by plant type and line, and the sizes they are
// drawn at: the start fitted into a square, the end scaled to a height.
TEST_F(SeriesTableTest, LineEndsByPlantAndLine)
{
    struct Case {
        const char* system;
        const char* line;
        const char* start;
        const char* end;
        int startSize;
        int endSize;
    };
    const Case cases[] = {
        {"SYSTEM_DRY", "LINE_LIQUID_WITH", "G_COND", "G_EVAP_FLAT", 30, 30},
        {"SYSTEM_FLOOD", "LINE_LIQUID_WITH", "G_COND", "G_GSEP", 30, 50},
        {"SYSTEM_DRY", "LINE_LIQUID_WITHOUT", "G_NONE", "G_NONE", 10, 10},
        {"SYSTEM_FLOOD", "LINE_LIQUID_WITHOUT", "G_GSEP", "G_EVAP_FLAT", 50, 30},
        {"SYSTEM_GFLOOD", "LINE_SUCTION_WET", "G_EVAP", "G_GSEP", 50, 50},
        {"SYSTEM_DRY", "LINE_SUCTION_DRY", "G_EVAP_FLAT", "G_COMPR", 30, 30},
        {"SYSTEM_GFLOOD", "LINE_SUCTION_DRY", "G_GSEP", "G_COMPR", 50, 30},
        {"SYSTEM_DRY", "LINE_DISCHARGE", "G_COMPR", "G_COND", 30, 30},
        {"SYSTEM_FLOOD", "LINE_BYPASS", "G_NONE", "G_NONE", 10, 10},
        {"SYSTEM_FLOOD", "LINE_NONE", "G_NONE", "G_NONE", 10, 10},
        {"SYSTEM_FLOOD", "LINE_UNHEARD_OF", "G_NONE", "G_NONE", 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " " + c.line);
        select(c.system, c.line);
        table_->layout();
        EXPECT_STREQ(table_->getStartSymbolName(), c.start);
        EXPECT_STREQ(table_->getEndSymbolName(), c.end);
        EXPECT_EQ(endSymbolSize(c.start), c.startSize);
        EXPECT_EQ(endSymbolSize(c.end), c.endSize);
        const std::vector<int> start = boxOf(table_->getStartGroup());
        const std::vector<int> end = boxOf(table_->getEndGroup());
        ASSERT_EQ(start.size(), 4u);
        ASSERT_EQ(end.size(), 4u);
        EXPECT_NEAR(std::max(start[2] - start[0], start[3] - start[1]), c.startSize, 1);
        EXPECT_LE(start[2] - start[0], c.startSize);
        EXPECT_NEAR(end[3] - end[1], c.endSize, 1);
        EXPECT_GT(countStyle(table_->getEndGroup(), "COMPONENT_ACTIVE"), 0);
        EXPECT_EQ(countStyle(table_->getEndGroup(), "COMPONENT_NORMAL"), 0);
    }
    // The internal safety line names no symbol: a blue placeholder.
    select("SYSTEM_FLOOD", "LINE_INT_SAFETY");
    table_->layout();
    EXPECT_STREQ(table_->getStartSymbolName(), "NONE");
    const std::vector<int> placeholder = boxOf(table_->getStartGroup());
    ASSERT_EQ(placeholder.size(), 4u);
    EXPECT_EQ(placeholder[2] - placeholder[0], 60);
    EXPECT_EQ(table_->getStartGroup()->getComp(0)->getStyle(), UIProp::lookup("BLUE_LABEL"));
}

// An empty list: the symbol row holds only the two line ends, the name row
// their two names, each result row its label, no bars; the dotted tube line
// joins the two ends.
TEST_F(SeriesTableTest, EmptyListShowsTheLineEndsJoinedByTheTubeLine)
{
    dc_->clear();
    table_->draw(dc_.get());
    EXPECT_EQ(table_->getRow(0)->count(), 2);
    ASSERT_EQ(table_->getRow(1)->count(), 2);
    EXPECT_EQ(textOf(table_->getRow(1)->getComp(0)), "Evaporator");
    EXPECT_EQ(textOf(table_->getRow(1)->getComp(1)), "Liquid separator");
    for (int r = 2; r < 9; ++r) EXPECT_EQ(table_->getRow(r)->count(), 1) << "row " << r;
    EXPECT_EQ(table_->getRow(9)->count(), 0);

    const std::vector<int> start = boxOf(table_->getStartGroup());
    const std::vector<int> end = boxOf(table_->getEndGroup());
    const int y = (start[1] + start[3]) / 2;
    int dots = 0, gaps = 0;
    for (int x = start[2] + 2; x < end[0] - 2; ++x) {
        if (pixelAt(*dc_, x, y) == GuiColor(0, 0, 0)) ++dots; else ++gaps;
    }
    EXPECT_GT(dots, 5);
    EXPECT_NEAR(dots, gaps, 2);
}

// The percent text and fill of a bar of height 100: 0.5 gives 50 %, 0.456
// 45.6 %, 1.2 is full at 100 %, nothing gives "-%"; the text of a short bar
// stays 10 above the foot (0.05: y 90).
TEST_F(SeriesTableTest, LoadBarTexts)
{
    struct Case {
        double value, max;
        const char* text;
        int filled;
        int textY;
    };
    const Case cases[] = {
        {0.5, 1, "50%", 50, 50},     {0.456, 1, "45.6%", 45, 55}, {1.2, 1, "100%", 100, 0},
        {0, 1, "-%", 0, 90},         {-0.3, 1, "-%", 0, 90},      {0.05, 1, "5%", 5, 90},
        {0, 0, "-%", 0, 90},         {0.02, 0, "100%", 100, 0},
    };
    UIProp* blue = UIProp::lookup("BLUE_LABEL");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.max));
        GRGroup parent(nullptr, 0, 0);
        GRGroup* bar = addLoadBar(&parent, c.value, c.max, blue);
        ASSERT_EQ(bar->count(), 3);
        auto* fill = dynamic_cast<GRRectangle*>(bar->getComp(1));
        int x1, y1, x2, y2;
        ASSERT_TRUE(fill->getLocalBBox(x1, y1, x2, y2));
        EXPECT_EQ(y2 - y1, c.filled);
        EXPECT_EQ(y2, 100);
        auto* text = dynamic_cast<GRText*>(bar->getComp(2));
        EXPECT_EQ(textOf(text), c.text);
        EXPECT_EQ(text->getY(), c.textY);
        EXPECT_EQ(text->getX(), 15);
    }
    EXPECT_EQ(loadBarPercentText(0.0), "-%");
    EXPECT_EQ(loadBarPercentText(0.1), "10%");
    EXPECT_EQ(loadBarPercentText(0.999), "99.9%");
}

// The reference bar names the line's totals under its 100 %, "-" for a
// total of zero.
TEST_F(SeriesTableTest, ReferenceBarShowsTheLineTotals)
{
    putGlobal("GLOBVAR.DP_MAXLOAD", "0.052");
    putGlobal("GLOBVAR.DT_MAXLOAD", "0");
    GRGroup parent(nullptr, 0, 0);
    GRGroup* bar = addLoadBar(&parent, 0.052, 0.052, UIProp::lookup("NORMAL"));
    ASSERT_EQ(bar->count(), 5);
    EXPECT_EQ(textOf(bar->getComp(2)), "100%");
    EXPECT_EQ(textOf(bar->getComp(3)), "0.0520 bar");
    EXPECT_EQ(textOf(bar->getComp(4)), "-");
    EXPECT_EQ(dynamic_cast<GRText*>(bar->getComp(3))->getY(), 18);
    EXPECT_EQ(dynamic_cast<GRText*>(bar->getComp(4))->getY(), 36);
}

// Three listed components: their symbols between the line ends, names,
// values, bars; codes in the status row; "-" in the drop rows of a
// component that was not calculated.
TEST_F(SeriesTableTest, RowsOfAListWithCodes)
{
    BVStruct* a = addComponent("TUW straight");
    BVStruct* b = addComponent("TUBH");
    BVStruct* c = addComponent("CUZ");
    put(a, "ERR", "72");  // 0x48
    put(a, "ERR_REFRIG", "3");
    put(b, "ERR", "0");
    put(b, "ERR_REFRIG", "0");
    put(b, "DP_MAXLOAD", "0.02");
    put(c, "ERR", "-9999");
    put(c, "ERR_REFRIG", "-9999");
    putGlobal("GLOBVAR.DP_MAXLOAD", "0.04");
    EXPECT_EQ(table_->updateStatus(), 2);
    EXPECT_STREQ(a->lookupField("STATUS", 1)->getCValue(), "DP<  R3");
    EXPECT_STREQ(b->lookupField("STATUS", 1)->getCValue(), "");
    EXPECT_STREQ(c->lookupField("STATUS", 1)->getCValue(), "T<  P<  DP<  DP>  KV<  X  C  DN");

    table_->layout();
    EXPECT_EQ(table_->getRow(0)->count(), 5);
    EXPECT_EQ(table_->getRow(0)->getComp(1)->classId(), GR_MODEL);
    EXPECT_EQ(table_->getRow(0)->getComp(1)->getStruct(), a);
    ASSERT_EQ(table_->getRow(1)->count(), 5);
    EXPECT_EQ(textOf(table_->getRow(1)->getComp(2)), b->lookupField("KOMPID", 1)->getCValue());
    // DP_MAXLOAD: label, then a value per component; c was not calculated.
    GRHGrid* dp = table_->getRow(2);
    ASSERT_EQ(dp->count(), 4);
    EXPECT_EQ(textOf(dp->getComp(2)), "0.0200");
    EXPECT_EQ(textOf(dp->getComp(3)), "-");
    GRHGrid* status = table_->getRow(8);
    ASSERT_EQ(status->count(), 4);
    EXPECT_EQ(textOf(status->getComp(1)), "DP<  R3");
    EXPECT_EQ(status->getComp(1)->getStyle(), UIProp::lookup("RED_TEXT"));
    // Bars: the reference, then one per component; b carries half the drop.
    GRHGrid* bars = table_->getRow(9);
    ASSERT_EQ(bars->count(), 4);
    EXPECT_EQ(textOf(dynamic_cast<GRGroup*>(bars->getComp(2))->getComp(2)), "50%");
}

// Every paint lays the rows out again: each listed component keeps its one
// picture from paint to paint (none piles up), a component whose type
// changes gets a new one, and when the table goes the pictures give the
// listed structures back unharmed.
TEST_F(SeriesTableTest, PaintsKeepOnePicturePerListedComponent)
{
    BVStruct* a = addComponent("TUW straight");
    BVStruct* b = addComponent("TUBH");
    table_->layout();
    GRComp* pictureA = table_->getRow(0)->getComp(1);
    GRComp* pictureB = table_->getRow(0)->getComp(2);
    for (int i = 0; i < 3; ++i) table_->draw(dc_.get());
    EXPECT_EQ(table_->getRow(0)->count(), 4);
    EXPECT_EQ(table_->getRow(0)->getComp(1), pictureA);
    EXPECT_EQ(table_->getRow(0)->getComp(2), pictureB);
    EXPECT_EQ(pictureB->getStruct(), b);

    put(b, "TYPEID", "CUZ");
    table_->layout();
    EXPECT_EQ(table_->getRow(0)->getComp(1), pictureA);
    EXPECT_EQ(table_->getRow(0)->getComp(2)->getStruct(), b);

    delete table_;
    table_ = nullptr;
    EXPECT_EQ(QVCompListTable::instance(), nullptr);
    EXPECT_STREQ(a->lookupField("TYPEID", 1)->getCValue(), "TUW straight");
    EXPECT_EQ(BVStruct::lookupGlobal(BVStr(b->getName())), b);
}

// A name longer than 12 characters is shortened with "..."; a locked
// component's name is drawn in LOCKEDPROP.
TEST_F(SeriesTableTest, NamesShortenedAndLocked)
{
    BVStruct* a = addComponent("TUW straight");
    put(a, "KOMPID", "ABCDEFGHIJKLMNOP");
    put(a, "LOCKED", "LOCKED");
    table_->layout();
    GRComp* name = table_->getRow(1)->getComp(1);
    EXPECT_LT(textOf(name).size(), 16u);
    EXPECT_EQ(textOf(name).substr(textOf(name).size() - 3), "...");
    EXPECT_EQ(name->getStyle(), UIProp::lookup("LOCKEDPROP"));
}

// Every symbol of the row stays bound to its own structure while components
// of one type leave the list one after another (the pictures kept from one
// layout to the next follow their structures).
TEST_F(SeriesTableTest, SymbolsStayWithTheirStructuresAsComponentsLeave)
{
    std::vector<BVStruct*> listed;
    for (int i = 0; i < 5; ++i) listed.push_back(addComponent("TUBH"));
    table_->layout();
    for (const int leaving : {1, 0, 2}) {
        ASSERT_EQ(table_->removeComponentByName(listed[leaving]->getName()), listed[leaving]);
        listed.erase(listed.begin() + leaving);
        ASSERT_EQ(table_->count(), static_cast<int>(listed.size()));
        for (std::size_t i = 0; i < listed.size(); ++i)
            EXPECT_EQ(table_->getRow(0)->getComp(static_cast<int>(i) + 1)->getStruct(), listed[i])
                << "left " << leaving << ", symbol " << i;
    }
}

class SeriesDropTest : public SeriesTest {
protected:
    void SetUp() override
    {
        SeriesTest::SetUp();
        a_ = addComponent("TUW straight");
        b_ = addComponent("TUBH");
        c_ = addComponent("CUZ");
        table_->layout();
    }
    // Drops the model with the centre of a 20-wide rectangle at x.
    void dropAt(GRComp* model, int x)
    {
        table_->dropAt(model, nullptr, x - 10, 0, x + 10, 20);
    }
    int centreOf(GRComp* comp)
    {
        const std::vector<int> box = boxOf(comp);
        return (box[0] + box[2]) / 2;
    }
    BVStruct* a_ = nullptr;
    BVStruct* b_ = nullptr;
    BVStruct* c_ = nullptr;
};

// A palette model dropped over the second of three goes in after it (list
// position 2); COMPLIST follows.
TEST_F(SeriesDropTest, PaletteModelOverTheSecondGoesInAfterIt)
{
    GRModel* palette = QVCompType::find("TYB")->getIcon();
    dropAt(palette, centreOf(table_->getRow(0)->getComp(2)));
    ASSERT_EQ(table_->count(), 4);
    EXPECT_EQ(table_->getStruct(0), a_);
    EXPECT_EQ(table_->getStruct(1), b_);
    EXPECT_STREQ(table_->getStruct(2)->lookupField("TYPEID", 1)->getCValue(), "TYB");
    EXPECT_EQ(table_->getStruct(3), c_);
    EXPECT_NE(table_->getStruct(2), palette->getStruct());
    EXPECT_EQ(std::string(BVVar::lookupGlobal("COMPLIST", 1)->getCValue()), listedPaths());
}

// The first listed component dropped onto the end symbol moves to the end
// as a new copy; one dropped over the start goes to the front.
TEST_F(SeriesDropTest, ListedComponentOntoTheEndMovesToTheEndAsACopy)
{
    GRComp* first = table_->getRow(0)->getComp(1);
    dropAt(first, centreOf(table_->getEndGroup()));
    ASSERT_EQ(table_->count(), 3);
    EXPECT_EQ(table_->getStruct(0), b_);
    EXPECT_EQ(table_->getStruct(1), c_);
    EXPECT_NE(table_->getStruct(2), a_);
    EXPECT_STREQ(table_->getStruct(2)->lookupField("TYPEID", 1)->getCValue(), "TUW straight");

    GRComp* last = table_->getRow(0)->getComp(3);
    dropAt(last, centreOf(table_->getStartGroup()));
    EXPECT_STREQ(table_->getStruct(0)->lookupField("TYPEID", 1)->getCValue(), "TUW straight");
    EXPECT_EQ(table_->getStruct(1), b_);
    EXPECT_EQ(table_->getStruct(2), c_);
}

// Anything but a component model changes nothing and is reported.
TEST_F(SeriesDropTest, DropOfSomethingElseIsRefused)
{
    GRRectangle stray(nullptr, 0, 0, 10, 10, nullptr);
    const std::string before = listedPaths();
    testing::internal::CaptureStdout();
    dropAt(&stray, centreOf(table_->getRow(0)->getComp(2)));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(listedPaths(), before);
    EXPECT_EQ(count("internal error 0"), 1);
    EXPECT_EQ(count("FATAL"), 1);
    EXPECT_NE(out.find("dragged="), std::string::npos);
}

// Removing takes the structure out (not destroyed) and rewrites COMPLIST at
// once, so that a project saved now does not bring it back.
TEST_F(SeriesDropTest, RemovalRewritesTheSavedList)
{
    table_->saveCompList();
    const std::string path = b_->getName();
    EXPECT_EQ(table_->removeComponentByName(path.c_str()), b_);
    EXPECT_EQ(table_->count(), 2);
    EXPECT_EQ(std::string(BVVar::lookupGlobal("COMPLIST", 1)->getCValue()),
              std::string(a_->getName()) + " " + c_->getName());
    EXPECT_EQ(BVStruct::lookupGlobal(BVStr(path.c_str())), b_);
    EXPECT_EQ(table_->getRow(0)->count(), 4);
    EXPECT_EQ(table_->removeComponentByName(path.c_str()), nullptr);
    EXPECT_EQ(table_->removeComponentByName(nullptr), nullptr);
}

// COMPLIST read back: "*" adds nothing; a path that finds nothing, one of a
// plain variable, one of a structure that is no component and one listed
// already are skipped;
// each component found is filled from the catalogue and appended in order.
TEST_F(SeriesDropTest, LoadCompListAppendsTheComponentsItNames)
{
    const std::string a = a_->getName(), c = c_->getName();
    store_->store().clearStructArrs();
    BVVar* list = BVVar::lookupGlobal("COMPLIST", 1);
    list->setCValueNoAction("*");
    table_->loadCompList();
    EXPECT_EQ(table_->count(), 0);

    put(c_, "KVMAX", "0");
    list->setCValueNoAction(BVStr((c + " NOT.THERE GLOBVAR.T_EVAP " + c + " SINGLEVAR " + a + " ").c_str()));
    table_->loadCompList();
    EXPECT_EQ(listedPaths(), c + " " + a);
    // Named twice, or listed already: listed once.
    table_->loadCompList();
    EXPECT_EQ(listedPaths(), c + " " + a);
    EXPECT_GT(c_->lookupField("KVMAX", 1)->getCValueDouble(), 0);
    EXPECT_EQ(count("FATAL"), 0);
    EXPECT_TRUE(shell_.questions.empty());
}

// Selecting a line: the tag of the line in the present plant's drawing is
// selected, the other fourteen enabled; the continue buttons show unless
// there is no line; the line labels show the line's text.
TEST_F(SeriesTableTest, SelectTubeLineMarksTheDrawingsAndLabels)
{
    GRGroup drawings(nullptr, 0, 0);
    std::vector<std::string> names;
    for (const char* prefix : {"FLOOD.", "GFLOOD.", "DRY."})
        for (const char* line : {"LINE_SUCTION_DRY", "LINE_DISCHARGE", "LINE_LIQUID_WITH",
                                 "LINE_SUCTION_WET", "LINE_LIQUID_WITHOUT"})
            names.push_back(std::string(prefix) + line);
    std::vector<GRComp*> pipes;
    for (const std::string& name : names) {
        auto* pipe = new GRRectangle(&drawings, 0, 0, 10, 10, nullptr);
        pipe->setFashion(2);
        GRTag::add(BVStr(name.c_str()), pipe);
        pipes.push_back(pipe);
    }
    auto* ok = new GRRectangle(&drawings, 0, 0, 10, 10, nullptr);
    GRTag::add("TUBELINE_OK", ok);
    auto* label = new GRLabelRect(&drawings, 0, 0, 250, 20, UIProp::lookup("BLUE_LABEL"),
                                  BVMLing::getOrCreateNamed("TXT_LINE_NOT_SELECTED"), nullptr);
    GRTag::add("TUBELINE_SELECTED", label);
    label->setFashion(1);
    table_->addLineLabel(label);

    select("SYSTEM_GFLOOD", "LINE_DISCHARGE");
    table_->selectTubeLine("LINE_DISCHARGE");
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        EXPECT_EQ(pipes[i]->getFashion(), names[i] == "GFLOOD.LINE_DISCHARGE" ? 2 : 0)
            << names[i];
    EXPECT_EQ(ok->getMode(), 0);
    EXPECT_EQ(label->getFashion(), 0);
    EXPECT_EQ(label->getLabel(), BVMLing::lookup("LINE_DISCHARGE"));

    table_->selectTubeLine("LINE_NONE");
    EXPECT_EQ(ok->getMode(), 1);
    for (GRComp* pipe : pipes) EXPECT_EQ(pipe->getFashion(), 0);
    table_->selectTubeLine(nullptr);
    EXPECT_EQ(ok->getMode(), 0);
}

// Three components dropped from the palette, the middle one taken out, the
// project written, the lists emptied and the structures gone as after a new
// start; reading the project back and restoring the list gives the two that
// stayed, in their order, and COMPLIST names exactly them.
TEST_F(SeriesTableTest, ProjectRoundTripKeepsARemovalRemoved)
{
    table_->layout();
    for (const char* type : {"TUW straight", "TUBH", "CUZ"}) {
        const std::vector<int> end = boxOf(table_->getEndGroup());
        const int x = (end[0] + end[2]) / 2;
        table_->dropAt(QVCompType::find(type)->getIcon(), nullptr, x - 10, 0, x + 10, 20);
    }
    ASSERT_EQ(table_->count(), 3);
    const std::string first = table_->getStruct(0)->getName();
    const std::string middle = table_->getStruct(1)->getName();
    const std::string last = table_->getStruct(2)->getName();
    ASSERT_NE(table_->removeComponentByName(middle.c_str()), nullptr);

    BVFil::setDirectory(1, BVStr(dir_.path().c_str()));
    BVFil project("FILE_INP", 1, "roundtrip", ".zel", "Input file");
    ASSERT_EQ(writeInstanceFile("FILE_INP", BVVar::getGlobalScope(), 0, false), 1);

    // A fresh start: empty lists, no component structures, no list saved.
    store_->store().clearStructArrs();
    BVStruct* head = store_->store().currentHead();
    ASSERT_NE(head, nullptr);
    while (head->getFieldCount() > 0) delete head->getFieldAt(head->getFieldCount() - 1);
    BVVar::lookupGlobal("COMPLIST", 1)->setCValueNoAction("*");
    table_->layout();
    EXPECT_EQ(BVStruct::lookupGlobal(BVStr(first.c_str())), nullptr);

    ASSERT_EQ(readInstanceFile("FILE_INP"), 1);
    BVFil::setDirectory(1, VELOMAR_DATA_DIR);
    table_->loadCompList();
    EXPECT_EQ(listedPaths(), first + " " + last);
    EXPECT_EQ(std::string(BVVar::lookupGlobal("COMPLIST", 1)->getCValue()), first + " " + last);
    EXPECT_STREQ(table_->getStruct(0)->lookupField("TYPEID", 1)->getCValue(), "TUW straight");
    EXPECT_STREQ(table_->getStruct(1)->lookupField("TYPEID", 1)->getCValue(), "CUZ");
}

}  // namespace
