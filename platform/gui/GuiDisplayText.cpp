/*
 * Validates the whole text to choose its encoding; null gives an empty string.
 */
#include "GuiDisplayText.h"

#include "GuiText.h"

#include <glib.h>

std::string guiToDisplay(const char* text)
{
    if (!text)
        return std::string();
    if (g_utf8_validate(text, -1, nullptr))
        return text;
    return cp1252ToUtf8(text);
}
