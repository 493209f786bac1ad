// Keys as the program receives them, and texts on their way to the window
// system.
#include "GuiDisplayText.h"
#include "GuiKeys.h"
#include "HeadlessTest.h"

#include <gtest/gtest.h>

namespace {

// One row of the translation table: the first four data fields are copied into a GuiKeyEvent, and
// the last two are what guiTranslateKey must give back. The label only names the row in failure
// messages.
struct KeyCase {
    const char* what;
    unsigned keysym;
    // Zero where the row's key carries no character, as for Home or F1. Keypad 1 has keysym 0xffb1
    // but the character '1', and '1' is the code expected.
    std::uint32_t unicode;
    unsigned state;       // X11 mask: 1 Shift, 4 Control, 8 Alt
    // Set only for Shift alone; the Control and AltGr rows leave it false and still expect no key,
    // so the translation cannot rely on this flag.
    bool isModifier;
    int key;              // -1: nothing reaches the program
    // Compared only when a key is expected; rows with key -1 leave it unchecked.
    unsigned modifiers;
};

// Keysyms are the X11 protocol's values; the expected codes are the
// program's (Windows-1252 bytes, 0xff50.. navigation, 0xffc1.. F-keys).
const KeyCase kKeys[] = {
    {"o slash", 0x00f8, 0x00f8, 0, false, 0xF8, 0},
    {"degree sign", 0x00b0, 0x00b0, 0, false, 0xB0, 0},
    {"euro sign", 0x20ac, 0x20ac, 0, false, 0x80, 0},
    {"shift+a", 0x0041, 0x0041, 1, false, 'A', 1},
    {"control+c", 0x0063, 0x0063, 4, false, 'c', 4},
    {"space", 0x0020, 0x0020, 0, false, 0x20, 0},
    {"keypad 1 (Num Lock on)", 0xffb1, '1', 0, false, '1', 0},
    {"l with stroke: not in Windows-1252", 0x01b3, 0x0142, 0, false, -1, 0},
    {"Greek omega: not in Windows-1252", 0x07f9, 0x03c9, 0, false, -1, 0},
    {"Tab", 0xff09, 0, 0, false, 9, 0},
    {"Shift+Tab (ISO_Left_Tab)", 0xfe20, 0, 1, false, 9, 1},
    {"Return", 0xff0d, '\r', 0, false, 13, 0},
    {"keypad Enter", 0xff8d, '\r', 0, false, 13, 0},
    {"BackSpace", 0xff08, '\b', 0, false, 8, 0},
    {"Escape", 0xff1b, 0x1b, 0, false, 27, 0},
    {"Delete", 0xffff, 0x7f, 0, false, 127, 0},
    {"Home", 0xff50, 0, 0, false, 0xff50, 0},
    {"Control+Home", 0xff50, 0, 4, false, 0xff50, 4},
    {"Shift+End", 0xff57, 0, 1, false, 0xff57, 1},
    {"Page Down", 0xff56, 0, 0, false, 0xff56, 0},
    {"Insert (X11 0xff63)", 0xff63, 0, 0, false, 0xff58, 0},
    {"Begin (X11 0xff58) is no Insert", 0xff58, 0, 0, false, -1, 0},
    {"keypad Home (Num Lock off)", 0xff95, 0, 0, false, 0xff50, 0},
    {"keypad Insert", 0xff9e, 0, 0, false, 0xff58, 0},
    {"F1", 0xffbe, 0, 0, false, 0xffc1, 0},
    {"F16", 0xffcd, 0, 0, false, 0xffd0, 0},
    {"F17: no code", 0xffce, 0, 0, false, -1, 0},
    {"Shift alone", 0xffe1, 0, 0, true, -1, 0},
    {"Control alone, not flagged", 0xffe3, 0, 4, false, -1, 0},
    {"AltGr (ISO_Level3_Shift) alone", 0xfe03, 0, 0, false, -1, 0},
    {"Alt+f stays with the window system", 0x0066, 'f', 8, false, -1, 0},
    {"a C1 control character", 0x0081, 0x0081, 0, false, -1, 0},
};

TEST(GuiKeys, TranslatesTheWindowSystemsKeysIntoTheProgramsCodes)
{
    for (const KeyCase& c : kKeys) {
        GuiKeyEvent e;
        e.keysym = c.keysym;
        e.unicode = c.unicode;
        e.state = c.state;
        e.isModifier = c.isModifier;
        // No row expects -7 or 99, so a translation that returns true without filling in both
        // fields fails the comparisons below.
        GuiKey k{-7, 99};
        const bool got = guiTranslateKey(e, &k);
        if (c.key < 0) {
            EXPECT_FALSE(got) << c.what << " gave " << k.key;
        } else {
            EXPECT_TRUE(got) << c.what;
            EXPECT_EQ(k.key, c.key) << c.what;
            EXPECT_EQ(k.modifiers, c.modifiers) << c.what;
        }
    }
}

using GuiKeyDelivery = HeadlessTest;

// Typed text reaches the window's key hook as Windows-1252 bytes; a
// character the code page lacks is dropped, the rest arrive in order.
TEST_F(GuiKeyDelivery, TypedCharactersArriveAsWindows1252Bytes)
{
    openMain();
    // The third character, U+0142, has no Windows-1252 byte, so four typed characters give three
    // log entries: 0xF8 = 248, 0xB0 = 176 and 0x80 = 128.
    gui.type(u8"ø°ł€");
    gui.key(0xfe20, 1);
    EXPECT_EQ(log.joined(), "key 248 0 | key 176 0 | key 128 0 | key 9 1");
}

TEST_F(GuiKeyDelivery, KeysNoWindowTakesGoToTheApplication)
{
    // A plain GuiCmdWindow, unlike the window from openMain, leaves both keys to the application's
    // hook, which logs them as appKey.
    auto* w = new GuiCmdWindow("Plain", 200, 100);
    app.newAppWindow(w, "Plain", 200, 100);
    gui.key(0xff0d);
    gui.key(0x61, 4, 'a');
    EXPECT_EQ(log.joined(), "appKey 13 0 | appKey 97 4");
}

TEST(GuiDisplayText, Windows1252BecomesUtf8AndUtf8StaysAsItIs)
{
    // The literal is split because C is a hex digit and would otherwise be read as part of the
    // \xB0 escape.
    EXPECT_EQ(guiToDisplay("25 \xB0" "C"), u8"25 °C");
    EXPECT_EQ(guiToDisplay("\x80 12"), u8"€ 12");
    // The bytes C2 B0 would also be valid Windows-1252 text, so converting them again would show
    // two characters instead of the degree sign.
    EXPECT_EQ(guiToDisplay(u8"25 °C"), u8"25 °C");  // already UTF-8 as a whole
    EXPECT_EQ(guiToDisplay("No project"), "No project");
    EXPECT_EQ(guiToDisplay(static_cast<const char*>(nullptr)), "");
}

} // namespace
