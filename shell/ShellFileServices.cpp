/*
 * Hands each virtual call on to the free function of the same name. One file-local slot holds the
 * instance in use, and both the getter and the setter go through it.
 */
#include "ShellFileServices.h"

#include "Preferences.h"
#include "ProjectFiles.h"
#include "ShellServiceSlot.h"

ShellFileServices::~ShellFileServices() = default;

// The leading :: is needed here and below: without it the name would find the member itself, which
// would call itself without end.
void ShellFileServices::readPreferences() { ::readPreferences(); }
void ShellFileServices::writePreferences() { ::writePreferences(); }
void ShellFileServices::writeUnitPreferences() { ::writeUnitPreferences(); }

int ShellFileServices::shellNew(const char* argument) { return ::shellNew(argument); }
int ShellFileServices::shellOpen(const char* argument) { return ::shellOpen(argument); }
int ShellFileServices::shellClose(const char* argument) { return ::shellClose(argument); }
int ShellFileServices::shellSaveWithDialog(const char* argument) { return ::shellSaveWithDialog(argument); }
int ShellFileServices::shellSave(const char* argument) { return ::shellSave(argument); }
int ShellFileServices::shellSaveAs(const char* argument) { return ::shellSaveAs(argument); }

namespace {
ShellServiceSlot<ShellFileServices> slot;
}

ShellFileServices* shellFileServices() { return slot.get(); }

ShellFileServices* shellSetFileServices(ShellFileServices* services) { return slot.set(services); }
