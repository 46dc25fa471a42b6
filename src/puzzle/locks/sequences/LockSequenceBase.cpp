#include "puzzle/locks/sequences/LockSequenceBase.h"

#include "puzzle/locks/LockParts.h"

namespace lk {

void LockSequenceBase::CloseInit()
{
    LockBase::CloseInit();
    InitSprite();
}

void LockSequenceBase::Btn_TriggerClick(int index)
{
    LockBase::Btn_TriggerClick(index);
    if (m_TouchIndex < std::ssize(m_MyKey))
        m_MyKey[m_TouchIndex] = index;
    ShowPress(index);
    ++m_TouchIndex;

    if (IsWon())
        LockOpen();
    else if (IsAttemptOver())
        FlickerAction({this, &LockSequenceBase::InitSprite});
}

bool LockSequenceBase::IsWon() const
{
    return IsAttemptOver() && StartsWith(m_Key, m_MyKey);
}

void LockSequenceBase::LockReset()
{
    LockBase::LockReset();
    InitSprite();
}

void LockSequenceBase::InitSprite()
{
    m_TouchIndex = 0;
    SetMyKeyToInitKey();
}

} // namespace lk
