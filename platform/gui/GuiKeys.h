// Key codes as the program receives them, and the translation of a key event
// of the window system (an X11 keysym, the character it types and the
// modifier state) into them.
//
// Codes: printable characters are Windows-1252 bytes 0x20..0xff; 8 Backspace,
// 9 Tab, 13 Enter (also keypad Enter), 27 Esc, 127 Delete; 0xff50 Home,
// 0xff51 Left, 0xff52 Up, 0xff53 Right, 0xff54 Down, 0xff55 Page Up,
// 0xff56 Page Down, 0xff57 End, 0xff58 Insert; 0xffc1..0xffd0 F1..F16.
// Modifier flags: 1 Shift, 4 Control.
#pragma once

#include <cstdint>

enum : int {
    GUI_KEY_BACKSPACE = 8,
    GUI_KEY_TAB = 9,
    GUI_KEY_ENTER = 13,
    GUI_KEY_ESCAPE = 27,
    GUI_KEY_DELETE = 127,
    GUI_KEY_HOME = 0xff50,
    GUI_KEY_LEFT = 0xff51,
    GUI_KEY_UP = 0xff52,
    GUI_KEY_RIGHT = 0xff53,
    GUI_KEY_DOWN = 0xff54,
    GUI_KEY_PAGE_UP = 0xff55,
    GUI_KEY_PAGE_DOWN = 0xff56,
    GUI_KEY_END = 0xff57,
    GUI_KEY_INSERT = 0xff58,
    GUI_KEY_F1 = 0xffc1,
    GUI_KEY_F16 = 0xffd0,
};

enum : unsigned {
    GUI_MOD_SHIFT = 1,
    GUI_MOD_CONTROL = 4,
};

// One key press as the window system reports it.
struct GuiKeyEvent {
    unsigned keysym = 0;      // X11 keysym (GDK keyval)
    std::uint32_t unicode = 0; // the character the key types, 0 when none
    unsigned state = 0;       // modifier mask: bit 0 Shift, bit 2 Control, bit 3 Alt (X11 layout)
    bool isModifier = false;  // the key is itself a modifier (Shift, Control, ...)
};

struct GuiKey {
    int key = 0;
    unsigned modifiers = 0;
};

// Translates a key press; false when the program gets nothing for it
// (modifier keys, keys without a code, characters Windows-1252 lacks, and
// combinations with Alt, which stay with the window system).
bool guiTranslateKey(const GuiKeyEvent& event, GuiKey* out);

// The Windows-1252 byte (0x20..0xff) of a character, -1 when the page has
// none or the character is a control character.
int guiUnicodeToCp1252(std::uint32_t unicode);
