#include "GuiKeys.h"

#include "GuiText.h"

#include <glib.h>

#include <string>

namespace {

// X11 keysyms (protocol values).
enum : unsigned {
    XK_BackSpace = 0xff08, XK_Tab = 0xff09, XK_Return = 0xff0d, XK_Escape = 0xff1b,
    XK_Delete = 0xffff, XK_ISO_Left_Tab = 0xfe20,
    XK_Home = 0xff50, XK_End = 0xff57, XK_Insert = 0xff63,
    XK_KP_Tab = 0xff89, XK_KP_Enter = 0xff8d,
    XK_KP_Home = 0xff95, XK_KP_Left = 0xff96, XK_KP_Up = 0xff97, XK_KP_Right = 0xff98,
    XK_KP_Down = 0xff99, XK_KP_Prior = 0xff9a, XK_KP_Next = 0xff9b, XK_KP_End = 0xff9c,
    XK_KP_Insert = 0xff9e, XK_KP_Delete = 0xff9f,
    XK_F1 = 0xffbe, XK_F16 = 0xffcd,
};

bool isModifierKeysym(unsigned k)
{
    return (k >= 0xffe1 && k <= 0xffee)    // Shift, Control, Caps/Shift lock, Meta, Alt, Super, Hyper
           || (k >= 0xfe01 && k <= 0xfe13) // ISO level and group shifts and locks
           || k == 0xff7e                  // Mode_switch
           || k == 0xff7f;                 // Num_Lock
}

// The code of a non-character key, 0 when it has none.
int namedKey(unsigned k)
{
    switch (k) {
    case XK_BackSpace: return GUI_KEY_BACKSPACE;
    case XK_Tab: case XK_ISO_Left_Tab: case XK_KP_Tab: return GUI_KEY_TAB;
    case XK_Return: case XK_KP_Enter: return GUI_KEY_ENTER;
    case XK_Escape: return GUI_KEY_ESCAPE;
    case XK_Delete: case XK_KP_Delete: return GUI_KEY_DELETE;
    case XK_Insert: case XK_KP_Insert: return GUI_KEY_INSERT;
    case XK_KP_Home: return GUI_KEY_HOME;
    case XK_KP_Left: return GUI_KEY_LEFT;
    case XK_KP_Up: return GUI_KEY_UP;
    case XK_KP_Right: return GUI_KEY_RIGHT;
    case XK_KP_Down: return GUI_KEY_DOWN;
    case XK_KP_Prior: return GUI_KEY_PAGE_UP;
    case XK_KP_Next: return GUI_KEY_PAGE_DOWN;
    case XK_KP_End: return GUI_KEY_END;
    default: break;
    }
    // Home .. End keep their keysym values; X11's 0xff58 is Begin, not Insert.
    if (k >= XK_Home && k <= XK_End)
        return static_cast<int>(k);
    if (k >= XK_F1 && k <= XK_F16)
        return GUI_KEY_F1 + static_cast<int>(k - XK_F1);
    return 0;
}

} // namespace

int guiUnicodeToCp1252(std::uint32_t c)
{
    if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c > 0x10ffff)
        return -1; // control characters
    char utf8[8] = {};
    g_unichar_to_utf8(static_cast<gunichar>(c), utf8);
    const std::string byte = utf8ToCp1252(utf8);
    if (byte.size() != 1 || (byte[0] == '?' && c != '?'))
        return -1; // the code page has no such character
    return static_cast<unsigned char>(byte[0]);
}

bool guiTranslateKey(const GuiKeyEvent& e, GuiKey* out)
{
    if (e.isModifier || isModifierKeysym(e.keysym))
        return false;
    if (e.state & 8u)
        return false; // Alt (Mod1) combinations belong to the window system
    unsigned mods = 0;
    if (e.state & 1u)
        mods |= GUI_MOD_SHIFT;
    if (e.state & 4u)
        mods |= GUI_MOD_CONTROL;
    if (e.keysym == XK_ISO_Left_Tab)
        mods |= GUI_MOD_SHIFT; // Shift+Tab arrives as its own keysym
    int key = namedKey(e.keysym);
    if (key == 0) {
        if (e.unicode == 0)
            return false;
        key = guiUnicodeToCp1252(e.unicode);
        if (key < 0)
            return false;
    }
    if (out) {
        out->key = key;
        out->modifiers = mods;
    }
    return true;
}
