/*
 * Keeps one flower picture together with the place and angle its node had at set-up. Init records
 * both, and ResetPoint and ResetAll go back to them, so Init must run before either.
 */
#include "chapters/early/courtyard/M2SIFlowerItem.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

void M2SIFlowerItem::Describe(Class<M2SIFlowerItem>& c)
{
    c.Field("m_FlowerImage", &M2SIFlowerItem::m_FlowerImage);
}

void M2SIFlowerItem::Init(int index, int value, std::shared_ptr<Sprite> sprite)
{
    m_Index = index;
    m_Key = value;
    m_FlowerInitPost = GetNode().AnchoredPosition();
    m_FlowerInitRotation = GetNode().Angle();
    SetPicture(std::move(sprite));
}

void M2SIFlowerItem::SetPicture(std::shared_ptr<Sprite> sprite)
{
    if (!m_FlowerImage)
        return;
    // Decided before std::move, which may leave the pointer empty; the alpha below still needs the
    // answer.
    const bool shown = sprite != nullptr;
    if (shown)
        m_FlowerImage->SetSprite(std::move(sprite));
    m_FlowerImage->SetAlpha(shown ? 1.f : 0.f);
}

void M2SIFlowerItem::ResetPoint()
{
    // A tween left running would overwrite the restored place on its next step.
    tween::Kill(&GetNode());
    GetNode().SetAnchoredPosition(m_FlowerInitPost);
    GetNode().SetAngle(m_FlowerInitRotation);
}

void M2SIFlowerItem::ResetAll()
{
    ResetPoint();
    GetNode().SetLocalScale(Vec3(1));
    if (m_FlowerImage) {
        m_FlowerImage->SetAlpha(1);
        m_FlowerImage->SetRaycastTarget(true);
    }
}

void M2SIFlowerItem::InVisiable()
{
    if (m_FlowerImage)
        m_FlowerImage->SetAlpha(0);
}

} // namespace lk
