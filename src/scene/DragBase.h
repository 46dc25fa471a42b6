#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace lk {

class Camera;

// Lets the player drag its node within a box of the parent's space, keeping the grip where it was taken.
class DragBase : public Component, public DragHandler {
public:
    static void Describe(Class<DragBase>& c);

    // Runs when the node wakes, unless it ran before.
    virtual void Init();
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override {}

    Vec2 m_Max{320, 400};
    Vec2 m_Min{-320, -400};

protected:
    void Awake() override;

    Ref<Node> m_trans;
    Ref<Node> m_parent;
    Ref<Camera> m_camera;
    Vec2 m_NowPos{0};
    Vec2 m_Offset{0};
    bool m_Init = false;
};

} // namespace lk
