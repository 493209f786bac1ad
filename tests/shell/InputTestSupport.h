// Shared by the tests of the drawing pane, the canvas input and the
// in-canvas editors: each runs in a started shell (ShellTestSupport.h) whose
// pages, canvas input and editors are the real ones, and feeds mouse and key
// events to the headless pane (1000 x 700) as the window system would.
#pragma once

#include "PageTestSupport.h"

#include "GRBaseEditChoice.h"
#include "GRBaseEditText.h"
#include "GREdit.h"
#include "GRFeedback.h"
#include "MainApp.h"
#include "MainCanvasPane.h"
#include "ShellMenus.h"

#include "GRGroup.h"
#include "GRText.h"

#include "BVStruct.h"
#include "BVVar.h"

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// X11 keysyms of the keys the editors know.
namespace keysym {
constexpr unsigned backspace = 0xff08, tab = 0xff09, enter = 0xff0d, escape = 0xff1b, del = 0xffff;
constexpr unsigned home = 0xff50, left = 0xff51, up = 0xff52, right = 0xff53, down = 0xff54;
constexpr unsigned pageUp = 0xff55, pageDown = 0xff56, end = 0xff57, insert = 0xff63, f1 = 0xffbe;
} // namespace keysym
// Modifier bits of a key event: Shift and Control.
constexpr unsigned kShift = 1;
constexpr unsigned kControl = 4;

// Canvas (x, y) of the input page shows at pane (x + kPX, y + kPY).
constexpr int kPX = 2;
constexpr int kPY = 2;

// Runs the body in a child process (runIsolated) on a started shell whose
// pages are the real ones in place of the fake, so that the timer asks the
// canvases and keys reach the editors.
inline void runStarted(const std::function<void(StartedShell& shell)>& body)
{
    runIsolated([&] {
        StartedShell shell;
        ASSERT_EQ(shell.start(), 0);
        shellSetPageServices(nullptr);
        body(shell);
    });
}

// A one-canvas page of type 999, made current and drawn once the caller has
// put its components on it (show()).
struct InputPage {
    explicit InputPage(const char* name = "INPUT")
        : canvas(GRCanvas::getOrCreate(name)), page(GRPage::create((std::string("PAGE_") + name).c_str(), 999,
                                                                   canvas, nullptr))
    {
    }
    void show() { page->activate(0, 0); }
    GRCanvas* canvas;
    GRPage* page;
};

// A button with the state-coloured style (grey, yellow highlighted, red pressed).
inline GRBindingButton* button(GRCanvas* canvas, int x0, int y0, int x1, int y1, BVAction* action,
                               const char* argument = "")
{
    return new GRBindingButton(new GRRectangle(canvas, x0, y0, x1, y1, stateStyle()), action, argument);
}

// The variables of the editor tests, in the global structure "EDT": a plain
// double with both limits, one with a maximum only, a text, an integer with
// limits, an enumeration, a text with a value list, and a component-like
// pair KOMPID / LOCKED. Made once per process.
inline void defineEditVariables()
{
    if (BVVar::lookupGlobal(BVStr("EDT"), 0)) return;
    for (const char* line : {
             "* T_STRUCT EDT loc * * * {Editor test}",
             "EDT T_DOUBLE BOTH s_p 5 1 10 {Both limits}",
             "EDT T_DOUBLE UPPER s_p 5 * 10 {Upper limit}",
             "EDT T_DOUBLE FREE s_p 5 * * {No limits}",
             "EDT T_STRING NAME s_p abc * * {A name}",
             "EDT T_INT COUNT s_p 3 1 9 {A count}",
             "EDT T_ENUM KIND s_p 1 ALPHA;BETA;GAMMA * {A kind}",
             "EDT T_STRING SIZE s_p DN25 * * {A size}",
             "EDT T_STRING KOMPID s_p V1 * * {Identifier}",
             "EDT T_ENUM LOCKED s_p 0 UNLOCKED;LOCKED * {Locked}",
         })
        BVVar::parseFromString(BVStr(line));
    BVList<BVStr>* sizes = BVVar::lookupGlobal(BVStr("EDT.SIZE"), 1)->newTextList();
    for (const char* size : {"DN15", "DN20", "DN25", "DN32"}) sizes->append(BVStr(size));
}

inline BVVar* var(const char* path) { return BVVar::lookupGlobal(BVStr(path), 1); }

// The value field of a variable as the pages make it, in a group at canvas
// (x, y); the field's edit binding is returned through `binding`.
inline GRComp* valueField(GRCanvas* canvas, BVVar* variable, int x, int y, GRBindingEdit** binding = nullptr)
{
    GRComp* field = grAddVarEdit(new GRGroup(canvas, x, y), variable);
    if (binding) *binding = static_cast<GRBindingEdit*>(grLastEditBinding);
    return field;
}

// The pane point in the middle of a component.
struct PanePoint {
    int x, y;
};
inline PanePoint middleOf(GRComp* comp)
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    comp->getAbsBBox(x0, y0, x1, y1);
    return {(x0 + x1) / 2 + kPX, (y0 + y1) / 2 + kPY};
}

// A left click at the pane point, the pointer brought there first.
inline void clickAt(GuiHeadless& gui, PanePoint p, int button = 1)
{
    gui.move(p.x, p.y);
    gui.press(p.x, p.y, button);
    gui.release(p.x, p.y, button);
}

inline GRBaseEditText* textEditor()
{
    GRBaseEdit* editor = GREdit::getEditor();
    return editor && editor->classId() == 53 ? static_cast<GRBaseEditText*>(editor) : nullptr;
}

inline GRBaseEditChoice* choiceEditor()
{
    GRBaseEdit* editor = GREdit::getEditor();
    return editor && editor->classId() == 54 ? static_cast<GRBaseEditChoice*>(editor) : nullptr;
}

// The pane point at editor-local (x, y) of the open editor.
inline PanePoint onEditor(int x, int y)
{
    GRBaseEdit* editor = GREdit::getEditor();
    return {editor->screenX() + x, editor->screenY() + y};
}

// The width of a text in a font, measured as the program measures.
inline int measured(UIFont* font, const std::string& text)
{
    GuiMemoryDC dc(1, 1);
    dc.setFont(font->getGuiFont());
    return dc.textWidth(text.c_str());
}

inline int lineHeightOf(UIFont* font)
{
    GuiMemoryDC dc(1, 1);
    dc.setFont(font->getGuiFont());
    int ascent, descent;
    return dc.textHeight(ascent, descent);
}

// The toolbar's message field, where the status help shows.
inline std::string statusText() { return shellMainWindow()->getString(MENU_MESSAGE_FIELD_ID); }
