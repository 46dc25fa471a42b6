#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class AnimBase;
class BagPopBase;
class OperationBase;

// The end of the passage, before flat 404. Whoever comes out with the latchkey is thrown back into the bedroom until
// the photograph is on the mirror, and then meets the girl in red.
class M1Passage4_2 : public MPanelBase {
public:
    static void Describe(Class<M1Passage4_2>& c);

    void Opened() override;

    // The letter lies unfolded before the player.
    bool IsOpenLetterPaper() const;

private:
    static Routine ThrowBack();
    Routine MeetTheGirl();
    void CloseDoor();

    Ref<BagPopBase> m_LetterPaper;
    Ref<OperationBase> m_TouchLetterPaper;
    // Its done flag marks the meeting.
    Ref<AnimBase> m_GhostAnim;
    Ref<BagPopBase> m_DoorPop;
    Ref<Node> m_DoorArrow;
};

} // namespace lk
