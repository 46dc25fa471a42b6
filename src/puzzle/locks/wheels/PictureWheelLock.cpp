/*
 * Keeps the room's copies in step with the picture wheels, and can give each wheel a random tilt.
 */
#include "puzzle/locks/wheels/PictureWheelLock.h"

#include "engine/base/Random.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/LockParts.h"

namespace lk {

void PictureWheelLock::Describe(Class<PictureWheelLock>& c)
{
    c.Field("m_SpriteItem", &PictureWheelLock::m_SpriteItem);
    c.Field("m_MainSpriteImage", &PictureWheelLock::m_MainSpriteImage);
    c.Field("m_IsNativeSize", &PictureWheelLock::m_IsNativeSize);
    c.Field("m_IsRotate", &PictureWheelLock::m_IsRotate);
    c.Field("m_MaxRotate", &PictureWheelLock::m_MaxRotate);
}

void PictureWheelLock::ShowCopy(int wheel, int value)
{
    if (const Ref<Image> copy = PartAt(m_MainSpriteImage, wheel)) {
        // The picture is taken from the wheel, so this works whether the wheels share pictures or
        // bring their own.
        copy->SetSprite(m_SpriteItem[wheel]->GetPictures().at(value));
        if (m_IsNativeSize)
            copy->SetNativeSize();
    }
}

void PictureWheelLock::Tilt()
{
    if (!m_IsRotate || m_MaxRotate <= 0)
        return;

    // Whole degrees: 8 steps in a turn give -45 each. The test above also keeps this from dividing
    // by zero.
    m_Power = -360 / m_MaxRotate;
    for (int wheel = 0; wheel < std::ssize(m_SpriteItem); ++wheel) {
        const auto turn = static_cast<float>(m_Power * Random::Range(0, m_MaxRotate));
        // Wheel and copy get the same turn, added to the angle they have. A missing copy is
        // skipped.
        for (const Ref<Node> node : {Ref<Node>(m_SpriteItem[wheel]), Ref<Node>(PartAt(m_MainSpriteImage, wheel))}) {
            if (node)
                node->SetAngle(node->Angle() + turn);
        }
    }
}

} // namespace lk
