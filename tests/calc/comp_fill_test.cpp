// Filling component structures from their database rows: the component's
// data follow the database, the user's settings stay the user's, check
// valves get their opening pressures, and KOMPID stays a model of the type.
#include <string>

#include "BVStruct.h"
#include "BVVar.h"
#include "comp_db.h"
#include "comp_db_test_support.h"

namespace {

std::string choices(BVStruct* s, const char* member) {
  const BVList<BVStr>* list = s->lookupField(BVStr(member), 1)->getTextList();
  if (!list) return "(none)";
  std::string text;
  for (int i = 0; i < list->count(); ++i)
    text += (i ? "," : "") + std::string((*list)[i].getCValue());
  return text;
}

int flags(BVStruct* s, const char* member) { return s->lookupField(BVStr(member), 1)->getFlags(); }

class CompFillTest : public CompDbTest {
 protected:
  void SetUp() override {
    CompDbTest::SetUp();
    load();
  }
};

}  // namespace

TEST_F(CompFillTest, UserSettingsSurviveEveryRefresh) {
  BVStruct* tube = newComponent("TUBE-1");
  QVCompType::assignStruct("TUBH-50", tube);
  EXPECT_EQ(value(tube, "TUBELEN"), "2");
  EXPECT_EQ(value(tube, "DI"), "54.5");
  // The user sets the length; the component's own data follow the database.
  set(tube, "TUBELEN", "7");
  set(tube, "DI", "99");
  QVCompType::updateStruct(tube);
  EXPECT_EQ(value(tube, "TUBELEN"), "7");
  EXPECT_EQ(value(tube, "DI"), "54.5");
  // Another size of the same tube keeps the length too.
  QVCompType::assignStruct("TUBH-20", tube);
  EXPECT_EQ(value(tube, "TUBELEN"), "7");
  EXPECT_EQ(value(tube, "DI"), "22.3");
  EXPECT_EQ(value(tube, "KOMPID"), "TUBH-20");
  // A structure made afresh starts from the database's value; once filled,
  // its settings are its own, even where they still hold that value.
  BVStruct* fresh = newComponent("TUBE-2");
  QVCompType::assignStruct("TUBH-50", fresh);
  EXPECT_EQ(value(fresh, "TUBELEN"), "2");
  QVCompType::assignStruct("TUBH-20", fresh);
  EXPECT_EQ(value(fresh, "TUBELEN"), "2");
  QVCompType::assignStruct("TUBH-50", newComponent("TUBE-3"));
  EXPECT_EQ(value(BVStruct::lookupGlobal(BVStr("TUBE-3")), "TUBELEN"), "2");
}

TEST_F(CompFillTest, OnlyTheMembersOfTheRowAreMarkedInUse) {
  BVStruct* valve = newComponent("VALVE-1");
  EXPECT_EQ(flags(valve, "OPENING"), 113);
  QVCompType::assignStruct("TUWS-25", valve);
  for (const char* member : {"KOMPID", "TYPEID", "KINDID", "DN", "DI", "KVMAX", "MAXP"})
    EXPECT_EQ(flags(valve, member), 1) << member;
  for (const char* member : {"OPENING", "SP_TURN", "TUBELEN", "KVMIN", "KKONTRA", "INFO"})
    EXPECT_EQ(flags(valve, member), 0) << member;
  // Members the row does not fill keep their values.
  EXPECT_EQ(value(valve, "OPENING"), "50");
  EXPECT_EQ(value(valve, "KVMIN"), "-9999");
  EXPECT_EQ(value(valve, "KVMAX"), "15");
  QVCompType::assignStruct("MUV-50", valve);
  EXPECT_EQ(flags(valve, "OPENING"), 1);
  EXPECT_EQ(value(valve, "OPENING"), "40");
  EXPECT_EQ(value(valve, "SP_TURN"), "3");
  EXPECT_EQ(value(valve, "FIGURE"), "muvfigure");
  QVCompType::assignStruct("TUWS-20", valve);
  EXPECT_EQ(flags(valve, "OPENING"), 0);
  EXPECT_EQ(value(valve, "FIGURE"), "muvfigure");
}

TEST_F(CompFillTest, ASpringLoadedCheckValveGetsAnOfferedOpeningPressure) {
  BVStruct* check = newComponent("CHECK-1");
  struct Step {
    const char* kompid;
    const char* userDpOpen;  // set by the user before the fill, or null
    const char* dpopen;
    const char* kkontra;
    const char* offered;
  };
  const Step steps[] = {
      {"ZOH-25", nullptr, "0.05", "2.1", "0.05,0.1,0.3"},  // the template's 0.05 is offered
      {"ZOH-50", nullptr, "0.1", "2.6", "0.1,0.3"},        // 0.05 is not: the leftmost
      {"ZOH-25", "0.3", "0.3", "3.0", "0.05,0.1,0.3"},     // the user's choice stays
      {"ZOH-50", "0.05", "0.1", "2.6", "0.1,0.3"},
      // A valve that offers none keeps its opening pressure and has no KKONTRA.
      {"ZOH-80", nullptr, "0.1", "", ""},
  };
  for (const Step& step : steps) {
    if (step.userDpOpen) set(check, "DPOPEN", step.userDpOpen);
    QVCompType::assignStruct(step.kompid, check);
    EXPECT_EQ(value(check, "DPOPEN"), step.dpopen) << step.kompid;
    EXPECT_EQ(value(check, "KKONTRA"), step.kkontra) << step.kompid;
    EXPECT_EQ(choices(check, "DPOPEN"), step.offered) << step.kompid;
    EXPECT_EQ(flags(check, "DPOPEN"), 1);
  }
  EXPECT_EQ(count("error "), 0) << log();
}

