#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class AnimatorBase;

// Su Li's own room, from the first night, the supper still cold on the desk. The first time, something moves
// behind her curtain, and an eye stays there. The two candles of 404 stand lit on her desk; when she bends to them
// the room folds away, and she wakes in Room 1.
class M4SuLi : public MPanelBase {
public:
    static void Describe(Class<M4SuLi>& c);

    void Opened() override;

    void PlayerCG();
    void PlayerAltarCG();

private:
    Routine Opening();
    Routine AltarScene();

    Ref<AnimatorBase> m_CG;
    Ref<AnimatorBase> m_AltarCG1;
    Ref<AnimatorBase> m_AltarCG2;
    Ref<Node> m_EyeObject;
};

} // namespace lk
