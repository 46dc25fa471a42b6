#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Camera;

struct PointerHit {
    Ref<Node> node;
    Ref<Camera> camera;
};

// Decides what lies under the pointer in one layer of the screen.
class Raycaster : public Component {
public:
    // The enabled ones, in no order.
    static const std::vector<Ref<Raycaster>>& All();

    // Appends what is hit, topmost first.
    virtual void Raycast(Vec2 screen, std::vector<PointerHit>& hits) = 0;
    // A higher layer lies in front.
    virtual int Layer() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace lk
