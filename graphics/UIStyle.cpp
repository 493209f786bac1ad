/*
 * Keeps the program's named colours, pens, brushes and fonts, and carries a change of colour or
 * font size to the objects that depend on it. Redefining a colour rewrites the existing object and
 * then pushes its RGB to the pens and brushes bound to it, so pointers to any of them stay valid.
 * Pens and brushes look their colour up by name while being constructed, so colours have to be
 * defined first. Fonts recompute their kit size from an unchanging design size, using either the
 * shared base size or, between beginScaled and endScaled, the shared print percentage.
 */
#include "UIStyle.h"

#include "BVErrZel.h"

#include <cctype>
#include <cstdio>

namespace {

int baseFontSize = 10;
int printPercent = 100;

}  // namespace

// --- colours ------------------------------------------------------------------

UIColor::UIColor(const BVStr& name, int red, int green, int blue)
    : BVSymbol(name), color_(red, green, blue)
{
    StyleRegistry<UIColor>::instance().add(this, name_);
}

UIColor::UIColor(const BVStr& name, int standardIndex)
    : BVSymbol(name), color_(guiStandardColor(standardIndex))
{
    StyleRegistry<UIColor>::instance().add(this, name_);
}

UIColor* UIColor::lookup(const BVStr& name)
{
    return StyleRegistry<UIColor>::instance().find(name);
}

UIColor* UIColor::defineRGB(const BVStr& name, int red, int green, int blue)
{
    if (UIColor* c = lookup(name)) {
        c->color_.set(red, green, blue);
        c->propagate();
        return c;
    }
    return new UIColor(name, red, green, blue);
}

UIColor* UIColor::defineStandard(const BVStr& name, int standardIndex)
{
    // Going through defineRGB means that redefining an existing colour also reaches its pens and
    // brushes.
    const GuiColor c = guiStandardColor(standardIndex);
    return defineRGB(name, c.r, c.g, c.b);
}

UIColor* UIColor::createAlias(const BVStr& aliasName, const BVStr& existingName)
{
    // Tested before the real name, so an alias already present is returned without a warning even
    // if existingName is unknown.
    if (UIColor* existing = lookup(aliasName)) return existing;
    UIColor* real = lookup(existingName);
    if (!real) {
        bvWarning("UIColor::createAlias", "Not found, aliasname=%s, realname=%s, using RED",
                  aliasName.getCValue(), existingName.getCValue());
        real = lookup("RED");
        if (!real) return nullptr;
    }
    // Both names now lead to one object: redefining the colour under the alias changes it under
    // its first name too.
    StyleRegistry<UIColor>::instance().add(real, aliasName);
    return real;
}

void UIColor::propagate()
{
    UIPen::followColor(this);
    UIBrush::followColor(this);
}

// --- pens and brushes -----------------------------------------------------------

UIColor* uiColorForBinding(BVObject* owner, const char* colorName)
{
    if (UIColor* c = UIColor::lookup(colorName)) return c;
    std::printf("Unknown color: \"%s\"\n", colorName ? colorName : "");
    owner->fatal("setColor", "Undefined color");
    return nullptr;
}

UIPen::UIPen(const BVStr& name, const char* colorName, int width, int style)
    : UIColoredStyle(name, GuiPen(GuiColor(0, 0, 0), width, style), colorName)
{
    StyleRegistry<UIPen>::instance().add(this, name_);
}

UIBrush::UIBrush(const BVStr& name, const char* colorName, int style)
    : UIColoredStyle(name, GuiBrush(GuiColor(0, 0, 0), style), colorName)
{
    StyleRegistry<UIBrush>::instance().add(this, name_);
}

// --- fonts ----------------------------------------------------------------------

UIFont::UIFont(const BVStr& name, int family, int size, int style, int weight, bool underline,
               int angle)
    : BVSymbol(name), font_(family, scaledSize(size), style, weight, underline, angle),
      designSize_(size)
{
    StyleRegistry<UIFont>::instance().add(this, name_);
    // Constructing any font ends print scaling for all of them, so setScalePercent has to come
    // after the fonts are made.
    printPercent = 100;
}

UIFont* UIFont::lookup(const BVStr& name)
{
    return StyleRegistry<UIFont>::instance().find(name);
}

UIFont* UIFont::getNormal()
{
    static UIFont* normal = nullptr;
    // A failed lookup is not kept, so a call made before the font exists simply searches again
    // next time.
    if (!normal) normal = lookup("NORMAL");
    return normal;
}

int UIFont::scaledSize(int size)
{
    // Integer arithmetic: size 12 at base 8 gives 96 / 10 = 9, and size 1 at base 5 gives 0,
    // raised to 1.
    const int s = size * baseFontSize / 10;
    return s < 1 ? 1 : s;
}

void UIFont::setBaseSize(int size)
{
    baseFontSize = size;
    StyleRegistry<UIFont>& fonts = StyleRegistry<UIFont>::instance();
    for (int i = 0; i < fonts.count(); ++i) {
        UIFont* f = fonts.getAt(i);
        if (f->isFixedSize()) continue;
        GuiFont& k = f->font_;
        // Scaling from the design size keeps truncation from adding up: design 9 becomes 10 at
        // base 12 and returns to 9 at base 10.
        k.set(k.getFamily(), scaledSize(f->designSize_), k.getStyle(), k.getWeight(), false,
              k.getAngle());
    }
}

int UIFont::getBaseSize()
{
    return baseFontSize;
}

void UIFont::setScalePercent(int percent)
{
    printPercent = percent;
}

int UIFont::getScalePercent()
{
    return printPercent;
}

bool UIFont::isFixedSize() const
{
    // The cast matters because isdigit is undefined for negative char values, which accented
    // letters can have.
    return std::isdigit(static_cast<unsigned char>(name_.getCValue()[0])) != 0;
}

void UIFont::beginScaled()
{
    if (printPercent == 100) return;
    // A second beginScaled without endScaled must not save again, or the print values would
    // replace the originals.
    if (!scaled_) {
        savedSize_ = font_.getSize();
        savedStyle_ = font_.getStyle();
        savedWeight_ = font_.getWeight();
        savedUnderline_ = font_.getUnderline();
        scaled_ = true;
    }
    // Starts from the design size, not the base-scaled one: design 7 at 150 percent gives 1050 /
    // 100 = 10.
    font_.set(font_.getFamily(), designSize_ * printPercent / 100, GUI_FONT_UPRIGHT,
              GUI_FONT_NORMAL, false, font_.getAngle());
}

void UIFont::endScaled()
{
    // The flag decides, not the percentage, so the font is restored even if the percentage went
    // back to 100 in between.
    if (!scaled_) return;
    font_.set(font_.getFamily(), savedSize_, savedStyle_, savedWeight_, savedUnderline_,
              font_.getAngle());
    scaled_ = false;
}
