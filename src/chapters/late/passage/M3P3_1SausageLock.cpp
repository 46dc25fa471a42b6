/*
 * Runs a ring puzzle whose moves are judged by SausageRing, while the lock keeps the counts in
 * m_MyKey. A tap builds a ring from those counts and writes them back only when the move was not
 * refused. RandomInit settles the start: the saved counts if they can still reach the answer,
 * otherwise a fresh scramble that is saved for the next time. Show draws the same counts on both
 * sets of images.
 */
#include "chapters/late/passage/M3P3_1SausageLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

// A hook with no entry in piles is shown empty. With three images and a count of 2 the alphas
// become 1, 1 and 0; a count of 5 would show just the three.
void ShowPiles(const std::vector<CustomImageArrays>& hooks, std::span<const int> piles)
{
    for (int hook = 0; hook < std::ssize(hooks); ++hook) {
        const int count = hook < std::ssize(piles) ? piles[hook] : 0;
        const std::vector<Ref<Image>>& sausages = hooks[hook].ImageArray;
        for (int k = 0; k < std::ssize(sausages); ++k)
            sausages[k]->SetAlpha(k < count ? 1.0f : 0.0f);
    }
}

} // namespace

void M3P3_1SausageLock::Describe(Class<M3P3_1SausageLock>& c)
{
    c.Field("m_SausageImageArray", &M3P3_1SausageLock::m_SausageImageArray);
    c.Field("m_MainSausageImageArray", &M3P3_1SausageLock::m_MainSausageImageArray);
}

void M3P3_1SausageLock::RandomInit()
{
    const std::string field = m_OperationName + "m_MyKey";
    std::optional<Key> start = GameDataMgr::GetIntArray(field);
    if (start && !SausageRing{*start, m_Key, m_MaxKey}.CanReachGoal()) {
        LogError("The stored start of {} does not fit its ring and is drawn again", m_OperationName);
        start.reset();
    }
    if (!start) {
        const std::optional<SausageRing> drawn =
            SausageRing::Scramble(m_Key, m_MaxKey, [](int count) { return Random::Range(0, count); });
        if (drawn) {
            start = drawn->counts;
            GameDataMgr::SaveIntArray(field, *start);
        } else
            LogError("{}: no start can be drawn from its answer", m_OperationName);
    }
    // With neither a stored nor a drawn start, m_MyKey keeps the value it had.
    m_MyKey = start.value_or(m_MyKey);
    KeyLock::RandomInit();
}

Outcome M3P3_1SausageLock::Btn_TriggerClick(int hook)
{
    SausageRing ring = Board();
    switch (ring.TryMove(hook)) {
    case SausageRing::Outcome::TooFull:
        ShowTop("T3_1_2");
        return Outcome::Refused;
    case SausageRing::Outcome::NeighbourEmpty:
        ShowTop("T3_1_3");
        return Outcome::Refused;
    case SausageRing::Outcome::NoSuchHook:
        return Outcome::Refused;
    default:
        break;
    }
    m_MyKey = ring.counts;
    Show(m_MyKey);
    return Outcome::Moved;
}

void M3P3_1SausageLock::Show(std::span<const int> key)
{
    ShowPiles(m_SausageImageArray, key);
    ShowPiles(m_MainSausageImageArray, key);
}

} // namespace lk
