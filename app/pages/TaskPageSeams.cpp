#include "TaskPageSeams.h"

#include "BVStr.h"
#include "BVVar.h"
#include "GRHGrid.h"
#include "GRRectangle.h"
#include "GRText.h"
#include "UIProp.h"

GRHGrid* addTaskStatusStrip(GRGroup* parent)
{
    GRHGrid* strip = new GRHGrid(parent, 0, 0);
    strip->setMargin(5);
    new GRRectangle(strip, 0, 0, 10, 10, UIProp::lookup(BVStr("LAMPE_WHITE")));
    for (const char* path : {"GLOBVAR.KEY_TASK", "GLOBVAR.KEY_SYSTEM", "GLOBVAR.KEY_LINE",
                             "GLOBVAR.REFRIG"}) {
        if (BVVar* var = BVVar::lookupGlobal(BVStr(path), 0)) grAddVarValue(strip, var, nullptr);
    }
    return strip;
}

QVLineSheet::QVLineSheet(GRGroup* parent, int) : GRGroup(parent, 0, 0)
{
    new GRRectangle(this, 0, 0, 400, 60, nullptr);
}
