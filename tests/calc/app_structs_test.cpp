// The global structures after start-up: members in order with type, role,
// initial value, range or choices and description, the bound actions, the
// texts and the refrigerant styles.
#include <cstdlib>
#include <string>
#include <vector>

#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVList.h"
#include "BVMLing.h"
#include "BVRole.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "BVVarType.h"
#include "app_actions.h"
#include "calc_props.h"
#include "hxlib_core.h"
#include "vocab_test_support.h"

namespace {

// One member as the structure tables give it. A null minimum or maximum is
// "none" (the framework's default bound); texts take no range.
struct MemberRow {
  const char* name;
  const char* type;
  // The flag test shows the two main roles at work: s_p is on the value the user gives, c_p on its
  // counterpart that follows from it. The results of a calculation carry out.
  const char* role;
  // Compared as text, not as a number, so the spelling counts: N_CIRC must read "3.0", and "3"
  // would fail.
  const char* value;    // initial value text (an enumeration: the choice selected)
  // Bounds are in the type's stored unit and are read with atof, so each must be a plain number or
  // NONE.
  const char* minimum;
  const char* maximum;
  // Order matters, as the joined text is compared whole. Rows of other types leave it empty, and
  // it is not looked at for them.
  const char* choices;  // enumerations: the choices joined with ";"
  const char* description;
};

// A null pointer and not "0", because zero is a real bound for many members: REC_VEL has the
// minimum 0 and no maximum.
constexpr const char* NONE = nullptr;

// The roles at start agree with the flags at start. FLAG_TP_EVAP and FLAG_TP_COND are TEMP, so
// T_EVAP and T_COND are s_p and the pressures c_p; FLAG_MQ is LOAD, so Q_EVAP is s_p and M_EVAP
// and M_COMPR are c_p. Changing the initial choice of a flag means changing these roles too.
const MemberRow kGlobvar[] = {
    {"Q_EVAP", "T_POWER", "s_p", "10", "0", "50000", "", "Evap. Capacity"},
    {"M_COMPR", "T_MFL", "c_p", "1.2", "0", "99000", "", "Compressor massflow rate"},
    {"M_EVAP", "T_MFL", "c_p", "1.2", "0", "99000", "", "Evaporator massflow rate"},
    {"M_LINE", "T_MFL", "c_p", "1.2", "0", "99000", "", "Line massflow rate"},
    {"DESIGN_SIZE", "T_DOUBLE", "s_p", "0", "0", NONE, "", "Design size as number"},
    {"DESIGN_SIZE_S", "T_STRING", "s_p", "0", NONE, NONE, "", "Design size"},
    {"REC_SIZE", "T_DOUBLE", "c_p", "0", "0", NONE, "", "Recommended size as number"},
    {"REC_SIZE_S", "T_STRING", "c_p", "-", NONE, NONE, "", "Recommended size"},
    {"REC_VEL", "T_VELOCITY", "c_p", "0", "0", NONE, "", "Recommended velocity"},
    {"DESIGN_VEL", "T_VELOCITY", "c_p", "0", "0", NONE, "", "Design velocity"},
    {"PART_LOAD", "T_PERCENT", "s_p", "50", "0", "100", "", "Part load"},
    {"PART_FLOW", "T_MFL", "c_p", "1.47", "0", "99000", "", "Part flow"},
    {"N_MULT", "T_DOUBLE", "s_p", "1.0", "1", "100", "", "Line multiplier"},
    {"N_CIRC", "T_DOUBLE", "s_p", "3.0", "1", "15", "", "Circ. rate"},
    {"P_COND", "T_PRES", "c_p", "9", "0", NONE, "", "Cond.pres"},
    {"T_COND", "T_TEMP", "s_p", "25", "-80", "150", "", "Cond.temp"},
    {"DT_SCOOL", "T_DTEMP", "s_p", "5", "0", "50", "", "Subcooling"},
    {"P_EVAP", "T_PRES", "c_p", "1.5", "0", NONE, "", "Evap.pres"},
    {"T_EVAP", "T_TEMP", "s_p", "-10", "-80", "150", "", "Evap.temp"},
    {"DT_SHEAT", "T_DTEMP", "s_p", "5", "0", "50", "", "Superheating"},
    {"DT_EVAP", "T_DTEMP", "s_p", "0", "0", "50", "", "Evap. temp loss"},
    {"DH_CIRC", "T_LENGTH", "s_p", "2", "0", NONE, "", "Liquid pressure height"},
    {"DP_PUMP", "T_DPRES", "s_p", "2.5", "0", NONE, "", "Pump pressure lift"},
    {"Q_COMPR", "T_POWER", "s_p", "100", "0", NONE, "", "Compressor load"},
    {"F_HOTGAS", "T_DOUBLE", "s_p", "4", "0", NONE, "", "Hot gas factor"},
    {"T_HOTGAS", "T_TEMP", "s_p", "0", "-80", "500", "", "Hot gas temperature"},
    {"DP_MAXLOAD", "T_DPRES", "out", "9.999", NONE, NONE, "",
     "Calculated total pressure drop, max load"},
    {"TOTAL_NOCALC", "T_STRING", "out", "", NONE, NONE, "", "Line total incomplete, not calculated"},
    {"DT_MAXLOAD", "T_DTEMP", "out", "9.999", NONE, NONE, "",
     "Calculated total temperature drop, max load"},
    {"REFRIG", "T_ENUM", "s_p", "R717", NONE, NONE,
     "R12;R22;R134A;R404A;R407C;R502;R507;R717;R23;R123;R124;R125;R508B;R290;R600;"
     "R600A;R1270;R410A;R744",
     "Refrigerant"},
    {"FLAG_TP_COND", "T_ENUM", "s_p", "TEMP", NONE, NONE, "TEMP;PRESSURE", "Spec. T or P"},
    {"FLAG_TP_EVAP", "T_ENUM", "s_p", "TEMP", NONE, NONE, "TEMP;PRESSURE", "Spec. T or P"},
    {"FLAG_MQ", "T_ENUM", "s_p", "LOAD", NONE, NONE, "LOAD;MASSFLOW", "Spec. M or Q"},
    {"KEY_TASK", "T_ENUM", "c_p", "TASK_NONE", NONE, NONE,
     "TASK_NONE;TASK_SERIES;TASK_SINGLE;TASK_SAFETY", "Selected task"},
    {"KEY_SYSTEM", "T_ENUM", "c_p", "SYSTEM_FLOOD", NONE, NONE,
     "SYSTEM_FLOOD;SYSTEM_GFLOOD;SYSTEM_DRY", "Selected system"},
    {"KEY_LINE", "T_ENUM", "c_p", "LINE_NONE", NONE, NONE,
     "LINE_NONE;LINE_LIQUID_WITH;LINE_LIQUID_WITHOUT;LINE_SUCTION_WET;LINE_SUCTION_DRY;"
     "LINE_DISCHARGE;LINE_BYPASS;LINE_EXT_SAFETY;LINE_PRES_CONTROL;LINE_INT_SAFETY",
     "Selected tubeline"},
    {"KEY_STATUS", "T_ENUM", "c_p", "CHANGED", NONE, NONE, "CHANGED;UPTODATE",
     "Simulation status"},
    {"KEY_GROUP", "T_ENUM", "s_p", "-", NONE, NONE, "-", "Toolbox group"},
    {"CURBOX", "T_STRUCT", "c_p", "STRUCT", NONE, NONE, "", "Record of current toolboxes"},
};

// CURBOX is a structure inside GLOBVAR. There it counts as one member of type T_STRUCT, and its
// own members are checked by a separate call with the path GLOBVAR.CURBOX.
const MemberRow kCurbox[] = {
    {"SERIES", "T_STRING", "c_p", "GROUP_PIPE", NONE, NONE, "", "Current toolbox, series"},
    {"SINGLE", "T_STRING", "c_p", "GROUP_PIPE", NONE, NONE, "", "Current toolbox, single"},
    {"SAFETY", "T_STRING", "c_p", "GROUP_SAFETY", NONE, NONE, "", "Current toolbox, safety"},
};

// KEY_SNGLTY and BASE_DN hold one placeholder choice at start; further choices are added at run
// time, as the size test does with DN25. Some names return in THESTRUCT with other initial values,
// such as TUBELEN with 10 here and 1 there, so the two tables cannot share rows.
const MemberRow kSinglevar[] = {
    {"KEY_SNGLTY", "T_ENUM", "s_p", "NONE", NONE, NONE, "NONE", "Single component type"},
    {"KEY_BASED", "T_ENUM", "s_p", "BASE_DP", NONE, NONE, "BASE_DP;BASE_VEL;BASE_DN", "Based on"},
    {"BASE_VEL", "T_VELOCITY", "s_p", "1", "0", NONE, "", "Used if based on velocity"},
    {"BASE_SIZE", "T_DOUBLE", "s_p", "10", "0", NONE, "", "Used if based on size"},
    {"BASE_DN", "T_ENUM", "s_p", "-", NONE, NONE, "-", "Used if based on size"},
    {"BASE_DP", "T_DPRES", "s_p", "0.2", "0", NONE, "", "Used if based on dp"},
    {"TUBELEN", "T_LENGTH", "s_p", "10", "0", NONE, "", "Tube length"},
    {"DPOPEN", "T_DPRES", "s_p", "0.05", "0", NONE, "", "Opening pressure"},
    {"OPENING", "T_PERCENT", "s_p", "60", "0", "100", "", "Valve opening"},
    {"SPRING_TYPE", "T_ENUM", "s_p", "SOFT", NONE, NONE, "SOFT;HARD", "SPRING_TYPE"},
    {"KVX_PMAX", "T_OPRES", "s_p", "3", "1", "6", "", "KVX_PMAX"},
    {"KVX_OFFSET", "T_DPRES", "s_p", "0.6", "0", "6", "", "KVX_OFFSET"},
    {"SP_TURN", "T_STRING", "s_p", "1", NONE, NONE, "", "SP_TURN"},
};

// The set pressures are T_OPRES, relative to the atmosphere, while the back pressures and PMAX are
// T_PRES, absolute. The starting 15 of PSET and 1 of PBACK therefore have different zero points.
// SELECT starts at -1, which is not a valid list index.
const MemberRow kSafety[] = {
    {"SF_MASS", "T_MFL", "s_p", "200", "0", NONE, "", "Designed massflow"},
    // An input: the safety page lets the user choose the standard.
    {"SF_STANDARD", "T_ENUM", "s_p", "PREN_378_5", NONE, NONE,
     "PREN_378_5;SVENSK_KYLNORM;SC_AMMONIA_UK", "Standard"},
    {"FLAG_SF_MASS", "T_ENUM", "s_p", "MASSFLOW", NONE, NONE,
     "VESSEL;VESSELAREA;COMPRESSOR;VOLUMEFLOW;MASSFLOW", "Give massflow by:"},
    {"A_VESSEL", "T_AREA", "s_p", "4", "0", NONE, "", "Area of vessel"},
    {"L_VESSEL", "T_LENGTH", "s_p", "1.8", "0", NONE, "", "Length of vessel"},
    {"D_VESSEL", "T_LENGTH", "s_p", "0.6", "0", NONE, "", "Diameter of vessel"},
    {"V_COMPR", "T_VOLUME", "s_p", "0.001", "0", NONE, "", "Cylinder capacity of compressor"},
    {"RPM_COMPR", "T_ROTATION", "s_p", "1000", "0", NONE, "", "Compressor revolutions"},
    {"ETA_VOL", "T_FRACTION", "s_p", "0.85", "0", "1", "", "Volumetric efficiency"},
    {"PSET", "T_OPRES", "s_p", "15", "0", NONE, "", "Set pressure"},
    {"PSET_MIN", "T_OPRES", "s_p", "15", "0", NONE, "", "Set pressure min"},
    {"PSET_MAX", "T_OPRES", "s_p", "25", "0", NONE, "", "Set pressure max"},
    {"PBACK", "T_PRES", "s_p", "1", "0", NONE, "", "Back pressure"},
    {"PBACK_MIN", "T_PRES", "s_p", "1", "0", NONE, "", "Back pressure min"},
    {"PBACK_MAX", "T_PRES", "s_p", "25", "0", NONE, "", "Back pressure max"},
    {"SF_TEMP", "T_TEMP", "s_p", "20", "-80", NONE, "", "Inlet temperature"},
    {"SF_TEMP_MIN", "T_TEMP", "s_p", "20", "-80", NONE, "", "Inlet temperature min"},
    {"SF_TEMP_MAX", "T_TEMP", "s_p", "100", "-80", NONE, "", "Inlet temperature max"},
    {"SF_CAPACITY", "T_MFL", "s_p", "0", "0", NONE, "", "Valve massflow capacity"},
    {"DIM_MASS", "T_MFL", "c_p", "0", "0", NONE, "", "Designed massflow"},
    {"SELECT", "T_INT", "c_p", "-1", NONE, NONE, "", "Selected component"},
    {"PMAX", "T_PRES", "s_p", "2", "0", NONE, "", "Max pressure"},
    {"SF_ERR_R", "T_INT", "c_p", "0", NONE, NONE, "", "Feedback"},
    {"VOL_FLOW", "T_VFL", "s_p", "40", "0", NONE, "", "Volumeflow"},
};

// Numeric result and coefficient members of the template start at -9999
// and take no range.
#define RESULT(name, type, descr) {name, type, "out", "-9999", NONE, NONE, "", descr}
// Differs from RESULT only in the role: c_p instead of out. Members that start at another value,
// such as KKONTRA and MAXOMDR with 0, or that have a range, such as OPENING, are written out in
// full instead.
#define COEFF(name, type, descr) {name, type, "c_p", "-9999", NONE, NONE, "", descr}

// The template that components are copied from, so a member added here becomes part of every new
// copy. The -9999 lies far outside what a real pressure, temperature or density can be, which
// keeps a member that was never set apart from one that is truly 0.
const MemberRow kThestruct[] = {
    {"KOMPID", "T_STRING", "s_p", "-", NONE, NONE, "", "Component identifier"},
    {"TYPEID", "T_STRING", "const", "-", NONE, NONE, "", "Type identifier"},
    {"KINDID", "T_ENUM", "const", "VALVE", NONE, NONE, "VALVE;OTHER", "Kind of component"},
    {"DN", "T_STRING", "c_p", "-", NONE, NONE, "", "DN specification"},
    {"INCH", "T_STRING", "c_p", "-", NONE, NONE, "", "INCH specification"},
    {"SYMBOL", "T_STRING", "c_p", "-", NONE, NONE, "", "Symbol name"},
    {"FIGURE", "T_STRING", "c_p", "-", NONE, NONE, "", "Name of figure file"},
    RESULT("DP_MINLOAD", "T_DPRES", "Calculated pressure drop, min load"),
    RESULT("DT_MINLOAD", "T_DTEMP", "Calculated temperature drop, min load"),
    RESULT("IN_VEL_MINLOAD", "T_VELOCITY", "Calculated velocity, min load"),
    RESULT("OUT_VEL_MINLOAD", "T_VELOCITY", "Calculated velocity, min load"),
    RESULT("IN_T_MINLOAD", "T_TEMP", "Calculated temperature, min load"),
    RESULT("OUT_T_MINLOAD", "T_TEMP", "Calculated temperature, min load"),
    RESULT("IN_P_MINLOAD", "T_PRES", "Calculated pressure, min load"),
    RESULT("OUT_P_MINLOAD", "T_PRES", "Calculated pressure, min load"),
    RESULT("IN_X_MINLOAD", "T_FRACTION", "Calculated wet fraction, min load"),
    RESULT("OUT_X_MINLOAD", "T_FRACTION", "Calculated wet fraction, min load"),
    RESULT("IN_RHO_MINLOAD", "T_DENSITY", "Calculated density, min load"),
    RESULT("OUT_RHO_MINLOAD", "T_DENSITY", "Calculated density, min load"),
    RESULT("IN_DV_MINLOAD", "T_DYNVISC", "???, min load"),
    RESULT("OUT_DV_MINLOAD", "T_DYNVISC", "???, min load"),
    RESULT("KV", "T_KVFLOW", "Calculated kv value, max load"),
    RESULT("DP_REL", "T_FRACTION", "Calculated rel. pressure drop"),
    RESULT("DP_MAXLOAD", "T_DPRES", "Calculated pressure drop, max load"),
    RESULT("DT_MAXLOAD", "T_DTEMP", "Calculated temperature drop, max load"),
    RESULT("IN_VEL_MAXLOAD", "T_VELOCITY", "Calculated velocity, max load"),
    RESULT("OUT_VEL_MAXLOAD", "T_VELOCITY", "Calculated velocity, max load"),
    RESULT("IN_T_MAXLOAD", "T_TEMP", "Calculated temperature, max load"),
    RESULT("OUT_T_MAXLOAD", "T_TEMP", "Calculated temperature, max load"),
    RESULT("IN_P_MAXLOAD", "T_PRES", "Calculated pressure, max load"),
    RESULT("OUT_P_MAXLOAD", "T_PRES", "Calculated pressure, max load"),
    RESULT("IN_H_MAXLOAD", "T_ENTHALPY", "Calculated enthalpy, max load"),
    RESULT("OUT_H_MAXLOAD", "T_ENTHALPY", "Calculated enthalpy, max load"),
    RESULT("IN_X_MAXLOAD", "T_FRACTION", "Calculated wet fraction, max load"),
    RESULT("OUT_X_MAXLOAD", "T_FRACTION", "Calculated wet fraction, max load"),
    RESULT("IN_RHO_MAXLOAD", "T_DENSITY", "Calculated density, max load"),
    RESULT("OUT_RHO_MAXLOAD", "T_DENSITY", "Calculated density, max load"),
    RESULT("IN_DV_MAXLOAD", "T_DYNVISC", "Dynamic viscosity, max load"),
    RESULT("OUT_DV_MAXLOAD", "T_DYNVISC", "Dynamic viscosity, max load"),
    RESULT("ERR", "T_INT", "Error code, component"),
    RESULT("ERR_REFRIG", "T_INT", "Error code, refrigerant"),
    {"STATUS", "T_STRING", "out", "-", NONE, NONE, "", "Status"},
    RESULT("KJI", "T_DOUBLE", "Motstandstall"),
    {"INFO", "T_STRING", "out", "-", NONE, NONE, "", "General info"},
    COEFF("MAXDP", "T_DPRES", "Max pressure drop"),
    COEFF("MINDP", "T_DPRES", "Min pressure drop"),
    COEFF("MAXP", "T_OPRES", "Max pressure"),
    COEFF("MINP", "T_OPRES", "Min pressure"),
    COEFF("MAXT", "T_TEMP", "Max temperature"),
    COEFF("MINT", "T_TEMP", "Min temperature"),
    COEFF("MAXTA", "T_TEMP", "Max amb. temperature"),
    COEFF("MINTA", "T_TEMP", "Min amb. temperature"),
    COEFF("KVMAX", "T_KVFLOW", "Max Kv-value"),
    COEFF("KVMIN", "T_KVFLOW", "Min Kv-value"),
    COEFF("DP0", "T_DPRES", "?? pressure difference"),
    COEFF("DP100", "T_DPRES", "?? Pressure difference"),
    COEFF("K", "T_DOUBLE", "Coefficient K"),
    COEFF("K1", "T_DOUBLE", "Coefficient K1"),
    COEFF("K2", "T_DOUBLE", "Coefficient K2"),
    COEFF("K3", "T_DOUBLE", "Coefficient K3"),
    COEFF("K4", "T_DOUBLE", "Coefficient K4"),
    COEFF("K5", "T_DOUBLE", "Coefficient K5"),
    COEFF("KL", "T_DOUBLE", "Coeff. KL"),
    COEFF("KTS", "T_DOUBLE", "Coeff. KTS"),
    COEFF("KVS", "T_DOUBLE", "Coeff. KVS"),
    COEFF("KHG", "T_DOUBLE", "Coeff. KHG"),
    COEFF("DI", "T_DOUBLE", "Inner diameter"),
    COEFF("SMAX", "T_DOUBLE", "?? Distance..."),
    COEFF("AK", "T_DOUBLE", "?? Area AK"),
    COEFF("AF", "T_DOUBLE", "?? Area AF"),
    COEFF("AH", "T_DOUBLE", "?? Area AH"),
    COEFF("AE", "T_DOUBLE", "?? Area AE"),
    COEFF("CDF", "T_DOUBLE", "CDF"),
    COEFF("CDH", "T_DOUBLE", "CDH"),
    COEFF("CDE", "T_DOUBLE", "CDE"),
    COEFF("KEGLENR", "T_DOUBLE", "Keglenr"),
    COEFF("MASKE", "T_DOUBLE", "Maske"),
    COEFF("CFJED", "T_DOUBLE", "Fjaerkonstant"),
    {"MAXOMDR", "T_STRING", "c_p", "0", NONE, NONE, "", "Max revolution"},
    COEFF("DO", "T_DOUBLE", "Inner diameter"),
    COEFF("RAD", "T_DOUBLE", "Rad???"),
    COEFF("ANGLE", "T_DOUBLE", "Angle"),
    {"DN1", "T_STRING", "c_p", "-9999", NONE, NONE, "", "DN1 value"},
    {"DN2", "T_STRING", "c_p", "-9999", NONE, NONE, "", "DN2 value"},
    COEFF("LEN", "T_DOUBLE", "LEN value"),
    {"KKONTRA", "T_DOUBLE", "c_p", "0", NONE, NONE, "", "K Kontra"},
    {"TUBELEN", "T_LENGTH", "s_p", "1", "0", NONE, "", "Tube length"},
    {"DPOPEN", "T_DPRES", "s_p", "0.05", "0", NONE, "", "Opening pressure"},
    {"OPENING", "T_PERCENT", "s_p", "50", "0", "100", "", "Valve position"},
    {"INFO_MAXREC", "T_STRING", "c_p", "-", NONE, NONE, "", "Max load info"},
    {"Q_MINREC", "T_PERCENT", "c_p", "50", "0", "100", "", "Min.rec.load"},
    {"OPEN_USED", "T_PERCENT", "c_p", "50", "0", "100", "", "Opening level"},
    {"SPRING_TYPE", "T_ENUM", "s_p", "SOFT", NONE, NONE, "SOFT;HARD", "SPRING_TYPE"},
    {"KVX_PMAX", "T_OPRES", "s_p", "3", "1", "6", "", "KVX_PMAX"},
    {"KVX_OFFSET", "T_DPRES", "s_p", "0.6", "0", "6", "", "KVX_OFFSET"},
    {"SP_TURN", "T_STRING", "s_p", "1", NONE, NONE, "", "SP_TURN"},
    {"LOCKED", "T_ENUM", "s_p", "UNLOCKED", NONE, NONE, "UNLOCKED;LOCKED", "LOCKED"},
};

#undef RESULT
#undef COEFF

// Puts the choices into one text in the form the tables use, so a single comparison covers their
// number, spelling and order. SOFT and HARD give "SOFT;HARD", a lone choice gives no separator,
// and an enumeration without choices gives an empty text.
std::string joinedChoices(BVEnum* e) {
  std::string joined;
  for (int i = 0; i < e->getChoiceCount(); ++i) {
    if (i) joined += ';';
    joined += e->getChoice(i);
  }
  return joined;
}

// The structure has exactly these members in this order, each as its row says.
template <std::size_t N>
void expectMembers(const char* path, const MemberRow (&rows)[N]) {
  // The path may be dotted to reach a structure inside another, as with GLOBVAR.CURBOX.
  BVStruct* s = BVStruct::lookupGlobal(BVStr(path));
  // A failing ASSERT leaves only this helper, not the test that called it, so the structures after
  // this one are still checked. ASSERT also requires the function to return void.
  ASSERT_NE(s, nullptr) << path;
  // N is deduced from the table, so adding a row needs no count changed here. The check comes
  // before the loop because a structure with fewer members would otherwise be asked for positions
  // it does not have.
  ASSERT_EQ(s->getFieldCount(), static_cast<int>(N)) << path;
  for (std::size_t i = 0; i < N; ++i) {
    const MemberRow& row = rows[i];
    SCOPED_TRACE(std::string(path) + "." + row.name);
    // Fetched by position and not by name, so two members that changed places fail on the name
    // check below.
    BVVar* var = s->getFieldAt(static_cast<int>(i));
    ASSERT_NE(var, nullptr);
    EXPECT_STREQ(var->getShortName(), row.name);
    ASSERT_NE(var->getType(), nullptr);
    EXPECT_STREQ(var->getType()->getName(), row.type);
    EXPECT_STREQ(var->getRoleName(), row.role);
    EXPECT_STREQ(var->getCValue(), row.value);
    EXPECT_STREQ(var->getDescrDefault(), row.description);
    // Decides which of the checks below apply: numbers have their bounds compared, enumerations
    // their choices, and text members neither.
    const int code = var->getTypeCode();
    if (code == T_INT || code == T_DOUBLE) {
      // The default bounds that NONE stands for. SELECT, an integer with NONE twice, must have
      // -64000 to 64000; REC_VEL, with minimum 0 and no maximum, must have 0 to 1e32.
      const double bound = code == T_INT ? 64000.0 : 1e32;
      // The null test has to come first, since atof must not be given a null pointer. Exact
      // equality is fine here because the expected value is parsed directly from the table's text,
      // without any arithmetic.
      EXPECT_EQ(var->getMin(), row.minimum ? std::atof(row.minimum) : -bound);
      EXPECT_EQ(var->getMax(), row.maximum ? std::atof(row.maximum) : bound);
    }
    if (code == T_ENUM) {
      BVEnum* e = BVEnum::cast(var);
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(joinedChoices(e), row.choices);
    }
  }
}

}  // namespace

