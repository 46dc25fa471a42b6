#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/sliding/MazeBoard.h"

namespace lk {

// A marker in a maze, and four buttons that move it up, down, left and right. Lead it to the finish.
// The marker may be an item from the bag, which stays unseen until it has been put in.
class LockMazeBase : public LockBase {
public:
    static void Describe(Class<LockMazeBase>& c);

    void Btn_SetItem();
    void LockReset() override;

    MazeBoard Board() const { return {Grid::Of(m_ColDount, m_MazeInfos.size()), m_MazeInfos, m_NowIndex}; }
    bool AwaitsItem() const;

    int m_FinishIndex = 0;
    Ref<Image> m_SetTrigger;
    std::string m_SetItemName;

private:
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int direction) override;
    bool IsWon() const override { return m_NowIndex == m_FinishIndex; }

    void ShowPlacedMarker();
    void JumpTo(int cell);
    Vec2 PositionOf(int cell) const;

    Ref<Image> m_ItemImage;
    std::vector<MazePointInfo> m_MazeInfos;
    int m_ColDount = 0;
    int m_initIndex = 0;
    int m_NowIndex = 0;
    Vec2 m_RegionPos{0};
    Vec2 m_OffsetDis{0};
    bool m_NeedToSet = false;
};

} // namespace lk
