// The refrigerant tables (tools/reftables): rows of the real models against
// published saturation data, rows outside a model's range, a model that is
// not built and a call that fails, and the page made of them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hxlib_core.h"
#include "hxlib_models.h"
#include "sattable.h"
#include "tables_html.h"

namespace {

class RefTables : public ::testing::Test {
 protected:
  void SetUp() override { hxlibResetState(); }
  void TearDown() override {
    hxModelMH0 = savedMh0_;
    hxlibResetState();
  }
  HxModelMH0 savedMh0_ = hxModelMH0;
};

double relative(double got, double expected) { return std::fabs(got / expected - 1); }

// Published saturated states (IIR reference state). Tolerances are what the
// fitted Martin-Hou records do over the working range (docs/property-
// accuracy.md): pressure 0.5 %, liquid density 0.5 %, vapour density 1 %,
// enthalpy of vaporisation 1 %, each enthalpy 2 kJ/kg.
struct Published {
  const char* name;
  double t;  // degC
  double p;  // bar
  double rhoLiquid, rhoVapour;  // kg/m3
  double hLiquid, hVapour;      // kJ/kg
  const char* source;
};
const Published kPublished[] = {
    {"R717", -10, 2.9071, 652.06, 2.3906, 154.01, 1450.70,
     "ammonia, Tillner-Roth, Harms-Watzenberg & Baehr (1993), as in ASHRAE Fundamentals"},
    {"R717", 30, 11.672, 595.17, 9.0533, 341.76, 1486.17,
     "ammonia, Tillner-Roth, Harms-Watzenberg & Baehr (1993), as in ASHRAE Fundamentals"},
    {"R134A", 0, 2.9280, 1294.78, 14.428, 200.00, 398.60,
     "R134a, Tillner-Roth & Baehr (1994), as in ASHRAE Fundamentals"},
    {"R134A", 40, 10.166, 1146.74, 50.085, 256.41, 419.43,
     "R134a, Tillner-Roth & Baehr (1994), as in ASHRAE Fundamentals"},
};

}  // namespace

TEST_F(RefTables, RowsMeetPublishedSaturationData) {
  for (const Published& ref : kPublished) {
    SCOPED_TRACE(std::string(ref.name) + " at " + std::to_string(ref.t) + " degC: " + ref.source);
    const SatTable table = satTable(ref.name, ref.t, ref.t, 5);
    ASSERT_TRUE(table.available());
    EXPECT_EQ(table.model, "MH0");
    ASSERT_EQ(table.rows.size(), 1u);
    const SatRow& row = table.rows[0];
    ASSERT_EQ(row.range, SatRow::Range::Inside);
    ASSERT_TRUE(row.pLiquid && row.pVapour && row.rhoLiquid && row.rhoVapour && row.hLiquid &&
                row.hVapour && row.dhVaporisation);
    EXPECT_LT(relative(*row.pLiquid, ref.p), 0.005) << *row.pLiquid;
    EXPECT_LT(relative(*row.pVapour, ref.p), 0.005) << *row.pVapour;
    EXPECT_LT(relative(*row.rhoLiquid, ref.rhoLiquid), 0.005) << *row.rhoLiquid;
    EXPECT_LT(relative(*row.rhoVapour, ref.rhoVapour), 0.01) << *row.rhoVapour;
    EXPECT_NEAR(*row.hLiquid, ref.hLiquid, 2.0);
    EXPECT_NEAR(*row.hVapour, ref.hVapour, 2.0);
    EXPECT_LT(relative(*row.dhVaporisation, ref.hVapour - ref.hLiquid), 0.01) << *row.dhVaporisation;
  }
}

// A zeotropic blend: the liquid side at the bubble point, the vapour side at
// the dew point. R407C at 0 degC: bubble 5.6789 bar, dew 4.6072 bar (Lemmon's
// 2003 pseudo-pure equation); the cubic model's pressures lie within 0.3 %.
TEST_F(RefTables, ABlendShowsItsBubbleAndDewPressures) {
  const SatTable table = satTable("R407C", 0, 0, 5);
  ASSERT_TRUE(table.available());
  ASSERT_EQ(table.rows.size(), 1u);
  const SatRow& row = table.rows[0];
  ASSERT_TRUE(row.pLiquid && row.pVapour);
  EXPECT_LT(relative(*row.pLiquid, 5.6789), 0.005) << *row.pLiquid;
  EXPECT_LT(relative(*row.pVapour, 4.6072), 0.005) << *row.pVapour;
  EXPECT_TRUE(table.glide());
}

// R717 runs on the Martin-Hou row, as in a calculation.
TEST_F(RefTables, ATableNamesTheModelTheProgramCalculatesWith) {
  const SatTable table = satTable("R717", 0, 0, 5);
  EXPECT_EQ(table.libraryRow, "R717_MH");
  EXPECT_EQ(table.description, "Ammonia");
  EXPECT_FALSE(table.glide());
}

