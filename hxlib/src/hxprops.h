#pragma once
// The common frame of the public property functions: trace line, status
// reset, last routine name and number, call-stack entry, unit conversion
// between the caller's texts and the current model's units, failure values.

#include <initializer_list>

#include "hxlib_core.h"
#include "hxlib_models.h"
#include "hxlib_units.h"

// Model units of a quantity for a model kind (K/C, Pa/kPa/bar, ...).
const char* hxModelUnit(int kind, int quantity);
// The same units resolved, by kind and quantity; filled when the library is
// set up (null until then, and for a text that is no unit).
extern const HxUnit* hxModelUnitRefs[8][HXQ_COUNT];

// Failure values that a property function returns when it cannot serve.
constexpr double HX_FAIL_9999 = -9999.0;

class HxProp {
 public:
  // routine < 0: the function makes no call-stack entry.
  HxProp(const char* name, int number, int routine, double fail, const char* inputNames,
         std::initializer_list<double> inputs);

  int kind() const { return kind_; }
  double fail() const { return fail_; }
  bool refused() const { return refused_; }

  // Caller's unit -> model unit of the current kind (or an explicit unit;
  // null: the kind's).
  double in(int q, double v) const { return inU(q, v, nullptr); }
  double inU(int q, double v, const char* unit) const {
    if (const HxUnit* model = plainUnit(q, unit)) return model->fromBase(hxlibUnitRefs[q]->toBase(v));
    return convert(q, v, unit, true);
  }
  // Model unit of the current kind (or an explicit unit; null: the kind's)
  // -> caller's unit; these end the frame and give the function's result.
  double done(int q, double v) { return doneU(q, v, nullptr); }
  double doneU(int q, double v, const char* unit) {
    const HxUnit* model = plainUnit(q, unit);
    const double r = model ? hxlibUnitRefs[q]->fromBase(model->toBase(v)) : convert(q, v, unit, false);
    leave();
    return r;
  }
  double doneRaw(double v);
  // The current kind (or the chosen option) has no routine: error 1.
  double unavailable();

 private:
  // The kind's unit of q when no unit text is named and the conversion with
  // the caller's unit is its arithmetic alone (both resolved, the routine's
  // own frame not to be seen); null otherwise.
  const HxUnit* plainUnit(int q, const char* unit) const {
    if (unit || q < 0 || q >= HXQ_COUNT || !hxlibUnitRefs[q] || !hxlibPlainConversion())
      return nullptr;
    return hxModelUnitRefs[kind_][q];
  }
  // Any other conversion.
  double convert(int q, double v, const char* modelUnit, bool toModel) const;
  void leave() {
    if (entered_) RoutineLeave();
    entered_ = false;
  }
  int kind_;
  double fail_;
  bool entered_ = false;
  bool refused_ = false;
};

// Composed frame of the pressure forms built from other public functions.
class HxComposed {
 public:
  HxComposed(int routine, double input);
  bool refused() const { return refused_; }
  double finish(double v);

 private:
  bool refused_ = false;
};

// A property function whose every kind is one model routine: the routine of
// each kind (index 0..7, null = not served) with the units it takes and
// gives when they differ from the kind's own (null = the kind's unit).
struct HxDesc {
  const char* name;
  int number;
  int routine;
  double fail;
  const char* inputs;  // input names for the trace line, e.g. "t,p"
  int qin[3];          // quantities of the inputs
  int qout;            // quantity of the result
};

struct HxRoute1 {
  double (*fn)(double) = nullptr;
  const char* u1 = nullptr;
  const char* uout = nullptr;
};
struct HxRoute2 {
  double (*fn)(double, double) = nullptr;
  const char* u1 = nullptr;
  const char* u2 = nullptr;
  const char* uout = nullptr;
};
struct HxRoute3 {
  double (*fn)(double, double, double) = nullptr;
  const char* u1 = nullptr;
  const char* u2 = nullptr;
  const char* u3 = nullptr;
  const char* uout = nullptr;
};

double hxProp1(const HxDesc& d, double a, const HxRoute1 (&r)[8]);
double hxProp2(const HxDesc& d, double a, double b, const HxRoute2 (&r)[8]);
double hxProp3(const HxDesc& d, double a, double b, double c, const HxRoute3 (&r)[8]);

// Short names of the model tables for the routine lists of the functions.
namespace hxmodels {
inline const HxModelMH0& M0 = hxModelMH0;
inline const HxModelMH1& M1 = hxModelMH1;
inline const HxModelMH2& M2 = hxModelMH2;
inline const HxModelPRSV1& MP = hxModelPRSV1;
inline const HxModelMBWR& MB = hxModelMBWR;
inline const HxModelVDI& MV = hxModelVDI;
inline const HxModelCO2& MC = hxModelCO2;
}  // namespace hxmodels

// Writes "<name> -> a,b = %f %f\n" (or "<name> ->\n") at trace level 2.
void hxTraceCall(const char* name, const char* inputNames, std::initializer_list<double> inputs);
