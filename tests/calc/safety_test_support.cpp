/*
 * Test support that puts the calculation's global state into a known condition for each
 * safety-valve test and takes it back afterwards. Set-up redirects logs, shell and application
 * services to the fixture, saves the global inputs and then writes a base case. Tear-down undoes
 * this while the objects involved still exist. Tests then add sizes, change inputs by name and
 * check dumped lines against a format.
 */
#include "safety_test_support.h"

#include <cstdlib>
#include <cstring>

#include "BVErrZel.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "calc_debug.h"
#include "calc_records.h"
#include "hxlib_core.h"

namespace {

// The guard restores just these names and GLOBVAR.REFRIG, so a further member that tests write
// belongs here too.
const char* const kSafetyMembers[] = {
    "SF_MASS",  "SF_STANDARD", "FLAG_SF_MASS", "A_VESSEL",  "L_VESSEL",    "D_VESSEL",
    "V_COMPR",  "RPM_COMPR",   "ETA_VOL",      "PSET",      "PSET_MIN",    "PSET_MAX",
    "PBACK",    "PBACK_MIN",   "PBACK_MAX",    "SF_TEMP",   "SF_TEMP_MIN", "SF_TEMP_MAX",
    "SF_CAPACITY", "DIM_MASS", "SELECT",       "PMAX",      "SF_ERR_R",    "VOL_FLOW",
};

// "PSET" becomes "SAFETY.PSET", while "GLOBVAR.REFRIG" stays as it is. A finished path therefore
// passes through unchanged, which the guard relies on when it hands its saved paths to var().
std::string path(const char* name) {
  return std::strchr(name, '.') ? name : std::string("SAFETY.") + name;
}

BVVar* var(const char* name) { return BVVar::lookupGlobal(BVStr(path(name).c_str()), 1); }

}  // namespace

// ---- sizes ---------------------------------------------------------------------

SafetySizes::~SafetySizes() { clear(); }

// Both containers hold the same pointers, but owned_ alone deletes them. Pointers from add() are
// invalid afterwards.
void SafetySizes::clear() {
  list_.clear();
  for (BVStruct* s : owned_) delete s;
  owned_.clear();
}

BVStruct* SafetySizes::add(const char* kompid, const char* type, double ah) {
  BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
  BVStruct* s = BVStruct::cast(templ->copyVar(nullptr, BVStr(kompid)));
  // Must come before the set() calls, which turn single members back on with state word 1.
  s->setFieldFlags(0);
  set(s, "KOMPID", kompid);
  set(s, "TYPEID", type);
  set(s, "AH", ah);
  set(s, "DP0", 10.0);
  set(s, "DP100", 20.0);
  set(s, "K", 0.8);
  set(s, "CDH", 0.7);
  owned_.push_back(s);
  list_.append(s);
  return s;
}

void SafetySizes::set(BVStruct* s, const char* name, const char* text) {
  BVVar* v = s->lookupField(BVStr(name), 1);
  v->setCValueNoAction(BVStr(text));
  v->setFlags(1);
}

void SafetySizes::set(BVStruct* s, const char* name, double value) {
  set(s, name, utilDoubleToExactText(value));
}

void SafetySizes::unset(BVStruct* s, const char* name) {
  s->lookupField(BVStr(name), 1)->setFlags(0);
}

// ---- fixtures ------------------------------------------------------------------------

SafetyInputsGuard::SafetyInputsGuard() {
  std::vector<std::string> paths = {"GLOBVAR.REFRIG"};
  for (const char* m : kSafetyMembers) paths.push_back(path(m));
  for (const std::string& p : paths) {
    BVVar* v = var(p.c_str());
    saved_.push_back({p, v->getCValue(), v->getMin(), v->getMax()});
  }
}

SafetyInputsGuard::~SafetyInputsGuard() {
  // The limits first, so that every value can go back.
  for (const Saved& v : saved_) {
    BVVar* variable = var(v.path.c_str());
    variable->setMin(v.min);
    variable->setMax(v.max);
    variable->setCValueNoAction(BVStr(v.text.c_str()));
  }
}

void safetyInput(const char* name, const char* text) {
  BVVar::skipNextRangeCheck();
  var(name)->setCValueNoAction(BVStr(text));
}

void safetyInput(const char* name, double value) {
  safetyInput(name, utilDoubleToExactText(value));
}

std::string safetyValue(const char* name) { return var(name)->getCValue(); }

void SafetyTest::SetUp() {
  hxlibResetState();
  BVErrZel::setLogDirectory(dir_.path().c_str());
  calc_debug_set_directory(dir_.path().c_str());
  previousShell_ = bvSetShell(&shell_);
  vocabularySetUp();
  // Saved before the inputs below are written, so that the guard holds the values from before the
  // test.
  inputs_ = std::make_unique<SafetyInputsGuard>();
  previousApp_ = calc_set_app(&sizes_);
  calc_sys = SystemState();
  calc_sys.task = 3;
  calc_clear_records();
  input("FLAG_SF_MASS", "MASSFLOW");
  input("SF_MASS", 200.0);
  input("PSET", 15.0);
  input("PBACK", 1.0);
  input("SF_TEMP", 60.0);
}

void SafetyTest::TearDown() {
  // The application services go back before sizes_ is emptied, so the calculation no longer refers
  // to structures about to be deleted.
  calc_set_app(previousApp_);
  sizes_.clear();
  inputs_.reset();
  calc_sys = SystemState();
  calc_clear_records();
  bvSetShell(previousShell_);
  calc_debug_set_directory(nullptr);
  BVErrZel::setLogDirectory("");
  hxlibResetState();
}

void SafetyTest::input(const char* name, const char* text) { safetyInput(name, text); }

void SafetyTest::input(const char* name, double value) { safetyInput(name, value); }

std::string SafetyTest::value(const char* name) { return safetyValue(name); }

double SafetyTest::number(const char* name) { return std::strtod(value(name).c_str(), nullptr); }

void SafetyFluidTest::SetUp() {
  // The base goes first because its guard must save GLOBVAR.REFRIG before R717 overwrites it.
  SafetyTest::SetUp();
  model_ = std::make_unique<TestFluidModel>();
  input("GLOBVAR.REFRIG", "R717");
}

void SafetyFluidTest::TearDown() {
  model_.reset();
  SafetyTest::TearDown();
}

// ---- dump lines ----------------------------------------------------------------------

bool matchFormat(const std::string& line, const char* format, std::vector<double>* numbers) {
  // With the format "p=%g n=%d", the line "p=12.5 n=3" appends 12.5 and 3. Numbers read before a
  // mismatch stay in the vector, so its content counts only on true.
  const char* l = line.c_str();
  const char* f = format;
  while (*f) {
    if (f[0] == '%' && (f[1] == 'g' || f[1] == 'd')) {
      char* end = nullptr;
      // strtod skips leading blanks, so padded numbers match, and %d also accepts a fraction.
      const double v = std::strtod(l, &end);
      if (end == l) return false;
      if (numbers) numbers->push_back(v);
      l = end;
      f += 2;
      continue;
    }
    if (*l != *f) return false;
    ++l;
    ++f;
  }
  return *l == '\0';
}
