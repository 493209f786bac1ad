// Graphics components: laying out and drawing a page of 50 groups of 40
// shapes into the canvas-sized memory context.
#include "GRGroup.h"
#include "GRPoly.h"
#include "GRRectangle.h"
#include "GuiDC.h"
#include "UIProp.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

namespace {

// Ten rows of five groups; each group holds 40 shapes of every kind, 30 x 16
// apiece, in a 5 x 8 block.
void buildPage(GRGroup* page)
{
    UIProp* styles[2] = {UIProp::lookup("NORMAL"), UIProp::lookup("SELECTED")};
    for (int g = 0; g < 50; ++g) {
        GRGroup* group = new GRGroup(page, 10 + (g % 5) * 310, 10 + (g / 5) * 118);
        for (int i = 0; i < 40; ++i) {
            const int x = (i % 5) * 36;
            const int y = (i / 5) * 14;
            UIProp* style = styles[(g + i) % 2];
            switch (i % 5) {
                case 0:
                    new GRRectangle(group, x, y, x + 30, y + 12, style);
                    break;
                case 1:
                    new GROval(group, x, y, x + 30, y + 12, style);
                    break;
                case 2:
                    new GRRoundedRect(group, x, y, x + 30, y + 12, style);
                    break;
                case 3: {
                    GRRectangle* r = new GRRectangle(group, x, y, x + 30, y + 12, style);
                    r->setChamfered();
                    break;
                }
                default: {
                    GRPoly* p = new GRPoly(group, 4, style);
                    p->addPoint(x, y + 12);
                    p->addPoint(x + 15, y);
                    p->addPoint(x + 30, y + 12);
                    if (i % 2) p->close();
                    break;
                }
            }
        }
    }
}

void BM_LayOutAndDrawFiftyGroupsOfFortyShapes(benchmark::State& state)
{
    benchStyles();
    GuiMemoryDC dc(1600, 1200);
    GRGroup page(nullptr, 0, 0);
    buildPage(&page);
    for (auto _ : state) {
        page.invalidate();
        page.draw(&dc);
    }
}
BENCHMARK(BM_LayOutAndDrawFiftyGroupsOfFortyShapes)->Unit(benchmark::kMillisecond);

// The same page on a context that draws nothing: what the component tree
// itself costs (walking, boxes, styles), apart from the pixels.
class SilentDC : public GuiMemoryDC {
public:
    SilentDC() : GuiMemoryDC(1600, 1200) {}
    void drawLines(const GuiLine*, int) override {}
    void drawPolygon(const GuiPoint*, int, int) override {}
    void drawRectangle(int, int, int, int) override {}
    void drawEllipse(int, int, int, int) override {}
    void drawRoundedRect(int, int, int, int, int) override {}
};

void BM_LayOutAndWalkFiftyGroupsOfFortyShapes(benchmark::State& state)
{
    benchStyles();
    SilentDC dc;
    GRGroup page(nullptr, 0, 0);
    buildPage(&page);
    for (auto _ : state) {
        page.invalidate();
        page.draw(&dc);
    }
}
BENCHMARK(BM_LayOutAndWalkFiftyGroupsOfFortyShapes)->Unit(benchmark::kMicrosecond);

}  // namespace
