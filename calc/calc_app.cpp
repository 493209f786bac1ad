/*
 * Holds the one services pointer the calculation asks for component lists, starting at a base
 * object that reports none, so callers of calc_app() need no null check.
 */
#include "calc_app.h"

namespace {

CalcAppServices& baseServices() {
  static CalcAppServices base;
  return base;
}

CalcAppServices*& currentServices() {
  static CalcAppServices* current = &baseServices();
  return current;
}

}  // namespace

CalcAppServices::~CalcAppServices() = default;

BVList<BVStruct*>* CalcAppServices::structArray() { return nullptr; }

int CalcAppServices::seriesCount() { return 0; }

BVStruct* CalcAppServices::seriesAt(int) { return nullptr; }

CalcAppServices* calc_app() { return currentServices(); }

CalcAppServices* calc_set_app(CalcAppServices* services) {
  CalcAppServices* previous = currentServices();
  // Null selects the base object, so the stored pointer never becomes null.
  currentServices() = services ? services : &baseServices();
  return previous;
}

BVList<BVStruct*>* getStructArr() { return calc_app()->structArray(); }
