/*
 * Steps a tapped piece to the empty point and keeps the board in m_MyKey, where 0 is the empty
 * point and n stands for m_MoveTrans[n - 1].
 */
#include "puzzle/locks/sliding/LockChessMoveBase.h"

#include "engine/tween/NodeTweens.h"

namespace lk {
namespace {

constexpr Seconds kStepTime = 100ms;

} // namespace

void LockChessMoveBase::Describe(Class<LockChessMoveBase>& c)
{
    c.Field("m_MoveTrans", &LockChessMoveBase::m_MoveTrans);
    c.Field("m_ColCount", &LockChessMoveBase::m_ColCount);
    c.Field("m_RegionPos", &LockChessMoveBase::m_RegionPos);
    c.Field("m_Distance", &LockChessMoveBase::m_Distance);
}

void LockChessMoveBase::OpenInit()
{
    for (int cell = 0; cell < std::ssize(m_Key); ++cell) {
        // The solved view is laid out from m_Key: a 3 at cell 5 puts m_MoveTrans[2] there.
        if (m_Key[cell] > kEmpty)
            m_MoveTrans.at(m_Key[cell] - 1)->SetAnchoredPosition(PositionOf(cell));
    }
    LockBase::OpenInit();
}

Outcome LockChessMoveBase::Btn_TriggerClick(int cell)
{
    TileBoard board = Board();
    // The target is taken before the move, because the move changes which point is empty.
    const std::optional<int> target = board.Target(cell);
    if (board.TryMove(cell) == Outcome::Refused)
        return Outcome::Refused;
    m_MyKey = board.cells;
    Move(tween::MoveAnchored(m_MoveTrans.at(m_MyKey[*target] - 1), PositionOf(*target), kStepTime));
    return Outcome::Moved;
}

Vec2 LockChessMoveBase::PositionOf(int cell) const
{
    return m_RegionPos + Tray().CellOf(cell).Offset(m_Distance);
}

} // namespace lk
