#pragma once

#include "engine/input/Raycaster.h"

namespace lk {

// Lets the pointer hit the graphics of the canvas on its node. Nested canvases need their own.
class GraphicRaycaster : public Raycaster {
public:
    static void Describe(Class<GraphicRaycaster>& c);

    // A reversed graphic is one that is turned to show its back.
    void SetIgnoresReversed(bool ignores) { m_IgnoresReversed = ignores; }

    void Raycast(Vec2 screen, std::vector<PointerHit>& hits) override;
    int Layer() const override;

protected:
    // The camera through which the pointer is seen: the canvas's.
    virtual Ref<Camera> EventCamera() const;
    // How many graphics under the pointer are looked at, from the top.
    virtual std::size_t MaxHits() const { return SIZE_MAX; }

private:
    bool m_IgnoresReversed = false;
    // Kept from one search to the next, which a moving finger makes every frame.
    std::vector<Ref<Node>> m_Found;
};

} // namespace lk
