// Shared by the style tests: the default styles made once per process, and a
// context that records what the styles hand to it.
#pragma once

#include "GuiDC.h"
#include "UIProp.h"

#include <vector>

inline void ensureDefaultStyles()
{
    static bool made = false;
    if (!made) {
        uiCreateDefaultStyles();
        made = true;
    }
}

class RecordingDC : public GuiMemoryDC {
public:
    RecordingDC() : GuiMemoryDC(8, 8) {}
    void setPen(const GuiPen& pen) override
    {
        calls.push_back("pen");
        GuiMemoryDC::setPen(pen);
    }
    void setBrush(const GuiBrush& brush) override
    {
        calls.push_back("brush");
        GuiMemoryDC::setBrush(brush);
    }
    void setBackgroundColor(const GuiColor& color) override
    {
        calls.push_back("background");
        GuiMemoryDC::setBackgroundColor(color);
    }
    std::vector<std::string> calls;
};
