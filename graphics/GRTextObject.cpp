/*
 * Keeps a text with its font and extent and renews the characters from where they come: a fixed
 * string, a variable or a multilingual text. Data flows from refresh() through setFieldText() to
 * setText(), which marks the object when the characters differ; getExtent() and getDescent() then
 * call measure(), which refreshes once more before it asks the context. Variable-bound objects
 * also share two registers, one in creation order for updateAll() and one by variable for
 * forgetVar(), and constructor, destructor and forgetVar() must keep both in step.
 */
#include "GRTextObject.h"

#include "BVMLing.h"
#include "BVRole.h"
#include "BVVar.h"
#include "GRComp.h"
#include "GROrderedSet.h"
#include "GuiDC.h"
#include "UIStyle.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace {

UIFont* orNormal(UIFont* font)
{
    return font ? font : UIFont::getNormal();
}

// The variable-bound texts, in the order they were made, and by variable.
struct VarTexts {
    GROrderedSet<GRTextObjectVar> all;
    std::unordered_map<const BVVar*, std::vector<GRTextObjectVar*>> byVar;
};

// Never destroyed, so that a variable destroyed at exit still finds it.
VarTexts& varTexts()
{
    static auto* texts = new VarTexts;
    return *texts;
}

// What each field kind of a source shows.
template <class Source>
struct Field {
    int kind;
    const char* (Source::*text)() const;
};

// Kind 4 has no row here, so fieldText() answers null for it and setFieldText() reports it. A new
// kind needs a row in this table as well as a value in the enum.
const Field<BVVar> kVarFields[] = {
    {GR_VARFLD_VALUE, &BVVar::getDisplayValue},
    {GR_VARFLD_UNIT, &BVVar::getUnit},
    {GR_VARFLD_LABEL, &BVVar::getDescrText},
    {GR_VARFLD_DEFAULT_LABEL, &BVVar::getDescrDefault},
    {GR_VARFLD_ROLE, &BVVar::getRoleName},
};

const Field<BVMLing> kLingFields[] = {
    {GR_LNGFLD_KEY, &BVMLing::getName},
    {GR_LNGFLD_TEXT, &BVMLing::getText},
    {GR_LNGFLD_DEFAULT, &BVMLing::getDefaultText},
};

// The text of the field kind; null for a kind the source does not have.
template <class Source, std::size_t N>
const char* fieldText(const Source* source, int kind, const Field<Source> (&fields)[N])
{
    // The array size N is deduced from the table, so an added row is searched without further
    // change. A getter that returned null would look to setFieldText() just like an unknown kind.
    for (const Field<Source>& f : fields) {
        if (f.kind == kind) return (source->*f.text)();
    }
    return nullptr;
}

// A colour looked up by name and kept once found.
UIColor* namedColor(UIColor*& kept, const char* name)
{
    // A failed lookup leaves null in kept, so the next call tries again. A colour may therefore be
    // asked for before it has been defined.
    if (!kept) kept = UIColor::lookup(name);
    return kept;
}

}  // namespace

// --- fixed texts -----------------------------------------------------------------

GRTextObject::GRTextObject(const char* text, UIFont* font) : text_(text), font_(orNormal(font)) {}

GRTextObject::~GRTextObject() = default;

int GRTextObject::classId() const
{
    return GR_TEXTOBJECT;
}

GRTextObject* GRTextObject::clone() const
{
    return new GRTextObject(text_.getCValue(), font_);
}

void GRTextObject::refresh() {}

void GRTextObject::setText(const char* text)
{
    // Leaving before the assignment keeps the mark as it is, so a refresh that yields the same
    // characters does not by itself cause a new measurement.
    if (text_ == (text ? text : "")) return;
    text_ = text;
    markForMeasure();
}

void GRTextObject::setFont(UIFont* font)
{
    // Null is replaced before the comparison, so passing null to an object that already has the
    // normal font changes nothing and sets no mark.
    font = orNormal(font);
    if (font == font_) return;
    font_ = font;
    markForMeasure();
}

UIFont* GRTextObject::getFont() const
{
    return font_;
}

const char* GRTextObject::getText() const
{
    return text_.getCValue();
}

