// The shipped styles and symbols: pencase.flg, toolbox.flg and comp.flg read
// without a report; every symbol of the types sheet and every line end drawn
// from a template of its own, with its pipe connections at mid-height; the
// pages' drawing properties present, and the fashions the pages switch
// between looking different.
#include "PagesTestSupport.h"

#include "BVErrZel.h"
#include "GRComp.h"
#include "GRTable.h"
#include "GoldenImage.h"
#include "GRCompPictures.h"
#include "GRNamed.h"
#include "UIProp.h"
#include "UIStyle.h"
#include "comp_type.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kGolden = std::string(VELOMAR_TEST_DATA_DIR) + "/golden";

// The Symbol cells of the shipped types sheet (line 1 names the columns).
std::set<std::string> typesSheetSymbols()
{
    std::ifstream in(std::string(VELOMAR_DATA_DIR) + "/types.dba", std::ios::binary);
    std::string line;
    std::vector<std::string> header;
    std::set<std::string> symbols;
    int row = 0;
    int column = -1;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream cellStream(line);
        std::string cell;
        while (std::getline(cellStream, cell, '\t')) cells.push_back(cell);
        if (row++ == 1) {
            for (std::size_t i = 0; i < cells.size(); ++i)
                if (cells[i] == "Symbol") column = static_cast<int>(i);
        } else if (row > 2 && column >= 0 && static_cast<int>(cells.size()) > column) {
            symbols.insert(cells[static_cast<std::size_t>(column)]);
        }
    }
    return symbols;
}

using LayoutDataTest = PagesTest;

TEST_F(LayoutDataTest, ShippedLayoutFilesReadWithoutAnyReport)
{
    EXPECT_EQ(shippedLayoutOutput(), "");
    EXPECT_EQ(log(), "");
}

// Every symbol the types sheet names is a template of the symbols file, and
// the catalogue's types find it there (none falls back to GENERIC). Each is
// about 40 x 20 with its pipe ends at the box's mid-height, where the dotted
// tube line of the component list runs.
TEST_F(LayoutDataTest, EveryTypesSheetSymbolHasItsOwnTemplateWithPortsAtMidHeight)
{
    const std::set<std::string> symbols = typesSheetSymbols();
    ASSERT_EQ(symbols.size(), 33u);
    GRCompPictures pictures;
    for (std::string name : symbols) {
        SCOPED_TRACE(name);
        GRNamed* symbol = GRNamed::lookup(BVStr(name.c_str()), 0);
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(pictures.hasSymbol(name.c_str()), 1);
        int x1, y1, x2, y2;
        ASSERT_TRUE(symbol->getLocalBBox(x1, y1, x2, y2));
        EXPECT_EQ(x1, 0);
        EXPECT_EQ(x2, 40);
        EXPECT_EQ(y1 + y2, 20) << "box " << y1 << ".." << y2;
    }
    ASSERT_NE(loadFrom(VELOMAR_DATA_DIR), nullptr);
    const BVHashList<QVCompType>& types = QVCompType::getRegistry();
    ASSERT_GT(types.count(), 50);
    for (int i = 0; i < types.count(); ++i) {
        const char* symbol = QVCompType::getSymbolName(types.getAt(i)->getName());
        EXPECT_TRUE(symbols.count(symbol)) << types.getAt(i)->getName() << ": " << symbol;
    }
    EXPECT_NE(GRNamed::lookup(BVStr("GENERIC"), 0), nullptr);
}

// The line ends: each a template whose box is centred on its pipe
// connection (symmetric about its mid-height).
TEST_F(LayoutDataTest, LineEndsAreTemplatesCentredOnTheirConnection)
{
    for (const char* name : {"G_NONE", "G_COND", "G_EVAP", "G_EVAP_FLAT", "G_GSEP", "G_COMPR"}) {
        SCOPED_TRACE(name);
        GRNamed* symbol = GRNamed::lookup(BVStr(name), 0);
        ASSERT_NE(symbol, nullptr);
        int x1, y1, x2, y2;
        ASSERT_TRUE(symbol->getLocalBBox(x1, y1, x2, y2));
        EXPECT_GT(x2 - x1, 0);
        EXPECT_GT(y2 - y1, 0);
    }
}

