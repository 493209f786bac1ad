// Text components and the text builders: multilingual keys and a language
// switch, scaling, hidden texts, the ornamented value field's box and
// drawing, the background brush, the place a text is handed to the context,
// and what each builder adds and asks of the shell.
#include "TextTestSupport.h"

#include "BVAction.h"
#include "BVErrZel.h"
#include "GRRectangle.h"
#include "GuiDC.h"
#include "QVPaletteText.h"
#include "UIProp.h"
#include "comp_db.h"

#include <cstdio>
#include <string>

namespace {

// Records the brushes handed to it besides the drawing calls.
class BrushRecorder : public DrawRecorder {
public:
    void setBrush(const GuiBrush& brush) override
    {
        const GuiColor& c = brush.getColor();
        calls.push_back("brush " + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                        std::to_string(c.b) + (brush.isHollow() ? " hollow" : " solid"));
        DrawRecorder::setBrush(brush);
    }
};

std::string box(GRComp* c)
{
    return boxOf([&](int& a, int& b, int& x, int& y) { return c->getLocalBBox(a, b, x, y); });
}

// The key "TXT_OK" shows its text in the current language and follows a
// language switch at the next layout; as a plain text the key shows itself.
TEST_F(TextTest, MultilingualKeyFollowsTheLanguage)
{
    BVMLing* ok = BVMLing::getOrCreate("TXT_OK", "Ok");
    struct Restore {
        BVMLing* m;
        ~Restore() { m->setText(m->getDefaultText()); }
    } restore{ok};
    GRGroup root(nullptr, 0, 0);
    GRText* text = new GRText(&root, 0, 0, UIFont::lookup("H2"));
    text->setText("TXT_OK");
    EXPECT_STREQ(text->getText(), "Ok");
    EXPECT_EQ(text->getTextObject()->classId(), GR_TEXTOBJECTLING);
    EXPECT_EQ(text->getFont(), UIFont::lookup("H2"));

    ok->setText("Anwenden");  // what reading another language's sheet does
    EXPECT_STREQ(text->getText(), "Ok");
    EXPECT_EQ(text->layout(), 1);
    EXPECT_STREQ(text->getText(), "Anwenden");

    GRText* plain = new GRText(&root, 0, 0, nullptr);
    plain->setPlainText("TXT_OK");
    EXPECT_STREQ(plain->getText(), "TXT_OK");
    EXPECT_EQ(plain->getTextObject()->classId(), GR_TEXTOBJECT);
    plain->lingify();
    EXPECT_STREQ(plain->getText(), "Anwenden");
    plain->setText("GRT_NO_SUCH_KEY");
    EXPECT_STREQ(plain->getText(), "GRT_NO_SUCH_KEY");
    EXPECT_EQ(plain->getTextObject()->classId(), GR_TEXTOBJECTLING);  // the object stays
}

// The setters replace the text object and keep the font.
TEST_F(TextTest, VariableSettersKeepTheFont)
{
    BVVar* v = makeVar("GRT_TEMP SETTERS s_p 20 -80 150 {Setter temperature}");
    GRText text(nullptr, 0, 0, UIFont::lookup("H3"));
    const struct {
        void (GRText::*set)(BVVar*);
        const char* shown;
    } cases[] = {
        {&GRText::setVarLabel, "Setter temperature"},
        {&GRText::setVarValue, "20.0"},
        {&GRText::setVarUnit, "\xB0" "C"},
    };
    for (const auto& c : cases) {
        (text.*c.set)(v);
        EXPECT_STREQ(text.getText(), c.shown);
        EXPECT_EQ(text.getFont(), UIFont::lookup("H3"));
    }
    text.setFont(UIFont::lookup("SMALL"));
    EXPECT_EQ(text.getTextObject()->getFont(), UIFont::lookup("SMALL"));
}

// Scaling truncates toward zero: 5 x 3 / 2 = 7.5 -> 7, 7 x 3 / 2 = 10.5 -> 10.
TEST_F(TextTest, ScaleTruncatesTowardZero)
{
    const struct {
        int x, y, mult, div, wantX, wantY;
    } cases[] = {
        {5, 7, 3, 2, 7, 10},
        {-5, -7, 3, 2, -7, -10},
        {10, 4, 1, 3, 3, 1},
    };
    for (const auto& c : cases) {
        GRText text(nullptr, c.x, c.y, nullptr);
        text.scale(c.mult, c.div);
        EXPECT_EQ(text.getX(), c.wantX) << c.x;
        EXPECT_EQ(text.getY(), c.wantY) << c.y;
    }
    GRText moved(nullptr, 5, 7, nullptr);
    moved.moveBy(-2, 3);
    EXPECT_EQ(box(&moved), "3 10 3 10");  // empty text, no page buffer
}

TEST_F(TextTest, HiddenTextIsLaidOutButNotDrawn)
{
    DrawRecorder dc;
    grSetPageBufferDC(&dc);
    GRGroup root(nullptr, 0, 0);
    GRText* text = grAddText(&root, "hidden", nullptr);
    text->setMode(1);
    EXPECT_EQ(text->layout(), 1);
    EXPECT_FALSE(text->getTextObject()->needsMeasure());
    EXPECT_EQ(box(text), "0 0 60 12");
    root.draw(&dc);
    EXPECT_TRUE(dc.calls.empty());
    text->setMode(0);
    root.draw(&dc);
    EXPECT_EQ(dc.texts, std::vector<std::string>{"hidden"});
}

// A text in a group at (4, 6) placed at (10, 20): 12 high with descent 3,
// handed over at y 6 + 20 + 12 on the screen, 6 + 20 + 9 while printing.
TEST_F(TextTest, TextTopLeftOnScreenAndPrinter)
{
    DrawRecorder dc;
    grSetPageBufferDC(&dc);
    GRGroup root(nullptr, 4, 6);
    GRText* text = new GRText(&root, 10, 20, new GRTextObject("abc", nullptr));
    EXPECT_EQ(text->getDescent(), 3);
    root.draw(&dc);
    GRComp::setPrinterDC(nullptr, &dc);
    root.draw(&dc);
    GRComp::clearPrinterDC();
    EXPECT_EQ(dc.calls, std::vector<std::string>({"text 14 38", "text 14 35"}));
}

// A value field reports 2 x 3 more width, 2 x 1 more height and 1 more
// descent than its text, and its box reaches 3 left and right and 1 above
// and below the text, which stays where it was placed.
TEST_F(TextTest, ValueFieldGrowsByItsMargins)
{
    DrawRecorder dc;
    grSetPageBufferDC(&dc);
    BVVar* v = makeVar("GRT_TEMP FIELD s_p -10 -80 150 {Field}");
    GRGroup root(nullptr, 0, 0);
    GRTextOrnamented* field = grAddVarEdit(&root, v);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->classId(), GR_TEXTORNAMENTED);
    EXPECT_STREQ(field->getText(), "-10.0");  // 50 wide
    int w, h, d;
    field->getTextObject()->getExtent(w, h, d);
    EXPECT_EQ(std::vector<int>({w, h, d}), std::vector<int>({50, 12, 3}));
    field->getExtent(w, h, d);
    EXPECT_EQ(std::vector<int>({w, h, d}), std::vector<int>({56, 14, 4}));
    EXPECT_EQ(field->getDescent(), 3);  // the text's own, for the baseline
    int mh, mv;
    field->getMargins(mh, mv);
    EXPECT_EQ(mh * 10 + mv, 31);
    EXPECT_EQ(box(field), "-3 -1 53 13");
    EXPECT_EQ(boxOf([&](int& a, int& b, int& c, int& e) { return field->getInnerBBox(a, b, c, e); }),
              "0 0 56 14");
    EXPECT_EQ(field->getFont(), UIFont::lookup("NORMAL"));

