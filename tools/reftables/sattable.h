#pragma once
// Saturation tables of the offered refrigerants, computed through the
// engine's own property layer (calc_props.h): the refrigerant is selected as
// a calculation selects it (R717 on its Martin-Hou row), and every value
// comes from one R_ call in the engine's units (degC, bar, kJ/kg; densities
// from the specific volumes in m3/kg).
//
// A refrigerant whose model cannot be selected has no rows; a temperature
// outside the model's saturation range gives a row without values; a call
// that fails inside the range leaves its value empty. No number of a failed
// call is ever kept.

#include <optional>
#include <string>
#include <vector>

struct SatRow {
    enum class Range { Inside, Below, Above };

    double t = 0;  // degC
    Range range = Range::Inside;
    std::optional<double> pLiquid;    // bar, saturated liquid (bubble point of a blend)
    std::optional<double> pVapour;    // bar, saturated vapour (dew point of a blend)
    std::optional<double> rhoLiquid;  // kg/m3
    std::optional<double> rhoVapour;  // kg/m3
    std::optional<double> hLiquid;    // kJ/kg
    std::optional<double> hVapour;    // kJ/kg
    std::optional<double> dhVaporisation;  // kJ/kg
};

struct SatTable {
    std::string name;         // as the program offers it ("R717")
    std::string libraryRow;   // the row of the library's refrigerant table ("R717_MH")
    std::string description;  // the row's description ("Ammonia")
    std::string model;        // model kind ("MH0")
    int status = 0;           // library status of the selection; 0 when the model answers
    std::string message;      // the library's message for a failed selection
    // The model's saturation range and critical point (degC, bar); set when
    // the model answers and the library gave them.
    std::optional<double> tMin, tMax, tCrit, pCrit;
    std::vector<SatRow> rows;

    bool available() const { return status == 0; }
    // True when a row's liquid and vapour pressures differ (a zeotropic
    // blend), so that both are shown.
    bool glide() const;
};

// The row at t (degC) of the refrigerant selected last, with the saturation
// range tMin..tMax of its model (degC; an absent limit is not checked).
SatRow satRow(double t, const std::optional<double>& tMin, const std::optional<double>& tMax);

// Selects the refrigerant named as the program offers it and computes its
// rows from tFrom to tTo (degC) in steps of step kelvin.
SatTable satTable(const std::string& name, double tFrom, double tTo, double step);

// A long name of a model kind ("Martin-Hou equation of state").
std::string modelDescription(const std::string& model);
