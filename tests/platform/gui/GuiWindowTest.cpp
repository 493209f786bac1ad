// The command window's controls, closing and quitting, and the canvas pane:
// its events, its size, its scroll bars and its drawing context.
#include "GuiDC.h"
#include "HeadlessTest.h"

#include "../../framework/FrameworkTestSupport.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace {

using GuiWindow = HeadlessTest;

TEST_F(GuiWindow, ControlsAreSetAndReadByIdInWhicheverPaneHoldsThem)
{
    LoggingWindow* w = openMain();
    w->setString(2002, "Open...");      // menu entry
    w->setString(100, "Project");       // top menu
    w->setString(2005, "Neu");          // toolbar button
    w->setString(2000, "Touched...");   // toolbar text field
    w->setString(1203, "#");            // status field
    w->setString(9999, "nobody");       // no such id: ignored
    EXPECT_EQ(w->getString(2002), "Open...");
    EXPECT_EQ(w->getString(100), "Project");
    EXPECT_EQ(w->getString(2005), "Neu");
    EXPECT_EQ(w->getString(2000), "Touched...");
    EXPECT_EQ(w->getString(1203), "#");
    EXPECT_EQ(w->getString(1202), "");
    EXPECT_FALSE(w->hasControl(9999));
    EXPECT_EQ(w->getString(9999), "");

    w->setTitle("C:\\plant\\R717 \xB0" "C.zel");
    EXPECT_EQ(w->title(), "C:\\plant\\R717 \xB0" "C.zel");
}

// Only a command the user could give reaches the window: an existing,
// sensitive menu entry under a sensitive top menu, or a toolbar button; it
// arrives with its kind (1 menu, 2 button).
TEST_F(GuiWindow, CommandsArriveOnlyFromActiveMenuEntriesAndButtons)
{
    LoggingWindow* w = openMain();
    EXPECT_TRUE(gui.command(2002));
    EXPECT_FALSE(gui.command(2003));   // insensitive entry
    EXPECT_FALSE(gui.command(2004));   // under an insensitive top menu
    EXPECT_FALSE(gui.command(100));    // a top menu gives no command
    EXPECT_FALSE(gui.command(2000));   // the message field
    EXPECT_TRUE(gui.command(2005));
    w->setSensitive(2005, false);
    EXPECT_FALSE(gui.command(2005));
    w->setSensitive(2003, true);
    EXPECT_TRUE(gui.command(2003));
    EXPECT_EQ(log.joined(), "command 2002 1 | command 2005 2 | command 2003 1");
}

TEST_F(GuiWindow, APlainWindowPassesCommandsToTheApplication)
{
    GuiCmdWindow* w = app.newAppWindow(nullptr, "Example", 200, 100);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(app.mainWindow(), w);
    EXPECT_EQ(w->title(), "Example");
    ASSERT_NE(w->winInfo(), nullptr);
    EXPECT_EQ(w->winInfo()->title, "Example");
    w->windowCommand(2002, 0, GUI_CMD_MENU);
    EXPECT_EQ(log.joined(), "appCommand 2002");
}

// Closing the last window asks the application to quit; it may refuse.
TEST_F(GuiWindow, ClosingTheLastWindowQuitsUnlessTheApplicationRefuses)
{
    openMain();
    app.refuse = "Main";
    gui.close();
    EXPECT_EQ(log.joined(), "exit | closeAppWindow Main");
    EXPECT_EQ(app.windows().size(), 1u);

    log.lines.clear();
    app.refuse.clear();
    gui.close();
    EXPECT_EQ(log.joined(), "exit | closeAppWindow Main | deleted Main");
    EXPECT_TRUE(app.windows().empty());
    EXPECT_TRUE(guiQuitRequested());
}

TEST_F(GuiWindow, QuittingClosesEveryWindowInTurnAndARefusingOneStopsIt)
{
    openMain("First");
    auto* second = new LoggingWindow(log, "Second");
    app.newAppWindow(second, "Second", 300, 200);
    auto* third = new LoggingWindow(log, "Third");
    app.newAppWindow(third, "Third", 300, 200);
    log.lines.clear();

    gui.close(third);  // not the last window: closed alone
    EXPECT_EQ(log.joined(), "closeAppWindow Third | deleted Third");

    log.lines.clear();
    app.refuse = "Second";
    app.exit();
    EXPECT_EQ(log.joined(), "exit | closeAppWindow First | deleted First | closeAppWindow Second");
    ASSERT_EQ(app.windows().size(), 1u);
    EXPECT_EQ(app.mainWindow(), second);
}

