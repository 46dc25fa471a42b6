/*
 * Scrolls a material's distortion endlessly while the component is enabled. The two offsets serve
 * as start and end for one axis and swapped for the other, so equal offsets give no movement.
 */
#include "ui/effects/HotAir.h"

#include "engine/render/Material.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

void HotAir::Describe(Class<HotAir>& c)
{
    c.Field("m_Mat", &HotAir::m_Mat);
    c.Field("m_XOffset", &HotAir::m_XOffset);
    c.Field("m_YOffset", &HotAir::m_YOffset);
    c.Field("m_Power", &HotAir::m_Power);
    c.Field("m_Time", &HotAir::m_Time);
}

void HotAir::Awake()
{
    m_Mat = m_Mat ? m_Mat->Copy() : Material::Create("haze");
    GetComponent<Image>()->SetMaterial(m_Mat);
}

void HotAir::OnEnable()
{
    m_Mat->SetFloat("_DistortionPower", m_Power);
    Scroll("_DistortionScrollY", m_XOffset, m_YOffset);
    Scroll("_DistortionScrollX", m_YOffset, m_XOffset);
}

void HotAir::OnDisable()
{
    // The loops never end by themselves, and each enable starts a new pair.
    tween::Kill(m_Mat.get());
}

void HotAir::Scroll(const char* property, float from, float to) const
{
    m_Mat->SetFloat(property, from);
    // Incremental loops carry on from the last end: 0 to 0.5, then 0.5 to 1, without a jump back.
    m_Mat->TweenFloat(property, to, m_Time).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Incremental);
}

} // namespace lk
