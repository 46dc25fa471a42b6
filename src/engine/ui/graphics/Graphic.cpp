/*
 * Builds a mesh on demand, keeps it for as long as the node's rectangle stays the same, and hands
 * it to the draw list with the texture. Subclasses change the shape through BuildMesh.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/render/Material.h"
#include "engine/ui/graphics/Mesh.h"

namespace lk {

void Graphic::Describe(Class<Graphic>& c)
{
    c.Field("color", &Graphic::m_Color);
    c.Field("raycast", &Graphic::m_RaycastTarget);
    c.Field("material", &Graphic::m_Material);
    c.Method("SetAlpha", &Graphic::SetAlpha);
    c.Method("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

Graphic::Graphic()
    : m_Mesh(std::make_unique<Mesh>())
{
}

Graphic::~Graphic() = default;

void Graphic::SetColor(Color color)
{
    // The hook receives the old colour while m_Color already holds the new one. The mesh is kept,
    // as colour is applied through Tint.
    if (color != m_Color)
        OnColorChanged(std::exchange(m_Color, color));
}

const Mesh& Graphic::GetMesh()
{
    // An empty m_MeshRect differs from any rectangle, so the first call and InvalidateMesh both
    // lead to a build here.
    if (const Rect rect = GetNode().LocalRect(); m_MeshRect != rect) {
        m_Mesh->Clear();
        Guarded([this] { BuildMesh(*m_Mesh); });
        m_MeshRect = rect;
    }
    return *m_Mesh;
}

void Graphic::Draw(DrawList& list, Paint paint)
{
    const Mesh& mesh = GetMesh();
    if (mesh.indices.empty())
        return;
    paint.texture = MainTexture();
    list.AddTriangles(mesh.vertices, mesh.indices, paint);
}

void Graphic::BuildMesh(Mesh& mesh)
{
    mesh.AddQuad(GetNode().LocalRect());
}

} // namespace lk
