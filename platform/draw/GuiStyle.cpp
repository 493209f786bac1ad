/*
 * Implements the drawing values: colours held to one byte per channel, pens, brushes and fonts. A
 * font alone carries derived state, a Pango description that realise() builds on demand and keeps
 * behind a shared pointer. The single-value setters go through GuiFont::set(), which compares
 * first and drops the description only on a real change, so setting equal values costs no rebuild.
 */
#include "GuiStyle.h"

#include "GuiPango.h"

namespace {

// Saturates instead of wrapping: 300 gives 255 and -5 gives 0, where a bare cast would turn 300
// into 44.
unsigned char clampByte(int v)
{
    return static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v);
}

const unsigned char kStandard[16][3] = {
    {0, 0, 0},       {255, 0, 0},   {127, 0, 0},     {0, 255, 0},
    {0, 127, 0},     {0, 0, 255},   {0, 0, 127},     {255, 255, 0},
    {127, 127, 0},   {255, 0, 255}, {127, 0, 127},   {0, 255, 255},
    {0, 127, 127},   {63, 63, 63},  {127, 127, 127}, {255, 255, 255},
};

}  // namespace

GuiColor::GuiColor(int red, int green, int blue)
    : r(clampByte(red)), g(clampByte(green)), b(clampByte(blue))
{
}

void GuiColor::set(int red, int green, int blue)
{
    r = clampByte(red);
    g = clampByte(green);
    b = clampByte(blue);
}

GuiColor guiStandardColor(int index)
{
    if (index < 0 || index > 15) return GuiColor();
    return GuiColor(kStandard[index][0], kStandard[index][1], kStandard[index][2]);
}

GuiPen::GuiPen(const GuiColor& color, int width, int style)
    : color_(color), width_(width), style_(style)
{
}

int GuiPen::drawnWidth() const
{
    if (isDashed() || width_ < 1) return 1;
    return width_;
}

GuiBrush::GuiBrush(const GuiColor& color, int style) : color_(color), style_(style) {}

GuiFont::GuiFont() = default;

GuiFont::GuiFont(int family, int size, int style, int weight, bool underline, int angle)
    : family_(family), size_(size), style_(style), weight_(weight), underline_(underline),
      angle_(angle)
{
}

GuiFont::GuiFont(const GuiFont& other) = default;
GuiFont& GuiFont::operator=(const GuiFont& other) = default;
GuiFont::~GuiFont() = default;

// Lets go of this font's reference alone. Copies made earlier share the same object and keep it,
// since their own values have not changed.
void GuiFont::drop()
{
    realised_.reset();
}

void GuiFont::set(int family, int size, int style, int weight, bool underline, int angle)
{
    if (family == family_ && size == size_ && style == style_ && weight == weight_ &&
        underline == underline_ && angle == angle_) {
        return;
    }
    family_ = family;
    size_ = size;
    style_ = style;
    weight_ = weight;
    underline_ = underline;
    angle_ = angle;
    drop();
}

void GuiFont::setSize(int size)
{
    set(family_, size, style_, weight_, underline_, angle_);
}

void GuiFont::setStyle(int style)
{
    set(family_, size_, style, weight_, underline_, angle_);
}

void GuiFont::setWeight(int weight)
{
    set(family_, size_, style_, weight, underline_, angle_);
}

void GuiFont::setUnderline(bool underline)
{
    set(family_, size_, style_, weight_, underline, angle_);
}

// Compares the six values only; whether either font is realised plays no part.
bool GuiFont::operator==(const GuiFont& o) const
{
    return family_ == o.family_ && size_ == o.size_ && style_ == o.style_ &&
           weight_ == o.weight_ && underline_ == o.underline_ && angle_ == o.angle_;
}

GuiFontRealised& GuiFont::realise() const
{
    if (!realised_) {
        auto made = std::make_shared<GuiFontRealised>();
        PangoFontDescription* d = pango_font_description_new();
        pango_font_description_set_family(
            d, family_ == GUI_FONT_FIXED ? "Liberation Mono,DejaVu Sans Mono"
                                         : "Liberation Sans,DejaVu Sans");
        // Pango counts sizes in 1/PANGO_SCALE of a point, so size 10 becomes 10 * PANGO_SCALE. A
        // size below 1 is realised as 1, while getSize() still returns what was set.
        pango_font_description_set_size(d, (size_ < 1 ? 1 : size_) * PANGO_SCALE);
        pango_font_description_set_style(
            d, style_ == GUI_FONT_ITALIC ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_font_description_set_weight(
            d, weight_ == GUI_FONT_BOLD ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        made->description = d;
        realised_ = std::move(made);
    }
    return *realised_;
}
