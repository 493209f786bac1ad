// The program's entry: the window layer's entry starts the kit and calls the
// shell's AppMain; the program then ends with the shell's status.
#include "GuiGtk.h"
#include "ShellStart.h"

int main(int argc, char** argv) { return shellExitStatus(guiMain(argc, argv)); }
