// The selection and editing workflow as the user goes through it, with the
// mouse, the keys and the toolbar of the started program: task, plant and
// line to the series page, components dropped onto the line and calculated
// at the next tick, one of them opened in the panel, changed and cancelled,
// the results; the single task calculating a chosen type at once with the
// user's tube length; the safety task choosing a valve; and a saved project
// opened again, calculated and left without a save question.
#include "WorkflowSupport.h"

#include "QVComp.h"
#include "QVCompListTable.h"
#include "QVReportCanvas.h"
#include "QVSafetyPage.h"
#include "QVSingleTable.h"

#include "GRBaseEditChoice.h"
#include "GRBaseEditText.h"
#include "GRBinding.h"
#include "GRCanvas.h"
#include "GREdit.h"
#include "GRHGrid.h"
#include "GRPage.h"
#include "GRRectangle.h"
#include "GRTag.h"
#include "GRTable.h"
#include "GRText.h"
#include "GRTextObject.h"
#include "GuiCanvasPane.h"
#include "MainApp.h"
#include "GRNamed.h"
#include "GoldenImage.h"
#include "GuiDC.h"
#include "UIProp.h"
#include "UIStyle.h"

#include "comp_type.h"
#include "list_store.h"

#include "BVAction.h"
#include "BVFil.h"
#include "BVMLing.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <filesystem>
#include <limits>
#include <utility>

namespace {

std::string currentPage() { return GRPage::getCurrent() ? GRPage::getCurrent()->getName() : "(none)"; }

GRCanvas* canvasOf(GRComp* comp) { return static_cast<GRCanvas*>(comp->getCanvas()); }

void click(StartedApp& app, GRComp* comp)
{
    GRCanvas* canvas = canvasOf(comp);
    ASSERT_NE(canvas, nullptr);
    // As the screen shows it.
    canvas->draw(1);
    clickOnMiddle(app.gui, canvas, comp);
}

// The middle of the component in pane coordinates.
void panePoint(GRComp* comp, int& x, int& y)
{
    GRCanvas* canvas = canvasOf(comp);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    comp->getAbsBBox(x0, y0, x1, y1);
    x = (x0 + x1) / 2;
    y = (y0 + y1) / 2;
    canvas->canvasToView(x, y);
    x += canvas->getViewport().x0;
    y += canvas->getViewport().y0;
}

// Presses on one component, moves in steps onto the other and releases.
void drag(StartedApp& app, GRComp* from, GRComp* to)
{
    int x0, y0, x1, y1;
    panePoint(from, x0, y0);
    panePoint(to, x1, y1);
    app.gui.move(x0, y0);
    app.gui.press(x0, y0);
    for (int step = 1; step <= 4; ++step) app.gui.move(x0 + (x1 - x0) * step / 4, y0 + (y1 - y0) * step / 4);
    app.gui.release(x1, y1);
}

// The button of the choice key in the canvas's column.
GRComp* choiceButton(const char* canvasName, const char* key)
{
    GRCanvas* canvas = GRCanvas::lookup(canvasName);
    canvas->layout();
    GRBinding::collectForCanvas(canvas);
    for (int i = 0; i < canvas->bindingCount(); ++i) {
        GRBinding* binding = canvas->listedBinding(i);
        if (GRBinding::isRegistered(binding) && binding->getLabel() == std::string(key)) return binding->getComp();
    }
    ADD_FAILURE() << key;
    return nullptr;
}

// A drawn piece of the line on the plant drawing.
GRComp* pipeOf(const char* tagName)
{
    GRTag* tag = GRTag::lookup(BVStr(tagName));
    for (int i = 0; tag && i < tag->count(); ++i)
        if (std::string(tag->getComp(i)->getStyle()->getName()) == "PIPE") return tag->getComp(i);
    ADD_FAILURE() << tagName;
    return nullptr;
}

// The continue button of the plant page's canvas.
GRComp* continueButton(const char* canvasName)
{
    GRTag* tag = GRTag::lookup(BVStr("TUBELINE_OK"));
    for (int i = 0; tag && i < tag->count(); ++i)
        if (canvasOf(tag->getComp(i)) == GRCanvas::lookup(canvasName)) return tag->getComp(i);
    ADD_FAILURE() << canvasName;
    return nullptr;
}

// The palette's symbol of the type, its group chosen first.
GRComp* paletteSymbol(const char* group, const char* type)
{
    BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_GROUP"), 1)->setCValue(BVStr(group));
    GRComp* symbol = QVCompType::find(type)->getIcon();
    EXPECT_NE(canvasOf(symbol), nullptr) << type;
    return symbol;
}

int toolbarCommand(const char* title)
{
    for (const GuiToolItem& item : shellMainWindow()->toolItems())
        if (item.title == title) return item.id;
    ADD_FAILURE() << title;
    return 0;
}

// Task, plant drawing, line and continue, as the user clicks them.
void chooseTaskAndLine(StartedApp& app, const char* task)
{
    GRPage::showPage("PAGE_TASK_SELECT", 1);
    click(app, choiceButton("TASK_SELECT_LEFT", task));
    ASSERT_EQ(currentPage(), "PAGE_SYSTEM_FLOOD");
    click(app, pipeOf("FLOOD.LINE_SUCTION_WET"));
    click(app, continueButton("SYSTEM_FLOOD"));
}

double number(BVStruct* s, const char* member) { return s->lookupField(BVStr(member), 1)->getCValueDouble(); }

// The value field of the variable on the canvas as drawn now (every layout
// makes the page's fields anew); null when it shows none.
GRComp* fieldOn(const char* canvasName, const char* path)
{
    GRCanvas* canvas = GRCanvas::lookup(canvasName);
    canvas->draw(1);
    for (int i = 0; i < canvas->bindingCount(); ++i) {
        auto* edit = dynamic_cast<GRBindingEdit*>(canvas->listedBinding(i));
        if (edit && edit->getVar() == BVVar::lookupGlobal(BVStr(path), 1)) return edit->getComp();
    }
    return nullptr;
}

GRComp* seriesField(const char* path) { return fieldOn("SERIES", path); }

// Types the text into the field of the variable on the single page and
// accepts it with Enter; the next tick calculates.
void typeIntoSingleField(StartedApp& app, const char* path, const char* text)
{
    GRComp* field = fieldOn("SINGLE", path);
    ASSERT_NE(field, nullptr) << path;
    clickOnMiddle(app.gui, GRCanvas::lookup("SINGLE"), field);
    ASSERT_TRUE(GREdit::isOpen());
    app.gui.type(text);
    app.gui.key(0xff0d);  // Enter
    ASSERT_FALSE(GREdit::isOpen());
    app.gui.tick();
}

} // namespace

