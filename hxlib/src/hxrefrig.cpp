// The refrigerant table, the current refrigerant with its options, the
// lookups, the selection and the output directory.

#include <cstring>
#include <string>

#include "hxlib_core.h"
#include "hxlib_models.h"
#include "hxlib_units.h"

const HxRefrigRow RefrigTable[HX_REFRIG_COUNT] = {
    {0, "None", "Refrigerant error", -1, HX_EOS_NONE},
    {1, "R11", "Trichlorofluoromethane,CCL3F", 11, HX_EOS_MH0},
    {2, "R12", "Dichlorodifluoromethane,CCL2F2", 12, HX_EOS_MH0},
    {3, "R13", "Chlorotrifluoromethane,CCLF3", 13, HX_EOS_MH0},
    {4, "R13B1", "Bromotrifluoromethane", 1301, HX_EOS_MH0},
    {5, "R14", "Tetrafluoromethane,CF4", 14, HX_EOS_MH0},
    {6, "R22", "Chlorodifluoromethane,CHCLF2", 22, HX_EOS_MH0},
    {7, "R23", "Trifluoromethane,CHF3", 23, HX_EOS_MH0},
    {8, "R32", "Difluoromethane,CH2F2", 32, HX_EOS_MH0},
    {9, "R50", "Methane", 50, HX_EOS_MBWR},
    {10, "R113", "1,1,2-trichloro-1,2,2-trifluoroethane", 113, HX_EOS_MH0},
    {11, "R114", "1,2-dichloro-1,1,2,2-tetrafluoroethane", 114, HX_EOS_MH0},
    {12, "R123", "2,2-dichloro-1,1,1-trifluoroethane", 1230, HX_EOS_MH0},
    {13, "R123a", "1,2-dichloro-1,1,2-trifluoroethane", 123, HX_EOS_MH0},
    {14, "R124", "2-chloro-1,1,1,2-tetrafluoroethane", 124, HX_EOS_MH0},
    {15, "R125", "Pentafluoroethane", 125, HX_EOS_MH0},
    {16, "R134", "R134", 1340, HX_EOS_MH0},
    {17, "R134a", "1,1,1,2-tetrafluoroethane", 134, HX_EOS_MH0},
    {18, "R141b", "1,1-dichloro-1-fluoroethane", 141, HX_EOS_MH0},
    {19, "R143a", "1,1,1-trifluoroethane", 143, HX_EOS_MH0},
    {20, "R152a", "1,1-difluoroethane", 152, HX_EOS_MH0},
    {21, "R170", "Ethane", 170, HX_EOS_MBWR},
    {22, "R290_MH", "Propane(Martin-Hou)", 290, HX_EOS_MH0},
    {23, "R290", "Propane", 290, HX_EOS_MBWR},
    {24, "R404A", "R125/R143a/R134a", 404, HX_EOS_PRSV1},
    {25, "R407A", "R32/R125/R134a", 7407, HX_EOS_MH2},
    {26, "R407B", "R32/R125/R134a", 8407, HX_EOS_MH2},
    {27, "R407C", "R32/R125/R134a", 9407, HX_EOS_PRSV1},
    {28, "R410A_MH", "R32/R125", 410, HX_EOS_MH0},
    {29, "R410A", "R32/R125", 410, HX_EOS_MH1},
    {30, "R500", "R12/R152a", 500, HX_EOS_MH0},
    {31, "R502", "R22/R115", 502, HX_EOS_MH0},
    {32, "R507", "R125/R143a", 507, HX_EOS_MH0},
    {33, "R508B", "R23/R116", 508, HX_EOS_MH1},
    {34, "R600", "Butane", 600, HX_EOS_MBWR},
    {35, "R600a", "Isobutane", 1600, HX_EOS_MBWR},
    {36, "R717_MH", "Ammonia", 717, HX_EOS_MH0},
    {37, "R717", "Ammonia", 717, HX_EOS_VDI},
    {38, "R718", "Water", 718, HX_EOS_MH0},
    {39, "R719", "Methanol", 719, HX_EOS_MH0},
    {40, "R728", "Nitrogen", 728, HX_EOS_MBWR},
    {41, "R744", "Carbondioxide", 744, HX_EOS_IUPAC1},
    {42, "R1270", "Propene", 1270, HX_EOS_MBWR},
    {43, "HK1", "Care-30", 1, HX_EOS_MBWR},
    {44, "HK2", "Care-50", 2, HX_EOS_MBWR},
    {45, "HK3", "R290/R600a", 3, HX_EOS_MBWR},
    {46, "HK0", "HC-mix", 4, HX_EOS_MBWR},
};

