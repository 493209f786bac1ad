#pragma once
// What the calculation takes from the application besides the structure
// getters (app_struct_get.h): the component lists of the current task. The
// component-list store (app/core/list_store.h) installs its implementation
// with calc_set_app while it exists: the current array of the task and line,
// whose count and elements are also the series list. Without a store the
// base class answers that there are no lists; tests install fakes.

#include "BVList.h"

class BVStruct;

class CalcAppServices {
 public:
  virtual ~CalcAppServices();
  // The component structures of the current task, line and size in list
  // order (for the safety task one per size of the chosen safety-valve
  // type); null when there is none.
  virtual BVList<BVStruct*>* structArray();
  // The series page's component list: its number of rows and the structure
  // of row i in list order (null outside 0 .. count - 1).
  virtual int seriesCount();
  virtual BVStruct* seriesAt(int i);
};

// The services in use; never null.
CalcAppServices* calc_app();
// Installs services (null restores the base ones); returns the previous
// ones. The caller keeps ownership.
CalcAppServices* calc_set_app(CalcAppServices* services);

// calc_app()->structArray().
BVList<BVStruct*>* getStructArr();
