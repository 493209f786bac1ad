/*
 * Models a refrigerant in closed form and puts it into the library's model table hxModelMH0. All
 * parameters live in the global g_fluid, which the table's routines read at each call, so a test
 * can change the fluid after it is installed. Most routines first check g_fluid.failing and then
 * answer from the fluid...() functions, which tests can also call for expected values. The fixture
 * resets the library, installs the table and only then selects R717; tear-down restores the table
 * before it resets the library again.
 */
#include "calc_test_fluid.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BVErrZel.h"
#include "calc_debug.h"
#include "calc_props.h"
#include "hxlib_core.h"

TestFluid g_fluid;

namespace {

constexpr double kT0 = 273.15;

bool fails(const char* name) {
  if (g_fluid.failing.count(name) == 0) return false;
  ErrorRaise(HXERR_LOW1);
  return true;
}

// A macro because the return must leave the calling routine, which has to return double. The name
// must match an entry of g_fluid.failing exactly.
#define FAIL_IF(name) \
  if (fails(name)) return -1.0

double kelvin(double t) { return t + kT0; }

int selectConst(int) { return 0; }

// The pressure limits follow from the temperature limits through the saturation curve: with the
// defaults, 120 degC gives about 91 bar, below the critical 113 bar.
void minMax(double* tmin, double* tmax1, double* tmax2, double* vmin, double* vmax, double* pmin,
            double* pmax) {
  *tmin = g_fluid.tmin;
  *tmax1 = g_fluid.tmax;
  *tmax2 = g_fluid.tgasmax;
  *vmin = g_fluid.vl;
  *vmax = 100.0;
  *pmin = fluidPsat(g_fluid.tmin);
  *pmax = fluidPsat(g_fluid.tmax);
}

double molw() { FAIL_IF("Molw"); return g_fluid.molw; }
double tcrit() { return g_fluid.tcrit; }
double pcrit() { FAIL_IF("Pcrit"); return g_fluid.pcrit; }
double tsat(double p) { FAIL_IF("Tsat"); return fluidTsat(p); }
double psat(double t) { FAIL_IF("Psat"); return fluidPsat(t); }
double hliq(double t) { FAIL_IF("Hliq"); return fluidHliq(t); }
double vliq(double) { FAIL_IF("Vliq"); return g_fluid.vl; }
double dvliq(double) { FAIL_IF("DVsatliqT"); return g_fluid.mul; }
double stliq(double) { FAIL_IF("STliq"); return g_fluid.sigma; }
double hsatgas(double t) { FAIL_IF("Hsatgas"); return fluidHgas(t); }
double vsatgas(double t) { FAIL_IF("Vsatgas"); return fluidVsatGas(t); }
double dvgas(double) { FAIL_IF("DVsatgasT"); return g_fluid.mug; }
double hlqgs(double t, double x) { FAIL_IF("Hlqgs"); return fluidHliq(t) + x * g_fluid.latent; }
double xlqgs(double t, double h) { FAIL_IF("Xlqgs"); return (h - fluidHliq(t)) / g_fluid.latent; }
double dhlqgs(double) { FAIL_IF("DHlqgs"); return g_fluid.latent; }
double tgasH(double h, double) { FAIL_IF("TgasH"); return (h - g_fluid.h0) / g_fluid.cp; }
double hgas(double t, double) { FAIL_IF("Hgas"); return fluidHgas(t); }
double sgas(double t, double p) {
  FAIL_IF("Sgas");
  return g_fluid.cp * std::log(kelvin(t) / kT0) - fluidR() * std::log(p / g_fluid.p0);
}
// Solves sgas for the temperature. With the defaults, s = 0 at 2 p0 gives T = 273.15 x exp(488.2 x
// ln 2 / 2200) = 318.6 K, so h is about 1.5e6 J/kg.
double hgasS(double s, double p) {
  FAIL_IF("HgasS");
  const double T = kT0 * std::exp((s + fluidR() * std::log(p / g_fluid.p0)) / g_fluid.cp);
  return fluidHgas(T - kT0);
}
double vgas(double t, double p) { FAIL_IF("Vgas"); return fluidVgas(t, p); }
double cpgas(double, double) { FAIL_IF("CPgas"); return g_fluid.cp; }
// Between the two saturation enthalpies the temperature stays at ts; outside them the gas or
// liquid line is inverted, and both meet ts at the border. At p0 (ts = 0), 1.51e6 J/kg gives 50
// degC, 0.8e6 gives 0 and 0.09e6 gives -50.
double txH(double h, double p) {
  FAIL_IF("TxH");
  const double ts = fluidTsat(p);
  if (h >= fluidHgas(ts)) return (h - g_fluid.h0) / g_fluid.cp;
  if (h <= fluidHliq(ts)) return (h - g_fluid.h0 + g_fluid.latent) / g_fluid.cp;
  return ts;
}
double hx(double t, double, double x) {
  FAIL_IF("Hx");
  if (x >= 1) return fluidHgas(t);
  if (x <= 0) return fluidHliq(t);
  return fluidHliq(t) + x * g_fluid.latent;
}
double vx(double t, double p, double x) {
  FAIL_IF("Vx");
  if (x >= 1) return fluidVgas(t, p);
  if (x <= 0) return g_fluid.vl;
  return (1 - x) * g_fluid.vl + x * fluidVsatGas(t);
}
double dvx(double, double x) {
  FAIL_IF("DVx");
  if (x >= 1) return g_fluid.mug;
  if (x <= 0) return g_fluid.mul;
  return (1 - x) * g_fluid.mul + x * g_fluid.mug;
}

HxModelMH0 fluidTable() {
  HxModelMH0 t{};
  t.SelectMH0Const = selectConst;
  t.MinMax_MH0 = minMax;
  t.Molw_MH0 = molw;
  t.Tcrit_MH0 = tcrit;
  t.Pcrit_MH0 = pcrit;
  t.Tsat_MH0 = tsat;
  t.Psat_MH0 = psat;
  t.Hliq_MH0 = hliq;
  t.Vliq_MH0 = vliq;
  t.DVsatliqT_MH0 = dvliq;
  t.STliq_MH0 = stliq;
  t.Hsatgas_MH0 = hsatgas;
  t.Vsatgas_MH0 = vsatgas;
  t.DVsatgasT_MH0 = dvgas;
  t.Hlqgs_MH0 = hlqgs;
  t.Xlqgs_MH0 = xlqgs;
  t.DHlqgs_MH0 = dhlqgs;
  t.TgasH_MH0 = tgasH;
  t.Hgas_MH0 = hgas;
  t.HgasS_MH0 = hgasS;
  t.Sgas_MH0 = sgas;
  t.Vgas_MH0 = vgas;
  t.CPgas_MH0 = cpgas;
  t.TxH_MH0 = txH;
  t.Hx_MH0 = hx;
  t.Vx_MH0 = vx;
  t.DVx_MH0 = dvx;
  return t;
}

}  // namespace

