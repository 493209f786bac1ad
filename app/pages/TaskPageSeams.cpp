/*
 * Fills the sheet with a single unstyled 400 by 60 rectangle; the flag is ignored.
 */
#include "TaskPageSeams.h"

#include "GRRectangle.h"

QVLineSheet::QVLineSheet(GRGroup* parent, int) : GRGroup(parent, 0, 0)
{
    new GRRectangle(this, 0, 0, 400, 60, nullptr);
}
