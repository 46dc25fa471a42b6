/*
 * m_MyKey holds 0 for a hidden picture and 1 for a shown one, and the fades follow it. A tap fades
 * one picture and its room copy, while opening, closing and resetting run through InitImage, which
 * fades them all from the values.
 */
#include "puzzle/locks/toggles/LockImageShowBase.h"

#include "puzzle/locks/LockParts.h"
#include "puzzle/locks/toggles/FadeSwitch.h"

namespace lk {
namespace {

constexpr Seconds kTapFade = 500ms;
constexpr Seconds kSlowFade = 1s;

} // namespace

void LockImageShowBase::Describe(Class<LockImageShowBase>& c)
{
    c.Field("m_SpriteImage", &LockImageShowBase::m_SpriteImage);
    c.Field("m_MainSpriteImage", &LockImageShowBase::m_MainSpriteImage);
}

void LockImageShowBase::InitOnce()
{
    LockBase::InitOnce();
    // With two values, Cycle takes 0 to 1 and 1 back to 0.
    m_MaxKey = 2;
}

void LockImageShowBase::OpenInit()
{
    // The answer has to be in m_MyKey before InitImage, which reads the pictures' state from
    // there.
    SetMyKeyEqualKey();
    InitImage();
    LockBase::OpenInit();
}

void LockImageShowBase::CloseInit()
{
    InitImage();
    LockBase::CloseInit();
}

Outcome LockImageShowBase::Btn_TriggerClick(int index)
{
    const int value = Cycle(m_MyKey.at(index), m_MaxKey);
    FadeSwitch(m_SpriteImage.at(index), value, kTapFade);
    // The room copy is optional; where there is one, it fades in twice the time of the tapped
    // picture.
    if (const Ref<Image> copy = PartAt(m_MainSpriteImage, index))
        FadeSwitch(copy, value, kSlowFade);
    return Outcome::Moved;
}

bool LockImageShowBase::IsWon() const
{
    return StartsWith(m_Key, m_MyKey);
}

void LockImageShowBase::LockReset()
{
    LockBase::LockReset();
    SetMyKeyToInitKey();
    InitImage();
}

void LockImageShowBase::InitImage()
{
    for (int index = 0; index < std::ssize(m_Triggers); ++index) {
        for (const Ref<Image>& image : WithCopies(index, m_SpriteImage, m_MainSpriteImage))
            FadeSwitch(image, m_MyKey.at(index), kSlowFade);
    }
}

} // namespace lk
