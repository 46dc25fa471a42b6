#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class AnimatorBase;
class BagPopBase;
class OperationItem;

// The hall at the end of the third floor, where they held a wake for Xiaoman without her. The projector shows the
// children of the block one slide after another, and none of them is her; the last slide has been cut up.
class M4_ViewingRoom : public MPanelBase {
public:
    static void Describe(Class<M4_ViewingRoom>& c);

    void PlayerCG();

private:
    Routine SlideShow();

    Ref<AnimatorBase> m_CG;
    Ref<OperationItem> m_CGItem;
    Ref<BagPopBase> m_Screen;
};

} // namespace lk
