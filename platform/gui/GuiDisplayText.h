// Texts on their way to the window system. The program's texts are
// Windows-1252 bytes; the window system takes UTF-8. A text that is valid
// UTF-8 as a whole (every plain ASCII text is) is shown as it is; any other
// is converted from Windows-1252. File paths never pass through here: Linux
// file names are bytes.
#pragma once

#include <string>

std::string guiToDisplay(const char* text);
inline std::string guiToDisplay(const std::string& text) { return guiToDisplay(text.c_str()); }
