// Component trees as they look: every shape in each fashion and state of
// "NORMAL" and "SELECTED", and a scene of shapes, a wrapped label, bitmaps
// and hidden parts, on the screen and printed.
#include "ComponentTestSupport.h"

#include "BVMLing.h"
#include "GRBitmapComp.h"
#include "GRPoly.h"
#include "GRRectangle.h"
#include "GoldenImage.h"

#include <cairo.h>

#include <regex>
#include <string>

namespace {

const std::string kGolden = std::string(VELOMAR_TEST_DATA_DIR) + "/golden";

// The six shapes of one row, 36 x 18 each, 44 apart.
void addShapeRow(GRGroup* row, UIProp* style, int fashion, int state)
{
    std::vector<GRComp*> shapes;
    shapes.push_back(new GRRectangle(row, 0, 0, 36, 18, style));
    shapes.push_back(new GROval(row, 44, 0, 80, 18, style));
    shapes.push_back(new GRRoundedRect(row, 88, 0, 124, 18, style));
    GRRectangle* chamfered = new GRRectangle(row, 132, 0, 168, 18, style);
    chamfered->setChamfered();
    shapes.push_back(chamfered);
    GRPoly* star = new GRPoly(row, 0, style);  // five points, crossing: even-odd
    const int pts[5][2] = {{194, 0}, {204, 18}, {176, 6}, {212, 6}, {184, 18}};
    for (const auto& p : pts) star->addPoint(p[0], p[1]);
    star->close();
    shapes.push_back(star);
    GRPoly* zigzag = new GRPoly(row, 0, style);
    for (int i = 0; i < 5; ++i) zigzag->addPoint(220 + 9 * i, i % 2 == 0 ? 17 : 1);
    shapes.push_back(zigzag);
    for (GRComp* s : shapes) s->setFashion(fashion)->setState(state);
}

// Rows for "NORMAL" then "SELECTED", each fashion (enabled, disabled,
// selected) with each state (normal, highlighted, pressed), on a grey band
// so that hollow and filled insides can be told apart.
TEST_F(ComponentTest, ShapesInEachFashionAndState)
{
    GuiMemoryDC dc(272, 480);
    dc.setPen(*UIPen::lookup("GRAY"));
    dc.setBrush(*UIBrush::lookup("LIGHTGRAY"));
    GRGroup root(nullptr, 0, 0);
    int row = 0;
    for (const char* name : {"NORMAL", "SELECTED"}) {
        for (int fashion = 0; fashion < 3; ++fashion) {
            for (int state = 0; state < 3; ++state, ++row) {
                dc.drawRectangle(2, 4 + 26 * row, 268, 24);
                GRGroup* g = new GRGroup(&root, 14, 7 + 26 * row);
                addShapeRow(g, UIProp::lookup(name), fashion, state);
            }
        }
    }
    root.draw(&dc);
    EXPECT_TRUE(matchesGolden(dc, kGolden, "shape_styles"));
    // Hollow inside for "NORMAL" enabled, white for disabled, cyan for "SELECTED".
    EXPECT_EQ(pixelAt(dc, 32, 20), GuiColor(191, 191, 191));
    EXPECT_EQ(pixelAt(dc, 32, 20 + 26 * 3), GuiColor(255, 255, 255));
    EXPECT_EQ(pixelAt(dc, 32, 20 + 26 * 9), GuiColor(0, 255, 255));
}

void writeLogo(const std::string& path)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 32, 20);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.0, 0.3, 0.7);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1.0, 0.8, 0.0);
    cairo_rectangle(cr, 4, 4, 10, 12);
    cairo_fill(cr);
    cairo_arc(cr, 23, 10, 6, 0, 6.2832);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

class SceneTest : public ComponentTest {
protected:
    void SetUp() override
    {
        ComponentTest::SetUp();
        grSetPageBufferDC(&pageBuffer_);
        previousBitmaps_ = GuiBitmap::getDirectory();
        writeLogo(tempDir() + "/plant.png");
        GuiBitmap::setDirectory(tempDir().c_str());
    }
    void TearDown() override
    {
        GuiBitmap::setDirectory(previousBitmaps_.c_str());
        ComponentTest::TearDown();
    }

