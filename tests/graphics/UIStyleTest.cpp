// Named colours, pens, brushes and fonts: registries, colour propagation,
// aliases, unknown names, font scaling by base size and print percentage.
#include "StyleTestSupport.h"

#include "BVErrZel.h"

#include <gtest/gtest.h>

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// The kit's standard colours as the default table names them; "GRAY" is set
// to 192 afterwards.
TEST(UIColor, DefaultColours)
{
    ensureDefaultStyles();
    const struct {
        const char* name;
        int r, g, b;
    } cases[] = {
        {"BLACK", 0, 0, 0},         {"RED", 255, 0, 0},         {"DIMRED", 127, 0, 0},
        {"GREEN", 0, 255, 0},       {"DIMGREEN", 0, 127, 0},    {"BLUE", 0, 0, 255},
        {"DIMBLUE", 0, 0, 127},     {"YELLOW", 255, 255, 0},    {"DIMYELLOW", 127, 127, 0},
        {"MAGENTA", 255, 0, 255},   {"DIMMAGENTA", 127, 0, 127}, {"CYAN", 0, 255, 255},
        {"DIMCYAN", 0, 127, 127},   {"DARKGRAY", 63, 63, 63},   {"GRAY", 192, 192, 192},
        {"WHITE", 255, 255, 255},   {"BETTER_GRAY", 128, 128, 128},
        {"LIGHTGRAY", 191, 191, 191}, {"HIGHLIGHT", 255, 255, 0}, {"SELECTED", 0, 255, 255},
        {"COMPONENT", 0, 255, 255},
    };
    for (const auto& c : cases) {
        UIColor* color = UIColor::lookup(c.name);
        ASSERT_NE(color, nullptr) << c.name;
        EXPECT_EQ(color->getGuiColor(), GuiColor(c.r, c.g, c.b)) << c.name;
        EXPECT_EQ(color->classId(), BV_SYMBOL) << c.name;
    }
    // Aliases are the colour object itself, registered twice; "GRAY" kept
    // its place: 16 + BETTER_GRAY + 3 aliases + LIGHTGRAY.
    EXPECT_EQ(UIColor::lookup("HIGHLIGHT"), UIColor::lookup("YELLOW"));
    EXPECT_EQ(UIColor::lookup("COMPONENT"), UIColor::lookup("SELECTED"));
    // The count is exact, so it holds only while no other test in the process has registered a
    // colour; the tests below add T_ names to the same registry.
    EXPECT_EQ(StyleRegistry<UIColor>::instance().count(), 21);
    // Positions count from 0: BLACK is 0 and WHITE 15, which puts GRAY at 14. Setting it to 192
    // changed the entry in place instead of appending a new one.
    EXPECT_EQ(StyleRegistry<UIColor>::instance().getAt(14), UIColor::lookup("GRAY"));
    EXPECT_EQ(UIColor::lookup("NO_SUCH_COLOUR"), nullptr);
    EXPECT_EQ(guiStandardColor(16), GuiColor(0, 0, 0));
}

TEST(UIColor, RedefiningAColourReachesItsPensBrushesAndAliases)
{
    UIColor* c = UIColor::defineRGB("T_SKY", 10, 20, 30);
    UIColor::createAlias("T_SKY_ALIAS", "T_SKY");
    UIPen* pen = new UIPen("T_SKY_PEN", "T_SKY", 3, GUI_PEN_SOLID);
    UIBrush* brush = new UIBrush("T_SKY_BRUSH", "T_SKY_ALIAS", GUI_BRUSH_SOLID);
    UIPen* other = new UIPen("T_OTHER_PEN", "T_SKY", 1, GUI_PEN_SOLID);
    other->setColor(UIColor::defineRGB("T_OTHER", 1, 2, 3)->getName());
    EXPECT_EQ(brush->getColorRef(), c);

    // Defining a name that exists, even an alias, overwrites the values inside the existing
    // object. Pens and brushes refer to that object, so they follow the change; a replacement
    // object would leave them at 10, 20, 30.
    EXPECT_EQ(UIColor::defineRGB("T_SKY_ALIAS", 200, 100, 50), c);  // the same object
    EXPECT_EQ(pen->getColor(), GuiColor(200, 100, 50));
    EXPECT_EQ(brush->getColor(), GuiColor(200, 100, 50));
    EXPECT_EQ(other->getColor(), GuiColor(1, 2, 3));  // bound to another colour now
    EXPECT_EQ(pen->getWidth(), 3);
}

