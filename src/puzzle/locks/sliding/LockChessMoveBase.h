#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/sliding/TileBoard.h"

namespace lk {

// Pieces on a board with a point left empty. Tap a piece beside that point, diagonals included, and it steps there.
// Bring every piece to its own point. The key is the board, and trigger i is cell i.
class LockChessMoveBase : public LockBase {
public:
    static void Describe(Class<LockChessMoveBase>& c);

    TileBoard Board() const { return {m_MyKey, TileBoard::KingSteps(Tray()), kEmpty}; }
    lk::Grid Tray() const { return Grid::Of(m_ColCount, m_MyKey.size()); }

private:
    static constexpr int kEmpty = 0;

    void OpenInit() override;
    Outcome Btn_TriggerClick(int cell) override;

    Vec2 PositionOf(int cell) const;

    std::vector<Ref<Node>> m_MoveTrans;
    int m_ColCount = 0;
    Vec2 m_RegionPos{0};
    Vec2 m_Distance{0};
};

} // namespace lk
