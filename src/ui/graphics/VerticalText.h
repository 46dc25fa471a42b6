#pragma once

#include "engine/ui/graphics/Text.h"

namespace lk {

// Text in columns, read downwards and then to the right, with every glyph upright. It is set as ordinary lines and
// mirrored about the diagonal through the pivot, so the node's width is the height of a column.
class VerticalText : public Text {
private:
    TextStyle Style() const override
    {
        // Latin letters are higher than they are wide, and would overlap once stacked.
        TextStyle style = Text::Style();
        style.squareCells = true;
        return style;
    }

    Rect PlaceGlyph(const Rect& box) const override
    {
        const Vec2 centre = box.Centre();
        return Rect::Around({-centre.y, -centre.x}, box.Size());
    }
};

} // namespace lk
