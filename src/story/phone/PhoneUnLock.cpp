/*
 * Turns key presses into an entry of digits. m_MyKeyIndex is both the number of digits typed and
 * the next free slot, and typing, deleting and clearing change the key slot and its dot together
 * so that the two stay in step.
 */
#include "story/phone/PhoneUnLock.h"

#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

namespace {

constexpr int kNoDigit = -1;
constexpr Seconds kDotFade = 300ms;

void FadeDot(Ref<Image> dot, float alpha)
{
    // A fade still running from a quick earlier press would fight this one over the alpha.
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

Outcome PhoneUnLock::Btn_TriggerClick(int index)
{
    if (index == m_DeleteIndex)
        return Btn_Delete();
    if (IsFull())
        return Outcome::Refused;
    m_MyKey.at(m_MyKeyIndex) = index;
    FadeDot(m_PasswordImage.at(m_MyKeyIndex++), 1);
    // With m_MaxKey at 4, the third digit returns Moved, the fourth Entered, and a fifth is
    // refused above.
    return IsFull() ? Outcome::Entered : Outcome::Moved;
}

void PhoneUnLock::OnWrongAnswer()
{
    FlickerAction({this, &PhoneUnLock::InitText});
}

Outcome PhoneUnLock::Btn_Delete()
{
    if (m_MyKeyIndex == 0)
        return Outcome::Refused;
    m_MyKey.at(--m_MyKeyIndex) = kNoDigit;
    FadeDot(m_PasswordImage.at(m_MyKeyIndex), 0);
    return Outcome::Moved;
}

void PhoneUnLock::InitText()
{
    // SetLightActive may have left the dots hidden.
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
