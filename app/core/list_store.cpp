#include "list_store.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "BVEnum.h"
#include "BVRole.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "calc_app.h"
#include "comp_size.h"
#include "comp_type.h"

namespace {

QVListStore* theStore = nullptr;

// Runs on across arrays and projects for the whole run.
int modelCounter = 0;

void (*destroyHook)(BVStruct*) = nullptr;

// The role of a structure that a project file holds, and of one it does not.
void setRoleNamed(BVStruct* s, const char* role) {
  if (BVRole* r = BVRole::lookup(BVStr(role))) s->setRole(r);
}

const char* orNull(const char* text) { return text ? text : "(null)"; }

// Whether the structure is one of the head's members. Compares pointers only,
// so a structure destroyed meanwhile is never touched.
bool isMemberOf(const BVStruct* head, const BVStruct* s) {
  if (!head || !s) return false;
  for (int i = 0; i < head->getFieldCount(); ++i)
    if (head->getFieldAt(i) == s) return true;
  return false;
}

// The calculation reads the current array through the store.
class StoreServices : public CalcAppServices {
 public:
  BVList<BVStruct*>* structArray() override { return QVListStore::getStructArr(); }
  int seriesCount() override {
    QVStructArr* arr = QVListStore::getStructArr();
    return arr ? arr->count() : 0;
  }
  BVStruct* seriesAt(int i) override {
    QVStructArr* arr = QVListStore::getStructArr();
    return arr && i >= 0 && i < arr->count() ? (*arr)[i] : nullptr;
  }
};

}  // namespace

QVListStore::QVListStore() {
  const char* const enums[] = {"GLOBVAR.KEY_TASK", "GLOBVAR.KEY_LINE"};
  for (const char* path : enums) {
    BVEnum* choices = BVEnum::lookupGlobal(BVStr(path));
    if (!choices) continue;
    for (int i = 0; i < choices->getChoiceCount(); ++i) {
      const char* choice = choices->getChoice(i);
      if (!choice) choice = "ERR_KEY";
      // The series task lists per line.
      if (BVStr(choice) == BVStr("TASK_SERIES")) continue;
      createStructArr(choice);
      if (path == enums[0]) taskArrays_.insert(findArray(choice));
    }
  }
  currentHead_ = nullptr;
  theStore = this;
  services_ = std::make_unique<StoreServices>();
  previousServices_ = calc_set_app(services_.get());
}

QVListStore::~QVListStore() {
  clearStructArrs();
  if (calc_app() == services_.get()) calc_set_app(previousServices_);
  if (theStore == this) theStore = nullptr;
  arrays_.clear();
}

void QVListStore::createStructArr(const char* name) {
  auto arr = std::make_unique<QVStructArr>();
  arrays_.add(arr.get(), BVStr(name));
  owned_.push_back(std::move(arr));
  names_.push_back(name);
  // A head made by an earlier store of this run is taken as it is.
  if (BVStruct::lookupGlobal(BVStr(name))) return;
  std::string line = "      * T_STRUCT  ";
  line += name;
  line += "    s_p      *   *   * {}";
  BVVar::parseFromString(BVStr(line.c_str()));
}

QVStructArr* QVListStore::findArray(const char* name) const {
  return name ? arrays_.find(BVStr(name)) : nullptr;
}

QVListStore* QVListStore::instance() { return theStore; }

QVStructArr* QVListStore::lookupCurrent() {
  const char* key = getTaskKey();
  QVStructArr* arr = findArray(key);
  const char* taskKey = key;
  if (!arr) {
    key = getLineKey();
    arr = findArray(key);
    if (!arr) {
      // Every redraw asks again: the same keys are reported once, until a
      // list is found.
      // (Taken as told before the box shows: a redraw under it asks again.)
      const std::string keys = std::string(orNull(taskKey)) + "\n" + orNull(key);
      if (keys != unfoundKeys_) {
        unfoundKeys_ = keys;
        fatal("getStructArr", "Array name not found: task=%s, line=%s, size=%s\n", orNull(taskKey),
              orNull(key), utilIntToText(arrays_.count()));
      }
    }
  }
  if (arr) unfoundKeys_.clear();
  currentHead_ = key ? BVStruct::lookupGlobal(BVStr(key)) : nullptr;
  return arr;
}

QVStructArr* QVListStore::getStructArr() { return theStore ? theStore->lookupCurrent() : nullptr; }

int QVListStore::isComponentSelected() {
  const char* task = BVVar::lookupValue(BVStr("GLOBVAR.KEY_TASK"));
  QVStructArr* arr = getStructArr();
  if (!arr || !task) return 0;
  const BVStr taskKey(task);
  if (taskKey == BVStr("TASK_SERIES")) return arr->count() > 0 ? 1 : 0;
  if (taskKey == BVStr("TASK_SINGLE") || taskKey == BVStr("TASK_SAFETY")) {
    // The chosen type counts, not what the list holds yet.
    const char* type = BVVar::lookupValue(BVStr("SINGLEVAR.KEY_SNGLTY"));
    return type && BVStr(type) != BVStr("NONE") ? 1 : 0;
  }
  return 0;
}

void QVListStore::setDestroyHook(void (*hook)(BVStruct*)) { destroyHook = hook; }

void QVListStore::destroy(BVStruct* s) {
  if (destroyHook) destroyHook(s);
  delete s;
}

bool QVListStore::isLineArray(const QVStructArr* arr) const {
  return arr && taskArrays_.count(arr) == 0;
}

void QVListStore::clearAll() {
  clearStructArrs();
  singleCaches_.clear();
  for (const std::string& name : names_) {
    BVStruct* head = BVStruct::lookupGlobal(BVStr(name.c_str()));
    if (!head) continue;
    for (int m = head->getFieldCount() - 1; m >= 0; --m) {
      BVVar* member = head->getFieldAt(m);
      if (member->classId() == BV_STRUCT) destroy(static_cast<BVStruct*>(member));
    }
  }
}

