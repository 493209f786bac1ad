// Variables: path lookups from the global scope, writing and showing values,
// and making variables from description lines.
#include "BVStruct.h"
#include "BVVar.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A small tree of the application's shape, made once.
void makeTree()
{
    // The initialiser of a local static runs once per process, so each benchmark can call makeTree
    // first and the lines are still parsed a single time.
    static const bool made = [] {
        BVVar::createGlobalScope();
        const char* const lines[] = {
            "* T_STRUCT BENCHVAR s_p * * * {Benchmark variables}",
            "BENCHVAR T_STRUCT CURBOX c_p * * * {Current toolboxes}",
            "BENCHVAR.CURBOX T_STRING SAFETY c_p GROUP_SAFETY * * {Safety}",
            "BENCHVAR T_DOUBLE T_EVAP s_p -10 -80 150 {Evap.temp}",
            "BENCHVAR T_ENUM KEY_TASK s_p 0 TASK_NONE;TASK_SERIES;TASK_SINGLE;TASK_SAFETY * {Task}",
            "* T_STRUCT BENCHPARSE s_p * * * {Lines made and dropped}",
        };
        // The order of the lines matters: a structure stands before the lines that name it as
        // parent, as BENCHVAR.CURBOX does before its SAFETY.
        for (const char* line : lines) BVVar::parseFromString(line);
        return true;
    }();
    (void)made;
}

void BM_LookupGlobal(benchmark::State& state)
{
    makeTree();
    // A path of three names, one of two, and one that no line above describes, so that a failed
    // lookup is measured too; hence the 3 items a round.
    const BVStr paths[] = {"BENCHVAR.CURBOX.SAFETY", "BENCHVAR.T_EVAP", "BENCHVAR.NONE"};
    for (auto _ : state)
        for (const BVStr& p : paths) benchmark::DoNotOptimize(BVVar::lookupGlobal(p, 0));
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_LookupGlobal);

void BM_SetAndShowDouble(benchmark::State& state)
{
    makeTree();
    BVVar* tEvap = BVVar::lookupGlobal("BENCHVAR.T_EVAP", 1);
    const char* const values[] = {"-10", "-9.5"};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tEvap->setCValue(values[i]));
        benchmark::DoNotOptimize(tEvap->getDisplayValue());
        // Flips between 0 and 1, so that successive rounds write different values, "-10" and then
        // "-9.5".
        i ^= 1;
    }
}
BENCHMARK(BM_SetAndShowDouble);

void BM_ParseLine(benchmark::State& state)
{
    makeTree();
    BVStruct* parent = BVStruct::lookupGlobal("BENCHPARSE");
    for (auto _ : state) {
        BVVar* made = BVVar::parseFromString("BENCHPARSE T_DOUBLE N_CIRC s_p 3.0 1 15 {Circ. rate}");
        // Dropped within the round, since the next one makes a variable of the same name under the
        // same parent.
        delete made;
    }
    benchmark::DoNotOptimize(parent->getFieldCount());
}
BENCHMARK(BM_ParseLine);

} // namespace
