#pragma once

#include "chapters/early/rules/DoorTiles.h"
#include "core/extensions/CustomArrays.h"
#include "puzzle/locks/LockBase.h"

namespace lk {

class OperationBase;

// The carved panel on the door of 404 that night. A frame takes in four of its blocks at a time, in four overlapping
// places laid out two by two; arrows move it, and two buttons mirror the framed blocks left to right or turn them
// upside down. Turn every block the way that the fortune slip shows. A row of little wooden heads above the blocks
// stands as high as the beads on Granny He's abacus, and the panel does not move until the bowl of rice is at the door.
class M2P4ADoorLock : public LockBase {
public:
    static void Describe(Class<M2P4ADoorLock>& c);

    // The frame's groups of tiles as the scene lists them, leaving out tiles that the panel does not have.
    static std::vector<std::vector<int>> TileGroups(const std::vector<CustomArrays>& rows, std::size_t tiles);

    // For the two flip buttons: 0 mirrors the framed blocks left to right, 1 turns them upside down.
    void Btn_ChooseDirection(int axis);
    void LockOpen() override;
    void LockReset() override;

    // The rules as they stand, for the bot.
    const DoorTiles& Tiles() const { return m_Tiles; }

protected:
    void InitOnce() override;
    void RandomInit() override;
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int arrow) override;
    bool IsWon() const override { return m_Tiles.IsSolved(); }

private:
    static constexpr Seconds kTurnTime = 150ms;
    static constexpr Seconds kTurnGap = 160ms;
    static constexpr Seconds kPulseTime = 1s;

    // Refuses, with the panel's tip, while the bowl is not yet at the door.
    bool IsReady() const;
    void InitSprite();
    void TurnKill();
    void MoveAnim(int group);
    void MoveFrame();
    void PlaceHeads();
    void SaveTurns() const;
    Routine Turn(DoorTiles::Axis axis);

    std::vector<int> m_MyKey2;
    std::vector<int> m_Key2;
    std::vector<CustomArrays> m_MoveIndexArray;
    std::vector<Ref<Node>> m_TurnImage;
    int m_ChooseIndex = 0;
    bool m_IsAction = false;
    Ref<OperationBase> m_Item;
    Ref<LockBase> m_ShadowLock;
    std::vector<Ref<Node>> m_MoveHeadTrans;
    Vec2 m_Distance;
    Ref<Node> m_ChooseTrans;

    DoorTiles m_Tiles;
};

} // namespace lk
