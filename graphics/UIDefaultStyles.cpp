/*
 * Fills the style registries by name, in order of dependence: colours first, then the pens and
 * brushes that name them, then fonts, and last the drawing properties. UIProp::define() looks its
 * pen and brush up at once, so a property row can only use pens and brushes made before it. Later
 * steps also build on earlier ones by name, so blocks and table rows should not be reordered
 * freely.
 */
#include "UIProp.h"

#include <string>

// The program's default colours, pens, brushes, fonts and drawing
// properties, made once at start-up before any page exists.
void uiCreateDefaultStyles()
{
    static const char* const standardNames[16] = {
        "BLACK", "RED",     "DIMRED",     "GREEN", "DIMGREEN", "BLUE",
        "DIMBLUE", "YELLOW", "DIMYELLOW", "MAGENTA", "DIMMAGENTA", "CYAN",
        "DIMCYAN", "DARKGRAY", "GRAY",    "WHITE",
    };
    // The position in the table is passed on as the colour's index, so the order of the names
    // matters as much as their spelling.
    for (int i = 0; i < 16; ++i) UIColor::defineStandard(standardNames[i], i);
    UIColor::defineRGB("GRAY", 192, 192, 192);
    UIColor::defineRGB("BETTER_GRAY", 256 - 128, 256 - 128, 256 - 128);

    // A solid brush, a pen and a "_WIDE" pen (as wide as the pen) for each
    // colour made so far.
    StyleRegistry<UIColor>& colors = StyleRegistry<UIColor>::instance();
    // The count is taken before HIGHLIGHT, SELECTED, LIGHTGRAY and COMPONENT are defined, so the
    // loop makes nothing for them; their pens and brushes are made one by one further down.
    const int n = colors.count();
    for (int i = 0; i < n; ++i) {
        // RED, for example, gets a brush RED and the pens RED and RED_WIDE, all in the colour RED.
        const std::string name = colors.getAt(i)->getName();
        new UIBrush(name.c_str(), name.c_str(), GUI_BRUSH_SOLID);
        new UIPen(name.c_str(), name.c_str(), 1, GUI_PEN_SOLID);
        new UIPen((name + "_WIDE").c_str(), name.c_str(), 1, GUI_PEN_SOLID);
    }

    // Colours, pens and brushes are named separately: the brush HIGHLIGHT uses this alias and so
    // paints yellow, while the pen HIGHLIGHT below is red and 2 wide.
    UIColor::createAlias("HIGHLIGHT", "YELLOW");
    UIColor::createAlias("SELECTED", "CYAN");
    UIColor::defineRGB("LIGHTGRAY", 191, 191, 191);
    UIColor::createAlias("COMPONENT", "CYAN");

    new UIPen("HIGHLIGHT", "RED", 2, GUI_PEN_SOLID);
    new UIPen("SELECTED", "RED", 2, GUI_PEN_SOLID);
    new UIPen("COMPONENT", "LIGHTGRAY", 2, GUI_PEN_SOLID);
    new UIPen("BLACK_DASH", "BLACK", 1, GUI_PEN_DASHED);

    // A hollow brush has a colour too, because UIProp::applyText() takes the text background from
    // the brush's colour.
    static const struct {
        const char* name;
        const char* color;
        int style;
    } brushes[] = {
        {"TRANSPARENT", "WHITE", GUI_BRUSH_HOLLOW},
        {"FILLED", "WHITE", GUI_BRUSH_SOLID},
        {"HIGHLIGHT", "HIGHLIGHT", GUI_BRUSH_SOLID},
        {"SELECTED", "SELECTED", GUI_BRUSH_SOLID},
        {"COMPONENT", "COMPONENT", GUI_BRUSH_SOLID},
        {"LAMPE_GRAY", "GRAY", GUI_BRUSH_SOLID},
        {"LAMPE_WHITE", "WHITE", GUI_BRUSH_SOLID},
        {"LAMPE_BLACK", "BLACK", GUI_BRUSH_SOLID},
        {"LAMPE_RED", "RED", GUI_BRUSH_SOLID},
        {"LAMPE_YELLOW", "YELLOW", GUI_BRUSH_SOLID},
        {"LAMPE_GREEN", "GREEN", GUI_BRUSH_SOLID},
        {"LIGHTGRAY", "LIGHTGRAY", GUI_BRUSH_SOLID},
    };
    for (const auto& b : brushes) new UIBrush(b.name, b.color, b.style);

    // The fonts named by a number are bold sans in that size, so 12, 14 and 20 have the same
    // values as H3, H2 and H1, and 10 those of BOLD.
    static const struct {
        const char* name;
        int family;
        int size;
        int style;
        int weight;
    } fonts[] = {
        {"H1", GUI_FONT_SANS, 20, GUI_FONT_UPRIGHT, GUI_FONT_BOLD},
        {"H2", GUI_FONT_SANS, 14, GUI_FONT_UPRIGHT, GUI_FONT_BOLD},
        {"H3", GUI_FONT_SANS, 12, GUI_FONT_UPRIGHT, GUI_FONT_BOLD},
        {"NORMAL", GUI_FONT_SANS, 10, GUI_FONT_UPRIGHT, GUI_FONT_NORMAL},
        {"BOLD", GUI_FONT_SANS, 10, GUI_FONT_UPRIGHT, GUI_FONT_BOLD},
        {"ITALIC", GUI_FONT_SANS, 10, GUI_FONT_ITALIC, GUI_FONT_NORMAL},
        {"FIXED", GUI_FONT_FIXED, 10, GUI_FONT_UPRIGHT, GUI_FONT_NORMAL},
        {"SMALL", GUI_FONT_SANS, 8, GUI_FONT_UPRIGHT, GUI_FONT_NORMAL},
        {"10", GUI_FONT_SANS, 10, GUI_FONT_UPRIGHT, GUI_FONT_BOLD},
        {"12", GUI_FONT_SANS, 12, GUI_FONT_UPRIGHT, GUI_FONT_BOLD},
        {"14", GUI_FONT_SANS, 14, GUI_FONT_UPRIGHT, GUI_FONT_BOLD},
        {"16", GUI_FONT_SANS, 16, GUI_FONT_UPRIGHT, GUI_FONT_BOLD},
        {"18", GUI_FONT_SANS, 18, GUI_FONT_UPRIGHT, GUI_FONT_BOLD},
        {"20", GUI_FONT_SANS, 20, GUI_FONT_UPRIGHT, GUI_FONT_BOLD},
        {"24", GUI_FONT_SANS, 24, GUI_FONT_UPRIGHT, GUI_FONT_BOLD},
    };
    for (const auto& f : fonts) new UIFont(f.name, f.family, f.size, f.style, f.weight, false, 0);

    // Row order counts. The first row of a name creates the property and fills all its cells; a
    // later row changes only its own fashion. NORMAL thus starts as FILLED everywhere, and its
    // second row makes fashion 0 TRANSPARENT while fashions 1 and 2 stay FILLED.
    static const struct {
        const char* name;
        int fashion;
        int state;
        const char* pen;
        const char* brush;
    } props[] = {
        {"NORMAL", 0, 0, "BLACK", "FILLED"},
        {"SELECTED", 0, 0, "SELECTED", "SELECTED"},
        {"HIGHLIGHT", 0, 0, "BLACK", "FILLED"},
        {"NORMAL", 0, 0, "BLACK", "TRANSPARENT"},
        {"TABFIELD", 0, 0, "DIMBLUE", "TRANSPARENT"},
        {"TABFIELD", 0, 0, "DIMBLUE", "TRANSPARENT"},
        {"LAMPE_WHITE", 0, 0, "WHITE", "TRANSPARENT"},
        {"ERR_SYMBOL", 0, 0, "RED", "TRANSPARENT"},
        {"GREENTEXT", 0, 0, "DIMGREEN", "FILLED"},
        {"LOCKEDPROP", 1, 0, "BETTER_GRAY", "FILLED"},
        {"INVISIBLE", 1, 0, "WHITE", "TRANSPARENT"},
    };
    // LOCKEDPROP and INVISIBLE name fashion 1 but have one row each, so that row fills fashions 0
    // and 2 as well.
    for (const auto& p : props) UIProp::define(p.name, p.fashion, p.state, p.pen, p.brush, "");
}
