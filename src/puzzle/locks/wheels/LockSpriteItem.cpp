/*
 * Draws the current picture and, where a second image exists, the one that follows it.
 */
#include "puzzle/locks/wheels/LockSpriteItem.h"

#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/LockParts.h"

namespace lk {

void LockSpriteItem::Describe(Class<LockSpriteItem>& c)
{
    c.Field("m_Image", &LockSpriteItem::m_Image);
}

void LockSpriteItem::Init(bool slides, Vec2 itemSpace, Pictures pictures)
{
    // Stored first, since SetIndex draws from m_Sprite at once.
    m_Sprite = std::move(pictures);
    SetIndex(0);
    if (const Ref<Image> next = PartAt(m_Image, 1))
        PlaceNext(next, slides, itemSpace);
}

void LockSpriteItem::SetNativeSize()
{
    for (const Ref<Image>& image : m_Image)
        image->SetNativeSize();
}

void LockSpriteItem::Draw(int index)
{
    m_Image.at(0)->SetSprite(m_Sprite.at(index));
    // The last picture is followed by the first: of 5, value 4 has picture 0 next.
    if (const Ref<Image> next = PartAt(m_Image, 1))
        next->SetSprite(m_Sprite[Cycle(index, m_Sprite.size())]);
    // Repeated at each draw, as the pictures may differ in size.
    if (m_IsNativeSize)
        SetNativeSize();
}

} // namespace lk
