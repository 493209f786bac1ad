// The result report of a single component type of 30 sizes: one layout of
// its first page, which rebuilds every data section and all 30 component
// sections, as every layout of the report does.
#include <benchmark/benchmark.h>

#include <string>

#include "BVStr.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "GRCanvas.h"
#include "GuiDC.h"
#include "QVReportCanvas.h"
#include "ShellResources.h"
#include "bench_support.h"
#include "comp_size.h"
#include "list_store.h"

namespace {

constexpr int kSizes = 30;
const char* const kType = "E-REDUCER";

void BM_ReportLayoutSingleType30(benchmark::State& state)
{
    benchCatalogue();
    benchStyles();
    benchShellServices();
    if (!BVStruct::lookupGlobal(BVStr("_BRIV"))) shellDefineStructs();
    benchFileKind("FILE_INP", 3, "", ".zel");
    GuiMemoryDC measure(CANVAS_BUFFER_WIDTH, CANVAS_BUFFER_HEIGHT);
    grSetPageBufferDC(&measure);
    BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"), 1)->setCValueNoAction(BVStr("TASK_SINGLE"));

    // The single task's list of the first 30 sizes of the type.
    BenchStore store;
    static BVStruct* model = BVStruct::cast(BVStruct::lookupGlobal(BVStr("THESTRUCT"))
                                                ->copyVar(BVVar::getGlobalScope(), BVStr("BENCH_REPORT_MODEL")));
    const BVHashList<QVCompSize>& sizes = QVCompSize::getRegistry();
    int listed = 0;
    for (int i = 0; i < sizes.count() && listed < kSizes; ++i) {
        const char* type = sizes.getAt(i)->getCompValue("TYPEID");
        if (!type || std::string(type) != kType) continue;
        model->lookupField(BVStr("KOMPID"), 1)->setCValueNoAction(BVStr(sizes.getAt(i)->getName()));
        if (BVStruct* s = store.list(model)) {
            s->lookupField(BVStr("ERR"), 1)->setCValueNoAction(BVStr("0"));
            ++listed;
        }
    }
    {
        QVReportCanvas report("REPORT_BENCH");
        report.showPage(0);
        for (auto _ : state) report.layout();
        state.counters["components"] = report.reportedStructs().count();
        state.counters["pages"] = report.pageCount();
    }
    grSetPageBufferDC(nullptr);
}
BENCHMARK(BM_ReportLayoutSingleType30)->Unit(benchmark::kMillisecond);

}  // namespace
