#include "chapters/early/flat401/M1401LRDoorKlotskiLock.h"

#include "chapters/early/flat401/M1401LRDoorItem.h"
#include "engine/tween/NodeTweens.h"
#include "puzzle/operations/OperationItem.h"

namespace lk {
namespace {

// In one drag event.
constexpr float kLeastDrag = 5;
constexpr Seconds kSlideTime = 500ms;

} // namespace

void M1401LRDoorKlotskiLock::Describe(Class<M1401LRDoorKlotskiLock>& c)
{
    c.Field("m_SizeX", &M1401LRDoorKlotskiLock::m_SizeX);
    c.Field("m_SizeY", &M1401LRDoorKlotskiLock::m_SizeY);
    c.Field("m_GridSize", &M1401LRDoorKlotskiLock::m_GridSize);
    c.Field("m_ExcursionPoint", &M1401LRDoorKlotskiLock::m_ExcursionPoint);
    c.Field("m_AllItems", &M1401LRDoorKlotskiLock::m_AllItems);
    c.Field("m_TargetX", &M1401LRDoorKlotskiLock::m_TargetX);
    c.Field("m_TargetY", &M1401LRDoorKlotskiLock::m_TargetY);
    c.Field("m_UseItem", &M1401LRDoorKlotskiLock::m_UseItem);
}

// The lock has no keys, and saves nothing but its done flag.
void M1401LRDoorKlotskiLock::RandomInit()
{
    for (int block = 0; block < std::ssize(m_AllItems); ++block) {
        m_AllItems[block]->Init(this, block);
        if (m_AllItems[block]->m_IsOrigin)
            m_TargetItem = block;
    }
    LayOut(&M1401LRDoorItem::AtStart);
}

void M1401LRDoorKlotskiLock::DragMove(int block, Vec2 delta)
{
    if (!m_UseItem->IsComplete())
        return ShowTop("T1_4_14");
    if (IsSolved() || IsMoving())
        return;

    const std::optional<Cell> step = StepFor(m_CheckBoard.Blocks().at(block), delta);
    if (!step || !m_CheckBoard.TryMove({block, *step}))
        return;
    PlayEffect("Block");
    Move(tween::MoveAnchored(m_AllItems[block], PositionOf(block), kSlideTime))
        .OnComplete({this, &M1401LRDoorKlotskiLock::EqualsLockOpen});
}

// The first way that the drag points and the tray allows, whether or not another block lies there.
std::optional<Cell> M1401LRDoorKlotskiLock::StepFor(const SlidingBlock& block, Vec2 delta) const
{
    const SlidingBoard alone(m_CheckBoard.Tray(), {block});
    for (const Cell step : Grid::kSteps) {
        if (glm::dot(delta, step.Offset(Vec2(1))) >= kLeastDrag && alone.Reach({0, step}) > 0)
            return step;
    }
    return std::nullopt;
}

bool M1401LRDoorKlotskiLock::IsWon() const
{
    return m_CheckBoard.CellOf(m_TargetItem) == Target();
}

void M1401LRDoorKlotskiLock::LockOpen()
{
    if (m_IsSkip)
        LayOut(&M1401LRDoorItem::AtEnd);
    LockBase::LockOpen();
}

void M1401LRDoorKlotskiLock::LockReset()
{
    LockBase::LockReset();
    LayOut(&M1401LRDoorItem::AtStart);
}

void M1401LRDoorKlotskiLock::LayOut(SlidingBlock (M1401LRDoorItem::*where)() const)
{
    std::vector<SlidingBlock> blocks;
    for (const Ref<M1401LRDoorItem>& item : m_AllItems)
        blocks.push_back(std::invoke(where, *item));
    m_CheckBoard = SlidingBoard({m_SizeX, m_SizeY}, std::move(blocks));
    for (int block = 0; block < std::ssize(m_AllItems); ++block)
        m_AllItems[block]->GetNode().SetAnchoredPosition(PositionOf(block));
}

Vec2 M1401LRDoorKlotskiLock::PositionOf(int block) const
{
    const SlidingBlock& placed = m_CheckBoard.Blocks().at(block);
    const Vec2 spacing(m_GridSize);
    return m_ExcursionPoint + placed.cell.Offset(spacing) + (placed.size - Cell{1, 1}).Offset(spacing / 2.0f);
}

} // namespace lk
