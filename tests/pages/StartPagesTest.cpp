// The fixed pictures: the about page (version block, maker and product
// lines, world map), the task selection banner, and how the start's pages
// look.
#include "AppStartTestSupport.h"

#include "AppWorldMap.h"

#include "GRBitmapComp.h"
#include "GRCanvas.h"
#include "GRNamed.h"
#include "GRPage.h"
#include "GRPoly.h"
#include "GRSheet.h"
#include "GRTable.h"
#include "GRText.h"
#include "UIProp.h"

#include "GoldenImage.h"
#include "GuiDC.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

using Lines = std::vector<std::string>;

// Even-odd test of a point (longitude, latitude) against one outline of
// the map's tables.
bool inside(const double* table, double lon, double lat)
{
    const double x = lon + 180;
    int n = 0;
    while (table[2 * n] >= 0) ++n;
    bool in = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const double xi = table[2 * i], yi = table[2 * i + 1];
        const double xj = table[2 * j], yj = table[2 * j + 1];
        if ((yi > lat) != (yj > lat) && x < (xj - xi) * (lat - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

int tableCount(const double* const* list)
{
    int n = 0;
    while (list[n]) ++n;
    return n;
}

// The texts of a component tree that are drawn, in drawing order.
void collectTexts(GRComp* comp, Lines& out)
{
    if (comp->getMode() != 0) return;  // not drawn
    if (auto* text = dynamic_cast<GRText*>(comp)) out.push_back(text->getText());
    if (auto* group = dynamic_cast<GRGroup*>(comp))
        for (int i = 0; i < group->count(); ++i) collectTexts(group->getComp(i), out);
}

// The drawn texts of a canvas (itself a group without coordinates).
Lines canvasTexts(const char* name)
{
    Lines out;
    GRCanvas* canvas = GRCanvas::lookup(name);
    for (int i = 0; canvas && i < canvas->count(); ++i) collectTexts(canvas->getComp(i), out);
    return out;
}

} // namespace

TEST(WorldMap, OutlinesLieWhereTheWorldIs)
{
    EXPECT_EQ(tableCount(appWorldSea), 1);
    EXPECT_EQ(tableCount(appWorldLand), 19);
    EXPECT_EQ(tableCount(appWorldGrid), 18);
    // Places and the land that holds them (an atlas's coordinates); open
    // sea holds none.
    const struct {
        const char* place;
        double lon, lat;
        int land;  // index into appWorldLand, -1 for the sea
    } places[] = {
        {"Chicago", -87.6, 41.9, 0},        {"Mexico City", -99.1, 19.4, 0},
        {"Brasilia", -47.9, -15.8, 1},      {"Buenos Aires", -60.0, -34.0, 1},
        {"Madrid", -3.7, 40.4, 2},          {"Moscow", 37.6, 55.8, 2},
        {"Delhi", 77.2, 28.6, 2},           {"Beijing", 116.4, 39.9, 2},
        {"Sahara", 10.0, 25.0, 3},          {"Nairobi", 36.8, -1.3, 3},
        {"Alice Springs", 133.9, -23.7, 4}, {"Greenland ice", -40.0, 72.0, 5},
        {"South Pole", 0.0, -89.0, 6},      {"Birmingham", -1.9, 52.5, 7},
        {"Reykjavik", -21.0, 64.1, 8},      {"Osaka", 135.5, 34.8, 9},
        {"Antananarivo", 47.5, -18.9, 10},  {"Central Borneo", 114.0, 0.5, 14},
        {"Mid-Atlantic", -40.0, 30.0, -1},  {"Indian Ocean", 80.0, -20.0, -1},
        {"Pacific", -150.0, 0.0, -1},       {"Mediterranean", 18.0, 35.0, -1},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.place);
        for (int i = 0; appWorldLand[i]; ++i) EXPECT_EQ(inside(appWorldLand[i], p.lon, p.lat), i == p.land) << i;
        EXPECT_TRUE(inside(appWorldSea[0], p.lon, p.lat));
    }
    // Every point of every table lies on the globe, x from 0 to 360.
    for (const double* const* list : {appWorldSea, appWorldLand, appWorldGrid})
        for (int i = 0; list[i]; ++i)
            for (const double* p = list[i]; p[0] >= 0; p += 2) {
                EXPECT_LE(p[0], 360);
                EXPECT_LE(std::abs(p[1]), 90);
            }
}

TEST(WorldMap, SeaAndLandClosedGridOpenScaledToTheWidth)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        GRGroup parent(nullptr, 0, 0);
        GRFrameGroup* map = grAddWorldMap(&parent, "WORLD_LAND", "WORLD_SEA", "WORLD_GRID", 350);
        ASSERT_EQ(map->count(), 1 + 19 + 18);
        Lines kinds;
        for (int i = 0; i < map->count(); ++i) {
            auto* poly = dynamic_cast<GRPoly*>(map->getComp(i));
            ASSERT_NE(poly, nullptr);
            const std::string style = poly->getStyle()->getName();
            const std::string kind = style + (poly->isClosed() ? " closed" : " open");
            if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
        }
        EXPECT_EQ(kinds, (Lines{"WORLD_SEA closed", "WORLD_LAND closed", "WORLD_GRID open"}));
        int x0, y0, x1, y1;
        ASSERT_TRUE(map->getLocalBBox(x0, y0, x1, y1));
        // The map is twice as wide as high (360 by 180 degrees), and the
        // frame's margins come on top.
        int w, h;
        map->getComp(0)->getSize(w, h);
        EXPECT_NEAR(w, 350, 2);
        EXPECT_NEAR(h, 175, 2);
    });
}

