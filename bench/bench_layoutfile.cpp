// Reading a layout file of 2000 commands (shapes, lines, texts, labels,
// groups, origin shifts, copies of a template and a few named pieces), about
// the size of the largest drawings the pages read, into a new group each
// time.
#include "BVFil.h"
#include "GRGroup.h"
#include "GRLayoutReader.h"
#include "GRNamed.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string layoutOf2000Commands()
{
    // The heading line bypasses add, so it is not counted as a command.
    std::string text = "# 2000 commands\n";
    int commands = 0;
    auto add = [&](const std::string& line) {
        text += line + "\n";
        ++commands;
    };
    // The count is tested only between blocks, which keeps each begin paired with its end. A block
    // adds 11 commands: after 181 blocks there are 1991, so a 182nd follows and the text ends at
    // 2002.
    for (int block = 0; commands < 2000; ++block) {
        // Blocks fill rows of 20, 50 apart across and 40 down: block 45 lands at x = 5 * 50 = 250,
        // y = 2 * 40 = 80.
        const std::string x = std::to_string(block % 20 * 50);
        const std::string y = std::to_string(block / 20 * 40);
        add("begin_group " + x + " " + y);
        add("begin_origo 2 2");
        // Every tenth block names its rectangle, with the block number in the name so that no two
        // pieces in the file share one.
        add((block % 10 == 0 ? ":piece" + std::to_string(block) + " " : std::string()) +
            "rectangle NORMAL 0 0 40 30");
        add("line NORMAL 0 15 10 15 10 5 30 5 30 15 40 15");
        add("polygon NORMAL 15 20 25 20 20 28");
        add("oval NORMAL 5 5 12 12");
        add("use_ling 2 18 \"DN " + std::to_string(block) + "\"");
        add("label NORMAL H3 0 30 40 40 TXT_BENCH_LABEL");
        add("end_origo");
        add("use_named BENCH_TEMPLATE 20 0 " + std::string(block % 2 ? "20" : "0"));
        add("end_group");
    }
    return text;
}

// Sets up the files and the directory service for one benchmark and puts the previous service back
// at the end. dir_ must stay declared before directories_, which is constructed from it.
class LayoutFileBench {
public:
    LayoutFileBench()
        : dir_(std::filesystem::temp_directory_path() / "velomar_bench_layout"),
          directories_(dir_.string())
    {
        benchStyles();
        std::filesystem::create_directories(dir_);
        // The former service is kept for the destructor, which reinstates it before directories_
        // is destroyed.
        previous_ = BVFil::setDirectoryService(&directories_);
        BVFil::resetDirectories();
        BVFil::setDirectory(1, dir_.string().c_str());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before it is parsed below.
        std::ofstream(dir_ / "bench_template.flg")
            << "begin_named BENCH_TEMPLATE\nrectangle NORMAL 0 0 10 10\nline NORMAL 0 0 10 10\n"
               "end_named\n";
        std::ofstream(dir_ / "bench_2000.flg") << layoutOf2000Commands();
        benchFileKind("FILE_FLG", 1, "layout", ".flg");
        GRGroup scratch(nullptr, 0, 0);
        // Reads the template once, untimed, so that the use_named commands of the large file can
        // refer to it. The scratch group is dropped afterwards, while the named template stays
        // until the destructor deletes it.
        grParseIntoGRGroup(&scratch, "bench_template", nullptr);
    }
    ~LayoutFileBench()
    {
        delete GRNamed::lookup("BENCH_TEMPLATE", 0);
        BVFil::setDirectoryService(previous_);
        BVFil::resetDirectories();
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
    BenchFixedDirectory directories_;
    BVDirectoryService* previous_ = nullptr;
};

void BM_ReadLayoutFileOf2000Commands(benchmark::State& state)
{
    LayoutFileBench files;
    for (auto _ : state) {
        // A new group per pass keeps the drawing from piling up; destroying it is part of the
        // measured time.
        GRGroup root(nullptr, 0, 0);
        benchmark::DoNotOptimize(grParseIntoGRGroup(&root, "bench_2000", nullptr));
    }
}
BENCHMARK(BM_ReadLayoutFileOf2000Commands)->Unit(benchmark::kMillisecond);

}  // namespace
