// Routine table of the cubic PRSV1 model, reached by the R_ dispatch.
// Entries stay null until the model's routines are written; an R_ call that
// needs a null entry fails with "Not available" (see hxlib_models.h).

#include "hxlib_models.h"

HxModelPRSV1 hxModelPRSV1 = {};
