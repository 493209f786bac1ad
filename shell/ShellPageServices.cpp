#include "ShellPageServices.h"

#include "ShellServiceSlot.h"

ShellPageServices::~ShellPageServices() = default;

void ShellPageServices::createBuffer(int /*width*/, int /*height*/) {}

void ShellPageServices::createPages() {}

void ShellPageServices::redraw(int /*all*/) {}

void ShellPageServices::showPage(const char* /*name*/, int /*touch*/) {}

bool ShellPageServices::interactionIdle() { return true; }

void ShellPageServices::keyPress(int /*key*/, unsigned /*modifiers*/) {}

namespace {
ShellServiceSlot<ShellPageServices> slot;
}

ShellPageServices* shellPageServices() { return slot.get(); }

ShellPageServices* shellSetPageServices(ShellPageServices* services) { return slot.set(services); }
