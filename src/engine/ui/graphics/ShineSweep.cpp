/*
 * Plays a shine by giving the node's graphic a new material and tweening that material's progress
 * to 1.
 */
#include "engine/ui/graphics/ShineSweep.h"

#include "engine/render/Material.h"
#include "engine/ui/graphics/Graphic.h"

namespace lk {

void ShineSweep::Describe(Class<ShineSweep>& c)
{
    c.Field("duration", &ShineSweep::m_Duration);
    c.Field("width", &ShineSweep::m_Width);
    c.Field("slant", &ShineSweep::m_Slant);
    c.Field("brightness", &ShineSweep::m_Brightness);
    c.Method("Play", &ShineSweep::Play);
}

Tween ShineSweep::Play()
{
    // The fields are read here, so a later change to them shows from the next Play on.
    const auto material = Material::Create("shine");
    material->SetFloat("_Width", m_Width);
    material->SetFloat("_Slant", m_Slant);
    material->SetFloat("_Brightness", m_Brightness);
    // Needs a Graphic on the same node.
    GetComponent<Graphic>()->SetMaterial(material);
    return material->TweenFloat("_Progress", 1, m_Duration).SetEase(Ease::Linear);
}

} // namespace lk
