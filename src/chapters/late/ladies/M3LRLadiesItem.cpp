/*
 * Shows one symbol on a flap and its successor beneath it, and folds the flap to step between the
 * two; SetIndex sets the resting picture, both at the start and after a fold.
 */
#include "chapters/late/ladies/M3LRLadiesItem.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kFoldTime = 200ms;

} // namespace

void M3LRLadiesItem::Describe(Class<M3LRLadiesItem>& c)
{
    c.Field("m_UpImage", &M3LRLadiesItem::m_UpImage);
    c.Field("m_BottomImage", &M3LRLadiesItem::m_BottomImage);
    c.Field("m_MoveUpTrans", &M3LRLadiesItem::m_MoveUpTrans);
}

void M3LRLadiesItem::Init(int value, std::vector<std::shared_ptr<Sprite>> symbols)
{
    m_Sprite = std::move(symbols);
    SetIndex(value);
}

std::shared_ptr<Sprite> M3LRLadiesItem::SymbolOf(int value) const
{
    if (m_Sprite.empty())
        return nullptr;
    const int count = static_cast<int>(m_Sprite.size());
    // Wraps in both directions: with 5 symbols, 5 gives 0 and -1 gives (-1 + 5) % 5 = 4.
    return m_Sprite[((value % count) + count) % count];
}

void M3LRLadiesItem::SetIndex(int value)
{
    // Also after a fold that was cut short.
    m_MoveUpTrans->SetLocalScale(Vec3(1));
    m_UpImage->SetSprite(SymbolOf(value));
    m_BottomImage->SetSprite(SymbolOf(value + 1));
}

// With 2 lying over 3, MoveImage(3) bares the 3; SetIndex(3) then stands the flap up again as 3
// over 4, so the visible symbol doesn't jump.
Tween M3LRLadiesItem::MoveImage(int value)
{
    tween::Complete(m_MoveUpTrans);
    return tween::Scale(m_MoveUpTrans, Vec3(1, 0, 1), kFoldTime).OnComplete({this, [this, value] { SetIndex(value); }});
}

} // namespace lk
