// The graphics layer's services to the framework, installed once by the
// program's set-up (right after the default styles) and once by every test
// process that uses them; later calls change nothing.
//
// Installed: the registry of variable-bound texts, so that a variable being
// destroyed lets go of the texts that show it. It is never destroyed, so a
// variable destroyed at exit never reaches a destroyed registry.
//
// Installed too: the pictures of the component types (GRCompPictures), so
// that the component database draws its icons, symbols and figures from the
// named groups and layout files read before it is built.
#pragma once

void grInstallServices();
