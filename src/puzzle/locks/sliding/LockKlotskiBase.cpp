/*
 * Runs the drags of blocks in a tray. DragBegin notes the resting place and how far the board lets
 * the block go, DragMove keeps it within that range, and DragEnd turns the distance into single
 * steps on the board. m_trans is set only while a block is held, and PutDown clears it.
 */
#include "puzzle/locks/sliding/LockKlotskiBase.h"

#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr float kLeastDrag = 10;

} // namespace

void LockKlotskiBase::Describe(Class<LockKlotskiBase>& c)
{
    c.Field("m_SizeX", &LockKlotskiBase::m_SizeX);
    c.Field("m_SizeY", &LockKlotskiBase::m_SizeY);
    c.Field("m_GridSize", &LockKlotskiBase::m_GridSize);
    c.Field("m_TargetX", &LockKlotskiBase::m_TargetX);
    c.Field("m_TargetY", &LockKlotskiBase::m_TargetY);
    c.Field("m_AllItems", &LockKlotskiBase::m_AllItems);
}

void LockKlotskiBase::InitOnce()
{
    // Without a list of its own, the lock takes its blocks from the triggers, in their order. That
    // order decides which is block 0, the marked one.
    if (m_AllItems.empty()) {
        for (const Ref<Image>& trigger : m_Triggers)
            m_AllItems.push_back(trigger->GetComponent<LockKlotskiDragItem>());
    }
    std::vector<SlidingBlock> blocks;
    for (const Ref<LockKlotskiDragItem>& item : m_AllItems) {
        item->Init(this);
        blocks.push_back(item->Block());
    }
    m_CheckBoard = SlidingBoard({m_SizeX, m_SizeY}, std::move(blocks));
    LockBase::InitOnce();
}

void LockKlotskiBase::DragBegin(LockKlotskiDragItem& item)
{
    m_trans = &item.GetNode();
    m_regionPos = m_trans->AnchoredPosition();
    // Reach counts cells, so two free cells at a grid size of 100 give a room of 200.
    const auto room = [&](Cell step) { return m_GridSize * m_CheckBoard.Reach({IndexOf(item), step}); };
    m_Range = {m_regionPos - Vec2(room(Grid::kLeft), room(Grid::kDown)),
               m_regionPos + Vec2(room(Grid::kRight), room(Grid::kUp))};
}

void LockKlotskiBase::DragMove(LockKlotskiDragItem& item, Vec2 delta)
{
    if (m_trans)
        item.GetNode().SetAnchoredPosition(glm::clamp(m_trans->AnchoredPosition() + delta, m_Range.min, m_Range.max));
}

void LockKlotskiBase::DragEnd(LockKlotskiDragItem& item)
{
    if (!m_trans)
        return;
    const Vec2 drag = m_trans->AnchoredPosition() - m_regionPos;
    if (item.m_MoveType != LockKlotskiDragItem::MoveType::Both && glm::length(drag) < kLeastDrag)
        return PutDown();

    // Any part of a cell counts as a whole one. The board refuses a step too many that rounding may add.
    const bool isVertical = std::abs(drag.x) < kLeastDrag || std::abs(drag.y) >= kLeastDrag;
    // Only one axis counts. A drag of 30 by 4 goes sideways; where both distances reach 10, the
    // vertical one is taken.
    const Vec2 along = isVertical ? Vec2(0, drag.y) : Vec2(drag.x, 0);
    const Slide slide{IndexOf(item), Grid::StepOf(along)};
    Outcome outcome = Outcome::Refused;
    // With a grid size of 100, a drag of 130 tries two steps, with 130 and then 30 left. The
    // resting place moves along with each accepted step, so PutDown lands on the last cell
    // reached.
    for (float left = glm::length(along); left > 0 && m_CheckBoard.TryMove(slide) == Outcome::Moved;
         left -= m_GridSize) {
        m_regionPos += slide.step.Offset(Vec2(m_GridSize));
        outcome = Outcome::Moved;
    }
    item.m_PosX = m_CheckBoard.CellOf(slide.block).x;
    item.m_PosY = m_CheckBoard.CellOf(slide.block).y;
    PutDown();
    Settle(outcome);
}

void LockKlotskiBase::OnClose()
{
    // A block still held goes back to its resting place, and a DragEnd that comes later finds
    // nothing to do.
    PutDown();
    LockBase::OnClose();
}

bool LockKlotskiBase::IsWon() const
{
    return m_CheckBoard.CellOf(MarkedBlock()) == Target();
}

int LockKlotskiBase::IndexOf(LockKlotskiDragItem& item) const
{
    return static_cast<int>(std::ranges::find(m_AllItems, Ref<LockKlotskiDragItem>(&item)) - m_AllItems.begin());
}

void LockKlotskiBase::PutDown()
{
    // Clearing m_trans in the same step makes a second call do nothing.
    if (const Ref<Node> block = std::exchange(m_trans, nullptr))
        block->SetAnchoredPosition(m_regionPos);
}

} // namespace lk