    // A frame, a label of three lines, a found and a missing bitmap, a
    // hidden rectangle and a hidden group with a visible child, inside a
    // group at (10, 10).
    void buildScene(GRGroup* root)
    {
        GRGroup* g = new GRGroup(root, 10, 10);
        new GRRectangle(g, 0, 0, 280, 140, nullptr);
        BVMLing* text = BVMLing::getOrCreate(
            "T_SCENE_LABEL", "Pressure drop across the valve exceeds its limit");
        label = new GRLabelRect(g, 10, 10, 190, 11, UIProp::lookup("SELECTED"), text, nullptr);
        GRBitmapComp::create(g, 210, 12, "plant");
        GRBitmapComp::create(g, 250, 12, "no-such-picture");
        hidden = new GRRectangle(g, 210, 60, 260, 80, UIProp::lookup("SELECTED"));
        hidden->setMode(1);
        GRGroup* hiddenGroup = new GRGroup(g, 200, 90);
        hiddenGroup->setMode(1);
        GROval* shown = new GROval(hiddenGroup, 10, 0, 60, 30, UIProp::lookup("SELECTED"));
        shown->setFashion(0);
        GRRectangle* chamfered = new GRRectangle(g, 20, 100, 100, 130, nullptr);
        chamfered->setChamfered();
        chamfered->setFashion(1);
        new GRRoundedRect(g, 110, 100, 180, 130, UIProp::lookup("SELECTED"));
    }

    GRLabelRect* label = nullptr;
    GRRectangle* hidden = nullptr;

private:
    GuiMemoryDC pageBuffer_{1400, 1200};
    std::string previousBitmaps_;
};

TEST_F(SceneTest, SceneOnTheScreen)
{
    GRGroup root(nullptr, 0, 0);
    buildScene(&root);
    GuiMemoryDC dc(300, 160);
    root.draw(&dc);
    EXPECT_TRUE(matchesGolden(dc, kGolden, "scene"));

    // The label wraps into three lines and grows to hold them.
    ASSERT_EQ(label->getTextHeight() % 3, 0);
    int x1, y1, x2, y2;
    ASSERT_TRUE(label->getAbsBBox(x1, y1, x2, y2));
    EXPECT_EQ(y2 - y1, label->getTextHeight() + 8);
    EXPECT_LE(label->getTextWidth(), 172);
    // Nothing of the hidden rectangle; the hidden group's oval is drawn.
    for (int x = 220; x < 270; x += 7) {
        EXPECT_EQ(pixelAt(dc, x, 70), GuiColor(255, 255, 255)) << x;
        EXPECT_EQ(pixelAt(dc, x, 90), GuiColor(255, 255, 255)) << x;
    }
    EXPECT_EQ(pixelAt(dc, 245, 115), GuiColor(0, 255, 255));
    // The picture at (220, 22); the crossed box at (260, 22) to (280, 42) in
    // the pen the label left on the context (the red of "SELECTED").
    EXPECT_EQ(pixelAt(dc, 221, 23), GuiColor(0, 76, 179));
    EXPECT_EQ(pixelAt(dc, 270, 32), GuiColor(255, 0, 0));
}

int pageCount(const std::string& info)
{
    std::smatch m;
    if (!std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) return -1;
    return std::atoi(m[1].str().c_str());
}

// The same scene printed: one page whose texts and picture went to the
// printer, rendered at one pixel per unit (76.2 dpi).
TEST_F(SceneTest, SceneOnThePrinter)
{
    GRGroup root(nullptr, 0, 0);
    buildScene(&root);
    const std::string pdf = tempDir() + "/scene.pdf";
    GuiPrinterDC printer(pdf.c_str());
    ASSERT_EQ(printer.beginJob(), 1);
    GRComp::setPrinterDC(nullptr, &printer);
    root.draw(&printer);
    GRComp::clearPrinterDC();
    printer.endJob();

    std::string out;
    ASSERT_EQ(runTool({"pdfinfo", pdf}, out), 0) << out;
    EXPECT_EQ(pageCount(out), 1);
    ASSERT_EQ(runTool({"pdftotext", pdf, "-"}, out), 0);
    for (const char* word : {"Pressure", "valve", "limit"}) {
        EXPECT_NE(out.find(word), std::string::npos) << out;
    }
    ASSERT_EQ(runTool({"pdfimages", "-list", pdf}, out), 0);
    EXPECT_NE(out.find(" 32    20 "), std::string::npos) << out;  // the picture, 32 x 20

    const std::string png = tempDir() + "/scene";
    ASSERT_EQ(runTool({"pdftoppm", "-r", "76.2", "-png", "-singlefile", pdf, png}, out), 0);
    cairo_surface_t* page = cairo_image_surface_create_from_png((png + ".png").c_str());
    ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
    // A4 at 76.2 dpi, rounded up by the renderer.
    EXPECT_NEAR(cairo_image_surface_get_width(page), 630, 1);
    EXPECT_NEAR(cairo_image_surface_get_height(page), 891, 1);
    EXPECT_TRUE(matchesGolden(page, kGolden, "scene_printed"));
    cairo_surface_destroy(page);
}

}  // namespace