// A window closed from its own handler lives until the handler returns.
TEST_F(GuiWindow, AWindowClosedByItsOwnHandlerIsDeletedAfterIt)
{
    LoggingWindow* w = openMain();
    w->onCommand = [&](int) {
        guiTheApp()->exit();
        log.add("handler still has " + w->title());
    };
    gui.command(2002);
    EXPECT_EQ(log.joined(),
              "command 2002 1 | exit | closeAppWindow Main | handler still has Main | deleted Main");
}

TEST_F(GuiWindow, PaneEventsReachTheirHooks)
{
    openMain();
    gui.press(10, 20, 1);
    gui.move(15, 25);
    gui.release(15, 25, 1);
    gui.move(16, 26);
    gui.click(30, 40, 3);
    gui.wheel(2);
    gui.wheel(-1);
    gui.hScroll(1);
    gui.focus(true);
    gui.focus(false);
    EXPECT_EQ(log.joined(), "down 10,20 1 | drag 15,25 1 | up 15,25 1 | motion 16,26"
                            " | down 30,40 3 | up 30,40 3 | vscroll 1 | vscroll 1 | vscroll -1"
                            " | hscroll 1 | focus in | focus out");
}

TEST_F(GuiWindow, ScrollBarsTakePercentsAndPagingMovesTheThumb)
{
    LoggingWindow* w = openMain();
    GuiCanvasPane* pane = w->pane();
    EXPECT_FALSE(pane->hScrollVisible());
    pane->setHScrollBar(40, 130);
    pane->setVScrollBar(-5, 25);
    pane->showHScrollBar(true);
    EXPECT_EQ(pane->hScrollShown(), 40);
    EXPECT_EQ(pane->hScrollTop(), 100);
    EXPECT_EQ(pane->vScrollShown(), 0);
    EXPECT_EQ(pane->vScrollTop(), 25);
    EXPECT_TRUE(pane->hScrollVisible());
    gui.hPage(50);
    EXPECT_EQ(log.joined(), "hpage 40 50");
    EXPECT_EQ(pane->hScrollTop(), 50);
}

// The screen context follows the pane's size: what was drawn stays at the
// top-left, the new area is in the background colour; the picture can be
// read back as a PNG.
TEST_F(GuiWindow, ThePaneKeepsItsContextAcrossResizes)
{
    LoggingWindow* w = openMain();
    GuiCanvasPane* pane = w->pane();
    GuiDC* dc = pane->getDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->width(), 400);
    EXPECT_EQ(dc->height(), 300);
    dc->setPen(GuiPen(GuiColor(255, 0, 0), 1, GUI_PEN_SOLID));
    dc->setBrush(GuiBrush(GuiColor(255, 0, 0), GUI_BRUSH_SOLID));
    dc->drawRectangle(0, 0, 50, 40);

    gui.resize(600, 350);
    EXPECT_EQ(log.joined(), "resize 600x350 | redraw 600x350");
    EXPECT_EQ(pane->getDC(), dc);
    EXPECT_EQ(dc->width(), 600);
    EXPECT_EQ(pane->width(), 600);
    EXPECT_EQ(pane->height(), 350);

    TempDir dir;
    const std::string png = dir.path() + "/pane.png";
    ASSERT_TRUE(gui.writePanePng(png.c_str()));
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image), 600);
    EXPECT_EQ(cairo_image_surface_get_height(image), 350);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    auto pixel = [&](int x, int y) {
        const auto* p = reinterpret_cast<const uint32_t*>(data + y * stride) + x;
        return *p & 0xffffffu;
    };
    EXPECT_EQ(pixel(10, 10), 0xff0000u);   // kept
    EXPECT_EQ(pixel(550, 320), 0xffffffu); // new area, white
    EXPECT_EQ(pixel(60, 10), 0xffffffu);
    cairo_surface_destroy(image);
}

} // namespace
