// The application's start as the user meets it: the pages and their
// canvases, the single objects, the menus and toolbar, the task and plant
// columns, the plant pages with their selectable lines, the language file,
// and the project template that New starts from.
#include "AppStartTestSupport.h"

#include "GRBinding.h"
#include "GRCanvas.h"
#include "GRPage.h"
#include "GRTag.h"
#include "GRVarSelector.h"
#include "InstanceFile.h"
#include "WholeProject.h"
#include "Preferences.h"
#include "MainApp.h"
#include "UIProp.h"
#include "ShellMenus.h"

#include "app_actions.h"
#include "comp_type.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVMLing.h"
#include "BVVar.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

// The application's actions write "NAME(argument)" into the log.
class RecordingActions : public AppActionHandlers {
public:
    explicit RecordingActions(Lines& log) : log_(log), previous_(app_set_action_handlers(this)) {}
    ~RecordingActions() override { app_set_action_handlers(previous_); }
    int handle(AppActionId id, const char* argument) override
    {
        log_.push_back(std::string(app_action_defs[id].name) + "(" + (argument ? argument : "") + ")");
        return 0;
    }

private:
    Lines& log_;
    AppActionHandlers* previous_;
};

// The live bindings listed on the canvas (collected as a draw collects them).
std::vector<GRBinding*> liveBindings(GRCanvas* canvas)
{
    GRBinding::collectForCanvas(canvas);
    std::vector<GRBinding*> out;
    for (int i = 0; i < canvas->bindingCount(); ++i) {
        GRBinding* binding = canvas->listedBinding(i);
        if (GRBinding::isRegistered(binding)) out.push_back(binding);
    }
    return out;
}

// What the first binding hit at the canvas point is labelled; "" for none.
std::string hitAt(GRCanvas* canvas, int x, int y)
{
    for (GRBinding* binding : liveBindings(canvas))
        if (binding->hitTest(x, y, x, y)) return binding->getLabel();
    return "";
}

std::string enumChoices(const char* path)
{
    BVEnum* e = BVEnum::lookupGlobal(BVStr(path));
    std::string out;
    for (int i = 0; e && i < e->getChoiceCount(); ++i) out += std::string(i ? " " : "") + e->getChoice(i);
    return out;
}

std::string value(const char* path)
{
    BVVar* variable = BVVar::lookupGlobal(BVStr(path), 0);
    return variable ? variable->getCValue() : "(none)";
}

// The first column of the data rows of a shipped sheet, in file order.
Lines sheetKeys(const char* name)
{
    std::ifstream in(std::string(VELOMAR_DATA_DIR) + "/" + name);
    Lines keys;
    std::string line;
    for (int row = 0; std::getline(in, line); ++row)
        if (row >= 2 && !line.empty()) keys.push_back(line.substr(0, line.find('\t')));
    return keys;
}

} // namespace

