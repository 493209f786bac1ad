#pragma once
// QVListStore: the component lists of the application. Every list is an
// ordered array of component structures (copies of THESTRUCT) with, beside
// it, a global head structure of the same name that owns the structures made
// for it. There is one array per task with its own list (TASK_NONE,
// TASK_SINGLE, TASK_SAFETY) and one per line of the series task (the ten
// choices of GLOBVAR.KEY_LINE). The current array follows GLOBVAR.KEY_TASK,
// and under the series task GLOBVAR.KEY_LINE.
//
// Arrays hold pointers only: taking a structure out of an array destroys
// nothing. Only GenerateSingle destroys structures, those of its own task's
// array that it made earlier.
//
// The one store is made by the application start; while it exists the
// calculation reads the current array through it: getStructArr() of
// calc_app.h is QVListStore::getStructArr, and the series count and elements
// are the current array's.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BVHashList.h"
#include "BVList.h"
#include "BVObject.h"

class BVStruct;
class CalcAppServices;

using QVStructArr = BVList<BVStruct*>;

class QVListStore : public BVObject {
 public:
  // Makes the thirteen arrays and their head structures (a head that exists
  // already is taken as it is) and becomes the store of the program.
  QVListStore();
  // Empties every array; heads and their structures stay.
  ~QVListStore() override;

  // Empties every array (closing a project); destroys nothing.
  virtual void clearStructArrs();
  // The value texts of GLOBVAR.KEY_TASK, KEY_LINE and KEY_SYSTEM; null, with
  // the lookup's warning, when the variable is missing.
  virtual const char* getTaskKey();
  virtual const char* getLineKey();
  virtual const char* getSystemKey();
  // Puts a fresh copy of the template (a new MODEL_ member of the current
  // head, refreshed from the component database) into the current array at
  // the index, clamped to the array. A template that is in the array itself
  // is taken out first (a move). Returns the copy; null without a current
  // array.
  virtual BVStruct* insertComponent(BVStruct* templ, int index);
  // Rebuilds, or restores, the list of the current single or safety task
  // from SINGLEVAR.KEY_SNGLTY: one structure per size of that component type.
  virtual void GenerateSingle();
  // The first name "MODEL_<n>" that the current head does not hold, n from a
  // run-wide counter. The text is valid until the next call.
  virtual const char* nextModelName();
  // Makes the array and the head structure of a name.
  virtual void createStructArr(const char* name);

  // The arrays in creation order, and by name (null when none).
  int arrayCount() const { return arrays_.count(); }
  QVStructArr* arrayAt(int i) const { return arrays_.getAt(i); }
  QVStructArr* findArray(const char* name) const;
  // The head of the array getStructArr found last; null before the first.
  BVStruct* currentHead() const { return currentHead_; }

  // The store of the program; null while there is none.
  static QVListStore* instance();
  // The current array, null without a store or when the task and line name
  // none (reported). Also sets the current head.
  static QVStructArr* getStructArr();
  // 1 when the current task has something to report: a series line with at
  // least one component, or a single or safety task with a component type.
  static int isComponentSelected();

 private:
  // What GenerateSingle keeps of one array between calls.
  struct SingleCache {
    std::string type;
    bool typeSet = false;
    std::vector<BVStruct*> structs;
  };

  QVStructArr* lookupCurrent();

  BVHashList<QVStructArr> arrays_;
  std::vector<std::unique_ptr<QVStructArr>> owned_;
  BVStruct* currentHead_ = nullptr;
  std::map<const QVStructArr*, SingleCache> singleCaches_;
  std::unique_ptr<CalcAppServices> services_;
  CalcAppServices* previousServices_ = nullptr;
};
