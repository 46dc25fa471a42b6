#pragma once

#include "engine/scene/Component.h"

namespace lk {

// A foreground that moves against another node, for depth.
class Util_FgOffset : public Component {
public:
    static void Describe(Class<Util_FgOffset>& c)
    {
        c.Field("ref_target", &Util_FgOffset::ref_target);
        c.Field("m_magnitude", &Util_FgOffset::m_magnitude);
    }

private:
    void Update() override
    {
        if (ref_target)
            GetNode().SetLocalPosition(-ref_target->LocalPosition() * m_magnitude);
    }

    Ref<Node> ref_target;
    float m_magnitude = 1;
};

} // namespace lk