TEST(AppStart, PagesCanvasesAndSingleObjects)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        EXPECT_EQ(theMainApp().windowTitle(), "No project - VelomarTM");
        EXPECT_EQ(std::string(GRPage::getCurrent()->getName()), "PAGE_TASK_SELECT");

        struct Expected {
            const char* page;
            int type;
            const char* first;
            const char* second;
            const char* enter;
            int clickMode;
        };
        const Expected pages[] = {
            {"PAGE_TASK_SELECT", 1, "TASK_SELECT", "TASK_SELECT_LEFT", "ACTION_RESET_SYSTEM", 0},
            {"PAGE_SINGLE", 3, "SINGLE", "TOOLBOX", nullptr, 0},
            {"PAGE_SERIES", 3, "SERIES", "TOOLBOX", nullptr, 0},
            {"PAGE_SAFETY", 3, "SAFETY", "TOOLBOX", nullptr, 0},
            {"PAGE_SYSTEM_FLOOD", 2, "SYSTEM_FLOOD", "SYSTEM_FLOOD_LEFT", "ACTION_RESET_SYSTEM", 0},
            {"PAGE_SYSTEM_GFLOOD", 2, "SYSTEM_GFLOOD", "SYSTEM_FLOOD_LEFT", "ACTION_RESET_SYSTEM", 0},
            {"PAGE_SYSTEM_DRY", 2, "SYSTEM_DRY", "SYSTEM_FLOOD_LEFT", "ACTION_RESET_SYSTEM", 0},
            {"PAGE_COMPONENT", 999, "COMPONENT", nullptr, nullptr, 1},
            {"PAGE_REPORT", 999, "REPORT", nullptr, nullptr, 1},
            {"PAGE_TEST", 999, "TEST", "TEST_LEFT", nullptr, 0},
        };
        for (const Expected& e : pages) {
            SCOPED_TRACE(e.page);
            GRPage* page = GRPage::lookup(e.page);
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->getType(), e.type);
            ASSERT_EQ(page->canvasCount(), e.second ? 2 : 1);
            EXPECT_EQ(page->getCanvas(0), GRCanvas::lookup(e.first));
            if (e.second) {
                EXPECT_EQ(page->getCanvas(1), GRCanvas::lookup(e.second));
            }
            EXPECT_EQ(page->getEnterAction(), e.enter ? BVAction::lookup(e.enter) : nullptr);
            EXPECT_EQ(page->getClickMode(), e.clickMode);
        }
        // The banner does not drive the scroll bars; the plant drawings do.
        EXPECT_EQ(GRCanvas::lookup("TASK_SELECT")->drivesScrollBars(), 0);
        EXPECT_EQ(GRCanvas::lookup("SYSTEM_FLOOD")->drivesScrollBars(), 1);

        EXPECT_NE(appComponentBase(), nullptr);
        EXPECT_NE(appListStore(), nullptr);
        // The single component's types: "NONE", then the catalogue's types
        // in the order of the types sheet.
        std::string expected = "NONE";
        for (const std::string& key : sheetKeys("types.dba")) expected += " " + key;
        EXPECT_EQ(enumChoices("SINGLEVAR.KEY_SNGLTY"), expected);

        // A clean start: no fatal record, nothing from the layout reader.
        EXPECT_EQ(errorLog().find("FATAL"), std::string::npos) << errorLog();
        EXPECT_EQ(app.startOutput().find("Error reading file"), std::string::npos)
            << app.startOutput();
    });
}

TEST(AppStart, MenusAndToolbar)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        const Lines tools = {"ACTION_NEW",    "ACTION_OPEN",   "ACTION_SAVE",   "ACTION_BACK",
                             "ACTION_PRINT_QUORVEL", "ACTION_REPORT", "ACTION_KNAPP1",
                             "ACTION_KNAPP2", "ACTION_KNAPP3", "ACTION_KNAPP4", "ACTION_QUIT"};
        const std::vector<GuiToolItem>* toolbar = rsrcGetControls("toolbar");
        ASSERT_NE(toolbar, nullptr);
        ASSERT_GE(toolbar->size(), tools.size());
        for (std::size_t i = 0; i < tools.size(); ++i) {
            SCOPED_TRACE(tools[i]);
            EXPECT_EQ((*toolbar)[i].id, 2002 + static_cast<int>(i));
            MenuControl* control = MenuControl::all()[i];
            EXPECT_EQ(std::string(control->getAction()->getName()), tools[i]);
        }

        Lines menus;
        for (MenuElement* top : MenuElement::topMenus()) {
            std::string line = top->getRecord().label + ":";
            for (MenuElement* entry : MenuElement::entriesOf(top))
                line += " " + entry->getRecord().label + "(" + entry->getControl()->getArgument() + ")";
            menus.push_back(line);
        }
        EXPECT_EQ(menus, (Lines{"File: New() Open...() Save() Save as...() Print() Quit()",
                                "Options: Preferences...() Units...() Refresh()",
                                "Help: About() Manual(manual) Tables(tables)"}));

        // The shipped data names no program for the three tools: they are
        // grey, as Back, Print and Results are on the task page; Export,
        // Manual and Tables are not.
        std::string grey;
        for (MenuControl* control : MenuControl::all())
            if (!shellMainWindow()->isSensitive(control->getCommandId()))
                grey += std::string(grey.empty() ? "" : " ") + control->getAction()->getName();
        EXPECT_EQ(grey, "ACTION_BACK ACTION_PRINT_QUORVEL ACTION_REPORT ACTION_KNAPP1 ACTION_KNAPP2 "
                        "ACTION_KNAPP3 ACTION_PRINT_QUORVEL");
    });
}