class AppStructsTest : public VocabTest {};

// The count covers the set-up of the vocabulary itself, so a structure, type or action that
// reports an error while it is being built fails here even if its members look right afterwards.
TEST_F(AppStructsTest, StartUpWritesNoErrorRecords) {
  EXPECT_EQ(vocabularySetUpRecords(), 0);
}

TEST_F(AppStructsTest, GlobalStructuresHoldTheirMembersInOrder) {
  expectMembers("GLOBVAR", kGlobvar);
  expectMembers("GLOBVAR.CURBOX", kCurbox);
  expectMembers("SINGLEVAR", kSinglevar);
  expectMembers("SAFETY", kSafety);
  expectMembers("THESTRUCT", kThestruct);
  // expectMembers only compares the structure with the table, so a member dropped from both would
  // pass there. The number written out here catches that.
  EXPECT_EQ(BVStruct::lookupGlobal(BVStr("THESTRUCT"))->getFieldCount(), 97);
}

TEST_F(AppStructsTest, StructuresAndTheListVariableOfTheGlobalScope) {
  struct Row {
    const char* path;
    const char* type;
    const char* role;
    const char* description;
    // For a structure the number must agree with its table above, so adding a member to GLOBVAR
    // means changing both kGlobvar and the 39 below.
    int members;  // -1: not a structure
  };
  // SINGLE and SERIES are expected with 0 members because they are component lists that start
  // empty. COMPLIST is a plain text variable in spite of its description, hence the -1.
  const Row rows[] = {
      {"GLOBVAR", "T_STRUCT", "s_p", "Global variables", 39},
      {"SINGLEVAR", "T_STRUCT", "s_p", "Single component variables", 13},
      {"SINGLE", "T_STRUCT", "s_p", "Single component list", 0},
      {"SERIES", "T_STRUCT", "s_p", "Series component list", 0},
      {"COMPLIST", "T_STRING", "s_p", "The component list", -1},
      {"SAFETY", "T_STRUCT", "s_p", "Safety valve", 24},
      {"THESTRUCT", "T_STRUCT", "loc", "The master component template", 97},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    BVVar* var = BVVar::lookupGlobal(BVStr(row.path), 0);
    ASSERT_NE(var, nullptr);
    // The parent must be the global scope itself, so a variable that had ended up inside another
    // structure would fail.
    EXPECT_EQ(var->getParent(), BVVar::getGlobalScope());
    EXPECT_STREQ(var->getType()->getName(), row.type);
    EXPECT_STREQ(var->getRoleName(), row.role);
    EXPECT_STREQ(var->getDescrDefault(), row.description);
    // Skips COMPLIST, which is a text and has no members to count.
    if (row.members >= 0) {
      EXPECT_EQ(BVStruct::cast(var)->getFieldCount(), row.members);
    }
  }
  EXPECT_STREQ(BVVar::lookupValue(BVStr("COMPLIST")), "*");
}

