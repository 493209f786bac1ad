// The short error codes of a component.
#include <gtest/gtest.h>

#include <string>

#include "BVStruct.h"
#include "app_test_support.h"
#include "comp_codes.h"

namespace {

class CompCodes : public CompDbTest {};

}  // namespace

TEST_F(CompCodes, BitsGiveTheirCodesInTheirOrder) {
  struct Case {
    const char* err;
    const char* refrig;
    const char* codes;
  };
  const Case cases[] = {
      {"0", "0", "ok"},
      // A component never calculated (-9999 in both words).
      {"-9999", "-9999", "T<  P<  DP<  DP>  KV<  X  C  DN"},
      // Pressure drop below minimum; refrigerant code 3 in the low bits.
      {"72", "3", "DP<  R3"},
      // Range bits of the property library count like the component's own.
      {"0", "528", "T<  T>"},
      {"1024", "32", "P<  P>"},
      {"256", "0", "Pend<"},
      {"6", "0", "Fg  L"},
      {"8", "6", "R6"},
      {"8192", "0", "C<"},
      {"16384", "0", "C"},
      // No calculation has no code of its own.
      {"4096", "0", "ok"},
      // Low refrigerant bits alone are no error.
      {"0", "5", "ok"},
  };
  BVStruct* s = newComponent("CODES");
  for (const Case& c : cases) {
    set(s, "ERR", c.err);
    set(s, "ERR_REFRIG", c.refrig);
    EXPECT_STREQ(compErrorCodes(s, "ok"), c.codes) << c.err << " " << c.refrig;
  }
}
