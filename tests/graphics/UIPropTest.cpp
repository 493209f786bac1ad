// Drawing properties and the default style table made at start-up.
#include "StyleTestSupport.h"

#include "GoldenImage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns a missing style into the text "(null)", so an empty cell fails as a readable comparison of
// names instead of a null dereference.
std::string nameOf(const BVSymbol* s)
{
    return s ? s->getName() : "(null)";
}

// The properties after start-up, every fashion and every state.
TEST(UIDefaultStyles, ResultingProperties)
{
    // The style registries are shared by the whole process and the default styles are made on the
    // first call only, so a test starts from what earlier tests left there, not from a fresh
    // table.
    ensureDefaultStyles();
    const struct {
        const char* prop;
        // The state has no column: one row of names must hold for all three states of its fashion.
        // NORMAL differs between fashions: its brush is TRANSPARENT in fashion 0 and FILLED in 1
        // and 2.
        const char* cells[3][3];  // per fashion: pen, brush, text pen
    } table[] = {
        {"NORMAL", {{"BLACK", "TRANSPARENT", "BLACK"}, {"BLACK", "FILLED", "BLACK"}, {"BLACK", "FILLED", "BLACK"}}},
        {"SELECTED", {{"SELECTED", "SELECTED", "SELECTED"}, {"SELECTED", "SELECTED", "SELECTED"}, {"SELECTED", "SELECTED", "SELECTED"}}},
        {"HIGHLIGHT", {{"BLACK", "FILLED", "BLACK"}, {"BLACK", "FILLED", "BLACK"}, {"BLACK", "FILLED", "BLACK"}}},
        {"TABFIELD", {{"DIMBLUE", "TRANSPARENT", "DIMBLUE"}, {"DIMBLUE", "TRANSPARENT", "DIMBLUE"}, {"DIMBLUE", "TRANSPARENT", "DIMBLUE"}}},
        {"LAMPE_WHITE", {{"WHITE", "TRANSPARENT", "WHITE"}, {"WHITE", "TRANSPARENT", "WHITE"}, {"WHITE", "TRANSPARENT", "WHITE"}}},
        {"ERR_SYMBOL", {{"RED", "TRANSPARENT", "RED"}, {"RED", "TRANSPARENT", "RED"}, {"RED", "TRANSPARENT", "RED"}}},
        {"GREENTEXT", {{"DIMGREEN", "FILLED", "DIMGREEN"}, {"DIMGREEN", "FILLED", "DIMGREEN"}, {"DIMGREEN", "FILLED", "DIMGREEN"}}},
        {"LOCKEDPROP", {{"BETTER_GRAY", "FILLED", "BETTER_GRAY"}, {"BETTER_GRAY", "FILLED", "BETTER_GRAY"}, {"BETTER_GRAY", "FILLED", "BETTER_GRAY"}}},
        {"INVISIBLE", {{"WHITE", "TRANSPARENT", "WHITE"}, {"WHITE", "TRANSPARENT", "WHITE"}, {"WHITE", "TRANSPARENT", "WHITE"}}},
    };
    // Counts the whole registry, so it holds only while nothing else has defined a property in
    // this process. The UIProp tests below add T_CELLS and T_HOLES; they form a later suite, which
    // gtest in its default order runs after this one.
    EXPECT_EQ(StyleRegistry<UIProp>::instance().count(), 9);
    for (const auto& row : table) {
        const UIProp* p = UIProp::lookup(row.prop);
        ASSERT_NE(p, nullptr) << row.prop;
        EXPECT_EQ(p->classId(), UI_PROP);
        EXPECT_STREQ(p->className(), "UIProp");
        for (int f = 0; f < 3; ++f) {
            for (int s = 0; s < 3; ++s) {
                const std::string where = std::string(row.prop) + " " + std::to_string(f) + "," +
                                          std::to_string(s);
                EXPECT_EQ(nameOf(p->getPen(f, s)), row.cells[f][0]) << where;
                EXPECT_EQ(nameOf(p->getBrush(f, s)), row.cells[f][1]) << where;
                EXPECT_EQ(nameOf(p->getTextPen(f, s)), row.cells[f][2]) << where;
            }
        }
    }
    // Compares addresses: getNormal() must hand out the registered object itself, not an equal
    // one.
    EXPECT_EQ(UIProp::getNormal(), UIProp::lookup("NORMAL"));
}

