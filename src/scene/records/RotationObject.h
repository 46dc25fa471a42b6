/*
 * Holds one rotation as plain data: a node, a vector, a duration and a mode that defaults to
 * LocalAxisAdd.
 */
#pragma once

#include "engine/scene/reflection/Reflection.h"
#include "engine/tween/NodeTweens.h"

namespace lk::records {

struct RotationObject {
    static void Describe(Class<RotationObject>& c);

    Ref<Node> m_RotationObject;
    Vec3 m_RotationV3{0};
    Seconds m_RotaionTime{0};
    RotateMode m_RotateMode = RotateMode::LocalAxisAdd;
};

} // namespace lk::records
