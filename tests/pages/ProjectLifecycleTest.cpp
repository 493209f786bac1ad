// A project in the started program from one project to the next: New and Close leave nothing of the
// one before, a project without a task opens on the task page, going from page to page changes
// nothing of it, the component panel lets go of a structure its list destroys, a project saved
// under another task keeps its series lines, damaged project files (a line that is no line, a
// line the plant does not have, a model or a component the catalogue does not hold, two design
// sizes that disagree) open once, with one notice, and save as they reopen, and a project file cut
// short opens whole or not at all.
#include "WorkflowSupport.h"

#include "QVComp.h"
#include "QVCompListTable.h"

#include "GRPage.h"
#include "InstanceFile.h"
#include "MainApp.h"
#include "ShellStart.h"
#include "WholeProject.h"

#include "comp_type.h"
#include "list_store.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

std::string currentPage() { return GRPage::getCurrent() ? GRPage::getCurrent()->getName() : "(none)"; }

int fire(const char* action, const char* argument = "") { return BVAction::executeByName(action, argument); }

void ticks(StartedApp& app)
{
    for (int i = 0; i < 3; ++i) app.gui.tick();
}

// Saves the project under the name in the projects directory.
void saveAs(StartedApp& app, const std::string& name)
{
    app.gui.script(GuiAnswer::ok, app.projectsDirectory() + name);
    ASSERT_EQ(fire("ACTION_SAVEAS"), 1);
}

bool opens(StartedApp& app, const std::string& path)
{
    app.gui.script(GuiAnswer::ok, path);
    return fire("ACTION_OPEN") == 1;
}

std::vector<std::string> dialogs(const StartedApp& app)
{
    std::vector<std::string> lines;
    for (const GuiModalLogEntry& entry : app.gui.modalLog()) lines.push_back(GuiHeadless::describe(entry.request));
    return lines;
}

// The damaged lines of the fixture in a whole project (only a whole project
// file is opened), written into the projects directory; its path.
std::string fixture(StartedApp& app, const char* name)
{
    const std::string path = app.projectsDirectory() + name;
    writeFile(path, wholeProjectText(readFile(std::string(VELOMAR_TEST_DATA_DIR) + "/project/" + name)));
    return path;
}

// Opens a damaged project (answering its notice) and calculates and draws it
// five times over; the dialogs shown on the way, the file chooser first.
std::vector<std::string> openAndDrawAgain(StartedApp& app, const char* name)
{
    app.gui.script(GuiAnswer::ok, fixture(app, name));
    app.gui.script(GuiAnswer::ok);
    if (fire("ACTION_OPEN") != 1) return {};
    for (int i = 0; i < 5; ++i) {
        ticks(app);
        GRPage::redraw(1);
    }
    return dialogs(app);
}

// A saved project text opened in a fresh start, where it is not marked
// changed, and saved again at once: the file's text then.
std::string savedAgainInAFreshStart(const std::string& saved, const char* name)
{
    return runIsolated([&](std::string& output) {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        const std::string path = app.projectsDirectory() + name;
        writeFile(path, saved);
        ASSERT_TRUE(opens(app, path));
        EXPECT_EQ(theMainApp().isModified(), 0);
        ASSERT_EQ(fire("ACTION_SAVE"), 1);
        output = readFile(path);
    });
}

// Two components on the wet suction line, calculated.
void seriesWithTwoComponents(StartedApp& app)
{
    chooseSeriesLine("LINE_SUCTION_WET");
    ASSERT_NE(listComponent("TUW straight"), nullptr);
    ASSERT_NE(listComponent("90-BEND"), nullptr);
    QVCompListTable::instance()->saveCompList();
    fire("ACTION_TOUCHSIM");
    ticks(app);
}

} // namespace

