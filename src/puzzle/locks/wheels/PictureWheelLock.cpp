#include "puzzle/locks/wheels/PictureWheelLock.h"

#include "engine/base/Random.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/LockParts.h"
#include "puzzle/locks/wheels/LockSpriteItem.h"

namespace lk {

void PictureWheelLock::Describe(Class<PictureWheelLock>& c)
{
    c.Field("m_SpriteItem", &PictureWheelLock::m_SpriteItem);
    c.Field("m_MainSpriteImage", &PictureWheelLock::m_MainSpriteImage);
    c.Field("m_IsNativeSize", &PictureWheelLock::m_IsNativeSize);
    c.Field("m_IsSlider", &PictureWheelLock::m_IsSlider);
    c.Field("m_ItemSpace", &PictureWheelLock::m_ItemSpace);
    c.Field("m_IsRotate", &PictureWheelLock::m_IsRotate);
    c.Field("m_MaxRotate", &PictureWheelLock::m_MaxRotate);
}

void PictureWheelLock::Btn_TriggerClick(int wheel)
{
    KeyLock::Btn_TriggerClick(wheel);
    LockSpriteItem& item = *m_SpriteItem.at(wheel);
    const int value = Cycle(m_MyKey.at(wheel), item.GetPictures().size());
    if (m_IsSlider)
        Move(item.MoveImage(value, m_ItemSpace));
    else
        item.SetIndex(value);
    ShowCopy(wheel, value);
    TouchSaveMykey();
    EqualsLockOpen();
}

void PictureWheelLock::Show(std::span<const int> key)
{
    for (int wheel = 0; wheel < std::ssize(key); ++wheel) {
        m_SpriteItem.at(wheel)->SetIndex(key[wheel]);
        ShowCopy(wheel, key[wheel]);
    }
}

void PictureWheelLock::ShowCopy(int wheel, int value)
{
    if (const Ref<Image> copy = PartAt(m_MainSpriteImage, wheel)) {
        copy->SetSprite(m_SpriteItem[wheel]->GetPictures().at(value));
        if (m_IsNativeSize)
            copy->SetNativeSize();
    }
}

void PictureWheelLock::Tilt()
{
    if (!m_IsRotate || m_MaxRotate <= 0)
        return;

    m_Power = -360 / m_MaxRotate;
    for (int wheel = 0; wheel < std::ssize(m_SpriteItem); ++wheel) {
        const auto turn = static_cast<float>(m_Power * Random::Range(0, m_MaxRotate));
        for (const Ref<Node> node : {Ref<Node>(m_SpriteItem[wheel]), Ref<Node>(PartAt(m_MainSpriteImage, wheel))}) {
            if (node)
                node->SetAngle(node->Angle() + turn);
        }
    }
}

} // namespace lk
