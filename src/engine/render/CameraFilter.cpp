/*
 * Gathers a camera node's filters into one FilterSettings. Each subclass hands the base
 * constructor a pointer to the setting that it drives, and Collect writes the intensity through
 * that pointer.
 */
#include "engine/render/CameraFilter.h"

namespace lk {

void CameraFilter::Describe(Class<CameraFilter>& c)
{
    c.Field("m_Intensity", &CameraFilter::m_Intensity);
    c.Method("SetIntensity", &CameraFilter::SetIntensity);
}

CameraFilter::CameraFilter(float FilterSettings::* setting)
    : m_Setting(setting)
{
}

FilterSettings CameraFilter::Collect(Ref<Node> camera)
{
    FilterSettings settings;
    for (const auto& component : camera->Components()) {
        const auto* filter = dynamic_cast<const CameraFilter*>(component.get());
        // This assigns and does not add, so of two active filters for the same setting the later
        // component wins.
        if (filter && filter->IsActiveAndEnabled())
            settings.*filter->m_Setting = filter->m_Intensity;
    }
    // Time is filled in only for these three. Otherwise it would make the settings differ from
    // frame to frame though the picture stays the same.
    if (settings.shield != 0 || settings.glitch != 0 || settings.water != 0)
        settings.time = static_cast<float>(Clock::Now().count());
    return settings;
}

Tween CameraFilter::TweenIntensity(float end, Seconds duration)
{
    return tween::To(this, [this] { return m_Intensity; }, [this](float value) { m_Intensity = value; }, end, duration);
}

ShieldFilter::ShieldFilter()
    : CameraFilter(&FilterSettings::shield)
{
}

GlitchFilter::GlitchFilter()
    : CameraFilter(&FilterSettings::glitch)
{
}

GrayFilter::GrayFilter()
    : CameraFilter(&FilterSettings::gray)
{
}

LightWaterFilter::LightWaterFilter()
    : CameraFilter(&FilterSettings::water)
{
}

} // namespace lk
