// The safety-valve page: the mass-flow method's inputs, the chosen valve's
// results, type and figure, no fitting valve (also a selection past the
// list), the feedback code, inputs and limits.
#include "TaskPagesSupport.h"

#include "AppDrawHelpers.h"
#include "BVMLing.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "GRBinding.h"
#include "GRText.h"
#include "GRTextObject.h"
#include "QVSafetyPage.h"
#include "UIStyle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class SafetyPageTest : public TaskPageTest {
protected:
    void SetUp() override
    {
        TaskPageTest::SetUp();
        ASSERT_NE(loadShipped(), nullptr);
        loadShippedLanguage();
    }
    void TearDown() override
    {
        page_.reset();
        TaskPageTest::TearDown();
    }

    // The list of the type (its first n sizes), the selection and the
    // feedback set, the page rebuilt.
    std::vector<BVStruct*> show(const char* type, int n, const char* select, const char* feedback)
    {
        selectTask("TASK_SAFETY", type);
        generate();
        keepFirst(n);
        putGlobal("SAFETY.SELECT", select);
        putGlobal("SAFETY.SF_ERR_R", feedback);
        if (!page_) page_ = std::make_unique<QVSafetyPage>(nullptr, 10, 10);
        page_->layout();
        std::vector<BVStruct*> list;
        QVStructArr* arr = QVListStore::getStructArr();
        for (int i = 0; arr && i < arr->count(); ++i) list.push_back((*arr)[i]);
        return list;
    }
    std::string cell(int line, int column) { return textOf(page_->getCellComp(line, column)); }
    bool empty(int line, int column) { return page_->getCellComp(line, column) == nullptr; }
    GRBinding* bindingAt(int line, int column)
    {
        return GRBinding::lookup(page_->getCellComp(line, column));
    }
    static std::string label(const char* path)
    {
        return BVVar::lookupGlobal(BVStr(path), 1)->getDescrText();
    }
    static std::string text(const char* key) { return BVMLing::lookup(key)->getText(); }

    std::unique_ptr<QVSafetyPage> page_;
};

