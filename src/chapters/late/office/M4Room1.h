#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class AnimBase;

// Room 1, the residents' office, where Su Li wakes. The first time she is here or in Mu Yizhou's room, whichever
// comes first, she dreams of the evening on the stairs when Xiaoman told her where she would hide.
class M4Room1 : public MPanelBase {
public:
    static void Describe(Class<M4Room1>& c);

    void Init() override;
    void Opened() override;

    void PlayerDreamCG();

private:
    Routine Dream();

    Ref<AnimBase> m_DreamCG;
    // The poster in Mu Yizhou's flat and the sewing box in 404 show one order of photographs; both doors are here, so
    // the office keeps it before either is seen.
    std::string m_PosterName = "M4MYZPosterLock";
};

} // namespace lk
