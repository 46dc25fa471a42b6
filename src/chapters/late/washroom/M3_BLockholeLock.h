#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

// A spinning lock face in the bathroom, in eight sectors, some of which hold a pin. A tap stops the face and drives a
// needle into the sector under it: a pin that is still out goes in, and anything else springs the level's pins out
// again. Each tap turns the spin round. Three levels, each with more pins and a faster spin, open it.
class M3_BLockholeLock : public LockBase {
public:
    static constexpr float kSector = 45;

    static void Describe(Class<M3_BLockholeLock>& c);

    // The sector that the needle would strike now, and whether the face spins.
    int SectorUnderNeedle() const;
    bool IsSpinning() const { return m_IsRotation; }
    bool IsClockwise() const { return m_IsClockwise; }
    // Whether the sector holds a pin of this level that is still out.
    bool HoldsLoosePin(int sector) const;
    int Level() const { return m_KeyIndex; }

private:
    void InitOnce() override;
    void RandomInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int trigger) override;
    bool IsWon() const override;
    void LockOpen() override;
    void LockReset() override;
    void OnUnlock() override { m_IsRotation = false; }
    void Update() override;

    Routine Strike(int sector);
    void Score(int sector);
    void DrawPins();
    void ShowPins();
    int Levels() const { return static_cast<int>(std::min(m_Speed.size(), m_KeyCount.size())); }

    Ref<Node> m_RotationTrans;
    Ref<Node> m_NeedleTrans;
    std::vector<int> m_Speed;
    std::vector<int> m_KeyCount;
    std::vector<Ref<Image>> m_LockImage;
    std::vector<Ref<Image>> m_SpringImage;
    std::vector<Ref<Node>> m_LockMoveTrans;

    float x = 0;
    float m_NeedleInitY = 0;
    bool m_IsRotation = true;
    bool m_IsClockwise = false;
    int m_KeyIndex = 0;
    int m_RightCount = 0;
    std::vector<bool> m_TouchKey;
    std::vector<Vec2> m_LockInitPoist;
    std::vector<float> m_m_SpringHeight;
};

} // namespace lk
