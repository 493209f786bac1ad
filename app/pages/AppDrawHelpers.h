// Small builders that several pages share: the status strip that heads the
// plant pages and the task pages (task, plant, line and refrigerant at a
// glance), the logo outline, and the logo header of the left-hand columns
// with their width. Each builder makes its components in the parent group,
// which owns them from then on, and answers the new component.
#pragma once

#include <functional>
#include <vector>

class BVVar;
class GRComp;
class GRGroup;
class GRHGrid;
class GRFrameGroup;
class GRPoly;
class GRText;

// The width of the left-hand columns: the page split 150 less twice the two
// layout margins of 2, less 4.
extern const int appColumnWidth;

// The widest a page's right-hand canvas shows in the window as it is now:
// from the page split to the pane's right edge (1000 pixels without a
// window), less the canvas's inset of 2 on either side and the pane's
// vertical scroll bar.
int appWidestPageView();
// The width left on that view right of the component's origin; the
// component is not laid out for it (its box is not asked for).
int appRoomOnPage(const GRComp* comp);

// Fits a laid-out row to the room on the page (appRoomOnPage): while the row
// is wider, the widest of the texts still on one line and wider than
// `narrowest` is broken into lines (GRText::setWrapWidth) by the excess, but
// not narrower than `narrowest`, and the row laid out again. The row's own
// layout is not called (a row may call this from its layout).
void appFitRowToPage(GRHGrid* row, const std::vector<GRText*>& texts, int narrowest);

// The same for any laid-out component, whose width (from its origin)
// `width` tells; `relayout` lays it out again after a text was broken.
void appFitToPage(const GRComp* comp, const std::function<int()>& width, const std::vector<GRText*>& texts,
                  int narrowest, const std::function<void()>& relayout);

// A row at (0, 0) in the parent with margins 5: a 10 x 10 square in
// "LAMPE_WHITE", then the values of GLOBVAR.KEY_TASK, KEY_SYSTEM, KEY_LINE
// and REFRIG, each while the variable exists. Where the row would reach past
// appWidestPageView(), its longest value goes on in a second line.
GRHGrid* addTaskStatusStrip(GRGroup* parent);

// The value of the variable in the font "H3" on a "BLUE_LABEL" ornament at
// (0, 0) in the parent, following the variable; null (nothing made) for a
// null variable.
GRText* appAddStatusValue(GRGroup* parent, BVVar* variable);

// The program's logo as a closed polygon in the named property, normalised
// and scaled to the width keeping its proportions.
GRPoly* grAddLogoOutline(GRGroup* parent, const char* propertyName, int width);

// The logo in "WHITE" on a "RED" frame at (0, 0) in the parent, the logo
// scaled to the width less 4 (the frame adds its margin around it).
GRFrameGroup* appAddLogoHeader(GRGroup* parent, int width);

// The logo's points, x and y in turn, y upwards, ended by a negative x.
extern const double appLogoPoints[];
