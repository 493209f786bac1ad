#pragma once
// A test fluid with closed-form properties, plugged into the property
// library in place of the first Martin-Hou model (the kind that serves
// R717 through the row "R717_MH"), and the fixture that selects it.
//
// The fluid: Clausius-Clapeyron saturation pressure, incompressible liquid,
// ideal gas with constant cp, constant latent heat, constant viscosities and
// surface tension. Model units as the library expects for this kind: degC,
// Pa, J/kg, J/(kg K).

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hxlib_models.h"

struct TestFluid {
  double p0 = 4.0e5;       // saturation pressure at 0 degC, Pa
  double b = 2800.0;       // Clausius-Clapeyron slope, K
  double molw = 17.03;     // kg/kmol
  double cp = 2200.0;      // gas heat capacity, J/(kg K)
  double h0 = 1.4e6;       // gas enthalpy at 0 degC, J/kg
  double latent = 1.2e6;   // J/kg
  double vl = 1.0 / 600;   // liquid volume, m3/kg
  double vgSat = 0;        // saturated-gas volume when > 0 (else the ideal gas at psat)
  double mul = 2.0e-4;     // liquid viscosity, Pa s
  double mug = 1.0e-5;     // gas viscosity, Pa s
  double sigma = 0.03;     // N/m
  double pcrit = 113.0e5;  // Pa
  double tcrit = 132.0;    // degC
  double tmin = -70, tmax = 120, tgasmax = 200;  // degC
  // Names of routines (as in the model table, without "_MH0") that fail:
  // they record a range error and answer a plausible-looking -1.
  std::set<std::string> failing;
};

extern TestFluid g_fluid;

// Closed forms of the test fluid (degC, Pa, J/kg).
double fluidR();  // specific gas constant
double fluidPsat(double t);
double fluidTsat(double p);
double fluidHliq(double t);
double fluidHgas(double t);
double fluidVsatGas(double t);
double fluidVgas(double t, double p);

// Installs the test fluid in the model table; restores the table when destroyed.
class TestFluidModel {
 public:
  TestFluidModel();
  ~TestFluidModel();
  TestFluidModel(const TestFluidModel&) = delete;
  TestFluidModel& operator=(const TestFluidModel&) = delete;

 private:
  HxModelMH0 saved_;
};

// A fresh empty directory, removed with its content when destroyed.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

// Resets the library, points the error log and the debug dumps at a
// temporary directory, installs the test fluid and selects it as "R717".
class CalcFluidTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TempDir dir_;
  TestFluidModel* model_ = nullptr;
};
