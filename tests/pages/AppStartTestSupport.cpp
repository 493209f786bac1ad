/*
 * Runs the program's entry against a headless GUI, then clicks on and captures its pages.
 * StartedApp's constructor sets the data home and installs the application before start() hands
 * AppMain to the kit. The drawing helpers return new images that the caller owns, or null when
 * there is nothing to draw from.
 */
#include "AppStartTestSupport.h"

#include "GRCanvas.h"
#include "GRPage.h"
#include "ShellStart.h"

#include "GuiApp.h"
#include "GuiDC.h"

#include <cstdlib>
#include <filesystem>

StartedApp::StartedApp() : gui(*new GuiHeadless)
{
    ::setenv("XDG_DATA_HOME", (home_.path() + "/data").c_str(), 1);
    gui.onUnscripted([](const std::string& what) { ADD_FAILURE() << what; });
    shellSetApplication(&application);
}

// The application is a member, so the shell drops its pointer before it is destroyed.
StartedApp::~StartedApp() { shellSetApplication(nullptr); }

int StartedApp::start()
{
    if (!std::filesystem::exists(programDirectory() + "briv.prf")) gui.script(GuiAnswer::ok);
    std::vector<std::string> words = {"velomar"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    const int result = guiRunApplication(1, argv.data(), AppMain);
    output_ = testing::internal::GetCapturedStdout();
    // Kept before the clear, so modalLog() afterwards holds only later dialogs.
    startDialogs_ = gui.modalLog();
    gui.clearModalLog();
    return result;
}

void clickOnCanvas(GuiHeadless& gui, GRCanvas* canvas, int x, int y)
{
    // Changes x and y in place: view point 30 in a viewport starting at 200 is clicked at 230.
    canvas->canvasToView(x, y);
    const GRBBox& view = canvas->getViewport();
    gui.move(x + view.x0, y + view.y0);
    gui.press(x + view.x0, y + view.y0, 1);
    gui.release(x + view.x0, y + view.y0, 1);
}

void clickOnMiddle(GuiHeadless& gui, GRCanvas* canvas, GRComp* comp)
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // A failure returns from this function only; the calling test goes on without the click.
    ASSERT_TRUE(comp->getAbsBBox(x0, y0, x1, y1));
    clickOnCanvas(gui, canvas, (x0 + x1) / 2, (y0 + y1) / 2);
}

GuiMemoryDC* drawCanvas(const char* name, int margin)
{
    GRCanvas* canvas = GRCanvas::lookup(name);
    if (!canvas) return nullptr;
    canvas->layout();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    canvas->GRGroup::getLocalBBox(x0, y0, x1, y1);
    // Measured from the origin, not x0: content from 5 to 200 with margin 10 gives width 210.
    auto* dc = new GuiMemoryDC(x1 + margin, y1 + margin);
    dc->setBackgroundColor(GuiColor(255, 255, 255));
    dc->clear();
    canvas->draw(static_cast<GuiDC*>(dc));
    return dc;
}

GuiMemoryDC* drawCurrentPage()
{
    // Redrawn first, so the copy holds the page's present state.
    GRPage::redraw(1);
    GuiDC* screen = GRPage::getScreenDC();
    if (!screen) return nullptr;
    auto* dc = new GuiMemoryDC(screen->width(), screen->height());
    dc->copyFrom(*screen, 0, 0, screen->width(), screen->height(), 0, 0);
    return dc;
}

std::string errorLog() { return readFile("briv.err"); }
