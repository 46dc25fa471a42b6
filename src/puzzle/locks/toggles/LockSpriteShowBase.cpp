/*
 * Taps step values in m_MyKey and fade the picture, while opening, closing and resetting set all
 * pictures without a fade. Any value but 0 counts as shown.
 */
#include "puzzle/locks/toggles/LockSpriteShowBase.h"

#include "puzzle/locks/LockParts.h"
#include "puzzle/locks/toggles/FadeSwitch.h"

namespace lk {
namespace {

constexpr Seconds kFade = 200ms;

} // namespace

void LockSpriteShowBase::Describe(Class<LockSpriteShowBase>& c)
{
    c.Field("m_Image", &LockSpriteShowBase::m_Image);
}

void LockSpriteShowBase::OpenInit()
{
    LockBase::OpenInit();
    SetMyKeyEqualKey();
    UpdateLock();
}

void LockSpriteShowBase::CloseInit()
{
    LockBase::CloseInit();
    UpdateLock();
}

Outcome LockSpriteShowBase::Btn_TriggerClick(int index)
{
    // With an m_MaxKey of 3 the values run 0, 1, 2, 0, so two taps in three leave the picture
    // shown.
    FadeSwitch(m_Image.at(index), Cycle(m_MyKey.at(index), m_MaxKey), kFade);
    return Outcome::Moved;
}

void LockSpriteShowBase::LockReset()
{
    LockBase::LockReset();
    // Values first: UpdateLock draws whatever m_MyKey holds.
    SetMyKeyToInitKey();
    UpdateLock();
}

void LockSpriteShowBase::UpdateLock()
{
    for (std::size_t index = 0; index < m_MyKey.size(); ++index) {
        if (m_MyKey[index] != 0)
            Extension::Visiable(m_Image.at(index));
        else
            Extension::InVisiable(m_Image.at(index));
    }
}

} // namespace lk
