// In-canvas editors: opening, accepting and cancelling, the text editor's
// keys, pointer, size and sideways scrolling, the choice list, and pictures
// of both.
#include "InputTestSupport.h"

#include "GRTextObject.h"

#include "BVMLing.h"
#include "BVUnitSystem.h"

#include <algorithm>
#include <cstdint>

namespace {

// One key as the window system reports it.
struct Key {
    unsigned sym;
    unsigned state = 0;
    std::uint32_t unicode = 0;
};
Key ch(char c, unsigned state = 0)
{
    return {static_cast<unsigned char>(c), state, static_cast<unsigned char>(c)};
}

void press(GuiHeadless& gui, const std::vector<Key>& keys)
{
    for (const Key& k : keys) gui.key(k.sym, k.state, k.unicode);
}

// A page with value fields of the editor variables, one below the other,
// 40 pixels apart from canvas y 20 on.
struct Fields {
    explicit Fields(const std::vector<const char*>& paths)
    {
        defineEditVariables();
        int y = 20;
        for (const char* path : paths) {
            GRBindingEdit* binding = nullptr;
            fields.push_back(valueField(page.canvas, var(path), 20, y, &binding));
            bindings.push_back(binding);
            y += 40;
        }
        page.show();
    }
    // Opens the editor of field i with a click.
    void open(GuiHeadless& gui, int i) { clickAt(gui, middleOf(fields[static_cast<std::size_t>(i)])); }

    InputPage page;
    std::vector<GRComp*> fields;
    std::vector<GRBindingEdit*> bindings;
};

std::string shownText(GRComp* field) { return field->getTextObject()->getText(); }

} // namespace

TEST(Editors, OpeningAnotherClosesTheFirstUnwrittenAndFiresItsEndAction)
{
    runStarted([](StartedShell& shell) {
        Lines log;
        RecordingAppActions touches(log);
        Fields page({"EDT.NAME", "EDT.BOTH"});
        page.bindings[0]->setEndAction(recordingAction("T_NAME_DONE", log), "name");
        page.open(shell.gui, 0);
        shell.gui.type("zzz");
        ASSERT_STREQ(textEditor()->getText(), "zzz");

        int x0, y0, x1, y1;
        page.fields[1]->getAbsBBox(x0, y0, x1, y1);
        GREdit::startEdit(page.page.canvas, var("EDT.BOTH"), x0, y0, 600, page.bindings[1]);
        EXPECT_STREQ(var("EDT.NAME")->getCValue(), "abc");
        EXPECT_EQ(log, Lines({"T_NAME_DONE(name)"}));
        EXPECT_EQ(GREdit::getVariable(), var("EDT.BOTH"));
        EXPECT_STREQ(textEditor()->getText(), "5.00");
    });
}

TEST(Editors, TheHintTellsTheLimitsInTheDisplayUnit)
{
    runStarted([](StartedShell& shell) {
        // Fahrenheit: -80 and 150 degrees Celsius are -112 and 302.
        ASSERT_EQ(BVUnitSystem::select("Imperial"), 1);
        Fields page({"EDT.BOTH", "EDT.UPPER", "EDT.FREE", "EDT.COUNT", "GLOBVAR.T_EVAP"});
        struct Case {
            int field;
            const char* hint;
        };
        // The limits show as the field shows its values: numbers with three
        // significant digits, an integer as an integer.
        const Case cases[] = {
            {0, "Min=1.00, Max=10.0"},
            {1, "Max=10.0"},
            {2, ""},
            {3, "Min=1, Max=9"},
            {4, "Min=-112, Max=302"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.hint);
            page.open(shell.gui, c.field);
            GRBaseEditText* editor = textEditor();
            ASSERT_NE(editor, nullptr);
            EXPECT_STREQ(editor->getHint(), c.hint);
            const int line = lineHeightOf(editor->getFont()) + 4;
            EXPECT_EQ(editor->getHeight(), *c.hint ? 2 * line : line);
            shell.gui.key(keysym::escape);
        }
    });
}

TEST(Editors, AcceptingWritesTheValueAndTouches)
{
    runStarted([](StartedShell& shell) {
        ASSERT_EQ(BVUnitSystem::select("Imperial"), 1);
        Lines log;
        RecordingAppActions touches(log);
        const std::vector<const char*> paths = {"EDT.BOTH", "EDT.NAME", "EDT.COUNT", "GLOBVAR.T_EVAP"};
        Fields page(paths);
        struct Case {
            const char* what;
            int field;
            const char* typed;
            const char* stored;
            const char* shown;
        };
        const Case cases[] = {
            {"a number inside the limits", 0, "7", "7", "7.00"},
            {"a text", 1, "Cold store 3", "Cold store 3", "Cold store 3"},
            {"an integer", 2, "4", "4", "4"},
            // Stored in degrees Celsius: 50 F is 10 C, 212 F is 100 C.
            {"50 Fahrenheit", 3, "50", "10", "50.0"},
            {"boiling point in Fahrenheit", 3, "212", "100", "212"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            log.clear();
            page.open(shell.gui, c.field);
            shell.gui.type(c.typed);
            shell.gui.key(keysym::enter);
            EXPECT_FALSE(GREdit::isOpen());
            EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_IDLE);
            EXPECT_STREQ(var(paths[static_cast<std::size_t>(c.field)])->getCValue(), c.stored);
            EXPECT_EQ(shownText(page.fields[static_cast<std::size_t>(c.field)]), c.shown);
            EXPECT_EQ(log, Lines({"ACTION_TOUCHSIM()"}));
        }
    });
}

