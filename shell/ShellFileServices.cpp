#include "ShellFileServices.h"

#include "ShellServiceSlot.h"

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
ShellServiceSlot<ShellFileServices> slot;
}

ShellFileServices* shellFileServices() { return slot.get(); }

ShellFileServices* shellSetFileServices(ShellFileServices* services) { return slot.set(services); }
