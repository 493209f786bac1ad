#include "ProjectFiles.h"

#include "InstanceFile.h"
#include "MainApp.h"
#include "ShellApplication.h"
#include "ShellPageServices.h"
#include "ShellPrompts.h"

#include "GuiModal.h"

#include "BVAction.h"
#include "BVFil.h"
#include "BVMLing.h"
#include "BVShell.h"
#include "BVVar.h"

#include <cctype>

namespace {

const char* unnamed() { return BVMLing::text("TXT_UNNAMED", nullptr); }

BVFil* projectKind() { return rsrcGetFile("FILE_INP"); }

std::string projectPath() { return projectKind()->getFullPath().getCValue(); }

// The unnamed project: nothing of its own is on disk yet.
void makeUnnamed()
{
    BVFil::setProjectName(BVStr(unnamed()));
    theMainApp().setProjectTitle("No project");
}

// The open-file or save-file dialog for a project; the chosen path, "" when
// cancelled.
std::string askProjectPath(GuiModalKind kind, const char* promptKey, const char* promptDefault)
{
    GuiModalRequest request;
    request.kind = kind;
    request.caption = "File Select";
    request.text = BVMLing::text(promptKey, promptDefault);
    request.filters = {std::string("*") + projectKind()->getExtension().getCValue()};
    const GuiModalAnswer answer = guiRunModal(request);
    return answer.answer == GuiAnswer::ok ? answer.path : std::string();
}

std::string lowerCase(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

DialogPath splitDialogPath(const std::string& path)
{
    DialogPath parts;
    const std::size_t slash = path.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    parts.directory = path.substr(0, start);
    const std::string file = path.substr(start);
    const std::size_t dot = file.find('.');
    parts.name = file.substr(0, dot);
    if (dot != std::string::npos) parts.extension = file.substr(dot);
    return parts;
}

int saveInputFile()
{
    if (!writeInstanceFile("FILE_INP", BVVar::getGlobalScope(), 0, true)) return 0;
    theMainApp().setModified(0);
    return 1;
}

int shellSaveWithDialog(const char* /*argument*/)
{
    if (!theMainApp().isModified()) return 1;
    switch (shellAskWantSave()) {
    case GuiAnswer::yes:
        // Only a project that was saved may be closed or replaced.
        if (BVAction::executeByName("ACTION_SAVE", "") != 1) return 0;
        theMainApp().setModified(1);
        return 1;
    case GuiAnswer::no:
        return 1;
    default:
        return 0;
    }
}

int shellSave(const char* /*argument*/)
{
    theMainApp().setModified(1);
    if (BVFil::getProjectName() != BVStr(unnamed())) return saveInputFile();
    return BVAction::executeByName("ACTION_SAVEAS", "") == 1 ? 1 : 0;
}

int shellSaveAs(const char* /*argument*/)
{
    const std::string chosen = askProjectPath(GuiModalKind::saveFile, "TXT_SAVE_AS", "Save File As");
    const DialogPath parts = splitDialogPath(chosen);
    if (parts.name.empty()) return 0;
    const std::string wanted = projectKind()->getExtension().getCValue();
    const std::string extension = parts.extension.empty() ? wanted : lowerCase(parts.extension);
    if (extension != wanted) {
        rsrcNotice("%s", BVMLing::text("TXT_WRONGEXTENSION", "Extension must be \".zel\"..."));
        return 0;
    }

    // A save that fails leaves the project where it was.
    const BVStr previousName = BVFil::getProjectName();
    const BVStr previousDirectory = BVFil::directoryOfKind(3);
    const std::string previousTitle = theMainApp().getProjectTitle();
    BVFil::setProjectName(BVStr(parts.name.c_str()));
    BVFil::setDirectory(3, BVStr(parts.directory.c_str()));
    theMainApp().setProjectTitle(projectPath().c_str());
    if (saveInputFile()) return 1;
    BVFil::setProjectName(previousName);
    BVFil::setDirectory(3, previousDirectory);
    theMainApp().setProjectTitle(previousTitle.c_str());
    return 0;
}

int shellClose(const char* /*argument*/)
{
    if (BVAction::executeByName("ACTION_SAVE_WITH_DIALOG", "") != 1) return 0;
    shellApplication()->clearAllLists();
    const std::string unnamedText = unnamed();
    const struct {
        const char* path;
        const char* value;
    } resets[] = {
        {"GLOBVAR.KEY_TASK", "TASK_NONE"},    {"GLOBVAR.KEY_SYSTEM", "SYSTEM_FLOOD"},
        {"GLOBVAR.KEY_LINE", "LINE_NONE"},    {"_BRIV.INFO", ""},
        {"_BRIV.PRJ_INFO", ""},               {"_BRIV.PROJECT", unnamedText.c_str()},
        {"_BRIV.FILE", unnamedText.c_str()},
    };
    for (const auto& reset : resets)
        if (BVVar* variable = BVVar::lookupGlobal(BVStr(reset.path), 1))
            variable->setCValue(BVStr(reset.value));
    // Saving now must not overwrite the closed project's file.
    makeUnnamed();
    shellPageServices()->showPage("PAGE_TASK_SELECT", 0);
    return 1;
}

int shellNew(const char* /*argument*/)
{
    if (BVAction::executeByName("ACTION_CLOSE", "") != 1) return 0;
    BVFil::setProjectName(BVStr(unnamed()));
    readInstanceFile("FILE_TPL");
    shellPageServices()->redraw(1);
    shellApplication()->restoreTaskAfterLoad();
    theMainApp().setModified(0);
    theMainApp().setProjectTitle(projectPath().c_str());
    return 1;
}

int shellOpen(const char* /*argument*/)
{
    if (BVAction::executeByName("ACTION_CLOSE", "") != 1) return 0;
    const std::string chosen = askProjectPath(GuiModalKind::openFile, "TXT_FILEOPEN", "Open file");
    const DialogPath parts = splitDialogPath(chosen);
    if (parts.name.empty()) {
        shellPageServices()->redraw(1);
        return 0;
    }
    // The file read is always the project file of that name: ".zel".
    const BVStr previousDirectory = BVFil::directoryOfKind(3);
    BVFil::setProjectName(BVStr(parts.name.c_str()));
    BVFil::setDirectory(3, BVStr(parts.directory.c_str()));
    if (!readInstanceFile("FILE_INP")) {
        const std::string path = projectPath();
        BVFil::setProjectName(BVStr(unnamed()));
        BVFil::setDirectory(3, previousDirectory);
        rsrcNotice("Could not open file: %s", path.c_str());
        shellPageServices()->redraw(1);
        return 0;
    }
    shellPageServices()->redraw(1);
    shellApplication()->restoreTaskAfterLoad();
    theMainApp().setModified(0);
    theMainApp().setProjectTitle(projectPath().c_str());
    return 1;
}