// A value the variable refuses keeps the editor open with the text typed,
// its hint line saying why and which limits apply, in the display unit; the
// variable keeps its value and nothing is touched. Tab, Enter and a release
// outside the editor all refuse alike; a good value then closes it, and Esc
// gives the edit up.
TEST(Editors, ARefusedValueKeepsTheEditorOpenAndSaysWhy)
{
    runStarted([](StartedShell& shell) {
        ASSERT_EQ(BVUnitSystem::select("Imperial"), 1);
        Lines log;
        RecordingAppActions touches(log);
        const std::vector<const char*> paths = {"EDT.BOTH", "EDT.COUNT", "GLOBVAR.T_EVAP", "EDT.FREE"};
        Fields page(paths);
        enum How { enter, tab, releaseOutside };
        struct Case {
            const char* what;
            int field;
            const char* typed;
            How how;
            const char* hint;
        };
        const Case cases[] = {
            {"letters", 0, "abc", enter, "Not a number: Min=1.00, Max=10.0"},
            {"a decimal comma", 0, "1,5", tab, "Not a number: Min=1.00, Max=10.0"},
            {"nothing", 0, "", releaseOutside, "Not a number: Min=1.00, Max=10.0"},
            {"above the maximum", 0, "11", enter, "Above the maximum: Min=1.00, Max=10.0"},
            {"below the minimum", 0, "0.5", enter, "Below the minimum: Min=1.00, Max=10.0"},
            {"letters in an integer field", 1, "x", enter, "Not a number: Min=1, Max=9"},
            // -200 F is about -129 C, below the minimum of -80 C (-112 F).
            {"below the minimum in Fahrenheit", 2, "-200", enter, "Below the minimum: Min=-112, Max=302"},
            {"letters where there are no limits", 3, "five", enter, "Not a number"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            BVVar* variable = var(paths[static_cast<std::size_t>(c.field)]);
            const std::string before = variable->getCValue();
            log.clear();
            page.open(shell.gui, c.field);
            if (*c.typed) shell.gui.type(c.typed);
            else shell.gui.key(keysym::backspace);
            if (c.how == releaseOutside) {
                shell.gui.press(900, 600);
                shell.gui.release(900, 600);
            } else {
                shell.gui.key(c.how == tab ? keysym::tab : keysym::enter);
            }
            ASSERT_TRUE(GREdit::isOpen());
            GRBaseEditText* editor = textEditor();
            ASSERT_NE(editor, nullptr);
            EXPECT_STREQ(editor->getText(), c.typed);
            EXPECT_STREQ(editor->getHint(), c.hint);
            EXPECT_EQ(editor->getHeight(), 2 * (lineHeightOf(editor->getFont()) + 4));
            EXPECT_GE(editor->getWidth(), measured(editor->getFont(), c.hint) + 8);
            EXPECT_EQ(variable->getCValue(), before);
            EXPECT_TRUE(log.empty()) << log.size();
            shell.gui.key(keysym::escape);
            EXPECT_FALSE(GREdit::isOpen());
            EXPECT_EQ(variable->getCValue(), before);
        }

        // Mended in the editor that said why: accepted and closed.
        page.open(shell.gui, 0);
        shell.gui.type("abc");
        shell.gui.key(keysym::enter);
        ASSERT_TRUE(GREdit::isOpen());
        for (int i = 0; i < 3; ++i) shell.gui.key(keysym::backspace);
        shell.gui.type("8");
        shell.gui.key(keysym::enter);
        EXPECT_FALSE(GREdit::isOpen());
        EXPECT_STREQ(var("EDT.BOTH")->getCValue(), "8");
        EXPECT_EQ(log, Lines({"ACTION_TOUCHSIM()"}));
    });
}

TEST(Editors, AComponentIdentifierLocksItsRecord)
{
    runStarted([](StartedShell& shell) {
        Fields page({"EDT.KOMPID"});
        ASSERT_STREQ(var("EDT.LOCKED")->getCValue(), "UNLOCKED");
        page.open(shell.gui, 0);
        shell.gui.type("V2");
        shell.gui.key(keysym::tab);
        EXPECT_STREQ(var("EDT.KOMPID")->getCValue(), "V2");
        EXPECT_STREQ(var("EDT.LOCKED")->getCValue(), "LOCKED");
    });
}

TEST(Editors, TabAndEnterAcceptEscCancels)
{
    runStarted([](StartedShell& shell) {
        Lines log;
        RecordingAppActions touches(log);
        Fields page({"EDT.NAME", "EDT.KIND"});
        BVAction* done = recordingAction("T_DONE", log);
        for (GRBindingEdit* binding : page.bindings) binding->setEndAction(done, "");
        struct Case {
            int field;
            unsigned key;
            const char* name;
            const char* kind;
            Lines fired;
        };
        const Case cases[] = {
            {0, keysym::tab, "x", "BETA", {"T_DONE()", "ACTION_TOUCHSIM()"}},
            {0, keysym::enter, "y", "BETA", {"T_DONE()", "ACTION_TOUCHSIM()"}},
            {0, keysym::escape, "y", "BETA", {"T_DONE()"}},
            {1, keysym::enter, "y", "GAMMA", {"T_DONE()", "ACTION_TOUCHSIM()"}},
            {1, keysym::escape, "y", "GAMMA", {"T_DONE()"}},
        };
        const char* typed[] = {"x", "y", "z", "", ""};
        int n = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(n);
            log.clear();
            page.open(shell.gui, c.field);
            shell.gui.type(typed[n++]);
            if (c.field == 1) shell.gui.key(keysym::end);
            shell.gui.key(c.key);
            EXPECT_FALSE(GREdit::isOpen());
            EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_IDLE);
            EXPECT_STREQ(var("EDT.NAME")->getCValue(), c.name);
            EXPECT_STREQ(var("EDT.KIND")->getCValue(), c.kind);
            EXPECT_EQ(log, c.fired);
        }
        // With no editor open the keys do nothing.
        log.clear();
        press(shell.gui, {{keysym::enter}, {keysym::escape}, ch('q')});
        EXPECT_EQ(log, Lines());
    });
}

