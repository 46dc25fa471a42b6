#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class AnimBase;
class AnimatorBase;

// Mu Yizhou's room, as he left it. She may dream here of the evening on the stairs, if she has not in Room 1. When
// the fan blows the cloth from his grandmother's shrine, they see each other in its glass: he is on the roof already,
// and tells her to take the peachwood sword.
class M4MuYiZhou : public MPanelBase {
public:
    static void Describe(Class<M4MuYiZhou>& c);

    void Opened() override;

    void PlayerDreamCG();
    void PlayerAltarCG();

private:
    Routine Dream();
    Routine AltarScene();

    Ref<AnimatorBase> m_CG;
    Ref<AnimBase> m_DreamCG;
    Ref<Node> m_YuSu;
    Ref<Node> m_YSEye;
};

} // namespace lk
