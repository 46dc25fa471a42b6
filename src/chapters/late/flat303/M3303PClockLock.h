#pragma once

#include "engine/input/PointerHandlers.h"
#include "puzzle/locks/KeyLock.h"
#include "puzzle/locks/LockPiece.h"

namespace lk {

class M3303PClockLock;

// A hand of the pharmacy's clock, which the player drags round the dial. It follows the finger and, let go, snaps to
// the nearest of twelve places, 0 at the top and counting clockwise.
class M3303PClockItem : public Component, public DragHandler {
public:
    static void Describe(Class<M3303PClockItem>& c);

    void Init(Ref<M3303PClockLock> lock, int index);
    // Snaps the hand to a place.
    void SetMyKey(int value);
    // The place nearest to where the hand points now.
    int Nearest() const;
    int Index() const { return m_Index; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override;

    int m_MoveAngles = 6;

private:
    Ref<M3303PClockLock> m_M3303PClockLock;
    int m_Index = 0;
    Ref<Node> m_ClockTrans;
    Ref<Node> m_trans;
    LockPiece m_Grip;
};

// The clock on the pharmacy wall, stopped. Drag its hour hand and its minute hand, which counts in fives, to the time
// at which the doctor went out; the time is drawn once for the chapter.
class M3303PClockLock : public KeyLock {
public:
    static constexpr int kPlaces = 12;

    static void Describe(Class<M3303PClockLock>& c);

    // A hand was let go at a place.
    void SetMyKey(int hand, int value);
    Ref<M3303PClockItem> Hand(int hand) const { return m_M3303PClockItem.at(hand); }

private:
    void InitOnce() override;
    void Show(std::span<const int> key) override;
    // The hands of the clock as the room shows it point where the close-up's do.
    void ShowInRoom(int hand, int value);

    std::vector<Ref<M3303PClockItem>> m_M3303PClockItem;
    std::vector<Ref<Node>> m_RoomHands;
};

} // namespace lk