TEST_F(AppStructsTest, RangesAcceptAndRefuseInStoredUnits) {
  struct Row {
    const char* path;
    const char* text;
    int check;  // 0 accepted, 2 below the minimum, 3 above the maximum
  };
  // Both bounds belong to the range: for N_CIRC, 1 and 15 are accepted, 0.99 gives 2 and 15.01
  // gives 3. P_EVAP accepts 1e6 because without a maximum its bound is 1e32, and SF_TEMP_MAX
  // accepts 900 for the same reason.
  const Row rows[] = {
      {"GLOBVAR.N_CIRC", "1", 0},       {"GLOBVAR.N_CIRC", "15", 0},
      {"GLOBVAR.N_CIRC", "0.99", 2},    {"GLOBVAR.N_CIRC", "15.01", 3},
      {"GLOBVAR.T_EVAP", "-80", 0},     {"GLOBVAR.T_EVAP", "150", 0},
      {"GLOBVAR.T_EVAP", "-80.5", 2},   {"GLOBVAR.T_COND", "151", 3},
      {"GLOBVAR.Q_EVAP", "0", 0},       {"GLOBVAR.Q_EVAP", "-1", 2},
      {"GLOBVAR.Q_EVAP", "50001", 3},   {"GLOBVAR.P_EVAP", "1e6", 0},
      {"THESTRUCT.KVX_PMAX", "1", 0},   {"THESTRUCT.KVX_PMAX", "0.5", 2},
      {"THESTRUCT.KVX_PMAX", "6.5", 3}, {"THESTRUCT.KVX_OFFSET", "0", 0},
      {"THESTRUCT.KVX_OFFSET", "6", 0}, {"THESTRUCT.KVX_OFFSET", "-0.1", 2},
      {"SAFETY.ETA_VOL", "1", 0},       {"SAFETY.ETA_VOL", "1.01", 3},
      {"SAFETY.SF_TEMP", "-81", 2},     {"SAFETY.SF_TEMP_MIN", "-81", 2},
      {"SAFETY.SF_TEMP_MAX", "900", 0}, {"SINGLEVAR.OPENING", "101", 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.path) + " = " + row.text);
    BVVar* var = BVVar::lookupGlobal(BVStr(row.path), 0);
    ASSERT_NE(var, nullptr);
    EXPECT_EQ(var->checkCValue(BVStr(row.text)), row.check);
  }
}