HxCurRefrig hxlibCurRefrig = {nullptr, 0, 0, 0, 0, 0};
int& hxlibExtOption = hxlibCurRefrig.extOption;
HxMixture hxlibMixture = {0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};

namespace {

const char* const kEOSNames[] = {"HX_ERR_EOS", "MH0", "MH1",  "MH2",
                                 "PRSV1",      "MBWR", "VDI", "IUPAC1"};
const char* const kExtNames[] = {"HX_EXT_NONE", "HX_EXT_LIMIT", "HX_EXT_EXTRA", "HX_EXT_EXTEND"};
const char* const kDVNames[] = {"No pressure dependency", "Reichenberg",
                                "Lucas",                  "Jossi,Stiel,Thodos",
                                "Chung et al.",           "Brule and Starling",
                                "Krauss and Stephan",     "Sengers and Wakemen et al."};
const char* const kTCNames[] = {"No pressure dependency", "Stiel and Thodos",
                                "Chung et al.",           "Ely and Hanley",
                                "Krauss and Stephan",     "Spindler and Hahne",
                                "Tufeu et al.",           "Sengers and Wakeman et al."};

template <std::size_t N>
const char* nameOf(const char* const (&names)[N], int i) {
  return (i >= 0 && static_cast<std::size_t>(i) < N) ? names[i] : "";
}

// Row of an index; indices outside the table give row 0.
const HxRefrigRow* rowOf(int index) {
  if (index < 0 || index >= HX_REFRIG_COUNT) return &RefrigTable[0];
  return &RefrigTable[index];
}

struct BuiltInMixture {
  int count;
  const char* names[2];
  double fractions[2];
};
const BuiltInMixture kBuiltIn[3] = {
    {2, {"R290", "R600a"}, {0.5, 0.5}},   // 43 HK1
    {2, {"R170", "R290"}, {0.05, 0.95}},  // 44 HK2
    {2, {"R600a", "R290"}, {0.5, 0.5}},   // 45 HK3
};

// The selection routine of the row's model is missing (no model built).
void selectionNotAvailable() {
  ErrorRaise(HXERR_AVAIL);
  hxlibStatus = 1;
}

void selectModel(int index, int kind) {
  switch (kind) {
    case HX_EOS_MH0:
      if (hxModelMH0.SelectMH0Const) hxModelMH0.SelectMH0Const(index);
      else selectionNotAvailable();
      break;
    case HX_EOS_MH1:
      if (hxModelMH1.SelectMH1Const) hxModelMH1.SelectMH1Const(index);
      else selectionNotAvailable();
      break;
    case HX_EOS_MH2:
      if (hxModelMH2.SelectMH2Const) hxModelMH2.SelectMH2Const(index);
      else selectionNotAvailable();
      break;
    case HX_EOS_PRSV1:
      if (hxModelPRSV1.SelectPRSV1Const) hxModelPRSV1.SelectPRSV1Const(index);
      else selectionNotAvailable();
      break;
    case HX_EOS_MBWR:
      if (index < HX_FIRST_MIXTURE) {
        if (hxModelMBWR.SelectMBWRConst) hxModelMBWR.SelectMBWRConst(index);
        else selectionNotAvailable();
        break;
      }
      if (index < HX_USER_MIXTURE) {
        const BuiltInMixture& m = kBuiltIn[index - HX_FIRST_MIXTURE];
        hxlibMixture.count = m.count;
        for (int i = 0; i < m.count; ++i) {
          hxlibMixture.index[i] = R_lookupRefrig(m.names[i]);
          hxlibMixture.fraction[i] = m.fractions[i];
        }
      }
      // The caller's definition must fit the five component slots.
      if (hxlibMixture.count < 2 || hxlibMixture.count > HX_MIX_MAX) {
        ErrorRaise(HXERR_REFRIG);
        hxlibStatus = 6;
        break;
      }
      if (hxModelMBWR.SelectMBWRMixture)
        hxModelMBWR.SelectMBWRMixture(hxlibMixture.count, hxlibMixture.index,
                                      hxlibMixture.fraction);
      else
        selectionNotAvailable();
      break;
    case HX_EOS_VDI:
      if (hxModelVDI.InitVDI) hxModelVDI.InitVDI(2, 0);
      else selectionNotAvailable();
      break;
    case HX_EOS_IUPAC1:
      if (hxModelCO2.CO2_Init) hxModelCO2.CO2_Init(2, 0);
      else selectionNotAvailable();
      break;
    default:
      ErrorRaise(HXERR_REFRIG);
      hxlibStatus = 6;
      break;
  }
}

}  // namespace

