// The shell's page actions: choosing a page, going back, the units,
// preferences and help pages, and the redraws after a changed preference.
#include "ShellResources.h"

#include "GRCanvas.h"
#include "GRPage.h"
#include "MainApp.h"
#include "ShellPageServices.h"

#include "GRNamed.h"
#include "GRTable.h"
#include "GRText.h"
#include "GRTextObject.h"
#include "UIProp.h"
#include "UIStyle.h"

#include "BVAction.h"
#include "BVLogicalPage.h"
#include "BVMLing.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVUnitSystem.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "BVVarTypeDouble.h"

#include <cstring>
#include <string>

namespace {

const char* orEmpty(const char* text) { return text ? text : ""; }

// Space around each label and field of the units and preferences tables, so
// that neighbouring texts never touch.
constexpr int FIELD_MARGIN = 3;

// --- The units page ----------------------------------------------------------

// A grid table of the unit systems: one column for the series' names and one
// per system, headed by the systems' names.
GRTable* newUnitGrid(GRGroup* parent, BVStruct* units)
{
    const int systems = units->getFieldCount();
    auto* grid = new GRTable(parent, 0, 0, systems + 1);
    grid->setMargin(FIELD_MARGIN);
    grAddText(grid, "", nullptr);
    for (int s = 0; s < systems; ++s)
        grAddLingText(grid, BVMLing::lookup(units->getFieldAt(s)->getShortName()), nullptr);
    return grid;
}

// The unit of every series in every unit system, in two grid tables side by
// side: the first holds half the series (rounded down), the second the rest.
void addUnitGrids(GRGroup* parent)
{
    BVStruct* units = BVStruct::lookupGlobal(BVStr("_UNIT"));
    BVStruct* first = units && units->getFieldCount() > 0 ? BVStruct::cast(units->getFieldAt(0)) : nullptr;
    if (!first) return;
    const int series = first->getFieldCount();
    const int systems = units->getFieldCount();
    GRTable* grid = newUnitGrid(parent, units);
    for (int row = 0; row < series; ++row) {
        const char* name = first->getFieldAt(row)->getShortName();
        grAddLingText(grid, BVMLing::lookup(name), nullptr);
        for (int s = 0; s < systems; ++s) {
            BVStruct* system = BVStruct::cast(units->getFieldAt(s));
            BVVar* unit = system ? system->lookupField(BVStr(name), 0) : nullptr;
            // A system without the series keeps its column with an empty cell.
            if (unit)
                grAddVarEdit(grid, unit);
            else
                grAddText(grid, "", nullptr);
        }
        if (row + 1 == series / 2) grid = newUnitGrid(parent, units);
    }
}

// --- The help page -----------------------------------------------------------

GRTable* helpContent = nullptr;  // the content of the last call, on "HELP"

void addHelpLine(GRGroup* parent, const char* text)
{
    GRText* line = grAddText(parent, text, UIFont::lookup(BVStr("FIXED")));
    line->setStyle(UIProp::lookup("HELP_LABEL"));
}

bool startsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The lines of each status word: the line that begins with the word and
// the continuation lines after it (their "-" shown as a blank), an empty
// line before every word but the first.
void addStatusLines(GRGroup* parent, const BVList<BVStr>& lines, const char* words)
{
    BVList<BVStr> keys;
    keys.splitWords(words);
    for (int w = 0; w < keys.count(); ++w) {
        const char* key = keys[w].getCValue();
        bool matching = false;
        for (int i = 0; i < lines.count(); ++i) {
            const char* line = lines[i].getCValue();
            if (startsWith(line, key)) {
                if (w > 0) addHelpLine(parent, "");
                addHelpLine(parent, line);
                matching = true;
            } else if (matching && line[0] == '-') {
                addHelpLine(parent, (std::string(" ") + (line + 1)).c_str());
            } else if (matching) {
                break;
            }
        }
    }
}

// Texts take another size with the font size and another length with the
// language: every canvas lays its tree out again before it is next drawn,
// so that no text runs into its neighbour.
void relayoutCanvases()
{
    BVHashList<GRCanvas>& canvases = GRCanvas::getRegistry();
    for (int i = 0; i < canvases.count(); ++i) canvases.getAt(i)->invalidate();
}

} // namespace

