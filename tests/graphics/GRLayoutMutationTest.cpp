// Damaged files: 500 deterministic mutations of the layout and CAD fixtures
// (lines cut short, words swapped, numbers made bad, ends added or dropped,
// lines repeated or lost) are read, laid out and drawn. Nothing may crash,
// leak or overflow (the sanitizers watch), and every reading hands back the
// caller's group.
#include "ComponentTestSupport.h"
#include "LayoutFileTestSupport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// A small generator of our own, so that the mutations are the same on every
// machine and library.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}
    std::uint32_t next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    std::size_t below(std::size_t n) { return n ? next() % n : 0; }

private:
    std::uint64_t state_;
};

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            if (start < text.size()) lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> splitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

std::string joinWords(const std::vector<std::string>& words)
{
    std::string s;
    for (const std::string& w : words) s += (s.empty() ? "" : " ") + w;
    return s;
}

void mutate(std::vector<std::string>& lines, Generator& g)
{
    static const char* const badNumbers[] = {
        "abc", "1e300", "-1e300", "99999999999", "1000001", "-", "2.5.1", "nan",
        "inf", "0x10", "\"\"", "1e-300", "-0", "+7", "\"12 13\"", "#"};
    static const char* const ends[] = {
        "end_group",   "end_flow",     "end_table", "end_named", "end_origo",
        "begin_group 0 0", "begin_named", "begin_origo 3 3", "begin_table 0 0 0",
        "begin_flow 1 1 -5", "use_named GENERIC 0 0 1000000", "use_named SHAPES_VALVE 1 1 1"};
    if (lines.empty()) lines.push_back("");
    const std::size_t at = g.below(lines.size());
    std::string& line = lines[at];
    switch (g.below(7)) {
    case 0:  // a line cut short
        line = line.substr(0, g.below(line.size() + 1));
        break;
    case 1: {  // two words swapped, within the line or across lines
        std::vector<std::string> words = splitWords(line);
        std::vector<std::string> other = splitWords(lines[g.below(lines.size())]);
        if (words.empty() || other.empty()) break;
        std::swap(words[g.below(words.size())], other[g.below(other.size())]);
        line = joinWords(words);
        break;
    }
    case 2: {  // a bad number in the place of a word
        std::vector<std::string> words = splitWords(line);
        if (words.empty()) break;
        words[g.below(words.size())] = badNumbers[g.below(sizeof badNumbers / sizeof *badNumbers)];
        line = joinWords(words);
        break;
    }
    case 3:  // an end or a begin too many
        lines.insert(lines.begin() + static_cast<long>(at), ends[g.below(sizeof ends / sizeof *ends)]);
        break;
    case 4:  // a line lost
        lines.erase(lines.begin() + static_cast<long>(at));
        break;
    case 5:  // a line repeated
        lines.insert(lines.begin() + static_cast<long>(at), line);
        break;
    default:  // the file cut in the middle of a word
        lines.resize(at + 1);
        line = line.substr(0, g.below(line.size() + 1));
        break;
    }
}

class LayoutMutationTest : public ComponentTest {};

TEST_F(LayoutMutationTest, DamagedFilesReadWithoutHarm)
{
    LayoutFiles files(tempDir());
    const struct {
        const char* file;
        bool cad;
    } sources[] = {
        {"shapes.flg", false},  {"nesting.flg", false}, {"errors.flg", false},
        {"symbols.flg", false}, {"SYMETRIC$VALVE.flg", false}, {"nofigure.flg", false},
        {"acad.txt", true},
    };
    std::vector<std::vector<std::string>> originals;
    for (const auto& s : sources) originals.push_back(splitLines(readText(kLayoutData + "/" + s.file)));

    GuiMemoryDC dc(120, 120);
    grSetPageBufferDC(&dc);
    LayoutFiles::useDirectory(tempDir());
    Generator g(24);
    int readings = 0;
    testing::internal::CaptureStdout();
    for (int i = 0; i < 500; ++i) {
        const std::size_t source = i % (sizeof sources / sizeof *sources);
        std::vector<std::string> lines = originals[source];
        const std::size_t mutations = 1 + g.below(3);
        for (std::size_t m = 0; m < mutations; ++m) mutate(lines, g);
        std::string text;
        for (const std::string& l : lines) text += l + (g.below(5) == 0 ? "\r\n" : "\n");

        GRGroup root(nullptr, 0, 0);
        new GRGroup(&root, 3, 3);  // a child the caller had before
        GRGroup* result = nullptr;
        if (sources[source].cad) {
            writeText(tempDir() + "/mutant.txt", text);
            result = grParseIntoGRGroup_ACAD(&root, "mutant");
        } else {
            writeText(tempDir() + "/mutant.flg", text);
            result = grParseIntoGRGroup(&root, "mutant", i % 2 ? "m" : nullptr);
        }
        if (result == &root) ++readings;
        if (result && text.find_first_not_of(" \t\r\n") != std::string::npos) {
            EXPECT_EQ(result, &root) << text;
        }
        root.layout();
        root.draw(&dc);
        files.forgetNamed();
    }
    testing::internal::GetCapturedStdout();
    // Only a mutant with nothing left in it may answer null.
    EXPECT_GE(readings, 490);
}

}  // namespace