int CurrentRowIndex() { return hxlibCurRefrig.row ? hxlibCurRefrig.row->index : 0; }


int R_lookupRefrig(const char* name) {
  int result = 0;
  hxlibStatus = 0;
  ErrorReset();
  if (!RoutineEnter(HXR_R_lookupRefrig, __FILE__, __LINE__, name ? name : "")) return 0;
  std::string wanted = name ? name : "";
  if (wanted.size() > 1023) wanted.resize(1023);
  StrToUpper(wanted);
  for (const HxRefrigRow& row : RefrigTable) {
    std::string candidate = row.name;
    StrToUpper(candidate);
    if (candidate == wanted) result = row.index;
  }
  if (result == 0) {
    hxlibStatus = 6;
    ErrorRaise(HXERR_REFRIG);
  }
  RoutineLeave();
  return result;
}

int R_lookupRefrigNo(int index) {
  hxlibCurRefrig.row = rowOf(index);
  return hxlibCurRefrig.row->number;
}

int R_lookupRefrigEOS(int index) {
  hxlibCurRefrig.row = rowOf(index);
  return hxlibCurRefrig.row->kind;
}

int R_SetExtOpt(int n) {
  hxlibCurRefrig.extOption = n;
  return n;
}

int R_SetDVgasCorr(int n) {
  hxlibCurRefrig.dvGasCorr = n;
  return n;
}

int R_SetTCgasCorr(int n) {
  hxlibCurRefrig.tcGasCorr = n;
  return n;
}

const char* R_getEOSName() { return nameOf(kEOSNames, hxlibCurRefrig.kind); }
const char* R_getextOptName() { return nameOf(kExtNames, hxlibCurRefrig.extOption); }
const char* R_getDVgasCorrName() { return nameOf(kDVNames, hxlibCurRefrig.dvGasCorr); }
const char* R_getTCgasCorrName() { return nameOf(kTCNames, hxlibCurRefrig.tcGasCorr); }

int R_SelRefr(int index) {
  hxlibStatus = 0;
  hxlibRoutineName = "R_SelRefr";
  hxlibRoutineNo = 1040;
  ErrorReset();
  if (!RoutineEnter(HXR_R_SelRefr, __FILE__, __LINE__, index)) return hxlibStatus;
  // An index outside the table selects the error row 0.
  const HxRefrigRow* row = rowOf(index);
  if (row->index != index) index = 0;
  hxlibCurRefrig.row = row;
  hxlibCurRefrig.index = index;
  TraceLine(2, "R_SelRefr -> refr = %s\n", row->description);
  R_SetExtOpt(HX_EXT_EXTRA);
  R_SetDVgasCorr(5);
  R_SetTCgasCorr(3);
  hxlibCurRefrig.kind = row->kind;
  selectModel(index, row->kind);
  RoutineLeave();
  return hxlibStatus;
}

int R_SelRefrByName(const char* name) { return R_SelRefr(R_lookupRefrig(name)); }

int R_SetOutputDirectory(const char* directory) {
  hxlibStatus = 0;
  hxlibRoutineName = "R_SetOutputDirectory";
  hxlibRoutineNo = 1020;
  TraceLine(2, "R_SetOutputDirectory ->\n");
  ErrorReset();
  const char* dir = directory ? directory : "";
  if (!RoutineEnter(HXR_R_SetOutputDirectory, __FILE__, __LINE__, dir)) return hxlibStatus;
  if (DirWriteTest(dir) != 0) {
    ErrorRaise(HXERR_DIR);
    hxlibStatus = 2;
  } else {
    hxlibOutputDir = dir;
  }
  RoutineLeave();
  return hxlibStatus;
}

void hxlibResetRoutinePositions();

void hxlibResetState() {
  hxlibPanicLevel = 1;
  ErrorReset();
  hxlibInputCheck = 0;
  hxlibRoutineNo = 0;
  hxlibRoutineName.clear();
  hxlibErrorValue = 0.0;
  hxlibResetUnits();
  hxlibCurRefrig = HxCurRefrig{nullptr, 0, 0, 0, 0, 0};
  hxlibMixture = HxMixture{0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
  if (hxlibTraceFile) std::fclose(hxlibTraceFile);
  hxlibTraceFile = nullptr;
  hxlibTraceLevel = 0;
  hxlibOutputDir = ".";
  hxlibResetRoutinePositions();
}
