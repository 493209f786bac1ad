// projecttemplate: writes the project template "default.tpl", the project a
// new project starts from, through the program's own instance writer: every
// variable with its own default, so that New starts from what the first
// start shows (no task, the flooded evaporator with pump circulation, no
// line, R717, 10 kW at -10 / +25 degC).
//
//     projecttemplate <path of default.tpl>
#include "InstanceFile.h"
#include "ShellResources.h"

#include "app_actions.h"
#include "app_structs.h"

#include "BVStruct.h"
#include "BVUnitSeries.h"
#include "BVVar.h"
#include "BVVarType.h"

#include "textfile.h"

#include <cstdio>
#include <string>

namespace {

// What a new project starts with, named here although it is what the
// variables' own defaults give.
const struct {
    const char* path;
    const char* value;
} templateValues[] = {
    {"GLOBVAR.KEY_TASK", "TASK_NONE"},
    {"GLOBVAR.KEY_SYSTEM", "SYSTEM_FLOOD"},
    {"GLOBVAR.KEY_LINE", "LINE_NONE"},
    {"GLOBVAR.REFRIG", "R717"},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: projecttemplate <path of default.tpl>\n");
        return 2;
    }
    BVVarType::createBuiltinTypes();
    BVVar::createGlobalScope();
    rsrcInitActionsAndFiles();
    appInitActions();
    BVUnitSeries::createBuiltinSeries();
    appInitVarTypes();
    appInitStructs();
    shellDefineStructs();

    for (const auto& entry : templateValues) {
        BVVar* variable = BVVar::lookupGlobal(BVStr(entry.path), 1);
        if (!variable || variable->setCValue(BVStr(entry.value)) != 0) {
            std::fprintf(stderr, "projecttemplate: cannot set %s to %s\n", entry.path, entry.value);
            return 1;
        }
    }

    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&text, &size);
    if (!stream) return 1;
    writeInstance(stream, BVVar::getGlobalScope(), 0);
    std::fclose(stream);
    const std::string content(text, size);
    std::free(text);

    std::string error;
    if (!writeTextFile(argv[1], content, error)) {
        std::fprintf(stderr, "projecttemplate: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
