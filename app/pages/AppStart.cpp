/*
 * Builds the application's pages and their contents once at start and forwards the shell's calls
 * to the free functions. appStart makes the pages first, then the single objects, then fills the
 * canvases; the canvases asked for here come by name through getOrCreate, so a page and its
 * contents meet on the same canvas whichever comes first. Other orders do matter: action handlers
 * precede the buttons that look actions up, the series table precedes the plant pages that
 * register a label with it, and the language file is written last. The pointers at the top of the
 * namespace hold the single objects that the getters hand out.
 */
#include "AppStart.h"

#include "AppActions.h"
#include "AppDrawHelpers.h"
#include "AppDriver.h"
#include "AppStartPages.h"
#include "QVComp.h"
#include "QVCompListTable.h"
#include "QVCompPalette.h"
#include "QVReportCanvas.h"
#include "QVSafetyPage.h"
#include "QVSingleTable.h"

#include "GRBinding.h"
#include "GRCanvas.h"
#include "GRHGrid.h"
#include "GRLayoutReader.h"
#include "GRNamed.h"
#include "GRPage.h"
#include "GRRectangle.h"
#include "GRTable.h"
#include "GRTag.h"
#include "GRVarSelector.h"
#include "MainApp.h"
#include "UIProp.h"
#include "UIStyle.h"

#include "comp_db.h"
#include "comp_type.h"
#include "list_store.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVFil.h"
#include "BVMLing.h"
#include "BVVar.h"

#include <string>

namespace {

GRVarSelector* taskSelector = nullptr;
GRVarSelector* systemSelector = nullptr;
QVBase* componentBase = nullptr;
QVListStore* listStore = nullptr;

UIProp* prop(const char* name) { return UIProp::lookup(BVStr(name)); }
UIFont* font(const char* name) { return UIFont::lookup(BVStr(name)); }

// A one-column table at (0, 0) on the named canvas, headed by the logo.
GRTable* addLeftColumn(const char* canvasName)
{
    auto* table = new GRTable(GRCanvas::getOrCreate(canvasName), 0, 0, 1);
    table->setMargin(APP_TABLE_MARGIN);
    appAddLogoHeader(table, appColumnWidth);
    return table;
}

// A size x size rectangle that takes its place in the layout and is never
// drawn.
GRRectangle* addInvisibleSpacer(GRGroup* parent, int size)
{
    auto* spacer = new GRRectangle(parent, 0, 0, size, size, nullptr);
    spacer->setMode(1);
    return spacer;
}

// A group in the parent holding the layout file read with the prefix, drawn
// twice its size with its box starting at its origin.
GRGroup* addDrawing(GRGroup* parent, const char* fileName, const char* prefix)
{
    // The ratio 10 to 5 gives the factor 2. Normalising comes after the scaling, so that it is the
    // enlarged box that starts at the origin.
    auto* group = new GRGroup(parent, 0, 0);
    grParseIntoGRGroup(group, fileName, prefix);
    group->scale(10, 5);
    group->normalise();
    return group;
}

// A label rectangle of the width and height 20 in the property, showing the
// text of the key in the font "H2".
GRLabelRect* addLabel(GRGroup* parent, int width, const char* property, const char* key)
{
    return new GRLabelRect(parent, 0, 0, width, 20, prop(property), BVMLing::getOrCreateNamed(key),
                           font("H2"));
}

// Rebuilds the choices from scratch, so a second call does not double them. "NONE" takes index 0
// and the type names follow in the order they are listed: with two types there are three choices,
// and the first type has index 1. Without the enumeration nothing happens.
void fillSingleTypeChoices()
{
    BVEnum* types = BVEnum::lookupGlobal(BVStr("SINGLEVAR.KEY_SNGLTY"));
    if (!types) return;
    types->clearChoices();
    types->addChoice(BVStr("NONE"));
    BVList<BVStr> names;
    QVCompType::listTypeNames(names);
    for (int i = 0; i < names.count(); ++i) types->addChoice(names[i]);
}

// A component structure about to be destroyed: what shows it lets go.
void structureGoes(BVStruct* structure)
{
    // Either instance may be null: appStart sets this function as the destroy hook before it makes
    // the component panel, so a structure destroyed in between has no panel to tell.
    if (QVComp* panel = QVComp::instance()) panel->forget(structure);
    if (QVCompListTable* table = QVCompListTable::instance()) table->forget(structure);
}

} // namespace

