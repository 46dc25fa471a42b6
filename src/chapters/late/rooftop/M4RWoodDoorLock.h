#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class AnimBase;
class AnimMat;
class Image;

// The seals on the wooden door of the water-tank hut. Strike each with the peachwood sword and it burns away; burn
// them in the order that the washing shows. A wrong order is known only when the last has burnt, and the seals come
// back.
//
// The key holds, in turn, the seal burnt at each strike, and -1 for strikes still to come.
class M4RWoodDoorLock : public LockBase {
public:
    static constexpr int kUnburnt = -1;
    static constexpr const char* kSword = "M4_Item46";

    static void Describe(Class<M4RWoodDoorLock>& c);

    void OnOpen() override;
    void LockReset() override;

    bool IsAnim() const { return m_IsAnim; }
    int Burnt() const { return m_CurrIndex; }

protected:
    Outcome Btn_TriggerClick(int seal) override;
    bool IsWon() const override;

private:
    Routine Strike(int seal);
    // Once every seal has burnt: opens the door, or puts the seals back for a wrong order.
    void Judge();
    void InitLock();
    void Glow(int seal);

    Ref<AnimMat> m_FuMat;
    std::vector<Ref<Image>> m_LightFuMat;
    Ref<AnimBase> m_SwordAnim;
    int m_CurrIndex = 0;
    bool m_IsAnim = false;
    std::vector<Ref<Image>> m_FuMainImage;
};

} // namespace lk
