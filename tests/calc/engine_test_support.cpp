/*
 * Keeps the engine's state apart from test to test and builds refrigerant states for them.
 * EngineTest resets the library before EngineGlobals copies the globals, and puts the globals back
 * before it resets the library again. The state helpers set t, p and h first, because
 * state_complete works from them at the given mass flux.
 */
#include "engine_test_support.h"

#include "BVErrZel.h"
#include "calc_debug.h"
#include "calc_march.h"
#include "calc_props.h"
#include "calc_util.h"
#include "hxlib_core.h"

EngineGlobals::EngineGlobals()
    : sys_(calc_sys),
      prev_(calc_prev),
      useGivenOpening_(use_given_opening),
      pRef_(p_ref),
      labelText_(label_text) {
  calc_clear_records();
}

EngineGlobals::~EngineGlobals() {
  calc_clear_records();
  calc_sys = sys_;
  calc_prev = prev_;
  use_given_opening = useGivenOpening_;
  p_ref = pRef_;
  label_text = labelText_;
}

void EngineTest::SetUp() {
  hxlibResetState();
  BVErrZel::setLogDirectory(dir_.path().c_str());
  calc_debug_set_directory(dir_.path().c_str());
  globals_ = new EngineGlobals();
}

void EngineTest::TearDown() {
  // The destructor does the restoring, so the delete is what puts the globals back.
  delete globals_;
  globals_ = nullptr;
  calc_debug_set_directory(nullptr);
  hxlibResetState();
  BVErrZel::setLogDirectory("");
}

void EngineTest::useRefrigerant(const char* name) {
  hxlibResetState();
  ASSERT_GT(prop_select_refrigerant(name, nullptr), 0) << name;
}

void EngineTest::enableDump(const char* name) { writeFile(dir_.file(name), ""); }

std::string EngineTest::dump(const char* name) const { return readFile(dir_.file(name)); }

FluidState liquidState(double t, double p, double mflux) {
  FluidState s;
  s.t = t;
  s.p = p;
  s.h = prop_HxTPX(t, p, 0.0);
  state_complete(s, mflux);
  return s;
}

FluidState gasState(double t, double p, double mflux) {
  FluidState s;
  s.t = t;
  s.p = p;
  s.h = prop_HgasTP(t, p);
  state_complete(s, mflux);
  return s;
}

// Takes no temperature: it follows from p along the saturation line, and x only sets the enthalpy.
FluidState wetState(double p, double x, double mflux) {
  FluidState s;
  s.p = p;
  s.t = prop_TsatliqP(p);
  s.h = prop_HlqgsPX(p, x);
  state_complete(s, mflux);
  return s;
}

int lineCount(const std::string& text) {
  int n = 0;
  for (char c : text)
    if (c == '\n') ++n;
  return n;
}