// A brush, a pen and a "_WIDE" pen of width 1 for each of the 17 colours made
// before the loop, and none for the colours made after it.
TEST(UIDefaultStyles, PensAndBrushesOfTheColourLoop)
{
    ensureDefaultStyles();
    const char* loop[] = {"BLACK",  "RED",     "DIMRED",     "GREEN", "DIMGREEN", "BLUE",
                          "DIMBLUE", "YELLOW", "DIMYELLOW", "MAGENTA", "DIMMAGENTA", "CYAN",
                          "DIMCYAN", "DARKGRAY", "GRAY",     "WHITE", "BETTER_GRAY"};
    for (const char* n : loop) {
        // The expected value is read from the colour registry, not written out, so the loop checks
        // that brush and pens agree with the colour of the same name, whatever its RGB value is.
        const GuiColor rgb = UIColor::lookup(n)->getGuiColor();
        const UIBrush* b = UIBrush::lookup(n);
        const UIPen* p = UIPen::lookup(n);
        const UIPen* wide = UIPen::lookup((std::string(n) + "_WIDE").c_str());
        // An ASSERT, because the lines that follow dereference all three; the test ends at the
        // first incomplete colour.
        ASSERT_TRUE(b && p && wide) << n;
        EXPECT_EQ(b->getStyle(), GUI_BRUSH_SOLID) << n;
        EXPECT_EQ(b->getColor(), rgb) << n;
        EXPECT_EQ(p->getWidth(), 1) << n;
        EXPECT_EQ(wide->getWidth(), 1) << n;
        EXPECT_EQ(p->getStyle(), GUI_PEN_SOLID) << n;
        EXPECT_EQ(wide->getColor(), rgb) << n;
        // The pen must refer to the registered colour object; an equal RGB value alone would not
        // pass.
        EXPECT_EQ(wide->getColorRef(), UIColor::lookup(n)) << n;
    }
    // COMPONENT and HIGHLIGHT do exist as pens, but without a wide partner; LIGHTGRAY exists as a
    // brush but not as a pen.
    for (const char* later : {"LIGHTGRAY", "COMPONENT_WIDE", "HIGHLIGHT_WIDE", "LIGHTGRAY_WIDE"}) {
        EXPECT_EQ(UIPen::lookup(later), nullptr) << later;
    }
    // 17 x 2 of the loop and the four of the pen table.
    EXPECT_EQ(StyleRegistry<UIPen>::instance().count(), 38);
    // One brush for each of the 17 loop colours and 12 in the brush table of the next test: 17 +
    // 12 = 29. A new default brush changes this number too.
    EXPECT_EQ(StyleRegistry<UIBrush>::instance().count(), 29);
}

