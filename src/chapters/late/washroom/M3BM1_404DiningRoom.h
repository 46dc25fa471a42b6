#pragma once

#include "engine/scene/Component.h"

namespace lk {

// The dining room of 404 as chapter 3 opens on it: its table laid for one, and then with four grown-ups round it.
class M3BM1_404DiningRoom : public Component {
public:
    static void Describe(Class<M3BM1_404DiningRoom>& c)
    {
        c.Field("m_Canteen1", &M3BM1_404DiningRoom::m_Canteen1);
        c.Field("m_Canteen4", &M3BM1_404DiningRoom::m_Canteen4);
    }

    Ref<Node> m_Canteen1;
    Ref<Node> m_Canteen4;
};

} // namespace lk