TEST(TextEditor, ItsWidthFollowsTheTextUpToTheMaximumAndTheHint)
{
    runStarted([](StartedShell& shell) {
        Fields page({"EDT.NAME", "EDT.UPPER"});
        UIFont* font = page.fields[0]->getFont();
        // Long enough that text + 100 passes 600.
        const std::string wide(80, 'W');
        ASSERT_GT(measured(font, wide) + 100, 600);
        struct Case {
            const char* text;
            int width;
        };
        const Case cases[] = {
            {"abc", measured(font, "abc") + 108},
            {"", 108},
            {wide.c_str(), 608},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            var("EDT.NAME")->setCValue(BVStr(c.text));
            page.open(shell.gui, 0);
            EXPECT_EQ(textEditor()->getWidth(), c.width);
            shell.gui.key(keysym::escape);
        }
        // A hint wider than the text's editor widens it to the hint + 8.
        var("EDT.UPPER")->setMin(-123456789.0);
        var("EDT.UPPER")->setMax(123456789.0);
        page.open(shell.gui, 1);
        const std::string hint = textEditor()->getHint();
        ASSERT_GT(measured(font, hint) + 8, measured(font, "5.00") + 108);
        EXPECT_EQ(textEditor()->getWidth(), measured(font, hint) + 8);
    });
}

