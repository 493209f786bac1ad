// Variable-bound texts: a page of 500 of them (label, value field and unit
// of the operating-data variables, row after row) refreshed after an edit
// and laid out again on the page buffer, as every accepted edit does.
#include "BVStruct.h"
#include "BVVar.h"
#include "GRGroup.h"
#include "GRServices.h"
#include "GRText.h"
#include "GRTextObject.h"
#include "GuiDC.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

namespace {

// Rows of the plain members of GLOBVAR, cycling, until 500 texts stand.
void buildRows(GRGroup* page)
{
    BVStruct* globals = BVStruct::lookupGlobal(BVStr("GLOBVAR"));
    int texts = 0;
    for (int i = 0; texts < 500; ++i) {
        BVVar* v = globals->getFieldAt(i % globals->getFieldCount());
        if (v->classId() == BV_STRUCT) continue;
        GRGroup* row = new GRGroup(page, 10 + (texts / 150) * 330, 10 + (texts % 150) / 3 * 22);
        grAddVarLabel(row, v, nullptr);
        grAddVarEdit(row, v)->moveBy(160, 0);
        grAddVarUnit(row, v, nullptr)->moveBy(260, 0);
        texts += 3;
    }
}

// One page of 500 texts on the page buffer, for the benchmarks below.
struct TextPage {
    TextPage()
    {
        benchCatalogue();
        benchStyles();
        grInstallServices();
        grSetPageBufferDC(&buffer);
        buildRows(&page);
        page.layout();
    }
    ~TextPage() { grSetPageBufferDC(nullptr); }

    GuiMemoryDC buffer{1400, 1200};
    GRGroup page{nullptr, 0, 0};
};

// After an accepted edit: one value changed, every text refreshed, the page
// laid out again.
void BM_EditThenRefreshAndLayOutFiveHundredTexts(benchmark::State& state)
{
    TextPage texts;
    BVVar* edited = BVVar::lookupGlobal(BVStr("GLOBVAR.T_EVAP"), 1);
    const BVStr before(edited->getCValue());
    int n = 0;
    for (auto _ : state) {
        edited->setCValueNoAction(BVStr(++n % 2 ? "-12.5" : "-10"));
        GRTextObjectVar::updateAll();
        texts.page.layout();
    }
    edited->setCValueNoAction(before);
    state.counters["texts"] = GRTextObjectVar::count();
}
BENCHMARK(BM_EditThenRefreshAndLayOutFiveHundredTexts)->Unit(benchmark::kMillisecond);

// The same when every text must be measured again (the page buffer changes
// at every round): what measuring 500 texts costs.
void BM_RefreshAndMeasureFiveHundredTexts(benchmark::State& state)
{
    TextPage texts;
    GuiMemoryDC other(1400, 1200);
    int n = 0;
    for (auto _ : state) {
        grSetPageBufferDC(++n % 2 ? &other : &texts.buffer);
        GRTextObjectVar::updateAll();
        texts.page.layout();
    }
}
BENCHMARK(BM_RefreshAndMeasureFiveHundredTexts)->Unit(benchmark::kMillisecond);

}  // namespace
