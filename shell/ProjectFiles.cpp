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

// Where the project file lies: its name, its directory and the window's
// title that shows it.
struct ProjectPlace {
    BVStr name;
    BVStr directory;
    std::string title;

    static ProjectPlace current()
    {
        return {BVFil::getProjectName(), BVFil::directoryOfKind(3), theMainApp().getProjectTitle()};
    }
    // Makes the place the project's; an empty title leaves the title.
    void enter() const
    {
        BVFil::setProjectName(name);
        BVFil::setDirectory(3, directory);
        if (!title.empty()) theMainApp().setProjectTitle(title.c_str());
    }
};

// Closing without a question: the lists emptied (every component destroyed),
// the selections and the project data reset, the project unnamed, so that
// saving now cannot overwrite the closed project's file, and the task page
// shown. A project opened next is read onto that page: one without a task
// stays there, instead of on a page of the project before, whose Continue
// would lead to no page.
void closeProject()
{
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
    makeUnnamed();
    shellPageServices()->showPage("PAGE_TASK_SELECT", 0);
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
    // The file written holds its own name: the project record's name and
    // file follow the project (as the report brings them up to date).
    // A save that fails is told and leaves everything to the user: the old
    // file, the record, the mark, the program running.
    const int modified = theMainApp().isModified();
    const std::string name = BVFil::getProjectName().getCValue();
    const std::string fileName = name + projectKind()->getExtension().getCValue();
    struct Named {
        const char* path;
        std::string value;
        std::string before;
    } named[] = {{"_BRIV.PROJECT", name, ""}, {"_BRIV.FILE", fileName, ""}};
    for (Named& entry : named)
        if (BVVar* variable = BVVar::lookupGlobal(BVStr(entry.path), 0)) {
            entry.before = variable->getCValue();
            variable->setCValue(BVStr(entry.value.c_str()));
        }
    if (!writeInstanceFile("FILE_INP", BVVar::getGlobalScope(), 0, false)) {
        for (const Named& entry : named)
            if (BVVar* variable = BVVar::lookupGlobal(BVStr(entry.path), 0))
                variable->setCValue(BVStr(entry.before.c_str()));
        theMainApp().setModified(modified);
        return 0;
    }
    theMainApp().setModified(0);
    return 1;
}

int shellSaveWithDialog(const char* /*argument*/)
{
    if (!theMainApp().isModified()) return 1;
    switch (shellAskWantSave()) {
    case GuiAnswer::yes:
        // Only a project that was saved may be closed or replaced.
        return BVAction::executeByName("ACTION_SAVE", "") == 1 ? 1 : 0;
    case GuiAnswer::no:
        return 1;
    default:
        return 0;
    }
}

int shellSave(const char* /*argument*/)
{
    // A save that does not happen (a cancelled name, a failure) leaves the
    // mark as it was.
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
    const ProjectPlace previous = ProjectPlace::current();
    ProjectPlace{BVStr(parts.name.c_str()), BVStr(parts.directory.c_str()), ""}.enter();
    theMainApp().setProjectTitle(projectPath().c_str());
    if (saveInputFile()) return 1;
    previous.enter();
    return 0;
}

int shellClose(const char* /*argument*/)
{
    if (BVAction::executeByName("ACTION_SAVE_WITH_DIALOG", "") != 1) return 0;
    closeProject();
    return 1;
}

int shellNew(const char* /*argument*/)
{
    if (BVAction::executeByName("ACTION_CLOSE", "") != 1) return 0;
    BVFil::setProjectName(BVStr(unnamed()));
    readInstanceFile("FILE_TPL");
    shellPageServices()->redraw(1);
    shellApplication()->restoreTaskAfterLoad(0);
    theMainApp().setModified(0);
    // The title stays the closed project's "No project", as at the start:
    // the new project has no file until it is saved.
    return 1;
}

int shellOpen(const char* /*argument*/)
{
    if (BVAction::executeByName("ACTION_SAVE_WITH_DIALOG", "") != 1) return 0;
    const std::string chosen = askProjectPath(GuiModalKind::openFile, "TXT_FILEOPEN", "Open file");
    const DialogPath parts = splitDialogPath(chosen);
    if (parts.name.empty()) return 0;

    // The file read is always the project file of that name: ".zel". The
    // project open now stays as it is until that file has been read whole
    // and holds a project.
    const ProjectPlace previous = ProjectPlace::current();
    ProjectPlace{BVStr(parts.name.c_str()), BVStr(parts.directory.c_str()), ""}.enter();
    const std::string path = projectPath();
    std::string text;
    std::string reason;
    if (const char* read = projectKind()->readText()) {
        text = read;
        if (text.empty())
            reason = "the file is empty";
        else if (instanceLineCount(text) == 0)
            reason = "the file holds no project";
        else {
            // A file that ends before all a saved project holds would open
            // as a part of it, or give components without their data.
            const std::string where = instanceTextCutShort(text, shellApplication()->projectListPath());
            if (!where.empty()) reason = "the file is cut short (" + where + ")";
        }
    } else {
        reason = projectKind()->lastError();
        if (reason.empty()) reason = "the file cannot be read";
    }
    if (!reason.empty()) {
        previous.enter();
        rsrcNotice("Could not open %s: %s", path.c_str(), reason.c_str());
        return 0;
    }

    closeProject();
    ProjectPlace{BVStr(parts.name.c_str()), BVStr(parts.directory.c_str()), ""}.enter();
    InstanceReading reading(path);
    reading.apply(text);
    reading.finish();
    const std::string refused = reading.refusedText();
    if (!refused.empty()) rsrcNotice("%s", refused.c_str());
    shellPageServices()->redraw(1);
    shellApplication()->restoreTaskAfterLoad(1);
    // Unchanged while the project is as its file holds it: whatever the
    // program itself has made different counts as a change.
    theMainApp().setModified(projectText() != text ? 1 : 0);
    theMainApp().setProjectTitle(path.c_str());
    return 1;
}