TEST(TextEditor, Keys)
{
    runStarted([](StartedShell& shell) {
        Fields page({"EDT.NAME"});
        const Key bs{keysym::backspace}, del{keysym::del}, left{keysym::left}, right{keysym::right},
            home{keysym::home}, end{keysym::end};
        const Key shiftLeft{keysym::left, kShift}, ctrlLeft{keysym::left, kControl};
        struct Case {
            const char* what;
            const char* text;
            std::vector<Key> keys;
            const char* result;
            int caret, anchor;
        };
        // On opening the whole text is selected (caret at the end, anchor at 0).
        const Case cases[] = {
            {"a character replaces the selection", "abc", {ch('x')}, "x", 1, 1},
            {"backspace empties the field", "abc", {bs}, "", 0, 0},
            {"delete empties the field", "abc", {del}, "", 0, 0},
            {"left collapses the selection to its start", "abc", {left}, "abc", 0, 0},
            {"right collapses it to its end", "abc", {right}, "abc", 3, 3},
            {"shift-left moves the caret and keeps the anchor", "abc", {shiftLeft}, "abc", 2, 0},
            {"control-left too", "abc", {end, ctrlLeft}, "abc", 2, 3},
            {"backspace at the start", "abc", {home, bs}, "abc", 0, 0},
            {"delete at the end", "abc", {end, del}, "abc", 3, 3},
            {"backspace in the middle", "abc", {end, left, bs}, "ac", 1, 1},
            {"delete in the middle", "abc", {home, right, del}, "ac", 1, 1},
            {"shift-home selects to the start", "abc", {end, left, {keysym::home, kShift}}, "abc", 0, 2},
            {"shift-end selects to the end", "abc", {home, right, {keysym::end, kShift}}, "abc", 3, 1},
            {"control-end selects to the end", "abc", {home, {keysym::end, kControl}}, "abc", 3, 0},
            {"a character replaces a selection made with shift", "abc", {end, shiftLeft, shiftLeft, ch('Z')}, "aZ", 2,
             2},
            {"keys without a use",
             "abc",
             {end, {keysym::up}, {keysym::down}, {keysym::pageUp}, {keysym::pageDown}, {keysym::insert}, {keysym::f1}},
             "abc",
             3,
             3},
            {"a letter with control is no text", "abc", {end, ch('c', kControl)}, "abc", 3, 3},
            {"a capital with shift is text", "abc", {end, {'X', kShift, 'X'}}, "abcX", 4, 4},
            {"the degree sign is one byte", "", {{0xb0, 0, 0xb0}, ch('C')}, "\xb0" "C", 2, 2},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            var("EDT.NAME")->setCValue(BVStr(c.text));
            page.open(shell.gui, 0);
            press(shell.gui, c.keys);
            GRBaseEditText* editor = textEditor();
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(std::string(editor->getText()), c.result);
            EXPECT_EQ(editor->getCaret(), c.caret);
            EXPECT_EQ(editor->getAnchor(), c.anchor);
            shell.gui.key(keysym::escape);
            EXPECT_STREQ(var("EDT.NAME")->getCValue(), c.text);
        }

        // Control codes the keyboard cannot give change nothing either.
        page.open(shell.gui, 0);
        for (int code : {1, 10, 31}) GREdit::keyPress(code, 0);
        EXPECT_STREQ(textEditor()->getText(), "");
    });
}

TEST(TextEditor, ThePointerPlacesTheCaretAndSelectsInsideOnly)
{
    runStarted([](StartedShell& shell) {
        Fields page({"EDT.NAME"});
        var("EDT.NAME")->setCValue(BVStr("0123456789"));
        page.open(shell.gui, 0);
        GRBaseEditText* editor = textEditor();
        UIFont* font = editor->getFont();
        // Just right of the boundary after the n-th character.
        const auto after = [&](int n) { return measured(font, std::string("0123456789").substr(0, n)) + 1; };

        PanePoint p = onEditor(after(2), 5);
        shell.gui.press(p.x, p.y);
        EXPECT_EQ(std::vector<int>({editor->getCaret(), editor->getAnchor()}), std::vector<int>({2, 2}));
        p = onEditor(after(5), 5);
        shell.gui.move(p.x, p.y);
        EXPECT_EQ(std::vector<int>({editor->getCaret(), editor->getAnchor()}), std::vector<int>({5, 2}));
        // Above the editor: the selection waits for the pointer's return.
        p = onEditor(after(7), -3);
        shell.gui.move(p.x, p.y);
        EXPECT_EQ(editor->getCaret(), 5);
        p = onEditor(after(7), 5);
        shell.gui.move(p.x, p.y);
        shell.gui.release(p.x, p.y);
        ASSERT_TRUE(GREdit::isOpen());
        EXPECT_EQ(std::vector<int>({editor->getCaret(), editor->getAnchor()}), std::vector<int>({7, 2}));

        // Its far edges are inside, one pixel further is not.
        p = onEditor(editor->getWidth(), editor->getHeight());
        shell.gui.press(p.x, p.y);
        shell.gui.release(p.x, p.y);
        ASSERT_TRUE(GREdit::isOpen());
        EXPECT_EQ(std::vector<int>({editor->getCaret(), editor->getAnchor()}), std::vector<int>({10, 10}));
        p = onEditor(editor->getWidth() + 1, 5);
        shell.gui.press(p.x, p.y);
        shell.gui.release(p.x, p.y);
        EXPECT_FALSE(GREdit::isOpen());
    });
}

