#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class AnimBase;

// Xiaoman's mother's room in 404. Its window faces the roof: looking out, the world goes grey and a small shadow
// knocks at the door of the water-tank hut, from the inside.
class M4404BedroomWomen : public MPanelBase {
public:
    static void Describe(Class<M4404BedroomWomen>& c);

    void Close() override;

    void Btn_LookWindow();

private:
    Routine ShadowVision();

    Ref<AnimBase> m_LookWindowAnim;
};

} // namespace lk