void GRTextObject::getExtent(int& width, int& height, int& descent)
{
    // Without a measuring context measure() returns at once, and the caller gets the last extent,
    // which is 0, 0, 0 for a text not measured yet.
    if (needsMeasure_) measure(GRComp::getMeasureDC());
    width = width_;
    height = height_;
    descent = descent_;
}

int GRTextObject::getDescent()
{
    if (needsMeasure_) measure(GRComp::getMeasureDC());
    return descent_;
}

int GRTextObject::getFashion() const
{
    return 0;
}

void GRTextObject::measure(GuiDC* dc)
{
    if (!dc) return;
    // Without any font (before the default styles exist) the context's own.
    const GuiFont font = font_ ? font_->getGuiFont() : dc->getFont();
    // A font made again at another base size is measured anew, as a changed
    // text is.
    if (!needsMeasure_ && dc == measuredOn_ && font == measuredFont_) return;
    // The characters are renewed before they are measured. The mark is cleared only afterwards,
    // because the refresh of a variable-bound text sets it again; in the other order such a text
    // would stay marked for good.
    refresh();
    needsMeasure_ = false;
    // This second test catches texts that were marked but came out the same, the usual case for a
    // variable whose value did not change. The old extent stays valid and the context is not
    // asked.
    if (dc == measuredOn_ && font == measuredFont_ && text_ == measuredText_) return;
    // The context measures in its selected font, so the object's font is put in for the two
    // queries and the caller's font is put back after them.
    const GuiFont previous = dc->getFont();
    dc->setFont(font);
    int ascent = 0;
    descent_ = 0;
    height_ = dc->textHeight(ascent, descent_);
    width_ = dc->textWidth(text_.getCValue());
    dc->setFont(previous);
    // The context is remembered for comparison by address only; nothing is called through this
    // pointer later.
    measuredOn_ = dc;
    measuredFont_ = font;
    measuredText_ = text_;
}

void GRTextObject::setFieldText(const char* text, const char* method, const char* unknownKind)
{
    if (text) {
        setText(text);
    } else {
        fatal(method, unknownKind);
    }
}

UIColor* GRTextObject::getBackground() const
{
    return nullptr;
}

void GRTextObject::draw(GuiDC* dc, int x, int y)
{
    if (!dc) return;
    const GuiFont previous = dc->getFont();
    // With a null font the context keeps its own, the same choice measure() makes, so the drawn
    // text agrees with the measured height.
    if (font_) dc->setFont(font_->getGuiFont());
    // Screen and memory contexts place a text by its lower edge, the
    // printer by its baseline.
    const int down = GRComp::getPrinterDC() ? height_ - descent_ : height_;
    // With y 100, height 16 and descent 3 the text is placed at 116 on a screen or memory context
    // and at 113 while there is a printer context.
    dc->drawText(x, y + down, text_.getCValue());
    dc->setFont(previous);
}

// --- variable-bound texts --------------------------------------------------------

GRTextObjectVar::GRTextObjectVar(BVVar* variable, int kind, UIFont* font)
    : GRTextObject("", font), variable_(variable), kind_(kind)
{
    // The qualified name fixes which refresh runs: a derived class's override is not reached while
    // this constructor is running.
    GRTextObjectVar::refresh();
    varTexts().all.append(this);
    // A text made without a variable stands only in the list of all, so updateAll() and count()
    // include it while forgetVar() has nothing to find.
    if (variable_) varTexts().byVar[variable_].push_back(this);
}

GRTextObjectVar::~GRTextObjectVar()
{
    VarTexts& texts = varTexts();
    texts.all.remove(this);
    // After forgetVar() the pointer is null and the variable's entry is already gone, so leaving
    // the list of all is enough.
    if (!variable_) return;
    const auto found = texts.byVar.find(variable_);
    if (found == texts.byVar.end()) return;
    std::vector<GRTextObjectVar*>& ofVar = found->second;
    const auto at = std::find(ofVar.begin(), ofVar.end(), this);
    // The last element fills the gap, which changes the order within this variable's texts. That
    // does no harm, since updateAll() takes its order from the other list.
    if (at != ofVar.end()) {
        *at = ofVar.back();
        ofVar.pop_back();
    }
    // An empty entry is dropped so that the map keeps no key for a variable without texts.
    if (ofVar.empty()) texts.byVar.erase(found);
}