TEST(Workflow, SeriesLineFromTheTaskToTheResults)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        app.gui.tick();

        // The task, then the flooded plant's drawing.
        click(app, choiceButton("TASK_SELECT_LEFT", "TASK_SERIES"));
        ASSERT_EQ(currentPage(), "PAGE_SYSTEM_FLOOD");
        GRComp* proceed = continueButton("SYSTEM_FLOOD");
        ASSERT_NE(proceed, nullptr);
        EXPECT_NE(proceed->getMode(), 0);
        // The hidden continue button does nothing.
        click(app, proceed);
        EXPECT_EQ(currentPage(), "PAGE_SYSTEM_FLOOD");

        // The wet suction line: its pieces selected, its name in the label,
        // the continue button shown.
        GRComp* pipe = pipeOf("FLOOD.LINE_SUCTION_WET");
        click(app, pipe);
        EXPECT_EQ(valueOf("GLOBVAR.KEY_LINE"), "LINE_SUCTION_WET");
        EXPECT_EQ(pipe->getFashion(), 2);
        EXPECT_EQ(proceed->getMode(), 0);
        GRTag* labels = GRTag::lookup(BVStr("TUBELINE_SELECTED"));
        int labelsShowingTheLine = 0;
        for (int i = 0; i < labels->count(); ++i)
            if (auto* label = dynamic_cast<GRLabelRect*>(labels->getComp(i)))
                labelsShowingTheLine += label->getLabel() == BVMLing::lookup("LINE_SUCTION_WET");
        EXPECT_EQ(labelsShowingTheLine, 3);
        click(app, proceed);
        ASSERT_EQ(currentPage(), "PAGE_SERIES");
        app.gui.tick();

        // A stop valve and a bend dropped onto the line's end.
        QVCompListTable* table = QVCompListTable::instance();
        GRCanvas::lookup("SERIES")->layout();
        for (const auto& [group, type] : {std::pair{"GROUP_STOP", "TUW straight"}, std::pair{"GROUP_PIPE", "90-BEND"}}) {
            GRComp* symbol = paletteSymbol(group, type);
            GRCanvas::lookup("SERIES")->layout();
            drag(app, symbol, table->getEndGroup());
        }
        ASSERT_EQ(table->count(), 2);
        EXPECT_EQ(std::string(table->getStruct(0)->getFieldValue(BVStr("TYPEID"))), "TUW straight");
        EXPECT_EQ(std::string(table->getStruct(1)->getFieldValue(BVStr("TYPEID"))), "90-BEND");

        // The next tick calculates: pressure drops, velocities and the bars.
        EXPECT_EQ(recalcText(), "Touched...");
        app.gui.tick();
        EXPECT_EQ(recalcText(), "Up-to-date");
        for (int i = 0; i < 2; ++i) {
            BVStruct* s = table->getStruct(i);
            SCOPED_TRACE(s->getName());
            EXPECT_GT(number(s, "DP_MAXLOAD"), 0);
            // Wet suction: a few to some tens of metres a second.
            EXPECT_GT(number(s, "IN_VEL_MAXLOAD"), 1);
            EXPECT_LT(number(s, "IN_VEL_MAXLOAD"), 60);
        }
        GRCanvas::lookup("SERIES")->layout();
        // A load bar under each component.
        EXPECT_GE(table->getRow(9)->count(), 2);
        const std::string valve = table->getStruct(0)->getFieldValue(BVStr("KOMPID"));

        // The valve opened in the panel, another model chosen in the list,
        // then Cancel: everything as before.
        GRCanvas::lookup("SERIES")->layout();
        click(app, table->getRow(0)->getComp(1));
        ASSERT_EQ(currentPage(), "PAGE_COMPONENT");
        QVComp* panel = QVComp::instance();
        ASSERT_EQ(panel->getShownStruct(), table->getStruct(0));
        GRComp* modelField = panel->getFieldsTable()->getComp(1);
        click(app, modelField);
        ASSERT_TRUE(GREdit::isOpen());
        app.gui.key(0xff54);  // Down
        app.gui.key(0xff0d);  // Enter
        EXPECT_NE(std::string(table->getStruct(0)->getFieldValue(BVStr("KOMPID"))), valve);
        EXPECT_EQ(std::string(table->getStruct(0)->getFieldValue(BVStr("LOCKED"))), "LOCKED");
        app.gui.tick();
        click(app, panel->getButtonsTable()->getComp(1));
        EXPECT_EQ(currentPage(), "PAGE_SERIES");
        EXPECT_EQ(std::string(table->getStruct(0)->getFieldValue(BVStr("KOMPID"))), valve);
        EXPECT_EQ(std::string(table->getStruct(0)->getFieldValue(BVStr("LOCKED"))), "UNLOCKED");
        app.gui.tick();

        // The results of the saved project: the report from its first page,
        // the result file beside the project.
        app.gui.script(GuiAnswer::ok, app.projectsDirectory() + "line.zel");
        ASSERT_EQ(BVAction::executeByName("ACTION_SAVEAS", ""), 1);
        ASSERT_TRUE(app.gui.command(toolbarCommand("Results")));
        EXPECT_EQ(currentPage(), "PAGE_REPORT");
        EXPECT_EQ(QVReportCanvas::getInstance()->getCurrentPage(), 0);
        const std::string file = rsrcGetFile("FILE_RES")->getFullPath().getCValue();
        EXPECT_EQ(file, app.projectsDirectory() + "line.zeo");
        EXPECT_NE(readFile(file).find(valve), std::string::npos) << file;
    });
}

