// The result report of a single component type of 30 sizes: one layout of
// its first page, which rebuilds every data section and all 30 component
// sections, as every layout of the report does.
#include <benchmark/benchmark.h>

#include <string>

#include "BVAction.h"
#include "BVFil.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "GRBinding.h"
#include "GRPage.h"
#include "QVReportCanvas.h"
#include "ShellResources.h"
#include "bench_support.h"
#include "comp_size.h"
#include "list_store.h"

namespace {

constexpr int kSizes = 30;
const char* const kType = "E-REDUCER";

// The single task's list of the first 30 sizes of the type, in a store kept
// for the run, and the report canvas over it.
QVReportCanvas& reportOfSingleType()
{
    static QVReportCanvas* report = [] {
        benchCatalogue();
        benchStyles();
        shellInstallBindingHooks();
        GRPage::createBuffer();
        if (!BVStruct::lookupGlobal(BVStr("_BRIV"))) shellDefineStructs();
        static BVFil input("FILE_INP", 3, "", ".zel", "Input file");
        if (!BVAction::lookup("ACTION_HOTHELP"))
            new BVAction("ACTION_HOTHELP", "Help on hot item", [](const char*) { return 0; });
        BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"), 1)->setCValueNoAction(BVStr("TASK_SINGLE"));
        auto* store = new QVListStore();
        BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
        BVStruct* model = BVStruct::cast(templ->copyVar(BVVar::getGlobalScope(), BVStr("BENCH_REPORT_MODEL")));
        const BVHashList<QVCompSize>& sizes = QVCompSize::getRegistry();
        int listed = 0;
        for (int i = 0; i < sizes.count() && listed < kSizes; ++i) {
            const char* type = sizes.getAt(i)->getCompValue("TYPEID");
            if (!type || std::string(type) != kType) continue;
            model->lookupField(BVStr("KOMPID"), 1)->setCValueNoAction(BVStr(sizes.getAt(i)->getName()));
            if (BVStruct* s = store->insertComponent(model, 999)) {
                s->lookupField(BVStr("ERR"), 1)->setCValueNoAction(BVStr("0"));
                ++listed;
            }
        }
        auto* made = new QVReportCanvas("REPORT_BENCH");
        made->showPage(0);
        return made;
    }();
    return *report;
}

void BM_ReportLayoutSingleType30(benchmark::State& state)
{
    QVReportCanvas& report = reportOfSingleType();
    for (auto _ : state) report.layout();
    state.counters["components"] = report.reportedStructs().count();
    state.counters["pages"] = report.pageCount();
}
BENCHMARK(BM_ReportLayoutSingleType30)->Unit(benchmark::kMillisecond);

}  // namespace