// Compares with literal values, so a changed colour definition shows up here even where the pens
// and brushes still agree with it.
TEST(UIDefaultStyles, PenBrushAndFontTables)
{
    ensureDefaultStyles();
    const struct {
        const char* name;
        GuiColor color;
        int width, style;
    } pens[] = {
        {"HIGHLIGHT", GuiColor(255, 0, 0), 2, GUI_PEN_SOLID},
        {"SELECTED", GuiColor(255, 0, 0), 2, GUI_PEN_SOLID},
        {"COMPONENT", GuiColor(191, 191, 191), 2, GUI_PEN_SOLID},
        {"BLACK_DASH", GuiColor(0, 0, 0), 1, GUI_PEN_DASHED},
    };
    for (const auto& c : pens) {
        const UIPen* p = UIPen::lookup(c.name);
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_EQ(p->getColor(), c.color) << c.name;
        EXPECT_EQ(p->getWidth(), c.width) << c.name;
        EXPECT_EQ(p->getStyle(), c.style) << c.name;
    }
    // TRANSPARENT and FILLED are both white; only the style, hollow or solid, tells them apart.
    const struct {
        const char* name;
        GuiColor color;
        int style;
    } brushes[] = {
        {"TRANSPARENT", GuiColor(255, 255, 255), GUI_BRUSH_HOLLOW},
        {"FILLED", GuiColor(255, 255, 255), GUI_BRUSH_SOLID},
        {"HIGHLIGHT", GuiColor(255, 255, 0), GUI_BRUSH_SOLID},
        {"SELECTED", GuiColor(0, 255, 255), GUI_BRUSH_SOLID},
        {"COMPONENT", GuiColor(0, 255, 255), GUI_BRUSH_SOLID},
        {"LAMPE_GRAY", GuiColor(192, 192, 192), GUI_BRUSH_SOLID},
        {"LAMPE_WHITE", GuiColor(255, 255, 255), GUI_BRUSH_SOLID},
        {"LAMPE_BLACK", GuiColor(0, 0, 0), GUI_BRUSH_SOLID},
        {"LAMPE_RED", GuiColor(255, 0, 0), GUI_BRUSH_SOLID},
        {"LAMPE_YELLOW", GuiColor(255, 255, 0), GUI_BRUSH_SOLID},
        {"LAMPE_GREEN", GuiColor(0, 255, 0), GUI_BRUSH_SOLID},
        {"LIGHTGRAY", GuiColor(191, 191, 191), GUI_BRUSH_SOLID},
    };
    for (const auto& c : brushes) {
        const UIBrush* b = UIBrush::lookup(c.name);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->getColor(), c.color) << c.name;
        EXPECT_EQ(b->getStyle(), c.style) << c.name;
    }
    // Several names give the same font: "20" equals H1, and "10" equals BOLD. "10" differs from
    // NORMAL in its weight, 9 against 8.
    const struct {
        const char* name;
        int family, size, style, weight;
    } fonts[] = {
        {"H1", 4, 20, 8, 9},     {"H2", 4, 14, 8, 9},    {"H3", 4, 12, 8, 9},
        {"NORMAL", 4, 10, 8, 8}, {"BOLD", 4, 10, 8, 9},  {"ITALIC", 4, 10, 10, 8},
        {"FIXED", 5, 10, 8, 8},  {"SMALL", 4, 8, 8, 8},  {"10", 4, 10, 8, 9},
        {"12", 4, 12, 8, 9},     {"14", 4, 14, 8, 9},    {"16", 4, 16, 8, 9},
        {"18", 4, 18, 8, 9},     {"20", 4, 20, 8, 9},    {"24", 4, 24, 8, 9},
    };
    for (const auto& c : fonts) {
        const UIFont* f = UIFont::lookup(c.name);
        ASSERT_NE(f, nullptr) << c.name;
        EXPECT_EQ(f->getGuiFont(), GuiFont(c.family, c.size, c.style, c.weight)) << c.name;
        EXPECT_EQ(f->getDesignSize(), c.size) << c.name;
    }
    EXPECT_EQ(StyleRegistry<UIFont>::instance().count(), 15);
}

// No brush or pen is defined again between the new colour and the checks, so the new RGB value has
// to reach styles that already exist. The colours changed here are the shared ones of the process.
TEST(UIDefaultStyles, HighlightBrushFollowsYellow)
{
    ensureDefaultStyles();
    UIColor::defineRGB("YELLOW", 250, 240, 10);
    EXPECT_EQ(UIBrush::lookup("HIGHLIGHT")->getColor(), GuiColor(250, 240, 10));
    EXPECT_EQ(UIPen::lookup("YELLOW_WIDE")->getColor(), GuiColor(250, 240, 10));
    UIColor::defineRGB("HIGHLIGHT", 255, 255, 0);
    EXPECT_EQ(UIBrush::lookup("LAMPE_YELLOW")->getColor(), GuiColor(255, 255, 0));
}

