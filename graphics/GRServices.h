// The graphics layer's services to the framework (the registry of the text
// objects bound to variables, the component pictures), installed once by
// the program's set-up.
#pragma once

void grInstallServices();
