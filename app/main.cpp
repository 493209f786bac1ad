// The program's entry: the application is installed, the window layer's
// entry starts the kit and calls the shell's AppMain; the program then ends
// with the shell's status, its component types released.
#include "AppStart.h"
#include "GuiGtk.h"
#include "ShellStart.h"

int main(int argc, char** argv)
{
    static VelomarApplication application;
    shellSetApplication(&application);
    const int status = shellExitStatus(guiMain(argc, argv));
    appRelease();
    return status;
}