// A press that only clears the selection shows it cleared at once, also
// where an earlier editor's last press left its caret.
TEST(TextEditor, APressThatClearsTheSelectionRedraws)
{
    runStarted([](StartedShell& shell) {
        Fields page({"EDT.NAME", "EDT.FREE"});
        var("EDT.NAME")->setCValue(BVStr("xyz"));
        var("EDT.FREE")->setCValue(BVStr("123"));
        const GuiColor dimBlue = namedColor("DIMBLUE");
        // How much of the text line is DIMBLUE on the screen: the whole
        // text's cell while it is selected, little more than the glyphs and
        // the caret without selection.
        const auto blueInTextLine = [&] {
            GRBaseEditText* editor = textEditor();
            int blue = 0;
            for (int y = 0; y < editor->getLineHeight(); ++y)
                for (int x = 0; x < measured(editor->getFont(), editor->getText()); ++x)
                    if (pixelAt(*screen(), editor->screenX() + x, editor->screenY() + y) == dimBlue) ++blue;
            return blue;
        };
        for (int field : {0, 1}) {
            SCOPED_TRACE(field);
            page.open(shell.gui, field);
            GRBaseEditText* editor = textEditor();
            const int cell = measured(editor->getFont(), editor->getText()) * editor->getLineHeight();
            EXPECT_GT(blueInTextLine(), cell / 2);
            // At the end of the text: the caret stays where it was.
            const PanePoint p = onEditor(editor->getWidth() - 2, 5);
            shell.gui.press(p.x, p.y);
            EXPECT_EQ(std::vector<int>({editor->getCaret(), editor->getAnchor()}), std::vector<int>({3, 3}));
            EXPECT_LT(blueInTextLine(), cell / 4);
            shell.gui.release(p.x, p.y);
            shell.gui.key(keysym::escape);
        }
    });
}

// A variable that goes while its editor is open (its structure cleared
// meanwhile) is written no more: accepting closes the editor and touches.
TEST(Editors, AVariableDestroyedWhileEditedIsNotWritten)
{
    runStarted([](StartedShell& shell) {
        Lines log;
        RecordingAppActions touches(log);
        Fields page({"EDT.NAME"});
        BVVar* passing = BVVar::parseFromString(BVStr("EDT T_STRING PASSING s_p a * * {Passing}"));
        GREdit::startEdit(page.page.canvas, passing, 20, 300, 600, nullptr);
        shell.gui.type("gone");
        delete passing;
        EXPECT_EQ(GREdit::getVariable(), nullptr);
        shell.gui.key(keysym::enter);
        EXPECT_FALSE(GREdit::isOpen());
        EXPECT_EQ(log, Lines({"ACTION_TOUCHSIM()"}));
        EXPECT_EQ(BVVar::lookupGlobal(BVStr("EDT.PASSING"), 0), nullptr);
    });
}

// Texts of any length: no part of the program caps them, and the caret
// stays in view 4 pixels inside the text area while the text scrolls.
TEST(TextEditor, ALongTextIsEditedWholeAndScrollsToKeepTheCaretInView)
{
    runStarted([](StartedShell& shell) {
        Fields page({"EDT.NAME"});
        const std::string text(1500, 'W');
        var("EDT.NAME")->setCValue(BVStr(text.c_str()));
        page.open(shell.gui, 0);
        GRBaseEditText* editor = textEditor();
        UIFont* font = editor->getFont();
        const int area = editor->getWidth() - 8;
        const std::string dimBlue = colorText(namedColor("DIMBLUE"));
        const auto caretInView = [&] {
            const int x = editor->getCaretX() - editor->getScrollX();
            EXPECT_GE(x, std::min(4, editor->getCaretX()));  // at the text's start it can get no nearer
            EXPECT_LE(x, area - 4);
            // The caret's two columns on the screen.
            EXPECT_EQ(pixel(screen(), editor->screenX() + x, editor->screenY() + 3), dimBlue);
            EXPECT_EQ(pixel(screen(), editor->screenX() + x + 1, editor->screenY() + 3), dimBlue);
        };
        EXPECT_EQ(editor->getCaretX(), measured(font, text));
        caretInView();

        press(shell.gui, {{keysym::end}, {keysym::backspace}, ch('Q')});
        EXPECT_EQ(std::string(editor->getText()), text.substr(0, 1499) + "Q");
        caretInView();

        // A click in the middle of the area lands on the text under it.
        const int scrolled = editor->getScrollX();
        PanePoint p = onEditor(area / 2, 5);
        shell.gui.press(p.x, p.y);
        shell.gui.release(p.x, p.y);
        const int caret = editor->getCaret();
        EXPECT_LE(measured(font, text.substr(0, static_cast<std::size_t>(caret))), area / 2 + scrolled);
        EXPECT_GT(measured(font, text.substr(0, static_cast<std::size_t>(caret + 1))), area / 2 + scrolled);

        shell.gui.key(keysym::home);
        EXPECT_EQ(editor->getScrollX(), 0);
        caretInView();
        // Shortened below the area's width, the text shows from its start.
        press(shell.gui, {{keysym::end, kShift}, {keysym::del}, ch('a'), {keysym::end}});
        EXPECT_STREQ(editor->getText(), "a");
        EXPECT_EQ(editor->getScrollX(), 0);
        shell.gui.key(keysym::escape);
        EXPECT_EQ(std::string(var("EDT.NAME")->getCValue()), text);
    });
}

