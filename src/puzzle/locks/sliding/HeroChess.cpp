/*
 * Drags a piece of the sliding puzzle by at most one cell, along one axis. The board is asked for
 * free neighbours when the drag begins, and asked to make the step when it ends. The piece's own
 * cell and m_Pos follow only if the board accepts, which keeps the two in agreement.
 */
#include "puzzle/locks/sliding/HeroChess.h"

#include "puzzle/locks/sliding/LockHuaRongDaoGame.h"

namespace lk {
namespace {

constexpr float kLeastDrag = 5;
// Indexed by Shape, so the order must match the enum: Wide is 2 and gives two cells by one.
constexpr std::array<Cell, 4> kSizeOfShape{{{1, 2}, {2, 2}, {2, 1}, {1, 1}}};

} // namespace

void HeroChess::Describe(Class<HeroChess>& c)
{
    c.Field("m_BagPop", &HeroChess::m_BagPop);
    c.Field("m_Type", &HeroChess::m_Type);
    c.Field("m_NowPosX", &HeroChess::m_NowPosX);
    c.Field("m_NowPosY", &HeroChess::m_NowPosY);
    c.Field("m_RegionX", &HeroChess::m_RegionX);
    c.Field("m_RegionY", &HeroChess::m_RegionY);
    c.Field("m_RegionPos", &HeroChess::m_RegionPos);
    c.Field("m_interval", &HeroChess::m_interval);
    c.Field("m_interval_y", &HeroChess::m_interval_y);
    c.Method("ResetInfo", &HeroChess::ResetInfo);
}

SlidingBlock HeroChess::Block() const
{
    return {{m_NowPosX, m_NowPosY}, kSizeOfShape.at(static_cast<std::size_t>(m_Type))};
}

void HeroChess::ResetInfo()
{
    m_NowPosX = m_RegionX;
    m_NowPosY = m_RegionY;
    m_Pos = m_RegionPos;
    GetNode().SetAnchoredPosition(m_RegionPos);
}

void HeroChess::OnBeginDrag(const PointerEvent& pointer)
{
    if (!m_Grip.Take(*m_BagPop))
        return;
    DragBase::OnBeginDrag(pointer);
    m_Pos = m_NowPos = m_trans->AnchoredPosition();
    const auto isFree = [this](Cell step) { return m_BagPop->Board().Reach({m_BagPop->IndexOf(this), step}) > 0; };
    // A free side counts as 1 and a blocked one as 0. With a spacing of 48 and only the right side
    // free, the piece may go 48 to the right and nowhere else.
    m_Min = m_NowPos - Spacing() * Vec2(isFree(Grid::kLeft), isFree(Grid::kDown));
    m_Max = m_NowPos + Spacing() * Vec2(isFree(Grid::kRight), isFree(Grid::kUp));
}

void HeroChess::OnDrag(const PointerEvent& pointer)
{
    if (!m_Grip.IsHeld())
        return;
    m_NowPos = glm::clamp(m_NowPos + pointer.delta, m_Min, m_Max);
    Vec2 shown = m_NowPos;
    // This reads the position shown last, not the new one. Once an axis is chosen, the other stays
    // at rest until the piece is back within 5 of its place; then both are open again.
    if (HasLeftItsCell()) {
        const int heldAxis = Grid::StepOf(m_trans->AnchoredPosition() - *m_Pos).x != 0 ? 1 : 0;
        shown[heldAxis] = (*m_Pos)[heldAxis];
    }
    m_trans->SetAnchoredPosition(shown);
}

void HeroChess::OnEndDrag(const PointerEvent&)
{
    if (!m_Grip.Drop())
        return;
    // The drag was kept to the free cells, so the way it mostly went is open.
    const Cell step = Grid::StepOf(m_trans->AnchoredPosition() - m_Pos.value());
    // A drag shorter than 5 never reaches the lock, so it does not count as a move.
    if (HasLeftItsCell() && m_BagPop->Slide(this, step) == Outcome::Moved) {
        m_NowPosX += step.x;
        m_NowPosY += step.y;
        *m_Pos += step.Offset(Spacing());
    }
    m_trans->SetAnchoredPosition(*m_Pos);
}

// A drag has no end when the pop closes under the finger.
void HeroChess::OnDisable()
{
    m_Grip.Drop();
    // A piece that was never dragged or reset has no m_Pos and already stands where it should.
    if (m_Pos)
        GetNode().SetAnchoredPosition(*m_Pos);
}

bool HeroChess::HasLeftItsCell() const
{
    const Vec2 distance = glm::abs(m_trans->AnchoredPosition() - m_Pos.value());
    return std::max(distance.x, distance.y) >= kLeastDrag;
}

} // namespace lk
