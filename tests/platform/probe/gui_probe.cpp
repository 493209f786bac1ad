// A small program on the GTK window layer for the end-to-end test: a menu,
// a toolbar, four status fields and a pane that logs every event on
// standard output, one line each. Keys: F2 asks a Yes/No/Cancel question,
// F3 quits, F4 prints a page, F5
// runs a long handler that shows its drawing first, F6 asks for a file name.
#include "GuiApp.h"
#include "GuiCanvasPane.h"
#include "GuiCmdWindow.h"
#include "GuiDC.h"
#include "GuiGtk.h"
#include "GuiKeys.h"
#include "GuiModal.h"
#include "GuiPaint.h"
#include "GuiPrinter.h"
#include "GuiTimer.h"

#include <glib.h>

#include <cstdio>
#include <string>

namespace {

// Flushed after each line because standard output to a pipe is normally buffered in blocks; a test
// reading along would otherwise see the events late.
void logLine(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string num(int v) { return std::to_string(v); }

class ProbePane : public GuiCanvasPane {
public:
    void mouseDown(int x, int y, int b) override { logLine("DOWN " + num(x) + " " + num(y) + " " + num(b)); }
    void mouseUp(int x, int y, int b) override { logLine("UP " + num(x) + " " + num(y) + " " + num(b)); }
    void mouseMove(int x, int y, int b) override { logLine("DRAG " + num(x) + " " + num(y) + " " + num(b)); }
    void mouseMotion(int x, int y) override { logLine("MOTION " + num(x) + " " + num(y)); }
    // Unlike a pane that calls the base class, this one just reports the page, here and in vPage.
    void hPage(int shown, int top) override { logLine("HPAGE " + num(shown) + " " + num(top)); }
    void vPage(int shown, int top) override { logLine("VPAGE " + num(shown) + " " + num(top)); }
    void hScroll(int step) override { logLine("HSCROLL " + num(step)); }
    void vScroll(int step) override { logLine("VSCROLL " + num(step)); }
    void enterFocus() override { logLine("FOCUS in"); }
    void leaveFocus() override { logLine("FOCUS out"); }
    void resize(int w, int h) override { logLine("RESIZE " + num(w) + " " + num(h)); }
    // Repaints the whole picture whatever area is asked for, and reports after the drawing calls,
    // so a REDRAW line means they have been made.
    void redraw(int, int, int w, int h) override
    {
        GuiDC* dc = getDC();
        dc->setBackgroundColor(GuiColor(255, 255, 255));
        dc->clear();
        dc->setPen(GuiPen(GuiColor(0, 0, 160), 2, GUI_PEN_SOLID));
        dc->setBrush(GuiBrush(GuiColor(220, 230, 255), GUI_BRUSH_SOLID));
        dc->drawRectangle(20, 20, 300, 60);
        dc->setBrush(GuiBrush(GuiColor(220, 230, 255), GUI_BRUSH_HOLLOW));
        // The literal is split because C is a hexadecimal digit: written together, the escape
        // would read as \xB0C and not fit a char.
        dc->drawText(40, 60, "Probe pane: 25 \xB0" "C");
        // Set again at each redraw, so the thumb returns to the top with 40 percent shown.
        setVScrollBar(40, 0);
        showVScrollBar(true);
        logLine("REDRAW " + num(w) + " " + num(h));
    }
};

class ProbeWindow : public GuiCmdWindow {
public:
    ProbeWindow() : GuiCmdWindow("Probe \xB0" "C", 640, 480)
    {
        addMenuBar({{"File", 100, true, {{"Open", 2002, true, {}}, {"Quit", 2003, true, {}}}}});
        addToolBar({{GuiToolItem::button, "Tool", "A tool", 2004, true, 0},
                    {GuiToolItem::button, "   ", "", 2001, true, 0},
                    {GuiToolItem::text, "", "", 2000, true, 800}});
        addCanvasPane(new ProbePane);
        addStatusBar({{"", 1200, 20, true}, {"", 1201, 60, true}, {"", 1202, 60, true}, {"", 1203, 20, true}});
        // The status fields must exist by now, since setting a string for an unknown id is
        // ignored.
        setString(1200, "UK");
        setString(1202, "Up-to-date0");
    }

    void windowCommand(int id, int value, int kind) override
    {
        logLine("CMD " + num(id) + " " + num(kind));
        // Quit takes the same way out as F3, through the application's exit(); other commands are
        // just logged.
        if (id == 2003)
            guiTheApp()->exit();
        (void)value;
    }

    void keyIn(int key, unsigned mods) override
    {
        logLine("KEY " + num(key) + " " + num(static_cast<int>(mods)));
        // Codes count on from F1, so F1 + 1 is F2 and F1 + 4 is F5. The branches below are not in
        // key order.
        if (key == GUI_KEY_F1 + 1) {
            logLine("ASK");
            GuiModalRequest q;
            q.kind = GuiModalKind::question;
            q.caption = "Yes or No";
            q.text = "Go on at 25 \xB0" "C?";
            // Returns with the user's answer, so ASK comes out before the dialog and ANSWER after
            // it; a test can wait for the first before it replies.
            const GuiModalAnswer a = guiRunModal(q);
            logLine(std::string("ANSWER ") + guiAnswerName(a.answer));
        } else if (key == GUI_KEY_F1 + 2) {
            guiTheApp()->exit();
        } else if (key == GUI_KEY_F1 + 4) {
            // A long handler: the status text and the picture show first.
            setString(1202, "Running...");
            GuiDC* dc = canvasPane()->getDC();
            dc->setPen(GuiPen(GuiColor(200, 0, 0), 1, GUI_PEN_SOLID));
            dc->setBrush(GuiBrush(GuiColor(200, 0, 0), GUI_BRUSH_SOLID));
            // Drawn straight into the pane's context, outside redraw(), so the next redraw clears
            // it away.
            dc->drawRectangle(20, 120, 40, 40);
            // This handler keeps the main loop from running, so without this call the text and the
            // square would not show until it returned.
            guiProcessPendingPaint();
            logLine("PUMPED");
            // 1500 * 1000 microseconds is 1.5 seconds, the time a test has after PUMPED to look at
            // the window before LONG DONE.
            g_usleep(1500 * 1000);
            setString(1202, "Up-to-date0");
            logLine("LONG DONE");
        } else if (key == GUI_KEY_F1 + 5) {
            GuiModalRequest save;
            save.kind = GuiModalKind::saveFile;
            save.caption = "File Select";
            save.text = "Save File As";
            save.filters = {"*.zel"};
            const GuiModalAnswer a = guiRunModal(save);
            // The path is taken from an ok answer alone; otherwise the line says "none".
            logLine("FILE " + (a.answer == GuiAnswer::ok ? a.path : std::string("none")));
        } else if (key == GUI_KEY_F1 + 3) {
            // Declared before the job context that refers to it, so it is destroyed after it.
            GuiPrinter printer;
            GuiPrintJobDC dc(printer);
            printer.setup();
            // Without a job there is no page to draw on, so the handler leaves before beginPage().
            if (!dc.beginJob()) {
                logLine("PRINT none");
                return;
            }
            dc.beginPage();
            dc.drawText(300, 450, "Probe page");
            dc.endPage();
            dc.endJob();
            // The file name is asked for after endJob(), once the page and the job are closed.
            logLine("PRINT " + printer.outputFile());
        }
    }
};

class ProbeTimer : public GuiTimer {
public:
    void tick() override
    {
        // Counted before logging, so the first line is TICK 1.
        ++count_;
        logLine("TICK " + num(count_));
    }

private:
    int count_ = 0;
};

class ProbeApp : public GuiApp {
public:
    ProbeApp() : GuiApp("") {}
    void exit() override
    {
        // Logged before the base call, so EXIT precedes whatever closing the windows reports.
        logLine("EXIT");
        GuiApp::exit();
    }
};

// A global, so the application object is built before main() enters guiMain().
ProbeApp theProbe;

} // namespace

// Outside the unnamed namespace, so that it has external linkage. It sets up the window and timer
// and returns at once; it runs no loop itself.
int AppMain(int, char**)
{
    theProbe.newAppWindow(new ProbeWindow, "Probe", 640, 480);
    // A static pointer that is not deleted, so the timer goes on after this function returns and
    // no destructor runs for it at exit.
    static ProbeTimer* timer = new ProbeTimer;
    timer->start(100);
    logLine("STARTED");
    return 0;
}

int main(int argc, char** argv)
{
    const int result = guiMain(argc, argv);
    // Printed after guiMain() has returned, with the same value that becomes the exit status.
    logLine("RESULT " + num(result));
    return result;
}
