// The application's action handlers: the selection of task, plant system and
// line, the component panel's edit, Ok and Cancel, the series list's adapt
// and delete, the single task's type and basis, the palette's group and task
// changes, the report and its printing, and the recalculation's touch
// (AppDriver.h). The role switches of the operating data and the size
// copies are the calculation's own handlers (app_actions.h), kept as they are.
//
// Selection handlers take a key, "CURRENT" (the present value) or "PREV"
// (the value before their last selection).
#pragma once

#include "app_actions.h"

class AppPageActionHandlers : public AppActionHandlers {
public:
    int handle(AppActionId id, const char* argument) override;
};

// Installs the application's handlers (once the program runs they stay).
void appInstallActionHandlers();