TEST(Editors, AnEditorNearTheBottomEnlargesTheScrollArea)
{
    runStarted([](StartedShell& shell) {
        defineEditVariables();
        InputPage page;
        GRComp* field = valueField(page.canvas, var("EDT.NAME"), 20, 670);
        page.show();
        int x0, y0, x1, y1;
        page.canvas->getScrollArea(x0, y0, x1, y1);
        const int contentBottom = y1;
        EXPECT_EQ(pane()->vScrollShown(), 100);

        clickAt(shell.gui, middleOf(field));
        GRBaseEdit* editor = GREdit::getEditor();
        ASSERT_NE(editor, nullptr);
        page.canvas->getScrollArea(x0, y0, x1, y1);
        ASSERT_GT(editor->getY() + editor->getHeight(), contentBottom);
        EXPECT_EQ(y1, editor->getY() + editor->getHeight() + 20);
        // The viewport, 696 high, shows less than the whole area now.
        EXPECT_EQ(pane()->vScrollShown(), 696 * 100 / y1);
        // Other canvases are not widened.
        GRCanvas* other = GRCanvas::getOrCreate("OTHER");
        int o0 = 1, o1 = 2, o2 = 3, o3 = 4;
        EXPECT_FALSE(GREdit::extendArea(other, o0, o1, o2, o3));
    });
}

TEST(ChoiceEditor, LinesKeysAndReleases)
{
    runStarted([](StartedShell& shell) {
        Lines log;
        RecordingAppActions touches(log);
        Fields page({"EDT.SIZE"});
        BVVar* size = var("EDT.SIZE");

        page.open(shell.gui, 0);
        GRBaseEditChoice* list = choiceEditor();
        ASSERT_NE(list, nullptr);
        // The current value first, then every offered text, itself included.
        std::vector<std::string> items;
        for (int i = 0; i < list->itemCount(); ++i) items.push_back(list->item(i));
        EXPECT_EQ(items, Lines({"DN25", "DN15", "DN20", "DN25", "DN32"}));
        const int line = lineHeightOf(list->getFont());
        EXPECT_EQ(list->getHeight(), 5 * line + 4);
        shell.gui.key(keysym::escape);

        struct Case {
            const char* what;
            std::vector<Key> keys;
            // Where the release lands, editor-local; none when x < 0.
            int releaseX, releaseY;
            const char* stored;
        };
        const Case cases[] = {
            {"up on the first line stays there", {{keysym::up}, {keysym::enter}}, -1, 0, "DN25"},
            {"down twice", {{keysym::down}, {keysym::down}, {keysym::enter}}, -1, 0, "DN20"},
            {"down on the last line stays there", {{keysym::end}, {keysym::down}, {keysym::tab}}, -1, 0, "DN32"},
            {"home", {{keysym::end}, {keysym::home}, {keysym::enter}}, -1, 0, "DN25"},
            {"printable keys do nothing", {ch('a'), ch('2'), {keysym::enter}}, -1, 0, "DN25"},
            {"a release on the first line", {}, 5, line / 2, "DN25"},
            {"a release on the third line", {}, 5, 2 * line + line / 2, "DN20"},
            {"a release in the bottom margin takes the last", {}, 5, 5 * line + 3, "DN32"},
            {"a release outside takes the current line", {}, 5, -5, "DN25"},
            {"a release outside after a key", {{keysym::down}}, 5, -5, "DN15"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            size->setCValue(BVStr("DN25"));
            log.clear();
            page.open(shell.gui, 0);
            press(shell.gui, c.keys);
            if (c.releaseX >= 0) {
                const PanePoint p = onEditor(c.releaseX, c.releaseY);
                shell.gui.move(p.x, p.y);
                shell.gui.press(p.x, p.y);
                shell.gui.release(p.x, p.y);
            }
            EXPECT_FALSE(GREdit::isOpen());
            EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_IDLE);
            EXPECT_STREQ(size->getCValue(), c.stored);
            EXPECT_EQ(log, Lines({"ACTION_TOUCHSIM()"}));
        }

        // Closed, it leaves the page as it was under it.
        const std::string before = pixel(screen(), middleOf(page.fields[0]).x, middleOf(page.fields[0]).y + 30);
        page.open(shell.gui, 0);
        shell.gui.key(keysym::escape);
        EXPECT_EQ(pixel(screen(), middleOf(page.fields[0]).x, middleOf(page.fields[0]).y + 30), before);
    });
}

