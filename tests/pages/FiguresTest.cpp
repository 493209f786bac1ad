// The component figures of the shipped catalogue: every type names one,
// every one is read without a report and fills the box the pages give it,
// a figure that cannot be read gives the no-picture sign, and how they look.
#include "TaskPagesSupport.h"

#include "GoldenImage.h"

#include "BVStruct.h"
#include "BVVar.h"
#include "GRLayoutReader.h"
#include "GRRectangle.h"
#include "GRText.h"
#include "UIStyle.h"
#include "comp_type.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

class FiguresTest : public TaskPageTest {
protected:
    // A component structure of the type's first model.
    BVStruct* componentOf(QVCompType* type)
    {
        BVStruct* s = newComponent((std::string("FIG_") + std::to_string(++made_)).c_str());
        set(s, "KOMPID", type->getFirstKompId());
        set(s, "TYPEID", type->getName());
        return s;
    }

    int made_ = 0;
};

TEST_F(FiguresTest, EveryTypeDrawsItsOwnFigureWithoutAReport)
{
    ASSERT_NE(loadShipped(), nullptr);
    const BVHashList<QVCompType>& types = QVCompType::getRegistry();
    ASSERT_EQ(types.count(), 73);
    std::set<std::string> figures;
    testing::internal::CaptureStdout();
    for (int i = 0; i < types.count(); ++i) {
        QVCompType* type = types.getAt(i);
        SCOPED_TRACE(type->getName());
        const char* figure = QVCompType::getFigureName(type->getFirstKompId());
        ASSERT_NE(figure, nullptr);
        // One figure per symbol: the figure's name follows the symbol's.
        const std::string symbol = QVCompType::getSymbolName(type->getName());
        std::string expected = "fig_" + symbol.substr(4);
        for (char& c : expected) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(figure, expected);
        figures.insert(figure);
        GRGroup group(nullptr, 0, 0);
        QVCompType::buildFigure(&group, componentOf(type), 150, 100);
        int x1, y1, x2, y2;
        ASSERT_TRUE(group.getBBox(x1, y1, x2, y2));
        // Drawn at the scale of its layout: the pipe stubs span the width.
        EXPECT_EQ(x2 - x1, 150);
        EXPECT_LE(y2 - y1, 100);
        EXPECT_GE(y2 - y1, 50);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(figures.size(), 33u);
    EXPECT_EQ(count("WARNING"), 0) << log();
    EXPECT_EQ(count("FATAL"), 0) << log();
}

// A figure named in the catalogue that cannot be read gives the no-picture
// sign, framed, at the size of the box.
TEST_F(FiguresTest, AFigureThatCannotBeReadGivesTheNoPictureSign)
{
    sheets_["types"] =
        "0\tComponent types\n"
        "TYPEID\tGroupID\tSymbol\tFigure\tSeries\tSingle\tSafety\n"
        "TUW straight\tGROUP_STOP\tSYM_STOP\tfig_nowhere\t1\t1\t0\n";
    ASSERT_NE(loadSmall(), nullptr);
    loadShippedLanguage();
    GRGroup group(nullptr, 0, 0);
    testing::internal::CaptureStdout();
    QVCompType::buildFigure(&group, componentOf(QVCompType::find("TUW straight")), 150, 100);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    std::string shown;
    for (int i = 0; i < group.count(); ++i) shown += textOf(group.getComp(i));
    EXPECT_EQ(shown, "No picture");
    int x1, y1, x2, y2;
    ASSERT_TRUE(group.getBBox(x1, y1, x2, y2));
    EXPECT_EQ(x2 - x1, 150);
    EXPECT_EQ(y2 - y1, 100);
}

// All 33 figures on one sheet, each in the 150 x 100 box of the pages with
// its symbol's name below, and the no-picture sign last.
TEST_F(FiguresTest, FigureSheetPicture)
{
    ASSERT_NE(loadShipped(), nullptr);
    loadShippedLanguage();
    const int columns = 6, cellW = 170, cellH = 130;
    GuiMemoryDC dc(columns * cellW, 6 * cellH);
    grSetPageBufferDC(&dc);
    GRGroup root(nullptr, 0, 0);
    new GRRectangle(&root, 0, 0, columns * cellW, 6 * cellH, nullptr);
    std::set<std::string> done;
    int n = 0;
    const BVHashList<QVCompType>& types = QVCompType::getRegistry();
    for (int i = 0; i < types.count(); ++i) {
        QVCompType* type = types.getAt(i);
        const std::string symbol = QVCompType::getSymbolName(type->getName());
        if (!done.insert(symbol).second) continue;
        const int x = (n % columns) * cellW + 10, y = (n / columns) * cellH + 6;
        GRGroup* cell = new GRGroup(&root, x, y);
        QVCompType::buildFigure(cell, componentOf(type), 150, 100);
        GRText* label = new GRText(&root, x, y + 106, UIFont::lookup(BVStr("SMALL")));
        label->setPlainText(symbol.c_str());
        ++n;
    }
    GRGroup* none = new GRGroup(&root, (n % columns) * cellW + 10, (n / columns) * cellH + 6);
    grParseIntoGRGroup(none, "nofigure", nullptr);
    root.draw(&dc);
    EXPECT_EQ(n, 33);
    EXPECT_TRUE(matchesGolden(dc, kPagesGolden, "figures"));
}

}  // namespace
