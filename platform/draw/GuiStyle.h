// Kit values handed to a drawing context: colour, pen, brush and font.
//
// They are plain values: a context copies what it is given, so changing a
// pen after setPen() changes nothing on the context until it is set again.
// The codes are the kit's own and are what the program's styles pass:
//   pen style    1 solid, 9 dashed, 10 dotted (dashed and dotted always 1
//                pixel wide: 6 pixels drawn and 3 left out, or 1 and 1)
//   brush style  1 solid fill, 2 hollow (fills nothing)
//   font family  4 sans-serif (Liberation Sans), 5 fixed pitch (Liberation Mono)
//   font style   8 upright, 10 italic
//   font weight  8 normal, 9 bold
// A font realises its pango description and metrics at its first use on a
// context and drops them when one of its values changes.
#pragma once

#include <memory>

struct GuiColor {
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;

    GuiColor() = default;
    GuiColor(int red, int green, int blue);

    void set(int red, int green, int blue);
    bool operator==(const GuiColor& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const GuiColor& o) const { return !(*this == o); }
};

// The 16 standard colours of the kit, by index 0..15 (black, red, dim red,
// green, dim green, blue, dim blue, yellow, dim yellow, magenta, dim magenta,
// cyan, dim cyan, dark grey, grey, white); an index outside gives black.
GuiColor guiStandardColor(int index);

constexpr int GUI_PEN_SOLID = 1;
constexpr int GUI_PEN_DASHED = 9;
constexpr int GUI_PEN_DOTTED = 10;
constexpr int GUI_BRUSH_SOLID = 1;
constexpr int GUI_BRUSH_HOLLOW = 2;
constexpr int GUI_FONT_SANS = 4;
constexpr int GUI_FONT_FIXED = 5;
constexpr int GUI_FONT_UPRIGHT = 8;
constexpr int GUI_FONT_ITALIC = 10;
constexpr int GUI_FONT_NORMAL = 8;
constexpr int GUI_FONT_BOLD = 9;

class GuiPen {
public:
    GuiPen() = default;
    GuiPen(const GuiColor& color, int width, int style);

    const GuiColor& getColor() const { return color_; }
    int getWidth() const { return width_; }
    int getStyle() const { return style_; }
    void setColor(const GuiColor& color) { color_ = color; }
    void setWidth(int width) { width_ = width; }
    void setStyle(int style) { style_ = style; }

    // Dashed or dotted: drawn in a pattern of pixels on and off.
    bool isDashed() const { return style_ == GUI_PEN_DASHED || style_ == GUI_PEN_DOTTED; }
    // The pattern: pixels drawn, and the period of drawn and left out.
    int dashOn() const { return style_ == GUI_PEN_DOTTED ? 1 : 6; }
    int dashPeriod() const { return style_ == GUI_PEN_DOTTED ? 2 : 9; }
    // Width in device units as drawn: dashed pens are 1 wide, at least 1.
    int drawnWidth() const;

private:
    GuiColor color_;
    int width_ = 1;
    int style_ = GUI_PEN_SOLID;
};

class GuiBrush {
public:
    GuiBrush() = default;
    GuiBrush(const GuiColor& color, int style);

    const GuiColor& getColor() const { return color_; }
    int getStyle() const { return style_; }
    void setColor(const GuiColor& color) { color_ = color; }
    void setStyle(int style) { style_ = style; }
    bool isHollow() const { return style_ == GUI_BRUSH_HOLLOW; }

private:
    GuiColor color_;
    int style_ = GUI_BRUSH_SOLID;
};

struct GuiFontRealised;

class GuiFont {
public:
    // Size in points.
    GuiFont();
    GuiFont(int family, int size, int style, int weight, bool underline = false, int angle = 0);
    GuiFont(const GuiFont& other);
    GuiFont& operator=(const GuiFont& other);
    ~GuiFont();

    // Each setter drops what was realised when the value changes.
    void set(int family, int size, int style, int weight, bool underline, int angle);
    void setSize(int size);
    void setStyle(int style);
    void setWeight(int weight);
    void setUnderline(bool underline);

    int getFamily() const { return family_; }
    int getSize() const { return size_; }
    int getStyle() const { return style_; }
    int getWeight() const { return weight_; }
    bool getUnderline() const { return underline_; }
    int getAngle() const { return angle_; }

    bool operator==(const GuiFont& o) const;
    bool operator!=(const GuiFont& o) const { return !(*this == o); }

    // Whether the pango description and metrics are realised (tests and
    // benchmarks look at it; the contexts realise on demand).
    bool isRealised() const { return realised_ != nullptr; }
    // The realised part, made on first call; copies of the font share it.
    GuiFontRealised& realise() const;

private:
    void drop();

    int family_ = GUI_FONT_SANS;
    int size_ = 10;
    int style_ = GUI_FONT_UPRIGHT;
    int weight_ = GUI_FONT_NORMAL;
    bool underline_ = false;
    int angle_ = 0;
    mutable std::shared_ptr<GuiFontRealised> realised_;
};