TEST(AppStart, TaskAndPlantColumnsSelectByKey)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        Lines log;
        RecordingActions actions(log);
        struct Column {
            const char* canvas;
            Lines keys;
            const char* action;
        };
        const Column columns[] = {
            {"TASK_SELECT_LEFT", {"TASK_SERIES", "TASK_SINGLE", "TASK_SAFETY"}, "ACTION_SELECT_TASK"},
            {"SYSTEM_FLOOD_LEFT", {"SYSTEM_DRY", "SYSTEM_FLOOD", "SYSTEM_GFLOOD"}, "ACTION_SELECT_SYSTEM"},
        };
        for (const Column& column : columns) {
            SCOPED_TRACE(column.canvas);
            GRCanvas::lookup(column.canvas)->layout();
            std::vector<GRBinding*> bindings = liveBindings(GRCanvas::lookup(column.canvas));
            ASSERT_EQ(bindings.size(), 3u);
            Lines labels, expectedLog;
            log.clear();
            for (std::size_t i = 0; i < 3; ++i) {
                labels.push_back(bindings[i]->getLabel());
                bindings[i]->click(0, 0);
                expectedLog.push_back(std::string(column.action) + "(" + column.keys[i] + ")");
            }
            EXPECT_EQ(labels, column.keys);
            EXPECT_EQ(log, expectedLog);
            // One button above the other, below the logo, none overlapping.
            int previousBottom = -1;
            for (GRBinding* binding : bindings) {
                int x0, y0, x1, y1;
                ASSERT_TRUE(binding->getComp()->getAbsBBox(x0, y0, x1, y1));
                EXPECT_GT(y0, previousBottom);
                EXPECT_LE(x1, PAGE_SPLIT);
                previousBottom = y1;
            }
        }

        // The selector marks the button of the present value.
        BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_SYSTEM"), 1)->setCValueNoAction(BVStr("SYSTEM_GFLOOD"));
        appSystemSelector()->update();
        Lines fashions;
        for (GRBinding* binding : liveBindings(GRCanvas::lookup("SYSTEM_FLOOD_LEFT")))
            fashions.push_back(binding->getLabel() + std::string("=") +
                               std::to_string(binding->getComp()->getFashion()));
        EXPECT_EQ(fashions, (Lines{"SYSTEM_DRY=0", "SYSTEM_FLOOD=0", "SYSTEM_GFLOOD=2"}));
    });
}