// ---------------------------------------------------------------------------
// Set-up steps
// ---------------------------------------------------------------------------

void appInitLanguageSheets()
{
    // The shell names the program's three language sheets.
    ShellApplication().appInitLanguageSheets();
}

void appInitMenus()
{
    // The styles, symbols, line ends and button pictures: what stays of them
    // are the named pieces and drawing properties they define.
    auto* scratch = new GRGroup(nullptr, 0, 0);
    // The group has no parent, so what is read here appears on no canvas.
    for (const char* name : {"pencase", "toolbox", "comp", "buttons"})
        grParseIntoGRGroup(scratch, name, nullptr);
    delete scratch;
    // The toolbar and the menus are the shell's table of the program's
    // controls.
    ShellApplication().appInitMenus();
}

int appStart(int /*argc*/, char** /*argv*/)
{
    // The handlers come first because the builders below look actions up by name when they bind
    // buttons, and "ACTION_TIMER_ABOUT" is executed during the start itself.
    appInstallActionHandlers();
    theMainApp().setTitle("VelomarTM");
    appBuildPages();
    GRPage::create("PAGE_TEST", 999, GRCanvas::getOrCreate("TEST"), GRCanvas::getOrCreate("TEST_LEFT"));
    // This table has to exist before the plant pages are built: appBuildSystemPage adds its line
    // label to the table's instance and skips that step when there is none, which would leave the
    // label without the selected line's text.
    new QVCompListTable(GRCanvas::getOrCreate("SERIES"), 0, 0);
    // The page is shown while its own canvases are still unfilled; its buttons and banner are
    // added further down.
    GRPage::showPage("PAGE_TASK_SELECT", 1);
    appBuildAboutPage("ABOUT");
    BVAction::executeByName("ACTION_TIMER_ABOUT", "");

    componentBase = new QVBase();
    listStore = new QVListStore();
    QVListStore::setDestroyHook(&structureGoes);
    fillSingleTypeChoices();

    GRTable* tasks = addLeftColumn("TASK_SELECT_LEFT");
    taskSelector = new GRVarSelector(BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"), 0));
    // One key serves four purposes: label text, picture name, action argument and selector entry.
    // "TASK_SINGLE" gives the picture "G_BUTTON_TASK_SINGLE" and fires ACTION_SELECT_TASK with
    // "TASK_SINGLE". A new task therefore needs a text and a graphic under matching names.
    for (const char* key : {"TASK_SERIES", "TASK_SINGLE", "TASK_SAFETY"}) {
        const std::string graphic = std::string("G_BUTTON_") + key;
        appAddChoiceButton(tasks, key, graphic.c_str(), "ACTION_SELECT_TASK", key, taskSelector);
    }

    // Built once for three pages: appBuildPages gives the flood, gravity-fed and dry rows this
    // same left-hand canvas.
    GRTable* systems = addLeftColumn("SYSTEM_FLOOD_LEFT");
    systemSelector = new GRVarSelector(BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_SYSTEM"), 0));
    for (const char* key : {"SYSTEM_DRY", "SYSTEM_FLOOD", "SYSTEM_GFLOOD"}) {
        const std::string graphic = std::string("G_BUTTON_") + key;
        appAddChoiceButton(systems, key, graphic.c_str(), "ACTION_SELECT_SYSTEM", key,
                           systemSelector);
    }

    appBuildTaskSelectBanner("TASK_SELECT");
    new QVSingleTable(GRCanvas::getOrCreate("SINGLE"), 10, 10);
    new QVComp(GRCanvas::getOrCreate("COMPONENT"), 20, 20);
    new QVSafetyPage(GRCanvas::getOrCreate("SAFETY"), 10, 10);

    appBuildSystemPage("FLOOD", "sys02", "hlogp02");
    appBuildSystemPage("GFLOOD", "sys03", "hlogp03");
    appBuildSystemPage("DRY", "sys01", "hlogp01");

    new QVCompPalette(addLeftColumn("TOOLBOX"), 0, 0);

    // Written last, so that the text objects created while the pages were built are in the file
    // too. The result is not used: a failure does not stop the start.
    appWriteLanguageFile();
    return 0;
}

// ---------------------------------------------------------------------------
// Page builders
// ---------------------------------------------------------------------------

void appBuildPages()
{
    // One page with its canvases. The second canvas may be null for a page without a left-hand
    // column; resetsSystem gives the page "ACTION_RESET_SYSTEM" as its enter action.
    struct PageRow {
        const char* page;
        int type;
        const char* first;
        const char* second;
        bool resetsSystem;
    };
    static const PageRow pages[] = {
        {"PAGE_TASK_SELECT", 1, "TASK_SELECT", "TASK_SELECT_LEFT", true},
        {"PAGE_SINGLE", 3, "SINGLE", "TOOLBOX", false},
        {"PAGE_SERIES", 3, "SERIES", "TOOLBOX", false},
        {"PAGE_SAFETY", 3, "SAFETY", "TOOLBOX", false},
        {"PAGE_SYSTEM_FLOOD", 2, "SYSTEM_FLOOD", "SYSTEM_FLOOD_LEFT", true},
        {"PAGE_SYSTEM_GFLOOD", 2, "SYSTEM_GFLOOD", "SYSTEM_FLOOD_LEFT", true},
        {"PAGE_SYSTEM_DRY", 2, "SYSTEM_DRY", "SYSTEM_FLOOD_LEFT", true},
        {"PAGE_COMPONENT", 999, "COMPONENT", nullptr, false},
    };
    // Rows that repeat a canvas name share that canvas: "TOOLBOX" serves three pages, so the
    // palette is built only once.
    for (const PageRow& row : pages) {
        GRPage* page = GRPage::create(row.page, row.type, GRCanvas::getOrCreate(row.first),
                                      row.second ? GRCanvas::getOrCreate(row.second) : nullptr);
        if (row.resetsSystem) page->setEnterAction("ACTION_RESET_SYSTEM", "");
    }
    // The lookup relies on the first row of the table above; renaming that page means changing
    // both places.
    GRPage::lookup("PAGE_TASK_SELECT")->releaseScrollBars();
    // The report canvas is made here, at its first use.
    GRPage::create("PAGE_REPORT", 999, QVReportCanvas::getInstance(), nullptr);
    GRPage::setClickMode("PAGE_COMPONENT", 1);
    GRPage::setClickMode("PAGE_REPORT", 1);
}

void appBuildSystemPage(const char* kind, const char* drawing, const char* legend)
{
    // The kind ties the names together: "DRY" fills the canvas "SYSTEM_DRY" listed in
    // appBuildPages, and its lines are looked up below as "DRY." followed by the line's name.
    const std::string canvasName = std::string("SYSTEM_") + kind;
    auto* table = new GRTable(GRCanvas::getOrCreate(canvasName.c_str()), 0, 0, 1);
    table->setMargin(APP_SYSTEM_MARGIN);
    addTaskStatusStrip(table);

    auto* row = new GRHGrid(table, 0, 0);
    addDrawing(row, drawing, kind);
    addInvisibleSpacer(row, 20);
    addDrawing(row, legend, kind);
    row->setHAlign(2);
    row->setVAlign(2);

    auto* choice = new GRTable(table, 0, 0, 3);
    GRLabelRect* lineLabel = addLabel(choice, 250, "BLUE_LABEL", "TXT_LINE_NOT_SELECTED");
    // The series list table shows the selected line's text in it.
    if (QVCompListTable* series = QVCompListTable::instance()) series->addLineLabel(lineLabel);
    // The label carries one tag and the continue button two, so a change to "TUBELINE_SELECTED"
    // concerns both while "TUBELINE_OK" concerns the button alone. The three plant pages use the
    // same tag names.
    GRTag::add(BVStr("TUBELINE_SELECTED"), lineLabel);
    addInvisibleSpacer(choice, 20);
    GRLabelRect* proceed = addLabel(choice, 100, "BUTTON_LABEL", "TXT_CONTINUE");
    new GRBindingButton(proceed, BVAction::lookup("ACTION_GOTO_TASK"), "");
    GRTag::add(BVStr("TUBELINE_SELECTED"), proceed);
    GRTag::add(BVStr("TUBELINE_OK"), proceed);
    GRTag::setModeByName(BVStr("TUBELINE_OK"), 1);
    GRTag::setFashionByName(BVStr("TUBELINE_SELECTED"), 1);

    BVEnum* lines = BVEnum::lookupGlobal(BVStr("GLOBVAR.KEY_LINE"));
    BVAction* selectLine = BVAction::lookup("ACTION_SELECT_LINE");
    // Choice 0 gets no button. The loop must follow the reading of the drawing, which supplies the
    // tags; a line this plant's drawing does not name is skipped, and a missing enumeration leaves
    // the page without line buttons.
    for (int i = 1; lines && i < lines->getChoiceCount(); ++i) {
        const char* line = lines->getChoice(i);
        GRTag* tag = GRTag::lookup(BVStr((std::string(kind) + "." + line).c_str()));
        if (!tag) continue;
        auto* binding = new GRBindingButton(tag, selectLine, line);
        binding->setLabel(line);
    }
}

GRComp* appAddChoiceButton(GRTable* table, const char* key, const char* graphicName,
                           const char* actionName, const char* actionArgument,
                           GRVarSelector* selector)
{
    BVMLing* label = BVMLing::getOrCreateNamed(key);
    auto* frame = new GRFrameGroup(table, 0, 0, prop("IMAGE_BUTTON"), 0);
    auto* inner = new GRTable(frame, 0, 0, 1);
    inner->setMargin(APP_TABLE_MARGIN);
    new GRLabelRect(inner, 0, 0, APP_BUTTON_WIDTH, 20, prop("FIXED_LABEL"), label, font("14"));
    // A copy is scaled, so the named graphic keeps its size for other uses. It gets the label's
    // width of 134, which with the margin of 2 on both sides makes 138. If no graphic has the
    // name, the button shows its text only.
    if (GRComp* picture = GRNamed::copyInto(inner, BVStr(graphicName))) {
        picture->normalise();
        picture->irrevScaleToWidth(APP_BUTTON_WIDTH);
    }
    // Binding and selector both take the outer frame, so text and picture act as one button.
    auto* binding = new GRBindingButton(frame, BVAction::lookup(actionName), actionArgument);
    binding->setLabel(key);
    if (selector) selector->addComp(frame, key);
    return frame;
}

int appWriteLanguageFile()
{
    BVFil* kind = rsrcGetFile("FILE_LNX");
    if (!kind) return 0;
    // The base name is set on the file kind itself before opening, so the file's name follows the
    // language in use.
    kind->setBaseName(BVStr(BVMLing::getLanguage()));
    std::FILE* out = kind->open("w");
    if (!out) {
        bvWarning("appStart", "File could not be opened: %s", kind->getFullPath().getCValue());
        return 0;
    }
    BVMLing::writeAll(out);
    // Buffered output may reach the disk only at closing, so a full disk can show up here first.
    // That case also answers 0, although the file had been opened.
    if (kind->close() != 0) {
        bvWarning("appStart", "File could not be written: %s", kind->getFullPath().getCValue());
        return 0;
    }
    return 1;
}

void appRelease() { QVCompType::clearAll(); }

GRVarSelector* appTaskSelector() { return taskSelector; }
GRVarSelector* appSystemSelector() { return systemSelector; }
QVBase* appComponentBase() { return componentBase; }
QVListStore* appListStore() { return listStore; }

// ---------------------------------------------------------------------------
// What the shell calls
// ---------------------------------------------------------------------------

void VelomarApplication::appInitLanguageSheets() { ::appInitLanguageSheets(); }

// The leading :: selects the free function. Without it the name would find this member, which
// would call itself without end; the other forwarding members need it for the same reason.
int VelomarApplication::NON_ACTION_UPDATESIM(const char* argument) { return ::NON_ACTION_UPDATESIM(argument); }

void VelomarApplication::restoreTaskAfterLoad(int opened) { ::restoreTaskAfterLoad(opened); }

void VelomarApplication::clearAllLists()
{
    // Before appStart has made the store there is nothing to clear, and the list variable keeps
    // its value as well.
    if (!listStore) return;
    listStore->clearAll();
    if (BVVar* list = BVVar::lookupGlobal(BVStr("COMPLIST"), 0)) list->setCValue(BVStr("*"));
}

bool VelomarApplication::isComponentSelected() { return QVListStore::isComponentSelected() != 0; }

// The same name as the variable that clearAllLists resets to "*"; the two have to stay alike.
const char* VelomarApplication::projectListPath() { return "COMPLIST"; }

void VelomarApplication::appInitMenus() { ::appInitMenus(); }

int VelomarApplication::appStart(int argc, char** argv) { return ::appStart(argc, argv); }
