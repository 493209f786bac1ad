/*
 * Draws the text through the base class, then derives two independent flags from the component
 * database and the global variables. The box is fetched only when a flag calls for a stroke.
 */
#include "QVPaletteText.h"

#include "BVStruct.h"
#include "BVVar.h"
#include "GuiDC.h"
#include "comp_db.h"

void QVPaletteText::draw(GuiDC* dc)
{
    if (!dc || getMode() != 0) return;
    GRText::draw(dc);
    QVBase* base = QVBase::global();
    if (!base) return;

    const BVStr id(getText());
    const char* mark = base->getLineText(id.getCValue());
    // Any non-empty mark prevents the cross; its wording is not shown.
    if (!mark && !base->isValveType(id.getCValue())) mark = "THIS_IS_A_PIPE";
    const char* task = BVVar::lookupValue(BVStr("GLOBVAR.KEY_TASK"));
    // This comes last so that the safety task overrides an empty or missing line entry.
    if (task && BVStr(task) == "TASK_SAFETY") mark = "SAFETY_IS_CHOSEN";
    const bool offLine = !mark || !*mark;

    const char* refrigerant = nullptr;
    if (BVStruct* globals = BVStruct::lookupGlobal(BVStr("GLOBVAR"))) {
        if (BVVar* field = globals->lookupField(BVStr("REFRIG"), 0)) refrigerant = field->getCValue();
    }
    const bool unsuited = base->typeFitsRefrigerant(refrigerant, id.getCValue()) == 0;

    int x1, y1, x2, y2;
    if ((!offLine && !unsuited) || !getAbsBBox(x1, y1, x2, y2)) return;
    const GuiPen previous = dc->getPen();
    dc->setPen(GuiPen(GuiColor(255, 0, 0), 1, GUI_PEN_SOLID));
    if (offLine) {
        dc->drawLine(x1, y1, x2, y2);
        dc->drawLine(x1, y2, x2, y1);
    }
    // After a cross this repeats its rising stroke, so both conditions together look like the
    // cross alone.
    if (unsuited) dc->drawLine(x1, y2, x2, y1);
    dc->setPen(previous);
}