// A choice whose change action rebuilds the page deletes the very field
// being edited (as the palette's group selector does): accepting still
// redraws the field's canvas and touches, whether a key or a release on a
// line accepts.
TEST(ChoiceEditor, AChangeActionThatDeletesTheFieldLeavesTheAcceptSound)
{
    runStarted([](StartedShell& shell) {
        Lines log;
        RecordingAppActions touches(log);
        Fields page({"EDT.SIZE"});
        BVVar* size = var("EDT.SIZE");
        GRComp* field = page.fields[0];
        GRGroup* holder = field->getParent();
        BVAction rebuild("ACTION_TEST_REBUILD", "Rebuild", [&field, holder](const char*) {
            delete field;
            field = grAddVarEdit(holder, var("EDT.SIZE"));
            return 0;
        });
        size->setChangeAction(&rebuild);
        struct Case {
            const char* what;
            bool byRelease;
            const char* stored;
        };
        const Case cases[] = {{"Down and Enter", false, "DN15"}, {"a release on the third line", true, "DN20"}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            size->setCValueNoAction(BVStr("DN25"));
            log.clear();
            clickAt(shell.gui, middleOf(field));
            GRBaseEditChoice* list = choiceEditor();
            ASSERT_NE(list, nullptr);
            if (c.byRelease) {
                const int line = lineHeightOf(list->getFont());
                const PanePoint p = onEditor(5, 2 * line + line / 2);
                shell.gui.move(p.x, p.y);
                shell.gui.press(p.x, p.y);
                shell.gui.release(p.x, p.y);
            } else {
                press(shell.gui, {{keysym::down}, {keysym::enter}});
            }
            EXPECT_FALSE(GREdit::isOpen());
            EXPECT_EQ(GRCanvas::getInteractionState(), GR_STATE_IDLE);
            EXPECT_STREQ(size->getCValue(), c.stored);
            EXPECT_EQ(shownText(field), c.stored);
            EXPECT_EQ(log, Lines({"ACTION_TOUCHSIM()"}));
        }
        size->setChangeAction(nullptr);
    });
}

TEST(ChoiceEditor, AListWithoutOfferedTextsIsOneLineAtLeast18Wide)
{
    runStarted([](StartedShell& shell) {
        defineEditVariables();
        BVVar::parseFromString(BVStr("EDT T_STRING EMPTY s_p null * * {Empty}"));
        var("EDT.EMPTY")->newTextList();
        Fields page({"EDT.EMPTY"});
        page.open(shell.gui, 0);
        GRBaseEditChoice* list = choiceEditor();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->itemCount(), 1);
        EXPECT_EQ(list->getWidth(), 18);
        EXPECT_EQ(list->getHeight(), lineHeightOf(list->getFont()) + 4);
    });
}

namespace {

// Whether some pixel of the colour lies in the rectangle of the context.
bool holdsColour(GuiDC* dc, int x0, int y0, int x1, int y1, const GuiColor& colour)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pixelAt(*dc, x, y) == colour) return true;
    return false;
}

// The refrigerant choice of the colour tests, open: three refrigerants,
// two of them with colour entries, a third whose entry names no colour.
GRBaseEditChoice* openRefrigerantChoice(GuiHeadless& gui)
{
    defineEditVariables();
    BVVar::parseFromString(BVStr("EDT T_ENUM REFRIG s_p 0 R717;R22;R134A * {Refrigerant}"));
    static BVList<BVStr> colours;
    for (const char* entry : {"R134A:DIMRED", "R717:DIMBLUE", "R22:DIMGREEN", "R134A:NO_SUCH_COLOUR"})
        colours.append(BVStr(entry));
    // An entry of any length is read whole (it names no item here).
    colours.append(BVStr((std::string(3000, 'R') + ":DIMRED").c_str()));
    var("EDT.REFRIG")->setAuxList(&colours);
    auto* page = new Fields({"EDT.REFRIG"});  // kept to the end of the test's process
    page->open(gui, 0);
    return choiceEditor();
}

// The screen around the open editor, 10 pixels to spare on each side.
GuiMemoryDC* pictureOfEditor()
{
    GRBaseEdit* editor = GREdit::getEditor();
    auto* picture = new GuiMemoryDC(editor->getWidth() + 20, editor->getHeight() + 20);
    const int x = editor->screenX() - editor->getMarginX() - 10;
    // No further than the pane (an editor at its edge): the rest stays white.
    const int width = std::min(picture->width(), screen()->width() - x);
    picture->copyFrom(*screen(), x, editor->screenY() - editor->getMarginY() - 10, width, picture->height(), 0, 0);
    return picture;
}

} // namespace

TEST(ChoiceEditor, ColourEntriesColourTheirItems)
{
    runStarted([](StartedShell& shell) {
        GRBaseEditChoice* list = openRefrigerantChoice(shell.gui);
        ASSERT_NE(list, nullptr);
        // Lines: R717 (current), R717, R22, R134A; later entries win.
        EXPECT_EQ(list->itemColour(2), "DIMGREEN");
        EXPECT_EQ(list->itemColour(1), "DIMBLUE");
        EXPECT_EQ(list->itemColour(3), "NO_SUCH_COLOUR");

        GuiDC* buffer = list->getBuffer();
        const int line = list->getLineHeight();
        const auto lineHolds = [&](int i, const char* colour) {
            return holdsColour(buffer, 4, 2 + i * line, list->getWidth() - 4, 2 + (i + 1) * line,
                               namedColor(colour));
        };
        EXPECT_TRUE(lineHolds(2, "DIMGREEN"));
        EXPECT_FALSE(lineHolds(1, "DIMGREEN"));
        EXPECT_TRUE(lineHolds(1, "DIMBLUE"));
        // An entry naming no colour draws in DIMBLUE.
        EXPECT_TRUE(lineHolds(3, "DIMBLUE"));
        EXPECT_FALSE(lineHolds(3, "DIMRED"));
    });
}

