// The point and segment buffers that polygons, polylines and chamfered
// rectangles hand to a drawing context. One of each, shared, grown to the
// largest drawing asked for and never shrunk: after the first drawings no
// drawing allocates, and a polygon of any size is drawn whole. A buffer is
// valid until the next request of the same kind (drawing is one thread).
#pragma once

#include "GuiDC.h"

// Room for at least n points / segments.
GuiPoint* grPointBuffer(int n);
GuiLine* grLineBuffer(int n);
