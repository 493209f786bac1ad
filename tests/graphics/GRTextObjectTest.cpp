// Text objects: what each field kind of a variable or multilingual text
// shows, what a destroyed variable leaves behind, the reports of unknown
// kinds, fashion and background by usage mode and role, lazy measuring, a
// change of display unit, and where a text is handed to the context.
#include "TextTestSupport.h"

#include "BVErrZel.h"
#include "BVRole.h"
#include "GuiDC.h"
#include "UIStyle.h"

#include <memory>
#include <string>

namespace {

// Counts the width measurements made on it.
class CountingRecorder : public DrawRecorder {
public:
    int textWidth(const char* text) override
    {
        ++widths;
        return DrawRecorder::textWidth(text);
    }
    int widths = 0;
};

std::string colorOf(UIColor* c)
{
    if (!c) return "none";
    const GuiColor& g = c->getGuiColor();
    return std::to_string(g.r) + "," + std::to_string(g.g) + "," + std::to_string(g.b);
}

// The texts of every field kind: a unit-aware value in its display unit, a
// string without unit, an enumeration in the current language.
TEST_F(TextTest, VariableTextsShowEachField)
{
    BVVar* temp = makeVar("GRT_TEMP TEMP s_p -10 -80 150 {Evaporating temperature}");
    BVVar* note = makeVar("T_STRING NOTE out abc * * {Note}");
    BVMLing::getOrCreate("GRT_KIND_B", "Second kind");
    BVVar* kind = makeVar("T_ENUM KIND pref 1 GRT_KIND_A;GRT_KIND_B * {Kind}");
    // The label follows the current language, the default label the definition.
    temp->getDescription()->setText("Verdampfungstemperatur");

    const struct {
        BVVar* var;
        int field;
        const char* shown;
    } cases[] = {
        {temp, GR_VARFLD_VALUE, "-10.0"},  // three significant digits
        {temp, GR_VARFLD_UNIT, "\xB0" "C"},
        {temp, GR_VARFLD_LABEL, "Verdampfungstemperatur"},
        {temp, GR_VARFLD_DEFAULT_LABEL, "Evaporating temperature"},
        {temp, GR_VARFLD_ROLE, "s_p"},
        {note, GR_VARFLD_VALUE, "abc"},
        {note, GR_VARFLD_UNIT, ""},
        {note, GR_VARFLD_ROLE, "out"},
        {kind, GR_VARFLD_VALUE, "Second kind"},
        {kind, GR_VARFLD_ROLE, "pref"},
    };
    for (const auto& c : cases) {
        GRTextObjectVar text(c.var, c.field, nullptr);
        EXPECT_STREQ(text.getText(), c.shown) << c.var->getName() << " field " << c.field;
        EXPECT_EQ(text.getFont(), UIFont::lookup("NORMAL"));
    }

    // A value change shows at the next refresh, not before.
    GRTextObjectVar value(note, GR_VARFLD_VALUE, UIFont::lookup("H2"));
    note->setCValue(BVStr("xyz"));
    EXPECT_STREQ(value.getText(), "abc");
    GRTextObjectVar::updateAll();
    EXPECT_STREQ(value.getText(), "xyz");
    EXPECT_EQ(value.getFont(), UIFont::lookup("H2"));
}

TEST_F(TextTest, MultilingualTextsShowKeyTextOrDefault)
{
    BVMLing* ling = BVMLing::getOrCreate("GRT_LING_FIELDS", "Safety valve");
    ling->setText("Sicherheitsventil");
    const struct {
        int field;
        const char* shown;
    } cases[] = {
        {GR_LNGFLD_KEY, "GRT_LING_FIELDS"},
        {GR_LNGFLD_TEXT, "Sicherheitsventil"},
        {GR_LNGFLD_DEFAULT, "Safety valve"},
    };
    for (const auto& c : cases) {
        GRTextObjectLing text(ling, c.field, nullptr);
        EXPECT_STREQ(text.getText(), c.shown) << c.field;
        EXPECT_EQ(text.getFashion(), 0);
        EXPECT_EQ(text.getBackground(), nullptr);
    }
    std::unique_ptr<GRTextObjectLing> viaText(grNewLingText(ling, nullptr));
    std::unique_ptr<GRTextObjectLing> viaDefault(grNewLingDefault(ling, nullptr));
    EXPECT_STREQ(viaText->getText(), "Sicherheitsventil");
    EXPECT_STREQ(viaDefault->getText(), "Safety valve");
    GRTextObjectLing none(nullptr, GR_LNGFLD_TEXT, nullptr);
    none.refresh();
    EXPECT_STREQ(none.getText(), "");
}

// The texts of a destroyed variable keep their last text until the next
// refresh, then show "---"; refreshing them all never reaches the variable
// again (AddressSanitizer would see it).
TEST_F(TextTest, DestroyedVariableLeavesDashes)
{
    BVVar* temp = makeVar("GRT_TEMP GONE s_p 5 -80 150 {Gone soon}");
    temp->setState(1);
    GRGroup root(nullptr, 0, 0);
    GRText* value = new GRText(&root, 0, 0, new GRTextObjectVar(temp, GR_VARFLD_VALUE, nullptr));
    std::unique_ptr<GRTextObjectVar> label(grNewVarLabel(temp, nullptr));
    std::unique_ptr<GRTextObjectVar> unit(grNewVarUnit(temp, nullptr));
    EXPECT_STREQ(label->getText(), "Gone soon");
    EXPECT_STREQ(unit->getText(), "\xB0" "C");

    destroyVar(temp);
    EXPECT_STREQ(value->getText(), "5.00");
    EXPECT_EQ(label->getVar(), nullptr);
    GRTextObjectVar::updateAll();
    GRTextObjectVar::updateAll();
    for (GRTextObject* t : {value->getTextObject(), static_cast<GRTextObject*>(label.get()),
                            static_cast<GRTextObject*>(unit.get())}) {
        EXPECT_STREQ(t->getText(), "---");
        EXPECT_EQ(t->getFashion(), 0);
        EXPECT_EQ(t->getBackground(), nullptr);
    }
    std::unique_ptr<GRTextObject> copy(value->getTextObject()->clone());
    EXPECT_STREQ(copy->getText(), "---");
    DrawRecorder dc;
    root.draw(&dc);
    EXPECT_EQ(dc.texts, std::vector<std::string>{"---"});
}

TEST_F(TextTest, UnknownFieldKindsAreFatalAndKeepTheText)
{
    BVVar* note = makeVar("T_STRING KINDS out abc * * {Kinds}");
    BVMLing* ling = BVMLing::getOrCreate("GRT_LING_KINDS", "Kinds");
    const int fatals = BVErrZel::fatalCount();

    GRTextObjectVar varText(note, 4, nullptr);
    GRTextObjectLing lingText(ling, 1, nullptr);
    EXPECT_EQ(BVErrZel::fatalCount(), fatals + 2);
    EXPECT_STREQ(varText.getText(), "");
    varText.setText("old");
    lingText.setText("old too");
    varText.refresh();
    lingText.refresh();
    EXPECT_EQ(BVErrZel::fatalCount(), fatals + 4);
    EXPECT_STREQ(varText.getText(), "old");
    EXPECT_STREQ(lingText.getText(), "old too");

    const std::string text = log();
    const std::string varRecord = std::string("FATAL error (class=GRTextObjectVar, object=") +
                                  varText.getName() +
                                  ") method=GRTextObjectVar\n  Internal error: Undefined VARFLD\n";
    const std::string lingRecord = std::string("FATAL error (class=GRTextObjectLing, object=") +
                                   lingText.getName() +
                                   ") method=GRTextObjectLing\n  Internal error: Undefined LNGFLD\n";
    EXPECT_NE(text.find(varRecord), std::string::npos) << text;
    EXPECT_NE(text.find(lingRecord), std::string::npos) << text;
}

// Only input roles (s_p, pref) in use are drawn enabled; an irrelevant value
// disabled; read-only values on grey, values not in use on white.
TEST_F(TextTest, FashionAndBackgroundByUsageAndRole)
{
    BVVar* v = makeVar("GRT_TEMP USAGE s_p 1 * * {Usage}");
    GRTextObjectVar text(v, GR_VARFLD_VALUE, nullptr);
    const struct {
        int usage;
        int relevance;
        const char* role;
        int fashion;
        const char* background;
    } cases[] = {
        {0, 113, "s_p", 0, "none"},   {0, 113, "pref", 0, "none"},
        {0, 113, "out", 2, "none"},   {0, 113, "c_p", 2, "none"},
        {0, 2, "s_p", 1, "none"},     {0, 1, "out", 2, "none"},
        {1, 113, "s_p", 1, "192,192,192"}, {1, 113, "out", 1, "192,192,192"},
        {2, 113, "pref", 1, "255,255,255"}, {3, 113, "s_p", 1, "255,255,255"},
        {4, 113, "out", 0, "none"},
    };
    for (const auto& c : cases) {
        v->setRole(BVRole::lookup(c.role));
        v->setState(c.usage);
        v->setFlags(c.relevance);
        EXPECT_EQ(text.getFashion(), c.fashion) << c.usage << " " << c.relevance << " " << c.role;
        EXPECT_EQ(colorOf(text.getBackground()), c.background) << c.usage << " " << c.role;
    }
    GRTextObject fixed("fixed", nullptr);
    EXPECT_EQ(fixed.getFashion(), 0);
    EXPECT_EQ(fixed.getBackground(), nullptr);
}

// Measuring happens on the page buffer, only while marked or after a change
// of the base font size, and leaves the buffer's font as it was; without the
// buffer the old extent stays.
TEST_F(TextTest, MeasuresOnlyWhenMarked)
{
    GRTextObject text("abc", nullptr);
    int w = -1, h = -1, d = -1;
    text.getExtent(w, h, d);
    EXPECT_EQ(std::vector<int>({w, h, d}), std::vector<int>({0, 0, 0}));
    EXPECT_TRUE(text.needsMeasure());

    CountingRecorder buffer;
    buffer.setFont(UIFont::lookup("H1")->getGuiFont());
    grSetPageBufferDC(&buffer);
    text.getExtent(w, h, d);
    EXPECT_EQ(std::vector<int>({w, h, d}), std::vector<int>({30, 12, 3}));
    EXPECT_EQ(buffer.getFont(), UIFont::lookup("H1")->getGuiFont());
    text.getExtent(w, h, d);
    text.setText("abc");
    text.setFont(nullptr);  // "NORMAL" already
    EXPECT_EQ(text.getDescent(), 3);
    EXPECT_EQ(buffer.widths, 1);

    text.setText(nullptr);
    EXPECT_STREQ(text.getText(), "");
    text.setText("");
    text.getExtent(w, h, d);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(buffer.widths, 2);
    text.setFont(UIFont::lookup("H1"));
    EXPECT_TRUE(text.needsMeasure());

    // A multilingual text is marked only when its text changed; a
    // variable-bound one at every refresh.
    BVMLing* ling = BVMLing::getOrCreate("GRT_LING_MEASURE", "Two");
    GRTextObjectLing lingText(ling, GR_LNGFLD_TEXT, nullptr);
    lingText.measure(&buffer);
    lingText.refresh();
    EXPECT_FALSE(lingText.needsMeasure());
    ling->setText("Three");
    lingText.refresh();
    EXPECT_TRUE(lingText.needsMeasure());
    BVVar* v = makeVar("T_STRING MEASURED out abcd * * {Measured}");
    GRTextObjectVar varText(v, GR_VARFLD_VALUE, nullptr);
    varText.measure(&buffer);
    EXPECT_FALSE(varText.needsMeasure());
    GRTextObjectVar::updateAll();
    EXPECT_TRUE(varText.needsMeasure());
    int before = buffer.widths;
    varText.getExtent(w, h, d);
    EXPECT_FALSE(varText.needsMeasure());
    // The same characters in the same font measure as before without
    // asking the context again; another value, or the same font at another
    // base size, is measured anew.
    EXPECT_EQ(buffer.widths, before);
    EXPECT_EQ(w, 40);
    v->setCValue(BVStr("abcdef"));
    GRTextObjectVar::updateAll();
    varText.getExtent(w, h, d);
    EXPECT_EQ(w, 60);
    EXPECT_EQ(buffer.widths, before + 1);
    struct Restore {
        ~Restore() { UIFont::setBaseSize(10); }
    } restore;
    UIFont::setBaseSize(12);
    GRTextObjectVar::updateAll();
    varText.getExtent(w, h, d);
    EXPECT_EQ(buffer.widths, before + 2);

    // An unmarked text whose font was made at another base size since its
    // last measure is measured anew, once.
    lingText.measure(&buffer);
    const int lingBefore = buffer.widths;
    UIFont::setBaseSize(14);
    lingText.measure(&buffer);
    lingText.measure(&buffer);
    EXPECT_EQ(buffer.widths, lingBefore + 1);
}

// -10 degC shown in Fahrenheit: -10 x 1.8 + 32 = 14 F, from the next refresh on.
TEST_F(TextTest, DisplayUnitChangeShowsAtNextRefresh)
{
    BVVarTypeDouble* type = BVVarTypeDouble::lookup("GRT_TEMP");
    ASSERT_NE(type, nullptr);
    struct Restore {
        BVVarTypeDouble* t;
        ~Restore() { t->setDisplayUnit("\xB0" "C"); }
    } restore{type};
    BVVar* v = makeVar("GRT_TEMP UNITS s_p -10 -80 150 {Units}");
    GRTextObjectVar value(v, GR_VARFLD_VALUE, nullptr);
    GRTextObjectVar unit(v, GR_VARFLD_UNIT, nullptr);
    EXPECT_DOUBLE_EQ(std::stod(value.getText()), -10.0);

    ASSERT_EQ(type->setDisplayUnit("\xB0" "F"), 1);
    EXPECT_STREQ(unit.getText(), "\xB0" "C");
    GRTextObjectVar::updateAll();
    EXPECT_NEAR(std::stod(value.getText()), 14.0, 1e-9);
    EXPECT_STREQ(unit.getText(), "\xB0" "F");
    EXPECT_STREQ(v->getCValue(), "-10");
}

// A 12-high text with descent 3 at (10, 20): the screen and memory contexts
// take its lower edge (20 + 12), the printer its baseline (20 + 12 - 3).
TEST_F(TextTest, DrawHandsTheContextTheLowerEdgeOrTheBaseline)
{
    DrawRecorder dc;
    GRTextObject text("abc", UIFont::lookup("H2"));
    text.measure(&dc);
    dc.setFont(UIFont::lookup("SMALL")->getGuiFont());
    text.draw(&dc, 10, 20);
    EXPECT_EQ(dc.getFont(), UIFont::lookup("SMALL")->getGuiFont());
    GRComp::setPrinterDC(nullptr, &dc);
    text.draw(&dc, 10, 20);
    GRComp::clearPrinterDC();
    EXPECT_EQ(dc.calls, std::vector<std::string>({"text 10 32", "text 10 29"}));
}

TEST_F(TextTest, ClonesKeepSourceAndFont)
{
    UIFont* h3 = UIFont::lookup("H3");
    BVVar* v = makeVar("T_STRING CLONED out abc * * {Cloned}");
    GRTextObjectVar varText(v, GR_VARFLD_LABEL, h3);
    const int before = GRTextObjectVar::count();
    std::unique_ptr<GRTextObject> varCopy(varText.clone());
    EXPECT_EQ(GRTextObjectVar::count(), before + 1);
    ASSERT_EQ(varCopy->classId(), GR_TEXTOBJECTVAR);
    auto* typed = static_cast<GRTextObjectVar*>(varCopy.get());
    EXPECT_EQ(typed->getVar(), v);
    EXPECT_EQ(typed->getKind(), GR_VARFLD_LABEL);
    EXPECT_STREQ(typed->getText(), "Cloned");
    EXPECT_EQ(typed->getFont(), h3);

    GRTextObject fixed("plain", h3);
    std::unique_ptr<GRTextObject> fixedCopy(fixed.clone());
    EXPECT_EQ(fixedCopy->classId(), GR_TEXTOBJECT);
    EXPECT_STREQ(fixedCopy->getText(), "plain");
    EXPECT_EQ(fixedCopy->getFont(), h3);

    GRTextObjectLing lingText(BVMLing::getOrCreate("GRT_LING_CLONE", "Cloned text"), GR_LNGFLD_KEY, h3);
    std::unique_ptr<GRTextObject> lingCopy(lingText.clone());
    EXPECT_EQ(lingCopy->classId(), GR_TEXTOBJECTLING);
    EXPECT_STREQ(lingCopy->getText(), "GRT_LING_CLONE");
    EXPECT_EQ(lingCopy->getFont(), h3);
}

}  // namespace
