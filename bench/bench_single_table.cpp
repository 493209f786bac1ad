// The single-component table's rebuild (run at every layout of its page, and
// twice by every recalculation of the single task) for a tube of 15 sizes:
// the size choices, the type header, a result table of 15 lines with their
// value texts and bindings, the figure read from its layout file, the option
// row, and the table's layout with the texts measured.
#include "BVFil.h"
#include "BVStr.h"
#include "BVVar.h"
#include "GRComp.h"
#include "GRGroup.h"
#include "GuiDC.h"
#include "QVSingleTable.h"
#include "bench_support.h"
#include "list_store.h"

#include <benchmark/benchmark.h>

namespace {

void setValue(const char* path, const char* text)
{
    BVVar::lookupGlobal(BVStr(path), 1)->setCValueNoAction(BVStr(text));
}

void BM_SingleTableRebuild15Sizes(benchmark::State& state)
{
    benchShippedSymbols();
    benchCatalogue();
    benchShellServices();
    // The figure's layout file is read at every rebuild.
    BVFil::setDirectory(1, VELOMAR_DATA_DIR);
    GuiMemoryDC page(1400, 1200);
    grSetPageBufferDC(&page);

    QVListStore store;
    setValue("GLOBVAR.KEY_TASK", "TASK_SINGLE");
    setValue("GLOBVAR.KEY_LINE", "LINE_SUCTION_DRY");
    setValue("SINGLEVAR.KEY_SNGLTY", "TUBH");
    setValue("SINGLEVAR.KEY_BASED", "BASE_DN");
    store.GenerateSingle();
    QVStructArr* list = QVListStore::getStructArr();
    {
        QVSingleTable table(nullptr, 10, 10);
        for (auto _ : state) table.layout();
        state.counters["rows"] = list ? list->count() : 0;
        if (!list || list->count() != 15) state.SkipWithError("the tube has not 15 sizes");
    }
    store.clearStructArrs();
    grSetPageBufferDC(nullptr);
}

}  // namespace

BENCHMARK(BM_SingleTableRebuild15Sizes)->Unit(benchmark::kMillisecond);
