/*
 * Draws a sprite as one quad around the node's pivot point.
 */
#include "engine/ui/graphics/SpriteRenderer.h"

#include "engine/ui/graphics/Mesh.h"

namespace lk {

void SpriteRenderer::Describe(Class<SpriteRenderer>& c)
{
    c.Field("sprite", &SpriteRenderer::m_Sprite);
}

void SpriteRenderer::BuildMesh(Mesh& mesh)
{
    // Size 100 x 50 with pivot 0.5 spans (-50, -25) to (50, 25).
    if (m_Sprite)
        mesh.AddQuad({-m_Sprite->size * m_Sprite->pivot, m_Sprite->size * (1.f - m_Sprite->pivot)});
}

} // namespace lk
