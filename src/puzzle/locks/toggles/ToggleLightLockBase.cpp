/*
 * A tap flips its own light and those listed for it in m_meterBoxInfo, changing m_MyKey and fading
 * each light to its new value. LockInit redraws the whole board from m_MyKey after closing or
 * resetting.
 */
#include "puzzle/locks/toggles/ToggleLightLockBase.h"

#include "puzzle/locks/LockParts.h"
#include "puzzle/locks/toggles/FadeSwitch.h"

namespace lk {
namespace {

constexpr Seconds kFade = 1s;

} // namespace

void ToggleLightLockBase::Describe(Class<ToggleLightLockBase>& c)
{
    c.Field("m_LightImage", &ToggleLightLockBase::m_LightImage);
    c.Field("m_meterBoxInfo", &ToggleLightLockBase::m_meterBoxInfo);
}

// A kept board goes back to where it first stood.
void ToggleLightLockBase::CloseInit()
{
    // With no saved board, the present one becomes the start that LockReset returns to.
    if (!m_IsSaveMyKey)
        m_InitKey = m_MyKey;
    LockBase::CloseInit();
    LockInit();
}

Outcome ToggleLightLockBase::Btn_TriggerClick(int light)
{
    Toggle(light);
    // With light 0 wired to 1 and 2, a tap on it turns {0, 1, 0} into {1, 0, 1}, and a second tap
    // undoes it.
    for (const int wired : m_meterBoxInfo.at(light).m_lightIndex)
        Toggle(wired);
    return Outcome::Moved;
}

bool ToggleLightLockBase::IsWon() const
{
    return StartsWith(m_Key, m_MyKey);
}

void ToggleLightLockBase::LockOpen()
{
    // Every light comes on, whatever m_MyKey says.
    for (const Ref<Image>& light : m_LightImage)
        Extension::Visiable(light);
    LockBase::LockOpen();
}

void ToggleLightLockBase::LockReset()
{
    LockBase::LockReset();
    SetMyKeyToInitKey();
    LockInit();
}

void ToggleLightLockBase::LockInit()
{
    for (std::size_t light = 0; light < m_LightImage.size(); ++light)
        FadeSwitch(m_LightImage[light], m_MyKey.at(light), kFade);
}

void ToggleLightLockBase::Toggle(int light)
{
    FadeSwitch(m_LightImage.at(light), Cycle(m_MyKey.at(light), 2), kFade);
}

} // namespace lk
