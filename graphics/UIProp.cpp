/*
 * Keeps a pen, a brush and a text pen for each pair of fashion and state, and puts them into a
 * drawing context. define() resolves the names and then creates the property or changes an
 * existing one through setCell(). For text, applyText() and endText() form a pair around the
 * drawing.
 */
#include "UIProp.h"

#include "GuiDC.h"

namespace {

bool validCell(int fashion, int state)
{
    // Both indexes run from 0 to 2; outside that range setCell() does nothing and the getters
    // answer null.
    return fashion >= 0 && fashion < 3 && state >= 0 && state < 3;
}

}  // namespace

UIProp::UIProp(const BVStr& name, UIPen* pen, UIBrush* brush, UIPen* textPen) : BVSymbol(name)
{
    for (int f = 0; f < 3; ++f) {
        for (int s = 0; s < 3; ++s) setCell(f, s, pen, brush, textPen);
    }
    StyleRegistry<UIProp>::instance().add(this, name_);
}

int UIProp::classId() const
{
    return UI_PROP;
}

void UIProp::setCell(int fashion, int state, UIPen* pen, UIBrush* brush, UIPen* textPen)
{
    if (!validCell(fashion, state)) return;
    UIPen* text = textPen ? textPen : pen;
    // State 0 stands for all three states: setCell(1, 0, ...) writes states 0 to 2, setCell(1, 2,
    // ...) only state 2. A state 0 call must therefore come before the special states, or it
    // overwrites them.
    const int first = state == 0 ? 0 : state;
    const int last = state == 0 ? 2 : state;
    for (int s = first; s <= last; ++s) {
        pen_[fashion][s] = pen;
        brush_[fashion][s] = brush;
        textPen_[fashion][s] = text;
    }
}

UIProp* UIProp::define(const BVStr& name, int fashion, int state, const char* penName,
                       const char* brushName, const char* textPenName)
{
    UIPen* pen = UIPen::lookup(penName);
    UIBrush* brush = UIBrush::lookup(brushName);
    UIPen* textPen = UIPen::lookup(textPenName);
    UIProp* prop = lookup(name);
    // A new property takes the styles in every cell, whatever fashion and state were passed.
    if (!prop) return new UIProp(name, pen, brush, textPen);
    prop->setCell(fashion, state, pen, brush, textPen);
    return prop;
}

UIProp* UIProp::lookup(const BVStr& name)
{
    return StyleRegistry<UIProp>::instance().find(name);
}

UIProp* UIProp::getNormal()
{
    static UIProp* normal = nullptr;
    // The lookup is repeated until NORMAL exists, so an early call does not fix null for good.
    if (!normal) normal = lookup("NORMAL");
    return normal;
}

UIPen* UIProp::getPen(int fashion, int state) const
{
    return validCell(fashion, state) ? pen_[fashion][state] : nullptr;
}

UIBrush* UIProp::getBrush(int fashion, int state) const
{
    return validCell(fashion, state) ? brush_[fashion][state] : nullptr;
}

UIPen* UIProp::getTextPen(int fashion, int state) const
{
    return validCell(fashion, state) ? textPen_[fashion][state] : nullptr;
}

void UIProp::apply(GuiDC* dc, int fashion, int state) const
{
    if (!dc) return;
    // An empty cell leaves the context's current pen or brush in place.
    if (UIPen* p = getPen(fashion, state)) dc->setPen(*p);
    if (UIBrush* b = getBrush(fashion, state)) dc->setBrush(*b);
}

void UIProp::applyText(GuiDC* dc, int fashion, int state) const
{
    if (!dc) return;
    if (UIBrush* b = getBrush(fashion, state)) dc->setBackgroundColor(b->getColor());
    if (UIPen* p = getTextPen(fashion, state)) dc->setPen(*p);
}

void UIProp::endText(GuiDC* dc, int fashion, int state) const
{
    if (!dc) return;
    static UIColor* white = nullptr;
    if (!white) white = UIColor::lookup("WHITE");
    // The background goes to white and the pen to the cell's own, not to what the context held
    // before applyText().
    dc->setBackgroundColor(white ? white->getGuiColor() : GuiColor(255, 255, 255));
    if (UIPen* p = getPen(fashion, state)) dc->setPen(*p);
}