// The inputs of the mass-flow method stand from line 6 on, editable, under
// the method's title; any other method shows none.
TEST_F(SafetyPageTest, MethodSectionShowsTheInputsOfTheMassFlowMethod)
{
    const struct {
        const char* method;
        const char* title;
        std::vector<const char*> inputs;
    } cases[] = {
        {"MASSFLOW", "SF_M_DIRECT", {"SAFETY.SF_MASS"}},
        {"VOLUMEFLOW", "SF_M_VOLFLOW", {"SAFETY.VOL_FLOW"}},
        {"VESSELAREA", "SF_M_AVESSEL", {"SAFETY.A_VESSEL"}},
        {"VESSEL", "SF_M_VESSEL", {"SAFETY.L_VESSEL", "SAFETY.D_VESSEL"}},
        {"COMPRESSOR", "SF_M_COMPRESSOR", {"SAFETY.V_COMPR", "SAFETY.RPM_COMPR", "SAFETY.ETA_VOL"}},
        {"NO_METHOD", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        putGlobal("SAFETY.FLAG_SF_MASS", c.method);
        show("QEN", 3, "1", "1");
        EXPECT_EQ(cell(5, 0), c.title ? text(c.title) : "");
        for (int i = 0; i < 5; ++i) {
            const int line = 6 + i;
            if (i >= static_cast<int>(c.inputs.size())) {
                EXPECT_TRUE(empty(line, 0) && empty(line, 1) && empty(line, 2)) << line;
                continue;
            }
            BVVar* input = BVVar::lookupGlobal(BVStr(c.inputs[i]), 1);
            EXPECT_EQ(cell(line, 0), label(c.inputs[i]));
            EXPECT_EQ(cell(line, 1), input->getUnit());
            ASSERT_NE(bindingAt(line, 2), nullptr);
            EXPECT_TRUE(bindingAt(line, 2)->isEditable());
            EXPECT_EQ(bindingAt(line, 2)->getVar(), input);
        }
    }
}

// The valve the sizing chose: its model and size, the results, its type and
// its figure, all of the selected structure.
TEST_F(SafetyPageTest, TheChosenValveShowsItsResultsTypeAndFigure)
{
    std::vector<BVStruct*> list = show("QAT", 3, "2", "1");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(page_->hasValve(), 1);
    EXPECT_EQ(cell(5, 3), label("THESTRUCT.KOMPID"));
    EXPECT_EQ(cell(5, 5), list[2]->getFieldValue(BVStr("KOMPID")));
    EXPECT_EQ(cell(5, 5), "QAT-25");
    EXPECT_EQ(cell(6, 5), "DN25");
    EXPECT_EQ(cell(7, 3), label("SAFETY.PMAX"));
    EXPECT_EQ(cell(8, 3), label("SAFETY.DIM_MASS"));
    EXPECT_EQ(cell(9, 3), label("SAFETY.SF_CAPACITY"));
    EXPECT_EQ(cell(10, 3), label("SAFETY.SF_ERR_R"));
    for (int line = 5; line <= 9; ++line) {
        ASSERT_NE(bindingAt(line, 5), nullptr) << line;
        EXPECT_FALSE(bindingAt(line, 5)->isEditable()) << line;
    }
    EXPECT_EQ(cell(11, 3), "QAT");
    auto* figure = dynamic_cast<GRGroup*>(page_->getCellComp(11, 0));
    ASSERT_NE(figure, nullptr);
    int x1, y1, x2, y2;
    ASSERT_TRUE(figure->getBBox(x1, y1, x2, y2));
    EXPECT_EQ(x2 - x1, 150);

    // Every rebuild makes its cells anew and deletes the old ones.
    const int texts = GRTextObjectVar::count();
    page_->layout();
    page_->layout();
    EXPECT_EQ(GRTextObjectVar::count(), texts);
}

// Without a fitting valve the first structure stands for the type: "No
// valve" (for a vessel that the type may not protect, its own text), no size
// and no capacity. A selection past the end of the list is no fitting valve
// either: nothing is read beyond the list.
TEST_F(SafetyPageTest, WithoutAFittingValveTheFirstSizeStandsForTheType)
{
    const struct {
        const char* select;
        const char* noValve;
    } cases[] = {{"-1", "SF_NO_VALVE"}, {"-2", "SF_QEN_VESSEL"}, {"3", "SF_NO_VALVE"},
                 {"7", "SF_NO_VALVE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select);
        show("QAT", 3, c.select, "4");
        EXPECT_EQ(page_->hasValve(), 0);
        EXPECT_EQ(cell(5, 5), text(c.noValve));
        EXPECT_EQ(cell(6, 5), "-");
        EXPECT_EQ(cell(9, 5), text("SF_NOCAP"));
        EXPECT_EQ(cell(7, 3), label("SAFETY.PMAX"));
        EXPECT_EQ(cell(10, 5), "R4");
        EXPECT_EQ(cell(11, 3), "QAT");
        EXPECT_NE(page_->getCellComp(11, 0), nullptr);
    }
    EXPECT_NE(text("SF_NO_VALVE"), text("SF_QEN_VESSEL"));
}

// The long message of a vessel that this type may not protect goes on in
// lines, so that the page keeps inside the window of 1000 pixels (the view
// right of the page split, at the base font size of a fresh start); its
// label faces its first line.
TEST_F(SafetyPageTest, AMessageInsteadOfAValveKeepsThePageInsideTheWindow)
{
    struct FreshStartFont {
        FreshStartFont() { UIFont::setBaseSize(12); }
        ~FreshStartFont() { UIFont::setBaseSize(10); }
    } font;
    show("QEN", 3, "-2", "1");
    auto* message = dynamic_cast<GRText*>(page_->getCellComp(5, 5));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getText(), text("SF_QEN_VESSEL"));
    EXPECT_GT(message->getWrapWidth(), 0);
    EXPECT_LE(10 + page_->getColumn(7)->_phigh, appWidestPageView());
    int x0, y0, x1, y1, lx0, ly0, lx1, ly1;
    ASSERT_TRUE(message->getAbsBBox(x0, y0, x1, y1));
    ASSERT_TRUE(page_->getCellComp(5, 3)->getAbsBBox(lx0, ly0, lx1, ly1));
    EXPECT_EQ(ly0, y0);
    EXPECT_GT(y1 - y0, 2 * (ly1 - ly0) - 4) << "the message takes more than one line";
}

// No valve type chosen: inputs and limits only.
TEST_F(SafetyPageTest, AnEmptyListShowsInputsAndLimitsOnly)
{
    show("NONE", 0, "-1", "1");
    EXPECT_EQ(page_->hasValve(), 0);
    for (int line = 5; line <= 11; ++line) {
        for (int column = 3; column < 8; ++column) EXPECT_TRUE(empty(line, column)) << line;
    }
    EXPECT_TRUE(empty(11, 0));
    EXPECT_EQ(cell(1, 0), label("GLOBVAR.REFRIG"));
    EXPECT_EQ(cell(2, 3), label("SAFETY.PSET"));
    // A limited row whose limits do not exist leaves their cells empty.
    page_->addLimitedVarRow(6, 3, BVVar::lookupGlobal(BVStr("SAFETY.SF_MASS"), 1), 1);
    EXPECT_EQ(cell(6, 3), label("SAFETY.SF_MASS"));
    EXPECT_TRUE(bindingAt(6, 5)->isEditable());
    EXPECT_TRUE(empty(6, 6) && empty(6, 7));
}

// The feedback code in red; its status-line label is that of a component's
// status, the code appended.
TEST_F(SafetyPageTest, FeedbackCodeInRedWithTheStatusLabel)
{
    const struct {
        const char* code;
        const char* shown;
    } cases[] = {{"0", "R0"}, {"1", ""}, {"2", "R2"}, {"3", "R3"}, {"6", "R6"},
                 {"7", ""},   {"-1", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        show("QAT", 3, "0", c.code);
        EXPECT_EQ(cell(10, 5), c.shown);
        EXPECT_EQ(styleOf(page_->getCellComp(10, 5)), "RED_TEXT");
        ASSERT_NE(bindingAt(10, 5), nullptr);
        EXPECT_EQ(std::string(bindingAt(10, 5)->getLabel()), std::string("THESTRUCT.STATUS=") + c.shown);
    }
}

// Inputs on the left and the set pressure, back pressure and inlet
// temperature are editable; their limits beside them are not.
TEST_F(SafetyPageTest, InputsAreEditableAndLimitsReadOnly)
{
    show("QEN", 2, "0", "1");
    EXPECT_EQ(cell(0, 0), text("TASK_SAFETY"));
    EXPECT_EQ(styleOf(page_->getCellComp(0, 0)), "BLUE_LABEL");
    const char* inputs[] = {"GLOBVAR.REFRIG", "SAFETY.SF_STANDARD", "SAFETY.FLAG_SF_MASS"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cell(1 + i, 0), label(inputs[i]));
        ASSERT_NE(bindingAt(1 + i, 2), nullptr);
        EXPECT_TRUE(bindingAt(1 + i, 2)->isEditable()) << inputs[i];
    }
    EXPECT_EQ(cell(1, 6), text("SF_MIN"));
    EXPECT_EQ(cell(1, 7), text("SF_MAX"));
    const char* limited[] = {"SAFETY.PSET", "SAFETY.PBACK", "SAFETY.SF_TEMP"};
    for (int i = 0; i < 3; ++i) {
        const std::string path = limited[i];
        const int line = 2 + i;
        EXPECT_EQ(cell(line, 3), label(limited[i]));
        EXPECT_TRUE(bindingAt(line, 5)->isEditable()) << path;
        EXPECT_EQ(bindingAt(line, 5)->getVar(), BVVar::lookupGlobal(BVStr(limited[i]), 1));
        for (int column : {6, 7}) {
            const std::string limit = path + (column == 6 ? "_MIN" : "_MAX");
            EXPECT_FALSE(bindingAt(line, column)->isEditable()) << limit;
            EXPECT_EQ(cell(line, column), BVVar::lookupGlobal(BVStr(limit.c_str()), 1)->getDisplayValue());
        }
    }
}

}  // namespace
