/*
 * Builds the tree of global variables by handing tables of description lines, one by one, to the
 * variable parser. The operating data, the single-component and safety data and the component
 * template each get a structure of their own at the top level. Between the tables, change actions
 * are tied to the variables just made, and the texts for the choices are created. Lines refer to
 * parents and types by name and bindings find variables and actions by path, so the order of the
 * calls matters: types and actions first, then a structure, its members, and last the bindings.
 */
#include "app_structs.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVList.h"
#include "BVMLing.h"
#include "BVStr.h"
#include "BVVar.h"

// Description lines: parent, type, name, role, value, choices or minimum,
// maximum, {description}. An enumeration's value is the index of the choice
// it starts with; the lines write 0 for the first choice, since a value that
// is no number selects none.

namespace {

// The first line makes the structure and has to stay first, since the others name GLOBVAR as their
// parent. Read Q_EVAP as an example: role s_p, value 10, minimum 0, maximum 50000; a "*" leaves a
// place unfilled. Q_EVAP is s_p and the compressor and evaporator mass flows are c_p, which
// matches FLAG_MQ starting at LOAD; the action that swaps these roles runs only when the flag
// changes, so the two must agree from the start.
const char* const kGlobvarHead[] = {
    "* T_STRUCT GLOBVAR s_p * * * {Global variables}",
    "GLOBVAR T_POWER Q_EVAP s_p 10 0 50000 {Evap. Capacity}",
    "GLOBVAR T_MFL M_COMPR c_p 1.2 0 99000 {Compressor massflow rate}",
    "GLOBVAR T_MFL M_EVAP c_p 1.2 0 99000 {Evaporator massflow rate}",
    "GLOBVAR T_MFL M_LINE c_p 1.2 0 99000 {Line massflow rate}",
    "GLOBVAR T_DOUBLE DESIGN_SIZE s_p 0 0 * {Design size as number}",
    "GLOBVAR T_STRING DESIGN_SIZE_S s_p 0 * * {Design size}",
};

// The temperatures T_COND and T_EVAP are s_p and their pressures c_p, in step with the two flags
// that start at TEMP. REFRIG starts at index 7, counted from 0: R12, R22, R134A, R404A, R407C,
// R502, R507, then R717. Putting a name in front of R717 therefore means raising that index. The
// choices are spread over adjacent literals which the compiler joins, so the semicolon at the end
// of a piece and the blank after the 7 are part of the line.
const char* const kGlobvarData[] = {
    "GLOBVAR T_DOUBLE REC_SIZE c_p 0 0 * {Recommended size as number}",
    "GLOBVAR T_STRING REC_SIZE_S c_p - * * {Recommended size}",
    "GLOBVAR T_VELOCITY REC_VEL c_p 0 0 * {Recommended velocity}",
    "GLOBVAR T_VELOCITY DESIGN_VEL c_p 0 0 * {Design velocity}",
    "GLOBVAR T_PERCENT PART_LOAD s_p 50 0 100 {Part load}",
    "GLOBVAR T_MFL PART_FLOW c_p 1.47 0 99000 {Part flow}",
    "GLOBVAR T_DOUBLE N_MULT s_p 1.0 1 100 {Line multiplier}",
    "GLOBVAR T_DOUBLE N_CIRC s_p 3.0 1 15 {Circ. rate}",
    "GLOBVAR T_PRES P_COND c_p 9 0 * {Cond.pres}",
    "GLOBVAR T_TEMP T_COND s_p 25 -80 150 {Cond.temp}",
    "GLOBVAR T_DTEMP DT_SCOOL s_p 5 0 50 {Subcooling}",
    "GLOBVAR T_PRES P_EVAP c_p 1.5 0 * {Evap.pres}",
    "GLOBVAR T_TEMP T_EVAP s_p -10 -80 150 {Evap.temp}",
    "GLOBVAR T_DTEMP DT_SHEAT s_p 5 0 50 {Superheating}",
    "GLOBVAR T_DTEMP DT_EVAP s_p 0 0 50 {Evap. temp loss}",
    "GLOBVAR T_LENGTH DH_CIRC s_p 2 0 * {Liquid pressure height}",
    "GLOBVAR T_DPRES DP_PUMP s_p 2.5 0 * {Pump pressure lift}",
    "GLOBVAR T_POWER Q_COMPR s_p 100 0 * {Compressor load}",
    "GLOBVAR T_DOUBLE F_HOTGAS s_p 4 0 * {Hot gas factor}",
    "GLOBVAR T_TEMP T_HOTGAS s_p 0 -80 500 {Hot gas temperature}",
    "GLOBVAR T_DPRES DP_MAXLOAD out 9.999 * * {Calculated total pressure drop, max load}",
    "GLOBVAR T_STRING TOTAL_NOCALC out null * * {Line total incomplete, not calculated}",
    "GLOBVAR T_DTEMP DT_MAXLOAD out 9.999 * * {Calculated total temperature drop, max load}",
    // The refrigerants the property library computes. R123A is none of them:
    // there are no reference data to give it a model.
    "GLOBVAR T_ENUM REFRIG s_p 7 "
    "R12;R22;R134A;R404A;R407C;R502;R507;R717;R23;R123;R124;R125;R508B;R290;R600;R600A;"
    "R1270;R410A;R744 * {Refrigerant}",
};

// How each refrigerant is listed when the user picks one.
const char* const kRefrigStyles[] = {
    "R12:DIMGREEN",  "R22:DIMGREEN",   "R134A:DIMGREEN", "R404A:DIMGREEN", "R407C:DIMGREEN",
    "R502:DIMGREEN", "R507:DIMGREEN",  "R717:DIMBLUE",   "R23:DIMBLUE",    "R123:DIMBLUE",
    "R124:DIMBLUE",  "R125:DIMBLUE",   "R508B:DIMBLUE",  "R290:DIMYELLOW",
    "R600:DIMYELLOW", "R600A:DIMYELLOW", "R1270:DIMYELLOW", "R410A:DIMRED", "R744:DIMRED",
};

// The words of the three flags are also program text: the bound action receives the chosen word,
// and AppActionHandlers compares it with "TEMP" or "MASSFLOW". A word renamed here but not there
// would always select the other role. The choices of KEY_TASK, KEY_SYSTEM and KEY_LINE appear
// again as keys in kTexts, so a new choice needs a text there as well. KEY_GROUP has only "-" to
// begin with and is opened for other values after parsing.
const char* const kGlobvarSelections[] = {
    "GLOBVAR T_ENUM FLAG_TP_COND s_p 0 TEMP;PRESSURE * {Spec. T or P}",
    "GLOBVAR T_ENUM FLAG_TP_EVAP s_p 0 TEMP;PRESSURE * {Spec. T or P}",
    "GLOBVAR T_ENUM FLAG_MQ s_p 0 LOAD;MASSFLOW * {Spec. M or Q}",
    "GLOBVAR T_ENUM KEY_TASK c_p 0 TASK_NONE;TASK_SERIES;TASK_SINGLE;TASK_SAFETY * {Selected task}",
    "GLOBVAR T_ENUM KEY_SYSTEM c_p 0 SYSTEM_FLOOD;SYSTEM_GFLOOD;SYSTEM_DRY * {Selected system}",
    "GLOBVAR T_ENUM KEY_LINE c_p 0 "
    "LINE_NONE;LINE_LIQUID_WITH;LINE_LIQUID_WITHOUT;LINE_SUCTION_WET;LINE_SUCTION_DRY;"
    "LINE_DISCHARGE;LINE_BYPASS;LINE_EXT_SAFETY;LINE_PRES_CONTROL;LINE_INT_SAFETY * "
    "{Selected tubeline}",
    "GLOBVAR T_ENUM KEY_STATUS c_p 0 CHANGED;UPTODATE * {Simulation status}",
    "GLOBVAR T_ENUM KEY_GROUP s_p 0 - * {Toolbox group}",
};

// A structure within GLOBVAR: the first line makes it, and the others give the dotted path
// GLOBVAR.CURBOX as their parent, so a member is reached as GLOBVAR.CURBOX.SAFETY. Each member
// starts with the name of a group: GROUP_PIPE for series and single, GROUP_SAFETY for safety.
const char* const kCurbox[] = {
    "GLOBVAR T_STRUCT CURBOX c_p * * * {Record of current toolboxes}",
    "GLOBVAR.CURBOX T_STRING SERIES c_p GROUP_PIPE * * {Current toolbox, series}",
    "GLOBVAR.CURBOX T_STRING SINGLE c_p GROUP_PIPE * * {Current toolbox, single}",
    "GLOBVAR.CURBOX T_STRING SAFETY c_p GROUP_SAFETY * * {Current toolbox, safety}",
};

// One multilingual text to be made at start-up; both pointers refer to string literals and need no
// release.
struct TextDef {
  // For a choice this is the exact word in the enumeration's line, such as LINE_BYPASS; a
  // difference in spelling would leave that choice without this text.
  const char* key;
  // The wording passed to BVMLing::getOrCreate together with the key.
  const char* text;
};

// Names of the task, plant-type and line choices and a few page texts; a
// text read from the language sheets keeps its wording.
const TextDef kTexts[] = {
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
    {"TXT_QUORVEL_INDUSTRIAL_1", "Quorvel Industrial"},
    {"TXT_QUORVEL_INDUSTRIAL_2", "Zavezovororid I/D"},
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

// BASE_DN starts with its one choice "-"; the single-component table gives it
// the sizes of the chosen type.
const char* const kSinglevar[] = {
    "* T_STRUCT SINGLEVAR s_p * * * {Single component variables}",
    "SINGLEVAR T_ENUM KEY_SNGLTY s_p 0 NONE * {Single component type}",
    "SINGLEVAR T_ENUM KEY_BASED s_p 0 BASE_DP;BASE_VEL;BASE_DN * {Based on}",
    "SINGLEVAR T_VELOCITY BASE_VEL s_p 1 0 * {Used if based on velocity}",
    "SINGLEVAR T_DOUBLE BASE_SIZE s_p 10 0 * {Used if based on size}",
    "SINGLEVAR T_ENUM BASE_DN s_p 0 - * {Used if based on size}",
    "SINGLEVAR T_DPRES BASE_DP s_p 0.2 0 * {Used if based on dp}",
    "SINGLEVAR T_LENGTH TUBELEN s_p 10 0 * {Tube length}",
    "SINGLEVAR T_DPRES DPOPEN s_p 0.05 0 * {Opening pressure}",
    "SINGLEVAR T_PERCENT OPENING s_p 60 0 100 {Valve opening}",
    "SINGLEVAR T_ENUM SPRING_TYPE s_p 0 SOFT;HARD * {SPRING_TYPE}",
    "SINGLEVAR T_OPRES KVX_PMAX s_p 3 1 6 {KVX_PMAX}",
    "SINGLEVAR T_DPRES KVX_OFFSET s_p 0.6 0 6 {KVX_OFFSET}",
    "SINGLEVAR T_STRING SP_TURN s_p 1 * * {SP_TURN}",
};

// SINGLE and SERIES are made without members, and COMPLIST is a plain text at the top level, not
// inside a structure. In SAFETY, FLAG_SF_MASS starts at index 4, which is MASSFLOW (VESSEL is 0),
// the choice that goes with a mass flow given directly in SF_MASS. Set pressure, back pressure and
// inlet temperature each have a _MIN and a _MAX member beside them; these are variables of their
// own and not the limits in the line, so PSET is checked against its minimum of 0, not against
// PSET_MIN.
const char* const kListsAndSafety[] = {
    "* T_STRUCT SINGLE s_p * * * {Single component list}",
    "* T_STRUCT SERIES s_p * * * {Series component list}",
    "* T_STRING COMPLIST s_p * * * {The component list}",
    "* T_STRUCT SAFETY s_p * * * {Safety valve}",
    "SAFETY T_MFL SF_MASS s_p 200 0 * {Designed massflow}",
    "SAFETY T_ENUM SF_STANDARD s_p 0 PREN_378_5;SVENSK_KYLNORM;SC_AMMONIA_UK * {Standard}",
    "SAFETY T_ENUM FLAG_SF_MASS s_p 4 VESSEL;VESSELAREA;COMPRESSOR;VOLUMEFLOW;MASSFLOW * "
    "{Give massflow by:}",
    "SAFETY T_AREA A_VESSEL s_p 4 0 * {Area of vessel}",
    "SAFETY T_LENGTH L_VESSEL s_p 1.8 0 * {Length of vessel}",
    "SAFETY T_LENGTH D_VESSEL s_p 0.6 0 * {Diameter of vessel}",
    "SAFETY T_VOLUME V_COMPR s_p 0.001 0 * {Cylinder capacity of compressor}",
    "SAFETY T_ROTATION RPM_COMPR s_p 1000 0 * {Compressor revolutions}",
    "SAFETY T_FRACTION ETA_VOL s_p 0.85 0 1 {Volumetric efficiency}",
    "SAFETY T_OPRES PSET s_p 15 0 * {Set pressure}",
    "SAFETY T_OPRES PSET_MIN s_p 15 0 * {Set pressure min}",
    "SAFETY T_OPRES PSET_MAX s_p 25 0 * {Set pressure max}",
    "SAFETY T_PRES PBACK s_p 1 0 * {Back pressure}",
    "SAFETY T_PRES PBACK_MIN s_p 1 0 * {Back pressure min}",
    "SAFETY T_PRES PBACK_MAX s_p 25 0 * {Back pressure max}",
    "SAFETY T_TEMP SF_TEMP s_p 20 -80 * {Inlet temperature}",
    "SAFETY T_TEMP SF_TEMP_MIN s_p 20 -80 * {Inlet temperature min}",
    "SAFETY T_TEMP SF_TEMP_MAX s_p 100 -80 * {Inlet temperature max}",
    "SAFETY T_MFL SF_CAPACITY s_p 0 0 * {Valve massflow capacity}",
    "SAFETY T_MFL DIM_MASS c_p 0 0 * {Designed massflow}",
    "SAFETY T_INT SELECT c_p -1 * * {Selected component}",
    "SAFETY T_PRES PMAX s_p 2 0 * {Max pressure}",
    "SAFETY T_INT SF_ERR_R c_p 0 * * {Feedback}",
    "SAFETY T_VFL VOL_FLOW s_p 40 0 * {Volumeflow}",
};

// The role separates the members: "out" for calculated results, c_p mainly for model data, s_p for
// what is set per component, const for the type. Number results start at -9999 and have "*" for
// both limits, because a minimum of 0 would put that start value out of range. DN starts as "-",
// which struct_get_dn reads as 0. The s_p members from TUBELEN to SP_TURN have namesakes in
// SINGLEVAR with the same types, but TUBELEN and OPENING start differently: 1 and 50 here, 10 and
// 60 there.
const char* const kThestruct[] = {
    "* T_STRUCT THESTRUCT loc * * * {The master component template}",
    "THESTRUCT T_STRING KOMPID s_p - * * {Component identifier}",
    "THESTRUCT T_STRING TYPEID const - * * {Type identifier}",
    "THESTRUCT T_ENUM KINDID const 0 VALVE;OTHER * {Kind of component}",
    "THESTRUCT T_STRING DN c_p - * * {DN specification}",
    "THESTRUCT T_STRING INCH c_p - * * {INCH specification}",
    "THESTRUCT T_STRING SYMBOL c_p - * * {Symbol name}",
    "THESTRUCT T_STRING FIGURE c_p - * * {Name of figure file}",
    "THESTRUCT T_DPRES DP_MINLOAD out -9999 * * {Calculated pressure drop, min load}",
    "THESTRUCT T_DTEMP DT_MINLOAD out -9999 * * {Calculated temperature drop, min load}",
    "THESTRUCT T_VELOCITY IN_VEL_MINLOAD out -9999 * * {Calculated velocity, min load}",
    "THESTRUCT T_VELOCITY OUT_VEL_MINLOAD out -9999 * * {Calculated velocity, min load}",
    "THESTRUCT T_TEMP IN_T_MINLOAD out -9999 * * {Calculated temperature, min load}",
    "THESTRUCT T_TEMP OUT_T_MINLOAD out -9999 * * {Calculated temperature, min load}",
    "THESTRUCT T_PRES IN_P_MINLOAD out -9999 * * {Calculated pressure, min load}",
    "THESTRUCT T_PRES OUT_P_MINLOAD out -9999 * * {Calculated pressure, min load}",
    "THESTRUCT T_FRACTION IN_X_MINLOAD out -9999 * * {Calculated wet fraction, min load}",
    "THESTRUCT T_FRACTION OUT_X_MINLOAD out -9999 * * {Calculated wet fraction, min load}",
    "THESTRUCT T_DENSITY IN_RHO_MINLOAD out -9999 * * {Calculated density, min load}",
    "THESTRUCT T_DENSITY OUT_RHO_MINLOAD out -9999 * * {Calculated density, min load}",
    "THESTRUCT T_DYNVISC IN_DV_MINLOAD out -9999 * * {???, min load}",
    "THESTRUCT T_DYNVISC OUT_DV_MINLOAD out -9999 * * {???, min load}",
    "THESTRUCT T_KVFLOW KV out -9999 * * {Calculated kv value, max load}",
    "THESTRUCT T_FRACTION DP_REL out -9999 * * {Calculated rel. pressure drop}",
    "THESTRUCT T_DPRES DP_MAXLOAD out -9999 * * {Calculated pressure drop, max load}",
    "THESTRUCT T_DTEMP DT_MAXLOAD out -9999 * * {Calculated temperature drop, max load}",
    "THESTRUCT T_VELOCITY IN_VEL_MAXLOAD out -9999 * * {Calculated velocity, max load}",
    "THESTRUCT T_VELOCITY OUT_VEL_MAXLOAD out -9999 * * {Calculated velocity, max load}",
    "THESTRUCT T_TEMP IN_T_MAXLOAD out -9999 * * {Calculated temperature, max load}",
    "THESTRUCT T_TEMP OUT_T_MAXLOAD out -9999 * * {Calculated temperature, max load}",
    "THESTRUCT T_PRES IN_P_MAXLOAD out -9999 * * {Calculated pressure, max load}",
    "THESTRUCT T_PRES OUT_P_MAXLOAD out -9999 * * {Calculated pressure, max load}",
    "THESTRUCT T_ENTHALPY IN_H_MAXLOAD out -9999 * * {Calculated enthalpy, max load}",
    "THESTRUCT T_ENTHALPY OUT_H_MAXLOAD out -9999 * * {Calculated enthalpy, max load}",
    "THESTRUCT T_FRACTION IN_X_MAXLOAD out -9999 * * {Calculated wet fraction, max load}",
    "THESTRUCT T_FRACTION OUT_X_MAXLOAD out -9999 * * {Calculated wet fraction, max load}",
    "THESTRUCT T_DENSITY IN_RHO_MAXLOAD out -9999 * * {Calculated density, max load}",
    "THESTRUCT T_DENSITY OUT_RHO_MAXLOAD out -9999 * * {Calculated density, max load}",
    "THESTRUCT T_DYNVISC IN_DV_MAXLOAD out -9999 * * {Dynamic viscosity, max load}",
    "THESTRUCT T_DYNVISC OUT_DV_MAXLOAD out -9999 * * {Dynamic viscosity, max load}",
    "THESTRUCT T_INT ERR out -9999 * * {Error code, component}",
    "THESTRUCT T_INT ERR_REFRIG out -9999 * * {Error code, refrigerant}",
    "THESTRUCT T_STRING STATUS out - * * {Status}",
    "THESTRUCT T_DOUBLE KJI out -9999 * * {Motstandstall}",
    "THESTRUCT T_STRING INFO out - * * {General info}",
    "THESTRUCT T_DPRES MAXDP c_p -9999 * * {Max pressure drop}",
    "THESTRUCT T_DPRES MINDP c_p -9999 * * {Min pressure drop}",
    "THESTRUCT T_OPRES MAXP c_p -9999 * * {Max pressure}",
    "THESTRUCT T_OPRES MINP c_p -9999 * * {Min pressure}",
    "THESTRUCT T_TEMP MAXT c_p -9999 * * {Max temperature}",
    "THESTRUCT T_TEMP MINT c_p -9999 * * {Min temperature}",
    "THESTRUCT T_TEMP MAXTA c_p -9999 * * {Max amb. temperature}",
    "THESTRUCT T_TEMP MINTA c_p -9999 * * {Min amb. temperature}",
    "THESTRUCT T_KVFLOW KVMAX c_p -9999 * * {Max Kv-value}",
    "THESTRUCT T_KVFLOW KVMIN c_p -9999 * * {Min Kv-value}",
    "THESTRUCT T_DPRES DP0 c_p -9999 * * {?? pressure difference}",
    "THESTRUCT T_DPRES DP100 c_p -9999 * * {?? Pressure difference}",
    "THESTRUCT T_DOUBLE K c_p -9999 * * {Coefficient K}",
    "THESTRUCT T_DOUBLE K1 c_p -9999 * * {Coefficient K1}",
    "THESTRUCT T_DOUBLE K2 c_p -9999 * * {Coefficient K2}",
    "THESTRUCT T_DOUBLE K3 c_p -9999 * * {Coefficient K3}",
    "THESTRUCT T_DOUBLE K4 c_p -9999 * * {Coefficient K4}",
    "THESTRUCT T_DOUBLE K5 c_p -9999 * * {Coefficient K5}",
    "THESTRUCT T_DOUBLE KL c_p -9999 * * {Coeff. KL}",
    "THESTRUCT T_DOUBLE KTS c_p -9999 * * {Coeff. KTS}",
    "THESTRUCT T_DOUBLE KVS c_p -9999 * * {Coeff. KVS}",
    "THESTRUCT T_DOUBLE KHG c_p -9999 * * {Coeff. KHG}",
    "THESTRUCT T_DOUBLE DI c_p -9999 * * {Inner diameter}",
    "THESTRUCT T_DOUBLE SMAX c_p -9999 * * {?? Distance...}",
    "THESTRUCT T_DOUBLE AK c_p -9999 * * {?? Area AK}",
    "THESTRUCT T_DOUBLE AF c_p -9999 * * {?? Area AF}",
    "THESTRUCT T_DOUBLE AH c_p -9999 * * {?? Area AH}",
    "THESTRUCT T_DOUBLE AE c_p -9999 * * {?? Area AE}",
    "THESTRUCT T_DOUBLE CDF c_p -9999 * * {CDF}",
    "THESTRUCT T_DOUBLE CDH c_p -9999 * * {CDH}",
    "THESTRUCT T_DOUBLE CDE c_p -9999 * * {CDE}",
    "THESTRUCT T_DOUBLE KEGLENR c_p -9999 * * {Keglenr}",
    "THESTRUCT T_DOUBLE MASKE c_p -9999 * * {Maske}",
    "THESTRUCT T_DOUBLE CFJED c_p -9999 * * {Fjaerkonstant}",
    "THESTRUCT T_STRING MAXOMDR c_p 0 * * {Max revolution}",
    "THESTRUCT T_DOUBLE DO c_p -9999 * * {Inner diameter}",
    "THESTRUCT T_DOUBLE RAD c_p -9999 * * {Rad???}",
    "THESTRUCT T_DOUBLE ANGLE c_p -9999 * * {Angle}",
    "THESTRUCT T_STRING DN1 c_p -9999 * * {DN1 value}",
    "THESTRUCT T_STRING DN2 c_p -9999 * * {DN2 value}",
    "THESTRUCT T_DOUBLE LEN c_p -9999 * * {LEN value}",
    "THESTRUCT T_DOUBLE KKONTRA c_p 0 * * {K Kontra}",
    "THESTRUCT T_LENGTH TUBELEN s_p 1 0 * {Tube length}",
    "THESTRUCT T_DPRES DPOPEN s_p 0.05 0 * {Opening pressure}",
    "THESTRUCT T_PERCENT OPENING s_p 50 0 100 {Valve position}",
    "THESTRUCT T_STRING INFO_MAXREC c_p - * * {Max load info}",
    "THESTRUCT T_PERCENT Q_MINREC c_p 50 0 100 {Min.rec.load}",
    "THESTRUCT T_PERCENT OPEN_USED c_p 50 0 100 {Opening level}",
    "THESTRUCT T_ENUM SPRING_TYPE s_p 0 SOFT;HARD * {SPRING_TYPE}",
    "THESTRUCT T_OPRES KVX_PMAX s_p 3 1 6 {KVX_PMAX}",
    "THESTRUCT T_DPRES KVX_OFFSET s_p 0.6 0 6 {KVX_OFFSET}",
    "THESTRUCT T_STRING SP_TURN s_p 1 * * {SP_TURN}",
    "THESTRUCT T_ENUM LOCKED s_p 0 UNLOCKED;LOCKED * {LOCKED}",
};

// The length is deduced from the array, so a line can be added to a table without a count to
// adjust.
template <std::size_t N>
void describe(const char* const (&lines)[N]) {
  // Strictly in table order, which is what lets a line name a parent made by an earlier one. The
  // variables are not kept here; later code finds them again by path.
  for (const char* line : lines) BVVar::parseFromString(BVStr(line));
}

// From now on every change of the variable fires the action with the new
// value text.
void bind(const char* path, const char* actionName) {
  // Needs both sides to exist already: the variable from its description line, the action from
  // appInitActions. If either is absent the pair is passed over without a message, so a misspelt
  // path or action name shows only in a change that has no effect.
  BVVar* var = BVVar::lookupGlobal(BVStr(path), 0);
  BVAction* action = BVAction::lookup(actionName);
  if (var && action) var->setChangeAction(action);
}

// The choices of the enumeration are filled in from other values later: a
// project holds a text that is no choice until then.
void openChoices(const char* path) {
  // The class is checked before the cast, because only a BVEnum has open choices; a missing
  // variable or one of another class is left as it is.
  if (BVVar* var = BVVar::lookupGlobal(BVStr(path), 0))
    if (var->classId() == BV_ENUM) static_cast<BVEnum*>(var)->setOpenChoices(true);
}

// The styles live as long as the program; the variable only refers to them.
void attachRefrigStyles() {
  // Static because the address is handed to the variable below; a list on the stack would be gone
  // when this function returns.
  static BVList<BVStr> styles;
  // Emptied before filling, so that a second call gives the same 19 entries, not 38.
  styles.clear();
  // Each entry joins a choice and a style with a colon, as in "R717:DIMBLUE". The names are those
  // of the REFRIG line, so a refrigerant added there needs an entry here too.
  for (const char* style : kRefrigStyles) styles.append(BVStr(style));
  if (BVVar* refrig = BVVar::lookupGlobal(BVStr("GLOBVAR.REFRIG"), 0)) refrig->setAuxList(&styles);
}

}  // namespace

// Runs after the actions are registered and the double types created, since the lines name types
// such as T_POWER and the bindings look actions up by name. Each bind, openChoices and
// attachRefrigStyles call stands after the table that makes its variable; moved ahead of it, the
// call would find nothing and do nothing.
void appInitStructs() {
  describe(kGlobvarHead);
  // With the minimal handlers, a change of this text to "DN80" now stores 80 in
  // GLOBVAR.DESIGN_SIZE, made by the same table, and then fires ACTION_ADAPT.
  bind("GLOBVAR.DESIGN_SIZE_S", "ACTION_DESIGN_SIZE");
  describe(kGlobvarData);
  // Has to follow kGlobvarData, whose last line makes REFRIG.
  attachRefrigStyles();
  describe(kGlobvarSelections);
  // The flags are bound once their lines are parsed, so their starting choices fire no action; the
  // starting roles come from the tables alone.
  bind("GLOBVAR.FLAG_TP_EVAP", "ACTION_FLAG_TP_EVAP");
  bind("GLOBVAR.FLAG_TP_COND", "ACTION_FLAG_TP_COND");
  bind("GLOBVAR.FLAG_MQ", "ACTION_FLAG_MQ");
  // For this action and the next, the minimal handlers answer APP_ACTION_NOT_BUILT, so a change of
  // task or group has no further effect until other handlers are installed.
  bind("GLOBVAR.KEY_TASK", "ACTION_KEY_TASK");
  bind("GLOBVAR.KEY_GROUP", "ACTION_KEY_GROUP");
  // Lets KEY_GROUP hold a group name read from a project although its line offers only "-".
  openChoices("GLOBVAR.KEY_GROUP");
  // Needs GLOBVAR, made by the first table, as the parent of CURBOX.
  describe(kCurbox);
  for (const TextDef& text : kTexts) BVMLing::getOrCreate(text.key, text.text);
  describe(kSinglevar);
  // Bound after parsing, so the starting choice "-" does not set off the copy, which would hand an
  // empty text to BASE_SIZE; that member keeps its 10 until a size is chosen.
  bind("SINGLEVAR.BASE_DN", "ACTION_SINGLE_DN");
  // BASE_DN too starts with the single choice "-", so a size such as "DN50" from a project has to
  // be held before the list of sizes is filled in.
  openChoices("SINGLEVAR.BASE_DN");
  describe(kListsAndSafety);
  // The template stands at the top level and names no other structure as parent, so it depends on
  // the types alone and not on the tables before it.
  describe(kThestruct);
}
