// What the MH0 module uses of the property library: the state words, the
// routine-entry and error machinery, the root finder and the extrapolation.
#pragma once

#include "hxlib_core.h"