TEST(AppStart, PlantPagesBindExactlyTheirLines)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        Lines log;
        RecordingActions actions(log);
        struct Plant {
            const char* kind;
            Lines lines;
        };
        const Plant plants[] = {
            {"DRY", {"LINE_LIQUID_WITH", "LINE_SUCTION_DRY", "LINE_DISCHARGE"}},
            {"FLOOD",
             {"LINE_LIQUID_WITH", "LINE_LIQUID_WITHOUT", "LINE_SUCTION_WET", "LINE_SUCTION_DRY",
              "LINE_DISCHARGE"}},
            {"GFLOOD",
             {"LINE_LIQUID_WITH", "LINE_LIQUID_WITHOUT", "LINE_SUCTION_WET", "LINE_SUCTION_DRY",
              "LINE_DISCHARGE"}},
        };
        for (const Plant& plant : plants) {
            SCOPED_TRACE(plant.kind);
            GRCanvas* canvas = GRCanvas::lookup((std::string("SYSTEM_") + plant.kind).c_str());
            ASSERT_NE(canvas, nullptr);
            canvas->layout();
            Lines labels;
            for (GRBinding* binding : liveBindings(canvas))
                if (binding->getComp()->classId() == GR_TAG)
                    labels.push_back(binding->getLabel());
            EXPECT_EQ(labels, plant.lines);

            for (const std::string& line : plant.lines) {
                SCOPED_TRACE(line);
                GRTag* tag = GRTag::lookup(BVStr((std::string(plant.kind) + "." + line).c_str()));
                ASSERT_NE(tag, nullptr);
                // Every drawn piece of the line, near its middle and 4 pixels
                // beside it, selects that line and no other.
                int pieces = 0;
                for (int i = 0; i < tag->count(); ++i) {
                    GRComp* piece = tag->getComp(i);
                    if (std::string(piece->getStyle()->getName()) != "PIPE") continue;
                    int x0, y0, x1, y1;
                    ASSERT_TRUE(piece->getAbsBBox(x0, y0, x1, y1));
                    const int x = (x0 + x1) / 2, y = (y0 + y1) / 2;
                    const bool horizontal = x1 - x0 > y1 - y0;
                    EXPECT_EQ(hitAt(canvas, x, y), line);
                    EXPECT_EQ(hitAt(canvas, horizontal ? x : x + 4, horizontal ? y + 4 : y), line);
                    ++pieces;
                }
                EXPECT_GE(pieces, 2);  // in the drawing and in its legend
                log.clear();
                GRBinding::lookup(tag)->click(0, 0);
                EXPECT_EQ(log, Lines{"ACTION_SELECT_LINE(" + line + ")"});
            }
        }
        // Until a line is chosen the continue buttons are hidden and the
        // line labels disabled, on all three pages.
        GRTag* ok = GRTag::lookup(BVStr("TUBELINE_OK"));
        GRTag* selected = GRTag::lookup(BVStr("TUBELINE_SELECTED"));
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(ok->count(), 3);
        EXPECT_EQ(selected->count(), 6);
        for (int i = 0; i < ok->count(); ++i) EXPECT_EQ(ok->getComp(i)->getMode(), 1);
        for (int i = 0; i < selected->count(); ++i) EXPECT_EQ(selected->getComp(i)->getFashion(), 1);
        log.clear();
        GRBinding::lookup(ok->getComp(0))->click(0, 0);
        EXPECT_EQ(log, Lines{"ACTION_GOTO_TASK()"});
    });
}

TEST(AppStart, LanguageFileListsEveryText)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        std::ifstream in(app.programDirectory() + "UK.lnx");
        ASSERT_TRUE(in.good());
        Lines keys;
        std::string line;
        while (std::getline(in, line)) keys.push_back(line.substr(0, line.find(" \"")));
        const BVHashList<BVMLing>& texts = BVMLing::registry();
        ASSERT_EQ(static_cast<int>(keys.size()), texts.count());
        for (int i = 0; i < texts.count(); ++i) EXPECT_EQ(keys[i], texts.getAt(i)->getName());
        for (const char* key : {"TXT11", "TASK_SERIES", "G_BUTTON_SYSTEM_DRY", "PLANT_PUMP"})
            EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
        EXPECT_FALSE(std::filesystem::exists(app.programDirectory() + "UK.lnx.tmp"));
    });
}

// A preference file naming a language that is not shipped: one notice names
// the language and the file, the program goes on in the default language
// (its texts, its help lines, its language file), and the preference file is
// written with that language, so the next start asks nothing. The language
// action refuses such a code with one notice as well.
TEST(AppStart, APreferredLanguageThatIsNotShippedIsSaidOnceAndTheDefaultTaken)
{
    runIsolated([] {
        StartedApp app;
        const std::string program = app.programDirectory();
        std::filesystem::create_directories(program);
        std::filesystem::copy_file(std::string(VELOMAR_TEST_DATA_DIR) + "/unknown_language.prf",
                                   program + "briv.prf");
        app.gui.script(GuiAnswer::ok);
        ASSERT_EQ(app.start(), 0);
        ASSERT_EQ(app.startDialogs().size(), 1u);
        EXPECT_EQ(app.startDialogs()[0].request.text,
                  "The language KU named in " + program + "briv.prf is not available: the program goes on in UK.");
        EXPECT_STREQ(BVMLing::getLanguage(), "UK");
        EXPECT_EQ(value("_PREF.LANGUAGE"), "UK");
        EXPECT_EQ(value("_PREF.FONT"), "14");  // the rest of the file is read
        EXPECT_STREQ(BVMLing::textOrId("TXT_WANTSAVE"), "Do you want to save?");
        EXPECT_GT(BVMLing::helpLinesOf("GLOBVAR.Q_EVAP").count(), 0);  // uk.lng was read
        EXPECT_TRUE(std::filesystem::exists(program + "UK.lnx"));
        EXPECT_FALSE(std::filesystem::exists(program + "KU.lnx"));

        app.gui.script(GuiAnswer::ok);
        EXPECT_EQ(BVAction::executeByName("ACTION_SETLANGUAGE", "KU"), 0);
        ASSERT_EQ(app.gui.modalLog().size(), 1u);
        EXPECT_EQ(app.gui.modalLog()[0].request.text,
                  "The language KU is not available: the program goes on in UK.");
        EXPECT_STREQ(BVMLing::getLanguage(), "UK");

        writePreferences();
        std::ifstream written(program + "briv.prf");
        std::stringstream text;
        text << written.rdbuf();
        EXPECT_NE(text.str().find("_PREF.LANGUAGE \"UK\""), std::string::npos) << text.str();
    });
}

