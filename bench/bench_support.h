#pragma once
// What the benchmarks of the engine share: the application's vocabulary and
// the shipped component catalogue, made once per run of the benchmarks.

class QVBase;

// Makes the vocabulary and loads the catalogue the first time; the plant
// type SYSTEM_FLOOD and the refrigerant R717 are selected then.
QVBase* benchCatalogue();