std::string QVListStore::listText() const {
  std::string text;
  for (int i = 0; i < arrays_.count(); ++i) {
    const QVStructArr* arr = arrays_.getAt(i);
    if (!isLineArray(arr)) continue;
    for (int j = 0; j < arr->count(); ++j) {
      if (!text.empty()) text += ' ';
      text += (*arr)[j]->getName();
    }
  }
  return text.empty() ? "*" : text;
}

std::vector<BVStruct*> QVListStore::restoreLists(const char* text) {
  std::vector<BVStruct*> listed;
  // What each array holds, as a set: a path named twice is listed once.
  std::map<const QVStructArr*, std::unordered_set<const BVStruct*>> held;
  BVList<BVStr> paths;
  paths.splitWords(text ? text : "");
  for (int i = 0; i < paths.count(); ++i) {
    const std::string path = paths[i].getCValue();
    const std::size_t dot = path.find('.');
    if (dot == std::string::npos) continue;
    QVStructArr* arr = findArray(path.substr(0, dot).c_str());
    if (!isLineArray(arr)) continue;
    BVVar* found = BVVar::lookupGlobal(paths[i], 0);
    if (!found || found->classId() != BV_STRUCT) continue;
    auto* s = static_cast<BVStruct*>(found);
    if (!s->lookupField(BVStr("KOMPID"), 0)) continue;
    auto [inArr, first] = held.try_emplace(arr);
    if (first)
      for (int j = 0; j < arr->count(); ++j) inArr->second.insert((*arr)[j]);
    if (!inArr->second.insert(s).second) continue;
    setRoleNamed(s, "s_p");
    arr->append(s);
    listed.push_back(s);
  }
  return listed;
}

void QVListStore::leftList(BVStruct* s) {
  if (s) setRoleNamed(s, "loc");
}

void QVListStore::clearStructArrs() {
  for (int i = 0; i < arrays_.count(); ++i) {
    QVStructArr* arr = arrays_.getAt(i);
    while (arr->count() > 0) arr->pop();
  }
}

const char* QVListStore::getTaskKey() { return BVVar::lookupValue(BVStr("GLOBVAR.KEY_TASK")); }

const char* QVListStore::getLineKey() { return BVVar::lookupValue(BVStr("GLOBVAR.KEY_LINE")); }

const char* QVListStore::getSystemKey() {
  return BVVar::lookupValue(BVStr("GLOBVAR.KEY_SYSTEM"));
}

const char* QVListStore::nextModelName() {
  static std::string name;
  do {
    name = "MODEL_" + std::to_string(modelCounter++);
  } while (currentHead_ && currentHead_->lookupField(BVStr(name.c_str()), 0));
  return name.c_str();
}

BVStruct* QVListStore::insertComponent(BVStruct* templ, int index) {
  QVStructArr* arr = getStructArr();
  if (!arr || !currentHead_ || !templ) return nullptr;
  const int from = arr->indexOf(templ);
  const BVStr name(nextModelName());
  BVStruct* copy = BVStruct::cast(templ->copyVar(currentHead_, name));
  if (!copy) return nullptr;
  QVCompType::updateStruct(copy);
  if (from >= 0) {
    // A move: the moved structure leaves the list and stays in its head.
    arr->removeAt(from);
    if (isLineArray(arr)) leftList(templ);
    if (index > from) --index;
  }
  if (isLineArray(arr)) setRoleNamed(copy, "s_p");
  index = std::clamp(index, 0, arr->count());
  arr->insertAt(copy, index);
  return copy;
}

void QVListStore::GenerateSingle() {
  BVVar* typeVar = BVVar::lookupGlobal(BVStr("SINGLEVAR.KEY_SNGLTY"), 0);
  const std::string typeName = typeVar ? typeVar->getCValue() : "";
  QVStructArr* arr = getStructArr();
  // Single-task lists live in the task arrays only; a series line's list is
  // the user's and is never rebuilt here.
  if (!arr || arr != findArray(getTaskKey())) return;
  BVStruct* head = currentHead_;

  // Each array keeps its own type and structures: the single and the safety
  // task never share a structure that one of them may destroy.
  SingleCache& cache = singleCaches_[arr];
  if (cache.typeSet && cache.type == typeName) {
    arr->clear();
    for (BVStruct* s : cache.structs)
      if (isMemberOf(head, s)) arr->append(s);
    return;
  }
  cache.type = typeName;
  cache.typeSet = true;
  cache.structs.clear();

  while (arr->count() > 0) {
    BVStruct* s = arr->pop();
    if (isMemberOf(head, s)) destroy(s);
  }

  BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
  QVCompType* type = QVCompType::find(typeName.c_str());
  if (type && templ) {
    QVCompType::assignStruct(type->getFirstKompId(), templ);
    const BVHashList<QVCompSize>& sizes = type->getSizes();
    for (int i = 0; i < sizes.count(); ++i) {
      BVStruct* s = insertComponent(templ, sizes.count());
      if (!s) break;
      BVVar* kompid = s->lookupField(BVStr("KOMPID"), 0);
      if (!kompid) {
        // A structure that names no component cannot be calculated.
        fatal("GenerateSingle", "Internal error 1");
        arr->removeValue(s);
        destroy(s);
        continue;
      }
      kompid->setCValue(BVStr(sizes.getAt(i)->getName()));
      QVCompType::assignStruct(sizes.getAt(i)->getName(), s);
    }
  }
  for (int i = 0; i < arr->count(); ++i) cache.structs.push_back((*arr)[i]);
}
