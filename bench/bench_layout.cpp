// Layout groups: laying out a sheet of 60 lines by 4 columns of texts (the
// size of the operating-data sheet with room to spare), with texts that keep
// their characters and with texts measured anew at every layout, and lining
// up 100 rows of 11 text cells of a component list with alignColumns.
#include "GRHGrid.h"
#include "GRSheet.h"
#include "GRText.h"
#include "GuiDC.h"
#include "UIProp.h"
#include "UIStyle.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The styles, and the page buffer that texts are measured on (set at every
// benchmark, whatever another one set meanwhile).
void ensureSetUp()
{
    static GuiMemoryDC* pageBuffer = new GuiMemoryDC(1400, 1200);  // kept for the run
    benchStyles();
    grSetPageBufferDC(pageBuffer);
}

GRText* newText(const std::string& characters)
{
    GRText* t = new GRText(nullptr, 0, 0, UIFont::getNormal());
    t->setText(characters.c_str());
    return t;
}

// Label, value, unit and a remark per line.
std::vector<GRText*> fillSheet(GRSheet& sheet)
{
    std::vector<GRText*> texts;
    const char* units[] = {"\xB0" "C", "bar", "kW", "kg/h", "m/s", "mm"};
    for (int i = 0; i < 60; ++i) {
        const std::string cells[4] = {"Operating value " + std::to_string(i),
                                      std::to_string(-30.0 + 1.25 * i).substr(0, 6),
                                      units[i % 6], i % 3 ? "" : "recommended"};
        for (int j = 0; j < 4; ++j) {
            GRText* t = newText(cells[j]);
            sheet.setCellComp(i, j, t);
            texts.push_back(t);
        }
    }
    sheet.setColumnHAlign(1, 2);
    sheet.setAllCellBoxes(0);
    return texts;
}

void BM_LayOutSheetOf60x4Texts(benchmark::State& state)
{
    ensureSetUp();
    GRSheet sheet(nullptr, 60, 4);
    fillSheet(sheet);
    for (auto _ : state) benchmark::DoNotOptimize(sheet.layout());
}
BENCHMARK(BM_LayOutSheetOf60x4Texts)->Unit(benchmark::kMillisecond);

// Every value changes before each layout, so each of them is measured again.
void BM_LayOutSheetOf60x4TextsMeasuredAnew(benchmark::State& state)
{
    ensureSetUp();
    GRSheet sheet(nullptr, 60, 4);
    std::vector<GRText*> texts = fillSheet(sheet);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (size_t k = 1; k < texts.size(); k += 4) {
            texts[k]->setText(round % 2 ? "12.345" : "-7.5");
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(sheet.layout());
    }
}
BENCHMARK(BM_LayOutSheetOf60x4TextsMeasuredAnew)->Unit(benchmark::kMillisecond);

void BM_AlignColumnsOf100RowsOf11Cells(benchmark::State& state)
{
    ensureSetUp();
    GRGroup table(nullptr, 0, 0);
    BVList<GRHGrid*> rows;
    for (int r = 0; r < 100; ++r) {
        GRHGrid* row = new GRHGrid(&table, 0, 16 * r);
        for (int c = 0; c < 11; ++c) {
            GRText* t = newText(std::string(1 + (r * 7 + c * 3) % 12, 'x'));
            row->addComp(t);
        }
        rows.append(row);
    }
    BVList<int> widths;
    for (auto _ : state) GRHGrid::alignColumns(&rows, &widths, 5);
}
BENCHMARK(BM_AlignColumnsOf100RowsOf11Cells)->Unit(benchmark::kMillisecond);

}  // namespace
