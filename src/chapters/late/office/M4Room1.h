#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class AnimBase;

// Room 1, the residents' office, where Su Li wakes. The first time she is here or in Mu Yizhou's room, whichever
// comes first, she dreams of the evening on the stairs when Xiaoman told her where she would hide.
class M4Room1 : public MPanelBase {
public:
    static void Describe(Class<M4Room1>& c);

    void Opened() override;

    void PlayerDreamCG();

private:
    Routine Dream();

    Ref<AnimBase> m_DreamCG;
};

} // namespace lk
