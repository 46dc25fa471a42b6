/*
 * Lets a finger push the door's blocks cell by cell. DragMove adds up the finger's travel, StepFor
 * turns it into a direction, and m_CheckBoard decides whether the block may go. The board holds
 * the true state: the items' cells and the nodes' positions are copied from it after a move.
 * LayOut builds it anew from the start or the solved picture.
 */
#include "chapters/early/flat401/M1401LRDoorKlotskiLock.h"

#include "chapters/early/flat401/M1401LRDoorItem.h"
#include "engine/tween/NodeTweens.h"

namespace lk {
namespace {

// Of a finger's travel, however slowly it goes.
constexpr float kLeastDrag = 5;
constexpr Seconds kSlideTime = 500ms;

} // namespace

void M1401LRDoorKlotskiLock::InitOnce()
{
    LockKlotskiBase::InitOnce();
    for (int block = 0; block < std::ssize(m_AllItems); ++block) {
        m_AllItems[block]->GetNode().SetLocalScale(Vec3(1));
        m_AllItems[block]->SetActive(true);
        // The start must be noted before LayOut, which reads it and writes over the items' cells.
        Item(block).RememberStart();
        // If several blocks are marked, the last one counts. If none is, block 0 stays the target.
        if (Item(block).m_IsOrigin)
            m_TargetItem = block;
    }
    LayOut(false);
}

void M1401LRDoorKlotskiLock::DragBegin(LockKlotskiDragItem& /*item*/)
{
    m_Travel = Vec2(0);
}

// A drag that goes on while a block slides does not count.
void M1401LRDoorKlotskiLock::DragMove(LockKlotskiDragItem& item, Vec2 delta)
{
    if (IsMoving())
        return;
    m_Travel += delta;
    const int block = IndexOf(item);
    const std::optional<Cell> step = StepFor(block, m_Travel);
    if (!step)
        return;
    // Cleared even if the push is then refused, so the finger must travel the full distance again
    // before the next try.
    m_Travel = Vec2(0);
    if (m_CheckBoard.TryMove({block, *step}) == Outcome::Refused)
        return;
    PlayEffect("Block");
    item.m_PosX = m_CheckBoard.CellOf(block).x;
    item.m_PosY = m_CheckBoard.CellOf(block).y;
    Move(tween::MoveAnchored(&item.GetNode(), PositionOf(block), kSlideTime));
    Settle(Outcome::Moved);
}

// The way that the finger has mostly gone, if the tray allows it, whether or not another block lies there.
std::optional<Cell> M1401LRDoorKlotskiLock::StepFor(int block, Vec2 travel) const
{
    // A tray with this one block in it, at index 0, so Reach tests the edges and the block's own
    // freedom without its neighbours. TryMove looks at those later.
    const SlidingBoard alone(m_CheckBoard.Tray(), {m_CheckBoard.Blocks().at(block)});
    std::optional<Cell> best;
    float farthest = kLeastDrag;
    for (const Cell step : Grid::kSteps) {
        // The travel along this step. A travel of (6, 2) gives 6 sideways, which passes the least
        // drag of 5, and 2 up or down, which does not. A step against the travel comes out
        // negative and drops out.
        const float along = glm::dot(travel, step.Offset(Vec2(1)));
        if (along >= farthest && alone.Reach({0, step}) > 0) {
            best = step;
            farthest = along;
        }
    }
    return best;
}

void M1401LRDoorKlotskiLock::LockOpen()
{
    if (m_IsSkip)
        LayOut(true);
    LockKlotskiBase::LockOpen();
}

void M1401LRDoorKlotskiLock::LockReset()
{
    LockKlotskiBase::LockReset();
    LayOut(false);
}

M1401LRDoorItem& M1401LRDoorKlotskiLock::Item(int block) const
{
    return *m_AllItems.at(block).As<M1401LRDoorItem>();
}

void M1401LRDoorKlotskiLock::LayOut(bool solved)
{
    std::vector<SlidingBlock> blocks;
    for (int block = 0; block < std::ssize(m_AllItems); ++block) {
        M1401LRDoorItem& item = Item(block);
        blocks.push_back(solved ? item.AtEnd() : item.AtStart());
        item.m_PosX = blocks.back().cell.x;
        item.m_PosY = blocks.back().cell.y;
    }
    m_CheckBoard = SlidingBoard({m_SizeX, m_SizeY}, std::move(blocks));
    // Placed in a second pass, because PositionOf reads the new board.
    for (int block = 0; block < std::ssize(m_AllItems); ++block)
        m_AllItems[block]->GetNode().SetAnchoredPosition(PositionOf(block));
}

Vec2 M1401LRDoorKlotskiLock::PositionOf(int block) const
{
    const SlidingBlock& placed = m_CheckBoard.Blocks().at(block);
    const Vec2 spacing(m_GridSize);
    // A block is placed by its middle, half a cell further on for each cell beyond the first. With
    // cells 100 apart, a block two cells wide lies 50 past the middle of its first cell.
    return m_ExcursionPoint + placed.cell.Offset(spacing) + (placed.size - Cell{1, 1}).Offset(spacing / 2.0f);
}

} // namespace lk
