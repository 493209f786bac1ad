#pragma once
// Quantities of the caller's unit texts and the conversion by quantity.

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

// The caller's unit text of a quantity.
const char* hxlibUnit(int quantity);
// The G_Con routine of the quantity, with a scratch error word.
double hxlibConvert(int quantity, double value, const char* from, const char* to);
void hxlibResetUnits();