TEST(UIColor, AliasOfAnUnknownColourIsRed)
{
    ensureDefaultStyles();
    // The counters run on through the whole process, so the tests compare with a value taken just
    // before the step.
    const int warnings = BVErrZel::warningCount();
    UIColor* alias = UIColor::createAlias("T_ALIAS_X", "T_NOT_THERE");
    EXPECT_EQ(BVErrZel::warningCount(), warnings + 1);
    EXPECT_EQ(alias, UIColor::lookup("RED"));
    // An existing alias is answered unchanged.
    EXPECT_EQ(UIColor::createAlias("T_ALIAS_X", "BLUE"), UIColor::lookup("RED"));
    EXPECT_EQ(BVErrZel::warningCount(), warnings + 1);
}

TEST(UIPen, UnknownColourLeavesABlackPenWithoutReference)
{
    const int fatals = BVErrZel::fatalCount();
    // The capture has to start before the constructors, which look the colour up and print the
    // message, and end before the checks, so that a failure report is not swallowed with it.
    CaptureStdout();
    UIPen* pen = new UIPen("T_GHOST_PEN", "T_GHOST", 2, GUI_PEN_DASHED);
    UIBrush* brush = new UIBrush("T_GHOST_BRUSH", "T_GHOST", GUI_BRUSH_SOLID);
    const std::string out = GetCapturedStdout();
    EXPECT_NE(out.find("Unknown color: \"T_GHOST\"\n"), std::string::npos) << out;
    EXPECT_EQ(BVErrZel::fatalCount(), fatals + 2);
    EXPECT_EQ(pen->getColorRef(), nullptr);
    EXPECT_EQ(pen->getColor(), GuiColor(0, 0, 0));
    EXPECT_EQ(brush->getColor(), GuiColor(0, 0, 0));
    EXPECT_EQ(UIPen::lookup("T_GHOST_PEN"), pen);

    // The colour name is resolved at construction and not tried again, so a null reference stays
    // null even once the name exists.
    UIColor::defineRGB("T_GHOST", 9, 9, 9);  // defined later: no effect
    EXPECT_EQ(pen->getColor(), GuiColor(0, 0, 0));
    EXPECT_EQ(brush->getColorRef(), nullptr);
    // Dashed pens draw 1 wide whatever their width.
    EXPECT_EQ(pen->drawnWidth(), 1);
}

TEST(StyleRegistry, DuplicateNameKeepsTheFirstAndListsBoth)
{
    ensureDefaultStyles();
    StyleRegistry<UIBrush>& brushes = StyleRegistry<UIBrush>::instance();
    const int before = brushes.count();
    UIBrush* first = new UIBrush("T_TWICE", "RED", GUI_BRUSH_SOLID);
    const int warnings = BVErrZel::warningCount();
    UIBrush* second = new UIBrush("T_TWICE", "BLUE", GUI_BRUSH_SOLID);
    EXPECT_EQ(BVErrZel::warningCount(), warnings + 1);
    // Lookup by name answers the first entry, while count and last include the second: a duplicate
    // stays listed but can no longer be reached by its name.
    EXPECT_EQ(UIBrush::lookup("T_TWICE"), first);
    EXPECT_EQ(brushes.count(), before + 2);
    EXPECT_EQ(brushes.last(), second);
}

// Base size and print percentage are static settings that act across fonts. TearDown puts both
// back, even after a failed check, so no test leaves its scaling to the next one.
class UIFontScaling : public testing::Test {
protected:
    void SetUp() override { ensureDefaultStyles(); }
    void TearDown() override
    {
        UIFont::setScalePercent(100);
        UIFont::setBaseSize(10);
    }
};

