#pragma once

#include "story/hints/TipsPrefabsBase.h"

namespace lk {

// Moves each part by as many steps as the key counts.
class TipsImageMove : public TipsPrefabsBase {
public:
    static void Describe(Class<TipsImageMove>& c)
    {
        c.Field("m_MoveTrans", &TipsImageMove::m_MoveTrans);
        c.Field("m_Distance", &TipsImageMove::m_Distance);
    }

protected:
    void TipsInit() override
    {
        ForEachPosition(m_MoveTrans, [this](Ref<Node> part, int steps) {
            part->SetAnchoredPosition(part->AnchoredPosition() + m_Distance * static_cast<float>(steps));
        });
    }

    std::vector<Ref<Node>> m_MoveTrans;
    Vec2 m_Distance{0};
};

} // namespace lk
