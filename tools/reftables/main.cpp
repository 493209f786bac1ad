// reftables: writes the saturation tables of every refrigerant the program
// offers as one HTML page (see tools/README.md):
//
//     reftables <output file>          e.g. reftables data/refrigerant-tables.html
//
// The offered refrigerants are the choices of GLOBVAR.REFRIG, made by the
// program's own start-up steps; their properties come through the engine's
// property layer, so a model that is built when the tool runs gets its table
// and one that is not is listed as not available. The file is written beside
// its target and renamed over it. Exit status 0 on success, 1 when the list
// or the file could not be made, 2 for a wrong command line.

#include <cstdio>
#include <string>
#include <vector>

#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVMLing.h"
#include "BVUnitSeries.h"
#include "BVVar.h"
#include "app_actions.h"
#include "app_structs.h"
#include "sattable.h"
#include "tables_html.h"
#include "textfile.h"

namespace {

constexpr double kFrom = -60;
constexpr double kTo = 60;
constexpr double kStep = 5;

// The refrigerant choices of the program, in its order.
std::vector<std::string> offeredRefrigerants()
{
    BVVar::createGlobalScope();
    appInitActions();
    BVUnitSeries::createBuiltinSeries();
    appInitVarTypes();
    appInitStructs();
    std::vector<std::string> names;
    if (BVEnum* refrig = BVEnum::lookupGlobal(BVStr("GLOBVAR.REFRIG"))) {
        for (int i = 0; i < refrig->getChoiceCount(); ++i) names.emplace_back(refrig->getChoice(i));
    }
    return names;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: reftables <output file>\n");
        return 2;
    }
    const std::vector<std::string> names = offeredRefrigerants();
    if (names.empty()) {
        std::fprintf(stderr, "reftables: the program offers no refrigerant (GLOBVAR.REFRIG)\n");
        return 1;
    }
    std::vector<SatTable> tables;
    for (const std::string& name : names) {
        tables.push_back(satTable(name, kFrom, kTo, kStep));
        const SatTable& t = tables.back();
        if (t.available())
            std::printf("%-6s %-6s %s\n", t.name.c_str(), t.model.c_str(), t.libraryRow.c_str());
        else
            std::printf("%-6s %-6s not available: %s\n", t.name.c_str(), t.model.c_str(), t.message.c_str());
    }
    std::string error;
    if (!writeTextFile(argv[1], tablesHtml(tables, kFrom, kTo, kStep), error)) {
        std::fprintf(stderr, "reftables: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %zu refrigerants\n", argv[1], tables.size());
    return 0;
}
