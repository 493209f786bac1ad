// A project comes back exactly as it was saved. For each task (components
// in series on two lines of one plant, a single component, a safety valve),
// in SI and Imperial units, with R717, R404A and R744: the project is built
// through the program's actions with values the user enters (superheat,
// hot-gas temperature, design size, a locked and unlocked components, the
// single task's velocity, a safety set pressure), calculated and saved; a
// fresh start of the program opens it and calculates until up to date.
// Every saved value and every result is then as in the first run, the
// project is not marked modified, and saving it again writes the same bytes.
#include "WorkflowSupport.h"

#include "AppDriver.h"
#include "QVCompListTable.h"

#include "InstanceFile.h"
#include "MainApp.h"

#include "comp_type.h"
#include "list_store.h"

#include "BVAction.h"
#include "BVRole.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <filesystem>
#include <string>
#include <tuple>

namespace {

using Case = std::tuple<const char*, const char*, const char*>;  // task, unit system, refrigerant

int fire(const char* action, const char* argument = "") { return BVAction::executeByName(action, argument); }

// As an edit of the field sets it (the value in the stored unit).
void enter(const char* path, const char* value)
{
    BVVar* variable = BVVar::lookupGlobal(BVStr(path), 1);
    ASSERT_NE(variable, nullptr) << path;
    EXPECT_EQ(variable->setCValue(BVStr(value)), 0) << path << " " << value;
}

// The timer runs until the calculation is up to date.
void calculate(StartedApp& app)
{
    fire("ACTION_TOUCHSIM");
    for (int i = 0; i < 10 && (appDirtyFlag() || recalcText().rfind("Up-to-date", 0) != 0); ++i) app.gui.tick();
    app.gui.tick();
    ASSERT_EQ(appDirtyFlag(), 0);
}

// A component of the type dropped at the end of the current line.
BVStruct* drop(const char* type)
{
    BVStruct* s = listComponent(type);
    QVCompListTable::instance()->saveCompList();
    fire("ACTION_AT_EDIT");
    return s;
}

// Another model of the component's type chosen in the panel: the component
// is locked to it.
void lockToAnotherModel(BVStruct* s)
{
    QVCompType* type = QVCompType::find(s->getFieldValue(BVStr("TYPEID")));
    ASSERT_NE(type, nullptr);
    const std::string current = s->getFieldValue(BVStr("KOMPID"));
    const BVHashList<QVCompSize>& sizes = type->getSizes();
    ASSERT_GT(sizes.count(), 1);
    const std::string other = current == sizes.getAt(0)->getName() ? sizes.getAt(1)->getName() : sizes.getAt(0)->getName();
    s->lookupField(BVStr("KOMPID"), 1)->setCValue(BVStr(other.c_str()));
    s->lookupField(BVStr("LOCKED"), 1)->setCValue(BVStr("LOCKED"));
}

void buildSeries(StartedApp& app)
{
    fire("ACTION_SELECT_TASK", "TASK_SERIES");
    fire("ACTION_SELECT_SYSTEM", "SYSTEM_DRY");
    fire("ACTION_SELECT_LINE", "LINE_DISCHARGE");
    fire("ACTION_GOTO_TASK");
    drop("TUW straight");
    drop("90-BEND");
    calculate(app);
    enter("GLOBVAR.T_HOTGAS", "95");
    calculate(app);
    EXPECT_EQ(std::stod(valueOf("GLOBVAR.T_HOTGAS")), 95.0);

    fire("ACTION_SELECT_LINE", "LINE_SUCTION_DRY");
    enter("GLOBVAR.DT_SHEAT", "8");
    BVStruct* locked = drop("TUW straight");
    drop("TUBH");
    calculate(app);
    lockToAnotherModel(locked);
    calculate(app);
    enter("GLOBVAR.DESIGN_SIZE_S", "DN32");
    calculate(app);
    EXPECT_EQ(std::stod(valueOf("GLOBVAR.DT_SHEAT")), 8.0);
    EXPECT_EQ(valueOf("GLOBVAR.DESIGN_SIZE_S"), "DN32");
    EXPECT_EQ(std::string(locked->getFieldValue(BVStr("LOCKED"))), "LOCKED");
}

void buildSingle(StartedApp& app)
{
    fire("ACTION_SELECT_TASK", "TASK_SINGLE");
    fire("ACTION_SELECT_LINE", "LINE_LIQUID_WITHOUT");
    fire("ACTION_GOTO_TASK");
    fire("ACTION_SET_SNGLTY", "TUW straight");
    calculate(app);
    fire("ACTION_RADIO_SINGLE", "BASE_VEL");
    enter("SINGLEVAR.BASE_VEL", "0.7");
    enter("SINGLEVAR.TUBELEN", "12");
    calculate(app);
    EXPECT_EQ(valueOf("SINGLEVAR.KEY_BASED"), "BASE_VEL");
    EXPECT_EQ(std::stod(valueOf("SINGLEVAR.BASE_VEL")), 0.7);
}

void buildSafety(StartedApp& app)
{
    fire("ACTION_SELECT_TASK", "TASK_SAFETY");
    fire("ACTION_SET_SNGLTY", "QAT");
    calculate(app);
    enter("SAFETY.PSET", "18");
    calculate(app);
    EXPECT_EQ(std::stod(valueOf("SAFETY.PSET")), 18.0);
}

// Every result that the pages show: the calculated members of the operating
// data, of the single and safety tasks and of the components of the current
// list, and the number of components in each list.
void listResults(BVStruct* s, std::string& out)
{
    for (int i = 0; i < s->getFieldCount(); ++i) {
        BVVar* member = s->getFieldAt(i);
        if (member->classId() == BV_STRUCT)
            listResults(static_cast<BVStruct*>(member), out);
        else if (member->getRole() == roleOut)
            out += std::string(member->getName()) + "=" + member->getCValue() + "\n";
    }
}

std::string shownResults()
{
    std::string out;
    for (const char* name : {"GLOBVAR", "SINGLEVAR", "SAFETY"}) listResults(BVStruct::lookupGlobal(BVStr(name)), out);
    QVListStore* store = QVListStore::instance();
    for (int a = 0; a < store->arrayCount(); ++a)
        out += "list " + std::to_string(a) + ": " + std::to_string(store->arrayAt(a)->count()) + "\n";
    // The results of the current list (another line's are calculated when
    // it is chosen).
    QVStructArr* list = QVListStore::getStructArr();
    for (int i = 0; list && i < list->count(); ++i) listResults((*list)[i], out);
    return out;
}

// The unit system as the user's preference file gives it at the start.
int startIn(StartedApp& app, const char* units)
{
    std::filesystem::create_directories(app.programDirectory());
    writeFile(app.programDirectory() + "briv.prf", std::string("_PREF.UNITSYSTEM \"") + units + "\"\n");
    const int result = app.start();
    EXPECT_EQ(valueOf("_PREF.UNITSYSTEM"), units);
    return result;
}

class ProjectRoundTrip : public testing::TestWithParam<Case> {};

TEST_P(ProjectRoundTrip, ComesBackAsSaved)
{
    const auto [task, units, refrigerant] = GetParam();
    // The first run: the saved file, then the results.
    const std::string first = runIsolated([&](std::string& output) {
        StartedApp app;
        ASSERT_EQ(startIn(app, units), 0);
        enter("GLOBVAR.REFRIG", refrigerant);
        if (std::string(task) == "TASK_SERIES")
            buildSeries(app);
        else if (std::string(task) == "TASK_SINGLE")
            buildSingle(app);
        else
            buildSafety(app);
        app.gui.script(GuiAnswer::ok, app.projectsDirectory() + "plant.zel");
        ASSERT_EQ(fire("ACTION_SAVEAS"), 1);
        output = readFile(app.projectsDirectory() + "plant.zel") + '\f' + shownResults();
    });
    const std::size_t split = first.find('\f');
    ASSERT_NE(split, std::string::npos);
    const std::string saved = first.substr(0, split);
    const std::string results = first.substr(split + 1);

    runIsolated([&] {
        StartedApp app;
        ASSERT_EQ(startIn(app, units), 0);
        const std::string path = app.projectsDirectory() + "plant.zel";
        writeFile(path, saved);
        app.gui.script(GuiAnswer::ok, path);
        ASSERT_EQ(fire("ACTION_OPEN"), 1);
        calculate(app);
        EXPECT_EQ(projectText(), saved);
        EXPECT_EQ(shownResults(), results);
        EXPECT_EQ(theMainApp().isModified(), 0);
        ASSERT_EQ(fire("ACTION_SAVE"), 1);
        EXPECT_EQ(readFile(path), saved);
    });
}

INSTANTIATE_TEST_SUITE_P(TasksUnitsRefrigerants, ProjectRoundTrip,
                         testing::Combine(testing::Values("TASK_SERIES", "TASK_SINGLE", "TASK_SAFETY"),
                                          testing::Values("SI", "Imperial"),
                                          testing::Values("R717", "R404A", "R744")),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(std::get<0>(info.param) + 5) + "_" + std::get<1>(info.param) +
                                    "_" + std::get<2>(info.param);
                         });

} // namespace