// New and Close destroy the closed project's components: a project saved
// afterwards holds none of them, and no list shows one.
TEST(ProjectLifecycle, NewAndCloseLeaveNothingOfTheProjectBefore)
{
    for (const char* action : {"ACTION_NEW", "ACTION_CLOSE"}) {
        SCOPED_TRACE(action);
        runIsolated([&] {
            StartedApp app;
            ASSERT_EQ(app.start(), 0);
            seriesWithTwoComponents(app);
            const std::string path = QVCompListTable::instance()->getStruct(0)->getName();
            app.gui.script(GuiAnswer::no);
            EXPECT_EQ(fire(action), 1);
            ticks(app);
            EXPECT_EQ(BVVar::lookupGlobal(BVStr(path.c_str()), 0), nullptr) << path;
            for (int i = 0; i < QVListStore::instance()->arrayCount(); ++i)
                EXPECT_EQ(QVListStore::instance()->arrayAt(i)->count(), 0);
            saveAs(app, "after.zel");
            const std::string saved = readFile(app.projectsDirectory() + "after.zel");
            EXPECT_EQ(saved.find("MODEL_"), std::string::npos) << saved;
            EXPECT_NE(saved.find("COMPLIST \"*\"\n"), std::string::npos);
        });
    }
}

// Results, Back, Back to the task page and the palette's build change
// nothing the user has to save: the mark stays clear and New asks nothing.
// Back goes to the pages as they were shown: from the series page to the
// plant page it came from.
TEST(ProjectLifecycle, GoingFromPageToPageLeavesTheMark)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        fire("ACTION_SELECT_TASK", "TASK_SERIES");
        ASSERT_EQ(currentPage(), "PAGE_SYSTEM_FLOOD");
        fire("ACTION_SELECT_LINE", "LINE_SUCTION_WET");
        fire("ACTION_GOTO_TASK");
        ASSERT_EQ(currentPage(), "PAGE_SERIES");
        ASSERT_NE(listComponent("TUW straight"), nullptr);
        QVCompListTable::instance()->saveCompList();
        fire("ACTION_TOUCHSIM");
        ticks(app);
        saveAs(app, "hall.zel");
        ASSERT_EQ(theMainApp().isModified(), 0);

        fire("ACTION_REPORT");
        EXPECT_EQ(currentPage(), "PAGE_REPORT");
        fire("ACTION_BACK");
        EXPECT_EQ(currentPage(), "PAGE_SERIES");
        ticks(app);
        fire("ACTION_BACK");
        EXPECT_EQ(currentPage(), "PAGE_SYSTEM_FLOOD");
        fire("ACTION_BACK");
        EXPECT_EQ(currentPage(), "PAGE_TASK_SELECT");
        fire("ACTION_KEY_TASK");
        ticks(app);
        EXPECT_EQ(theMainApp().isModified(), 0);
        app.gui.clearModalLog();
        EXPECT_EQ(fire("ACTION_NEW"), 1);
        EXPECT_TRUE(app.gui.modalLog().empty());

        // The same after an Open: the project file is what was saved.
        ASSERT_TRUE(opens(app, app.projectsDirectory() + "hall.zel"));
        ticks(app);
        fire("ACTION_REPORT");
        fire("ACTION_BACK");
        fire("ACTION_BACK");
        ticks(app);
        EXPECT_EQ(theMainApp().isModified(), 0);
    });
}

// A project saved before a task was chosen, opened on a plant page, shows on
// the task page as after Close, not on the plant page, whose Continue would
// lead to no page ("Unknown page: PAGE_NONE").
TEST(ProjectLifecycle, AProjectWithoutATaskOpensOnTheTaskPage)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        saveAs(app, "no-task.zel");
        fire("ACTION_SELECT_TASK", "TASK_SERIES");
        ASSERT_EQ(currentPage(), "PAGE_SYSTEM_FLOOD");
        app.gui.script(GuiAnswer::no);
        ASSERT_TRUE(opens(app, app.projectsDirectory() + "no-task.zel"));
        EXPECT_EQ(valueOf("GLOBVAR.KEY_TASK"), "TASK_NONE");
        EXPECT_EQ(currentPage(), "PAGE_TASK_SELECT");
    });
}

