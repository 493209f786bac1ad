// Named colours, pens, brushes and fonts.
//
// Everything the program draws takes its styles by name ("BLACK", "FILLED",
// "H1"). Each class keeps its objects in a registry of its own (an ordered
// hash: found by name, walked in registration order); objects register
// themselves when made and live until the program ends. A colour change
// reaches the pens and brushes bound to the colour; fonts follow the user's
// base font size and, while printing, a print percentage.
//
// UIPen and UIBrush are kit pens and brushes themselves and go to a drawing
// context as they are; UIColor and UIFont hold their kit value
// (getGuiColor(), getGuiFont()).
#pragma once

#include "BVHashList.h"
#include "BVObject.h"
#include "GuiStyle.h"

// One registry per style class, made on first use and kept to the end.
template <class T>
class StyleRegistry : public BVHashList<T> {
public:
    static StyleRegistry& instance()
    {
        static StyleRegistry* registry = new StyleRegistry;
        return *registry;
    }

private:
    StyleRegistry() = default;
};

class UIColor : public BVSymbol {
public:
    UIColor(const BVStr& name, int red, int green, int blue);
    // The RGB of the kit's standard colour of that index (0..15).
    UIColor(const BVStr& name, int standardIndex);

    // Sets the colour of that name, or makes it; answers it.
    static UIColor* defineRGB(const BVStr& name, int red, int green, int blue);
    static UIColor* defineStandard(const BVStr& name, int standardIndex);
    // Registers the existing colour a second time under the alias (no copy);
    // an alias that exists already is answered unchanged; an unknown existing
    // name warns and takes "RED".
    static UIColor* createAlias(const BVStr& aliasName, const BVStr& existingName);
    static UIColor* lookup(const BVStr& name);

    // Gives the colour's RGB to every pen and brush bound to it.
    virtual void propagate();

    const GuiColor& getGuiColor() const { return color_; }

private:
    GuiColor color_;
};

// The colour a pen or brush is bound to by name; an unknown name prints
// "Unknown color" with it, writes a FATAL record for the owner and answers null.
UIColor* uiColorForBinding(BVObject* owner, const char* colorName);

// A named kit pen or brush, bound to a named colour whose changes it follows.
template <class Self, class Kit>
class UIColoredStyle : public BVSymbol, public Kit {
public:
    // Binds to the named colour; an unknown name is reported and leaves the
    // kit colour as it was and an empty colour reference.
    virtual void setColor(const char* colorName)
    {
        colorRef_ = uiColorForBinding(this, colorName);
        if (colorRef_) Kit::setColor(colorRef_->getGuiColor());
    }
    using Kit::setColor;
    UIColor* getColorRef() const { return colorRef_; }

    static Self* lookup(const BVStr& name) { return StyleRegistry<Self>::instance().find(name); }
    // Every object of the registry bound to the colour takes its RGB.
    static void followColor(const UIColor* color)
    {
        StyleRegistry<Self>& all = StyleRegistry<Self>::instance();
        for (int i = 0; i < all.count(); ++i) {
            Self* s = all.getAt(i);
            if (s->getColorRef() == color) s->Kit::setColor(color->getGuiColor());
        }
    }

protected:
    // A black kit value bound to the named colour; the derived class registers.
    UIColoredStyle(const BVStr& name, const Kit& kit, const char* colorName)
        : BVSymbol(name), Kit(kit)
    {
        UIColoredStyle::setColor(colorName);
    }

private:
    UIColor* colorRef_ = nullptr;
};

class UIPen : public UIColoredStyle<UIPen, GuiPen> {
public:
    // A black pen of that width and style, bound to the named colour.
    UIPen(const BVStr& name, const char* colorName, int width, int style);
};

class UIBrush : public UIColoredStyle<UIBrush, GuiBrush> {
public:
    UIBrush(const BVStr& name, const char* colorName, int style);
};

class UIFont : public BVSymbol {
public:
    // Size in points at the base font size 10; the kit font gets the size
    // scaled to the present base size. Resets the print percentage to 100.
    UIFont(const BVStr& name, int family, int size, int style, int weight, bool underline,
           int angle);

    static UIFont* lookup(const BVStr& name);
    // The font "NORMAL", kept once found.
    static UIFont* getNormal();

    // The base font size (10 at start): every font that is not of fixed size
    // is made again at its design size scaled to it, without underline.
    static void setBaseSize(int size);
    static int getBaseSize();
    // size x base / 10, truncated, at least 1.
    static int scaledSize(int size);

    // The print percentage (100 at start).
    static void setScalePercent(int percent);
    static int getScalePercent();

    // Around the drawing of each text: at a print percentage other than 100
    // the font is drawn at its design size times the percentage, upright and
    // of normal weight, without underline; endScaled gives back exactly
    // what beginScaled changed.
    virtual void beginScaled();
    virtual void endScaled();
    // Fonts whose name starts with a digit ("10", "24") keep their size
    // whatever the base size.
    virtual bool isFixedSize() const;

    // Realised first, so that every copy shares one pango description and
    // its metrics instead of realising its own at each text measured.
    const GuiFont& getGuiFont() const
    {
        font_.realise();
        return font_;
    }
    GuiFont& getGuiFont() { return font_; }
    int getDesignSize() const { return designSize_; }

private:
    GuiFont font_;
    int designSize_;
    bool scaled_ = false;
    // The kit font's values before beginScaled.
    int savedSize_ = 0;
    int savedStyle_ = 0;
    int savedWeight_ = 0;
    bool savedUnderline_ = false;
};
