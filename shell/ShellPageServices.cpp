#include "ShellPageServices.h"

ShellPageServices::~ShellPageServices() = default;

void ShellPageServices::createBuffer(int /*width*/, int /*height*/) {}

void ShellPageServices::createPages() {}

void ShellPageServices::redraw(int /*all*/) {}

bool ShellPageServices::interactionIdle() { return true; }

void ShellPageServices::keyPress(int /*key*/, unsigned /*modifiers*/) {}

namespace {
ShellPageServices* installed = nullptr;
}

ShellPageServices* shellPageServices()
{
    static ShellPageServices* standIns = new ShellPageServices;
    return installed ? installed : standIns;
}

ShellPageServices* shellSetPageServices(ShellPageServices* services)
{
    ShellPageServices* previous = shellPageServices();
    installed = services;
    return previous;
}
