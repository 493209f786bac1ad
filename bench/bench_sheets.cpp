// Reading tab-delimited sheets, looking cells up by keys, and converting
// values between units.
#include "BVFil.h"
#include "BVSTable.h"
#include "BVUnitSeries.h"
#include "BVVarTypeDouble.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A component sheet of the given size in a temporary directory, read
// through one file kind.
struct SheetFile {
    // The sheet text is a title line, a key line with KEY and COL0 to COL29, then one line per
    // LINE number whose cell in column j holds i * 0.25 + j. LINE2 under COL3, for example, holds
    // 3.500000.
    explicit SheetFile(int lines)
    {
        char pattern[] = "/tmp/velomar-bench-XXXXXX";
        directory = mkdtemp(pattern);
        service = new BenchFixedDirectory(directory);
        BVFil::setDirectoryService(service);
        BVFil::resetDirectories();
        std::string text = "12345\tComponent sheet\nKEY";
        for (int j = 0; j < 30; ++j) text += "\tCOL" + std::to_string(j);
        for (int i = 0; i < lines; ++i) {
            text += "\nLINE" + std::to_string(i);
            for (int j = 0; j < 30; ++j) text += "\t" + std::to_string(i * 0.25 + j);
        }
        text += "\n";
        const std::string path = directory + "/bench.dba";
        std::FILE* out = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
        bytes = static_cast<long>(text.size());
        kind = new BVFil("BENCH_DBA", 1, "bench", ".dba", "bench");
    }
    ~SheetFile()
    {
        // The file goes before its directory because rmdir only removes an empty one. The service
        // is taken out of BVFil before it is deleted, so BVFil is not left holding a dangling
        // pointer.
        delete kind;
        std::remove((directory + "/bench.dba").c_str());
        rmdir(directory.c_str());
        BVFil::setDirectoryService(nullptr);
        BVFil::resetDirectories();
        delete service;
    }

    std::string directory;
    BenchFixedDirectory* service;
    BVFil* kind;
    long bytes;
};

void BM_SheetRead(benchmark::State& state)
{
    SheetFile file(static_cast<int>(state.range(0)));
    BVSTable sheet("bench");
    // The header is set again after each read, so its cost is part of the measured time.
    for (auto _ : state) {
        sheet.readTabDelimited(file.kind);
        sheet.setHeader(1, 1);
        benchmark::DoNotOptimize(sheet.lineCount());
    }
    state.SetBytesProcessed(state.iterations() * file.bytes);
}
BENCHMARK(BM_SheetRead)->Arg(100)->Arg(2000);

void BM_SheetCellByKeys(benchmark::State& state)
{
    SheetFile file(2000);
    BVSTable sheet("bench");
    sheet.readTabDelimited(file.kind);
    sheet.setHeader(1, 1);
    // Keys are paired by index and built outside the timed loop. LINE1999 and COL29 are the last
    // line and column, and NOPE names no column, so one lookup in four is a miss.
    const std::vector<BVStr> lines = {"LINE7", "LINE1999", "LINE512", "LINE0"};
    const std::vector<BVStr> columns = {"COL0", "COL29", "COL13", "NOPE"};
    for (auto _ : state)
        for (std::size_t k = 0; k < lines.size(); ++k)
            benchmark::DoNotOptimize(sheet.getCellByKeys(lines[k], columns[k]));
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_SheetCellByKeys);

void BM_UnitConversion(benchmark::State& state)
{
    // Made once, since the library may call this function several times while it settles the
    // iteration count. The degree sign is a separate literal because C and F are hex digits and
    // would be read into the escape.
    static BVVarTypeDouble* type = [] {
        BVUnitSeries* series = new BVUnitSeries("BENCH_TEMP", "K");
        series->addUnit("\xB0" "C", 1.0, -273.15);
        series->addUnit("\xB0" "F", 1.8, -459.67);
        BVVarTypeDouble* made =
            BVVarTypeDouble::create("BENCH_T_TEMP", "Temperature", "\xB0" "C", "thru", "BENCH_TEMP");
        made->setDisplayUnit("\xB0" "F");
        made->setResolution(0.01);
        return made;
    }();
    double value = -40.0;
    for (auto _ : state) {
        // The result feeds the next pass, so no conversion can be moved out of the loop. -40 reads
        // the same in both units.
        value = type->fromDisplay(type->toDisplay(value));
        benchmark::DoNotOptimize(type->getDisplayText(value));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnitConversion);

} // namespace
