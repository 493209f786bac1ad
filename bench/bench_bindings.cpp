// A page whose fields are rebuilt at every layout, as the single-component
// page is (about 190 bindings each time): the old fields go, new ones with
// their bindings are made, and the canvas collects its bindings anew, which
// frees the dead bindings nothing holds any more. The counters tell how many
// bindings the page has registered and how many dead ones are kept after the run.
#include <benchmark/benchmark.h>

#include "BVAction.h"
#include "GRBinding.h"
#include "GRCanvas.h"
#include "GRGroup.h"
#include "GRRectangle.h"
#include "bench_support.h"

namespace {

void rebuildFields(GRGroup* sheet, BVAction* action, int fields)
{
    sheet->deleteAll();
    for (int i = 0; i < fields; ++i) {
        auto* field = new GRRectangle(sheet, 10 + 100 * (i % 10), 10 + 25 * (i / 10), 100 + 100 * (i % 10),
                                      30 + 25 * (i / 10), nullptr);
        new GRBindingButton(field, action, "field");
    }
}

void BM_PageRebuildAndCollectBindings(benchmark::State& state)
{
    benchStyles();
    benchShellServices();
    static BVAction* action = new BVAction("BENCH_FIELD", "Field", [](const char*) { return 0; });
    GRCanvas* canvas = GRCanvas::getOrCreate("BENCH_BINDINGS");
    auto* sheet = new GRGroup(canvas, 0, 0);
    const int fields = static_cast<int>(state.range(0));
    const int registeredBefore = GRBinding::registeredCount();
    for (auto _ : state) {
        rebuildFields(sheet, action, fields);
        GRBinding::collectForCanvas(canvas);
    }
    state.SetItemsProcessed(state.iterations() * fields);
    state.counters["registered"] = GRBinding::registeredCount() - registeredBefore;
    state.counters["dead"] = GRBinding::deadCount();
    delete sheet;
    GRBinding::collectForCanvas(canvas);
}
BENCHMARK(BM_PageRebuildAndCollectBindings)->Arg(190)->Unit(benchmark::kMicrosecond);

} // namespace
