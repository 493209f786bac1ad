#include "fake_models.h"

#include "hxlib.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <type_traits>

std::vector<FakeCall> g_fakeCalls;
double g_fakeReturn = 2.0;
std::map<std::string, std::function<double(const std::vector<double>&)>> g_fakeFn;
double g_fakeMinMax[7] = {1, 2, 3, 4, 5, 6, 7};
HxRecordLimits g_fakeLimits = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

namespace {

std::map<int, std::string>& names() {
  static std::map<int, std::string> n;
  return n;
}

// The overload chosen by the parameter type decides what is recorded: ints widen to double and
// pointers are dropped. A call (double, double*, int) therefore leaves two entries, and positions
// in args count numeric parameters only.
void addArg(std::vector<double>& v, double a) { v.push_back(a); }
void addArg(std::vector<double>& v, int a) { v.push_back(a); }
void addArg(std::vector<double>&, double*) {}
void addArg(std::vector<double>&, const int*) {}
void addArg(std::vector<double>&, const double*) {}

// An override found by name wins; without one, int routines return 0 and double routines
// g_fakeReturn. An int override is truncated, so 2.9 becomes 2. Record limits come straight from
// g_fakeLimits and ignore overrides.
template <class R>
R finish(const std::string& name, const std::vector<double>& args) {
  auto it = g_fakeFn.find(name);
  if constexpr (std::is_same_v<R, void>) {
    if (it != g_fakeFn.end()) it->second(args);
    return;
  } else if constexpr (std::is_same_v<R, HxRecordLimits>) {
    return g_fakeLimits;
  } else if constexpr (std::is_same_v<R, int>) {
    return it != g_fakeFn.end() ? static_cast<int>(it->second(args)) : 0;
  } else {
    return it != g_fakeFn.end() ? it->second(args) : g_fakeReturn;
  }
}

template <int ID, class F>
struct Fake;

// A plain function pointer carries no state, so the ID is a template argument: each routine gets
// its own call function, which finds its name through that ID.
template <int ID, class R, class... A>
struct Fake<ID, R (*)(A...)> {
  static R call(A... a) {
    FakeCall c;
    c.name = names()[ID];
    (addArg(c.args, a), ...);
    // With an empty call stack, top stays -1 and frameArgs stays empty.
    if (const HxFrame* f = TopFrame()) {
      c.top = f->routine;
      c.frameArgs.assign(f->dargs, f->dargs + 3);
    }
    // Recorded before finish runs, so an override already finds its own call at the end of
    // g_fakeCalls.
    g_fakeCalls.push_back(c);
    return finish<R>(c.name, c.args);
  }
};

// MinMax_MH0 writes its seven outputs.
void fakeMinMax(double* a, double* b, double* c, double* d, double* e, double* f, double* g) {
  FakeCall call;
  call.name = "MinMax_MH0";
  if (const HxFrame* fr = TopFrame()) call.top = fr->routine;
  g_fakeCalls.push_back(call);
  double* out[7] = {a, b, c, d, e, f, g};
  for (int i = 0; i < 7; ++i)
    if (out[i]) *out[i] = g_fakeMinMax[i];
}

// The mixture selection records count, indices and fractions.
int fakeMixture(int count, const int* index, const double* fraction) {
  FakeCall c;
  c.name = "SelectMBWRMixture";
  // The count is stored unclipped, while the copies stop at HX_MIX_MAX. Two components give {2,
  // index0, index1, fraction0, fraction1}.
  c.args.push_back(count);
  for (int i = 0; i < count && i < HX_MIX_MAX; ++i) c.args.push_back(index[i]);
  for (int i = 0; i < count && i < HX_MIX_MAX; ++i) c.args.push_back(fraction[i]);
  g_fakeCalls.push_back(c);
  return finish<int>(c.name, c.args);
}

// A routine's position in its list becomes its enumerator; the namespaces keep equal routine names
// of different models apart.
#define FAKE_ENUM(ret, name, params) E_##name,
namespace mh0 { enum { HX_MH0_ROUTINES(FAKE_ENUM) N }; }
namespace mh1 { enum { HX_MH1_ROUTINES(FAKE_ENUM) N }; }
namespace mh2 { enum { HX_MH2_ROUTINES(FAKE_ENUM) N }; }
namespace prsv1 { enum { HX_PRSV1_ROUTINES(FAKE_ENUM) N }; }
namespace mbwr { enum { HX_MBWR_ROUTINES(FAKE_ENUM) N }; }
namespace vdi { enum { HX_VDI_ROUTINES(FAKE_ENUM) N }; }
namespace co2 { enum { HX_CO2_ROUTINES(FAKE_ENUM) N }; }
#undef FAKE_ENUM

// Expects a local table named t. The bases lie 1000 apart, so a list must stay below 1000 routines
// or its IDs run into the next model's.
#define FILL(ns, base, ret, name, params)                        \
  names()[base + ns::E_##name] = #name;                          \
  t.name = &Fake<base + ns::E_##name, decltype(t.name)>::call;

#define FILL_MH0(ret, name, params) FILL(mh0, 1000, ret, name, params)
#define FILL_MH1(ret, name, params) FILL(mh1, 2000, ret, name, params)
#define FILL_MH2(ret, name, params) FILL(mh2, 3000, ret, name, params)
#define FILL_PRSV1(ret, name, params) FILL(prsv1, 4000, ret, name, params)
#define FILL_MBWR(ret, name, params) FILL(mbwr, 5000, ret, name, params)
#define FILL_VDI(ret, name, params) FILL(vdi, 6000, ret, name, params)
#define FILL_CO2(ret, name, params) FILL(co2, 7000, ret, name, params)

HxModelMH0 fakeMH0() {
  HxModelMH0 t{};
  // The special stub is assigned after the list, which would otherwise overwrite it with the
  // generic one.
  HX_MH0_ROUTINES(FILL_MH0)
  t.MinMax_MH0 = fakeMinMax;
  return t;
}
HxModelMH1 fakeMH1() {
  HxModelMH1 t{};
  HX_MH1_ROUTINES(FILL_MH1)
  return t;
}
HxModelMH2 fakeMH2() {
  HxModelMH2 t{};
  HX_MH2_ROUTINES(FILL_MH2)
  return t;
}
HxModelPRSV1 fakePRSV1() {
  HxModelPRSV1 t{};
  HX_PRSV1_ROUTINES(FILL_PRSV1)
  return t;
}
HxModelMBWR fakeMBWR() {
  HxModelMBWR t{};
  HX_MBWR_ROUTINES(FILL_MBWR)
  t.SelectMBWRMixture = fakeMixture;
  return t;
}
HxModelVDI fakeVDI() {
  HxModelVDI t{};
  HX_VDI_ROUTINES(FILL_VDI)
  return t;
}
HxModelCO2 fakeCO2() {
  HxModelCO2 t{};
  HX_CO2_ROUTINES(FILL_CO2)
  return t;
}

}  // namespace

// The initialisers copy the real tables before the body overwrites them.
FakeModels::FakeModels()
    : mh0_(hxModelMH0),
      mh1_(hxModelMH1),
      mh2_(hxModelMH2),
      prsv1_(hxModelPRSV1),
      mbwr_(hxModelMBWR),
      vdi_(hxModelVDI),
      co2_(hxModelCO2) {
  hxModelMH0 = fakeMH0();
  hxModelMH1 = fakeMH1();
  hxModelMH2 = fakeMH2();
  hxModelPRSV1 = fakePRSV1();
  hxModelMBWR = fakeMBWR();
  hxModelVDI = fakeVDI();
  hxModelCO2 = fakeCO2();
  g_fakeCalls.clear();
  g_fakeFn.clear();
  g_fakeReturn = 2.0;
  for (int i = 0; i < 7; ++i) g_fakeMinMax[i] = i + 1;
  g_fakeLimits = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

FakeModels::~FakeModels() {
  hxModelMH0 = mh0_;
  hxModelMH1 = mh1_;
  hxModelMH2 = mh2_;
  hxModelPRSV1 = prsv1_;
  hxModelMBWR = mbwr_;
  hxModelVDI = vdi_;
  hxModelCO2 = co2_;
  g_fakeCalls.clear();
  g_fakeFn.clear();
}

std::vector<std::string> fakeCallNames() {
  std::vector<std::string> out;
  for (const FakeCall& c : g_fakeCalls) out.push_back(c.name);
  return out;
}

std::string message() {
  char buf[200];
  R_Message(buf, sizeof buf);
  return buf;
}

std::string lastName() {
  char buf[200];
  R_LastRoutineName(buf, sizeof buf);
  return buf;
}

void HxLibTest::SetUp() { hxlibResetState(); }
void HxLibTest::TearDown() { hxlibResetState(); }

void HxFakeTest::SetUp() {
  HxLibTest::SetUp();
  fakes_ = new FakeModels();
}
void HxFakeTest::TearDown() {
  delete fakes_;
  fakes_ = nullptr;
  HxLibTest::TearDown();
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "hxlibtest.XXXXXX").string();
  // mkdtemp rewrites the X's in place, hence the writable buffer. On failure path_ stays empty and
  // the destructor removes nothing.
  if (mkdtemp(&tmpl[0])) path_ = tmpl;
}

TempDir::~TempDir() {
  if (!path_.empty()) {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
}

std::string readFile(const std::string& path) {
  // Binary mode keeps line endings as stored; a file that cannot be opened reads as an empty
  // string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}
