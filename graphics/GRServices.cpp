#include "GRServices.h"

// The text objects and the component pictures install themselves here once
// they are built; until then the framework's own stand-ins stay.
void grInstallServices() {}
