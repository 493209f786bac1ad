// No page shows a bare key. Every text the user sees is looked up by its key
// when it is shown; a key that has no text in the current language and no
// default shows as the key itself. The walk goes through every page of the
// started program as the user reaches it (every task, plant and line; the
// series line calculated, its palette groups, the panel of each component;
// single components and safety valves of a chosen type; the reports; the
// preferences, units, about and help pages), in every language the sheets
// offer, and looks at what each canvas draws, at the status-line text of
// every item the pointer can rest on, and at the menus, toolbar and status
// fields of the window.
#include "WorkflowSupport.h"

#include "QVReportCanvas.h"

#include "GRBinding.h"
#include "GRCanvas.h"
#include "GRPage.h"
#include "MainApp.h"
#include "ShellMenus.h"

#include "GuiDC.h"

#include "comp_type.h"
#include "list_store.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVMLing.h"
#include "BVStruct.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

// A memory context that keeps the texts drawn on it instead of drawing them.
class TextRecorder : public GuiMemoryDC {
public:
    TextRecorder(int width, int height) : GuiMemoryDC(width, height) {}
    void drawText(int /*x*/, int /*y*/, const char* text) override
    {
        if (text) texts.emplace_back(text);
    }
    std::vector<std::string> texts;
};

// Tells the texts that show a key instead of a text of its own:
//  - a registered key whose text is the key itself (neither the language
//    sheets nor the creating code gave it one);
//  - the bare name of a registered key whose text is only that name (a
//    variable described by its own name: "LOCKED" for "THESTRUCT.LOCKED");
//  - anything in the form of a key, upper-case words joined by underscores
//    or a dotted path of them ("TXT_OK", "GLOBVAR.T_EVAP"): a key drawn where
//    its text belongs, or one that was never registered.
class BareKeys {
public:
    bool isBare(const std::string& text)
    {
        if (BVMLing* ling = BVMLing::lookup(text.c_str()))
            if (text == ling->getText()) return true;
        refresh();
        return bareNames_.count(text) > 0 || std::regex_match(text, keyForm_);
    }

private:
    // The bare names, made again when texts were registered since.
    void refresh()
    {
        BVHashList<BVMLing>& registry = BVMLing::registry();
        if (registry.count() == counted_) return;
        counted_ = registry.count();
        bareNames_.clear();
        for (int i = 0; i < registry.count(); ++i) {
            BVMLing* ling = registry.getAt(i);
            const std::string key = ling->getName();
            const std::size_t dot = key.rfind('.');
            if (dot == std::string::npos) continue;
            const std::string name = key.substr(dot + 1);
            if (name == ling->getText() || name == ling->getDefaultText()) bareNames_.insert(name);
        }
    }

    std::set<std::string> bareNames_;
    int counted_ = -1;
    const std::regex keyForm_{"[A-Z][A-Z0-9]*(_[A-Z0-9]+)+|_?[A-Z][A-Z0-9_]*(\\.[A-Z][A-Z0-9_]*)+"};
};

// The walk's findings: every bare key with the places it was seen.
class RawKeyWalk {
public:
    // Every canvas of the current page drawn whole, and the status-line text
    // of every item on it.
    void look(const std::string& where)
    {
        GRPage* page = GRPage::getCurrent();
        ASSERT_NE(page, nullptr) << where;
        pagesSeen_.insert(page->getName());
        const std::string place = language_ + " " + where + " (" + page->getName() + ")";
        for (int i = 0; i < page->canvasCount(); ++i) {
            GRCanvas* canvas = page->getCanvas(i);
            canvas->layout();
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            canvas->GRGroup::getLocalBBox(x0, y0, x1, y1);
            TextRecorder dc(std::max(1, x1), std::max(1, y1));
            canvas->draw(static_cast<GuiDC*>(&dc));
            for (const std::string& text : dc.texts) check(place, text);
            GRBinding::collectForCanvas(canvas);
            for (int b = 0; b < canvas->bindingCount(); ++b) {
                GRBinding* binding = canvas->listedBinding(b);
                if (!GRBinding::isRegistered(binding)) continue;
                check(place + ", status line", binding->getStatusText());
                if (binding->getPopupAction() == BVAction::lookup("ACTION_HOTHELP"))
                    helpArguments_.insert(binding->getPopupArg());
            }
        }
        MainCmdWindow* window = shellMainWindow();
        for (int id : {STATUS_LANGUAGE_ID, STATUS_UNITS_ID, STATUS_RECALC_ID, STATUS_MODIFIED_ID})
            check(place + ", status field", window->getString(id));
    }