TEST(Workflow, SingleTypeCalculatedAtOnceWithTheUsersTubeLength)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        chooseTaskAndLine(app, "TASK_SINGLE");
        ASSERT_EQ(currentPage(), "PAGE_SINGLE");
        app.gui.tick();
        putValue("SINGLEVAR.TUBELEN", "12");
        EngineRuns runs;
        click(app, paletteSymbol("GROUP_PIPE", "TUBH"));
        EXPECT_EQ(valueOf("SINGLEVAR.KEY_SNGLTY"), "TUBH");
        EXPECT_EQ(runs.count, 1);
        QVStructArr* list = QVListStore::getStructArr();
        ASSERT_TRUE(list && list->count() > 0);
        for (int i = 0; i < list->count(); ++i) {
            SCOPED_TRACE((*list)[i]->getName());
            EXPECT_EQ(std::string((*list)[i]->getFieldValue(BVStr("TUBELEN"))), "12");
        }
        // A tube of 12 m loses twice what one of 6 m loses, at the same flow.
        BVStruct* first = (*list)[0];
        const double twelve = number(first, "DP_MAXLOAD");
        EXPECT_GT(twelve, 0);
        putValue("SINGLEVAR.TUBELEN", "6");
        BVAction::executeByName("ACTION_TOUCHSIM", "force");
        EXPECT_NEAR(number((*QVListStore::getStructArr())[0], "DP_MAXLOAD"), twelve / 2, twelve * 0.02);
        EXPECT_GT(QVSingleTable::instance()->getResultTable()->count(), 0);
    });
}

