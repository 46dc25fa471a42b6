#pragma once

#include "puzzle/rooms/MPanelBase.h"
#include "scene/TouchBlock.h"

#include <optional>

namespace lk {

class AnimBase;
class AnimatorBase;
class BagPopBase;
class OperationItem;

// The stairs above the third floor, which never end, where chapter 4 begins behind its ad gate. Each climb ends
// with a walk back down; the right one opens the door at the top, and small cold hands push Su Li through it into
// her own room.
class M4Staircase : public MPanelBase {
public:
    static void Describe(Class<M4Staircase>& c);

    void Opened() override;
    void Close() override;

    // The gate, on every opening until it has been passed.
    void PlayerCG();
    // The climb has ended, well or not.
    void PlayerDownstairsAnim(bool isSucceed);
    void PlayAttack();
    // The door at the top: through it once the climb has opened it, and else a word.
    void TouchDoor();

private:
    Routine PutTheClimbAway();
    Routine Descent(bool isSucceed);
    Routine Attack();

    Ref<AnimatorBase> m_DownstairsAnim;
    Ref<BagPopBase> m_StaircaseLock;
    Ref<AnimBase> m_AttackAnim;
    Ref<OperationItem> m_OpenDoor;
    std::string m_DoorTip = "T4_0_3";
    std::string m_ClimbName = "M4StaircaseLock";
    // Held while the gate is open.
    std::optional<TouchBlock> m_GateBlock;
};

} // namespace lk