// The panel shows a component of a list that is made anew (the safety
// task's valve sizes when the type changes) or destroyed (the project
// closed): it lets go of the structure and closes; neither the next tick
// nor Cancel reads the freed structure, and Cancel restores nothing.
TEST(ProjectLifecycle, ThePanelLetsGoOfAStructureItsListDestroys)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        fire("ACTION_SELECT_TASK", "TASK_SAFETY");
        BVVar::lookupGlobal(BVStr("_PREF.FONT"), 1)->setCValue(BVStr("10"));
        fire("ACTION_CANCEL_MODEL");
        fire("ACTION_SET_SNGLTY", "QEN");
        ticks(app);
        QVStructArr* sizes = QVListStore::getStructArr();
        ASSERT_TRUE(sizes && sizes->count() > 0);
        fire("ACTION_EDIT_MODEL", (*sizes)[0]->getName());
        ASSERT_EQ(currentPage(), "PAGE_COMPONENT");
        // An unknown task is refused, but the component type is gone.
        app.gui.script(GuiAnswer::ok);
        fire("ACTION_SELECT_TASK", "");
        fire("ACTION_TOUCHSIM");
        app.gui.tick();
        EXPECT_EQ(QVComp::instance()->getShownStruct(), nullptr);
        EXPECT_EQ(currentPage(), "PAGE_SAFETY");
        fire("ACTION_CANCEL_MODEL");
        ticks(app);
    });
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        seriesWithTwoComponents(app);
        fire("ACTION_EDIT_MODEL", QVCompListTable::instance()->getStruct(0)->getName());
        ASSERT_EQ(currentPage(), "PAGE_COMPONENT");
        app.gui.script(GuiAnswer::no);
        EXPECT_EQ(fire("ACTION_CLOSE"), 1);
        EXPECT_EQ(QVComp::instance()->getShownStruct(), nullptr);
        fire("ACTION_CANCEL_MODEL");
        ticks(app);
    });
}

// A series project whose line is no line (a file damaged or edited by hand):
// one notice names the value, the line stays "no line", and neither the
// calculation nor any redraw brings another box; the program goes on.
TEST(ProjectLifecycle, AProjectWhoseLineIsNoLineIsToldOnce)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        const std::vector<std::string> shown = openAndDrawAgain(app, "line-that-is-no-line.zel");
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_NE(shown[1].find("GLOBVAR.KEY_LINE \"X\""), std::string::npos) << shown[1];
        EXPECT_EQ(valueOf("GLOBVAR.KEY_TASK"), "TASK_SERIES");
        EXPECT_EQ(valueOf("GLOBVAR.KEY_LINE"), "LINE_NONE");
        EXPECT_EQ(currentPage(), "PAGE_SERIES");
        EXPECT_FALSE(theMainApp().isFatal());
        EXPECT_EQ(errorLog().find("Array name not found"), std::string::npos) << errorLog();

        // A line that is none of the lines, however it came in: one box for
        // it however often the pages are drawn, and nothing calculated.
        app.gui.clearModalLog();
        app.gui.script(GuiAnswer::ok);
        putValue("GLOBVAR.KEY_LINE", "X");
        EngineRuns runs;
        for (int i = 0; i < 5; ++i) {
            fire("ACTION_TOUCHSIM");
            ticks(app);
            GRPage::redraw(1);
        }
        ASSERT_EQ(dialogs(app).size(), 1u);
        EXPECT_NE(dialogs(app)[0].find("line=X"), std::string::npos) << dialogs(app)[0];
        EXPECT_EQ(runs.count, 0);
    });
}

