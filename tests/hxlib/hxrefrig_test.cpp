// Refrigerant table, lookups, options and the selection through the seam.

#include <string>
#include <vector>

#include "fake_models.h"
#include "hxlib.h"
#include "hxlib_core.h"
#include "hxlib_models.h"

namespace {

using Refrig = HxLibTest;
using Select = HxFakeTest;

// The whole name has to match apart from case: "R134" and "R134a" are different rows, and a
// trailing blank already makes a name unknown.
TEST_F(Refrig, LookupIgnoresCaseAndTheLastEqualRowWins) {
  const struct {
    const char* name;
    int index;
  } cases[] = {
      {"R134a", 17}, {"r134A", 17}, {"R134", 16},  {"r717", 37},     {"R717_mh", 36},
      {"R290", 23},  {"r290_MH", 22}, {"hk0", 46}, {"R1270", 42},    {"R11", 1},
      {"R744", 41},  {"R600A", 35},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(R_lookupRefrig(c.name), c.index) << c.name;
    EXPECT_EQ(R_Status(), 0);
  }
  // Index 0 always goes with status 6 here, even for "None", so a caller can treat 0 as a failure.
  for (const char* bad : {"None", "none", "R999", "", "R134a "}) {
    EXPECT_EQ(R_lookupRefrig(bad), 0) << bad;
    EXPECT_EQ(R_Status(), 6);
    EXPECT_EQ(LastErrorIndex(), HXERR_REFRIG);
  }
  // A null name is handled like an unknown one and is not read.
  EXPECT_EQ(R_lookupRefrig(nullptr), 0);
  EXPECT_EQ(R_Status(), 6);
}

// The kind decides which model a row uses. Taken with the selection test below, 1 is MH0, 2 MH1, 3
// MH2, 4 PRSV1, 5 MBWR, 6 VDI and 7 IUPAC1.
TEST_F(Refrig, NumbersAndKindsByIndexWithinTheTable) {
  const struct {
    int index, number, kind;
  } cases[] = {
      {17, 134, 1}, {12, 1230, 1}, {35, 1600, 5}, {0, -1, 0},  {37, 717, 6}, {36, 717, 1},
      {41, 744, 7}, {29, 410, 2},  {25, 7407, 3}, {24, 404, 4}, {46, 4, 5},   {4, 1301, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(R_lookupRefrigNo(c.index), c.number) << c.index;
    EXPECT_EQ(R_lookupRefrigEOS(c.index), c.kind) << c.index;
  }
  // Outside the table: row 0, nothing read past its end.
  for (int bad : {-1, 47, 100000}) {
    EXPECT_EQ(R_lookupRefrigNo(bad), -1);
    EXPECT_EQ(R_lookupRefrigEOS(bad), 0);
  }
  // The lookups make the row current but leave index and kind alone.
  EXPECT_EQ(R_lookupRefrigNo(41), 744);
  // Two records are kept: the current row, which a lookup moves, and hxlibCurRefrig, which only a
  // selection fills. Mixing them up would make a mere lookup look like a change of refrigerant.
  EXPECT_EQ(CurrentRowIndex(), 41);
  EXPECT_EQ(CurrentRowKind(), 7);
  EXPECT_EQ(hxlibCurRefrig.index, 0);
  EXPECT_EQ(hxlibCurRefrig.kind, 0);
  // Each row carries its own position, which must stay in step when rows are added.
  EXPECT_EQ(RefrigTable[46].index, 46);
  EXPECT_STREQ(RefrigTable[41].description, "Carbondioxide");
}

// The setters accept any number and return it; the range is checked only when a name is asked for.
// Outside its list a getter gives an empty string and raises no error.
TEST_F(Refrig, OptionSettersStoreAnyValueAndNameGettersStayInTheirLists) {
  EXPECT_EQ(R_SetExtOpt(3), 3);
  EXPECT_STREQ(R_getextOptName(), "HX_EXT_EXTEND");
  EXPECT_EQ(hxlibExtOption, 3);
  EXPECT_EQ(R_SetDVgasCorr(7), 7);
  EXPECT_STREQ(R_getDVgasCorrName(), "Sengers and Wakemen et al.");
  EXPECT_EQ(R_SetTCgasCorr(7), 7);
  EXPECT_STREQ(R_getTCgasCorrName(), "Sengers and Wakeman et al.");
  // Nothing has been selected yet, so the equation of state is still the error entry.
  EXPECT_STREQ(R_getEOSName(), "HX_ERR_EOS");

  EXPECT_EQ(R_SetExtOpt(4), 4);
  EXPECT_EQ(R_SetDVgasCorr(-1), -1);
  EXPECT_EQ(R_SetTCgasCorr(8), 8);
  EXPECT_STREQ(R_getextOptName(), "");
  EXPECT_STREQ(R_getDVgasCorrName(), "");
  EXPECT_STREQ(R_getTCgasCorrName(), "");
  EXPECT_EQ(R_Status(), 0);
}

// One row for each kind of model, plus a second MH0 row, to show that the kind and not the
// refrigerant picks the routine.
TEST_F(Select, SelectionCallsTheModelOfTheRowAndResetsOptions) {
  const struct {
    int index;
    const char* routine;
    const char* eos;
  } cases[] = {
      {6, "SelectMH0Const", "MH0"},     {36, "SelectMH0Const", "MH0"},
      {29, "SelectMH1Const", "MH1"},    {25, "SelectMH2Const", "MH2"},
      {24, "SelectPRSV1Const", "PRSV1"}, {23, "SelectMBWRConst", "MBWR"},
      {37, "InitVDI", "VDI"},           {41, "CO2_Init", "IUPAC1"},
  };
  for (const auto& c : cases) {
    g_fakeCalls.clear();
    // All options start at 0, so the defaults checked below can only come from the selection.
    R_SetExtOpt(0);
    R_SetDVgasCorr(0);
    R_SetTCgasCorr(0);
    EXPECT_EQ(R_SelRefr(c.index), 0) << c.index;
    // Asserted, because the element is read right after it.
    ASSERT_EQ(g_fakeCalls.size(), 1u);
    EXPECT_EQ(g_fakeCalls[0].name, c.routine);
    // The Select routines take the index of the row. The two models for a single substance have no
    // use for it and get a fixed pair instead.
    if (std::string(c.routine).rfind("Select", 0) == 0)
      EXPECT_EQ(g_fakeCalls[0].args, std::vector<double>{double(c.index)});
    else
      EXPECT_EQ(g_fakeCalls[0].args, (std::vector<double>{2, 0}));
    EXPECT_STREQ(R_getEOSName(), c.eos);
    EXPECT_EQ(hxlibCurRefrig.index, c.index);
    EXPECT_EQ(CurrentRowIndex(), c.index);
    EXPECT_STREQ(R_getextOptName(), "HX_EXT_EXTRA");
    EXPECT_STREQ(R_getDVgasCorrName(), "Brule and Starling");
    EXPECT_STREQ(R_getTCgasCorrName(), "Ely and Hanley");
    EXPECT_EQ(R_LastRoutineNo(), 1040);
  }
}

// The composition goes into hxlibMixture before the model is called. The logged arguments are the
// count, then the indices, then the fractions.
TEST_F(Select, BuiltInMixturesWriteTheirCompositionFirst) {
  EXPECT_EQ(R_SelRefr(43), 0);
  EXPECT_EQ(hxlibMixture.count, 2);
  EXPECT_EQ(hxlibMixture.index[0], 23);
  EXPECT_EQ(hxlibMixture.index[1], 35);
  EXPECT_EQ(hxlibMixture.fraction[0], 0.5);
  EXPECT_EQ(hxlibMixture.fraction[1], 0.5);
  ASSERT_FALSE(g_fakeCalls.empty());
  EXPECT_EQ(g_fakeCalls.back().name, "SelectMBWRMixture");
  EXPECT_EQ(g_fakeCalls.back().args, (std::vector<double>{2, 23, 35, 0.5, 0.5}));

  // The user mixture without a new definition takes the same composition.
  g_fakeCalls.clear();
  // Depends on row 43 having been selected just before: row 46 reads whatever hxlibMixture holds
  // and writes nothing to it.
  EXPECT_EQ(R_SelRefr(46), 0);
  EXPECT_EQ(g_fakeCalls.back().args, (std::vector<double>{2, 23, 35, 0.5, 0.5}));

  EXPECT_EQ(R_SelRefr(44), 0);
  EXPECT_EQ(g_fakeCalls.back().args, (std::vector<double>{2, 21, 23, 0.05, 0.95}));
  EXPECT_EQ(R_SelRefr(45), 0);
  EXPECT_EQ(g_fakeCalls.back().args, (std::vector<double>{2, 35, 23, 0.5, 0.5}));

  // A caller's definition of three components.
  hxlibMixture = HxMixture{3, {23, 35, 34, 0, 0}, {0.2, 0.3, 0.5, 0, 0}};
  EXPECT_EQ(R_SelRefr(46), 0);
  // Only the first three of the five slots are passed on; the zeros behind them are not.
  EXPECT_EQ(g_fakeCalls.back().args, (std::vector<double>{3, 23, 35, 34, 0.2, 0.3, 0.5}));
}

// A mixture needs two to five components. The values 1 and 6 lie just outside, and a wrong count
// must be refused before the model or the arrays are used.
TEST_F(Select, MixtureDefinitionsThatDoNotFitAreRefused) {
  for (int count : {0, 1, 6, 1000, -2}) {
    g_fakeCalls.clear();
    hxlibMixture.count = count;
    EXPECT_EQ(R_SelRefr(46), 6) << count;
    EXPECT_TRUE(g_fakeCalls.empty());
    EXPECT_EQ(message(), "Error in routine R_SelRefr => "
                         "Refrigerant not available or mixture HK0 not defined");
  }
}

// A refused selection does not keep the earlier refrigerant: the current row and the stored index
// go back to 0.
TEST_F(Select, ErrorRowAndIndicesOutsideTheTable) {
  for (int index : {0, -1, 47, 9999}) {
    g_fakeCalls.clear();
    EXPECT_EQ(R_SelRefr(index), 6) << index;
    EXPECT_TRUE(g_fakeCalls.empty());
    EXPECT_EQ(CurrentRowIndex(), 0);
    EXPECT_EQ(hxlibCurRefrig.index, 0);
    EXPECT_STREQ(R_getEOSName(), "HX_ERR_EOS");
  }
  // The failed lookup yields index 0, which R_SelRefr then refuses, so the message names
  // R_SelRefr.
  EXPECT_EQ(R_SelRefrByName("R-nothing"), 6);
  EXPECT_EQ(message(), "Error in routine R_SelRefr => "
                       "Refrigerant not available or mixture HK0 not defined");
  // A valid name works again right after the failures.
  EXPECT_EQ(R_SelRefrByName("r744"), 0);
  EXPECT_EQ(CurrentRowIndex(), 41);
}

// The model can still reject a row that the table accepts, and its status must reach the caller
// instead of being overwritten with 0.
TEST_F(Select, StatusLeftByTheModelsSelectionIsReturned) {
  g_fakeFn["SelectMH0Const"] = [](const std::vector<double>&) {
    ErrorRaise(HXERR_REFRIG);  // a model without a record for the index
    return double(hxlibStatus);
  };
  EXPECT_EQ(R_SelRefr(8), 6);
  EXPECT_EQ(R_Status(), 6);
}

TEST_F(Select, TraceLineNamesTheDescription) {
  TempDir dir;
  ASSERT_EQ(R_SetOutputDirectory(dir.path().c_str()), 0);
  // Tracing is on before the selection here, so that its line is written; it shows the description
  // "Ammonia", not the name R717.
  ASSERT_EQ(R_SetPrint(2), 0);
  R_SelRefr(37);
  R_lookupRefrig("R22");  // lookups write nothing
  R_SetPrint(0);
  EXPECT_EQ(readFile(dir.file("hxlib.log")),
            "R_SelRefr -> refr = Ammonia\nR_SetPrint -> 0\n");
}

TEST_F(Refrig, RowsWithoutAModelReportNotAvailable) {
  // No model is plugged into this kind here: the selection says so.
  HxModelPRSV1 saved = hxModelPRSV1;
  // Empties the model's table of routines for this test; it is a global, so the copy has to go
  // back at the end.
  hxModelPRSV1 = HxModelPRSV1{};
  EXPECT_EQ(R_SelRefr(27), 1);
  EXPECT_EQ(message(), "Error in routine R_SelRefr => Not available");
  // Kind and options are already set when the refusal comes, so status 1 does not mean that the
  // previous state was kept.
  EXPECT_EQ(hxlibCurRefrig.kind, HX_EOS_PRSV1);
  EXPECT_STREQ(R_getDVgasCorrName(), "Brule and Starling");
  // The checks above are EXPECT and not ASSERT, so a failed one does not skip this line and spoil
  // later tests.
  hxModelPRSV1 = saved;
}

}  // namespace
