#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class M1404DBSideDishLock;

// The back of the Qiaos' sweet shop. Once the bracelet is whole the back table is laid for that supper again, and
// Su Li eats it through; afterwards she stands on the fourth floor with the bowl for 404.
class M2LollipopShopInside : public MPanelBase {
public:
    static void Describe(Class<M2LollipopShopInside>& c);

    void Opened() override;
    // The end of the supper, for the side-dish game.
    void M1404DBSideDishLockOver();

private:
    Routine LollipopShopCG();
    Routine SupperOver();

    Ref<Node> m_Canteen;
    Ref<Node> m_Canteen1;
    Ref<Node> m_Canteen2;
    Ref<M1404DBSideDishLock> m_M1404DBSideDishLock;
    bool m_IsOver = false;
};

} // namespace lk