int shellPageSelect(const char* pageName)
{
    GRPage::showPage(orEmpty(pageName), 1);
    return 0;
}

int rsrcAbout(const char* /*argument*/)
{
    BVAction::executeByName("ACTION_PAGESELECT", "PAGE_ABOUT");
    return 0;
}

int rsrcBack(const char* /*argument*/)
{
    for (;;) {
        GRPage* left = GRPage::getCurrent();
        // An empty history goes nowhere; without this check a page of the
        // same type as the one shown would be gone back to for ever.
        if (!left || BVLogicalPage::historyCount() == 0) break;
        const int type = left->getType();
        BVLogicalPage::goBack();
        GRPage* shown = GRPage::getCurrent();
        if (left->getClickMode() != 0 || type <= 0 || type == 999 || !shown || shown->getType() != type)
            break;
    }
    // After a fatal error the program ends, through the exit sequence so that
    // the preferences are written and unsaved work is asked for.
    if (theMainApp().isFatal()) theMainApp().exit();
    return 0;
}

int rsrcEditUnits(const char* /*argument*/)
{
    static GRTable* outer = nullptr;
    // OK returns to the page the units page was opened from this time (the
    // units page itself, asked for again, keeps the page it came from).
    static std::string* returnPage = new std::string;
    GRPage* current = GRPage::getCurrent();
    if (current && std::strcmp(current->getName(), "PAGE_UNITS") != 0) *returnPage = current->getName();
    GRCanvas* canvas = GRCanvas::lookup("UNITS");
    if (!outer && canvas) {
        outer = new GRTable(canvas, 50, 50, 1);
        auto* choice = new GRTable(outer, 0, 0, 2);
        BVVar* system = BVVar::lookupGlobal(BVStr("_PREF.UNITSYSTEM"), 1);
        if (system) {
            grAddVarLabel(choice, system, nullptr);
            grAddVarEdit(choice, system);
        }
        addUnitGrids(new GRTable(outer, 0, 0, 2));
    } else if (outer) {
        delete outer->getComp(outer->count() - 1);  // the OK button of the last opening
    }
    if (outer) grAddOkCancel(outer, "ACTION_PAGESELECT", returnPage->c_str(), nullptr, nullptr, 100, 20);
    GRPage::showPage("PAGE_UNITS", 0);
    return 0;
}

int shellEditPreferences(const char* /*argument*/)
{
    static bool built = false;
    GRCanvas* canvas = GRCanvas::lookup("PREFERENCES");
    BVStruct* preferences = BVStruct::lookupGlobal(BVStr("_PREF"));
    if (!built && canvas && preferences) {
        built = true;
        auto* outer = new GRTable(canvas, 50, 50, 1);
        auto* rows = new GRTable(outer, 0, 0, 3);
        rows->setMargin(FIELD_MARGIN);
        for (int i = 0; i < preferences->getFieldCount(); ++i) {
            BVVar* preference = preferences->getFieldAt(i);
            if (std::strcmp(preference->getName(), "_PREF.UNITSYSTEM") == 0) continue;
            if (preference->getFlags() == 0) continue;
            grAddVarLabel(rows, preference, nullptr);
            grAddVarEdit(rows, preference);
            grAddVarUnit(rows, preference, nullptr);
        }
        rows->layout();
        grAddSpacer(outer, 5);
        grAddLingText(outer,
                      BVMLing::getOrCreate("TXT_MAYNEEDRESTART",
                                           "The program may need restart before all changes are reflected"),
                      nullptr);
        grAddOkCancel(outer, "ACTION_BACK", "", nullptr, nullptr, 200, 20);
    }
    GRPage::showPage("PAGE_PREFERENCES", 0);
    return 0;
}

