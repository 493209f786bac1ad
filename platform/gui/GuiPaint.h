// "Process pending window messages": shows the pending drawing of every pane
// now, for instance a status text and a lamp before a long calculation. It
// dispatches nothing: input and ticks that arrive meanwhile are delivered in
// order after the running handler has returned.
#pragma once

void guiProcessPendingPaint();