TEST_F(AppStructsTest, FlagChangesSwitchWhichValueTheUserGives) {
  // Only values are named here, not roles. The roles return to their starting state because the
  // test itself ends with LOAD and TEMP, the choices the flags start with.
  RestoreValues restore({"GLOBVAR.FLAG_MQ", "GLOBVAR.FLAG_TP_EVAP", "GLOBVAR.FLAG_TP_COND"});
  // Returns a std::string so that EXPECT_EQ compares the letters; two const char pointers would be
  // compared by address. The variable is looked up anew at each call, so the role is the current
  // one.
  auto role = [](const char* path) { return std::string(BVVar::lookupGlobal(path, 0)->getRoleName()); };
  BVVar* flagMq = BVVar::lookupGlobal("GLOBVAR.FLAG_MQ", 1);
  // setCValue fires the bound action when the value changes, and that action moves the roles.
  // setCValueNoAction would store MASSFLOW and leave the roles as they were.
  flagMq->setCValue("MASSFLOW");
  EXPECT_EQ(role("GLOBVAR.M_COMPR"), "s_p");
  EXPECT_EQ(role("GLOBVAR.M_EVAP"), "s_p");
  EXPECT_EQ(role("GLOBVAR.Q_EVAP"), "c_p");
  flagMq->setCValue("LOAD");
  EXPECT_EQ(role("GLOBVAR.M_COMPR"), "c_p");
  EXPECT_EQ(role("GLOBVAR.M_EVAP"), "c_p");
  EXPECT_EQ(role("GLOBVAR.Q_EVAP"), "s_p");

  // The evaporator and the condenser flag follow the same rule, so each is described by its flag
  // and the two variables that trade roles.
  struct Pair {
    const char* flag;
    const char* temperature;
    const char* pressure;
  };
  for (const Pair& pair : {Pair{"GLOBVAR.FLAG_TP_EVAP", "GLOBVAR.T_EVAP", "GLOBVAR.P_EVAP"},
                           Pair{"GLOBVAR.FLAG_TP_COND", "GLOBVAR.T_COND", "GLOBVAR.P_COND"}}) {
    SCOPED_TRACE(pair.flag);
    BVVar* flag = BVVar::lookupGlobal(pair.flag, 1);
    // PRESSURE comes first because the flag starts at TEMP: assigning TEMP again would be no
    // change and would fire nothing. The second assignment then tests the way back.
    flag->setCValue("PRESSURE");
    EXPECT_EQ(role(pair.temperature), "c_p");
    EXPECT_EQ(role(pair.pressure), "s_p");
    flag->setCValue("TEMP");
    EXPECT_EQ(role(pair.temperature), "s_p");
    EXPECT_EQ(role(pair.pressure), "c_p");
  }
}

