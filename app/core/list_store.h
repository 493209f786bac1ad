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
// nothing. GenerateSingle destroys the structures of its own task's array
// that it made earlier, and clearAll every component structure (a project
// closed). Whoever keeps a structure of a list is told before it goes
// (setDestroyHook).
//
// A structure in a series line's list has the role s_p, so that the project
// file holds it; one taken out of the list (removed, or replaced by its copy
// in a move) gets the role loc and stays out of the file. COMPLIST holds the
// paths of every line's list, line by line, each in list order (listText),
// and an opened project gets every list back from it (restoreLists).
//
// The one store is made by the application start; while it exists the
// calculation reads the current array through it: getStructArr() of
// calc_app.h is QVListStore::getStructArr, and the series count and elements
// are the current array's.

#include <map>
#include <set>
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

  // Empties every array; destroys nothing.
  virtual void clearStructArrs();
  // Empties every array and destroys every component structure of every
  // head (closing a project: a new or opened one holds nothing of the one
  // before); GenerateSingle starts afresh.
  virtual void clearAll();
  // The paths of the structures of every series line's list, the lines in
  // creation order, each list in its order, one blank between two; "*" when
  // every list is empty.
  std::string listText() const;
  // Puts every structure that the paths name (as listText writes them) at
  // the end of the list of its line, in the order of the text. A path that
  // names no component structure of a line's head, or one listed already, is
  // skipped. The structures listed get the role s_p; the others of the line
  // heads stay as they are. Answers the structures listed.
  std::vector<BVStruct*> restoreLists(const char* text);
  // A structure of a series line's list that leaves it (removed from the
  // list) is no longer part of the project: role loc.
  static void leftList(BVStruct* s);
  // The function called with each structure just before the store destroys
  // it (null: none). Set once by the application.
  static void setDestroyHook(void (*hook)(BVStruct*));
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
  // none (reported once for the same keys). Also sets the current head.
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
  // Whether the array is one of a series line (not of a task).
  bool isLineArray(const QVStructArr* arr) const;
  // Tells the hook, then deletes.
  static void destroy(BVStruct* s);

  BVHashList<QVStructArr> arrays_;
  std::vector<std::unique_ptr<QVStructArr>> owned_;
  // The names of the arrays in creation order, and those of the tasks.
  std::vector<std::string> names_;
  std::set<const QVStructArr*> taskArrays_;
  // The task and line keys last reported as naming no array.
  std::string unfoundKeys_;
  BVStruct* currentHead_ = nullptr;
  std::map<const QVStructArr*, SingleCache> singleCaches_;
  std::unique_ptr<CalcAppServices> services_;
  CalcAppServices* previousServices_ = nullptr;
};
