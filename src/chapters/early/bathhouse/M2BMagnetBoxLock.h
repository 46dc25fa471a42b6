#pragma once

#include "core/extensions/CustomArrays.h"
#include "engine/input/PointerHandlers.h"
#include "puzzle/locks/LockBase.h"

namespace lk {

class M2BMagnetNahlockItem;
class M2BNahlockMoveItem;
struct Sprite;

// The magnet box in the bathhouse locker: a six by six board, a magnet and loose iron pieces. Swipe to move the magnet
// one cell; a piece that touches it, or a piece stuck to it, sticks and goes where it goes. Cover every lit cell with
// the magnet and what it carries.
class M2BMagnetBoxLock : public LockBase, public DragHandler {
public:
    static void Describe(Class<M2BMagnetBoxLock>& c);

    static constexpr int m_ROW = 6;
    static constexpr int m_LIST = 6;
    enum Direction { Up, Down, Left, Right };

    // The cell next to `cell` that way, or -1 off the board.
    static int Neighbour(int cell, int direction);

    void LockOpen() override;
    void LockReset() override;
    void EqualsLockOpen() override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    // The board as it stands, for the bot.
    int MagnetCell() const;
    std::vector<int> StuckCells() const;
    std::vector<int> LooseCells() const;
    const std::vector<int>& Targets() const;

protected:
    void RandomInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int direction) override;
    bool IsWon() const override;

private:
    static constexpr Seconds kStepTime = 300ms;
    static constexpr float kSwipe = 50;
    static constexpr float kLightOutside = 70;

    const std::vector<int>& Layout(const std::vector<CustomArrays>& perLayout) const;
    Vec2 CellPosition(int cell) const;
    Routine Step(int direction);
    void Attach();
    void RefreshLights();
    bool IsCovered(int cell) const;

    std::vector<Ref<Node>> m_MapTrans;
    std::vector<Ref<M2BMagnetNahlockItem>> m_OtherItem;
    Ref<M2BNahlockMoveItem> m_Item;
    std::vector<CustomArrays> m_OtherKey;
    std::vector<CustomArrays> m_ItemKey;
    std::vector<CustomArrays> m_KeyIndex;
    std::vector<CustomArrays> m_BreakOtherKeyIndex;
    std::vector<int> m_BreakKeyIndex;
    std::vector<Ref<M2BMagnetNahlockItem>> m_MapOtherList;
    int m_ChooseIndex = 0;
    std::vector<Ref<Image>> m_KeyImage;
    std::vector<std::shared_ptr<Sprite>> m_LightSprite;
    bool m_IsMove = false;
    Vec2 startPosition{0};
    Vec2 m_LastPointer{0};
};

} // namespace lk
