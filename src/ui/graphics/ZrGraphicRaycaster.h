#pragma once

#include "engine/scene/Camera.h"
#include "engine/ui/GraphicRaycaster.h"

namespace lk {

// Reports only the topmost graphic of its canvas, and stops looking once it has found it.
class ZrGraphicRaycaster : public GraphicRaycaster {
public:
    static void Describe(Class<ZrGraphicRaycaster>& c) { c.Field("TargetCamera", &ZrGraphicRaycaster::TargetCamera); }

    // When set, it takes the place of the canvas's camera.
    Ref<Camera> TargetCamera;

private:
    Ref<Camera> EventCamera() const override { return TargetCamera ? TargetCamera : GraphicRaycaster::EventCamera(); }
    std::size_t MaxHits() const override { return 1; }
};

} // namespace lk
