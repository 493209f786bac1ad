#include "ShellFileServices.h"

ShellFileServices::~ShellFileServices() = default;

void ShellFileServices::readPreferences() {}
void ShellFileServices::writePreferences() {}
void ShellFileServices::writeUnitPreferences() {}

int ShellFileServices::shellNew(const char* /*argument*/) { return 0; }
int ShellFileServices::shellOpen(const char* /*argument*/) { return 0; }
int ShellFileServices::shellClose(const char* /*argument*/) { return 0; }
int ShellFileServices::shellSaveWithDialog(const char* /*argument*/) { return 0; }
int ShellFileServices::shellSave(const char* /*argument*/) { return 0; }
int ShellFileServices::shellSaveAs(const char* /*argument*/) { return 0; }

namespace {
ShellFileServices* installed = nullptr;
}

ShellFileServices* shellFileServices()
{
    static ShellFileServices* standIns = new ShellFileServices;
    return installed ? installed : standIns;
}

ShellFileServices* shellSetFileServices(ShellFileServices* services)
{
    ShellFileServices* previous = shellFileServices();
    installed = services;
    return previous;
}