TEST(Workflow, SafetyTaskChoosesAValve)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        click(app, choiceButton("TASK_SELECT_LEFT", "TASK_SAFETY"));
        ASSERT_EQ(currentPage(), "PAGE_SAFETY");
        app.gui.tick();
        click(app, paletteSymbol("GROUP_SAFETY", "QAT"));
        EXPECT_EQ(valueOf("SINGLEVAR.KEY_SNGLTY"), "QAT");
        EXPECT_EQ(QVSafetyPage::instance()->hasValve(), 1);
        // The valve chosen carries at least the mass flow it is sized for.
        EXPECT_GE(std::stoi(valueOf("SAFETY.SELECT")), 0);
        const double designed = std::stod(valueOf("SAFETY.DIM_MASS"));
        EXPECT_GT(designed, 0);
        EXPECT_GE(std::stod(valueOf("SAFETY.SF_CAPACITY")), designed);
        // QAT suits ammonia: feedback code 1, which the page shows as no
        // remark.
        QVSafetyPage* page = QVSafetyPage::instance();
        EXPECT_EQ(valueOf("SAFETY.SF_ERR_R"), "1");
        EXPECT_STREQ(page->getCellComp(10, 5)->getTextObject()->getText(), "");

        // The standard is chosen on the page from its three choices (the
        // list's first line is the field's own value).
        EXPECT_STREQ(page->getCellComp(2, 2)->getTextObject()->getText(), "prEN 378-5");
        // As drawn now: every layout makes the page's cells anew.
        GRCanvas* canvas = GRCanvas::lookup("SAFETY");
        canvas->draw(1);
        clickOnMiddle(app.gui, canvas, page->getCellComp(2, 2));
        ASSERT_TRUE(GREdit::isChoice());
        auto* list = static_cast<GRBaseEditChoice*>(GREdit::getEditor());
        std::vector<std::string> items;
        for (int i = 0; i < list->itemCount(); ++i) items.push_back(list->item(i));
        EXPECT_EQ(items, (std::vector<std::string>{"prEN 378-5", "prEN 378-5", "Svensk Kylnorm",
                                                   "Safety code for ammonia (UK)"}));
        app.gui.key(0xff57);  // End
        app.gui.key(0xff0d);  // Enter
        EXPECT_EQ(valueOf("SAFETY.SF_STANDARD"), "SC_AMMONIA_UK");
        app.gui.tick();
        EXPECT_STREQ(QVSafetyPage::instance()->getCellComp(2, 2)->getTextObject()->getText(),
                     "Safety code for ammonia (UK)");
    });
}

TEST(Workflow, AnOpenedProjectCalculatesAndQuitsWithoutASaveQuestion)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        chooseSeriesLine("LINE_SUCTION_WET");
        listComponent("TUW straight");
        listComponent("90-BEND");
        QVCompListTable::instance()->saveCompList();
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        const std::string path = app.projectsDirectory() + "plant.zel";
        app.gui.script(GuiAnswer::ok, path);
        ASSERT_EQ(BVAction::executeByName("ACTION_SAVEAS", ""), 1);

        app.gui.script(GuiAnswer::ok, path);
        ASSERT_EQ(BVAction::executeByName("ACTION_OPEN", ""), 1);
        EXPECT_EQ(currentPage(), "PAGE_SERIES");
        ASSERT_EQ(QVCompListTable::instance()->count(), 2);
        EngineRuns runs;
        app.gui.tick();
        // Calculated as saved: the design size stays, one run of the engine.
        EXPECT_EQ(runs.count, 1);
        app.gui.tick();
        EXPECT_EQ(theMainApp().isModified(), 0);
        // Looking at the results is no change of the user's, though the
        // report's header dates the project and names its file.
        BVAction::executeByName("ACTION_REPORT", "");
        EXPECT_EQ(currentPage(), "PAGE_REPORT");
        EXPECT_FALSE(valueOf("_BRIV.DATE").empty());
        EXPECT_EQ(valueOf("_BRIV.FILE"), "plant.zel");
        app.gui.tick();
        EXPECT_EQ(theMainApp().isModified(), 0);
        // No dialog is scripted: a save question would fail the test.
        app.gui.clearModalLog();
        BVAction::executeByName("ACTION_QUIT", "");
        EXPECT_TRUE(theMainApp().hasQuit());
        EXPECT_TRUE(app.gui.modalLog().empty());
    });
}

