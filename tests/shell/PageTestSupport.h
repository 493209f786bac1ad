// Shared by the tests of pages, canvases, bindings and feedback: each runs in
// a started shell (ShellTestSupport.h), whose headless pane is 1000 x 700.
#pragma once

#include "ShellTestSupport.h"

#include "GRCanvas.h"
#include "GRPage.h"

#include "GRRectangle.h"
#include "UIProp.h"
#include "UIStyle.h"

#include "GoldenImage.h"
#include "GuiCanvasPane.h"
#include "GuiDC.h"

#include "app_actions.h"

#include "BVAction.h"

#include <string>
#include <vector>

const std::string kShellGolden = std::string(VELOMAR_TEST_DATA_DIR) + "/golden";

// A named action that writes "NAME(argument)" into the log, followed by
// what `also` tells at that moment.
inline BVAction* recordingAction(const char* name, std::vector<std::string>& log,
                                 std::function<std::string()> also = {})
{
    const std::string own = name;
    return new BVAction(name, name, [&log, own, also](const char* argument) {
        log.push_back(own + "(" + (argument ? argument : "null") + ")" + (also ? " " + also() : ""));
        return 0;
    });
}

// The application's actions record themselves the same way.
class RecordingAppActions : public AppActionHandlers {
public:
    RecordingAppActions(std::vector<std::string>& log, std::function<std::string()> also = {})
        : log_(log), also_(std::move(also)), previous_(app_set_action_handlers(this))
    {
    }
    ~RecordingAppActions() override { app_set_action_handlers(previous_); }
    int handle(AppActionId id, const char* argument) override
    {
        log_.push_back(std::string(app_action_defs[id].name) + "(" + (argument ? argument : "null") +
                       ")" + (also_ ? " " + also_() : ""));
        return 0;
    }

private:
    std::vector<std::string>& log_;
    std::function<std::string()> also_;
    AppActionHandlers* previous_;
};

inline std::string currentPageName()
{
    GRPage* page = GRPage::getCurrent();
    return page ? page->getName() : "none";
}

// A style whose fill tells the state: grey normal, yellow highlighted, red
// pressed; black outline.
inline UIProp* stateStyle()
{
    UIProp* prop = UIProp::define("TEST_STATES", 0, 0, "BLACK", "LAMPE_GRAY", "");
    UIProp::define("TEST_STATES", 0, 1, "BLACK", "LAMPE_YELLOW", "");
    UIProp::define("TEST_STATES", 0, 2, "BLACK", "LAMPE_RED", "");
    return prop;
}

inline GuiColor namedColor(const char* name)
{
    UIColor* color = UIColor::lookup(BVStr(name));
    return color ? color->getGuiColor() : GuiColor(1, 2, 3);
}

inline std::string colorText(const GuiColor& c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

inline GuiCanvasPane* pane() { return GRPage::getPane(); }
inline GuiDC* screen() { return GRPage::getScreenDC(); }
inline GuiDC* pageBuffer() { return GRPage::getBufferDC(); }

// The pixel of the screen (or another context) as "r,g,b".
inline std::string pixel(GuiDC* dc, int x, int y) { return colorText(pixelAt(*dc, x, y)); }
