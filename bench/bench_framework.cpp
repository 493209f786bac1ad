// Text and number conversions and container growth of the framework core.
#include "BVHashList.h"
#include "BVHashTable.h"
#include "BVList.h"
#include "BVStr.h"
#include "BVUtil.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_StrToInt(benchmark::State& state)
{
    // One text ends in a letter and two have leading zeros, so the mean covers more than plain
    // digits.
    const char* texts[] = {"42", "-0007", "1999999999", "12x", "0010"};
    int status = 0;
    for (auto _ : state)
        for (const char* t : texts) benchmark::DoNotOptimize(utilStrToInt(t, status));
    // The 5 is the length of texts, which makes the reported rate one per conversion; a text added
    // to the array must be counted here too.
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_StrToInt);

void BM_StrToDouble(benchmark::State& state)
{
    const char* texts[] = {"-10.5", "1.01325e5", "0.000123", "1e300", "3.0x"};
    int status = 0;
    for (auto _ : state)
        for (const char* t : texts) benchmark::DoNotOptimize(utilStrToDouble(t, status));
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_StrToDouble);

void BM_DoubleToText(benchmark::State& state)
{
    const double values[] = {12.345, 0.012345, 987.6, 1.5e9, 1e-9};
    for (auto _ : state)
        for (double v : values) benchmark::DoNotOptimize(utilDoubleToText(v));
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_DoubleToText);

void BM_StrAppend(benchmark::State& state)
{
    for (auto _ : state) {
        // Made inside the loop so that each iteration grows a string from empty to 64 characters;
        // one kept outside would get longer with every iteration and the cost would drift. Its
        // construction and destruction are timed as well.
        BVStr s;
        for (int i = 0; i < 64; ++i) s += "x";
        benchmark::DoNotOptimize(s.getCValue());
    }
}
BENCHMARK(BM_StrAppend);

void BM_ListAppend(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    // One int serves all n entries, so the loop measures the growth of the list and not the making
    // of pointees.
    int value = 0;
    for (auto _ : state) {
        BVList<int*> list;
        for (int i = 0; i < n; ++i) list.append(&value);
        benchmark::DoNotOptimize(list.count());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ListAppend)->Arg(100)->Arg(10000);

void BM_TextListAppend(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // With BVStr elements the time also includes making and destroying n texts, which the
        // pointer list above does not have.
        BVList<BVStr> list;
        for (int i = 0; i < n; ++i) list.append("GLOBVAR.T_EVAP");
        benchmark::DoNotOptimize(list.count());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TextListAppend)->Arg(100)->Arg(10000);

void BM_HashListAddFind(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    // The keys are built before the timed loop, which keeps number formatting and string
    // allocation out of the result.
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("KEY_" + std::to_string(i));
    int value = 0;
    for (auto _ : state) {
        // A new registry per iteration means that each add meets a key not yet entered; a kept one
        // would get duplicates from the second iteration on.
        BVHashList<int> registry;
        for (const std::string& k : keys) registry.add(&value, k.c_str());
        for (const std::string& k : keys) benchmark::DoNotOptimize(registry.find(k.c_str()));
    }
    // One item is an add together with a find: with n = 100 an iteration makes 200 calls but
    // counts 100.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_HashListAddFind)->Arg(100)->Arg(10000);

void BM_HashTableFind(benchmark::State& state)
{
    // Filled once before timing, so only lookups are measured, and each of them asks for a key
    // that was added.
    BVHashTable table;
    std::vector<std::string> keys;
    int value = 0;
    for (int i = 0; i < 1000; ++i) {
        keys.push_back("GLOBVAR.VAR_" + std::to_string(i));
        table.add(&value, keys.back().c_str());
    }
    for (auto _ : state)
        for (const std::string& k : keys) benchmark::DoNotOptimize(table.find(k.c_str()));
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_HashTableFind);

} // namespace
