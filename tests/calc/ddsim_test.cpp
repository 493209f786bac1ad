// The calculation dump "ddsim.txt": written only when the file exists, the
// system block, the component block with its valve data, states and flags.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "calc_ddsim.h"
#include "calc_debug.h"
#include "calc_records.h"
#include "calc_test_fluid.h"

namespace {

// Points the dump directory at a temporary one and starts calc_sys from its defaults, so that a
// field a test leaves alone prints as its default and nothing stays behind in calc_sys for the
// next test.
class DdsimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calc_debug_set_directory(dir_.path().c_str());
    saved_ = calc_sys;
    calc_sys = SystemState();
  }
  void TearDown() override {
    calc_sys = saved_;
    calc_debug_set_directory(nullptr);
  }
  std::string path() const { return dir_.file("ddsim.txt"); }
  std::string dump() const { return readFile(path()); }

  TempDir dir_;
  SystemState saved_;
};

// The line break at the end of the text adds no empty entry, so back() is the last line written;
// empty lines inside are kept and count in the indexes used below.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

}  // namespace

// The dump is switched on by the file itself. None of the five calls may create it, and
// ddsim_system tells by 0 that it wrote nothing.
TEST_F(DdsimTest, NothingIsWrittenOrCreatedWithoutTheFile) {
  EXPECT_EQ(ddsim_system(0), 0);
  ddsim_line("heading");
  ddsim_component(LineComponent(), 1, 1);
  ddsim_saturation("title");
  ddsim_inlet_test();
  EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(DdsimTest, SystemBlockLineByLine) {
  writeFile(path(), "left from before\n");
  SystemState& s = calc_sys;
  s.task = 3;
  s.sys = 2;
  s.line = 7;
  s.rmed = 717;
  s.cva = 2;
  s.ncirc = 4;
  s.nmult = 1.5;
  s.m_compr = 200;
  s.m_evap = 800;
  s.q_evap = 100;
  s.t_evap = -10;
  // Pressures are held in bar and enthalpies in kJ/kg. For p_evap, p_cond and dh_evap the dump
  // adds the SI value: 2.5 bar is followed by 250000 Pa, 1250 kJ/kg by 1.25e+06 J/kg.
  s.p_evap = 2.5;
  s.t_cond = 35;
  s.p_cond = 13.5;
  s.dt_scool = 2;
  s.dt_sheat = 5;
  s.dh_evap = 1250;
  s.dh_circ = 2;
  s.dp_pump = 1.25;
  s.ncomp = 3;
  ASSERT_EQ(ddsim_system(0), 1);
  EXPECT_EQ(dump(),
            "--- System ---\n"
            " task  safety\n"
            " sys   flood_evaporator\n"
            " line  ext_safety\n"
            " rmed   717\n"
            " recdn  0\n"
            " cva    2\n"
            " ncirc  4 [-]\n"
            " nmult  1.5 [-]\n"
            " m_compr 200 [kg/h]\n"
            " m_evap 800 [kg/h]\n"
            " q_evap 100 [kW]\n"
            " t_evap -10 [C]\n"
            " p_evap 2.5 [bar] 250000 [Pa]\n"
            " t_cond 35 [C]\n"
            " p_cond 13.5 [bar] 1.35e+06 [Pa]\n"
            " dt_scool 2 [C]\n"
            " dt_sheat 5 [C]\n"
            " dh_evap 1250 [kJ/kg] 1.25e+06 [J/kg]\n"
            " dt_evap 0 [C]\n"
            " dh_circ 2 [m]\n"
            " dp_pump 1.25 [bar]\n"
            " ncomp  3\n"
            " intsize 4\n");
}

TEST_F(DdsimTest, NamesOfEveryTaskPlantAndLineAndNothingOutsideThem) {
  const char* lineNames[] = {"no_line",     "liq_w_gas",      "liq_wo_gas", "wet_suction",
                             "dry_suction", "discharge",      "bypass_defrost",
                             "ext_safety",  "press_control", "int_safety"};
  writeFile(path(), "");
  for (int line = 0; line < 10; ++line) {
    calc_sys.line = line;
    // The remainders keep task and sys within 0 to 3, where each has a name, while line runs
    // through all ten of its codes.
    calc_sys.task = line % 4;
    calc_sys.sys = (line + 1) % 4;
    ASSERT_EQ(ddsim_system(0), 1);
    // Entry 0 is the heading, so task, sys and line are entries 1, 2 and 3; the file is started
    // anew on each pass and the indexes stay the same.
    const std::vector<std::string> l = lines(dump());
    EXPECT_EQ(l[3], std::string(" line  ") + lineNames[line]);
  }
  const char* taskNames[] = {"no_task", "series", "single", "safety"};
  const char* sysNames[] = {"no_system", "dry_expansion", "flood_evaporator",
                            "grav_flood_evaporator"};
  for (int i = 0; i < 4; ++i) {
    calc_sys.task = i;
    calc_sys.sys = i;
    ASSERT_EQ(ddsim_system(0), 1);
    const std::vector<std::string> l = lines(dump());
    EXPECT_EQ(l[1], std::string(" task  ") + taskNames[i]);
    EXPECT_EQ(l[2], std::string(" sys   ") + sysNames[i]);
  }
  // Outside the named ranges the label stands alone, run into the next line.
  calc_sys.task = 4;
  calc_sys.sys = -1;
  calc_sys.line = 10;
  ASSERT_EQ(ddsim_system(0), 1);
  // The name brings the line break with it, so without names the three labels and rmed share a
  // line. The heading takes 15 characters, the labels 7 each, the rmed part 10 and " rec" 4,
  // together 50.
  EXPECT_EQ(dump().substr(0, 50), "--- System ---\n task   sys    line   rmed   0\n rec");
}

TEST_F(DdsimTest, AppendedSystemBlockFollowsAnEmptyLine) {
  writeFile(path(), "before\n");
  ASSERT_EQ(ddsim_system(1), 1);
  EXPECT_EQ(dump().substr(0, 22), "before\n\n--- System ---");
  // A block that is not appended empties the file first.
  ASSERT_EQ(ddsim_system(0), 1);
  EXPECT_EQ(dump().substr(0, 15), "--- System ---\n");
  EXPECT_EQ(dump().find("before"), std::string::npos);
}

TEST_F(DdsimTest, ValveBlockWithDataStatesAndFlags) {
  writeFile(path(), "");
  LineComponent r;
  r.typ = COMP_VALVE;
  r.type_id = "QAT";
  r.kompid = "QAT-25";
  r.dn = 25;
  r.dia = 25;
  r.len = 0;
  r.kji = 2.5;
  // Only defined values are listed; these stand in for a catalogue row.
  const double none = CALC_NO_VALUE;
  r.maxdp = none, r.mindp = none, r.maxp = 40, r.minp = none;
  r.maxt = 150, r.mint = -50, r.maxta = none, r.minta = none;
  r.kvmin = none, r.kvmax = none, r.dp0 = 10, r.dp100 = 25;
  r.k = 0.8, r.k1 = -0.1, r.k2 = 0, r.k3 = 0, r.k4 = 0, r.k5 = 0;
  r.kl = none, r.kts = none, r.kvs = none, r.khg = none;
  r.di = 25, r.smax = none, r.ak = none, r.af = none, r.ah = 346, r.ae = none;
  r.cdf = none, r.cdh = 0.7, r.cde = none, r.keglenr = none, r.maske = none;
  r.cfjed = none, r.maxomdr = 3;
  r.kv = 12.5;
  r.dp = 0.25;
  r.mflux = 100;
  // The values stand in the order h, p, t, x, rho, dv, vel, with h in kJ/kg and p in bar; a
  // swapped pair would compile unnoticed.
  r.in = {1500, 17.5, 60, 1, 10, 1.2e-5, 0};
  r.out = {1500, 17.25, 59.5, 1, 9.8, 1.2e-5, 2.5};
  r.err = CALC_ERR_DP_LOW | CALC_WARN_VEL_HIGH;
  // ddsim_line adds a line break of its own and ddsim_component begins with an empty line, which
  // puts two empty lines between the heading and the valve.
  ddsim_line("\n--- Components ---\n");
  // With both flags set the block has the valve data and the inlet state. The bore area is
  // 4.90874e-4 m2, so the mass flow is 0.0490874 kg/s, and times 3600 it is 176.715 kg/h.
  ddsim_component(r, 1, 1);
  // mass flow of 100 kg/(s m2) through 25 mm: 100 x pi/4 x 0.025^2 kg/s;
  // Reynolds number 0.025 x 100 / 1.2e-5.
  EXPECT_EQ(dump(),
            "\n--- Components ---\n\n"
            "\n"
            "typ    valve\n"
            " id    QAT QAT-25\n"
            " dia   25 [mm]    0.025 [m]\n"
            " len   0 [m]\n"
            " kji   2.5 [-]\n"
            " valve data\n"
            "  dn    DN25\n"
            "  maxp  40 [bar]\n"
            "  maxt  150 [C]\n"
            "  mint  -50 [C]\n"
            "  dp0   10 [bar]\n"
            "  dp100 25 [bar]\n"
            "  k     0.8 [-]\n"
            "  k1    -0.1 [-]\n"
            "  k2    0 [-]\n"
            "  k3    0 [-]\n"
            "  k4    0 [-]\n"
            "  k5    0 [-]\n"
            "  di    25 [mm]\n"
            "  ah    346 [mm2]\n"
            "  cdh   0.7 [-]\n"
            "  maxomdr 3 [-]\n"
            " kv    12.5 [m3/h]\n"
            " dp    0.25 [bar]   25000 [Pa]\n"
            " mflux 100 [kg/sm2]\n"
            " mflow 0.0490874 [kg/s]  176.715 [kg/h]\n"
            " re    208333 [-]\n"
            "In  p  17.5 [bar]   1.75e+06 [Pa]\n"
            "    h  1500 [kJ/kg] 1.5e+06 [J/kg]\n"
            "    t  60 [C]\n"
            "    x  1 [-]\n"
            "   rho 10 [kg/m3]\n"
            "   dv  1.2e-05 [Pa*s] 12 [uPa*s]\n"
            "   vel 0 [m/s]\n"
            "Out p  17.25 [bar]   1.725e+06 [Pa]\n"
            "    h  1500 [kJ/kg] 1.5e+06 [J/kg]\n"
            "    t  59.5 [C]\n"
            "    x  1 [-]\n"
            "   rho 9.8 [kg/m3]\n"
            "   dv  1.2e-05 [Pa*s] 12 [uPa*s]\n"
            "   vel 2.5 [m/s]\n"
            " err:  dp<min, warn:  vel>max\n");
}

TEST_F(DdsimTest, KindsAndWhatIsLeftOutWithoutDataOrInlet) {
  const struct {
    int typ;
    const char* shown;
  } kinds[] = {{1, "valve"},    {2, "bend"},     {3, "up_fitting"}, {4, "down_fitting"},
               {5, "hor_tube"}, {6, "6"},        {7, "down_tube"},  {0, "0"},
               {10, "10"}};
  for (const auto& k : kinds) {
    // ddsim_component appends, so the file is emptied for each kind; otherwise the indexes would
    // point into the first block.
    writeFile(path(), "");
    LineComponent r;
    r.typ = k.typ;
    r.type_id = "T";
    r.kompid = "K";
    ddsim_component(r, 0, 0);
    const std::vector<std::string> l = lines(dump());
    ASSERT_GE(l.size(), 3u);
    // The kinds 1 to 5 and 7 have names; 6, 0 and 10 are shown as their number.
    EXPECT_EQ(l[1], std::string("typ    ") + k.shown) << k.typ;
    EXPECT_EQ(l[2], " id    T K");
    // Without data the kv line follows the identifiers; without the inlet the
    // outlet state is the only one; no viscosity gives a Reynolds number of 0.
    EXPECT_EQ(l[3], " kv    0 [m3/h]");
    EXPECT_EQ(l[7], " re    0 [-]");
    EXPECT_EQ(l[8], "Out p  0 [bar]   0 [Pa]");
    EXPECT_EQ(l.back(), " err OK");
    // One empty line, typ and id, five lines from kv to re, seven of the outlet state and the flag
    // line make 16.
    EXPECT_EQ(l.size(), 16u);
  }
}

TEST_F(DdsimTest, FlagLineShowsErrorsThenWarnings) {
  // CALC_ERR_NO_CALC brings the err label but has no name of its own, CALC_ERR_NO_CALC_MARK does
  // the same for warn, and 0x40000, a bit outside both groups, leaves the line empty.
  const struct {
    int err;
    const char* line;
  } cases[] = {
      {0, " err OK"},
      {CALC_ERR_NO_CALC, " err: "},
      {CALC_ERR_NO_CALC | CALC_ERR_NO_CALC_MARK | CALC_ERR_M_CHOKE, " err:  choked, warn: "},
      {CALC_WARN_VEL_LOW, " warn:  vel<min"},
      {CALC_WARN_DIFF_SIZE | CALC_WARN_VEL_HIGH | CALC_WARN_VEL_LOW,
       " warn:  vel<min vel>max dn!=prev"},
      {CALC_ERROR_MASK,
       " err:  t<min t>max p<min p>max dp<min dp>max kv<min p<p_evap+dt_evap choked flashing"
       " not-fit-line not-fit-refrigerant"},
      {0x40000, ""},
  };
  for (const auto& c : cases) {
    writeFile(path(), "");
    LineComponent r;
    r.err = c.err;
    r.err_refrig = CALC_LIB_T_HIGH;  // not part of the dump
    ddsim_component(r, 0, 0);
    EXPECT_EQ(lines(dump()).back(), c.line) << std::hex << c.err;
  }
}

TEST_F(DdsimTest, StateWithNegativePressure) {
  writeFile(path(), "");
  // Opens the file only if it is there, hence the empty file written first; "a" puts the two
  // states one after the other.
  std::FILE* f = calc_debug_open_existing("ddsim.txt", "a");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(ddsim_state(f, FluidState{250, -0.5, 10, 0.5, 12, 1e-5, 3}, "In "), 0);
  EXPECT_EQ(ddsim_state(f, FluidState{250, 0, 10, 0.5, 12, 1e-5, 3}, "Out"), 1);
  std::fclose(f);
  EXPECT_EQ(dump(),
            "In  p  -0.5 [bar]   -50000 [Pa] # Pressure too low \n"
            "    h  250 [kJ/kg] 250000 [J/kg]\n"
            "    t  ?? [C]\n"
            "    x  ?? [-]\n"
            "   rho ?? [kg/m3]\n"
            "Out p  0 [bar]   0 [Pa]\n"
            "    h  250 [kJ/kg] 250000 [J/kg]\n"
            "    t  10 [C]\n"
            "    x  0.5 [-]\n"
            "   rho 12 [kg/m3]\n"
            "   dv  1e-05 [Pa*s] 10 [uPa*s]\n"
            "   vel 3 [m/s]\n");
}

// The development dumps over the test fluid.
using DdsimFluid = CalcFluidTest;

TEST_F(DdsimFluid, SaturationRoundTripAndExpansion) {
  writeFile(dir_.file("ddsim.txt"), "");
  ddsim_saturation("Saturation R717\n");
  std::vector<std::string> l = lines(readFile(dir_.file("ddsim.txt")));
  ASSERT_EQ(l.size(), 11u);
  EXPECT_EQ(l[0], "Saturation R717");
  for (int i = 0; i < 5; ++i) {  // up to 100 degC: in the fluid's range
    const int t = 20 * (i + 1);
    double t1 = 0, p = 0, t2 = 0;
    // Started at -1, so that the 0 expected below must have come from the line.
    int e1 = -1, e2 = -1;
    // Part 1 gives the pressure at t, part 2 takes that pressure back to a temperature, which has
    // to be t again.
    ASSERT_EQ(std::sscanf(l[i + 1].c_str(), " 1:t %lg p %lg err %d, 2: t %lg err %d", &t1, &p,
                          &e1, &t2, &e2),
              5)
        << l[i + 1];
    EXPECT_EQ(t1, t);
    EXPECT_NEAR(p, fluidPsat(t) / 1e5, 1e-5 * p);
    EXPECT_NEAR(t2, t, 1e-9);
    EXPECT_EQ(e1, 0);
    EXPECT_EQ(e2, 0);
  }

  // Throttling the subcooled liquid at constant enthalpy: the temperature
  // follows the saturation line, the vapour fraction grows.
  writeFile(dir_.file("ddsim.txt"), "");
  // This test does not use the DdsimTest fixture, which keeps calc_sys, so it keeps the state and
  // puts it back by hand.
  SystemState saved = calc_sys;
  calc_sys.t_cond = 30;
  calc_sys.dt_scool = 0;
  calc_sys.p_cond = fluidPsat(30) / 1e5;
  calc_sys.p_evap = fluidPsat(-10) / 1e5;
  // Two steps from the condensing to the evaporating pressure give three states, with the heading
  // four lines.
  ddsim_expansion(2);
  calc_sys = saved;
  l = lines(readFile(dir_.file("ddsim.txt")));
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], "Expansion");
  const double h = fluidHliq(30) / 1e3;
  double x = 0;
  for (int i = 0; i < 3; ++i) {
    double hh = 0, p = 0, t = 0, xx = 0, rho = 0;
    ASSERT_EQ(
        std::sscanf(l[i + 1].c_str(), "h %lg [kJ/kg], p %lg [bar], t %lg [C], x %lg [-], rho %lg",
                    &hh, &p, &t, &xx, &rho),
        5)
        << l[i + 1];
    // Linear steps: i = 0 is the condensing pressure, 1 the middle and 2 the evaporating pressure.
    // The difference is a double, so the division by 2 keeps the half.
    const double pStep = (fluidPsat(30) - (fluidPsat(30) - fluidPsat(-10)) * i / 2) / 1e5;
    EXPECT_NEAR(hh, h, 1e-3);
    EXPECT_NEAR(p, pStep, 1e-5 * p);
    EXPECT_NEAR(t, fluidTsat(pStep * 1e5), 1e-3);
    // x = (h - hl(t)) / latent, with hl = h0 + cp t - latent.
    EXPECT_NEAR(xx, (h * 1e3 - fluidHliq(t)) / g_fluid.latent, 1e-4);
    EXPECT_GE(xx, x);
    x = xx;
  }
}