    // The help page of every item met so far, as its right click shows it.
    void lookAtHelp()
    {
        const std::set<std::string> arguments = helpArguments_;
        for (const std::string& argument : arguments) {
            BVAction::executeByName("ACTION_HOTHELP", argument.c_str());
            look("help on " + argument);
        }
    }

    void lookAtMenusAndToolbar()
    {
        for (MenuElement* top : MenuElement::topMenus()) {
            check(language_ + " menu bar", top->getRecord().label);
            for (MenuElement* entry : MenuElement::entriesOf(top))
                check(language_ + " menu " + top->getRecord().label, entry->getRecord().label);
        }
        for (const GuiToolItem& item : shellMainWindow()->toolItems()) {
            check(language_ + " toolbar", item.title);
            check(language_ + " toolbar tip", item.tip);
        }
    }

    // The caption and text of every dialog the log holds.
    void lookAtDialogs(const std::vector<GuiModalLogEntry>& log)
    {
        for (const GuiModalLogEntry& entry : log) {
            const std::string place = language_ + " dialog " + GuiHeadless::describe(entry.request);
            check(place, entry.request.caption);
            check(place, entry.request.text);
        }
    }

    void setLanguage(const std::string& code) { language_ = code; }
    const std::set<std::string>& pagesSeen() const { return pagesSeen_; }

    std::string report() const
    {
        std::ostringstream out;
        for (const auto& [key, places] : found_) {
            out << "\"" << key << "\" on " << *places.begin();
            if (places.size() > 1) out << " and " << places.size() - 1 << " more";
            out << "\n";
        }
        return out.str();
    }
    bool clean() const { return found_.empty(); }

private:
    void check(const std::string& place, const std::string& text)
    {
        if (bare_.isBare(text)) found_[text].insert(place);
    }

    BareKeys bare_;
    std::map<std::string, std::set<std::string>> found_;
    std::set<std::string> helpArguments_;
    std::set<std::string> pagesSeen_;
    std::string language_;
};

void fire(const char* action, const char* argument = "") { BVAction::executeByName(action, argument); }

std::vector<std::string> choicesOf(const char* path)
{
    std::vector<std::string> out;
    BVEnum* e = BVEnum::lookupGlobal(BVStr(path));
    for (int i = 0; e && i < e->getChoiceCount(); ++i) out.emplace_back(e->getChoice(i));
    return out;
}

// The lines each plant drawing offers.
const std::vector<std::pair<const char*, std::vector<const char*>>> kPlants = {
    {"SYSTEM_DRY", {"LINE_LIQUID_WITH", "LINE_SUCTION_DRY", "LINE_DISCHARGE"}},
    {"SYSTEM_FLOOD",
     {"LINE_LIQUID_WITH", "LINE_LIQUID_WITHOUT", "LINE_SUCTION_WET", "LINE_SUCTION_DRY", "LINE_DISCHARGE"}},
    {"SYSTEM_GFLOOD",
     {"LINE_LIQUID_WITH", "LINE_LIQUID_WITHOUT", "LINE_SUCTION_WET", "LINE_SUCTION_DRY", "LINE_DISCHARGE"}},
};

// The first type of each palette group that the task's column of the types
// sheet offers.
std::vector<std::string> onePerGroup(const char* column)
{
    BVList<QVCompType*> types;
    QVCompType::listTypesWithFlag(types, column);
    std::set<std::string> groups;
    std::vector<std::string> out;
    for (int i = 0; i < types.count(); ++i)
        if (types[i]->getGroup() && groups.insert(types[i]->getGroup()).second)
            out.emplace_back(types[i]->getName());
    return out;
}

