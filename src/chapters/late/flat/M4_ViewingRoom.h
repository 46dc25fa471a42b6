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

    void Init() override;
    void Opened() override;
    void PlayerCG();

private:
    Routine SlideShow();

    Ref<AnimatorBase> m_CG;
    Ref<OperationItem> m_CGItem;
    Ref<BagPopBase> m_Screen;
    // The last slide shows which wreath the mortuary's is to be, and the fan's remote reads the same: the hall is
    // seen first, so it draws the row, of those that the wreath has, and keeps it under this name.
    std::string m_WreathRowKey = "M4MWreathLockIndex";
    int m_WreathRows = 4;
};

} // namespace lk
