#pragma once

#include "engine/render/FilterSettings.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lk {

// An effect on everything that the camera on the same node shows, for as long as it is enabled.
class CameraFilter : public Component {
public:
    static void Describe(Class<CameraFilter>& c);

    // What the enabled filters on a camera's node come to.
    static FilterSettings Collect(Ref<Node> camera);

    // From 0, no effect, to 1.
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    Tween TweenIntensity(float end, Seconds duration);

protected:
    explicit CameraFilter(float FilterSettings::* setting);

private:
    float FilterSettings::* m_Setting;
    float m_Intensity = 1;
};

// A dark red wall that ripples in from the edges.
class ShieldFilter : public CameraFilter {
public:
    ShieldFilter();
};

// A torn picture with its colours out of step.
class GlitchFilter : public CameraFilter {
public:
    GlitchFilter();
};

class GrayFilter : public CameraFilter {
public:
    GrayFilter();
};

// A gentle swell, and the net of light that water throws.
class LightWaterFilter : public CameraFilter {
public:
    LightWaterFilter();
};

} // namespace lk