// A line its plant does not have, given by the project file: a wet suction
// line to a dry-expansion plant (only flooded plants have one; taken, it gave
// the line sheet's internal error, after which the next Back ended the
// program) or a safety valve's line to the series (taken, the calculation at
// the opening differed from the next one). The line is refused with one notice
// naming it and left unchosen; the project counts as changed.
TEST(ProjectLifecycle, ALineThePlantDoesNotHaveIsToldOnce)
{
    const struct {
        const char* file;
        const char* line;
        const char* system;
    } cases[] = {{"line-the-plant-lacks.zel", "LINE_SUCTION_WET", "SYSTEM_DRY"},
                 {"safety-line-in-the-series.zel", "LINE_EXT_SAFETY", "SYSTEM_FLOOD"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        runIsolated([&] {
            StartedApp app;
            ASSERT_EQ(app.start(), 0);
            const std::vector<std::string> shown = openAndDrawAgain(app, c.file);
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_NE(shown[1].find(std::string("GLOBVAR.KEY_LINE \"") + c.line + "\""), std::string::npos) << shown[1];
            EXPECT_EQ(valueOf("GLOBVAR.KEY_SYSTEM"), c.system);
            EXPECT_EQ(valueOf("GLOBVAR.KEY_LINE"), "LINE_NONE");
            EXPECT_FALSE(theMainApp().isFatal());
            EXPECT_EQ(theMainApp().isModified(), 1);
        });
    }
}

// A component whose model the catalogue does not hold (a damaged or
// hand-edited project): it takes its type's first model with that model's
// data, one notice names it, no internal error comes; saved, opened in a fresh
// start and saved again, the file stays the same.
TEST(ProjectLifecycle, AModelTheCatalogueLacksIsReplacedOnceAndSavesAsItReopens)
{
    const std::string saved = runIsolated([](std::string& output) {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        const std::vector<std::string> shown = openAndDrawAgain(app, "model-the-catalogue-lacks.zel");
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_NE(shown[1].find("LINE_SUCTION_WET.MODEL_0 \"TUWS-999\": TUWS-15"), std::string::npos) << shown[1];
        EXPECT_EQ(valueOf("LINE_SUCTION_WET.MODEL_0.KOMPID"), "TUWS-15");
        EXPECT_EQ(valueOf("LINE_SUCTION_WET.MODEL_0.DN"), "DN15");
        EXPECT_FALSE(theMainApp().isFatal());
        saveAs(app, "model.zel");
        output = readFile(app.projectsDirectory() + "model.zel");
    });
    EXPECT_EQ(savedAgainInAFreshStart(saved, "model.zel"), saved);
}

// Two design sizes that disagree (the number and its "DN" text): the text
// wins once the whole file is read, whatever the order of the lines; saved,
// opened in a fresh start and saved again, the file stays the same.
TEST(ProjectLifecycle, DesignSizesThatDisagreeFollowTheTextAndSaveAsTheyReopen)
{
    const std::string saved = runIsolated([](std::string& output) {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        ASSERT_TRUE(opens(app, fixture(app, "sizes-that-disagree.zel")));
        EXPECT_EQ(valueOf("GLOBVAR.DESIGN_SIZE_S"), "DN65");
        EXPECT_EQ(valueOf("GLOBVAR.DESIGN_SIZE"), "65");
        // The file said otherwise: the project counts as changed.
        EXPECT_EQ(theMainApp().isModified(), 1);
        saveAs(app, "sizes.zel");
        output = readFile(app.projectsDirectory() + "sizes.zel");
    });
    ASSERT_NE(saved.find("GLOBVAR.DESIGN_SIZE \"65\"\n"), std::string::npos);
    EXPECT_EQ(savedAgainInAFreshStart(saved, "sizes.zel"), saved);
}

// A project saved while another task is chosen keeps the series lines built
// before: opened in a fresh start, every line's list comes back, the file
// saves as it was, and the series task shows the line's components again.
TEST(ProjectLifecycle, AProjectSavedUnderAnotherTaskKeepsItsSeriesLines)
{
    for (const char* task : {"TASK_SAFETY", "TASK_SINGLE", "TASK_NONE"}) {
        SCOPED_TRACE(task);
        const std::string saved = runIsolated([&](std::string& output) {
            StartedApp app;
            ASSERT_EQ(app.start(), 0);
            seriesWithTwoComponents(app);
            fire("ACTION_SELECT_TASK", task);
            ticks(app);
            saveAs(app, "tasks.zel");
            output = readFile(app.projectsDirectory() + "tasks.zel");
        });
        ASSERT_NE(saved.find("$INSTANCE THESTRUCT LINE_SUCTION_WET.MODEL_1\n"), std::string::npos) << saved;
        runIsolated([&] {
            StartedApp app;
            ASSERT_EQ(app.start(), 0);
            const std::string path = app.projectsDirectory() + "tasks.zel";
            writeFile(path, saved);
            ASSERT_TRUE(opens(app, path));
            ticks(app);
            EXPECT_EQ(projectText(), saved);
            EXPECT_EQ(theMainApp().isModified(), 0);
            fire("ACTION_SELECT_TASK", "TASK_SERIES");
            fire("ACTION_SELECT_LINE", "LINE_SUCTION_WET");
            QVStructArr* list = QVListStore::getStructArr();
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count(), 2);
            EXPECT_STREQ((*list)[0]->getFieldValue(BVStr("TYPEID")), "TUW straight");
            EXPECT_STREQ((*list)[1]->getFieldValue(BVStr("TYPEID")), "90-BEND");
        });
    }
}

