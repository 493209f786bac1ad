// The safety-valve sizing on the shipped catalogue: the sizes of a safety
// valve type filled from their database rows, its set-pressure range,
// temperature limit and refrigerant suitability.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "BVList.h"
#include "BVStr.h"
#include "BVStruct.h"
#include "calc_app.h"
#include "calc_records.h"
#include "calc_safety.h"
#include "comp_db_test_support.h"
#include "comp_type.h"
#include "hxlib_core.h"
#include "safety_test_support.h"

namespace {

class SafetyCatalogue : public CompDbTest {
 protected:
  void SetUp() override {
    CompDbTest::SetUp();
    hxlibResetState();
    inputs_ = std::make_unique<SafetyInputsGuard>();
    previousApp_ = calc_set_app(&sizes_);
    calc_sys = SystemState();
    calc_sys.task = 3;
  }
  void TearDown() override {
    calc_set_app(previousApp_);
    inputs_.reset();
    calc_sys = SystemState();
    calc_clear_records();
    hxlibResetState();
    CompDbTest::TearDown();
  }

  class Sizes : public CalcAppServices {
   public:
    BVList<BVStruct*>* structArray() override { return &list; }
    BVList<BVStruct*> list;
  } sizes_;

 private:
  std::unique_ptr<SafetyInputsGuard> inputs_;
  CalcAppServices* previousApp_ = nullptr;
};

}  // namespace

TEST_F(SafetyCatalogue, SizesTheShippedSafetyValve) {
  ASSERT_NE(loadFrom(VELOMAR_DATA_DIR), nullptr);
  select("SYSTEM_FLOOD", "LINE_NONE", "R717");
  const char* kompids[] = {"QAT-15", "QAT-20", "QAT-25", "QAT-32", "QAT-40", "QAT-50"};
  for (const char* kompid : kompids) {
    BVStruct* s = newComponent(kompid);
    QVCompType::assignStruct(kompid, s);
    sizes_.list.append(s);
  }
  // Relieving at 40 degC saturation pressure (15.545 bar) and 65 degC: for
  // 2000 kg/h of ammonia, Kd = 0.76 - 0.684 (pback / pset)^3 of the
  // catalogue, the standard's formula with published values (v = 1 /
  // 10.5605 m3/kg, k = 1.2053) asks for 278 mm2: QAT-32 with 394.1 mm2.
  safetyInput("FLAG_SF_MASS", "MASSFLOW");
  safetyInput("SF_MASS", 2000.0);
  const double pset = (15.54533228 - 1) / 1.1;
  safetyInput("PSET", pset);
  safetyInput("PBACK", 1.01325);
  safetyInput("SF_TEMP", 65.0);
  ASSERT_EQ(calc_safety(), 1);
  EXPECT_EQ(safety_state.family, 1);
  const double k = 1.2053;
  const double C = 3.948 * std::sqrt(k * std::pow(2 / (k + 1), (k + 1) / (k - 1)));
  const double kd = 0.76 - 0.684 * std::pow(1.01325 / pset, 3);
  const double area = 2000 / (0.2883 * C * kd * std::sqrt(15.54533228 * 10.56049845));
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(calc_comp[i].sf_area_min, area, 0.005 * area);
  EXPECT_EQ(safetyValue("SELECT"), "3");
  EXPECT_NEAR(std::stod(safetyValue("SF_CAPACITY")), 2000 * 394.1 / area,
              0.005 * 2000 * 394.1 / area);
  // The type's range and limit, and its suitability for ammonia.
  EXPECT_EQ(std::stod(safetyValue("PSET_MIN")), 2);
  EXPECT_EQ(std::stod(safetyValue("PSET_MAX")), 40);
  EXPECT_EQ(std::stod(safetyValue("SF_TEMP_MAX")), 150);
  EXPECT_EQ(safetyValue("SF_ERR_R"), "1");

  // The catalogue does not offer the type for carbon dioxide: the sizing runs
  // and says so.
  safetyInput("GLOBVAR.REFRIG", "R744");
  safetyInput("SF_TEMP", 20.0);
  ASSERT_EQ(calc_safety(), 1);
  EXPECT_EQ(safetyValue("SF_ERR_R"), "0");
  EXPECT_TRUE(boxShell_.questions.empty());
}
