// The application's start: pages, canvases, single objects, menus and
// toolbar, the task and plant columns, the plant pages with their lines,
// the language-definition file.
#include "AppStartTestSupport.h"

#include "GRCanvas.h"
#include "GRPage.h"

#include "GuiDC.h"

TEST(AppStart, Pictures)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        for (const char* name : {"TASK_SELECT", "TASK_SELECT_LEFT", "SYSTEM_FLOOD", "SYSTEM_GFLOOD",
                                 "SYSTEM_DRY", "SYSTEM_FLOOD_LEFT", "ABOUT", "TOOLBOX"}) {
            GuiMemoryDC* dc = drawCanvas(name);
            ASSERT_NE(dc, nullptr) << name;
            dc->writePng((std::string("/tmp/app35_") + name + ".png").c_str());
        }
        GuiMemoryDC* page = drawCurrentPage();
        ASSERT_NE(page, nullptr);
        page->writePng("/tmp/app35_page.png");
        std::printf("OUT[%s]\nERR[%s]\n", app.startOutput().c_str(), errorLog().c_str());
    });
}
