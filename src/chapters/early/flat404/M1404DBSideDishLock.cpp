/*
 * Plays supper as one coroutine per turn, started by a tap while no turn is running and the limit
 * is not reached. Turn either lets the player win the dish and then runs OtherPlayer, or lets a
 * rival get there first. Both ways raise m_GameCount once, at their end, and then ask SideDishComp
 * whether supper is over.
 */
#include "chapters/early/flat404/M1404DBSideDishLock.h"

#include "chapters/early/flat404/M1404DBHand.h"
#include "engine/base/Random.h"
#include "scene/GameBase.h"

namespace lk {
namespace {

constexpr Seconds kReachTime = 1s;
constexpr Seconds kPinchTime = 300ms;
constexpr Seconds kHold = 500ms;
constexpr Seconds kBackTime = 500ms;
constexpr int kDishes = 4;

} // namespace

void M1404DBSideDishLock::Describe(Class<M1404DBSideDishLock>& c)
{
    c.Field("m_Head", &M1404DBSideDishLock::m_Head);
    c.Field("m_FailChat", &M1404DBSideDishLock::m_FailChat);
    c.Field("m_SuccChat", &M1404DBSideDishLock::m_SuccChat);
    c.Field("m_SideDishCall", &M1404DBSideDishLock::m_SideDishCall);
}

std::vector<std::string> M1404DBSideDishLock::Banter() const
{
    std::vector<std::string> banter;
    for (const std::vector<std::string>* chats : {&m_FailChat, &m_SuccChat})
        std::ranges::copy_if(*chats, std::back_inserter(banter), [](const std::string& id) { return !id.empty(); });
    return banter;
}

// A turn that closing the supper cut off does not count, and leaves no hand out over the table.
void M1404DBSideDishLock::OnOpen()
{
    LockBase::OnOpen();
    // Resetting the hands here would kill the tweens that a running turn is waiting on.
    if (IsTurnRunning())
        return;
    for (const Ref<M1404DBHand>& hand : m_Head)
        hand->M1404DBHandRest();
}

Outcome M1404DBSideDishLock::Btn_TriggerClick(int dish)
{
    if (IsTurnRunning() || m_GameCount >= m_MaxGameCount || dish < 0 || dish >= kDishes)
        return Outcome::Refused;
    // The tap reports Refused even when it starts a turn; the result shows only once the coroutine
    // has run.
    m_Turn = StartRoutine(Turn(dish));
    return Outcome::Refused;
}

// The one across the table reaches for the dish in the middle of it, and those at the sides for the dishes on theirs.
int M1404DBSideDishLock::RivalFor(int dish, bool other)
{
    switch (dish) {
    case 0:
        return other ? 2 : 0;
    case 1:
        return other ? 3 : 0;
    // Dishes 2 and 3 go to the diner of the same number, whatever the coin says. No dish from 0 to
    // 3 yields 1, the player, so the two hands in Turn are always different ones.
    default:
        return dish;
    }
}

Routine M1404DBSideDishLock::Turn(int dish)
{
    const Ref<M1404DBHand> me = m_Head.at(kPlayer);
    // The upper bound is left out, so this draws 0, 1 or 2 and the player wins two turns in three.
    const bool mine = Random::Range(0, 3) != 0;
    if (mine) {
        co_await me->Reach(dish, kReachTime);
        co_await me->Pinch(kPinchTime);
        me->SetCuisine(dish);
        co_await kHold;
        co_await me->Back(kBackTime);
        me->M1404DBHandRest();
        co_await OtherPlayer();
        co_return;
    }

    const int rivalIndex = RivalFor(dish, Random::Range(0, 2) == 1);
    const Ref<M1404DBHand> rival = m_Head.at(rivalIndex);
    // Not awaited, so that both arms move together. They take the same time, and waiting for the
    // rival covers both.
    me->Reach(dish, kReachTime);
    co_await rival->Reach(dish, kReachTime);
    co_await kHold;
    if (rivalIndex < std::ssize(m_FailChat) && !m_FailChat[rivalIndex].empty())
        co_await ChatNoSave(m_FailChat[rivalIndex]);
    me->Back(kBackTime);
    co_await rival->Back(kBackTime);
    me->M1404DBHandRest();
    rival->M1404DBHandRest();
    ++m_GameCount;
    SideDishComp();
}

Routine M1404DBSideDishLock::OtherPlayer()
{
    constexpr int kOthers[] = {0, 2, 3};
    const int dish = Random::Range(0, kDishes);
    const Ref<M1404DBHand> other = m_Head.at(kOthers[Random::Range(0, 3)]);
    co_await other->Reach(dish, kReachTime);
    co_await other->Pinch(kPinchTime);
    other->SetCuisine(dish);
    co_await kHold;
    co_await other->Back(kBackTime);
    other->M1404DBHandRest();
    // The lines are said in order, one for each turn the player wins. Once they run out, the turn
    // still counts but nobody speaks.
    if (m_ChatIndex < std::ssize(m_SuccChat))
        co_await ChatNoSave(m_SuccChat[m_ChatIndex]);
    ++m_ChatIndex;
    ++m_GameCount;
    SideDishComp();
}

void M1404DBSideDishLock::SideDishComp()
{
    // Taps are refused from this count on, so no further turn starts to make the call again.
    if (m_GameCount >= m_MaxGameCount)
        m_SideDishCall();
}

} // namespace lk