TEST_F(AppStructsTest, OnlyAChangedValueFiresTheBoundAction) {
  BVVar* flagMq = BVVar::lookupGlobal("GLOBVAR.FLAG_MQ", 1);
  // The test rests on this: if the flag held anything but LOAD, the assignment below would be a
  // real change and would rightly fire.
  ASSERT_STREQ(flagMq->getCValue(), "LOAD");
  // A role set by hand stays when the same value is assigned again.
  BVVar::setRoleByName("GLOBVAR.Q_EVAP", "c_p");
  // Had the action fired, it would have set Q_EVAP to s_p, as the flag test shows for LOAD. The
  // c_p set by hand surviving is therefore the proof that it did not.
  flagMq->setCValue("LOAD");
  EXPECT_STREQ(BVVar::lookupGlobal("GLOBVAR.Q_EVAP", 0)->getRoleName(), "c_p");
  // Put back by hand, because the assignment above left the role alone and later tests expect the
  // s_p of the table.
  BVVar::setRoleByName("GLOBVAR.Q_EVAP", "s_p");
}

TEST_F(AppStructsTest, SizeTextsSetTheirNumbers) {
  // Lists the numbers as well as the texts, since assigning a text also overwrites the number
  // derived from it.
  RestoreValues restore({"GLOBVAR.DESIGN_SIZE_S", "GLOBVAR.DESIGN_SIZE", "SINGLEVAR.BASE_DN",
                         "SINGLEVAR.BASE_SIZE"});
  BVVar* designText = BVVar::lookupGlobal("GLOBVAR.DESIGN_SIZE_S", 1);
  // The change fires ACTION_DESIGN_SIZE, which puts the part after DN into DESIGN_SIZE: "DN65"
  // gives "65".
  designText->setCValue("DN65");
  EXPECT_STREQ(BVVar::lookupValue("GLOBVAR.DESIGN_SIZE"), "65");
  // Too short to hold a size: the number becomes empty, nothing is read past
  // the text.
  designText->setCValue("D");
  EXPECT_STREQ(BVVar::lookupValue("GLOBVAR.DESIGN_SIZE"), "");

  BVEnum* baseDn = BVEnum::lookupGlobal("SINGLEVAR.BASE_DN");
  ASSERT_NE(baseDn, nullptr);
  // BASE_DN starts with "-" as its only choice, so the size is added to the list before it is
  // selected.
  baseDn->addChoice("DN25");
  baseDn->setCValue("DN25");
  EXPECT_STREQ(BVVar::lookupValue("SINGLEVAR.BASE_SIZE"), "25");
  // The placeholder is a single character and holds no size, so BASE_SIZE becomes empty and does
  // not keep the 25 from before.
  baseDn->setCValue("-");
  EXPECT_STREQ(BVVar::lookupValue("SINGLEVAR.BASE_SIZE"), "");
  // The list of choices is rebuilt by hand, since the member table expects exactly "-". This
  // happens before restore goes out of scope, so "-" is again on offer when the old value is put
  // back.
  baseDn->clearChoices();
  baseDn->addChoice("-");
}