// Every page of the current task's report.
void lookAtReport(RawKeyWalk& walk, const std::string& where)
{
    fire("ACTION_REPORT");
    QVReportCanvas* report = QVReportCanvas::getInstance();
    const int pages = report->pageCount();
    for (int n = 0; n < pages; ++n) {
        report->showPage(n);
        walk.look(where + " report page " + std::to_string(n + 1));
    }
}

void walkEveryPage(StartedApp& app, RawKeyWalk& walk)
{
    walk.lookAtMenusAndToolbar();
    fire("ACTION_SELECT_TASK", "TASK_NONE");
    walk.look("task page");

    // Every plant drawing with each of its lines selected, and the page of
    // the task for that line.
    for (const char* task : {"TASK_SERIES", "TASK_SINGLE"}) {
        for (const auto& [plant, lines] : kPlants) {
            const std::string where = std::string(task) + " " + plant;
            fire("ACTION_SELECT_TASK", task);
            fire("ACTION_SELECT_SYSTEM", plant);
            walk.look(where);
            for (const char* line : lines) {
                fire("ACTION_SELECT_LINE", line);
                walk.look(where + " " + line);
                fire("ACTION_GOTO_TASK");
                app.gui.tick();
                walk.look(where + " " + line);
            }
        }
    }

    // The wet suction line with a component of every palette group,
    // calculated; the palette showing each group; the panel of each
    // component; the report.
    chooseSeriesLine("LINE_SUCTION_WET");
    fire("ACTION_GOTO_TASK");
    for (const std::string& type : onePerGroup("Series")) listComponent(type.c_str());
    fire("ACTION_TOUCHSIM", "force");
    app.gui.tick();
    walk.look("series with results");
    for (const std::string& group : choicesOf("GLOBVAR.KEY_GROUP")) {
        putValue("GLOBVAR.KEY_GROUP", group.c_str());
        walk.look("palette " + group);
    }
    QVStructArr* list = QVListStore::getStructArr();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    std::vector<std::string> paths;
    for (int i = 0; i < list->count(); ++i) paths.emplace_back((*list)[i]->getName());
    for (const std::string& path : paths) {
        fire("ACTION_EDIT_MODEL", path.c_str());
        walk.look("panel of " + path);
        fire("ACTION_CANCEL_MODEL");
    }
    lookAtReport(walk, "series");

    // A single component of every palette group, and the report.
    fire("ACTION_SELECT_TASK", "TASK_SINGLE");
    fire("ACTION_SELECT_LINE", "LINE_SUCTION_WET");
    fire("ACTION_GOTO_TASK");
    for (const std::string& type : onePerGroup("Single")) {
        fire("ACTION_SET_SNGLTY", type.c_str());
        walk.look("single " + type);
    }
    for (const std::string& basis : choicesOf("SINGLEVAR.KEY_BASED")) {
        fire("ACTION_RADIO_SINGLE", basis.c_str());
        walk.look("single based on " + basis);
    }
    lookAtReport(walk, "single");

    // The safety task before and with each valve type, and the report.
    fire("ACTION_SELECT_TASK", "TASK_SAFETY");
    walk.look("safety");
    BVList<QVCompType*> valves;
    QVCompType::listTypesWithFlag(valves, "Safety");
    for (int i = 0; i < valves.count(); ++i) {
        fire("ACTION_SET_SNGLTY", valves[i]->getName());
        walk.look(std::string("safety ") + valves[i]->getName());
    }
    // Each standard and each way of giving the mass flow shows other fields.
    for (const char* path : {"SAFETY.SF_STANDARD", "SAFETY.FLAG_SF_MASS"}) {
        for (const std::string& choice : choicesOf(path)) {
            putValue(path, choice.c_str());
            walk.look(std::string("safety ") + path + " " + choice);
        }
    }
    lookAtReport(walk, "safety");

    // The shell's pages; help on every item met on the way.
    fire("ACTION_EDIT_PREFERENCES");
    walk.look("preferences");
    fire("ACTION_EDIT_UNITS");
    walk.look("units");
    fire("ACTION_ABOUT");
    walk.look("about");
    walk.lookAtHelp();

    // The dialogs of the changed project, each closed (cancel, the save
    // question of Open answered No): the save question, the file choosers,
    // the print dialog and what follows it.
    ASSERT_NE(theMainApp().isModified(), 0);
    app.gui.clearModalLog();
    app.gui.onUnscripted([](const std::string&) {});
    fire("ACTION_REPORT");
    fire("ACTION_NEW");
    app.gui.script(GuiAnswer::no);
    for (const char* action : {"ACTION_OPEN", "ACTION_SAVEAS", "ACTION_PRINT_QUORVEL", "ACTION_QUIT"}) fire(action);
    app.gui.onUnscripted([](const std::string& what) { ADD_FAILURE() << what; });
    EXPECT_FALSE(theMainApp().hasQuit());
    std::set<GuiModalKind> kinds;
    for (const GuiModalLogEntry& entry : app.gui.modalLog()) kinds.insert(entry.request.kind);
    EXPECT_EQ(kinds, (std::set<GuiModalKind>{GuiModalKind::message, GuiModalKind::openFile, GuiModalKind::saveFile,
                                             GuiModalKind::printSetup}));
    walk.lookAtDialogs(app.gui.modalLog());
}

} // namespace