// A line that copies a structure into itself, in the preference file read
// at every start and in a project opened: refused with a warning naming the
// file and line, no box, and the next line read.
TEST(AppStart, ACopyOfAStructureIntoItselfIsRefusedAndTheFileReadOn)
{
    runIsolated([] {
        StartedApp app;
        std::filesystem::create_directories(app.programDirectory());
        writeFile(app.programDirectory() + "briv.prf", "$INSTANCE _PREF _PREF.X\n_PREF.FONT \"14\"\n");
        ASSERT_EQ(app.start(), 0);
        EXPECT_EQ(value("_PREF.X"), "(none)");
        EXPECT_EQ(value("_PREF.FONT"), "14");
        EXPECT_NE(errorLog().find("briv.prf, line 1: the instance _PREF.X of _PREF would lie inside"),
                  std::string::npos)
            << errorLog();

        // The damaged lines in a whole project.
        const std::string path = app.projectsDirectory() + "into_itself.zel";
        const std::string text = wholeProjectText(readFile(std::string(VELOMAR_TEST_DATA_DIR) + "/into_itself.zel"));
        writeFile(path, text);
        const std::string line =
            std::to_string(1 + std::count(text.begin(), text.begin() + text.find("$INSTANCE"), '\n'));
        app.gui.script(GuiAnswer::ok, path);
        EXPECT_EQ(BVAction::executeByName("ACTION_OPEN", ""), 1);
        EXPECT_EQ(value("GLOBVAR.X"), "(none)");
        EXPECT_EQ(value("GLOBVAR.T_EVAP"), "-5");
        EXPECT_NE(errorLog().find("into_itself.zel, line " + line + ": the instance GLOBVAR.X of GLOBVAR"),
                  std::string::npos)
            << errorLog();
        EXPECT_EQ(errorLog().find("FATAL"), std::string::npos) << errorLog();
        EXPECT_EQ(app.gui.modalLog().size(), 1u);  // the open dialog alone
    });
}

TEST(AppStart, AnUnwritableLanguageFileIsReportedAndTheStartGoesOn)
{
    runIsolated([] {
        StartedApp app;
        // A directory where the file should go: it cannot be replaced.
        std::filesystem::create_directories(app.programDirectory() + "UK.lnx");
        ASSERT_EQ(app.start(), 0);
        EXPECT_EQ(std::string(GRPage::getCurrent()->getName()), "PAGE_TASK_SELECT");
        EXPECT_NE(errorLog().find("WARNING"), std::string::npos);
        EXPECT_NE(errorLog().find("UK.lnx"), std::string::npos);
        EXPECT_EQ(errorLog().find("FATAL"), std::string::npos) << errorLog();
    });
}

