#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class AnimBase;
class BagPopBase;
class M4404BBoxLock;

// Xiaoman's mother's room in 404. Its window faces the roof: looking out, the world goes grey and a small shadow
// knocks at the door of the water-tank hut, from the inside. In her mirror the mother of twenty years ago sells her
// silver for posters with no picture; the world stays grey, and the box on the dressing table opens by itself.
class M4404BedroomWomen : public MPanelBase {
public:
    static void Describe(Class<M4404BedroomWomen>& c);

    // A mirror scene that a quit cut short, its words still owed, plays again from its start.
    void Opened() override;
    void Close() override;

    void Btn_Mirror();
    void Btn_LookWindow();

private:
    Routine MirrorScene();
    Routine ShadowVision();

    Ref<AnimBase> m_MirroAnim;
    Ref<BagPopBase> m_MirroPop;
    Ref<M4404BBoxLock> m_M4404BBoxLock;
    Ref<AnimBase> m_LookWindowAnim;
    bool m_IsMirrorPlaying = false;
};

} // namespace lk