// A project file cut short (a copy broken off while written or sent): cut at
// every line end and inside a few lines, it either opens exactly as saved
// (only the whole text, with or without its last line end) or is refused
// with one notice saying where it ends, and the project open stays as it
// was; it never opens as a part of the project, and no internal error comes.
TEST(ProjectLifecycle, ACutShortProjectOpensWholeOrNotAtAll)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        // The discharge line of a dry-expansion plant: a locked valve, a
        // tube, a bend and a check valve.
        BVEnum::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"))->selectByText(BVStr("TASK_SERIES"));
        BVEnum::lookupGlobal(BVStr("GLOBVAR.KEY_SYSTEM"))->selectByText(BVStr("SYSTEM_DRY"));
        fire("ACTION_SELECT_LINE", "LINE_DISCHARGE");
        const char* const models[][2] = {
            {"TUW straight", "TUWS-32"}, {"TUBH", "TUBH-32"}, {"90-BEND", "B90-32"}, {"CUZ", "CUZ-25"}};
        for (const auto& [type, model] : models) {
            BVStruct* component = listComponent(type);
            ASSERT_NE(component, nullptr);
            QVCompType::assignStruct(model, component);
            QVCompType::updateCompId(component);
        }
        putValue("LINE_DISCHARGE.MODEL_0.LOCKED", "LOCKED");
        QVCompListTable::instance()->saveCompList();
        fire("ACTION_TOUCHSIM");
        ticks(app);
        saveAs(app, "plant.zel");
        const std::string saved = readFile(app.projectsDirectory() + "plant.zel");
        ASSERT_EQ(projectText(), saved);
        ASSERT_NE(saved.find("COMPLIST \"LINE_DISCHARGE.MODEL_0 LINE_DISCHARGE.MODEL_1 LINE_DISCHARGE.MODEL_2 "
                             "LINE_DISCHARGE.MODEL_3\"\n"),
                  std::string::npos);

        const auto endOf = [&](const std::string& line) { return saved.find(line) + line.size(); };
        const auto lineOf = [&](std::size_t at) {
            return std::to_string(1 + std::count(saved.begin(), saved.begin() + at, '\n'));
        };
        // Where some cuts end, as the notice tells it.
        const std::size_t lockLine = saved.find("LINE_DISCHARGE.MODEL_0.LOCKED");
        const std::size_t secondRecordEnd = endOf("LINE_DISCHARGE.MODEL_1.LOCKED \"UNLOCKED\"\n");
        const std::size_t lastQuote = saved.rfind('"', saved.size() - 3);
        std::map<std::size_t, std::string> told = {
            {lockLine, "it ends at line " + lineOf(lockLine - 1) + " without LINE_DISCHARGE.MODEL_0.LOCKED and 3 more"},
            {secondRecordEnd,
             "it ends at line " + lineOf(secondRecordEnd - 1) + " without the component LINE_DISCHARGE.MODEL_2 and 1 more"},
            {saved.size() - 4, "the value begun on line " + lineOf(saved.size() - 2) + " has no closing quote"},
            {endOf("COMPLIST \"LINE_DISCHARGE.MODEL_0 LINE_DIS"),
             "the value begun on line " + lineOf(saved.find("COMPLIST")) + " has no closing quote"},
        };
        // Every line end, and inside lines: within a path, after a path and
        // its blank, within a quoted value.
        std::set<std::size_t> cuts = {endOf("LINE_DISCHARGE.MODEL_3.KOM"), endOf("LINE_DISCHARGE.MODEL_3.KOMPID "),
                                      lastQuote, saved.size() - 1};
        for (std::size_t at = 1; at <= saved.size(); ++at)
            if (saved[at - 1] == '\n') cuts.insert(at);
        for (const auto& [at, where] : told) cuts.insert(at);

        const std::string path = app.projectsDirectory() + "cut.zel";
        int opened = 0;
        // What is tried is the file; the window need not draw each time.
        shellDrawingEnabled = 0;
        for (const std::size_t at : cuts) {
            SCOPED_TRACE("cut at " + std::to_string(at) + " of " + std::to_string(saved.size()));
            writeFile(path, saved.substr(0, at));
            const std::string title = theMainApp().getProjectTitle();
            theMainApp().setModified(0);
            app.gui.clearModalLog();
            app.gui.script(GuiAnswer::ok, path);
            const bool whole = at >= saved.size() - 1;
            if (!whole) app.gui.script(GuiAnswer::ok);
            const int result = fire("ACTION_OPEN");
            EXPECT_EQ(projectText(), saved);
            // Unchanged: the file is the project (but for a missing last line end).
            EXPECT_EQ(theMainApp().isModified(), at == saved.size() - 1 ? 1 : 0);
            const std::vector<std::string> shown = dialogs(app);
            if (whole) {
                EXPECT_EQ(result, 1);
                EXPECT_EQ(shown.size(), 1u);
                opened += result;
                continue;
            }
            EXPECT_EQ(result, 0);
            EXPECT_EQ(theMainApp().getProjectTitle(), title);
            ASSERT_EQ(shown.size(), 2u);
            const std::string notice = "Could not open " + path + ": the file is cut short (";
            EXPECT_NE(shown[1].find(notice), std::string::npos) << shown[1];
            if (told.count(at)) {
                EXPECT_NE(shown[1].find(notice + told[at] + ")\""), std::string::npos) << shown[1];
            }
        }
        shellDrawingEnabled = 1;
        EXPECT_EQ(opened, 2);
        EXPECT_GT(cuts.size(), 300u);
        EXPECT_FALSE(theMainApp().isFatal());
        EXPECT_EQ(errorLog().find("FATAL"), std::string::npos) << errorLog();
    });
}

// A component of neither a model nor a type the catalogue holds, in a whole
// project file (hand-edited or damaged): it is left out of its line with one
// notice naming it, the others open, and no internal error comes, neither at
// the opening nor at the calculations and drawings after it.
TEST(ProjectLifecycle, AComponentTheCatalogueDoesNotKnowIsLeftOutWithANotice)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        const std::vector<std::string> shown = openAndDrawAgain(app, "component-the-catalogue-lacks.zel");
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_NE(shown[1].find("that the catalogue holds neither as a model nor as a type were left out:\n"
                                "LINE_SUCTION_WET.MODEL_1 \"-\" (-)"),
                  std::string::npos)
            << shown[1];
        QVStructArr* list = QVListStore::getStructArr();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 1);
        EXPECT_STREQ((*list)[0]->getFieldValue(BVStr("KOMPID")), "TUWS-15");
        EXPECT_EQ(valueOf("COMPLIST"), "LINE_SUCTION_WET.MODEL_0");
        EXPECT_FALSE(theMainApp().isFatal());
        EXPECT_EQ(errorLog().find("FATAL"), std::string::npos) << errorLog();
        EXPECT_EQ(theMainApp().isModified(), 1);
    });
}