TEST_F(AppStructsTest, BindingsNameTheirActions) {
  struct Row {
    const char* path;
    const char* action;
  };
  const Row rows[] = {
      {"GLOBVAR.DESIGN_SIZE_S", "ACTION_DESIGN_SIZE"}, {"GLOBVAR.FLAG_TP_EVAP", "ACTION_FLAG_TP_EVAP"},
      {"GLOBVAR.FLAG_TP_COND", "ACTION_FLAG_TP_COND"}, {"GLOBVAR.FLAG_MQ", "ACTION_FLAG_MQ"},
      {"GLOBVAR.KEY_TASK", "ACTION_KEY_TASK"},         {"GLOBVAR.KEY_GROUP", "ACTION_KEY_GROUP"},
      {"SINGLEVAR.BASE_DN", "ACTION_SINGLE_DN"},
  };
  // The handlers learn which action fired: install a recorder.
  struct Recorder : AppActionHandlers {
    // Turns the id back into the action's name through app_action_defs, so a failure shows names
    // and not numbers. A null argument is recorded as empty text, because appending a null pointer
    // to a std::string is undefined behaviour.
    int handle(AppActionId id, const char* argument) override {
      fired.push_back(std::string(app_action_defs[id].name) + " " + (argument ? argument : ""));
      return 0;
    }
    // One entry per call in the form "name argument", such as "ACTION_FLAG_MQ something else".
    std::vector<std::string> fired;
  } recorder;
  // While the recorder is installed the usual handlers do not run, so firing ACTION_FLAG_MQ or the
  // size actions changes no roles or numbers of other variables.
  AppActionHandlers* previous = app_set_action_handlers(&recorder);
  for (const Row& row : rows) {
    BVVar* var = BVVar::lookupGlobal(row.path, 1);
    // Held as a copy, because the text behind getCValue may change once a new value is assigned.
    const std::string old = var->getCValue();
    // Stored without firing, so the only call recorded is the one made by fireChangeAction below.
    // The odd text also shows that the variable's current value is what the action receives as its
    // argument.
    var->setCValueNoAction("something else");
    recorder.fired.clear();
    // The 0 is the recorder's own return value handed back, whereas a variable without a binding
    // gives -1, as the last check of this test shows.
    EXPECT_EQ(var->fireChangeAction(), 0) << row.path;
    ASSERT_EQ(recorder.fired.size(), 1u) << row.path;
    EXPECT_EQ(recorder.fired[0], std::string(row.action) + " something else");
    // Also without firing: the recorder would otherwise log another call, and the old value needs
    // no action since nothing that depends on it was changed.
    var->setCValueNoAction(old.c_str());
  }
  // The recorder is a local object, so the earlier handlers must be back before the test returns.
  app_set_action_handlers(previous);
  // Variables without a binding fire nothing.
  EXPECT_EQ(BVVar::lookupGlobal("GLOBVAR.KEY_LINE", 1)->fireChangeAction(), -1);
}