TEST_F(UIFontScaling, BaseSizeScalesAllButTheNumberedFonts)
{
    const struct {
        int base;
        const char* font;
        int size;
    } cases[] = {
        {12, "NORMAL", 12}, {12, "SMALL", 9},  // 8 x 12 / 10 = 9.6, truncated
        {12, "H1", 24},     {12, "10", 10},   {12, "16", 16}, {12, "24", 24},
        {14, "H3", 16},     {1, "SMALL", 1},  // 0 raised to 1
        {1, "H1", 2},       {10, "SMALL", 8}, {10, "H2", 14},
    };
    // Sizes come from the font's nominal size, not from its current one: H3 at base 14 is 12 x 14
    // / 10 = 16.8, cut to 16. That is why SMALL returns to 8 at base 10 after it had shrunk to 1.
    for (const auto& c : cases) {
        UIFont::setBaseSize(c.base);
        EXPECT_EQ(UIFont::getBaseSize(), c.base);
        UIFont* f = UIFont::lookup(c.font);
        ASSERT_NE(f, nullptr) << c.font;
        EXPECT_EQ(f->getGuiFont().getSize(), c.size) << c.font << " at base " << c.base;
    }
    UIFont::setBaseSize(1);
    EXPECT_EQ(UIFont::scaledSize(3), 1);  // 3 / 10 = 0, raised to 1
    EXPECT_TRUE(UIFont::lookup("20")->isFixedSize());
    EXPECT_FALSE(UIFont::lookup("H1")->isFixedSize());
}

TEST_F(UIFontScaling, BaseSizeTurnsUnderlineOffAndKeepsStyle)
{
    UIFont* f = new UIFont("T_UNDER", GUI_FONT_SANS, 10, GUI_FONT_ITALIC, GUI_FONT_BOLD, true, 0);
    EXPECT_TRUE(f->getGuiFont().getUnderline());
    // Base 10 leaves the 10-point size as it is, yet the font is still set up anew, and that drops
    // the underline.
    UIFont::setBaseSize(10);
    EXPECT_FALSE(f->getGuiFont().getUnderline());
    EXPECT_EQ(f->getGuiFont().getStyle(), GUI_FONT_ITALIC);
    EXPECT_EQ(f->getGuiFont().getWeight(), GUI_FONT_BOLD);
}

// At 66 % a 20-point bold heading prints as 13 points, upright and of normal
// weight; afterwards it is the heading it was (at the base size 12: 24
// points bold), not a thin unscaled font.
TEST_F(UIFontScaling, EndScaledGivesBackWhatBeginScaledChanged)
{
    UIFont::setBaseSize(12);
    UIFont* h1 = UIFont::lookup("H1");
    // Created after setBaseSize, which would have removed its underline, and before
    // setScalePercent, because creating a font puts the percentage back to 100. Swapping either
    // pair breaks the checks below.
    UIFont* italic = new UIFont("T_ITALIC_U", GUI_FONT_SANS, 10, GUI_FONT_ITALIC,
                                GUI_FONT_NORMAL, true, 0);
    UIFont::setScalePercent(66);
    h1->beginScaled();
    // The percentage applies to the nominal 20 points, not to the 24 in use: 20 x 66 / 100 = 13.2,
    // cut to 13, where 24 would give 15.
    EXPECT_EQ(h1->getGuiFont(), GuiFont(GUI_FONT_SANS, 13, GUI_FONT_UPRIGHT, GUI_FONT_NORMAL));
    h1->endScaled();
    EXPECT_EQ(h1->getGuiFont(), GuiFont(GUI_FONT_SANS, 24, GUI_FONT_UPRIGHT, GUI_FONT_BOLD));

    italic->beginScaled();
    italic->beginScaled();  // twice: still the first values are kept
    // 10 x 66 / 100 = 6.6, cut to 6; scaling the scaled font once more would have given 3.
    EXPECT_EQ(italic->getGuiFont(), GuiFont(GUI_FONT_SANS, 6, GUI_FONT_UPRIGHT, GUI_FONT_NORMAL));
    // One endScaled undoes both calls, so the pairs are not counted and do not nest.
    italic->endScaled();
    EXPECT_EQ(italic->getGuiFont(),
              GuiFont(GUI_FONT_SANS, 12, GUI_FONT_ITALIC, GUI_FONT_NORMAL, true));

    UIFont::setScalePercent(100);
    h1->beginScaled();  // at 100 % nothing changes
    EXPECT_EQ(h1->getGuiFont().getSize(), 24);
    h1->endScaled();
    EXPECT_EQ(h1->getGuiFont().getSize(), 24);
}

TEST_F(UIFontScaling, CreatingAFontResetsThePrintPercentage)
{
    UIFont::setScalePercent(50);
    new UIFont("T_RESET", GUI_FONT_FIXED, 10, GUI_FONT_UPRIGHT, GUI_FONT_NORMAL, false, 0);
    EXPECT_EQ(UIFont::getScalePercent(), 100);
    EXPECT_EQ(UIFont::getNormal(), UIFont::lookup("NORMAL"));
}

}  // namespace
