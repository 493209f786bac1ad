/*
 * Supplies the common behaviour of the nodes in the component tree: neutral answers (0, null, the
 * component itself) for subclasses to replace, and helpers for scaling, hit tests and absolute
 * positions built on them. Boxes are relative to the enclosing group, and absolute ones come from
 * adding the origins met while walking up the parents. A box method that answers 0 leaves its
 * outputs unset, so the answer must be tested first. The style stack and the page and printing
 * contexts are shared by the whole program.
 */
#include "GRComp.h"

#include "BVMLing.h"
#include "BVStack.h"
#include "BVUtil.h"
#include "GRBindingHooks.h"
#include "GRGroup.h"
#include "GRTag.h"
#include "GuiDC.h"
#include "UIProp.h"

namespace {

// Both contexts are borrowed: nothing here deletes them, so whoever sets one must clear it before
// the context goes away.
GuiDC* pageBuffer = nullptr;
GuiDC* printerDC = nullptr;

}  // namespace

BVStack<UIProp>& grStyleStack()
{
    static BVStack<UIProp>* stack = new BVStack<UIProp>;  // used until the program ends
    return *stack;
}

void grSetPageBufferDC(GuiDC* dc)
{
    pageBuffer = dc;
}

GuiDC* grPageBufferDC()
{
    return pageBuffer;
}

void grDrawText(GuiDC* dc, const char* text, int x, int y)
{
    if (!dc || !text) return;
    int ascent = 0;
    int descent = 0;
    dc->textHeight(ascent, descent);
    // The choice depends on a printing context being set, not on dc being that context. With y
    // 100, ascent 10 and descent 3 the text goes to 110 while printing and to 113 otherwise.
    if (GRComp::getPrinterDC()) {
        dc->drawText(x, y + ascent, text);
    } else {
        dc->drawText(x, y + ascent + descent, text);
    }
}

// --- construction -------------------------------------------------------------

GRComp::GRComp(GRGroup* parent) : style_(UIProp::getNormal())
{
    // The derived constructor has not run yet, so virtual calls made on the component from
    // addComp() reach the versions of this class.
    if (parent) parent->addComp(this);
}

GRComp::~GRComp()
{
    // The hooks are told first, while parent_ is still set and getCanvas() can still find the
    // canvas.
    grBindingHooks()->detachComp(this);
    if (tagged_ > 0) GRTag::forgetMember(this);
    if (parent_) parent_->removeComp(this);
}

int GRComp::classId() const
{
    return GR_COMP;
}

// --- words and style ------------------------------------------------------------

GRGroup* GRComp::getParent() const
{
    return parent_;
}

BVStruct* GRComp::getStruct() const
{
    return nullptr;
}

GRComp* GRComp::setState(int state)
{
    state_ = state;
    return this;
}

int GRComp::getState() const
{
    return state_;
}

GRComp* GRComp::setFashion(int fashion)
{
    fashion_ = fashion;
    return this;
}

int GRComp::getFashion() const
{
    return fashion_;
}

GRComp* GRComp::setUserWord(int word)
{
    userWord_ = word;
    return this;
}

int GRComp::getUserWord() const
{
    return userWord_;
}

GRComp* GRComp::setStyle(UIProp* prop)
{
    // Null is ignored, so a style once set can be replaced but not removed.
    if (prop) style_ = prop;
    return this;
}

UIProp* GRComp::getStyle() const
{
    return style_;
}

GRComp* GRComp::replaceStyle(UIProp* oldProp, UIProp* newProp)
{
    // Styles are compared by pointer: an equal-looking but separate style is left alone.
    if (newProp && style_ == oldProp) setStyle(newProp);
    return this;
}

void GRComp::applyStyle(GuiDC* dc)
{
    if (style_) style_->apply(dc, getFashion(), getState());
}

void GRComp::restoreStyle(GuiDC* dc)
{
    // The top is read, not popped, so restoring can be repeated. pushDefaultStyle() provides an
    // entry to return to; on an empty stack the context keeps the style it has.
    if (UIProp* top = grStyleStack().peek()) top->apply(dc, 0, 0);
}

void GRComp::beginText(GuiDC* dc, UIFont* font)
{
    if (font) {
        // Scaling starts before the context receives the font. Each call needs an endText() with
        // the same font, so that beginScaled() and endScaled() stay paired.
        font->beginScaled();
        if (dc) dc->setFont(font->getGuiFont());
    }
    if (style_) style_->applyText(dc, getFashion(), getState());
}

void GRComp::endText(GuiDC* dc, UIFont* font)
{
    if (font) font->endScaled();
    if (style_) style_->endText(dc, getFashion(), getState());
}

GRComp* GRComp::setMode(int mode)
{
    mode_ = mode;
    return this;
}

