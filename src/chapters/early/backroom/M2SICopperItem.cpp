/*
 * Holds a coin's marks in side order and turns the picture to match. A turn changes the marks at
 * once but leaves the blocks' sprites alone, since the blocks are fixed on the coin and carry them
 * round. Init has to come first, as it stores the state that CopperReset goes back to.
 */
#include "chapters/early/backroom/M2SICopperItem.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr int kSides = 4;
constexpr Seconds kTurnTime = 300ms;

} // namespace

void M2SICopperItem::Describe(Class<M2SICopperItem>& c)
{
    c.Field("m_MoveBlock", &M2SICopperItem::m_MoveBlock);
    c.Field("m_TextImage", &M2SICopperItem::m_TextImage);
    c.Field("m_RotateTrans", &M2SICopperItem::m_RotateTrans);
    c.Field("m_ChangeIndex", &M2SICopperItem::m_ChangeIndex);
    c.Field("m_Power", &M2SICopperItem::m_Power);
}

void M2SICopperItem::Init(std::span<const int> marks, std::span<const int> target,
                          std::vector<std::shared_ptr<Sprite>> sprites)
{
    m_MyKey.assign(marks.begin(), marks.end());
    m_Key.assign(target.begin(), target.end());
    m_TextSprite = std::move(sprites);
    UpdateText();
    m_ChangeKeyIndex = m_ChangeIndex;
    m_InitKey = m_MyKey;
}

void M2SICopperItem::ShowMark(int block, int mark)
{
    if (block < 0 || block >= std::ssize(m_TextImage))
        return;
    const Ref<Image> image = m_TextImage[block];
    if (mark >= 0 && mark < std::ssize(m_TextSprite)) {
        image->SetSprite(m_TextSprite[mark]);
        image->SetAlpha(1);
    } else {
        image->SetAlpha(0);
    }
}

void M2SICopperItem::UpdateText()
{
    for (int side = 0; side < std::ssize(m_MyKey); ++side)
        ShowMark(side, m_MyKey[side]);
}

Tween M2SICopperItem::CopperDoRotate()
{
    // The last mark comes to the front, so {a, b, c, d} becomes {d, a, b, c}.
    if (m_MyKey.size() == kSides)
        std::ranges::rotate(m_MyKey, m_MyKey.end() - 1);
    // A swap point that had block 0 now has block 3; adding kSides first keeps the remainder from
    // going negative.
    for (int& block : m_ChangeIndex)
        block = (block + kSides - 1) % kSides;
    // The turn is relative, so it has to start from a finished quarter, or quick taps would leave
    // the coin askew.
    tween::Complete(m_RotateTrans);
    return tween::RotateLocal(m_RotateTrans, {0, 0, static_cast<float>(m_Power)}, kTurnTime, RotateMode::LocalAxisAdd);
}

void M2SICopperItem::CopperReset()
{
    tween::Kill(m_RotateTrans);
    m_MyKey = m_InitKey;
    m_ChangeIndex = m_ChangeKeyIndex;
    UpdateText();
    m_RotateTrans->SetAngle(0);
    for (const Ref<Node>& block : m_MoveBlock)
        block->SetActive(true);
}

void M2SICopperItem::SetInitKey()
{
    m_InitKey = m_MyKey;
}

} // namespace lk
