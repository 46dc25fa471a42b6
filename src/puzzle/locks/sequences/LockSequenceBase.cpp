/*
 * Records presses in m_MyKey by their place in the attempt, and reports the attempt as entered
 * once m_TouchIndex reaches the length of m_Key. InitSprite starts the count again.
 */
#include "puzzle/locks/sequences/LockSequenceBase.h"

#include "puzzle/locks/LockParts.h"

namespace lk {

void LockSequenceBase::CloseInit()
{
    LockBase::CloseInit();
    InitSprite();
}

Outcome LockSequenceBase::Btn_TriggerClick(int index)
{
    if (m_TouchIndex < std::ssize(m_MyKey))
        m_MyKey[m_TouchIndex] = index;
    // ShowPress may read m_TouchIndex as the place of this press, so the count goes up after it.
    ShowPress(index);
    ++m_TouchIndex;
    return IsAttemptOver() ? Outcome::Entered : Outcome::Moved;
}

bool LockSequenceBase::IsWon() const
{
    return IsAttemptOver() && StartsWith(m_Key, m_MyKey);
}

void LockSequenceBase::OnWrongAnswer()
{
    FlickerAction({this, &LockSequenceBase::InitSprite});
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