    // Drawn: the frame on the grown box, the text at its own place.
    field->moveBy(10, 10);
    root.draw(&dc);
    EXPECT_EQ(dc.calls, std::vector<std::string>({"rect 7 9 56 14", "text 10 22"}));
}

// A read-only value (grey) gets a solid brush of its colour for its one text
// and the previous brush back; an ornamented one then draws no frame.
TEST_F(TextTest, BackgroundBrushForOneTextThenThePreviousOne)
{
    BrushRecorder dc;
    grSetPageBufferDC(&dc);
    BVVar* v = makeVar("T_STRING SHADED out ab * * {Shaded}");
    v->setState(1);
    GRGroup root(nullptr, 0, 0);
    new GRText(&root, 0, 0, new GRTextObjectVar(v, GR_VARFLD_VALUE, nullptr));
    new GRTextOrnamented(&root, 0, 20, nullptr, new GRTextObjectVar(v, GR_VARFLD_VALUE, nullptr));
    dc.setBrush(GuiBrush(GuiColor(1, 2, 3), GUI_BRUSH_HOLLOW));
    dc.calls.clear();
    root.draw(&dc);
    EXPECT_EQ(dc.calls, std::vector<std::string>({"brush 192,192,192 solid", "text 0 12",
                                                  "brush 1,2,3 hollow", "brush 192,192,192 solid",
                                                  "text 0 32", "brush 1,2,3 hollow"}));
    EXPECT_EQ(root.getComp(0)->getFashion(), 1);
}