// Carbon dioxide: its saturation line ends at the triple point (-56.56 degC)
// and the critical point (30.98 degC, 73.77 bar, Span & Wagner 1996; the
// model's IUPAC values lie within 0.1 K and 0.1 %). Rows beyond carry no value.
TEST_F(RefTables, RowsOutsideTheModelsRangeHaveNoValues) {
  const SatTable table = satTable("R744", -60, 60, 5);
  ASSERT_TRUE(table.available());
  ASSERT_EQ(table.rows.size(), 25u);
  ASSERT_TRUE(table.tCrit && table.pCrit);
  EXPECT_NEAR(*table.tCrit, 30.98, 0.2);
  EXPECT_LT(relative(*table.pCrit, 73.773), 0.002);
  for (const SatRow& row : table.rows) {
    SCOPED_TRACE(row.t);
    const bool inside = row.t > -56.56 && row.t < 30.98;
    if (!inside) {
      EXPECT_NE(row.range, SatRow::Range::Inside);
      EXPECT_EQ(row.range, row.t < 0 ? SatRow::Range::Below : SatRow::Range::Above);
      EXPECT_FALSE(row.pLiquid || row.pVapour || row.rhoLiquid || row.rhoVapour || row.hLiquid ||
                   row.hVapour || row.dhVaporisation);
    } else if (row.range == SatRow::Range::Inside) {
      EXPECT_TRUE(row.pVapour && row.dhVaporisation);
    }
  }
  // 0 degC: 34.851 bar (Span & Wagner 1996).
  EXPECT_LT(relative(*table.rows[12].pVapour, 34.851), 0.005);
  EXPECT_EQ(table.rows[12].t, 0);
}

TEST_F(RefTables, ARefrigerantWithoutItsModelIsListedAsNotAvailable) {
  hxModelMH0 = HxModelMH0{};  // the Martin-Hou routines not built
  const SatTable missing = satTable("R22", -60, 60, 5);
  EXPECT_FALSE(missing.available());
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.model, "MH0");
  EXPECT_TRUE(missing.rows.empty());
  EXPECT_FALSE(missing.message.empty());

  const SatTable unknown = satTable("R999", -60, 60, 5);
  EXPECT_FALSE(unknown.available());
  EXPECT_TRUE(unknown.model.empty());
  EXPECT_TRUE(unknown.rows.empty());
}

// A failing R_DHlqgsT answers -1 with a status; the row keeps no number of it.
TEST_F(RefTables, AFailedCallLeavesItsValueEmpty) {
  hxModelMH0.DHlqgs_MH0 = nullptr;
  const SatTable table = satTable("R22", 0, 0, 5);
  ASSERT_TRUE(table.available());
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_FALSE(table.rows[0].dhVaporisation);
  EXPECT_TRUE(table.rows[0].pVapour && table.rows[0].hLiquid && table.rows[0].hVapour);
}

TEST(RefTablesPage, ShowsModelsRangesUnitsAndGaps) {
  SatTable blend;
  blend.name = "R407C";
  blend.description = "R32/R125/R134a";
  blend.model = "PRSV1";
  blend.libraryRow = "R407C";
  blend.tMin = -100;
  blend.tMax = 79.5;
  SatRow below;
  below.t = -60;
  below.range = SatRow::Range::Below;
  SatRow row;
  row.t = 0;
  row.pLiquid = 5.6789;
  row.pVapour = 4.6051;
  row.rhoLiquid = 1236.04;
  row.rhoVapour = 0.0123456;
  row.hLiquid = -0.04;
  row.hVapour = 413.55;
  blend.rows = {below, row};  // no enthalpy of vaporisation
  SatTable missing;
  missing.name = "R410A";
  missing.model = "MH1";
  missing.status = 1;
  missing.message = "Error in routine R_SelRefr => Not available";

  const std::string page = tablesHtml({blend, missing}, -60, 60, 5);
  auto has = [&](const std::string& text) { return page.find(text) != std::string::npos; };
  EXPECT_EQ(page.compare(0, 15, "<!DOCTYPE html>"), 0);
  EXPECT_TRUE(has("<meta charset=\"utf-8\">"));
  // contents and sections
  EXPECT_TRUE(has("<a href=\"#r-R407C\">R407C</a>"));
  EXPECT_TRUE(has("<section id=\"r-R407C\">"));
  EXPECT_TRUE(has("<section id=\"r-R410A\">"));
  EXPECT_TRUE(has("PRSV1, Peng-Robinson-Stryjek-Vera"));
  EXPECT_TRUE(has("-100 to 79.50&#160;&#176;C"));
  // a blend with glide shows both pressures; units in the header
  EXPECT_TRUE(has("Pressure, bubble<span class=\"unit\">bar</span>"));
  EXPECT_TRUE(has("Pressure, dew<span class=\"unit\">bar</span>"));
  EXPECT_TRUE(has("Density, liquid<span class=\"unit\">kg/m&#179;</span>"));
  // the numbers, small ones with four significant digits, no "-0.0"
  EXPECT_TRUE(has("<td>5.679</td><td>4.605</td><td>1236.0</td><td>0.01235</td><td>0.0</td>"
                  "<td>413.6</td><td class=\"none\""));
  EXPECT_TRUE(has("<td class=\"out\" colspan=\"7\">below the model&#8217;s saturation range</td>"));
  // the model that is not built, with the library's words
  EXPECT_TRUE(has("its property model MH1"));
  EXPECT_TRUE(has("is not built"));
  EXPECT_TRUE(has("Error in routine R_SelRefr =&gt; Not available"));
  EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
}
