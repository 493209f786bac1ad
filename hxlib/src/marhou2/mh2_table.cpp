// Routine table of the third-generation Martin-Hou model (MH2), reached by the R_ dispatch.
// Entries stay null until the model's routines are written; an R_ call that
// needs a null entry fails with "Not available" (see hxlib_models.h).

#include "hxlib_models.h"

HxModelMH2 hxModelMH2 = {};
