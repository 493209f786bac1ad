#pragma once
// Whole-line tests over the shipped catalogue: component structures filled
// from its rows, listed as the series list or the task's structure array,
// the operating data of GLOBVAR set and put back after each test, and the
// engine's globals kept.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "BVList.h"
#include "calc_app.h"
#include "calc_records.h"
#include "comp_db_test_support.h"
#include "engine_test_support.h"

class BVStruct;

// The component lists the engine reads: the series list and the structure
// array of the current task.
class Lists : public CalcAppServices {
 public:
  BVList<BVStruct*>* structArray() override { return &array; }
  int seriesCount() override { return static_cast<int>(series.size()); }
  BVStruct* seriesAt(int i) override { return series[static_cast<std::size_t>(i)]; }
  std::vector<BVStruct*> series;
  BVList<BVStruct*> array;
};

// The shipped catalogue loaded, the series task on the pump-circulation
// plant's liquid line without gas with R717, 100 kW at -10 / 25 degC.
class EngineLine : public CompDbTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // GLOBVAR.<name> := text, past its range and without its action.
  static void glob(const char* name, const char* text);
  // A component structure filled from the catalogue row of the KOMPID.
  BVStruct* comp(const char* kompid);
  void series(std::initializer_list<BVStruct*> structs) { lists_.series = structs; }
  void single(std::initializer_list<BVStruct*> structs);
  // Input step and line build for the current keys, then the march.
  void calculate();

  QVBase* db_ = nullptr;
  Lists lists_;
  int made_ = 0;
  EngineGlobals* globals_ = nullptr;
  CalcAppServices* previousApp_ = nullptr;
  std::vector<std::pair<std::string, std::string>> keep_;
};

// No value of the record is a NaN or an infinity.
bool finiteRecord(const LineComponent& r);