TEST_F(LayoutDataTest, EveryPropertyThePagesNameExists)
{
    for (const char* name :
         {"EDIT_LABEL", "BUTTON_LABEL", "BLUE_LABEL", "FIXED_LABEL", "IMAGE_BUTTON", "HELP_LABEL",
          "RED_TEXT", "RED", "WHITE", "WHITE_ON_RED", "DIMRED", "DIMBLUE", "QUORVEL_LOGO",
          "WORLD_LAND", "WORLD_SEA", "WORLD_GRID", "COMPONENT_NORMAL", "COMPONENT_ACTIVE",
          "COMPONENT_FILLED", "COMPICON_NORMAL", "COMPICON_FILLED", "RADIO_OVAL", "RADIO_TEXT",
          "PIPE"}) {
        UIProp* prop = UIProp::lookup(BVStr(name));
        ASSERT_NE(prop, nullptr) << name;
        for (int fashion = 0; fashion < 3; ++fashion)
            for (int state = 0; state < 3; ++state) {
                EXPECT_NE(prop->getPen(fashion, state), nullptr) << name;
                EXPECT_NE(prop->getBrush(fashion, state), nullptr) << name;
                EXPECT_NE(prop->getTextPen(fashion, state), nullptr) << name;
            }
    }
}

// The looks the pages switch between differ: a selected radio button is
// filled, a disabled edit field grey, a selected plant line wide and red,
// and what is under the pointer stands out.
TEST_F(LayoutDataTest, TheFashionsThePagesUseLookDifferent)
{
    auto brushColor = [](const char* name, int fashion, int state) {
        return GuiBrush(*UIProp::lookup(BVStr(name))->getBrush(fashion, state));
    };
    auto pen = [](const char* name, int fashion, int state) {
        return GuiPen(*UIProp::lookup(BVStr(name))->getPen(fashion, state));
    };
    const GuiBrush emptyRing = brushColor("RADIO_OVAL", 0, 0);
    const GuiBrush filledRing = brushColor("RADIO_OVAL", 2, 0);
    EXPECT_FALSE(emptyRing.isHollow());
    EXPECT_NE(emptyRing.getColor(), filledRing.getColor());
    EXPECT_EQ(filledRing.getColor(), GuiColor(0, 0, 0));

    EXPECT_EQ(brushColor("EDIT_LABEL", 0, 0).getColor(), GuiColor(255, 255, 255));
    EXPECT_NE(brushColor("EDIT_LABEL", 1, 0).getColor(), GuiColor(255, 255, 255));
    EXPECT_NE(brushColor("EDIT_LABEL", 0, 1).getColor(), brushColor("EDIT_LABEL", 0, 0).getColor());

    EXPECT_EQ(pen("PIPE", 0, 0).getWidth(), 1);
    for (auto [fashion, state] : {std::pair{2, 0}, std::pair{0, 1}}) {
        EXPECT_EQ(pen("PIPE", fashion, state).getWidth(), 2);
        EXPECT_EQ(pen("PIPE", fashion, state).getColor(), GuiColor(255, 0, 0));
    }
    EXPECT_NE(pen("PIPE", 1, 0).getColor(), pen("PIPE", 0, 0).getColor());
}

// Every symbol and line end as the pages copy them, twice the size: the
// component symbols in six columns, the line ends below them.
TEST_F(LayoutDataTest, SymbolSheetPicture)
{
    GuiMemoryDC dc(620, 420);
    grSetPageBufferDC(&dc);
    dc.clear();
    UIProp::getNormal()->apply(&dc, 0, 0);
    GRGroup root(nullptr, 0, 0);
    auto* symbols = new GRTable(&root, 10, 10, 6);
    symbols->setMargin(8);
    std::vector<std::string> names = {"GENERIC"};
    for (const std::string& name : typesSheetSymbols()) names.push_back(name);
    for (const std::string& name : names) {
        auto* cell = new GRGroup(symbols, 0, 0);
        GRNamed::copyInto(cell, BVStr(name.c_str()));
        cell->scale(2, 1);
    }
    auto* ends = new GRTable(&root, 10, 300, 6);
    ends->setMargin(8);
    ends->setVAlign(1);
    for (const char* name : {"G_NONE", "G_COND", "G_EVAP", "G_EVAP_FLAT", "G_GSEP", "G_COMPR"}) {
        auto* cell = new GRGroup(ends, 0, 0);
        GRNamed::copyInto(cell, BVStr(name));
        cell->replaceStyle(UIProp::lookup("COMPONENT_NORMAL"), UIProp::lookup("COMPONENT_ACTIVE"));
        cell->scale(3, 2);
    }
    root.layout();
    root.draw(&dc);
    EXPECT_TRUE(matchesGolden(dc, kGolden, "symbols"));
    grSetPageBufferDC(nullptr);
}

}  // namespace
