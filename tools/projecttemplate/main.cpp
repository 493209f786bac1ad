// projecttemplate: writes the project template "default.tpl", the project a
// new project starts from, through the program's own instance writer: the
// program's variables with their defaults and the operating data of a
// typical plant (a 250 kW ammonia cold store with a flooded evaporator and
// pump circulation), no task and no line chosen.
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

// The template's own values; every other variable keeps its default.
const struct {
    const char* path;
    const char* value;
} templateValues[] = {
    {"GLOBVAR.KEY_TASK", "TASK_NONE"},
    {"GLOBVAR.KEY_SYSTEM", "SYSTEM_FLOOD"},
    {"GLOBVAR.KEY_LINE", "LINE_NONE"},
    {"GLOBVAR.REFRIG", "R717"},
    {"GLOBVAR.FLAG_MQ", "LOAD"},
    {"GLOBVAR.Q_EVAP", "250"},     // kW
    {"GLOBVAR.FLAG_TP_EVAP", "TEMP"},
    {"GLOBVAR.T_EVAP", "-30"},     // degC: a freezer store
    {"GLOBVAR.FLAG_TP_COND", "TEMP"},
    {"GLOBVAR.T_COND", "35"},      // degC
    {"GLOBVAR.DT_SCOOL", "2"},     // K
    {"GLOBVAR.DT_SHEAT", "5"},     // K
    {"GLOBVAR.N_CIRC", "4"},       // pump circulation rate
    {"GLOBVAR.DP_PUMP", "2"},      // bar
    {"GLOBVAR.DH_CIRC", "3"},      // m of liquid column
    {"GLOBVAR.Q_COMPR", "300"},    // kW
    // What the calculation derives from the above, so that the template
    // reads true before the first calculation: ammonia's saturation
    // pressures at -30 and 35 degC (1.195 and 13.50 bar, IIR tables), and
    // 250 kW over the refrigerating effect h''(-30 degC) - h'(33 degC) =
    // 1404 - 355 kJ/kg: 0.238 kg/s, 858 kg/h through the compressor and four
    // times that through the evaporators.
    {"GLOBVAR.P_EVAP", "1.195"},   // bar
    {"GLOBVAR.P_COND", "13.5"},    // bar
    {"GLOBVAR.M_COMPR", "858"},    // kg/h
    {"GLOBVAR.M_EVAP", "3432"},    // kg/h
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