int GRComp::getMode() const
{
    return mode_;
}

UIFont* GRComp::getFont() const
{
    return UIFont::getNormal();
}

int GRComp::getDescent() const
{
    return 0;
}

const char* GRComp::getLayoutCommand() const
{
    return nullptr;
}

// --- moving and scaling -----------------------------------------------------------

GRComp* GRComp::moveBy(int, int)
{
    return this;
}

GRComp* GRComp::moveTo(int x, int y)
{
    int x1, y1, x2, y2;
    // Turned into a relative move: a box starting at (12, 30) sent to (20, 25) gives moveBy(8,
    // -5). Without a box nothing moves.
    if (getBBox(x1, y1, x2, y2)) moveBy(x - x1, y - y1);
    return this;
}

GRComp* GRComp::scale(int, int)
{
    return this;
}

GRComp* GRComp::irrevScaleToWidth(int width)
{
    int x1, y1, x2, y2;
    if (!getBBox(x1, y1, x2, y2)) return this;
    // The scale is passed as a fraction, and the factor 100 cancels out: a box 40 wide brought to
    // 60 gives 6000 / 4000, or 1.5. The test below turns away an empty box, which would mean
    // dividing by zero, and a target width of zero or less.
    const int div = (x2 - x1) * 100;
    const int mult = width * 100;
    if (mult < 1 || div < 1) {
        BVStr name(getName());
        BVStr multText(utilIntToText(mult));
        BVStr divText(utilIntToText(div));
        warning("irrevScaleToWidth", "name=%s, mult=%s, div=%s, cannot scale", name.getCValue(),
                multText.getCValue(), divText.getCValue());
        return this;
    }
    return scale(mult, div);
}

GRComp* GRComp::irrevScaleToHeight(int height)
{
    int x1, y1, x2, y2;
    if (!getLocalBBox(x1, y1, x2, y2)) return this;
    const int div = (y2 - y1) * 100;
    const int mult = height * 100;
    if (mult < 1 || div < 1) return this;
    return scale(mult, div);
}

GRComp* GRComp::irrevScaleToFit(int width, int height)
{
    // A side of zero or less means no limit on that side; with both open there is nothing to fit.
    if (width <= 0 && height <= 0) return this;
    if (width <= 0) return irrevScaleToHeight(height);
    if (height <= 0) return irrevScaleToWidth(width);
    int w = 0;
    int h = 0;
    getSize(w, h);
    // The own aspect against the target's, as doubles; a zero height makes
    // the own aspect infinite (0 / 0 unordered, which goes by the height).
    bool byHeight;
    if (h == 0) {
        byHeight = w <= 0;
    } else {
        const double own = static_cast<double>(w) / h;
        const double target = static_cast<double>(width) / height;
        // The tighter side decides. A 200 x 100 component fitted to 100 x 100 has aspect 2 against
        // 1 and goes by width, ending at 100 x 50; a 50 x 100 one goes by height, as do equal
        // aspects.
        byHeight = !(own > target);
    }
    return byHeight ? irrevScaleToHeight(height) : irrevScaleToWidth(width);
}

int GRComp::normalise()
{
    return 0;
}

void GRComp::reservedA(int, int) {}

void GRComp::reservedB(int, int) {}

int GRComp::getCenterAdjust() const
{
    return 0;
}

// --- boxes --------------------------------------------------------------------------

int GRComp::getInnerBBox(int&, int&, int&, int&)
{
    return 0;
}

int GRComp::getOrigin(int&, int&) const
{
    return 0;
}

int GRComp::getAbsInnerBBox(int& x1, int& y1, int& x2, int& y2)
{
    int a, b, c, d;
    if (!getInnerBBox(a, b, c, d)) return 0;
    int ox, oy;
    // The inner box is relative to the component's own origin, so that origin is added along with
    // the parents'. getAbsBBox() adds the parents' origins alone.
    getAbsOrigin(ox, oy);
    x1 = a + ox;
    y1 = b + oy;
    x2 = c + ox;
    y2 = d + oy;
    return 1;
}

int GRComp::getSize(int& width, int& height)
{
    int x1, y1, x2, y2;
    if (!getLocalBBox(x1, y1, x2, y2)) return 0;
    width = x2 - x1;
    height = y2 - y1;
    return 1;
}

void GRComp::getAbsOrigin(int& x, int& y) const
{
    x = 0;
    y = 0;
    int ox, oy;
    // ox and oy hold values only when getOrigin() answers non-zero; the version in this class
    // leaves them untouched.
    if (getOrigin(ox, oy)) {
        x += ox;
        y += oy;
    }
    int px, py;
    getParentsOrigin(px, py);
    x += px;
    y += py;
}

int GRComp::getExtent(int&, int&, int&)
{
    return 0;
}

