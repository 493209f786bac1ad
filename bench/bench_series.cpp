// The series page with a calculated 20-element wet suction line of a pump-
// circulation ammonia plant: every paint lays the page out again (status
// strip, operating-data sheet, symbols, names, seven result rows and the
// load bars made from the list) and draws it into a page-sized context.
#include <benchmark/benchmark.h>

#include <memory>

#include "BVAction.h"
#include "BVFil.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "GRBinding.h"
#include "GRCanvas.h"
#include "GRComp.h"
#include "GRLayoutReader.h"
#include "GRServices.h"
#include "GuiDC.h"
#include "QVCompListTable.h"
#include "bench_support.h"
#include "calc_run.h"
#include "comp_db.h"
#include "list_store.h"

namespace {

struct SeriesPage {
    QVListStore* store = nullptr;
    QVCompListTable* table = nullptr;
    std::unique_ptr<GuiMemoryDC> dc;
};

// Made once and kept, as the program keeps its page.
SeriesPage& seriesPage()
{
    static SeriesPage page = [] {
        SeriesPage made;
        benchStyles();
        grInstallServices();
        shellInstallBindingHooks();
        // The shell's help action, which every binding names for its popup.
        if (!BVAction::lookup("ACTION_HOTHELP"))
            new BVAction("ACTION_HOTHELP", "Help on hot item", [](const char*) { return 0; });
        const double size = benchWetSuctionSetUp();
        static BVFil flg("FILE_FLG", 1, "layout", ".flg", "File with BRIV graphics");
        BVFil::setDirectory(1, VELOMAR_DATA_DIR);
        GRGroup scratch(nullptr, 0, 0);
        for (const char* name : {"pencase", "toolbox", "comp"}) grParseIntoGRGroup(&scratch, name, nullptr);

        made.store = new QVListStore();
        BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
        BVStruct* model =
            BVStruct::cast(templ->copyVar(BVVar::getGlobalScope(), BVStr("BENCH_SERIES_MODEL")));
        for (const BenchElement& e : kBenchWetLine) {
            if (QVCompSize* best = QVCompType::getBestOnSize(e.type, size))
                QVCompType::assignStruct(best->getName(), model);
            BVStruct* s = made.store->insertComponent(model, 99);
            if (s && e.length) s->lookupField(BVStr("TUBELEN"), 1)->setCValue(BVStr(e.length));
        }
        calc_run(1);
        made.dc = std::make_unique<GuiMemoryDC>(CANVAS_BUFFER_WIDTH, CANVAS_BUFFER_HEIGHT);
        grSetPageBufferDC(made.dc.get());
        made.table = new QVCompListTable(GRCanvas::getOrCreate("SERIES"), 0, 0);
        made.table->refresh(0);
        return made;
    }();
    return page;
}

void BM_SeriesPageLayoutAndDraw20(benchmark::State& state)
{
    SeriesPage& page = seriesPage();
    for (auto _ : state) {
        page.dc->clear();
        page.table->draw(page.dc.get());
    }
    state.counters["components"] = page.table->count();
}
BENCHMARK(BM_SeriesPageLayoutAndDraw20)->Unit(benchmark::kMillisecond);

}  // namespace