TEST(EditorPictures, ATextEditorWithASelectionAndAHint)
{
    runStarted([](StartedShell& shell) {
        Fields page({"EDT.BOTH"});
        var("EDT.BOTH")->setCValue(BVStr("7.25"));
        page.open(shell.gui, 0);
        press(shell.gui, {{keysym::home}, {keysym::right}, {keysym::right, kShift}, {keysym::right, kShift}});
        ASSERT_STREQ(textEditor()->getHint(), "Min=1.00, Max=10.0");
        std::unique_ptr<GuiMemoryDC> picture(pictureOfEditor());
        EXPECT_TRUE(matchesGolden(*picture, kShellGolden, "editor_text_selection_hint"));
    });
}

// A refused value: the text typed on the first line, why and the limits on
// the second, whole and legible, the editor as wide as its reason.
TEST(EditorPictures, ATextEditorSayingWhyItsValueIsRefused)
{
    runStarted([](StartedShell& shell) {
        Fields page({"EDT.BOTH"});
        page.open(shell.gui, 0);
        shell.gui.type("12");
        shell.gui.key(keysym::enter);
        ASSERT_STREQ(textEditor()->getHint(), "Above the maximum: Min=1.00, Max=10.0");
        std::unique_ptr<GuiMemoryDC> picture(pictureOfEditor());
        EXPECT_TRUE(matchesGolden(*picture, kShellGolden, "editor_text_refused"));
    });
}

// Near the right edge of its canvas's view (the window's edge, also after
// the window was made narrower) the text editor keeps inside the view: its
// hint goes on in further lines, broken at blanks, each line adding a line
// to the height, and its text area narrows; away from the edge the hint
// keeps one line.
TEST(Editors, NearTheWindowsEdgeTheEditorKeepsInsideTheView)
{
    runStarted([](StartedShell& shell) {
        defineEditVariables();
        InputPage page;
        const std::string why = "Below the minimum: Min=1.00, Max=10.0";
        struct Case {
            int paneWidth;
            int fieldX;  // canvas x of the field
            bool oneLine;
        };
        const Case cases[] = {{1000, 20, true}, {1000, 900, false}, {800, 660, false}, {800, 20, true}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.paneWidth) + " wide, field at " + std::to_string(c.fieldX));
            shell.gui.resize(c.paneWidth, 700);
            page.canvas->deleteAll();
            GRComp* field = valueField(page.canvas, var("EDT.BOTH"), c.fieldX, 20);
            page.show();
            clickAt(shell.gui, middleOf(field));
            shell.gui.type("0.5");
            shell.gui.key(keysym::enter);
            GRBaseEditText* editor = textEditor();
            ASSERT_NE(editor, nullptr);
            ASSERT_EQ(editor->getHint(), why);
            const std::vector<std::string>& lines = editor->getHintLines();
            std::string joined;
            for (const std::string& line : lines) {
                joined += (joined.empty() ? "" : " ") + line;
                EXPECT_LE(measured(editor->getFont(), line) + 8, editor->getWidth()) << line;
            }
            EXPECT_EQ(joined, why);
            EXPECT_EQ(lines.size() == 1, c.oneLine);
            EXPECT_EQ(editor->getHeight(), static_cast<int>(lines.size() + 1) * (editor->getLineHeight() + 4));
            const int frameRight = editor->screenX() - editor->getMarginX() + editor->getWidth() - 1;
            EXPECT_LE(frameRight, page.canvas->getViewport().x1);
            if (c.paneWidth == 800 && !c.oneLine) {
                std::unique_ptr<GuiMemoryDC> picture(pictureOfEditor());
                EXPECT_TRUE(matchesGolden(*picture, kShellGolden, "editor_text_refused_at_the_edge"));
            }
            shell.gui.key(keysym::escape);
        }
    });
}

TEST(EditorPictures, AChoiceListWithTheHoverBoxAndAColouredItem)
{
    runStarted([](StartedShell& shell) {
        GRBaseEditChoice* list = openRefrigerantChoice(shell.gui);
        ASSERT_NE(list, nullptr);
        shell.gui.key(keysym::down);
        const PanePoint p = onEditor(10, 3 * list->getLineHeight() + 2);
        shell.gui.move(p.x, p.y);
        ASSERT_EQ(list->getHover(), 3);
        std::unique_ptr<GuiMemoryDC> picture(pictureOfEditor());
        EXPECT_TRUE(matchesGolden(*picture, kShellGolden, "editor_choice_hover_colour"));
    });
}
