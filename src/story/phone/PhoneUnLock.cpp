#include "story/phone/PhoneUnLock.h"

#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

namespace {

constexpr int kNoDigit = -1;
constexpr Seconds kDotFade = 300ms;

void FadeDot(Ref<Image> dot, float alpha)
{
    tween::Kill(dot);
    tween::Fade(dot, alpha, kDotFade);
}

} // namespace

void PhoneUnLock::Describe(Class<PhoneUnLock>& c)
{
    c.Field("m_DeleteIndex", &PhoneUnLock::m_DeleteIndex);
    c.Field("m_PasswordObject", &PhoneUnLock::m_PasswordObject);
    c.Field("m_PasswordImage", &PhoneUnLock::m_PasswordImage);
    c.Method("Btn_Delete", &PhoneUnLock::Btn_Delete);
    c.Method("InitText", &PhoneUnLock::InitText);
}

void PhoneUnLock::Btn_TriggerClick(int index)
{
    // The blinking blocks only the game view, so the keys still hear taps.
    if (IsFull())
        return;
    LockBase::Btn_TriggerClick(index);
    if (index == m_DeleteIndex)
        return Btn_Delete();

    m_MyKey.at(m_MyKeyIndex) = index;
    FadeDot(m_PasswordImage.at(m_MyKeyIndex++), 1);
    if (!IsFull())
        return;
    if (IsWon())
        LockOpen();
    else
        FlickerAction({this, &PhoneUnLock::InitText});
}

void PhoneUnLock::Btn_Delete()
{
    if (!IsSelectItem(true) || m_MyKeyIndex == 0)
        return;
    m_MyKey.at(--m_MyKeyIndex) = kNoDigit;
    FadeDot(m_PasswordImage.at(m_MyKeyIndex), 0);
}

void PhoneUnLock::InitText()
{
    m_PasswordObject->SetActive(true);
    SetMyKeyToInitKey();
    m_MyKeyIndex = 0;
    for (const Ref<Image>& dot : m_PasswordImage) {
        tween::Kill(dot);
        dot->SetAlpha(0);
    }
}

void PhoneUnLock::SetLightActive(bool active)
{
    m_PasswordObject->SetActive(active);
}

void PhoneUnLock::LockReset()
{
    LockBase::LockReset();
    InitText();
}

} // namespace lk
