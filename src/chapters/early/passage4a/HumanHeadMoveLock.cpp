/*
 * Moves heads and stretches their pedestals to heights counted in steps from where the scene put
 * them. InitOnce records those starting places, InitMove shows a whole key at once, and a tap
 * animates a single head. The steps live in m_MyKey, while m_Stepper keeps what else it needs
 * between taps, so it is rebuilt whenever m_MyKey is set up anew.
 */
#include "chapters/early/passage4a/HumanHeadMoveLock.h"

#include "engine/tween/NodeTweens.h"

namespace lk {

void HumanHeadMoveLock::Describe(Class<HumanHeadMoveLock>& c)
{
    c.Field("m_PedestalTrans", &HumanHeadMoveLock::m_PedestalTrans);
    c.Field("m_MainMoveHeadTrans", &HumanHeadMoveLock::m_MainMoveHeadTrans);
    c.Field("m_MainMultiple", &HumanHeadMoveLock::m_MainMultiple);
    c.Field("m_IsRebound", &HumanHeadMoveLock::m_IsRebound);
}

// Where everything stands before the first move is where step 0 is, however often the lock is set up.
void HumanHeadMoveLock::InitOnce()
{
    for (const Ref<Node>& head : m_MoveTrans)
        m_HeadPos.push_back(head->AnchoredPosition());
    for (const Ref<Node>& pedestal : m_PedestalTrans)
        m_RegionSize.push_back(pedestal->SizeDelta());
    for (const Ref<Node>& head : m_MainMoveHeadTrans)
        m_MainRegionPos.push_back(head->AnchoredPosition());
    // One step per head, all at 0; without an answer yet, the number of heads gives the length.
    m_MyKey.assign(m_Key.empty() ? m_MoveTrans.size() : m_Key.size(), 0);
    SliderLock::InitOnce();
}

void HumanHeadMoveLock::InitMove(std::span<const int> key)
{
    for (int head = 0; head < std::ssize(key); ++head) {
        // Heights are counted from the recorded start and not from the present place, so repeated
        // calls do not add up. With a distance of (0, 20), step 3 puts a head 60 above its start,
        // and the same goes for the pedestal's size.
        const Vec2 rise = m_Distance * Vec2(key[head]);
        m_MoveTrans.at(head)->SetAnchoredPosition(m_HeadPos.at(head) + rise);
        if (head < std::ssize(m_PedestalTrans))
            m_PedestalTrans[head]->SetSizeDelta(m_RegionSize.at(head) + rise);
        PlaceRoomHead(head, key[head]);
    }
}

void HumanHeadMoveLock::PlaceRoomHead(int head, int step)
{
    // There may be fewer room heads than heads in the close-up. With a multiple of 0.5, the rise
    // of 60 becomes 30 here.
    if (head < std::ssize(m_MainMoveHeadTrans))
        m_MainMoveHeadTrans[head]->SetAnchoredPosition(m_MainRegionPos.at(head)
                                                       + m_Distance * Vec2(static_cast<float>(step) * m_MainMultiple));
}

void HumanHeadMoveLock::OpenInit()
{
    // A solved lock shows the answer, whatever steps the player left in m_MyKey.
    InitMove(m_Key);
    LockBase::OpenInit();
}

void HumanHeadMoveLock::CloseInit()
{
    InitMove(m_MyKey);
    LockBase::CloseInit();
    m_Stepper = PartStepper(m_MyKey, m_MaxKey, m_IsRebound);
}

Outcome HumanHeadMoveLock::Btn_TriggerClick(int head)
{
    // The step is taken first, as every target below is worked out from the new m_MyKey. The
    // room's head jumps there without an animation.
    m_Stepper.Step(m_MyKey, head);
    const Vec2 rise = m_Distance * Vec2(m_MyKey.at(head));
    const Ref<Node> node = m_MoveTrans.at(head);
    tween::Complete(node);
    Move(tween::MoveAnchored(node, m_HeadPos.at(head) + rise, kRiseTime));
    if (head < std::ssize(m_PedestalTrans)) {
        tween::Complete(m_PedestalTrans[head]);
        Move(tween::Resize(m_PedestalTrans[head], m_RegionSize.at(head) + rise, kRiseTime));
    }
    PlaceRoomHead(head, m_MyKey[head]);
    return Outcome::Moved;
}

void HumanHeadMoveLock::LockReset()
{
    SetMyKeyToInitKey();
    InitMove(m_MyKey);
    // Heads on their way down when the lock was reset start upwards again.
    m_Stepper = PartStepper(m_MyKey, m_MaxKey, m_IsRebound);
    LockBase::LockReset();
}

} // namespace lk