// New starts from the template, and the template holds what the first start
// shows: one set of defaults (10 kW at -10 / +25 degC, no task, the flooded
// evaporator, no line, R717), the variables' own.
TEST(AppStart, NewStartsFromTheShippedTemplate)
{
    runIsolated([] {
        const auto instanceText = [] {
            char* text = nullptr;
            std::size_t size = 0;
            std::FILE* stream = open_memstream(&text, &size);
            writeInstance(stream, BVVar::getGlobalScope(), 0);
            std::fclose(stream);
            const std::string written(text, size);
            std::free(text);
            return written;
        };
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        const std::string firstStart = instanceText();
        BVVar::lookupGlobal(BVStr("GLOBVAR.T_EVAP"), 1)->setCValue(BVStr("-5"));
        BVVar::lookupGlobal(BVStr("GLOBVAR.REFRIG"), 1)->setCValue(BVStr("R22"));
        app.gui.script(GuiAnswer::no);  // not saved
        EXPECT_EQ(BVAction::executeByName("ACTION_NEW", ""), 1);
        const struct {
            const char* path;
            const char* value;
        } expected[] = {
            {"GLOBVAR.KEY_TASK", "TASK_NONE"}, {"GLOBVAR.KEY_SYSTEM", "SYSTEM_FLOOD"},
            {"GLOBVAR.KEY_LINE", "LINE_NONE"}, {"GLOBVAR.REFRIG", "R717"},
            {"GLOBVAR.T_EVAP", "-10"},         {"GLOBVAR.T_COND", "25"},
            {"GLOBVAR.Q_EVAP", "10"},          {"GLOBVAR.N_CIRC", "3.0"},
        };
        for (const auto& e : expected) EXPECT_EQ(value(e.path), e.value) << e.path;

        // Written back, the values give the template again, byte for byte,
        // and what the first start held.
        const std::string written = instanceText();
        EXPECT_EQ(written, readFile(std::string(VELOMAR_DATA_DIR) + "/default.tpl"));
        EXPECT_EQ(written, firstStart);
    });
}

#ifdef VELOMAR_PROJECTTEMPLATE
TEST(ProjectTemplate, WritingItAgainChangesNothing)
{
    TempDir dir;
    std::string output;
    ASSERT_EQ(runTool({VELOMAR_PROJECTTEMPLATE, dir.file("default.tpl")}, output), 0) << output;
    EXPECT_EQ(readFile(dir.file("default.tpl")), readFile(std::string(VELOMAR_DATA_DIR) + "/default.tpl"));
}
#endif

TEST(AppStart, ClicksOnButtonsAndDrawnLinesSelect)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        Lines log;
        RecordingActions actions(log);
        GRCanvas* tasks = GRCanvas::lookup("TASK_SELECT_LEFT");
        clickOnMiddle(app.gui, tasks, liveBindings(tasks)[1]->getComp());
        EXPECT_EQ(log, Lines{"ACTION_SELECT_TASK(TASK_SINGLE)"});

        const struct {
            const char* page;
            const char* canvas;
            const char* tag;
            const char* line;
        } lines[] = {
            {"PAGE_SYSTEM_FLOOD", "SYSTEM_FLOOD", "FLOOD.LINE_SUCTION_WET", "LINE_SUCTION_WET"},
            {"PAGE_SYSTEM_GFLOOD", "SYSTEM_GFLOOD", "GFLOOD.LINE_LIQUID_WITHOUT", "LINE_LIQUID_WITHOUT"},
            {"PAGE_SYSTEM_DRY", "SYSTEM_DRY", "DRY.LINE_DISCHARGE", "LINE_DISCHARGE"},
        };
        for (const auto& l : lines) {
            SCOPED_TRACE(l.tag);
            GRPage::showPage(l.page, 0);
            log.clear();
            GRTag* tag = GRTag::lookup(BVStr(l.tag));
            ASSERT_NE(tag, nullptr);
            // A drawn piece of the line (the bands come first in the file).
            GRComp* piece = nullptr;
            for (int i = 0; i < tag->count() && !piece; ++i)
                if (std::string(tag->getComp(i)->getStyle()->getName()) == "PIPE") piece = tag->getComp(i);
            ASSERT_NE(piece, nullptr);
            clickOnMiddle(app.gui, GRCanvas::lookup(l.canvas), piece);
            EXPECT_EQ(log, Lines{std::string("ACTION_SELECT_LINE(") + l.line + ")"});
        }
    });
}
