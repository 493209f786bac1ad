// Flag words, the undefined marker and the room of the record array.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BVErrZel.h"
#include "calc_records.h"
#include "calc_test_fluid.h"

// Checks the bit tests on component flag words, the marker for undefined numbers, and the bounds
// and clearing of the record array. The flag and marker tests use plain values or a local record,
// so they stand alone. The room tests go through the shared calc_comp, calc_sys and BVErrZel
// state, which outlives a single test.
TEST(CalcFlags, FlagTestTreatsMaskZeroAsAllBits) {
  // With mask 0, one set bit such as 0x8000 is enough for 1, and an empty word still gives 0.
  struct Case {
    int flags, mask, expected;
  } cases[] = {
      {0, 0, 0},
      {0x8000, 0, 1},
      {0x1000, CALC_ERROR_MASK, 1},
      {0x2000, CALC_ERROR_MASK, 0},
      {0x2000, CALC_WARNING_MASK, 1},
      {CALC_ERR_NO_CALC_MARK, CALC_WARNING_MASK, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(flag_test(c.flags, c.mask), c.expected) << std::hex << c.flags << " " << c.mask;
}

TEST(CalcFlags, LimitErrorFactorDoublesPerLimitBitOnly) {
  EXPECT_EQ(limit_error_factor(0), 1.0);
  EXPECT_EQ(limit_error_factor(CALC_ERR_T_LOW | CALC_ERR_DP_HIGH), 4.0);
  EXPECT_EQ(limit_error_factor(CALC_ERR_M_CHOKE | CALC_ERR_FLASH | CALC_ERR_NO_CALC), 1.0);
  // Nine flags go in, but 128 is 2 to the 7th, so two of them add no doubling.
  EXPECT_EQ(limit_error_factor(CALC_ERR_T_LOW | CALC_ERR_T_HIGH | CALC_ERR_P_LOW |
                               CALC_ERR_P_HIGH | CALC_ERR_DP_LOW | CALC_ERR_DP_HIGH |
                               CALC_ERR_KV_LOW | CALC_ERR_P_P_EVAP | CALC_WARN_VEL_HIGH),
            128.0);
}

TEST(CalcFlags, UndefinedMarker) {
  // The limit itself counts as undefined; -9.9e29, just above it, is a real value.
  EXPECT_EQ(is_defined(-1e30), 0);
  EXPECT_EQ(is_defined(-9.9e29), 1);
  EXPECT_EQ(is_defined(CALC_NO_VALUE), 0);
  EXPECT_EQ(is_defined(CALC_FAILURE_VALUE), 0);
  // Ordered comparisons with NaN are false, so the check must let a false comparison mean
  // undefined.
  EXPECT_EQ(is_defined(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(defined_or_zero(CALC_NO_VALUE), 0.0);
  EXPECT_EQ(defined_or_zero(-3.5), -3.5);
}

TEST(CalcFlags, RecordFlagOperations) {
  LineComponent rec;
  EXPECT_EQ(comp_flag_set_if_defined(&rec, CALC_ERR_T_HIGH, CALC_NO_VALUE), 0);
  EXPECT_EQ(comp_flag_set_if_defined(&rec, CALC_ERR_T_HIGH, 80.0), CALC_ERR_T_HIGH);
  // The return value is the whole accumulated word, so the earlier temperature bit is still in it.
  EXPECT_EQ(comp_flag_set(&rec, CALC_WARN_VEL_HIGH), CALC_ERR_T_HIGH | CALC_WARN_VEL_HIGH);

  // The range word is separate but seen by comp_any_flag.
  rec.err = 0;
  // The extra 0x1 lies outside the library flags, and comp_lib_flags must drop it below.
  rec.err_refrig = CALC_LIB_P_HIGH | 0x1;
  EXPECT_EQ(comp_any_flag(&rec, CALC_ERR_P_HIGH), 1);
  EXPECT_EQ(comp_any_flag(&rec, CALC_ERR_T_LOW), 0);
  EXPECT_EQ(comp_any_flag(&rec, 0), 1);
  EXPECT_EQ(comp_lib_flags(&rec), CALC_LIB_P_HIGH);

  rec.typ = COMP_VALVE;
  EXPECT_EQ(comp_is_inlet(&rec), 0);
  // The lower bound of the inlet types is inclusive.
  rec.typ = COMP_INLET_MIN;
  EXPECT_EQ(comp_is_inlet(&rec), 1);
  rec.typ = INLET_PUMPED_LIQUID_DRY;
  EXPECT_EQ(comp_is_inlet(&rec), 1);
}

// The records have room for 100: the inlet, 98 components and the record the
// march writes behind the last one. A longer line is refused with an error
// record instead of being written past the end.
TEST(CalcRecordRoom, LongerLinesAreRefusedWithAnErrorRecord) {
  TempDir dir;
  BVErrZel::setLogDirectory(dir.path().c_str());
  // The count runs on across calls, so only its difference is compared.
  const int before = BVErrZel::warningCount();

  EXPECT_EQ(calc_line_fits(0), 1);
  EXPECT_EQ(calc_line_fits(CALC_MAX_LINE_COMPONENTS), 1);
  EXPECT_EQ(BVErrZel::warningCount(), before);

  EXPECT_EQ(calc_line_fits(CALC_MAX_LINE_COMPONENTS + 1), 0);
  EXPECT_EQ(BVErrZel::warningCount(), before + 1);
  EXPECT_NE(readFile(dir.file("briv.err")).find("Too many components in the line: 99 (at most 98)"),
            std::string::npos);

  // The last component's outlet record is still inside the array.
  EXPECT_NE(calc_record(CALC_MAX_LINE_COMPONENTS + 1), nullptr);
  // Valid indexes run from 0 to 99; 100 is the first one refused.
  EXPECT_EQ(calc_record(CALC_RECORD_ROOM), nullptr);
  EXPECT_EQ(calc_record(-1), nullptr);
  BVErrZel::setLogDirectory("");
}

TEST(CalcRecordRoom, ClearingEmptiesEveryRecord) {
  calc_comp[0].typ = INLET_HOT_GAS;
  // Filling the last slot as well as the first catches a clearing loop that stops one short.
  calc_comp[CALC_RECORD_ROOM - 1].info = "left over";
  calc_comp[CALC_RECORD_ROOM - 1].err = CALC_ERR_FLASH;
  calc_sys.ncomp = 7;
  calc_clear_records();
  EXPECT_EQ(calc_comp[0].typ, 0);
  EXPECT_TRUE(calc_comp[CALC_RECORD_ROOM - 1].info.empty());
  EXPECT_EQ(calc_comp[CALC_RECORD_ROOM - 1].err, 0);
  EXPECT_EQ(calc_sys.ncomp, 0);
}
