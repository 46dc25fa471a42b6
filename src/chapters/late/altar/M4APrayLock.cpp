/*
 * Burns figures one tap at a time, with m_MyKey as the record of which are gone. Btn_TriggerClick
 * accepts a tap and starts Burn as the lock's move; Burn plays the lighter, then the figure's own
 * animation, and writes 1 into the key last. Both OpenInit and CloseInit redraw the figures from
 * that key, so the pictures follow what is recorded.
 */
#include "chapters/late/altar/M4APrayLock.h"

#include "chapters/late/CutScenes.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/anim/AnimatorBase.h"

namespace lk {

void M4APrayLock::Describe(Class<M4APrayLock>& c)
{
    c.Field("m_PrayAnim", &M4APrayLock::m_PrayAnim);
    c.Field("m_MainPray", &M4APrayLock::m_MainPray);
    c.Field("m_LighterAnim", &M4APrayLock::m_LighterAnim);
    c.Field("m_LitPray", &M4APrayLock::m_LitPray);
}

void M4APrayLock::OpenInit()
{
    LockBase::OpenInit();
    ShowState();
}

void M4APrayLock::CloseInit()
{
    LockBase::CloseInit();
    ShowState();
}

void M4APrayLock::ShowState()
{
    for (int figure = 0; figure < std::ssize(m_MyKey); ++figure) {
        const bool unburnt = m_MyKey[figure] == 0;
        if (figure < std::ssize(m_PrayAnim) && m_PrayAnim[figure])
            m_PrayAnim[figure]->GetNode().SetActive(unburnt);
        if (figure < std::ssize(m_MainPray) && m_MainPray[figure])
            m_MainPray[figure]->GetNode().SetActive(unburnt);
        ShowLit(figure, !unburnt);
    }
}

void M4APrayLock::ShowLit(int figure, bool lit)
{
    const std::size_t figures = m_MyKey.size();
    // With three figures, entries 1 and 4 belong to figure 1, since 4 % 3 is 1. The test on
    // figures keeps an empty key from causing a division by zero.
    for (std::size_t j = 0; figures > 0 && j < m_LitPray.size(); ++j) {
        if (j % figures == static_cast<std::size_t>(figure) && m_LitPray[j])
            m_LitPray[j]->SetActive(lit);
    }
}

Outcome M4APrayLock::Btn_TriggerClick(int figure)
{
    if (m_IsAction || figure < 0 || figure >= std::ssize(m_MyKey) || m_MyKey[figure] == 1)
        return Outcome::Refused;
    // Set before Burn starts, so a second tap is refused while the lighter plays.
    m_IsAction = true;
    if (figure < std::ssize(m_Triggers) && m_Triggers[figure])
        m_Triggers[figure]->SetRaycastTarget(false);
    Move(Burn(figure));
    return Outcome::Moved;
}

Routine M4APrayLock::Burn(int figure)
{
    TouchBlock block(TouchBlock::Layer::Interface);
    if (m_LighterAnim) {
        Node& lighter = m_LighterAnim->GetNode();
        lighter.SetAnchoredPosition({m_Triggers.at(figure)->GetNode().AnchoredPosition().x, 0});
        co_await Played(m_LighterAnim);
    }
    m_IsAction = false;
    co_await cutscenes::Animated(m_PrayAnim.at(figure), m_Key.at(figure));
    block.Release();
    if (figure < std::ssize(m_MainPray) && m_MainPray[figure])
        m_MainPray[figure]->GetNode().SetActive(false);
    ShowLit(figure, true);
    // Written after the animation, so a burn that stops earlier leaves 0, which ShowState draws as
    // unburnt.
    m_MyKey.at(figure) = 1;
    // The base saves and judges once this move has ended.
}

// The figures already burnt stay burnt: Reset only puts the flames back as they stand.
void M4APrayLock::LockReset()
{
    for (const Ref<AnimatorBase>& anim : m_PrayAnim) {
        if (anim)
            anim->PlayAnim(0);
    }
    LockBase::LockReset();
}

} // namespace lk
