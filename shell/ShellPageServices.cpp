#include "ShellPageServices.h"

#include "GRPage.h"
#include "ShellServiceSlot.h"

ShellPageServices::~ShellPageServices() = default;

void ShellPageServices::createBuffer(int width, int height) { GRPage::createBuffer(width, height); }

void ShellPageServices::createPages() { shellCreatePages(); }

void ShellPageServices::redraw(int all) { GRPage::redraw(all); }

void ShellPageServices::showPage(const char* name, int touch) { GRPage::showPage(name, touch); }

bool ShellPageServices::interactionIdle() { return true; }

void ShellPageServices::keyPress(int /*key*/, unsigned /*modifiers*/) {}

namespace {
ShellServiceSlot<ShellPageServices> slot;
}

ShellPageServices* shellPageServices() { return slot.get(); }

ShellPageServices* shellSetPageServices(ShellPageServices* services) { return slot.set(services); }
