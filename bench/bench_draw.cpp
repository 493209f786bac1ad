// Drawing layer: measuring a text, and a page's worth of rectangles and
// texts into the canvas-sized memory context.
#include "GuiDC.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TextWidthTenCharacters(benchmark::State& state)
{
    GuiMemoryDC dc(64, 64);
    dc.setFont(GuiFont(GUI_FONT_SANS, 10, GUI_FONT_UPRIGHT, GUI_FONT_NORMAL));
    // The literal is split after \xB0 because C is a hex digit and would be read as part of the
    // escape.
    const char* texts[2] = {"-12.5 \xB0" "C kg", "DN 125 \x80 x"};
    int i = 0;
    for (auto _ : state) {
        // The index flips between 1 and 0, so two successive calls never measure the same text.
        benchmark::DoNotOptimize(dc.textWidth(texts[i ^= 1]));
    }
}
BENCHMARK(BM_TextWidthTenCharacters);

void BM_PageOfRectanglesAndTexts(benchmark::State& state)
{
    GuiMemoryDC dc(1600, 1200);
    const GuiFont fonts[2] = {GuiFont(GUI_FONT_SANS, 10, GUI_FONT_UPRIGHT, GUI_FONT_NORMAL),
                              GuiFont(GUI_FONT_SANS, 12, GUI_FONT_UPRIGHT, GUI_FONT_BOLD)};
    const GuiBrush brushes[2] = {GuiBrush(GuiColor(255, 255, 255), GUI_BRUSH_SOLID),
                                 GuiBrush(GuiColor(0, 255, 255), GUI_BRUSH_HOLLOW)};
    dc.setPen(GuiPen(GuiColor(0, 0, 0), 1, GUI_PEN_SOLID));
    for (auto _ : state) {
        dc.clear();
        for (int i = 0; i < 1000; ++i) {
            dc.setBrush(brushes[i & 1]);
            // Widths run to 99 and heights to 51, so even the outermost rectangle ends within 1600
            // by 1200 and is not clipped.
            dc.drawRectangle((i * 37) % 1500, (i * 53) % 1150, 20 + i % 80, 12 + i % 40);
        }
        for (int i = 0; i < 300; ++i) {
            // The comparison serves as the index: multiples of seven take the bold 12 point font,
            // the others the normal one.
            dc.setFont(fonts[i % 7 == 0]);
            dc.setBrush(brushes[i & 1]);
            dc.drawText((i * 41) % 1400, 20 + (i * 29) % 1170, "T_EVAP -10.0 \xB0" "C");
        }
    }
}
BENCHMARK(BM_PageOfRectanglesAndTexts)->Unit(benchmark::kMillisecond);

// Ellipses, rounded rectangles and triangles whose sizes keep changing, so
// that few of them were drawn before: what a page costs the first time.
void BM_ShapesInEverNewSizes(benchmark::State& state)
{
    GuiMemoryDC dc(1600, 1200);
    dc.setPen(GuiPen(GuiColor(0, 0, 0), 1, GUI_PEN_SOLID));
    dc.setBrush(GuiBrush(GuiColor(0, 255, 255), GUI_BRUSH_SOLID));
    // Declared outside the timed loop so that the sizes go on from one pass to the next instead of
    // starting again.
    long long k = 0;
    for (auto _ : state) {
        for (int i = 0; i < 300; ++i, ++k) {
            const int w = 10 + static_cast<int>((k * 7) % 150);
            // Width alone repeats every 150 shapes. The k / 150 term moves the height on by one
            // each time, so k = 0 gives 10 by 10 but k = 150 gives 10 by 11; a pair of sizes
            // returns only after 22500 shapes, or 75 passes.
            const int h = 10 + static_cast<int>((k * 13 + k / 150) % 150);
            const int x = static_cast<int>((k * 37) % 1400);
            const int y = static_cast<int>((k * 53) % 1000);
            switch (i % 3) {
                case 0:
                    dc.drawEllipse(x, y, w, h);
                    break;
                case 1:
                    dc.drawRoundedRect(x, y, w, h, 10);
                    break;
                default: {
                    // The first point is repeated at the end to close the triangle, hence four
                    // points.
                    const GuiPoint p[] = {{x, y + h}, {x + w / 2, y}, {x + w, y + h}, {x, y + h}};
                    dc.drawPolygon(p, 4, GUI_FILL_EVEN_ODD);
                    break;
                }
            }
        }
    }
}
BENCHMARK(BM_ShapesInEverNewSizes)->Unit(benchmark::kMillisecond);

}  // namespace
