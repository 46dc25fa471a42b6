#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

// A firefly among the cracks of the storage room wall. Up to five cracks can be covered with blinds; a blow on the jar
// lifts the firefly from a crack still open and sets it down on another. Once no other crack is open it has nowhere
// to land and flies off into the jar, which opens the lock. Three blows are allowed before the board starts over.
//
// A spot is open at 0 and covered at 2; any other value is a spot that the firefly never uses.
class M3SRGlowwormLock : public LockBase {
public:
    static void Describe(Class<M3SRGlowwormLock>& c);

    void OnOpen() override;
    void LockOpen() override;
    void LockReset() override;
    // Bound to the jar.
    void Btn_Blow();

    int BlindCount() const { return m_BlindCount; }
    int BlowCount() const { return m_BlowCount; }
    // From the blow until the firefly has landed, and after the last blow until the board has started again.
    bool IsBlowing() const { return m_IsAction; }
    std::vector<int> OpenSpots() const;

private:
    static constexpr int kOpen = 0;
    static constexpr int kCovered = 2;

    void CloseInit() override;
    Outcome Btn_TriggerClick(int spot) override;
    bool IsWon() const override { return m_IsFlownOff; }

    Routine Blow();
    // Every spot gets its value without a blind, and the blows and blinds are all there again.
    void StartOver();
    void ShowStock();
    void ShowDeadSpots() const;
    // None when no spot is open but `besides`.
    std::optional<int> RandomOpenSpot(std::optional<int> besides = std::nullopt) const;
    Vec3 SpotPosition(int spot) const;

    std::vector<Ref<Node>> m_InPositon;
    Ref<Image> m_GlowwormImage;
    Ref<Image> m_GlowwormLightImage;
    // The jar on the shelf, where the firefly goes once it has nowhere left to land.
    Ref<Node> m_JarNode;
    std::vector<Ref<Image>> m_BlindImage;
    std::vector<Ref<Image>> m_ShowBlindImage;
    int m_BlindCount = 0;
    int m_MaxBlindCount = 5;
    Ref<Image> m_ProgressImage;
    int m_BlowCount = 0;
    int m_MaxBlowCount = 3;
    bool m_IsAction = false;
    bool m_IsFlownOff = false;
};

} // namespace lk
