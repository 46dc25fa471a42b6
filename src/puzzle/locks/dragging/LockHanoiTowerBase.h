#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/dragging/HanoiTowerPart.h"
#include "puzzle/locks/dragging/TowerBoard.h"

namespace lk {

// A column of a LockHanoiTowerBase. Both lists run from the bottom up.
struct LockHaoiTowerInfo {
    static void Describe(Class<LockHaoiTowerInfo>& c);

    // In world units. It reaches a quarter of the column's height past either end.
    Rect DropZone() const;

    Ref<Node> m_VerticalLayout;
    std::vector<int> m_Key;
    // The pieces that it starts with.
    std::vector<Ref<HanoiTowerPart>> m_MyKey;
};

// Stacks side by side. Drag the top piece of one onto another, whatever their sizes, until every stack holds the
// right pieces in the right order. Where the scene keeps the player's key, the stacks are as they were left.
class LockHanoiTowerBase : public LockBase {
public:
    static void Describe(Class<LockHanoiTowerBase>& c);

    // Moves the piece to the column that it was dropped on, if any.
    void ChargeMove(const HanoiTowerPart& part);

    const TowerBoard& Board() const { return m_Board; }
    TowerBoard Goal() const;

    std::vector<LockHaoiTowerInfo> m_Infos;
    // By their numbers.
    std::vector<Ref<HanoiTowerPart>> m_Parts;

private:
    void RandomInit() override;
    void OpenInit() override;
    void CloseInit() override;
    bool IsWon() const override { return m_Board == Goal(); }
    void OnUnlock() override { Show(); }

    void Show();
    // The columns as the scene lays them out.
    TowerBoard StartBoard() const;
    int PieceCount() const { return static_cast<int>(m_Parts.size()); }

    TowerBoard m_Board;
};

} // namespace lk