// In the pane of the 1000 x 700 window (about 1000 x 600 below the menus
// and the toolbar) every page can be read to its last line: the series
// page shows its scroll bars only when it is larger than the view, and its
// last column is reached; the report, stepped down with the wheel, shows
// its bottom, and the next page opens at its top.
TEST(Workflow, EveryPageScrollsToItsEndAndTheBarsShowOnlyWhenNeeded)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        app.gui.resize(1000, 600);
        GuiCanvasPane* pane = shellMainWindow()->getCanvasPane();
        // The far edge of what a canvas shows, across or down, when stepped
        // to the end.
        auto seen = [](GRCanvas* canvas, bool across) {
            const GRBBox& view = canvas->getViewport();
            return across ? canvas->getScrollX() + view.x1 - view.x0 : canvas->getScrollY() + view.y1 - view.y0;
        };

        chooseSeriesLine("LINE_SUCTION_WET");
        for (const char* type : {"TUW straight", "TUBH", "90-BEND"}) listComponent(type);
        GRPage::showPage("PAGE_SERIES", 1);
        app.gui.tick();
        GRCanvas* series = GRCanvas::lookup("SERIES");
        EXPECT_FALSE(pane->hScrollVisible());
        for (const char* type : {"TUBH", "90-BEND", "TUBH"}) listComponent(type);
        app.gui.tick();
        GRPage::redraw(1);
        ASSERT_TRUE(pane->hScrollVisible());
        app.gui.hScroll(1000);
        int x0, y0, x1, y1;
        GRHGrid* names = QVCompListTable::instance()->getRow(1);
        ASSERT_TRUE(names->getComp(names->count() - 1)->getAbsBBox(x0, y0, x1, y1));
        EXPECT_GE(seen(series, true), x1) << "the name of the line's end is cut";
        app.gui.vScroll(1000);
        ASSERT_TRUE(series->getAbsBBox(x0, y0, x1, y1));
        EXPECT_GE(seen(series, false), y1) << "the note below the results is cut";

        ASSERT_TRUE(app.gui.command(toolbarCommand("Results")));
        QVReportCanvas* report = QVReportCanvas::getInstance();
        ASSERT_EQ(report->pageCount(), 3);
        EXPECT_EQ(report->getScrollY(), 0);
        app.gui.wheel(200);
        ASSERT_TRUE(report->getAbsBBox(x0, y0, x1, y1));
        EXPECT_GE(seen(report, false), y1) << "the tube line's names are cut";
        EXPECT_FALSE(pane->hScrollVisible());
        for (int page : {1, 2}) {
            SCOPED_TRACE(page);
            report->vPage(0, 50);
            ASSERT_GT(report->getScrollY(), 0);
            // What a click on the page label does.
            BVAction::executeByName("ACTION_TOGGLE_REPORT_PAGE", "");
            ASSERT_EQ(report->getCurrentPage(), page);
            EXPECT_EQ(report->getScrollY(), 0);
        }
    });
}