TEST_F(AppStructsTest, RefrigerantChoicesCarryTheirStyles) {
  BVVar* refrig = BVVar::lookupGlobal("GLOBVAR.REFRIG", 1);
  // The auxiliary list comes back without its element type, and static_cast does not check it.
  // This holds only as long as REFRIG is given a list of BVStr.
  auto* styles = static_cast<BVList<BVStr>*>(refrig->getAuxList());
  ASSERT_NE(styles, nullptr);
  // Each entry is a choice, a colon and its style. The order is that of REFRIG's choices in
  // kGlobvar, so a refrigerant added there needs its entry at the same place here.
  const char* expected[] = {
      "R12:DIMGREEN",   "R22:DIMGREEN",   "R134A:DIMGREEN",  "R404A:DIMGREEN",
      "R407C:DIMGREEN", "R502:DIMGREEN",  "R507:DIMGREEN",   "R717:DIMBLUE",
      "R23:DIMBLUE",    "R123:DIMBLUE",   "R124:DIMBLUE",
      "R125:DIMBLUE",   "R508B:DIMBLUE",  "R290:DIMYELLOW",  "R600:DIMYELLOW",
      "R600A:DIMYELLOW", "R1270:DIMYELLOW", "R410A:DIMRED",  "R744:DIMRED",
  };
  // Checked before the loop, which reads 19 entries from both lists.
  ASSERT_EQ(styles->count(), 19);
  for (int i = 0; i < 19; ++i) EXPECT_STREQ((*styles)[i].getCValue(), expected[i]);
}