TEST(UIProp, CellsByFashionAndState)
{
    ensureDefaultStyles();
    // The first definition names fashion 1 and state 2 and an empty text pen. The text pen then
    // takes the name of the pen, BLACK.
    UIProp* p = UIProp::define("T_CELLS", 1, 2, "BLACK", "FILLED", "");
    // Made with all nine cells, whatever fashion and state were given.
    for (int f = 0; f < 3; ++f) {
        for (int s = 0; s < 3; ++s) EXPECT_EQ(nameOf(p->getTextPen(f, s)), "BLACK");
    }
    // A known name returns the same object and, with a state other than 0, changes that single
    // cell: (0, 1) turns RED while its neighbours (0, 0), (0, 2) and (1, 1) stay BLACK.
    EXPECT_EQ(UIProp::define("T_CELLS", 0, 1, "RED", "SELECTED", "BLUE"), p);
    EXPECT_EQ(nameOf(p->getPen(0, 1)), "RED");
    EXPECT_EQ(nameOf(p->getTextPen(0, 1)), "BLUE");
    EXPECT_EQ(nameOf(p->getPen(0, 0)), "BLACK");
    EXPECT_EQ(nameOf(p->getPen(0, 2)), "BLACK");
    EXPECT_EQ(nameOf(p->getPen(1, 1)), "BLACK");

    // State 0 stands for the whole fashion here, so the RED of (0, 1) is lost as well. A null text
    // pen falls back to the pen just as an empty one does.
    UIProp::define("T_CELLS", 0, 0, "GREEN", "LAMPE_RED", nullptr);  // resets all three states
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(nameOf(p->getPen(0, s)), "GREEN");
        EXPECT_EQ(nameOf(p->getBrush(0, s)), "LAMPE_RED");
        EXPECT_EQ(nameOf(p->getTextPen(0, s)), "GREEN");
    }
    // Unknown names do not keep the old style: they empty the cells. State 0 again covers the
    // fashion, so (2, 1) loses its BLACK pen too.
    UIProp::define("T_CELLS", 2, 0, "NO_PEN", "NO_BRUSH", "");
    EXPECT_EQ(p->getPen(2, 1), nullptr);
    EXPECT_EQ(p->getBrush(2, 1), nullptr);
    // Fashion and state run from 0 to 2. Writing outside that range changes nothing, and reading
    // outside it, as with fashion 5 below, gives null.
    p->setCell(3, 0, UIPen::lookup("RED"), nullptr, nullptr);  // outside: ignored
    p->setCell(0, -1, UIPen::lookup("RED"), nullptr, nullptr);
    EXPECT_EQ(nameOf(p->getPen(0, 0)), "GREEN");
    EXPECT_EQ(p->getPen(5, 0), nullptr);
}

TEST(UIProp, ApplyingCellsToAContext)
{
    ensureDefaultStyles();
    // Records the setter calls and still passes them on, so both the calls made and the resulting
    // context can be checked.
    RecordingDC dc;
    const UIProp* normal = UIProp::lookup("NORMAL");
    normal->apply(&dc, 1, 0);
    EXPECT_EQ(dc.getPen().getColor(), GuiColor(0, 0, 0));
    EXPECT_FALSE(dc.getBrush().isHollow());
    // Fashion 0 of NORMAL has the hollow brush, so this call must replace the solid one set by
    // fashion 1.
    normal->apply(&dc, 0, 2);
    EXPECT_TRUE(dc.getBrush().isHollow());

    const UIProp* selected = UIProp::lookup("SELECTED");
    selected->applyText(&dc, 0, 0);
    // For text the brush colour of the cell also becomes the background: SELECTED has the brush
    // (0, 255, 255).
    EXPECT_EQ(dc.getBackgroundColor(), GuiColor(0, 255, 255));
    EXPECT_EQ(dc.getPen().getWidth(), 2);
    selected->endText(&dc, 0, 0);
    EXPECT_EQ(dc.getBackgroundColor(), GuiColor(255, 255, 255));  // always white
    // endText() resets the background but leaves the text pen in the context, so a caller that
    // needs its old pen has to set it again.
    EXPECT_EQ(dc.getPen().getColor(), GuiColor(255, 0, 0));

    // A cell with no pen or brush leaves the context's own.
    UIProp* holes = UIProp::define("T_HOLES", 0, 0, "NO_PEN", "NO_BRUSH", "");
    dc.setPen(GuiPen(GuiColor(1, 2, 3), 4, GUI_PEN_SOLID));
    dc.setBrush(GuiBrush(GuiColor(4, 5, 6), GUI_BRUSH_SOLID));
    dc.setBackgroundColor(GuiColor(7, 8, 9));
    // Forgets the three calls that prepared the context, so that whatever is recorded from here on
    // comes from the property.
    dc.calls.clear();
    holes->apply(&dc, 0, 0);
    holes->applyText(&dc, 0, 0);
    // Stricter than comparing colours: an empty cell must not even set the same values again.
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_EQ(dc.getPen().getColor(), GuiColor(1, 2, 3));
    EXPECT_EQ(dc.getBrush().getColor(), GuiColor(4, 5, 6));
    EXPECT_EQ(dc.getBackgroundColor(), GuiColor(7, 8, 9));
    holes->endText(&dc, 0, 0);
    // The white background is set even for a cell without a brush, where applyText() had left the
    // background alone.
    EXPECT_EQ(dc.calls, std::vector<std::string>{"background"});
    holes->apply(nullptr, 0, 0);  // no context: nothing
}

