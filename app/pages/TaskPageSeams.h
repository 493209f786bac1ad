// A stand-in for the operating-data sheet of the series page until it
// lands: a framed placeholder of its size.
#pragma once

#include "GRGroup.h"

class QVLineSheet : public GRGroup {
public:
    QVLineSheet(GRGroup* parent, int flag);
};