// Every refrigerant offered is one the property library computes: no
// choice that can only be refused.
TEST_F(AppStructsTest, EveryOfferedRefrigerantIsOneTheLibraryComputes) {
  BVEnum* refrig = BVEnum::lookupGlobal(BVStr("GLOBVAR.REFRIG"));
  ASSERT_NE(refrig, nullptr);
  // Runs over the live choices and not over a table, so a refrigerant added to REFRIG is tested
  // here without any change. A result of 0 means that the library accepted the name.
  for (int i = 0; i < refrig->getChoiceCount(); ++i)
    EXPECT_EQ(prop_try_select_refrigerant(refrig->getChoice(i), nullptr), 0) << refrig->getChoice(i);
  // Each successful selection changes the state of the property library. Without the reset, tests
  // that run later would begin with the last refrigerant of the list still selected.
  hxlibResetState();
}

TEST_F(AppStructsTest, TextsNameTheChoicesOfTasksPlantTypesAndLines) {
  struct Row {
    const char* key;
    const char* text;
  };
  // Many keys are at the same time choices of KEY_TASK, KEY_SYSTEM and KEY_LINE: a choice finds
  // its display text under its own name. Renaming a choice therefore means renaming its text as
  // well, or the display loses its wording.
  const Row rows[] = {
      {"TASK_NONE", "No task selected"},
      {"TASK_SERIES", "Components in series"},
      {"TASK_SINGLE", "Single component"},
      {"TASK_SAFETY", "Safety valve"},
      {"SYSTEM_DRY", "Dry expansion"},
      {"SYSTEM_FLOOD", "Flooded evaporator"},
      {"SYSTEM_GFLOOD", "Gravity flooded evaporator"},
      {"LINE_NONE", "Select line by pressing the tube"},
      {"LINE_SUCTION_DRY", "Dry suction line"},
      {"LINE_SUCTION_WET", "Wet suction line"},
      {"LINE_LIQUID_WITHOUT", "Liquid line without phase change"},
      {"LINE_LIQUID_WITH", "Liquid line with or without phase change"},
      {"LINE_DISCHARGE", "Discharge line"},
      {"LINE_BYPASS", "By-pass&defrost"},
      {"LINE_EXT_SAFETY", "Ext.safety"},
      {"LINE_PRES_CONTROL", "pres.control"},
      {"LINE_INT_SAFETY", "Int.safety"},
      {"TXT_QUORVEL_VERSION", "1.3"},
      {"TXT_COMPONENTS", "Components"},
      {"TXT_SELECT_COMPONENT", "Select specific component"},
      {"TXT_CONTINUE", "Continue"},
      {"TXT_LINE_NOT_SELECTED", "Line not selected yet"},
      {"ERR_T_LOW", "Temperature below minimum"},
      {"ERR_T_HIGH", "Temperature above maximum"},
      {"ERR_P_LOW", "Pressure below minimum"},
      {"ERR_P_HIGH", "Pressure above maximum"},
      {"ERR_DP_LOW", "DP below minimum"},
      {"ERR_DP_HIGH", "DP above maximum"},
      {"ERR_KV_LOW", "KV below minimum"},
  };
  for (const Row& row : rows) {
    BVMLing* text = BVMLing::lookup(row.key);
    ASSERT_NE(text, nullptr) << row.key;
    // Compares the default text and not the text of the current language, so the result does not
    // depend on a language sheet that was read before.
    EXPECT_STREQ(text->getDefaultText(), row.text) << row.key;
  }
  // The maker's name lines exist for the pages; their wording is ours.
  EXPECT_NE(BVMLing::lookup("TXT_QUORVEL_INDUSTRIAL_1"), nullptr);
  EXPECT_NE(BVMLing::lookup("TXT_QUORVEL_INDUSTRIAL_2"), nullptr);
}