// A line of 40 components (one column of about 75 pixels each) reaches far
// beyond the 1600 x 1200 the canvas keeps in its buffer: scrolled to its
// end, the pane shows its last component, the line's end symbol and its
// name as the canvas's tree draws them there; a component dropped onto the
// last one goes after it, and a click on it opens it in the panel.
TEST(Workflow, ALongLineShowsItsEndWhenScrolledToIt)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        app.gui.resize(1000, 600);
        chooseSeriesLine("LINE_SUCTION_WET");
        for (int i = 0; i < 40; ++i) listComponent(i % 2 ? "TUBH" : "90-BEND");
        GRPage::showPage("PAGE_SERIES", 1);
        app.gui.tick();
        GRCanvas* series = GRCanvas::lookup("SERIES");
        QVCompListTable* table = QVCompListTable::instance();
        ASSERT_EQ(table->count(), 40);
        app.gui.hScroll(100000);
        const GRBBox view = series->getViewport();
        ASSERT_GT(series->getScrollX(), CANVAS_BUFFER_WIDTH) << "the line is no longer than the buffer";

        // What the canvas's tree draws in its view, drawn on its own.
        GuiMemoryDC expected(view.x1 - view.x0, view.y1 - view.y0);
        expected.setBackgroundColor(GuiColor(255, 255, 255));
        expected.clear();
        if (UIBrush* filled = UIBrush::lookup(BVStr("FILLED"))) expected.setBrush(*filled);
        expected.setTranslation(-series->getScrollX(), -series->getScrollY());
        series->draw(static_cast<GuiDC*>(&expected));

        // The last component, the end symbol and the end's name.
        GRHGrid* symbols = table->getRow(0);
        GRHGrid* names = table->getRow(1);
        const struct {
            const char* what;
            GRComp* comp;
        } ends[] = {{"the last component", symbols->getComp(symbols->count() - 2)},
                    {"the end symbol", symbols->getComp(symbols->count() - 1)},
                    {"the end's name", names->getComp(names->count() - 1)}};
        GuiDC* screen = GRPage::getScreenDC();
        for (const auto& end : ends) {
            SCOPED_TRACE(end.what);
            int x0, y0, x1, y1;
            ASSERT_TRUE(end.comp->getAbsBBox(x0, y0, x1, y1));
            series->canvasToView(x0, y0);
            series->canvasToView(x1, y1);
            ASSERT_GE(x0, 0);
            ASSERT_LT(x1, view.x1 - view.x0) << "not in the view";
            int drawn = 0, differ = 0;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const GuiColor want = pixelAt(expected, x, y);
                    drawn += !(want == GuiColor(255, 255, 255));
                    differ += !(pixelAt(*screen, x + view.x0, y + view.y0) == want);
                }
            EXPECT_GT(drawn, 0);
            EXPECT_EQ(differ, 0);
        }

        // A stop valve from the palette dropped onto the last component
        // goes after it; a click on the new last component opens it.
        GRComp* valve = paletteSymbol("GROUP_STOP", "TUW straight");
        series->layout();
        drag(app, valve, symbols->getComp(40));
        ASSERT_EQ(table->count(), 41);
        EXPECT_EQ(std::string(table->getStruct(40)->getFieldValue(BVStr("TYPEID"))), "TUW straight");
        app.gui.hScroll(100000);
        click(app, table->getRow(0)->getComp(41));
        ASSERT_EQ(currentPage(), "PAGE_COMPONENT");
        EXPECT_EQ(QVComp::instance()->getShownStruct(), table->getStruct(40));
    });
}

// A refused capacity says why in the editor, which keeps the text typed:
// not a number, below the minimum (0 kW), above the maximum (50000 kW); the
// capacity stays 10 kW until a good value is given.
TEST(Workflow, ARefusedCapacitySaysWhyInItsEditor)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        chooseSeriesLine("LINE_SUCTION_WET");
        GRPage::showPage("PAGE_SERIES", 1);
        app.gui.tick();
        GRCanvas* series = GRCanvas::lookup("SERIES");
        const struct {
            const char* typed;
            const char* why;
        } cases[] = {{"abc", "Not a number"}, {"1,5", "Not a number"}, {"-5", "Below the minimum"},
                     {"60000", "Above the maximum"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            GRComp* field = seriesField("GLOBVAR.Q_EVAP");
            ASSERT_NE(field, nullptr);
            clickOnMiddle(app.gui, series, field);
            ASSERT_TRUE(GREdit::isOpen());
            app.gui.type(c.typed);
            app.gui.key(0xff0d);  // Enter
            ASSERT_TRUE(GREdit::isOpen());
            auto* editor = static_cast<GRBaseEditText*>(GREdit::getEditor());
            EXPECT_STREQ(editor->getText(), c.typed);
            EXPECT_EQ(std::string(editor->getHint()), std::string(c.why) + ": Min=0.00, Max=50000");
            EXPECT_DOUBLE_EQ(std::stod(valueOf("GLOBVAR.Q_EVAP")), 10.0);
            app.gui.key(0xff1b);  // Esc
            EXPECT_FALSE(GREdit::isOpen());
        }
    });
}

