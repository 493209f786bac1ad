// Stand-ins for the status strip and the operating-data sheet of the series
// page, until they land: the strip shows the four selections, the sheet a
// framed placeholder.
#pragma once

#include "GRGroup.h"

class GRHGrid;

GRHGrid* addTaskStatusStrip(GRGroup* parent);

class QVLineSheet : public GRGroup {
public:
    QVLineSheet(GRGroup* parent, int flag);
};
