// The text of one entry of the component palette: the id of a component
// type, struck through in red after it is drawn when the type cannot be used
// now. A cross over the whole text: a valve type that the current plant type
// does not use on the current line (not for pipe elements, which have no
// line entry, and never in the safety task). A single rising stroke: a type
// that does not suit the current refrigerant. Both can show together.
// Without a component database the text alone is drawn.
#pragma once

#include "GRText.h"

class QVPaletteText : public GRText {
public:
    using GRText::GRText;

    void draw(GuiDC* dc) override;
};
