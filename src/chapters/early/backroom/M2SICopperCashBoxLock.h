#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class M2SICopperItem;
struct Sprite;

// The coin box on the counter: five square coins, four around a middle one, each with a mark on some of its four
// sides. A tap gives a coin a quarter turn; the button in the middle swaps, with each outer coin, the mark that faces
// the middle coin for the middle coin's mark on that side. Give every coin the marks of the rubbing on the wall.
//
// The start is a scramble of the answer, drawn once and kept; play itself starts again with every visit.
class M2SICopperCashBoxLock : public LockBase {
public:
    static void Describe(Class<M2SICopperCashBoxLock>& c);

    void LockOpen() override;
    void LockReset() override;
    void EqualsLockOpen() override;

    void Btn_MiddleBlack();
    // Twenty random turns and swaps of the answer, drawn again until they leave it changed.
    Key RandomMyKey() const;

    static constexpr int kCoins = 5;
    static constexpr int kMiddle = 4;
    static constexpr int kSides = 4;

    std::vector<Ref<M2SICopperItem>> m_M2SICopperItem;
    bool m_IsSwapping = false;

protected:
    void RandomInit() override;
    void OpenInit() override;
    Outcome Btn_TriggerClick(int coin) override;
    bool IsWon() const override;

private:
    Routine SwapMarks();
    void ClearFlights();
    static void MyKeyIndex(Key& key, int coin);
    static void RatoeIndex(Key& key);

    std::vector<std::shared_ptr<Sprite>> m_TextSprite;
    Ref<Node> m_MoveParent;
};

} // namespace lk
