#include "ShellStart.h"

#include "GRBinding.h"
#include "GRComp.h"
#include "GRServices.h"
#include "MainApp.h"
#include "ShellApplication.h"
#include "ShellFileServices.h"
#include "ShellPageServices.h"
#include "ShellPrompts.h"
#include "ShellResources.h"
#include "UIProp.h"

#include "GuiDC.h"

#include "app_actions.h"
#include "app_structs.h"
#include "comp_db.h"

#include "BVEnum.h"
#include "BVFil.h"
#include "BVMLing.h"
#include "BVObject.h"
#include "BVShell.h"
#include "BVUnitSeries.h"
#include "BVUnitSystem.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "BVVarType.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef VELOMAR_DATA_DIR
#define VELOMAR_DATA_DIR "data"
#endif

const int debugEcho = bvDebugFlagFromEnvironment();

int shellDrawingEnabled = 0;

void shellEnableDrawing()
{
    shellDrawingEnabled = 1;
    shellPageServices()->redraw(1);
}

// ---------------------------------------------------------------------------
// Directories
// ---------------------------------------------------------------------------

namespace {

std::string homeDirectory()
{
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()))
        if (user->pw_dir && *user->pw_dir) return user->pw_dir;
    return "";
}

// Makes the directory and its missing parents; true when it exists.
bool makeDirectories(const std::string& path)
{
    std::string partial;
    std::size_t from = 0;
    while (from <= path.size()) {
        std::size_t slash = path.find('/', from);
        if (slash == std::string::npos) slash = path.size();
        partial = path.substr(0, slash);
        if (!partial.empty() && ::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
        from = slash + 1;
    }
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::string shellProgramDirectory()
{
    std::string base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const std::string home = homeDirectory();
        if (home.empty()) return "";
        base = home + "/.local/share";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/velomar/program/";
}

int shellPrepareDirectories()
{
    const std::string program = shellProgramDirectory();
    if (program.empty()) {
        std::fputs("velomar: cannot tell the home directory (HOME is not set)\n", stderr);
        return 1;
    }
    const std::string velomar = program.substr(0, program.size() - std::strlen("program/"));
    for (const std::string& directory : {program, velomar + "projects/"}) {
        if (!makeDirectories(directory.substr(0, directory.size() - 1))) {
            std::fprintf(stderr, "velomar: cannot make the directory %s: %s\n", directory.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    if (::chdir(program.c_str()) != 0) {
        std::fprintf(stderr, "velomar: cannot enter the directory %s: %s\n", program.c_str(),
                     std::strerror(errno));
        return 1;
    }
    BVFil::setShippedDirectory(VELOMAR_DATA_DIR);
    return 0;
}

// ---------------------------------------------------------------------------
// Entry and set-up
// ---------------------------------------------------------------------------

int AppMain(int argc, char** argv)
{
    if (shellPrepareDirectories() != 0) return 1;
    bvOpenDebugStream();
    utilMilestoneInit();
    return AppSetup(argc, argv);
}

namespace {

// The unit-system table: the user's unit preferences when the file holds
// anything, else the shipped database file "units".
void readUnitSystems()
{
    BVFil* kind = BVFil::lookup(BVStr("FILE_PRU"));
    if (!kind || kind->countChars() < 1) {
        kind = BVFil::lookup(BVStr("FILE_DBA"));
        if (kind) kind->setBaseName("units");
    }
    if (kind) BVUnitSystem::readFromFile(kind);
}

// A language the sheets do not offer (a damaged or older preference file)
// is said once, and the program goes on in the default language.
void setLanguageFromPreferences()
{
    BVVar* language = BVVar::lookupGlobal(BVStr("_PREF.LANGUAGE"), 0);
    const char* code = language ? language->getCValue() : nullptr;
    if (shellRefusesLanguage(code, rsrcGetFile("FILE_PRF")->getFullPath().getCValue())) code = nullptr;
    BVMLing::setLanguage(code);
    BVMLing::fillLanguageEnum();
}

// The font-size preference fires its change action only when it differs
// from the default, so the set-up applies it itself: what is drawn is what
// the preferences page shows, from the first start on.
void setFontFromPreferences()
{
    BVVar* size = BVVar::lookupGlobal(BVStr("_PREF.FONT"), 0);
    shellSetBaseFontSize(size ? size->getCValue() : nullptr);
}

// Pane and page buffer draw on white with the filled brush.
void paintPaneWhite(MainCmdWindow* window)
{
    GuiDC* dc = window->getCanvasPane()->getDC();
    if (UIColor* white = UIColor::lookup(BVStr("WHITE"))) dc->setBackgroundColor(white->getGuiColor());
    if (UIBrush* filled = UIBrush::lookup(BVStr("FILLED"))) dc->setBrush(*filled);
}

} // namespace

int AppSetup(int argc, char** argv)
{
    MainApp& app = theMainApp();
    bvSetShell(&theMainShell());
    qvSetAppDataBase(app.getDataBase());
    ShellApplication* application = shellApplication();
    ShellPageServices* pages = shellPageServices();

    // Every step may rely on all above it. A step that ends the program
    // ("Exit now?" answered Yes) ends the set-up too.
    const auto ended = [&app] { return app.hasQuit(); };

    BVVarType::createBuiltinTypes();
    BVVar::createGlobalScope();
    uiCreateDefaultStyles();
    grInstallServices();
    shellInstallBindingHooks();
    rsrcInitActionsAndFiles();
    application->appInitLanguageSheets();
    appInitActions();
    if (ended()) return 1;
    BVUnitSeries::createBuiltinSeries();
    appInitVarTypes();
    appInitStructs();
    shellDefineStructs();
    if (ended()) return 1;
    readUnitSystems();
    appUnitsLoaded();
    shellFileServices()->readPreferences();
    if (ended()) return 1;
    setLanguageFromPreferences();
    setFontFromPreferences();
    BVFil::setProjectName(BVStr(BVMLing::text("TXT_UNNAMED", nullptr)));
    application->appInitMenus();
    if (ended()) return 1;

    auto* window = static_cast<MainCmdWindow*>(app.newAppWindow(nullptr, "No project", 1000, 700));
    app.setMainWindow(window);
    rsrcSetStatus("");
    paintPaneWhite(window);
    pages->createBuffer(1400, 1200);
    GRComp::pushDefaultStyle();
    pages->createPages();
    if (ended()) return 1;

    const int result = application->appStart(argc, argv);
    if (ended()) return 1;
    app.setModified(0);
    app.markStarted();
    shellEnableDrawing();
    rsrcSetStatus("");
    AppTimer::create();
    return result;
}

int shellExitStatus(int kitResult) { return kitResult != 0 ? kitResult : theMainApp().exitStatus(); }
