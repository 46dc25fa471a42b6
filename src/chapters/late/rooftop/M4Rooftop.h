#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class AnimBase;

// The roof, where Qiao Lin sleeps in the water-tank hut. With Granny He's talisman paper in the bag, the gap at the
// edge of the roof leads after Xiaoman: Su Li runs, jumps to the block that was pulled down, falls, and kicks open the
// door of Granny He's altar, where the finale begins.
class M4Rooftop : public MPanelBase {
public:
    static void Describe(Class<M4Rooftop>& c);

    void Opened() override;
    void Close() override;

    // Starts the jump, whoever asks.
    void PlayerJumpCG();
    // The gap: the jump once the talisman paper is in the bag, and else a word about it.
    void TouchGap();

private:
    Routine JumpSequence(bool hasJumped);
    void DestroyAnimations();

    Ref<AnimBase> m_DreamCG;
    Ref<AnimBase> m_Run;
    Ref<AnimBase> m_KickDoorCG;
    Ref<AnimBase> m_FallDownCG;
    std::string m_JumpNeeds = "M4_Item28";
    std::string m_JumpTip = "T4_5_17";
};

} // namespace lk
