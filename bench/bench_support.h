#pragma once
// What the benchmarks of the engine share: the application's vocabulary and
// the shipped component catalogue, made once per run of the benchmarks.

#include <cstddef>
#include <vector>

#include "calc_app.h"

class BVStruct;
class QVBase;

// Makes the vocabulary and loads the catalogue the first time; the plant
// type SYSTEM_FLOOD and the refrigerant R717 are selected then.
QVBase* benchCatalogue();

// One element of the benchmarks' wet suction line: its component type and,
// for a tube, its length in m (null for other elements).
struct BenchElement {
  const char* type;
  const char* length;
};
// The 20 elements of the line: tubes, bends, a riser and a drop, stop
// valves, a filter, a check valve and a regulating valve.
extern const BenchElement kBenchWetLine[20];

// Sets the operating data of the line (series task, wet suction line of a
// pump-circulation plant, the refrigerant, 300 kW at -30 / +35 degC,
// circulation rate 3) and answers its design size: the recommended size
// raised to a standard size. Loads the catalogue first when needed.
double benchWetSuctionSetUp(const char* refrigerant = "R717");

// The series list of a line, as the engine reads it.
class BenchSeriesList : public CalcAppServices {
 public:
  int seriesCount() override { return static_cast<int>(structs.size()); }
  BVStruct* seriesAt(int i) override { return structs[static_cast<std::size_t>(i)]; }
  std::vector<BVStruct*> structs;
};

// The 20 elements of the wet suction line as global structures named
// prefix_1 ... prefix_20, of the catalogue's models for the line's design
// size with the refrigerant (benchWetSuctionSetUp).
void benchWetSuctionLine(const char* refrigerant, const char* prefix, BenchSeriesList& list);