TEST_F(TextTest, StylesOfNewAndCopiedTexts)
{
    UIProp* selected = UIProp::lookup("SELECTED");
    GRGroup root(nullptr, 0, 0);
    root.setStyle(selected);
    GRText* text = new GRText(&root, 1, 2, new GRTextObject("abc", UIFont::lookup("H1")));
    EXPECT_EQ(text->getStyle(), selected);
    GRTextOrnamented* plain = new GRTextOrnamented(&root, 0, 0, nullptr, nullptr);
    EXPECT_EQ(plain->getStyle(), UIProp::lookup("NORMAL"));
    EXPECT_STREQ(plain->getText(), "");

    GRGroup other(nullptr, 0, 0);
    GRComp* copy = text->copyComp(&other);
    EXPECT_EQ(copy->getStyle(), UIProp::lookup("NORMAL"));  // the new parent's
    EXPECT_EQ(copy->getFont(), UIFont::lookup("H1"));
    EXPECT_NE(copy->getTextObject(), text->getTextObject());
    EXPECT_STREQ(static_cast<GRText*>(copy)->getText(), "abc");
    EXPECT_EQ(static_cast<GRText*>(copy)->getX(), 1);
}

// A copied value field keeps its margins and style.
TEST_F(TextTest, CopiedFieldKeepsItsMargins)
{
    DrawRecorder dc;
    grSetPageBufferDC(&dc);
    GRGroup root(nullptr, 0, 0);
    auto* field = new GRTextOrnamented(&root, 5, 5, UIProp::lookup("SELECTED"),
                                       new GRTextObject("abc", nullptr));
    field->setMargins(3, 1);
    GRComp* copy = field->copyComp(&root);
    EXPECT_EQ(copy->classId(), GR_TEXTORNAMENTED);
    EXPECT_EQ(box(copy), box(field));
    EXPECT_EQ(copy->getStyle(), UIProp::lookup("SELECTED"));
}

// With a wrap width a text wider than it stands in lines (the recording
// context measures 10 a character, 12 a line): breaks fall at blanks or after
// "+", "/" and "-", a piece wider than the width keeps a line of its own, a
// text that fits keeps its one line, and the field's frame grows around the
// lines. A copy wraps alike.
TEST_F(TextTest, WrapWidthBreaksLongTextsIntoLines)
{
    DrawRecorder dc;
    grSetPageBufferDC(&dc);
    const struct {
        const char* text;
        int wrap;
        int lines;
        int width;
    } cases[] = {
        {"Tubes, bends and fittings", 100, 3, 90},  // "Tubes," "bends and" "fittings"
        {"NAJAT+CUZS", 60, 2, 60},                   // "NAJAT+" "CUZS"
        {"C-REDUCER", 50, 2, 70},                    // "C-" "REDUCER", wider than 50
        {"Stop valves", 110, 1, 110},
        {"Stop valves", 0, 1, 110},
        {"  two   blanks ", 60, 2, 60},              // "two" "blanks"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.wrap));
        GRGroup root(nullptr, 0, 0);
        auto* field = new GRTextOrnamented(&root, 10, 20, nullptr, new GRTextObject(c.text, nullptr));
        field->setWrapWidth(c.wrap);
        int w, h, d;
        field->getExtent(w, h, d);
        EXPECT_EQ(std::vector<int>({w, h, d}), std::vector<int>({c.width + 6, 12 * c.lines + 6, 3 + 3}));
        EXPECT_EQ(box(field), "7 17 " + std::to_string(13 + c.width) + " " + std::to_string(23 + 12 * c.lines));
        EXPECT_EQ(box(field->copyComp(&root)), box(field));

        dc.calls.clear();
        field->draw(&dc);
        std::vector<std::string> expected = {"rect 7 17 " + std::to_string(c.width + 6) + " " +
                                             std::to_string(12 * c.lines + 6)};
        for (int i = 0; i < c.lines; ++i) expected.push_back("text 10 " + std::to_string(32 + 12 * i));
        EXPECT_EQ(dc.calls, expected);
    }
}

TEST_F(TextTest, DebugLineShowsPlaceAndText)
{
    GRGroup root(nullptr, 0, 0);
    GRText* text = grAddText(&root, "abc", nullptr);
    text->moveBy(5, 7);
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    text->debugPrint(out, 0);
    std::rewind(out);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
    std::fclose(out);
    const std::string s = line;
    EXPECT_EQ(s.rfind("GRText ", 0), 0u) << s;
    EXPECT_NE(s.find(", x=5, y=7, text=abc\n"), std::string::npos) << s;
}