// The single page of the wet suction line, as the README shows it, fits the
// default window in SI and Imperial units, also with the longest type texts
// (broken into lines): no scroll bar, nothing past the view's right edge.
TEST(Workflow, TheSinglePageOfTheWetSuctionLineFitsTheDefaultWindow)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        chooseTaskAndLine(app, "TASK_SINGLE");
        app.gui.tick();
        click(app, paletteSymbol("GROUP_STOP", "TUW straight"));
        GuiCanvasPane* pane = shellMainWindow()->getCanvasPane();
        GRCanvas* single = GRCanvas::lookup("SINGLE");
        for (const char* units : {"SI", "Imperial"}) {
            BVVar::lookupGlobal(BVStr("_PREF.UNITSYSTEM"), 1)->setCValue(BVStr(units));
            for (const char* type : {"TUW straight", "TOQ/TUW straight", "NAJAT+CUZS"}) {
                SCOPED_TRACE(std::string(units) + " " + type);
                BVAction::executeByName("ACTION_SET_SNGLTY", type);
                app.gui.tick();
                ASSERT_EQ(recalcText().rfind("Up-to-date", 0), 0u) << recalcText();
                int x0, y0, x1, y1;
                ASSERT_TRUE(single->getAbsBBox(x0, y0, x1, y1));
                const GRBBox& view = single->getViewport();
                EXPECT_LE(x1, view.x1 - view.x0);
                EXPECT_FALSE(pane->hScrollVisible());
            }
        }
    });
}

// A regulating valve chosen on the single page sizes on its type's own
// pressure drop, 1.2 bar, and the page says so under the basis, in the
// units shown, for as long as that value stands. A pressure drop of 0 sizes
// nothing, and the page says why instead of proposing the largest valve.
TEST(Workflow, TheSinglePageSaysWhichBasisTheTypeSetAndSizesNothingOnZero)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        chooseTaskAndLine(app, "TASK_SINGLE");
        app.gui.tick();
        click(app, paletteSymbol("GROUP_REGULATING", "MUV straight"));
        app.gui.tick();
        QVSingleTable* table = QVSingleTable::instance();
        EXPECT_EQ(valueOf("SINGLEVAR.KEY_BASED"), "BASE_DP");
        EXPECT_DOUBLE_EQ(std::stod(valueOf("SINGLEVAR.BASE_DP")), 1.2);
        for (const auto& shown : {std::make_pair("SI", "1.20 bar"), std::make_pair("Imperial", "17.4 psi")}) {
            BVVar::lookupGlobal(BVStr("_PREF.UNITSYSTEM"), 1)->setCValue(BVStr(shown.first));
            table->rebuild();
            ASSERT_NE(table->getBasisNote(), nullptr) << shown.first;
            EXPECT_EQ(std::string(table->getBasisNote()->getText()),
                      std::string("Set for this type: Pressure drop ") + shown.second);
        }
        BVVar::lookupGlobal(BVStr("_PREF.UNITSYSTEM"), 1)->setCValue(BVStr("SI"));

        // The user's own value: the type's no longer stands.
        typeIntoSingleField(app, "SINGLEVAR.BASE_DP", "0.5");
        EXPECT_EQ(table->getBasisNote(), nullptr);
        EXPECT_EQ(QVListStore::getStructArr()->count(), 3);

        typeIntoSingleField(app, "SINGLEVAR.BASE_DP", "0");
        EXPECT_DOUBLE_EQ(std::stod(valueOf("SINGLEVAR.BASE_DP")), 0.0);
        EXPECT_EQ(QVListStore::getStructArr()->count(), 0);
        GRText* why = static_cast<GRText*>(table->getResultTable()->getComp(0));
        EXPECT_EQ(std::string(why->getText()), "A calculation basis of 0 gives no size: enter a value above 0");
        EXPECT_EQ(std::string(why->getStyle()->getName()), "RED_TEXT");

        typeIntoSingleField(app, "SINGLEVAR.BASE_DP", "0.5");
        EXPECT_EQ(QVListStore::getStructArr()->count(), 3);
    });
}

