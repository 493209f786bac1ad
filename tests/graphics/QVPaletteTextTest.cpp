// Palette texts over the shipped catalogue: which entries are crossed out
// for the current line, which get the stroke of an unsuited refrigerant, in
// the series and the safety task; and how a palette looks.
#include "ComponentTestSupport.h"

#include "GRRectangle.h"
#include "GoldenImage.h"
#include "BVVar.h"
#include "QVPaletteText.h"
#include "comp_db_test_support.h"

#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kGolden = std::string(VELOMAR_TEST_DATA_DIR) + "/golden";

class PaletteTextTest : public CompDbTest {
protected:
    void SetUp() override
    {
        CompDbTest::SetUp();
        ensureComponentStyles();
        task_ = std::make_unique<RestoreValues>(std::initializer_list<const char*>{"GLOBVAR.KEY_TASK"});
        base_ = loadFrom(VELOMAR_DATA_DIR);
    }
    void TearDown() override
    {
        grSetPageBufferDC(nullptr);
        task_.reset();
        CompDbTest::TearDown();
    }
    void setTask(const char* task)
    {
        BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"), 1)->setCValueNoAction(BVStr(task));
    }

    QVBase* base_ = nullptr;

private:
    std::unique_ptr<RestoreValues> task_;
};

// With texts 10 units a character and 12 high, an entry at (10, 5) of n
// characters has the box (10, 5, 10 + 10 n, 17): the cross runs corner to
// corner both ways, the refrigerant stroke rises from the bottom left.
TEST_F(PaletteTextTest, MarksFollowLineTaskAndRefrigerant)
{
    ASSERT_NE(base_, nullptr);
    ASSERT_TRUE(base_->isValveType("JQ"));
    ASSERT_FALSE(base_->isValveType("TUBH"));
    const std::string cross = "line 10 5 30 17|line 10 17 30 5|";
    const std::string stroke = "line 10 17 30 5|";
    const struct {
        const char* task;
        const char* line;
        const char* refrig;
        const char* id;
        std::string lines;
    } cases[] = {
        // JQ has no entry on the liquid line with gas of the pump system.
        {"TASK_SERIES", "LINE_LIQUID_WITH", "R717", "JQ", cross},
        {"TASK_SERIES", "LINE_LIQUID_WITHOUT", "R717", "JQ", ""},
        {"TASK_SERIES", "LINE_LIQUID_WITH", "R744", "JQ", cross + stroke},
        {"TASK_SINGLE", "LINE_LIQUID_WITH", "R744", "BQ", stroke},
        {"TASK_SERIES", "LINE_LIQUID_WITH", "R744", "ZOH", ""},
        // A pipe element has no line entry and is not crossed for it.
        {"TASK_SERIES", "LINE_LIQUID_WITH", "R717", "TUBH", ""},
        {"TASK_SERIES", "LINE_NONE", "R717", "TUBH", ""},
        // In the safety task no entry is crossed for the line.
        {"TASK_SAFETY", "LINE_LIQUID_WITH", "R717", "JQ", ""},
        {"TASK_SAFETY", "LINE_LIQUID_WITH", "R744", "JQ", stroke},
        {"TASK_SAFETY", "LINE_LIQUID_WITH", "R744", "QA", ""},
        // A refrigerant or a type the sheet "refrig" lacks gets no stroke.
        {"TASK_SERIES", "LINE_LIQUID_WITH", "R999", "JQ", cross},
        {"TASK_SERIES", "LINE_LIQUID_WITH", "R744", "XX", ""},
    };
    for (const auto& c : cases) {
        select("SYSTEM_FLOOD", c.line, c.refrig);
        setTask(c.task);
        DrawRecorder dc;
        grSetPageBufferDC(&dc);
        GRGroup root(nullptr, 0, 0);
        QVPaletteText* text = new QVPaletteText(&root, 10, 5, nullptr);
        text->setPlainText(c.id);
        root.draw(&dc);
        std::string lines;
        for (const std::string& call : dc.calls) {
            if (call.rfind("line", 0) == 0) lines += call + "|";
        }
        EXPECT_EQ(lines, c.lines) << c.task << " " << c.line << " " << c.refrig << " " << c.id;
        EXPECT_EQ(dc.texts, std::vector<std::string>{c.id});
        EXPECT_EQ(dc.getPen().getColor(), GuiColor(0, 0, 0)) << "the pen is given back";
        EXPECT_EQ(text->classId(), GR_TEXT);
    }
}

TEST_F(PaletteTextTest, HiddenEntryDrawsNothing)
{
    select("SYSTEM_FLOOD", "LINE_LIQUID_WITH", "R744");
    setTask("TASK_SERIES");
    DrawRecorder dc;
    grSetPageBufferDC(&dc);
    GRGroup root(nullptr, 0, 0);
    QVPaletteText* text = new QVPaletteText(&root, 10, 5, nullptr);
    text->setPlainText("JQ");
    text->setMode(1);
    root.draw(&dc);
    EXPECT_TRUE(dc.calls.empty());
}

// A palette for the liquid line with gas of the pump system and R744: an
// entry that fits, one unsuited to the refrigerant (stroke), one off the
// line and unsuited (both), one off the line (cross) and a pipe element.
TEST_F(PaletteTextTest, PaletteLooksMarked)
{
    select("SYSTEM_FLOOD", "LINE_LIQUID_WITH", "R744");
    setTask("TASK_SERIES");
    GuiMemoryDC dc(150, 120);
    grSetPageBufferDC(&dc);
    GRGroup root(nullptr, 0, 0);
    new GRRectangle(&root, 0, 0, 150, 120, nullptr);
    int y = 8;
    for (const char* id : {"TOQ straight", "TUW straight", "TAJ straight", "BQLX", "TUBH"}) {
        QVPaletteText* text = new QVPaletteText(&root, 12, y, UIFont::lookup("NORMAL"));
        text->setPlainText(id);
        y += 22;
    }
    root.draw(&dc);
    EXPECT_TRUE(matchesGolden(dc, kGolden, "palette_texts"));
}

}  // namespace
