/*
 * Plays three kinds of lock by dragging and lends two helpers to the other solvers. The tower's
 * lifts are planned in full by FindLifts before the first drag, while the jigsaw and the rocker go
 * through DragBy, each drag worked out from where the piece stands at that moment.
 */
#include "bot/solvers/BoardSolvers.h"
#include "bot/solvers/Search.h"
#include "engine/ui/PointerTargets.h"
#include "puzzle/locks/dragging/LockHanoiTowerBase.h"
#include "puzzle/locks/dragging/LockJigsawBase.h"
#include "puzzle/locks/dragging/LockRockerBase.h"

#include <ranges>

namespace lk {
namespace {

void SolveTower(Player& player, const LockHanoiTowerBase& lock)
{
    const auto isUnsolved = [goal = lock.Goal()](const TowerBoard& board) { return board != goal; };
    // The part is looked up on the lock's present board at each lift, so the earlier lifts must
    // have landed by then.
    for (const auto [from, to] : FindLifts(lock.Board(), isUnsolved))
        player.Drag(lock.m_Parts.at(lock.Board().stacks[from].back()), lock.m_Infos[to].m_VerticalLayout);
}

void SolveJigsaw(Player& player, const LockJigsawBase& lock)
{
    // From the top of the heap down.
    const auto parts = lock.GetNode().GetComponentsInChildren<JigsawPart>();
    for (const Ref<JigsawPart>& part : parts | std::views::reverse) {
        if (!part->IsInPlace())
            DragBy(player, part, part->m_RegionPos - part->GetNode().AnchoredPosition());
    }
}

// The next step of the answer; or, once the try is spoilt, any step that helps to use it up.
Cell NextPush(const LockRockerBase& lock)
{
    const RockerPart& knob = *lock.m_Rocker;
    Cell push;
    for (const Cell step : Grid::kSteps) {
        const Cell next = knob.NowCell() + step;
        if (!knob.Gate().Contains(next))
            continue;
        push = step;
        // With "13" played of the answer "1342", a step onto cell 4 makes "134", which the answer
        // starts with, and the search ends there. If no step fits, the last one that stays inside
        // the gate is returned.
        if (lock.m_Key1.starts_with(lock.m_MyKey1 + std::to_string(knob.NumberOf(next))))
            break;
    }
    return push;
}

void SolveRocker(Player& player, const LockRockerBase& lock)
{
    for (std::size_t pushes = 0; pushes < 2 * lock.m_Key.size() && !lock.IsSolved(); ++pushes) {
        player.SpotOn(lock.m_Rocker);
        DragBy(player, lock.m_Rocker, NextPush(lock).Offset(Vec2(lock.m_Rocker->m_OffsetDis / 2)));
    }
}

} // namespace

void DragBy(Player& player, Ref<Node> node, Vec2 distance)
{
    // The way round makes a drag of it however short the distance is.
    constexpr float kShortest = 12;
    const Vec2 from = player.SpotOn(node);
    // Turns the parent's units into screen units: a parent 200 wide shown 100 wide gives 0.5, so a
    // distance of 20 becomes 10, which is under kShortest and takes the way round.
    const Vec2 scale = PointerTargets::ScreenBounds(node->Parent()).Size() / node->Parent()->Size();
    player.Press(from);
    if (glm::length(distance * scale) < kShortest)
        player.MoveTo(from + Vec2(kShortest));
    player.MoveTo(from + distance * scale);
    player.Release();
}

std::vector<TowerBoard::Lift> FindLifts(const TowerBoard& start,
                                        const std::function<bool(const TowerBoard&)>& isUnsolved)
{
    std::vector<TowerBoard::Lift> lifts;
    for (const int from : EveryTrigger(start.stacks.size())) {
        for (const int to : EveryTrigger(start.stacks.size()))
            lifts.push_back({from, to});
    }
    // The bar closes each stack, so parts 1 and 2 on one stack and the same parts spread over two
    // do not share a key.
    const auto keyOf = [](const TowerBoard& board) {
        std::string key;
        for (const std::vector<int>& stack : board.stacks)
            key += KeyOf(stack) + '|';
        return key;
    };
    return FindMoves(start, lifts, keyOf, isUnsolved);
}

void AddDraggingSolvers(Solvers& solvers)
{
    solvers.Add(SolveTower);
    solvers.Add(SolveJigsaw);
    solvers.Add(SolveRocker);
}

} // namespace lk
