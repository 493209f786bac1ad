// The in-canvas text editor on texts of growing length: a key typed at the
// end with the redraw that follows it, and a click placing the caret in the
// middle of the visible text. Texts are measured whole, prefix by prefix.
#include "GRBaseEditText.h"
#include "GuiKeys.h"
#include "UIStyle.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

GRBaseEditText* editorOn(int length)
{
    benchStyles();
    const std::string text(static_cast<std::size_t>(length), '7');
    auto* editor = new GRBaseEditText(nullptr, text.c_str(), "Min=1.00, Max=10.0", UIFont::getNormal(), 0, 0, 600);
    editor->keyIn(GUI_KEY_END, 0);
    return editor;
}

void BM_TextEditorTypeAtTheEnd(benchmark::State& state)
{
    GRBaseEditText* editor = editorOn(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        editor->keyIn('5', 0);
        editor->keyIn(GUI_KEY_BACKSPACE, 0);
    }
    state.SetItemsProcessed(2 * state.iterations());
    delete editor;
}
BENCHMARK(BM_TextEditorTypeAtTheEnd)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TextEditorClickInTheMiddle(benchmark::State& state)
{
    GRBaseEditText* editor = editorOn(static_cast<int>(state.range(0)));
    const int middle = editor->getWidth() / 2;
    for (auto _ : state) benchmark::DoNotOptimize(editor->posAt(middle));
    delete editor;
}
BENCHMARK(BM_TextEditorClickInTheMiddle)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