// --- builders ------------------------------------------------------------------

// Label, editable value and unit in that order; only the value asks for a
// binding: an edit binding on the variable keyed by its description.
TEST_F(TextTest, VarRowAddsLabelFieldAndUnit)
{
    BVVar* v = makeVar("GRT_TEMP ROW s_p 25 -80 150 {Row temperature}");
    GRGroup root(nullptr, 0, 0);
    UIFont* h3 = UIFont::lookup("H3");
    EXPECT_EQ(grAddVarRow(&root, "GRTEXT.ROW", h3), &root);
    ASSERT_EQ(root.count(), 3);
    const struct {
        int classId;
        const char* text;
        UIFont* font;
    } want[] = {
        {GR_TEXT, "Row temperature", h3},
        {GR_TEXTORNAMENTED, "25.0", UIFont::lookup("NORMAL")},
        {GR_TEXT, "\xB0" "C", h3},
    };
    for (int i = 0; i < 3; ++i) {
        GRComp* c = root.getComp(i);
        EXPECT_EQ(c->classId(), want[i].classId) << i;
        EXPECT_STREQ(static_cast<GRText*>(c)->getText(), want[i].text) << i;
        EXPECT_EQ(c->getFont(), want[i].font) << i;
    }
    ASSERT_EQ(hooks_.requests.size(), 1u);
    const auto& r = hooks_.requests[0];
    EXPECT_EQ(r.kind, "edit");
    EXPECT_EQ(r.comp, root.getComp(1));
    EXPECT_EQ(r.variable, v);
    EXPECT_EQ(r.key, "GRTEXT.ROW");
    EXPECT_EQ(grLastEditBinding, r.answer);
    int mh, mv;
    root.getComp(1)->getMargins(mh, mv);
    EXPECT_EQ(mh * 10 + mv, 31);
}

