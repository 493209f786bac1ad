#pragma once
// Quantities of the caller's unit texts and the conversion by quantity.

#include "hxlib_core.h"

enum HxQuantity {
  HXQ_T = 0,   // temperature
  HXQ_P,       // pressure
  HXQ_H,       // enthalpy
  HXQ_S,       // entropy
  HXQ_V,       // specific volume
  HXQ_CP,      // isobaric heat capacity
  HXQ_TC,      // thermal conductivity
  HXQ_DV,      // dynamic viscosity
  HXQ_ST,      // surface tension
  HXQ_X,       // vapour fraction
  HXQ_MW,      // molar mass
  HXQ_COUNT
};

// A unit of one quantity, resolved from its text: how a value in it becomes
// a value in the quantity's base unit (K, Pa, J/kg, ...) and back, with the
// very operations of the G_Con routines.
struct HxUnit {
  enum Op { kSame, kMul, kDiv, kCelsius, kFahrenheit, kRankine };
  const char* text;  // upper case
  Op op;
  double f;

  double toBase(double v) const {
    switch (op) {
      case kMul: return v * f;
      case kDiv: return v / f;
      case kCelsius: return v + 273.15;
      case kFahrenheit: return (v - 32) * 0.5555555555555556 + 273.15;
      case kRankine: return 0.5555555555555556 * v;
      default: return v;
    }
  }
  double fromBase(double v) const {
    switch (op) {
      case kMul: return v / f;
      case kDiv: return v * f;
      case kCelsius: return v - 273.15;
      case kFahrenheit: return 1.8 * (v - 273.15) + 32;
      case kRankine: return 1.8 * v;
      default: return v;
    }
  }
};

// The caller's unit text of a quantity.
const char* hxlibUnit(int quantity);
// The unit each of the caller's texts names, resolved when the text is set;
// null until the texts are first prepared.
extern const HxUnit* hxlibUnitRefs[HXQ_COUNT];
// The unit that the text names for the quantity, in any case; null when the
// quantity has none of that name.
const HxUnit* hxResolveUnit(int quantity, const char* text);
// The G_Con routine of the quantity, with a scratch error word.
double hxlibConvert(int quantity, double value, const char* from, const char* to);
// Whether a conversion between two known units may be its arithmetic alone:
// the G_Con routine's own call-stack frame can show only in the trace, in a
// stack dump (panic level 2 and up), at panic level 0 (an entry on the empty
// stack forgets the recorded error) or by refusing while an error is
// recorded; when none of these can happen it adds nothing to the value.
inline bool hxlibPlainConversion() {
  return hxlibErrorIndex == 0 && hxlibTraceLevel == 0 && hxlibPanicLevel == 1;
}
void hxlibResetUnits();
