#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class Image;
class PlayFrameBySprites;

// A bicycle that winds up a latch. Each tap pedals for a moment; in a pause the latch falls back three times as fast.
// A quarter turn opens it.
class M1PIBikeLock : public LockBase {
public:
    static void Describe(Class<M1PIBikeLock>& c);

private:
    enum class Motion { AtRest, Pedalling, SpringingBack };

    void InitOnce() override;
    Outcome Btn_TriggerClick(int index) override;
    bool IsWon() const override { return m_IsCC; }
    void OnUnlock() override { m_IsCC = true; }
    void Update() override;

    void EndStroke();
    // The lamp brightens as the latch winds up, so that pedalling shows how far it has got.
    void ShowProgress() const;
    // Gives the new angle, from 0 to 360.
    float TurnLatch(float degreesPerSecond);

    Ref<Node> m_PedalTrans;
    Ref<Node> m_PedalDishTrans;
    Ref<Node> m_WheelTrans;
    Ref<PlayFrameBySprites> m_ChainTrans;
    // The latch, whose angle is the puzzle's state.
    Ref<Node> m_LibTrans;
    Ref<Image> m_LampGlow;
    // How fast pedalling turns it, in degrees a second.
    float m_MaxAngle = 10;

    Motion m_TouchButtonType = Motion::AtRest;
    // The latch is open for good.
    bool m_IsCC = false;
    // Ends the stroke. It runs on when the pop is closed.
    Tween m_C;
};

} // namespace lk
