#pragma once

#include "engine/tween/NodeTweens.h"
#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/sliding/TileBoard.h"

namespace lk {

// Pieces on a board with a point left empty. Tap a piece beside that point, diagonals included, and it steps there.
// Bring every piece to its own point. The key is the board, and trigger i is cell i.
class LockChessMoveBase : public LockBase {
public:
    static void Describe(Class<LockChessMoveBase>& c)
    {
        c.Field("m_MoveTrans", &LockChessMoveBase::m_MoveTrans);
        c.Field("m_ColCount", &LockChessMoveBase::m_ColCount);
        c.Field("m_RegionPos", &LockChessMoveBase::m_RegionPos);
        c.Field("m_Distance", &LockChessMoveBase::m_Distance);
    }

    TileBoard Board() const { return {m_MyKey, TileBoard::KingSteps(Tray()), kEmpty}; }
    lk::Grid Tray() const { return Grid::Of(m_ColCount, m_MyKey.size()); }

private:
    static constexpr int kEmpty = 0;

    void OpenInit() override
    {
        for (int cell = 0; cell < std::ssize(m_Key); ++cell) {
            if (m_Key[cell] > kEmpty)
                m_MoveTrans.at(m_Key[cell] - 1)->SetAnchoredPosition(PositionOf(cell));
        }
        LockBase::OpenInit();
    }

    Outcome Btn_TriggerClick(int cell) override
    {
        TileBoard board = Board();
        const std::optional<int> to = board.Target(cell);
        if (board.TryMove(cell) == Outcome::Refused)
            return Outcome::Refused;
        m_MyKey = board.cells;
        Move(tween::MoveAnchored(m_MoveTrans.at(m_MyKey[*to] - 1), PositionOf(*to), 100ms));
        return Outcome::Moved;
    }

    Vec2 PositionOf(int cell) const { return m_RegionPos + Tray().CellOf(cell).Offset(m_Distance); }

    std::vector<Ref<Node>> m_MoveTrans;
    int m_ColCount = 0;
    Vec2 m_RegionPos{0};
    Vec2 m_Distance{0};
};

} // namespace lk
