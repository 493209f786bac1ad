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

#include <unistd.h>

#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVMLing.h"
#include "BVUnitSeries.h"
#include "BVVar.h"
#include "app_actions.h"
#include "app_structs.h"
#include "sattable.h"
#include "tables_html.h"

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

bool writeFile(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".tmp";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) {
        std::perror(("reftables: " + temporary).c_str());
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::perror(("reftables: " + path).c_str());
        unlink(temporary.c_str());
        return false;
    }
    return true;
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
    if (!writeFile(argv[1], tablesHtml(tables, kFrom, kTo, kStep))) return 1;
    std::printf("%s: %zu refrigerants\n", argv[1], tables.size());
    return 0;
}