TEST_F(DdsimFluid, InletsOfFourLinesOfADryExpansionPlant) {
  writeFile(dir_.file("ddsim.txt"), "");
  SystemState saved = calc_sys;
  calc_sys = SystemState();
  calc_sys.task = 1;
  calc_sys.sys = 2;
  calc_sys.line = 3;
  calc_sys.p_evap = fluidPsat(-10) / 1e5;
  calc_sys.p_cond = fluidPsat(30) / 1e5;
  ddsim_inlet_test();
  // Checked before the restore below, which would hide a change left behind by ddsim_inlet_test.
  EXPECT_EQ(calc_sys.sys, 2);
  EXPECT_EQ(calc_sys.line, 3);
  calc_sys = saved;
  const std::vector<std::string> l = lines(readFile(dir_.file("ddsim.txt")));
  // Dry suction of dry expansion: code 10; discharge 12; liquid with gas 14;
  // liquid without gas of dry expansion 20. Only the first block has no
  // inlet state.
  std::vector<std::string> kinds;
  int inlets = 0;
  for (const std::string& line : l) {
    // rfind with position 0 tests for the start of the line only; the 7 characters skipped are
    // "typ" and its four spaces.
    if (line.rfind("typ    ", 0) == 0) kinds.push_back(line.substr(7));
    if (line.rfind("In  p", 0) == 0) ++inlets;
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"10", "12", "14", "20"}));
  EXPECT_EQ(inlets, 3);
  // The block starts with an empty line, typ and id, so entry 3 is the bore: 1 m.
  EXPECT_EQ(l[3], " dia   1000 [mm]    1 [m]");
}
