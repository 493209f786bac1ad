#pragma once
// What the benchmarks of the engine share: the application's vocabulary and
// the shipped component catalogue, made once per run of the benchmarks.

#include <benchmark/benchmark.h>

class QVBase;

// Makes the vocabulary and loads the catalogue the first time; the plant
// type SYSTEM_FLOOD and the refrigerant R717 are selected then.
QVBase* benchCatalogue();

// One whole calculation through calc_run per iteration: a 20-element wet
// suction line of a pump-circulation plant at -30/35 degC with the
// catalogue's models for the recommended size, of refrigerant `refrig`, the
// regulating valve at its default opening or at `opening` (per cent). The
// counter "computed" tells how many elements got a result.
void benchWetSuctionLine20(benchmark::State& state, const char* refrig, const char* opening = nullptr);
