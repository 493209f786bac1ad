// Routine table of the second-generation Martin-Hou model (MH1), reached by the R_ dispatch.
// Entries stay null until the model's routines are written; an R_ call that
// needs a null entry fails with "Not available" (see hxlib_models.h).

#include "hxlib_models.h"

HxModelMH1 hxModelMH1 = {};
