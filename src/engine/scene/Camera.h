#pragma once

#include "engine/scene/Component.h"

namespace lk {

// A flat view of the world, centred on its node. Cameras draw their canvases in order of depth.
class Camera : public Component {
public:
    static void Describe(Class<Camera>& c);

    // The enabled camera marked `main`.
    static Ref<Camera> Main();

    int Depth() const { return m_Depth; }

    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    // The point of the node's own space that is seen there; none when the node is flat.
    std::optional<Vec2> ScreenToLocal(Ref<Node> node, Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float ScreenUnitsPerWorldUnit() const;

    bool m_IsMain = false;
    int m_Depth = 0;
    // In world units: half of what the screen shows from top to bottom.
    float m_HalfHeight = 1;
};

} // namespace lk