// A resized window lays the pages out to it: the single page's long type
// text takes the room of a wider window on one line and goes on in more
// lines in a narrower one than at the start, the view reaching the pane's
// edge each time; resizing changes nothing of the project.
TEST(Workflow, ThePagesLayOutToTheWindowAfterAResize)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        chooseTaskAndLine(app, "TASK_SINGLE");
        app.gui.tick();
        BVAction::executeByName("ACTION_SET_SNGLTY", "NAJAT+CUZS");
        app.gui.tick();
        theMainApp().setModified(0);
        GRCanvas* single = GRCanvas::lookup("SINGLE");
        // The width the type text's lines may take; one line: any.
        const auto lineWidth = [] {
            const int wrap =
                static_cast<GRText*>(QVSingleTable::instance()->getTypeTextCell()->getComp(0))->getWrapWidth();
            return wrap > 0 ? wrap : std::numeric_limits<int>::max();
        };
        const int atStart = lineWidth();
        ASSERT_LT(atStart, std::numeric_limits<int>::max()) << "the type text fits the window at the start";
        for (const int width : {1400, 800, 1000}) {
            SCOPED_TRACE(width);
            app.gui.resize(width, 600);
            EXPECT_EQ(single->getViewport().x1, width - 2);
            if (width > 1000) { EXPECT_GT(lineWidth(), atStart); }
            if (width < 1000) { EXPECT_LT(lineWidth(), atStart); }
            if (width == 1000) { EXPECT_EQ(lineWidth(), atStart); }
        }
        EXPECT_EQ(theMainApp().isModified(), 0);
    });
}

// A value accepted as it is shown keeps every digit it has: Enter or Tab in
// an editor whose text was not changed leaves 12.345 kW as it is (written
// back, it would become the 12.3 shown) and marks nothing changed.
TEST(Workflow, AValueAcceptedAsShownKeepsItsDigits)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        chooseSeriesLine("LINE_SUCTION_WET");
        GRPage::showPage("PAGE_SERIES", 1);
        putValue("GLOBVAR.Q_EVAP", "12.345");
        BVAction::executeByName("ACTION_TOUCHSIM", "force");
        theMainApp().setModified(0);
        GRCanvas* series = GRCanvas::lookup("SERIES");
        for (int key : {0xff0d, 0xff09}) {  // Enter, Tab
            SCOPED_TRACE(key);
            GRComp* field = seriesField("GLOBVAR.Q_EVAP");
            ASSERT_NE(field, nullptr);
            clickOnMiddle(app.gui, series, field);
            ASSERT_TRUE(GREdit::isOpen());
            EXPECT_STREQ(static_cast<GRBaseEditText*>(GREdit::getEditor())->getText(), "12.3");
            app.gui.key(key);
            EXPECT_FALSE(GREdit::isOpen());
            app.gui.tick();
            EXPECT_DOUBLE_EQ(std::stod(valueOf("GLOBVAR.Q_EVAP")), 12.345);
            EXPECT_EQ(theMainApp().isModified(), 0);
        }
    });
}

// A menu or toolbar command ends the open editor first, as a press on the
// pane does: a value typed is taken before the command runs (the report
// shows it, calculated), a refused one is given up; no editor stays behind
// on the next page.
TEST(Workflow, AMenuOrToolbarCommandEndsTheOpenEditorFirst)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        chooseSeriesLine("LINE_SUCTION_WET");
        listComponent("TUW straight");
        QVCompListTable::instance()->saveCompList();
        GRPage::showPage("PAGE_SERIES", 1);
        app.gui.tick();
        GRCanvas* series = GRCanvas::lookup("SERIES");
        const auto openEvaporatingTemperature = [&] {
            GRComp* field = seriesField("GLOBVAR.T_EVAP");
            ASSERT_NE(field, nullptr);
            clickOnMiddle(app.gui, series, field);
            ASSERT_TRUE(GREdit::isOpen());
        };
        const double before = std::stod(valueOf("GLOBVAR.P_EVAP"));
        openEvaporatingTemperature();
        app.gui.type("-20");
        ASSERT_TRUE(app.gui.command(toolbarCommand("Results")));
        EXPECT_FALSE(GREdit::isOpen());
        EXPECT_EQ(currentPage(), "PAGE_REPORT");
        EXPECT_DOUBLE_EQ(std::stod(valueOf("GLOBVAR.T_EVAP")), -20.0);
        app.gui.tick();
        EXPECT_LT(std::stod(valueOf("GLOBVAR.P_EVAP")), before);  // calculated at -20 C

        ASSERT_TRUE(app.gui.command(toolbarCommand("Back")));
        ASSERT_EQ(currentPage(), "PAGE_SERIES");
        openEvaporatingTemperature();
        app.gui.type("abc");
        ASSERT_TRUE(app.gui.command(toolbarCommand("Back")));
        EXPECT_FALSE(GREdit::isOpen());
        EXPECT_DOUBLE_EQ(std::stod(valueOf("GLOBVAR.T_EVAP")), -20.0);
    });
}