double fluidR() { return 8314.4 / g_fluid.molw; }
double fluidPsat(double t) { return g_fluid.p0 * std::exp(g_fluid.b * (1 / kT0 - 1 / kelvin(t))); }
// Inverse of fluidPsat, for p above 0: p0 gives 0 degC, and 8 bar gives 273.15 / (1 - 0.0676) -
// 273.15 = 19.8 degC with the defaults.
double fluidTsat(double p) {
  return kT0 / (1 - kT0 * std::log(p / g_fluid.p0) / g_fluid.b) - kT0;
}
double fluidHgas(double t) { return g_fluid.h0 + g_fluid.cp * t; }
double fluidHliq(double t) { return fluidHgas(t) - g_fluid.latent; }
// A positive vgSat replaces the volume at every temperature, while fluidVgas keeps to the ideal
// gas.
double fluidVsatGas(double t) {
  return g_fluid.vgSat > 0 ? g_fluid.vgSat : fluidR() * kelvin(t) / fluidPsat(t);
}
double fluidVgas(double t, double p) { return fluidR() * kelvin(t) / p; }

// saved_ is copied before the body overwrites the table. g_fluid goes back to its defaults here,
// so parameters must be changed after construction.
TestFluidModel::TestFluidModel() : saved_(hxModelMH0) {
  g_fluid = TestFluid();
  hxModelMH0 = fluidTable();
}

TestFluidModel::~TestFluidModel() {
  hxModelMH0 = saved_;
  g_fluid = TestFluid();
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "calctest.XXXXXX").string();
  // mkdtemp replaces the X's in the buffer itself and returns null on failure; path_ is then empty
  // and the destructor removes nothing.
  char* made = mkdtemp(tmpl.data());
  path_ = made ? made : "";
}

TempDir::~TempDir() {
  if (!path_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

void CalcFluidTest::SetUp() {
  hxlibResetState();
  BVErrZel::setLogDirectory(dir_.path().c_str());
  calc_debug_set_directory(dir_.path().c_str());
  model_ = new TestFluidModel();
  ASSERT_EQ(prop_select_refrigerant("R717", nullptr), 717);
}

// dir_ is destroyed only after this returns, so the log and the dumps are pointed away from it
// while it still exists.
void CalcFluidTest::TearDown() {
  delete model_;
  model_ = nullptr;
  calc_debug_set_directory(nullptr);
  hxlibResetState();
  BVErrZel::setLogDirectory("");
}