int shellHotHelp(const char* argument)
{
    GRCanvas* canvas = GRCanvas::lookup("HELP");
    if (!canvas) return 0;
    delete helpContent;
    helpContent = new GRTable(canvas, 20, 20, 1);
    UIProp* helpStyle = UIProp::lookup("HELP_LABEL");
    auto* frame = new GRFrameGroup(helpContent, 0, 0, helpStyle, 0);
    frame->setMargin(10);
    auto* inner = new GRTable(frame, 0, 0, 1);

    const std::string whole = orEmpty(argument);
    const std::size_t equals = whole.find('=');
    const std::string name = whole.substr(0, equals);
    const std::string words = equals == std::string::npos ? "" : whole.substr(equals + 1);

    BVMLing* text = BVMLing::lookupOrNoInfo(name.c_str());
    auto* title = new GRText(inner, 0, 0, grNewLingText(text, UIFont::lookup(BVStr("H1"))));
    title->setStyle(helpStyle);
    grAddSpacer(inner, 4);
    const BVList<BVStr>& lines = text->getHelpLines();
    if (name == "THESTRUCT.STATUS") {
        addStatusLines(inner, lines, words.c_str());
    } else {
        for (int i = 0; i < lines.count(); ++i) addHelpLine(inner, lines[i].getCValue());
    }
    new GRTextOrnamented(helpContent, 0, 0, UIProp::lookup("NORMAL"),
                         grNewLingText(BVMLing::getOrCreate("TXT_CLICKANYWHERE", "Click anywhere to return"),
                                       nullptr));
    GRPage::showPage("PAGE_HELP", 0);
    return 0;
}

int shellRefresh(const char* /*argument*/)
{
    shellPageServices()->redraw(1);
    return 0;
}

int shellUnitSystem(const char* /*argument*/)
{
    BVVarTypeDouble::updateUnits();
    if (MainCmdWindow* window = shellMainWindow()) {
        BVUnitSystem* system = BVUnitSystem::getCurrent();
        window->setString(STATUS_UNITS_ID, system ? BVMLing::textOrId(system->getName()) : "");
    }
    shellPageServices()->redraw(1);
    return 0;
}

int shellSetLanguage(const char* code)
{
    // While the program starts, the set-up itself sets the language of the
    // preferences once they are read: its texts are not read twice.
    if (!theMainApp().isStarted()) return 0;
    if (!shellRefusesLanguage(code, nullptr)) BVMLing::setLanguage(code);
    relayoutCanvases();
    shellPageServices()->redraw(1);
    return 0;
}

bool shellRefusesLanguage(const char* code, const char* source)
{
    if (!code || BVMLing::offersLanguage(code) || !BVMLing::offersLanguage(BVMLing::getLanguage()))
        return false;
    // The code may be the text of _PREF.LANGUAGE, which is set below.
    const std::string refused = code;
    const std::string current = BVMLing::getLanguage();
    if (source)
        rsrcNotice("The language %s named in %s is not available: the program goes on in %s.",
                   refused.c_str(), source, current.c_str());
    else
        rsrcNotice("The language %s is not available: the program goes on in %s.", refused.c_str(),
                   current.c_str());
    if (BVVar* preference = BVVar::lookupGlobal(BVStr("_PREF.LANGUAGE"), 0))
        preference->setCValueNoAction(BVStr(current.c_str()));
    return true;
}

void shellSetBaseFontSize(const char* size)
{
    int status = 0;
    int points = utilStrToInt(orEmpty(size), status);
    if (points < 1 || points > 100) points = 12;
    UIFont::setBaseSize(points);
}

int shellChangeFont(const char* size)
{
    shellSetBaseFontSize(size);
    relayoutCanvases();
    shellPageServices()->redraw(1);
    return 0;
}
