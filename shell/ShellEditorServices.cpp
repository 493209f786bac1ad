#include "ShellEditorServices.h"

#include "ShellServiceSlot.h"

ShellEditorServices::~ShellEditorServices() = default;

void ShellEditorServices::extendArea(GRCanvas* /*canvas*/, int& /*x0*/, int& /*y0*/, int& /*x1*/,
                                     int& /*y1*/)
{
}

void ShellEditorServices::drawOpenEditor() {}

void ShellEditorServices::startEdit(GRCanvas* /*canvas*/, BVVar* /*variable*/, int /*x*/, int /*y*/,
                                    int /*width*/, GRBinding* /*binding*/)
{
}

namespace {
ShellServiceSlot<ShellEditorServices> slot;
}

ShellEditorServices* shellEditorServices() { return slot.get(); }

ShellEditorServices* shellSetEditorServices(ShellEditorServices* services) { return slot.set(services); }