int GRTextObjectVar::classId() const
{
    return GR_TEXTOBJECTVAR;
}

GRTextObject* GRTextObjectVar::clone() const
{
    // The copy goes through the constructor, so it refreshes at once and registers as a text of
    // its own.
    return new GRTextObjectVar(variable_, kind_, getFont());
}

void GRTextObjectVar::refresh()
{
    if (!variable_) {
        setText("---");
    } else {
        setFieldText(fieldText(variable_, kind_, kVarFields), "GRTextObjectVar",
                     "Internal error: Undefined VARFLD");
    }
    // setText() sets no mark for equal characters, so it is set here in any case; measure() then
    // decides whether the context must be asked.
    markForMeasure();
}

GRTextObjectVar* GRTextObjectVar::createValue(BVVar* variable, UIFont* font)
{
    return new GRTextObjectVar(variable, 0, font);
}

int GRTextObjectVar::getFashion() const
{
    if (!variable_) return 0;
    switch (variable_->getState()) {
    case 0:
        // The flags are tested before the role, so a variable with flags 2 gives 1 even when its
        // role is editable.
        if (variable_->getFlags() == 2) return 1;
        return variable_->getRole()->isEditable() ? 0 : 2;
    case 1:
    case 2:
    case 3:
        return 1;
    default:
        return 0;
    }
}

UIColor* GRTextObjectVar::getBackground() const
{
    // Both colours are shared by all objects of the class and looked up at most once after they
    // are found.
    static UIColor* gray = nullptr;
    static UIColor* white = nullptr;
    if (!variable_) return nullptr;
    switch (variable_->getState()) {
    case 1:
        return namedColor(gray, "GRAY");
    case 2:
    case 3:
        return namedColor(white, "WHITE");
    default:
        return nullptr;
    }
}

void GRTextObjectVar::updateAll()
{
    GROrderedSet<GRTextObjectVar>& all = varTexts().all;
    for (int i = 0; i < all.count(); ++i) all.at(i)->refresh();
}

void GRTextObjectVar::forgetVar(BVVar* variable)
{
    if (!variable) return;
    VarTexts& texts = varTexts();
    const auto found = texts.byVar.find(variable);
    if (found == texts.byVar.end()) return;
    // Only the pointer is cleared; the characters stay until the next refresh. The text also stays
    // in the list of all, and its destructor will skip the map.
    for (GRTextObjectVar* text : found->second) text->variable_ = nullptr;
    texts.byVar.erase(found);
}

int GRTextObjectVar::count()
{
    return varTexts().all.count();
}

// --- multilingual texts ----------------------------------------------------------

GRTextObjectLing::GRTextObjectLing(BVMLing* text, int kind, UIFont* font)
    : GRTextObject("", font), ling_(text), kind_(kind)
{
    // Multilingual texts join no register, so updateAll() does not reach them. After this first
    // call they are renewed by a direct refresh() or when measure() gets past its early return.
    GRTextObjectLing::refresh();
}

int GRTextObjectLing::classId() const
{
    return GR_TEXTOBJECTLING;
}

GRTextObject* GRTextObjectLing::clone() const
{
    return new GRTextObjectLing(ling_, kind_, getFont());
}

void GRTextObjectLing::refresh()
{
    if (!ling_) return;  // nothing to show; the text stays empty
    setFieldText(fieldText(ling_, kind_, kLingFields), "GRTextObjectLing",
                 "Internal error: Undefined LNGFLD");
}

// --- factories ---------------------------------------------------------------------

GRTextObjectVar* grNewVarUnit(BVVar* variable, UIFont* font)
{
    return new GRTextObjectVar(variable, GR_VARFLD_UNIT, font);
}

GRTextObjectVar* grNewVarLabel(BVVar* variable, UIFont* font)
{
    return new GRTextObjectVar(variable, GR_VARFLD_LABEL, font);
}

GRTextObjectLing* grNewLingText(BVMLing* text, UIFont* font)
{
    return new GRTextObjectLing(text, GR_LNGFLD_TEXT, font);
}

GRTextObjectLing* grNewLingDefault(BVMLing* text, UIFont* font)
{
    return new GRTextObjectLing(text, GR_LNGFLD_DEFAULT, font);
}