// A path or variable that names nothing: a warning, nothing added, null,
// and no edit binding left for the caller to change.
TEST_F(TextTest, UnknownVariableWarnsAndAddsNothing)
{
    makeVar("T_STRING BEFORE s_p x * * {Before}");
    GRGroup root(nullptr, 0, 0);
    grAddVarEdit(&root, BVVar::lookupGlobal(BVStr("GRTEXT.BEFORE"), 1));
    ASSERT_NE(grLastEditBinding, nullptr);
    const int warnings = BVErrZel::warningCount();

    EXPECT_EQ(grAddVarRow(&root, "GRTEXT.NO_SUCH", nullptr), nullptr);
    EXPECT_EQ(grLastEditBinding, nullptr);
    grAddVarEdit(&root, BVVar::lookupGlobal(BVStr("GRTEXT.BEFORE"), 1));
    EXPECT_EQ(grAddVarEdit(&root, nullptr), nullptr);
    EXPECT_EQ(grLastEditBinding, nullptr);
    EXPECT_EQ(BVErrZel::warningCount(), warnings + 2);
    EXPECT_EQ(root.count(), 2);
    EXPECT_EQ(hooks_.requests.size(), 2u);
    const std::string text = log();
    EXPECT_NE(text.find("WARNING error method=grAddVarRow\n  Unknown variable: GRTEXT.NO_SUCH\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("WARNING error method=grAddVarEdit\n  Unknown variable: (null)\n"),
              std::string::npos)
        << text;
}

// A read-only value is made in the default font, then given the font; its
// binding's text key is the description's key, and for a component's status
// that key with the status shown when the row was built.
TEST_F(TextTest, ValueBindingKeys)
{
    BVVar* v = makeVar("GRT_TEMP VALUE c_p 3 * * {Value}");
    BVStruct* component = BVStruct::cast(
        BVStruct::lookupGlobal(BVStr("THESTRUCT"))->copyVar(BVVar::getGlobalScope(), BVStr("GRT_COMP")));
    ASSERT_NE(component, nullptr);
    struct Drop {
        BVStruct* s;
        ~Drop() { delete s; }
    } drop{component};
    BVVar* status = component->lookupField(BVStr("STATUS"), 1);
    status->setCValue(BVStr("OK"));

    GRGroup root(nullptr, 0, 0);
    GRText* value = grAddVarValue(&root, v, UIFont::lookup("H2"));
    GRText* shown = grAddVarValue(&root, status, nullptr);
    status->setCValue(BVStr("LIMITS"));
    GRTextObjectVar::updateAll();

    EXPECT_STREQ(value->getText(), "3.00");
    EXPECT_EQ(value->getFont(), UIFont::lookup("H2"));
    EXPECT_EQ(shown->getFont(), UIFont::lookup("NORMAL"));
    EXPECT_STREQ(shown->getText(), "LIMITS");
    ASSERT_EQ(hooks_.requests.size(), 2u);
    EXPECT_EQ(hooks_.requests[0].kind, "text");
    EXPECT_EQ(hooks_.requests[0].comp, value);
    EXPECT_EQ(hooks_.requests[0].key, "GRTEXT.VALUE");
    EXPECT_EQ(hooks_.requests[1].key, "THESTRUCT.STATUS=OK");

    // A variable described nowhere goes by its path; no variable at all
    // shows "---" and asks for no binding.
    BVVar* bare = makeVar("T_STRING BARE c_p x * *");
    ASSERT_EQ(bare->getDescription(), nullptr);
    grAddVarValue(&root, bare, nullptr);
    GRText* none = grAddVarValue(&root, nullptr, nullptr);
    EXPECT_STREQ(none->getText(), "---");
    ASSERT_EQ(hooks_.requests.size(), 3u);
    EXPECT_EQ(hooks_.requests[2].key, "GRTEXT.BARE");
}

// Without a component database a palette entry is a plain text.
TEST_F(TextTest, PaletteTextWithoutDatabaseIsPlain)
{
    ASSERT_EQ(QVBase::global(), nullptr);
    DrawRecorder dc;
    grSetPageBufferDC(&dc);
    GRGroup root(nullptr, 0, 0);
    QVPaletteText* text = new QVPaletteText(&root, 10, 5, nullptr);
    text->setPlainText("JQ");
    root.draw(&dc);
    EXPECT_EQ(dc.calls, std::vector<std::string>{"text 10 17"});
}

TEST_F(TextTest, OkAndCancelButtons)
{
    const struct {
        const char* ok;
        const char* cancel;
        std::vector<std::string> labels;
    } cases[] = {
        {"ACTION_REPORT", "ACTION_TOUCHSIM", {"TXT_OK", "TXT_CANCEL"}},
        {"ACTION_REPORT", "", {"TXT_OK"}},
        {nullptr, "ACTION_TOUCHSIM", {"TXT_CANCEL"}},
        {"", nullptr, {}},
    };
    for (const auto& c : cases) {
        hooks_.requests.clear();
        GRGroup root(nullptr, 0, 0);
        grAddOkCancel(&root, c.ok, "yes", c.cancel, "no", 100, 20);
        ASSERT_EQ(root.count(), static_cast<int>(c.labels.size()));
        ASSERT_EQ(hooks_.requests.size(), c.labels.size());
        for (int i = 0; i < root.count(); ++i) {
            auto* button = static_cast<GRLabelRect*>(root.getComp(i));
            EXPECT_EQ(button->getLabel()->getName(), c.labels[i]);
            EXPECT_EQ(button->getLabelFont(), UIFont::lookup("NORMAL"));
            const auto& r = hooks_.requests[i];
            EXPECT_EQ(r.kind, "button");
            EXPECT_EQ(r.comp, button);
            const bool isOk = c.labels[i] == "TXT_OK";
            EXPECT_EQ(r.action, BVAction::lookup(isOk ? c.ok : c.cancel));
            EXPECT_NE(r.action, nullptr);
            EXPECT_EQ(r.key, isOk ? "yes" : "no");
            int x1, y1, x2, y2;
            button->getLocalBBox(x1, y1, x2, y2);
            EXPECT_EQ(x2 - x1, 100);
        }
    }
    EXPECT_STREQ(BVMLing::lookup("TXT_CANCEL")->getDefaultText(), "Cancel");
}

TEST_F(TextTest, LingTextsAndSpacer)
{
    BVMLing* ling = BVMLing::getOrCreate("GRT_LING_BUILD", "Default words");
    ling->setText("Current words");
    GRGroup root(nullptr, 0, 0);
    GRText* current = grAddLingText(&root, ling, UIFont::lookup("H1"));
    GRText* fallback = grAddLingDefaultText(&root, ling, nullptr);
    EXPECT_STREQ(current->getText(), "Current words");
    EXPECT_EQ(current->getFont(), UIFont::lookup("H1"));
    EXPECT_STREQ(fallback->getText(), "Default words");

    GRRectangle* spacer = grAddSpacer(&root, 20);
    EXPECT_EQ(spacer->getMode(), 1);
    EXPECT_EQ(box(spacer), "0 0 20 20");
    DrawRecorder dc;
    spacer->draw(&dc);
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_TRUE(hooks_.requests.empty());
}

}  // namespace
