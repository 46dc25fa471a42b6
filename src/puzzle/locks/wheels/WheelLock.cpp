/*
 * Moves a wheel's value on in m_MyKey, then shows it on the wheel and on its copy. Derived locks
 * supply the wheel, its number of values and the copy.
 */
#include "puzzle/locks/wheels/WheelLock.h"

#include "puzzle/locks/LockParts.h"

namespace lk {

void WheelLock::Describe(Class<WheelLock>& c)
{
    c.Field("m_IsSlider", &WheelLock::m_IsSlider);
    c.Field("m_ItemSpace", &WheelLock::m_ItemSpace);
}

Outcome WheelLock::Btn_TriggerClick(int wheel)
{
    LockWheel& face = WheelAt(wheel);
    const int value = Cycle(m_MyKey.at(wheel), ValueCount(wheel));
    if (m_IsSlider)
        Move(face.SlideTo(value, m_ItemSpace));
    else
        face.SetIndex(value);
    // The copy changes at once and does not wait for the slide.
    ShowCopy(wheel, value);
    return Outcome::Moved;
}

void WheelLock::Show(std::span<const int> key)
{
    for (int wheel = 0; wheel < std::ssize(key); ++wheel) {
        WheelAt(wheel).SetIndex(key[wheel]);
        ShowCopy(wheel, key[wheel]);
    }
}

} // namespace lk
