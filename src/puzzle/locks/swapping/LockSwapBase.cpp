/*
 * The first tap marks a slot grey. The second exchanges two numbers in m_MyKey, rewrites both
 * texts and lets the joined numbers be tried against m_Keys.
 */
#include "puzzle/locks/swapping/LockSwapBase.h"

#include "core/extensions/UiExtensions.h"

namespace lk {

void LockSwapBase::Describe(Class<LockSwapBase>& c)
{
    c.Field("m_Texts", &LockSwapBase::m_Texts);
    c.Field("m_Keys", &LockSwapBase::m_Keys);
}

void LockSwapBase::OpenInit()
{
    LockBase::OpenInit();
    for (const Ref<Text>& text : m_Texts)
        Extension::InVisiable(text);
}

Outcome LockSwapBase::Btn_TriggerClick(int slot)
{
    // Read before Tap, which resets m_NowSelect when it ends the choice.
    const int first = m_NowSelect;
    const bool chooses = first == Swapping::kNoChoice;
    Swapping::Tap(m_MyKey, m_NowSelect, slot);
    Swapping::TintChosen(m_Triggers, m_NowSelect);
    if (chooses)
        return Outcome::Refused;
    for (const int changed : {first, slot})
        m_Texts.at(changed)->SetText(std::to_string(m_MyKey[changed]));
    return Outcome::Moved;
}

bool LockSwapBase::IsWon() const
{
    // Slots holding 3, 1, 2 read as "312", and one equal entry in m_Keys is enough.
    return std::ranges::count(m_Keys, GetArrayForString(m_MyKey)) > 0;
}

void LockSwapBase::OnUnlock()
{
    for (const Ref<Text>& text : m_Texts)
        Extension::Hide(text);
}

} // namespace lk
