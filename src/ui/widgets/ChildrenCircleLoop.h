#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Notes in scene data that the node's children stand in a ring.
class ChildrenCircleLoop : public Component {
public:
    static void Describe(Class<ChildrenCircleLoop>& c)
    {
        c.Field("radius", &ChildrenCircleLoop::radius);
        c.Field("IsMove", &ChildrenCircleLoop::IsMove);
    }

    float radius = 0;
    bool IsMove = true;
};

} // namespace lk
