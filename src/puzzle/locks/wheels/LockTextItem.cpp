/*
 * Keeps two texts filled, the value shown and its successor, ready for a slide.
 */
#include "puzzle/locks/wheels/LockTextItem.h"

#include "engine/ui/graphics/Text.h"
#include "puzzle/locks/LockParts.h"

namespace lk {

void LockTextItem::Describe(Class<LockTextItem>& c)
{
    c.Field("m_TextValue", &LockTextItem::m_TextValue);
    c.Field("m_Text", &LockTextItem::m_Text);
}

void LockTextItem::Init(bool slides, Vec2 itemSpace)
{
    SetIndex(0);
    // Unlike a picture wheel, this one must have the second text, even if it never slides.
    PlaceNext(m_Text.at(1), slides, itemSpace);
}

void LockTextItem::Draw(int index)
{
    m_Text.at(0)->SetText(TextOf(index));
    m_Text.at(1)->SetText(TextOf(Cycle(index, m_TextValue.size())));
}

} // namespace lk