TEST(StartPages, AboutPageTexts)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        GRCanvas* about = GRCanvas::lookup("ABOUT");
        ASSERT_EQ(about->count(), 1);
        auto* sheet = dynamic_cast<GRSheet*>(about->getComp(0));
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->getNLin(), 7);
        EXPECT_EQ(sheet->getNCol(), 3);
        Lines texts;
        collectTexts(sheet, texts);
        EXPECT_EQ(texts, (Lines{"Velomar", "TM", "version 1.3", "Quorvel Industrial",
                                "Zavezovororid I/D",
                                "Velomar sizes refrigerant lines and selects their valves",
                                "for industrial refrigeration plants"}));
        EXPECT_NE(dynamic_cast<GRFrameGroup*>(sheet->getCellComp(6, 0)), nullptr);
        EXPECT_NE(dynamic_cast<GRPoly*>(sheet->getCellComp(0, 2)), nullptr);
    });
}

TEST(StartPages, AboutPageWithoutLanguageDataShowsTheDefaultTexts)
{
    runIsolated([] {
        StartedApp app;
        // A language sheet that defines none of the about page's texts.
        std::filesystem::create_directories(app.programDirectory());
        writeFile(app.programDirectory() + "mling.dba", "0\tDefault texts\nKEY\tUK\nTASK_SERIES\tSeries\n");
        app.gui.script(GuiAnswer::ok);  // the damaged sheet's checksum
        app.start();
        EXPECT_EQ(canvasTexts("ABOUT"), (Lines{"Velomar", "TM", "version 1.3", "Quorvel Industrial",
                                "Zavezovororid I/D",
                                "VelomarTM is a world wide distributed valve selection & line sizing",
                                "programme for industrial refrigeration purpose"}));
        EXPECT_EQ(canvasTexts("TASK_SELECT"), Lines{"TXT11"});
    });
}

TEST(StartPages, BannerBitmapsAtTheirSizesWithTheirGaps)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        GRCanvas* canvas = GRCanvas::lookup("TASK_SELECT");
        std::vector<GRBitmapComp*> bitmaps;
        std::function<void(GRComp*)> find = [&](GRComp* comp) {
            if (auto* b = dynamic_cast<GRBitmapComp*>(comp)) bitmaps.push_back(b);
            if (auto* g = dynamic_cast<GRGroup*>(comp))
                for (int i = 0; i < g->count(); ++i) find(g->getComp(i));
        };
        find(canvas);
        ASSERT_EQ(bitmaps.size(), 3u);
        struct Box {
            int x0, y0, x1, y1;
        };
        std::vector<Box> boxes;
        for (GRBitmapComp* b : bitmaps) {
            ASSERT_TRUE(b->hasBitmap()) << b->getDescriptor()->getName();
            Box box;
            ASSERT_TRUE(b->getAbsBBox(box.x0, box.y0, box.x1, box.y1));
            boxes.push_back(box);
        }
        // IDB_HORIZONBAR1, IDB_HORIZONBAR3 below it, IDB_HORIZONBAR2 beside.
        EXPECT_EQ(boxes[0].x1 - boxes[0].x0, 264);
        EXPECT_EQ(boxes[0].y1 - boxes[0].y0, 105);
        EXPECT_EQ(boxes[1].x1 - boxes[1].x0, 205);
        EXPECT_EQ(boxes[1].y1 - boxes[1].y0, 53);
        EXPECT_EQ(boxes[2].x1 - boxes[2].x0, 77);
        EXPECT_EQ(boxes[2].y1 - boxes[2].y0, 107);
        EXPECT_EQ(boxes[0].x0, 101);  // at (100, 100), a margin in
        EXPECT_EQ(boxes[1].y0 - boxes[0].y1, 20);
        // 40 between the stack and the right bitmap, and the cells' margins
        // of 1 on either side of each of the three cells' borders.
        EXPECT_EQ(boxes[2].x0 - boxes[0].x1, 40 + 4);
    });
}

TEST(StartPages, Pictures)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        std::unique_ptr<GuiMemoryDC> page(drawCurrentPage());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(matchesGolden(*page, kPagesGolden, "task_page"));
        for (const char* name : {"SYSTEM_FLOOD", "SYSTEM_GFLOOD", "SYSTEM_DRY", "ABOUT"}) {
            std::unique_ptr<GuiMemoryDC> dc(drawCanvas(name));
            ASSERT_NE(dc, nullptr);
            std::string golden = name;
            for (char& c : golden) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_TRUE(matchesGolden(*dc, kPagesGolden, golden + "_page")) << name;
        }
    });
}