TEST(RawKeys, NoPageShowsABareKeyInAnyLanguage)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        app.gui.tick();
        std::vector<std::string> languages;
        for (int i = 0; i < BVMLing::languages().count(); ++i)
            languages.emplace_back(BVMLing::languages().getAt(i)->getCValue());
        ASSERT_FALSE(languages.empty());
        for (const std::string& language : languages) {
            SCOPED_TRACE(language);
            if (language != BVMLing::getLanguage()) fire("ACTION_SETLANGUAGE", language.c_str());
            ASSERT_EQ(std::string(BVMLing::getLanguage()), language);
            RawKeyWalk walk;
            walk.setLanguage(language);
            walkEveryPage(app, walk);
            EXPECT_EQ(walk.pagesSeen(),
                      (std::set<std::string>{"PAGE_TASK_SELECT", "PAGE_SYSTEM_DRY", "PAGE_SYSTEM_FLOOD",
                                             "PAGE_SYSTEM_GFLOOD", "PAGE_SERIES", "PAGE_SINGLE", "PAGE_SAFETY",
                                             "PAGE_COMPONENT", "PAGE_REPORT", "PAGE_PREFERENCES", "PAGE_UNITS",
                                             "PAGE_ABOUT", "PAGE_HELP"}));
            EXPECT_TRUE(walk.clean()) << walk.report();
        }
    });
}

// What the walk takes for a bare key, and what it does not.
TEST(RawKeys, TellsAKeyFromAText)
{
    runIsolated([] {
        BVMLing::text("ZZ_SHOWN_AS_ITSELF", nullptr);      // registered with no text of its own
        new BVMLing("ZZSTRUCT.ZZBARE", "ZZBARE");           // described by its own name
        BVMLing::getOrCreate("zz lower", nullptr);          // a key that is no key's form
        const struct {
            const char* text;
            bool bare;
        } cases[] = {
            {"ZZ_SHOWN_AS_ITSELF", true},
            {"ZZBARE", true},
            {"zz lower", true},
            {"TXT_OK", true},            // registered, but drawn as its key
            {"GLOBVAR.T_EVAP", true},    // a variable's path
            {"_BRIV.PRJ_INFO", true},
            {"TXT_NEVER_REGISTERED", true},
            {"Ok", false},
            {"Evap.temp", false},
            {"R717", false},
            {"DN25", false},
            {"TUW straight", false},
            {"bar(g)", false},
            {"Unnamed.zel", false},
            {"", false},
        };
        BareKeys bare;
        for (const auto& c : cases) EXPECT_EQ(bare.isBare(c.text), c.bare) << c.text;
    });
}
