// Splitting a layout-like text into tokens, and the header checksum of a
// sheet of the size of the largest shipped component sheet.
#include "BVDataSheet.h"
#include "BVTokenizer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string layoutText(int lines)
{
    // Six fields to a line, the fifth a quoted text with a blank inside; the number after the l
    // makes each name different.
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "LABEL l" + std::to_string(i) + " 12.5 40 \"Evaporating temperature\" NORMAL\n";
    return text;
}

void BM_TokenizerWords(benchmark::State& state)
{
    const std::string text = layoutText(static_cast<int>(state.range(0)));
    BVTokenizer tokenizer("");
    tokenizer.setEolTokens(1);
    for (auto _ : state) {
        // Set again at every round, because the counting loop below reads on until getToken
        // answers nothing; otherwise only the first round would have text to split.
        tokenizer.setInput(text.c_str());
        int tokens = 0;
        while (tokenizer.getToken()) ++tokens;
        // Keeps the count in use, so that the compiler cannot drop the work that made it.
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}
BENCHMARK(BM_TokenizerWords)->Arg(1000);

void BM_TokenizerOperators(benchmark::State& state)
{
    // No blanks stand around the operators (a0==b;c=d), and "=" is also the beginning of "==", so
    // the two must be told apart.
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "a" + std::to_string(i) + "==b;c=d ";
    BVTokenizer tokenizer("");
    tokenizer.addOperator("=");
    tokenizer.addOperator("==");
    tokenizer.addOperator(";");
    for (auto _ : state) {
        tokenizer.setInput(text.c_str());
        int tokens = 0;
        while (tokenizer.getToken()) ++tokens;
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}
BENCHMARK(BM_TokenizerOperators);

void BM_SheetChecksum(benchmark::State& state)
{
    const int lines = 650;
    const int columns = 40;
    BVDataSheet sheet("bench");
    sheet.setSize(lines, columns);
    // Filled ahead of the timed loop; cell (2, 3) gets 2 * 0.25 + 3, written as "3.500000".
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j < columns; ++j) sheet.setCell(i, j, std::to_string(i * 0.25 + j).c_str());
    for (auto _ : state) benchmark::DoNotOptimize(sheet.computeChecksum());
    // An item is one cell: 650 * 40 = 26000 a round.
    state.SetItemsProcessed(state.iterations() * lines * columns);
}
BENCHMARK(BM_SheetChecksum);

} // namespace
