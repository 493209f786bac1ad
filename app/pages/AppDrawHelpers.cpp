#include "AppDrawHelpers.h"

#include "BVStr.h"
#include "BVVar.h"
#include "GRHGrid.h"
#include "GRNamed.h"
#include "GRPage.h"
#include "GRPoly.h"
#include "GRRectangle.h"
#include "GRText.h"
#include "GRTextObject.h"
#include "UIProp.h"
#include "UIStyle.h"

#include "GuiCanvasPane.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// Page split 150, two margins of 2 on both sides, and 4.
const int appColumnWidth = 150 - 2 * (2 + 2) - 4;

// A "V" of two arms meeting at a flat foot, the arms cut square at the top;
// the outline is widened 1.7 times when it is drawn.
const double appLogoPoints[] = {
    0.00, 0.60,  0.20, 0.60,  0.50, 0.16,  0.80, 0.60,  1.00, 0.60,
    0.62, 0.00,  0.38, 0.00,  -1.0, -1.0,
};

// The pane's vertical scroll bar covers this much of a canvas's right edge.
constexpr int kScrollBarWidth = 14;
// The window's width at start, for pages laid out without a window.
constexpr int kStartWidth = 1000;

int appWidestPageView()
{
    const GuiCanvasPane* pane = GRPage::getPane();
    const int room = pane && pane->roomWidth() > 0 ? pane->roomWidth() : kStartWidth;
    return room - PAGE_SPLIT - 2 * 2 - kScrollBarWidth;
}

int appRoomOnPage(const GRComp* comp)
{
    int x = 0, y = 0;
    comp->getAbsOrigin(x, y);
    return appWidestPageView() - x;
}

void appFitToPage(const GRComp* comp, const std::function<int()>& width, const std::vector<GRText*>& texts,
                  int narrowest, const std::function<void()>& relayout)
{
    const int room = appRoomOnPage(comp);
    for (int excess = width() - room; excess > 0; excess = width() - room) {
        GRText* widest = nullptr;
        int widestWidth = 0;
        for (GRText* text : texts) {
            int w, h, d;
            text->getTextObject()->getExtent(w, h, d);
            if (text->getWrapWidth() == 0 && w > widestWidth) widest = text, widestWidth = w;
        }
        if (!widest || widestWidth <= narrowest) break;
        widest->setWrapWidth(std::max(narrowest, widestWidth - excess));
        relayout();
    }
}

void appFitRowToPage(GRHGrid* row, const std::vector<GRText*>& texts, int narrowest)
{
    const auto width = [row] {
        int w = 0;
        for (int i = 0; i < row->count(); ++i) w += row->getColumnWidth(i);
        return w;
    };
    appFitToPage(row, width, texts, narrowest, [row] { row->GRHGrid::layout(); });
}

namespace {

// A status value is not broken into lines narrower than this.
constexpr int kNarrowestStatus = 100;

class TaskStatusStrip : public GRHGrid {
public:
    using GRHGrid::GRHGrid;

    int layout() override
    {
        std::vector<GRText*> values;
        for (int i = 0; i < count(); ++i) {
            if (auto* value = dynamic_cast<GRText*>(getComp(i))) {
                value->setWrapWidth(0);
                values.push_back(value);
            }
        }
        const int changed = GRHGrid::layout();
        appFitRowToPage(this, values, kNarrowestStatus);
        return changed;
    }
};

}  // namespace

GRHGrid* addTaskStatusStrip(GRGroup* parent)
{
    auto* strip = new TaskStatusStrip(parent, 0, 0);
    strip->setMargin(5);
    new GRRectangle(strip, 0, 0, 10, 10, UIProp::lookup(BVStr("LAMPE_WHITE")));
    for (const char* path :
         {"GLOBVAR.KEY_TASK", "GLOBVAR.KEY_SYSTEM", "GLOBVAR.KEY_LINE", "GLOBVAR.REFRIG"})
        appAddStatusValue(strip, BVVar::lookupGlobal(BVStr(path), 0));
    return strip;
}

GRText* appAddStatusValue(GRGroup* parent, BVVar* variable)
{
    if (!variable) return nullptr;
    GRTextObjectVar* value = GRTextObjectVar::createValue(variable, UIFont::lookup(BVStr("H3")));
    return new GRTextOrnamented(parent, 0, 0, UIProp::lookup(BVStr("BLUE_LABEL")), value);
}

GRPoly* grAddLogoOutline(GRGroup* parent, const char* propertyName, int width)
{
    auto* logo = new GRPoly(parent, 100, UIProp::lookup(BVStr(propertyName ? propertyName : "")));
    for (const double* p = appLogoPoints; p[0] >= 0; p += 2)
        logo->addPoint(static_cast<int>(std::floor(p[0] * 100 * 1.7 + 0.5)),
                       static_cast<int>(std::floor(-p[1] * 100 + 0.5)));
    logo->close();
    // Normalised: the outline's box starts at the origin (y grows downwards,
    // so the points lie above it until moved).
    int x1, y1, x2, y2;
    if (logo->getLocalBBox(x1, y1, x2, y2)) logo->moveBy(-x1, -y1);
    logo->irrevScaleToWidth(width);
    return logo;
}

GRFrameGroup* appAddLogoHeader(GRGroup* parent, int width)
{
    auto* frame = new GRFrameGroup(parent, 0, 0, UIProp::lookup(BVStr("RED")), 0);
    grAddLogoOutline(frame, "WHITE", width - 4);
    frame->normalise();
    return frame;
}