TEST_F(CompFillTest, TheSpringTypeIsOfferedForCheckValvesButTheCuzFamily) {
  BVStruct* valve = newComponent("VALVE-2");
  const std::pair<const char*, int> cases[] = {
      {"CUZA-25", 0}, {"BQCZ-25", 1}, {"TUWS-25", 0}, {"ZOH-25", 0}};
  for (const auto& [kompid, offered] : cases) {
    QVCompType::assignStruct(kompid, valve);
    EXPECT_EQ(flags(valve, "SPRING_TYPE"), offered) << kompid;
  }
}

TEST_F(CompFillTest, KompidIsKeptAModelOfTheType) {
  BVStruct* s = newComponent("VALVE-3");
  QVCompType::assignStruct("TUWS-25", s);
  QVCompType::updateCompId(s);
  EXPECT_EQ(value(s, "KOMPID"), "TUWS-25");
  EXPECT_EQ(choices(s, "KOMPID"), "TUWS-20,TUWS-25,TUWS-32");
  // A model of another type gives way to the type's first model.
  set(s, "KOMPID", "MUV-25");
  QVCompType::updateCompId(s);
  EXPECT_EQ(value(s, "KOMPID"), "TUWS-20");
  EXPECT_EQ(value(s, "TYPEID"), "TUW straight");
  // Without a known type the model's type is taken.
  set(s, "TYPEID", "XX");
  set(s, "KOMPID", "MUV-50");
  QVCompType::updateCompId(s);
  EXPECT_EQ(value(s, "KOMPID"), "MUV-50");
  EXPECT_EQ(choices(s, "KOMPID"), "MUV-25,MUV-50");
  // Neither known: reported, nothing changes.
  set(s, "KOMPID", "YY");
  QVCompType::updateCompId(s);
  EXPECT_EQ(count("Unknown typeid(XX) and kompid(YY)"), 1);
  EXPECT_EQ(value(s, "KOMPID"), "YY");
  EXPECT_EQ(choices(s, "KOMPID"), "MUV-25,MUV-50");

  // A refresh fills from the structure's own model, then checks it.
  set(s, "TYPEID", "TUW straight");
  set(s, "KOMPID", "TUWS-32");
  QVCompType::updateStruct(s);
  EXPECT_EQ(value(s, "KVMAX"), "25");
  EXPECT_EQ(choices(s, "KOMPID"), "TUWS-20,TUWS-25,TUWS-32");
}

TEST_F(CompFillTest, StructuresThatCannotBeFilledAreReportedAndLeftAlone) {
  BVStruct* s = newComponent("VALVE-4");
  QVCompType::assignStruct("NOPE-25", s);
  EXPECT_EQ(count("Component not found, object=$BVStruct:"), 1) << log();
  EXPECT_EQ(count(", str=VALVE-4, comp=NOPE-25"), 1);
  EXPECT_EQ(value(s, "KOMPID"), "-");
  EXPECT_EQ(flags(s, "KVMAX"), 113);

  // A structure lacking members: each is reported and the rest is filled.
  for (const char* line : {"* T_STRUCT SMALLCOMP s_p * * * {Small}",
                           "SMALLCOMP T_STRING TYPEID const - * * {Type}",
                           "SMALLCOMP T_DOUBLE KVMAX c_p -9999 * * {Kv}"})
    BVVar::parseFromString(BVStr(line));
  BVStruct* small = BVStruct::lookupGlobal(BVStr("SMALLCOMP"));
  ASSERT_NE(small, nullptr);
  QVCompType::assignStruct("ZOH-25", small);
  EXPECT_EQ(value(small, "KVMAX"), "14");
  EXPECT_EQ(count("Unknown field, struct=SMALLCOMP, field=KOMPID, comp=ZOH-25"), 1);
  EXPECT_EQ(count("Unknown field, struct=SMALLCOMP, field=DN, comp=ZOH-25"), 1);
  EXPECT_EQ(count("Internal error 2, struct=SMALLCOMP, field=DPOPEN, comp=ZOH-25"), 1);
  QVCompType::assignStruct("CUZA-25", small);
  EXPECT_EQ(count("Internal error 3, struct=SMALLCOMP, field=SPRING_TYPE, comp=CUZA-25"), 1);
  QVCompType::updateStruct(small);
  EXPECT_EQ(count("Internal error 0, field KOMPID not found, str=SMALLCOMP"), 1);
  delete small;
}
