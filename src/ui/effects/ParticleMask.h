#pragma once

#include "engine/render/Material.h"
#include "engine/ui/graphics/Graphic.h"

namespace lk {

// Keeps whatever is drawn with a "clipped" material inside this node's rectangle.
class ParticleMask : public Component {
public:
    static void Describe(Class<ParticleMask>& c)
    {
        c.Field("m_Material", &ParticleMask::m_Material);
        c.Method("Init", &ParticleMask::Init);
    }

    // Scene data cannot share a material between nodes, so the graphics below this one are given it here.
    void Init()
    {
        m_Size = GetNode().Size();
        const Rect bounds = GetNode().WorldBounds();
        m_Material->SetFloat("_MinX", bounds.min.x);
        m_Material->SetFloat("_MinY", bounds.min.y);
        m_Material->SetFloat("_MaxX", bounds.max.x);
        m_Material->SetFloat("_MaxY", bounds.max.y);
        for (const auto& graphic : GetNode().GetComponentsInChildren<Graphic>(Search::IncludeInactive))
            graphic->SetMaterial(m_Material);
    }

private:
    void LateUpdate() override
    {
        if (m_Size != GetNode().Size())
            Init();
    }

    std::shared_ptr<Material> m_Material = Material::Create("clipped");
    std::optional<Vec2> m_Size;
};

} // namespace lk
