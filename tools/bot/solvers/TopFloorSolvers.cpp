#include "bot/solvers/TopFloorSolvers.h"

#include "bot/solvers/BoardSolvers.h"
#include "chapters/late/altar/APChatPart.h"
#include "chapters/late/altar/APChatPuzzleLock.h"
#include "chapters/late/altar/M4APrayLock.h"
#include "chapters/late/bedrooms/M44BAlphabetLock.h"
#include "chapters/late/rooftop/M4RWoodDoorLock.h"
#include "engine/ui/PointerTargets.h"

namespace lk {
namespace {

// Presses the word that the watch blinks, letter by letter.
void SolveAlphabet(Player& player, const M44BAlphabetLock& lock)
{
    for (const int letter : lock.m_Key)
        TapTrigger(player, lock, letter);
}

// Lights each figure still waiting, with the lighter that the walk has selected.
void SolvePrayer(Player& player, const M4APrayLock& lock)
{
    for (int figure = 0; figure < std::ssize(lock.m_MyKey); ++figure) {
        if (lock.m_MyKey[figure] == 0)
            TapTrigger(player, lock, figure);
        WaitUntilStill(player, lock);
    }
}

// Strikes the seals in the order that the washing shows, with the sword that the walk has selected, each once the
// one before has burnt away.
void SolveSeals(Player& player, const M4RWoodDoorLock& lock)
{
    constexpr Seconds kBurn = 1200ms;
    const auto strike = [&](int seal) {
        const int burnt = lock.Burnt();
        TapTrigger(player, lock, seal);
        player.WaitUntil([&] { return lock.IsSolved() || lock.Burnt() > burnt; }, "the seal to be struck", 5s);
        player.Wait(kBurn);
    };
    player.WaitUntil([&] { return !lock.IsAnim(); }, "the sword to come back", 5s);
    // Seals struck out of turn are known wrong only once all have burnt: the rest are struck to put them back.
    const int burnt = lock.Burnt();
    if (!std::equal(lock.m_MyKey.begin(), lock.m_MyKey.begin() + burnt, lock.m_Key.begin())) {
        for (int seal = 0; seal < std::ssize(lock.m_Key); ++seal) {
            if (std::ranges::count(lock.m_MyKey, seal) == 0 && lock.Burnt() > 0)
                strike(seal);
        }
        player.WaitUntil(
            [&] {
                if (const Ref<Node> onwards = Player::FindReachable("ChatArea"))
                    player.Tap(onwards);
                return lock.Burnt() == 0 && !lock.IsAnim() && !Player::FindReachable("ChatArea");
            },
            "the seals to be put back", 20s);
    }
    for (int next = lock.Burnt(); next < std::ssize(lock.m_Key) && !lock.IsSolved(); ++next)
        strike(lock.m_Key[next]);
}

// Carries each offering in play to its packed place, the finger held where the piece hangs from it, and turns it
// there a quarter when it lies the other way. Between the stages it reads on until the pieces are out again.
void SolvePacking(Player& player, const APChatPuzzleLock& lock)
{
    constexpr Vec2 kHold{-100, 100};
    const auto turnsOf = [](float angle) { return static_cast<int>(std::lround(angle / 90)) % 2; };
    for (int round = 0; round < 2 && !lock.IsSolved(); ++round) {
        player.WaitUntil(
            [&] {
                if (const Ref<Node> onwards = Player::FindReachable("ChatArea"))
                    player.Tap(onwards);
                return lock.TakesPieces() || lock.IsSolved();
            },
            "the offerings to lie still", 20s);
        const int stage = lock.Stage();
        for (int i = 0; i < lock.PiecesInPlay() && !lock.IsSolved() && lock.Stage() == stage; ++i) {
            const Ref<APChatPart> part = lock.Parts().at(i);
            const Ref<Node> node = &part->GetNode();
            const Ref<Node> goal = part->SolvedLayout(stage);
            const Vec2 from = player.SpotOn(node);
            // The pieces' own parent has no size of its own; it lies unscaled on the lock.
            const Vec2 scale = PointerTargets::ScreenBounds(&lock.GetNode()).Size() / lock.GetNode().Size();
            const Vec2 grip = node->AnchoredPosition() + (from - PointerTargets::ScreenBounds(node).Centre()) / scale;
            player.Press(from);
            player.MoveTo(from + Vec2(12));
            player.MoveTo(from + (goal->AnchoredPosition() - kHold - grip) * scale);
            player.Release();
            WaitUntilStill(player, lock);
            if (turnsOf(node->Angle()) != turnsOf(goal->Angle())) {
                player.Tap("APChatPuzzleLock/Turn");
                WaitUntilStill(player, lock);
            }
            player.Wait(100ms);
        }
        player.WaitUntil([&] { return lock.IsSolved() || lock.Stage() != stage; }, "the offerings to be packed", 5s);
    }
}

} // namespace

void AddTopFloorSolvers(Solvers& solvers)
{
    solvers.Add(SolveAlphabet);
    solvers.Add(SolvePrayer);
    solvers.Add(SolveSeals);
    solvers.Add(SolvePacking);
}

} // namespace lk