// Every default font with "°C" and "€" on a solid and a hollow brush; the
// same under a translation and under setScale(1, 2), which moves the texts
// but leaves their glyphs as they are.
void drawFontSheet(GuiDC& dc, int scale)
{
    // The order fixes the line positions in the stored pictures; moving a name changes every line
    // below it.
    static const char* const fonts[] = {"H1", "H2", "H3", "NORMAL", "BOLD", "ITALIC", "FIXED",
                                        "SMALL", "10", "12", "14", "16", "18", "20", "24"};
    int y = 4;
    for (const char* name : fonts) {
        const UIFont* f = UIFont::lookup(name);
        dc.setFont(f->getGuiFont());
        int a, d;
        const int h = dc.textHeight(a, d);
        // Single-byte codes for the two signs. The literal is split after \xB0 because C is a hex
        // digit and would otherwise be read as part of the escape.
        const std::string text = std::string(name) + " -4.5 \xB0" "C 12 \x80";
        // Called for the background it sets; its brush and pen are replaced at once by the two
        // lines below.
        UIProp::lookup("SELECTED")->applyText(&dc, 0, 0);
        dc.setBrush(*UIBrush::lookup("LAMPE_YELLOW"));
        dc.setPen(*UIPen::lookup("BLACK"));
        // Only the coordinates are scaled, never the measured height by itself: y + h is formed
        // first. With y = 4 and h = 16 the text goes to 20, or to 40 at scale 2.
        dc.drawText(4 * scale, (y + h) * scale, text.c_str());
        dc.setBrush(*UIBrush::lookup("TRANSPARENT"));
        dc.setPen(*UIPen::lookup("DIMBLUE"));
        dc.drawText(300 * scale, (y + h) * scale, text.c_str());
        y += h + 2;
    }
}

// Each sheet gets a context of its own, so no translation or scale carries over to the next.
TEST(UIDefaultStyles, GoldenTextsInEveryFont)
{
    ensureDefaultStyles();
    GuiMemoryDC plain(560, 440);
    drawFontSheet(plain, 1);
    EXPECT_TRUE(matchesGolden(plain, VELOMAR_TEST_DATA_DIR "/golden", "fonts"));

    GuiMemoryDC moved(560, 440);
    moved.setTranslation(-30, 25);
    drawFontSheet(moved, 1);
    EXPECT_TRUE(matchesGolden(moved, VELOMAR_TEST_DATA_DIR "/golden", "fonts_translated"));

    GuiMemoryDC halved(560, 440);
    // Halves what scale 2 doubled: x = 300 is passed as 600 and lands on 300 again. This also
    // needs textHeight() to give the same height as in the plain context, or the lines would drift
    // apart.
    halved.setScale(1, 2);
    drawFontSheet(halved, 2);
    // Every coordinate doubled and halved again: the very picture of the plain sheet.
    EXPECT_TRUE(matchesGolden(halved, VELOMAR_TEST_DATA_DIR "/golden", "fonts"));
}

}  // namespace