void GRComp::getMargins(int& h, int& v) const
{
    h = 0;
    v = 0;
}

// --- layout and drawing ---------------------------------------------------------------

int GRComp::layout()
{
    markLaidOut();
    return 0;
}

void GRComp::draw(GuiDC*) {}

void GRComp::drawFeedback(GuiDC* dc)
{
    draw(dc);
}

void GRComp::invalidate()
{
    // Marks this component alone; the parent is not told here.
    needsLayout_ = 1;
}

void GRComp::markLaidOut()
{
    needsLayout_ = 0;
}

void GRComp::layoutIfNeeded()
{
    if (!needsLayout_) return;
    layout();
    // Marked again after the call, so the flag is cleared whichever version of layout() ran.
    markLaidOut();
}

int GRComp::drop(GRComp*, GRComp*, int, int, int, int)
{
    return 0;
}

void GRComp::dropped() {}

int GRComp::intersects(int x1, int y1, int x2, int y2)
{
    int bx1, by1, bx2, by2;
    if (!getAbsBBox(bx1, by1, bx2, by2)) return 0;
    // Edges count as inside: a box ending at x 10 meets an area starting at x 10.
    return x2 >= bx1 && x1 <= bx2 && y2 >= by1 && y1 <= by2 ? 1 : 0;
}

void GRComp::getParentsOrigin(int& x, int& y) const
{
    x = 0;
    y = 0;
    // Starts at the parent, leaving out the component's own origin. In a group at (10, 5) inside
    // one at (100, 50) the sum is (110, 55).
    for (const GRGroup* g = parent_; g; g = g->getParent()) {
        int ox, oy;
        if (g->getOrigin(ox, oy)) {
            x += ox;
            y += oy;
        }
    }
}

int GRComp::getLocalBBox(int&, int&, int&, int&)
{
    return 0;
}

int GRComp::getBBox(int& x1, int& y1, int& x2, int& y2)
{
    return getLocalBBox(x1, y1, x2, y2);
}

int GRComp::getAbsBBox(int& x1, int& y1, int& x2, int& y2)
{
    int a, b, c, d;
    if (!getBBox(a, b, c, d)) return 0;
    int px, py;
    getParentsOrigin(px, py);
    x1 = a + px;
    y1 = b + py;
    x2 = c + px;
    y2 = d + py;
    return 1;
}

GRGroup* GRComp::getCanvas() const
{
    // The search begins at the parent, so a canvas does not find itself; outside any canvas the
    // answer is null.
    for (GRGroup* g = parent_; g; g = g->getParent()) {
        if (g->classId() == GR_CANVAS) return g;
    }
    return nullptr;
}

bool GRComp::hasCoordinates() const
{
    return mode_ != 2;
}

GRTextObject* GRComp::getTextObject() const
{
    return nullptr;
}

BVMLing* GRComp::getHelpText() const
{
    static BVMLing* help = nullptr;
    // Looked up on the first call and then shared by all components that keep this default; a null
    // answer would be asked for again next time.
    if (!help) help = BVMLing::getOrCreate("MODULE_DEFAULT_", "MODULE: No information on this item");
    return help;
}

void GRComp::debugPrint(std::FILE* file, int indent)
{
    if (!file) return;
    // Two spaces per level. No line end is written, so the caller can add to the line and must
    // finish it.
    for (int i = 0; i < indent; ++i) std::fputs("  ", file);
    const BVStr parentName(parent_ ? parent_->getName() : "null");
    std::fprintf(file, "%s %s.%s", className(), parentName.getCValue(), getName());
    std::fflush(file);
    int x1, y1, x2, y2;
    if (getAbsBBox(x1, y1, x2, y2)) {
        std::fprintf(file, ", bbox=(%d %d %d %d)", x1, y1, x2, y2);
        std::fflush(file);
    }
}

// --- shared contexts ----------------------------------------------------------------------

GuiDC* GRComp::getMeasureDC()
{
    // A printed page is laid out with the widths its texts are printed in:
    // the printer sets its fonts in points on a page of thirds of a
    // millimetre, so the screen's widths would leave gaps between texts
    // placed side by side.
    return printerDC ? printerDC : grPageBufferDC();
}

void GRComp::pushDefaultStyle()
{
    grStyleStack().push(UIProp::getNormal());
}

void GRComp::setPrinterDC(void*, GuiDC* dc)
{
    // While set, this context redirects getMeasureDC() and moves the baseline in grDrawText() for
    // every component, so clearPrinterDC() has to follow when printing ends.
    printerDC = dc;
}

void GRComp::clearPrinterDC()
{
    printerDC = nullptr;
}

GuiDC* GRComp::getPrinterDC()
{
    return printerDC;
}
